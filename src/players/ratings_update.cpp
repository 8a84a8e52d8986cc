/*
 * Turns a comma-delimited list of member numbers and ratings into new ratings for the enrolled and
 * pre-registered players. UpdateRatingsFromFile drives the work: the chosen path goes through
 * ReadRatingsFile and ParseRatingsFile, which report trouble as a RatingsFileProblem, and only a
 * result without one reaches ApplyRatings. There file and players are joined through the sorter's
 * List1 and List2, scratch lists shared through the model, so nothing else may rely on their
 * content meanwhile. The changes to the model are made inside one SaveTransaction, with a copy of
 * the tournament at hand for a commit that fails.
 */
#include "players/ratings_update.h"

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <system_error>
#include <type_traits>

#include "core/blanks.h"
#include "core/files/atomic_file.h"
#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/files/user_file.h"
#include "core/files/write_file.h"
#include "core/gen_sort.h"
#include "core/messages.h"
#include "core/round_bookkeeping.h"
#include "core/tournament_phase.h"
#include "messages/message_names.h"
#include "platform/code_page.h"

namespace tavrock {

namespace {

constexpr std::size_t kRecordEndProbe = 50;

// A number as the old reader took it: an optional sign, digits with at
// most one decimal point, at least one digit, blanks around allowed.
std::optional<double> NumberOf(const std::string& text) {
  const std::string s(Trim(text));
  if (s.empty()) return std::nullopt;
  std::size_t k = 0;
  // A sign counts only as the first character after trimming; a later one, or a blank inside the
  // number, ends in nullopt.
  if (s[k] == '+' || s[k] == '-') ++k;
  bool digit = false, point = false;
  for (; k < s.size(); ++k) {
    if (s[k] >= '0' && s[k] <= '9')
      digit = true;
    else if (s[k] == '.' && !point)
      point = true;
    else
      return std::nullopt;
  }
  // Texts such as "+" or "." get through the loop without a digit, and std::stod would throw on
  // them.
  if (!digit) return std::nullopt;
  return std::stod(s);
}

// Enters the key with its value into the list (sorted, after equal keys).
void AddEntry(SortList& list, const std::string& key, int value) { list.SetValue(list.Add(key), value); }

// The first entry of the ascending list whose key is exactly `key`, or -1.
int FindFirst(const SortList& list, const std::string& key) {
  // Binary search for the lower bound: lo ends at the first entry not ordered before the key, or
  // at Count() when there is none.
  int lo = 0, hi = list.Count();
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (SortKeyLess(list.KeyAt(mid), key))
      lo = mid + 1;
    else
      hi = mid;
  }
  // Keys that compare equal in the sort order need not be the same text, so the run of equals is
  // walked until the exact text turns up. Starting at its lowest entry makes the earliest record
  // of a duplicated number win.
  for (int i = lo; i < list.Count() && !SortKeyLess(key, list.KeyAt(i)); ++i)
    if (list.KeyAt(i) == key) return i;
  return -1;
}

// Fills List2 with the member numbers of records 1..count (value: the
// index) and gives each that List1 holds its rating; the count of matches.
template <typename Record>
int MatchList(Model& m, std::vector<Record>& records, int count, bool skipDeleted) {
  // List1 must already hold the file's entries. It is only read here, so one filling serves both
  // calls from ApplyRatings.
  SortList& file = m.Sorter.List1;
  SortList& own = m.Sorter.List2;
  own.Clear();
  // Records start at index 1. The size test keeps a count larger than the vector from reading past
  // its end.
  for (int i = 1; i <= count && i < static_cast<int>(records.size()); ++i) {
    const Record& r = records[static_cast<std::size_t>(i)];
    // Compiled for PlayerRecord alone, so the other record type needs no StatusCode.
    if constexpr (std::is_same_v<Record, PlayerRecord>)
      if (skipDeleted && r.StatusCode == StatusDeleted) continue;
    AddEntry(own, r.MemberNo, i);
  }
  int matched = 0;
  for (int e = 0; e < own.Count(); ++e) {
    const int at = FindFirst(file, own.KeyAt(e));
    if (at < 0) continue;
    // List2 is in key order, so the entry's value leads back to the record. Two records with one
    // member number both get the rating and both count.
    records[static_cast<std::size_t>(own.ValueAt(e))].Rating = file.ValueAt(at);
    ++matched;
  }
  return matched;
}

void Refuse(const Model& m, Platform& p, RatingsFileProblem problem) {
  ShowText(m, p, RatingsFileProblemText(m, problem), MsgIcon::None, MsgButtons::Ok, true);
}

}  // namespace

