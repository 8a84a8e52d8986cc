#pragma once
// The cut log DataDir + TournamentCode + "qual.dat": one quoted text a line
// for every cut made or cancelled, appended and never rewritten. A missing
// file means that no cut was ever made.

#include <string>
#include <vector>

#include "core/files/atomic_file.h"
#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

std::string CutLogPath(const Model& m);

// "Cut with " n " players performed after round " C " at " and the time, in
// the current language.
std::string CutMadeLogText(const Model& m, Platform& p, int qualifiers);
// "Cut cancelled after round " C " at " and the time, the same in every
// language.
std::string CutCancelledLogText(const Model& m, Platform& p);

// Appends one line holding `text` as a quoted item. On failure beep and the
// system's error text; false.
bool AppendCutLog(const Model& m, Platform& p, const std::string& text);

// The log's texts in file order, for the queries and the tournament summary;
// lines of blanks only are passed over.
// Status Missing with no lines when no cut was ever made; Denied or Failed
// (with the system's text) when the file exists but cannot be read.
struct CutLog {
  ReadStatus Status = ReadStatus::Missing;
  std::vector<std::string> Lines;
  std::string ErrorText;
};
CutLog ReadCutLog(const Model& m);

}  // namespace tavrock
