/*
 * Looks up catalogue texts in the model's language and passes them, or ready-made texts, to the
 * platform's message box, returning the user's answer except for system errors.
 */
#include "core/messages.h"

#include "messages/message_table.h"

namespace tavrock {

const std::string& Msg(const Model& m, int n) { return GetMessage(n, m.Language); }

MsgAnswer ShowMsg(const Model& m, Platform& p, int n, MsgIcon icon, MsgButtons buttons, bool beep,
                  int titleMsg) {
  // Zero and negative numbers both select the program title.
  const std::string& title = titleMsg > 0 ? Msg(m, titleMsg) : m.ProgramTitle;
  return p.MessageBox(Msg(m, n), title, icon, buttons, beep);
}

MsgAnswer ShowText(const Model& m, Platform& p, const std::string& text, MsgIcon icon, MsgButtons buttons,
                   bool beep) {
  return p.MessageBox(text, m.ProgramTitle, icon, buttons, beep);
}

void ShowSystemError(const Model& m, Platform& p, const std::string& errorText) {
  p.MessageBox(errorText, m.ProgramTitle, MsgIcon::None, MsgButtons::Ok, true);
}

}  // namespace tavrock
