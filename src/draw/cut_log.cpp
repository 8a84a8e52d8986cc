/*
 * Builds the texts of the cut log, appends them as quoted items and reads them back. Reading first
 * drops blank lines from the raw content, so that the item reader meets only lines with text.
 */
#include "draw/cut_log.h"

#include <sstream>

#include "core/files/item_io.h"
#include "core/files/tournament_files.h"
#include "core/files/write_file.h"
#include "core/messages.h"
#include "messages/message_names.h"

namespace tavrock {

std::string CutLogPath(const Model& m) { return TournamentFilePath(m, m.T.TournamentCode, "qual.dat"); }

std::string CutMadeLogText(const Model& m, Platform& p, int qualifiers) {
  return Msg(m, MsgCutWith) + std::to_string(qualifiers) + Msg(m, MsgPlayersPerformedAfterRound) +
         std::to_string(m.T.Round.RoundsCompleted) + Msg(m, MsgAt) + p.ShortTime();
}

std::string CutCancelledLogText(const Model& m, Platform& p) {
  return "Cut cancelled after round " + std::to_string(m.T.Round.RoundsCompleted) + " at " + p.ShortTime();
}

bool AppendCutLog(const Model& m, Platform& p, const std::string& text) {
  std::ostringstream out;
  ItemWriter writer(out);
  writer.Text(text);
  writer.EndLine();
  return AppendFileOrSayWhy(m, p, CutLogPath(m), out.str());
}

CutLog ReadCutLog(const Model& m) {
  CutLog log;
  const FileReadResult r = ReadWholeFile(CutLogPath(m));
  log.Status = r.Status;
  log.ErrorText = r.ErrorText;
  // Status and error text are already set, so the caller can tell a missing log from an unreadable
  // one.
  if (r.Status != ReadStatus::Ok) return log;
  // A line of blanks only (an append after a line cut short, a log edited
  // by hand) holds no text: it is no line of the log.
  std::string lines;
  std::size_t start = 0;
  while (start < r.Content.size()) {
    // Either character ends a line, so a CR LF pair yields an extra empty piece, which the test
    // below drops.
    std::size_t end = r.Content.find_first_of("\r\n", start);
    if (end == std::string::npos) end = r.Content.size();
    // In a blank line the first character that is neither blank nor tab is the line end itself, or
    // there is none, so the test fails.
    if (r.Content.find_first_not_of(" \t", start) < end) {
      lines.append(r.Content, start, end - start);
      lines += "\r\n";
    }
    start = end + 1;
  }
  std::istringstream in(lines);
  ItemReader reader(in);
  while (!reader.AtEnd()) {
    std::string text;
    reader.ReadText(text);
    log.Lines.push_back(text);
  }
  return log;
}

}  // namespace tavrock
