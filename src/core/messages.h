#pragma once
// Small helpers over the message catalogue.

#include <string>

#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

// The line break of a composed message (a carriage return starts a new line
// of a message box, as inside catalogue texts).
inline constexpr const char* LineBreak = "\r";

// Catalogue entry n in the model's current language.
const std::string& Msg(const Model& m, int n);

// Shows catalogue entry n. The title is catalogue entry `titleMsg`, or the
// program title when titleMsg is 0.
MsgAnswer ShowMsg(const Model& m, Platform& p, int n, MsgIcon icon = MsgIcon::None,
                  MsgButtons buttons = MsgButtons::Ok, bool beep = false, int titleMsg = 0);

// Shows a composed text under the program title.
MsgAnswer ShowText(const Model& m, Platform& p, const std::string& text, MsgIcon icon = MsgIcon::None,
                   MsgButtons buttons = MsgButtons::Ok, bool beep = false);

// A write or read error: beep, then the system's error text with an OK button.
void ShowSystemError(const Model& m, Platform& p, const std::string& errorText);

}  // namespace tavrock
