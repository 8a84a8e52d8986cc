/*
 * Prints the first round of a playoff as a one-page bracket in plain text. PrintPlayoffBracket
 * reads the seeding list, asks for the printer and hands the finished page over;
 * PlayoffBracketReport puts the headings above the lines that PlayoffBracketLines draws. The
 * drawing rests on one table of marks made for 16 entries, from which smaller brackets use the top
 * lines.
 */
#include "results/playoff/playoff_bracket.h"

#include <sstream>

#include "core/files/atomic_file.h"
#include "core/format_mask.h"
#include "core/messages.h"
#include "core/print_frame.h"
#include "core/tournament_phase.h"
#include "messages/message_names.h"

namespace tavrock {

namespace {

enum Mark : char { kNone = 0, kBar = 'B', kJoin = 'D', kBar8 = '8', kBar16 = 'G' };

// The marks of line 1..23 in columns 46, 55 and 64: a bar, a join (a bar
// and eight "-"), or a bar printed only in the sizes 8 and 16 ('8') or 16
// ('G').
constexpr const char* kMarks[23] = {
    "   ", "B  ", "D  ", "B8 ", " 8 ", " D ", " BG", "BBG", "D G", "B G", "  G", "  D",
    "  B", "B B", "D B", "BBB", " BB", " D ", " B ", "BB ", "D  ", "B  ", "   ",
};

void PutAt(std::string& line, std::size_t column, const std::string& text) {
  // Columns count from 1, so text for column 38 needs 37 characters before it. A line that is
  // already longer is not cut; the text then follows directly after it.
  if (line.size() < column - 1) line.append(column - 1 - line.size(), ' ');
  line += text;
}

}  // namespace

std::vector<std::string> PlayoffBracketLines(const std::vector<SeedingEntry>& entries) {
  const int count = static_cast<int>(entries.size());
  if (!IsPlayoffSize(count)) return {};
  // Each match takes two lines and an empty one after it, except the last: 8 entries make 4 x 3 -
  // 1 = 11 lines.
  const int lines = count / 2 * 3 - 1;
  std::vector<std::string> out;
  std::size_t next = 0;
  for (int j = 1; j <= lines; ++j) {
    std::string line;
    if (j % 3 != 0) {
      // Of the lines, exactly `count` are no multiple of 3 (11 - 3 = 8), so `next` cannot run past
      // the entries.
      const SeedingEntry& e = entries[next++];
      line = "     " + FormatMask(e.Seed, "@@") + " (" + FormatMask(e.PlayerNo, "@@@") + ") " + e.Name;
      if (j % 3 == 1) PutAt(line, 38, "________");
    }
    const char* marks = kMarks[j - 1];
    const std::size_t columns[3] = {46, 55, 64};
    for (int c = 0; c < 3; ++c) {
      const char mark = marks[c];
      const bool shown =
          mark == 'B' || mark == 'D' || (mark == '8' && count >= 8) || (mark == 'G' && count == 16);
      if (!shown) continue;
      // Columns must be filled from left to right, since PutAt can only append.
      PutAt(line, columns[c], mark == 'D' ? "|--------" : "|");
    }
    out.push_back(line);
  }
  return out;
}

ReportBuilder PlayoffBracketReport(const Model& m, Platform& p, const SeedingList& list) {
  ReportBuilder report(m, p, PageHeaderForm::SinglePage);
  if (IsSwissComplete(m))
    report.AddLine(std::string(14, ' ') + Msg(m, MsgSingleEliminationPlayoff));
  else
    report.AddLine(std::string(15, ' ') + Msg(m, MsgProvisionalSingleEliminationPlayoffPairing));
  report.AddLine("");
  report.AddLine(std::string(15, ' ') + Msg(m, MsgMethod) + list.Method);
  for (int i = 0; i < 10; ++i) report.AddLine("");
  for (const std::string& line : PlayoffBracketLines(list.Entries)) report.AddLine(line);
  return report;
}

bool PrintPlayoffBracket(Model& m, Platform& p) {
  const FileReadResult file = ReadWholeFile(SeedingFilePath(m));
  SeedingList list;
  bool ok = file.Status == ReadStatus::Ok;
  // The list is checked before the printer is set up, so no printer dialog appears when there is
  // nothing to print.
  if (ok) {
    std::istringstream in(file.Content);
    ok = ReadSeedingList(in, list);
  }
  if (!ok) {
    p.Beep();
    return false;
  }
  const std::optional<PrinterFont> font = SetUpPrinter(p);
  if (!font) {
    p.Beep();
    return false;
  }
  return FinishReport(m, p, *font, PlayoffBracketReport(m, p, list));
}

}  // namespace tavrock