RatingsFile ParseRatingsFile(std::string_view bytes) {
  RatingsFile file;
  const std::string text = DecodeImportedText(bytes);
  // Without a line end this is npos, and substr then takes the whole text as the first line. An
  // empty text has no comma and is refused as NotCommaDelimited.
  const std::size_t firstEnd = text.find_first_of("\r\n");
  const std::string firstLine = text.substr(0, firstEnd);
  if (firstLine.find(',') == std::string::npos) {
    file.Problem = RatingsFileProblem::NotCommaDelimited;
    return file;
  }
  // A line end at offset 49 passes, one at offset 50 is refused. A text of 50 characters or fewer
  // may be a single record without a line end.
  if (text.size() > kRecordEndProbe && (firstEnd == std::string::npos || firstEnd >= kRecordEndProbe)) {
    file.Problem = RatingsFileProblem::NoRecordEnd;
    return file;
  }
  for (const UserFileLine& line : ReadUserFileLines(text)) {
    if (line.Items.size() != 2) {
      file.Problem = RatingsFileProblem::ReadError;
      file.Records.clear();
      return file;
    }
    const std::string member = ItemAsRead(line.Items[0]);
    const std::optional<double> rating = NumberOf(ItemAsRead(line.Items[1]));
    // The length is that of the text as read, so a sign or a point counts too: 12345 passes with
    // five characters, 1234 fails with four.
    const bool memberValid = NumberOf(member).has_value() && member.size() >= 5 && member.size() <= 8;
    if (!memberValid || !rating || *rating < 1000 || *rating > 3000) {
      file.Problem = RatingsFileProblem::InvalidValues;
      file.Records.clear();
      return file;
    }
    // The range was tested before rounding: 1499.5 is stored as 1500, but 999.6 was refused
    // although it would round to 1000.
    file.Records.push_back({member, static_cast<int>(std::lround(*rating))});
  }
  return file;
}

RatingsFile ReadRatingsFile(const std::string& path) {
  RatingsFile file;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) {
    file.Problem = RatingsFileProblem::OpenError;
    return file;
  }
  // The limit is 557022 bytes; a file of exactly that size is still taken. Testing first keeps a
  // larger one from being loaded.
  if (size > MaxRatingsFileBytes) {
    file.Problem = RatingsFileProblem::TooBig;
    return file;
  }
  const FileReadResult read = ReadWholeFile(path);
  if (read.Status != ReadStatus::Ok) {
    file.Problem = RatingsFileProblem::OpenError;
    return file;
  }
  return ParseRatingsFile(read.Content);
}

std::string RatingsFileProblemText(const Model& m, RatingsFileProblem problem) {
  switch (problem) {
    case RatingsFileProblem::TooBig:
      return Msg(m, MsgSorryThisFileIsEither) + m.T.Setup.NumberSystemName + Msg(m, MsgAndRating);
    case RatingsFileProblem::OpenError:
      return Msg(m, MsgErrorOpeningFile);
    case RatingsFileProblem::NotCommaDelimited:
      return Msg(m, MsgThisFileDoesNotSeem) + LineBreak + Msg(m, MsgPleaseEditTheFile);
    case RatingsFileProblem::NoRecordEnd:
      return Msg(m, MsgTheEORCharacterDoesNot) + LineBreak + Msg(m, MsgPleaseEditTheFile);
    case RatingsFileProblem::ReadError:
      return Msg(m, MsgReadErrorPleaseCheckThe);
    case RatingsFileProblem::InvalidValues:
      return Msg(m, MsgInvalidValuesPleaseCheckThe);
    case RatingsFileProblem::None:
      break;
  }
  return {};
}

RatingsApplied ApplyRatings(Model& m, const RatingsFile& file) {
  Tournament& t = m.T;
  SortList& list = m.Sorter.List1;
  list.Clear();
  for (const RatingsRecord& r : file.Records) AddEntry(list, r.MemberNo, r.Rating);
  // All ratings are reset before matching, because MatchList writes only where it finds a number.
  // Deleted players, skipped there, therefore end with DefaultRating.
  for (int i = 1; i <= t.PlayerCount; ++i)
    if (PlayerRecord* r = PlayerRecordOf(t, i)) r->Rating = DefaultRating;
  for (int i = 1; i <= t.PreRegCount && i < static_cast<int>(t.PreRegs.size()); ++i)
    t.PreRegs[static_cast<std::size_t>(i)].Rating = DefaultRating;
  RatingsApplied applied;
  applied.Enrolled = MatchList(m, t.Players, t.PlayerCount, true);
  if (t.PreRegCount >= 1) applied.PreRegs = MatchList(m, t.PreRegs, t.PreRegCount, false);
  m.Sorter.List1.Clear();
  m.Sorter.List2.Clear();
  return applied;
}

