/*
 * Reads match results for the current round from a text file and stores them. ImportResultsFile
 * checks the scoring system and the box, fetches and decodes the file, and hands the text to
 * ReadResultsRecords, which works in two passes: first the records are checked and the valid ones
 * set aside, then these are stored. A stop in the first pass therefore leaves the tournament as it
 * was, while a complete but invalid record only adds an error line. After a stored result the
 * round counter and, for a complete round, the standings are brought up to date before the recount
 * saves.
 */
#include "results/results_file.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <sstream>

#include "core/files/atomic_file.h"
#include "core/files/item_io.h"
#include "core/files/setup_files.h"
#include "core/files/user_file.h"
#include "core/format_mask.h"
#include "core/messages.h"
#include "core/round_slots.h"
#include "core/standings.h"
#include "messages/message_names.h"
#include "platform/code_page.h"
#include "results/result_entry.h"
#include "results/result_recording.h"
#include "results/result_saving.h"

namespace tavrock {

namespace {

// The value of an unquoted item that is a number, else nullopt.
std::optional<double> NumberOf(const FileItem& item) {
  if (item.Quoted || item.Text.empty()) return std::nullopt;
  const char* first = item.Text.data();
  const char* last = first + item.Text.size();
  if (*first == '+') ++first;
  double value = 0;
  const auto [end, ec] = std::from_chars(first, last, value);
  // The whole item must be used up, which refuses 3x; from_chars also accepts inf and nan, which
  // isfinite turns away.
  if (ec != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

// An item that must be a number from low to high as read; its integer part.
std::optional<int> WholeInRange(const FileItem& item, double low, double high) {
  const std::optional<double> value = NumberOf(item);
  // The limits are tested before the fraction is cut off: with 0 to 9, a 2.7 becomes 2, but 9.5
  // and -0.5 are refused instead of turning into 9 and -1.
  if (!value || *value < low || *value > high) return std::nullopt;
  return static_cast<int>(std::floor(*value));
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

struct ValidRecord {
  int Table = 0, A = 0, B = 0, Drawn = 0;
};

}  // namespace

std::vector<std::string> ResultsFileFormatLines(const Model& m) {
  const Tournament& t = m.T;
  const bool duels = t.Setup.PointConversion == 1;
  const std::string round = std::to_string(t.Round.CurrentRound);
  std::vector<std::string> lines{Msg(m, MsgNameOfFile) + ":  " + ResultsFileName,
                                 "",
                                 Msg(m, MsgFirstRecordTournamentCodeRound),
                                 Msg(m, duels ? MsgThenOneRecordPerMatch_228 : MsgThenOneRecordPerMatch_227),
                                 Msg(m, MsgTheEORCharacterMustBe),
                                 "",
                                 Msg(m, MsgTheRecordItemsMustBe),
                                 "",
                                 t.TournamentCode + "," + round};
  // The sample scores must be possible results: 6-3 is two duels to one, and 1-4 below is one
  // drawn and one won by B.
  lines.push_back(duels ? "1,2,1,0" : "1,6,3");
  lines.push_back(duels ? "12,1,1,1" : "12,1,4");
  lines.emplace_back();
  lines.push_back(Msg(m, MsgAsLongAsAboveFormal));
  return lines;
}

ResultsFileOutcome ReadResultsRecords(Model& m, std::istream& in, bool fourItems) {
  Tournament& t = m.T;
  ResultsFileOutcome outcome;
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::vector<UserFileLine> lines = ReadUserFileLines(content);
  if (lines.empty() || lines.front().Items.size() != 2) {
    outcome.StopMessage = MsgWrongIdentificationInTheFirst;
    return outcome;
  }
  const std::vector<FileItem>& id = lines.front().Items;
  // Only the first four characters from the file are compared, without regard to case, so text
  // after them does not matter.
  if (Upper(id[0].Text.substr(0, 4)) != Upper(t.TournamentCode)) {
    outcome.StopMessage = MsgWrongTournamentCodeInThe;
    return outcome;
  }
  const std::optional<double> round = NumberOf(id[1]);
  // Compared as a number, so 3.0 matches round 3 and 3.5 does not; a round in quotes is no number
  // and stops the read.
  if (!round || *round != t.Round.CurrentRound) {
    outcome.StopMessage = MsgWrongRoundInTheFirst;
    return outcome;
  }

  const std::size_t itemCount = fourItems ? 4 : 3;
  const int tables = SlotCount(t);
  std::vector<ValidRecord> valid;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const UserFileLine& line = lines[i];
    // A record that the end of the file cuts short makes the whole file
    // unreliable.
    if (!line.Ended && line.Items.size() < itemCount) {
      // The valid records are still only set aside, so leaving here stores nothing, and the error
      // lines of earlier records go too. A last record that has all its items is read even without
      // a line end.
      outcome.StopMessage = MsgRecordError;
      outcome.ErrorLines.clear();
      return outcome;
    }
    std::string shown = Msg(m, MsgResultError);
    if (line.Items.size() != itemCount) {
      for (std::size_t k = 0; k < line.Items.size(); ++k) shown += (k > 0 ? " " : "") + line.Items[k].Text;
      outcome.ErrorLines.push_back(shown);
      continue;
    }
    const std::optional<int> table = WholeInRange(line.Items[0], 1, tables);
    const std::optional<int> a = WholeInRange(line.Items[1], 0, 9);
    const std::optional<int> b = WholeInRange(line.Items[2], 0, 9);
    const std::optional<int> d = fourItems ? WholeInRange(line.Items[3], 0, 3) : std::optional<int>(0);
    // The order matters: the values may be used only once all four are known to be there, and the
    // table has to be in use before the score rules are asked.
    const bool ok = table && a && b && d && UsedResultTable(t, t.Round.CurrentRound, *table) != nullptr &&
                    IsValidFileResult(t, *a, *b, *d);
    if (ok) {
      valid.push_back({*table, *a, *b, *d});
      continue;
    }
    // Shows what was understood where possible: 2.7 appears as 2, while x appears as it stands in
    // the file.
    const std::optional<int> parts[] = {table, a, b, d};
    for (std::size_t k = 0; k < itemCount; ++k) {
      if (k > 0) shown += ' ';
      shown += parts[k] ? std::to_string(*parts[k]) : line.Items[k].Text;
    }
    outcome.ErrorLines.push_back(shown);
  }
  // File order decides: of two valid records for one table the later one stands, and both count as
  // recorded.
  for (const ValidRecord& r : valid)
    if (StoreMatchResult(t, t.Round.CurrentRound, r.Table, r.A, r.B, r.Drawn)) ++outcome.Recorded;
  return outcome;
}

std::string ResultsRecordedLine(const Model& m, int recorded) {
  return std::to_string(recorded) + Msg(m, MsgMatchResultsForRound) + std::to_string(m.T.Round.CurrentRound) +
         Msg(m, MsgSuccessfullyRecorded);
}

ResultsImport ImportResultsFile(Model& m, Platform& p, bool fourItems) {
  Tournament& t = m.T;
  ResultsImport import;
  if (ScoringSystemOf(t.Setup) == ScoringSystem::UkScoringSystem) {
    ShowMsg(m, p, MsgSorryTheUKScoringSystem, MsgIcon::None, MsgButtons::Ok, true);
    return import;
  }
  const bool converts = t.Setup.PointConversion == 1;
  if (fourItems != converts) {
    ShowText(m, p,
             Msg(m, converts ? MsgPointConversionIsActive : MsgPointConversionIsNotActive) + LineBreak +
                 Msg(m, MsgPleaseCorrectSetupOrUn),
             MsgIcon::None, MsgButtons::Ok, true);
    return import;
  }

  FileReadResult file;
  if (p.DriveAPresent()) {
    const std::string dir = p.DriveADir();
    const std::string name = FindFileAnyCase(dir, ResultsFileName);
    if (!name.empty()) file = ReadWholeFile(dir + name);
  }
  // No drive, no file of that name and a failed read all end here, which relies on a fresh
  // FileReadResult not having the status Ok.
  if (file.Status != ReadStatus::Ok) {
    import.Outcome.StopMessage = MsgValidDataFileNotFound;
    ShowMsg(m, p, MsgValidDataFileNotFound, MsgIcon::None, MsgButtons::Ok, true);
    return import;
  }

  {
    Hourglass busy(p);
    // Read as every file from outside: UTF-8 (a byte-order mark dropped) or
    // Windows-1252.
    std::istringstream in(DecodeImportedText(file.Content));
    import.Outcome = ReadResultsRecords(m, in, fourItems);
  }
  if (import.Outcome.StopMessage != 0) {
    ShowMsg(m, p, import.Outcome.StopMessage, MsgIcon::None, MsgButtons::Ok, true);
    return import;
  }
  if (import.Outcome.Recorded > 0) {
    t.Round.LastResultsRound = t.Round.CurrentRound;
    // The recount recomputes only a newly completed round: a change of a
    // complete round must reach the standings here.
    if (t.Round.RoundsCompleted >= t.Round.CurrentRound) {
      Hourglass busy(p);
      t.ProvisionalMode = 0;
      CalcStandings(m);
    }
  }
  // Comes after the counter and the standings, so that it saves the new state; it also runs when
  // no record was stored.
  RecountAfterResults(m, p);
  import.Read = true;
  return import;
}

}  // namespace tavrock