std::string RatingsSummaryText(const Model& m, const RatingsApplied& applied) {
  if (applied.Enrolled == 0 && applied.PreRegs == 0)
    return Msg(m, MsgNoMatching) + m.T.Setup.NumberSystemName + "s. " + Msg(m, MsgNoRatingsUpdated);
  std::string text;
  // The enrolled line is left out at zero, the other line is not: 0 and 3 give one line, 5 and 0
  // give two.
  if (applied.Enrolled > 0)
    text = Msg(m, MsgEnrolled_598) + std::to_string(applied.Enrolled) + Msg(m, MsgRatingsUpdated) + LineBreak;
  return text + Msg(m, MsgPreRegs) + std::to_string(applied.PreRegs) + Msg(m, MsgRatingsUpdated);
}

Gates RatingsUpdateGates() {
  return {TournamentOpenGate(),
          PlayersEnrolledGate(),
          {[](const Model& m) { return IsSanctioned(m); }, MsgMustBeASanctionedTournament},
          {[](const Model& m) { return !HasCompletedRound(m); }, MsgTooLateToUpdateRatings}};
}

void UpdateRatingsFromFile(Model& m, Platform& p, ShellSteps& shell,
                           const std::function<void()>& closeChildWindows) {
  Tournament& t = m.T;
  // Whatever the outcome the sorter's lists end empty. Only an update that
  // took place counts the average again and draws the status window: a
  // cancel or a refused file leaves everything as it was, the windows too
  // (an open entry window keeps the status window hidden).
  struct AtEnd {
    Model& m;
    ShellSteps& shell;
    bool updated = false;
    // Runs on every return, after a failed save has put the old tournament back, so the zeroed
    // average is not overwritten by that copy.
    ~AtEnd() {
      m.Sorter.List1.Clear();
      m.Sorter.List2.Clear();
      if (!updated) return;
      m.T.RatingAverage = 0;
      shell.ShowTournamentStatus();
    }
  } atEnd{m, shell};

  ShowText(m, p,
           Msg(m, MsgThisOptionAllowsUpdateOf) + LineBreak + LineBreak + t.Setup.NumberSystemName +
               Msg(m, MsgRatingCommaDelimited));
  const std::optional<std::string> path = p.OpenFileDialog("", "", "");
  if (!path || path->empty()) return;

  RatingsFile file;
  {
    Hourglass hourglass(p);
    file = ReadRatingsFile(*path);
  }
  if (file.Problem != RatingsFileProblem::None) {
    Refuse(m, p, file.Problem);
    return;
  }

  // The questions, before anything changes.
  const bool deleteFirstRound = IsFirstRoundPending(m);
  if (deleteFirstRound && ShowMsg(m, p, MsgPleaseConfirmDeletionOfMatch_89, MsgIcon::Exclamation,
                                  MsgButtons::OkCancel, true) != MsgAnswer::Ok)
    return;
  // Both answers are kept in variables because the steps below change the state they were read
  // from; the rollback still needs this one.
  const bool switchToRatings = !IsRatingAdjusting(m);
  if (switchToRatings && ShowMsg(m, p, MsgUpdatingPlayerRatingsToDefault, MsgIcon::Information,
                                 MsgButtons::OkCancel) != MsgAnswer::Ok)
    return;

  RatingsApplied applied;
  // Set before the child windows close and left set when the commit fails, so the status window is
  // drawn on that path too.
  atEnd.updated = true;
  {
    Hourglass hourglass(p);
    // The entry window writes its lists when it closes: it closes before the
    // files are written from the model.
    if (closeChildWindows) closeChildWindows();
    // The withdrawn round, the setup, the players and the pre-registrations:
    // one save. When it fails (its error shown) no file has changed, and
    // memory goes back to match them.
    const Tournament before = t;
    // Begun after the windows have closed and the copy is taken: what they stored on closing
    // belongs to `before` and survives a rollback.
    SaveTransaction save(m, p);
    if (deleteFirstRound) DeleteCurrentMatchProgram(m, p);
    if (switchToRatings) {
      for (const std::string& item : RatingMenuItems()) shell.EnableMenuItem(item, true);
      t.Setup.RatingAdjusting = 1;
      SaveSetup(m, p);
    }
    // Must come before ApplyRatings, which works on the pre-registrations held in memory.
    LoadPreRegistrations(m, p);
    applied = ApplyRatings(m, file);
    SavePlayers(m, p);
    if (t.PreRegCount > 0) SavePreRegistrations(m, p, t.PreRegs, t.PreRegCount);
    if (!save.Commit()) {
      // The copy restores the model only. Menu items lie outside it and are switched back
      // separately, if this run enabled them.
      t = before;
      if (switchToRatings)
        for (const std::string& item : RatingMenuItems()) shell.EnableMenuItem(item, false);
      return;
    }
  }
  ShowText(m, p, RatingsSummaryText(m, applied), MsgIcon::None, MsgButtons::Ok,
           applied.Enrolled == 0 && applied.PreRegs == 0);
}

}  // namespace tavrock
