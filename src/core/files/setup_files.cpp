/*
 * Moves the setup, the round state and the data directory between memory and their files. Saving
 * formats a record into a string through ItemWriter and hands it over as a whole; loading reads
 * the whole file, parses it into a copy and puts that copy into the model only after its checks
 * pass. A loaded setup is normalised first and its flags are derived afterwards, because the flags
 * depend on the normalised values. The round state is checked here only against fixed limits;
 * comparing it with the setup is a separate step that needs both records loaded.
 */
#include "core/files/setup_files.h"

#include <sstream>

#include "core/files/atomic_file.h"
#include "core/files/item_io.h"
#include "core/files/write_file.h"
#include "core/messages.h"
#include "messages/message_names.h"

namespace tavrock {

namespace {

// A setup text that is empty is written as an empty line: it reads back as
// an empty text.
void SetupText(ItemWriter& w, const std::string& text) {
  if (text.empty())
    w.Empty();
  else
    w.Text(text);
  w.EndLine();
}
void SetupInt(ItemWriter& w, int value) {
  w.Int(value);
  w.EndLine();
}
void SetupReal(ItemWriter& w, double value) {
  w.Real(value);
  w.EndLine();
}

std::string PadCode(std::string code) {
  // Pads or cuts to exactly four characters: "A12" becomes "A12 ".
  code.resize(4, ' ');
  return code;
}

void ShowMustStop(const Model& m, Platform& p) {
  ShowText(m, p, Msg(m, MsgTournamentSetupNotFound) + LineBreak + Msg(m, MsgTheProgramMustStop),
           MsgIcon::Critical, MsgButtons::Ok, true);
}

void ShowUnknownCode(const Model& m, Platform& p) {
  ShowMsg(m, p, MsgUnknownTournamentCodeOrWrong, MsgIcon::Critical, MsgButtons::Ok, true);
}

}  // namespace

// Items carry no names, so position alone identifies a field. The order and the kind of each item
// must match ReadSetup; a field inserted in the middle would shift all later ones in files already
// saved.
void WriteSetup(std::ostream& out, const SetupRecord& s) {
  ItemWriter w(out);
  SetupText(w, s.TournamentName);
  SetupText(w, s.NumberSystemName);
  SetupInt(w, s.RoundsPlanned);
  SetupInt(w, s.PointConversion);
  SetupInt(w, s.MaxDuels);
  SetupInt(w, s.DuelWonPoints);
  SetupReal(w, s.DuelDrawnPoints);
  SetupInt(w, s.DuelUnfinishedPoints);
  SetupInt(w, s.ByePoints);
  SetupInt(w, s.Capacity);
  SetupInt(w, s.MaxRounds);
  SetupInt(w, s.RatingAdjusting);
  SetupInt(w, s.Sanctioned);
  SetupInt(w, s.NextJoeNumber);
  SetupInt(w, s.NextTempNumber);
  SetupText(w, s.EventId);
  SetupInt(w, s.MatchWonPoints);
  SetupReal(w, s.MatchDrawnPoints);
  SetupInt(w, s.MatchUnfinishedPoints);
  SetupInt(w, s.UkScoring);
  SetupInt(w, s.OrderedPairingCount);
  SetupInt(w, s.DeletedCount);
  SetupInt(w, s.DroppedCount);
  SetupInt(w, s.TournamentLanguage);
  SetupInt(w, s.CutSize);
  SetupText(w, s.HeadJudge);
  SetupText(w, s.Judge2);
  SetupText(w, s.Judge3);
  SetupText(w, s.Organizer);
  SetupInt(w, s.TiebreakSystem);
}

// The results are ignored on purpose: a failed number read still consumes its item, so the
// following fields stay in step. A field that fails keeps what the caller put in `s`, which
// therefore has to hold sensible values beforehand.
void ReadSetup(std::istream& in, SetupRecord& s) {
  ItemReader r(in);
  r.ReadText(s.TournamentName);
  r.ReadText(s.NumberSystemName);
  r.ReadInt(s.RoundsPlanned);
  r.ReadInt(s.PointConversion);
  r.ReadInt(s.MaxDuels);
  r.ReadInt(s.DuelWonPoints);
  r.ReadReal(s.DuelDrawnPoints);
  r.ReadInt(s.DuelUnfinishedPoints);
  r.ReadInt(s.ByePoints);
  r.ReadInt(s.Capacity);
  r.ReadInt(s.MaxRounds);
  r.ReadInt(s.RatingAdjusting);
  r.ReadInt(s.Sanctioned);
  r.ReadInt(s.NextJoeNumber);
  r.ReadInt(s.NextTempNumber);
  r.ReadText(s.EventId);
  r.ReadInt(s.MatchWonPoints);
  r.ReadReal(s.MatchDrawnPoints);
  r.ReadInt(s.MatchUnfinishedPoints);
  r.ReadInt(s.UkScoring);
  r.ReadInt(s.OrderedPairingCount);
  r.ReadInt(s.DeletedCount);
  r.ReadInt(s.DroppedCount);
  r.ReadInt(s.TournamentLanguage);
  r.ReadInt(s.CutSize);
  r.ReadText(s.HeadJudge);
  r.ReadText(s.Judge2);
  r.ReadText(s.Judge3);
  r.ReadText(s.Organizer);
  r.ReadInt(s.TiebreakSystem);
}

void WriteRoundState(std::ostream& out, const RoundState& rs) {
  ItemWriter w(out);
  SetupInt(w, rs.CurrentRound);
  SetupInt(w, rs.RoundsCompleted);
  SetupInt(w, rs.MaxPlayers);
  // Written in quotes even when blank, since the reader trims unquoted items but keeps the blanks
  // inside quotes.
  w.Text(PadCode(rs.PartnerCode));
  w.EndLine();
  SetupInt(w, rs.DoubleRole);
  SetupInt(w, rs.LastResultsRound);
  SetupInt(w, rs.CutRound);
}

bool ReadRoundState(std::istream& in, RoundState& rs) {
  ItemReader r(in);
  // Parsing goes into a copy, so a failure halfway through leaves `rs` untouched, and the optional
  // items start from its values.
  RoundState got = rs;
  if (!r.ReadInt(got.CurrentRound) || !r.ReadInt(got.RoundsCompleted) || !r.ReadInt(got.MaxPlayers) ||
      !r.ReadText(got.PartnerCode) || !r.ReadInt(got.DoubleRole))
    return false;
  got.PartnerCode = PadCode(got.PartnerCode);
  // Results ignored: a file that ends after five items keeps the previous values, which still have
  // to pass the range checks below.
  r.ReadInt(got.LastResultsRound);
  r.ReadInt(got.CutRound);
  const int d = got.CurrentRound, c = got.RoundsCompleted;
  // At most one round may be drawn but not completed: with 3 rounds completed the current round is
  // 3 or 4.
  if (c < 0 || d < c || d > c + 1 || d > MaxMaxRounds) return false;
  if (got.MaxPlayers < 0 || got.MaxPlayers > PlayerCapacity) return false;
  if (got.DoubleRole != 0 && got.DoubleRole != 2) return false;
  if (got.LastResultsRound < 0 || got.LastResultsRound > MaxMaxRounds) return false;
  if (got.CutRound < 0 || got.CutRound > MaxMaxRounds) return false;
  rs = got;
  return true;
}

bool IsTournamentCode(const std::string& code) {
  if (code.size() != 4 || code[0] < 'A' || code[0] > 'Z') return false;
  for (std::size_t i = 1; i < 4; ++i)
    if (code[i] < '0' || code[i] > '9') return false;
  // The first digit may not be 0, which limits the number to 100 to 999: "A100" passes, "A099"
  // does not.
  return code[1] != '0';
}

ScoringSystem ScoringSystemOf(const SetupRecord& s) {
  // Tested first, so UK scoring wins when PointConversion is 1 as well.
  if (s.UkScoring == 1) return ScoringSystem::UkScoringSystem;
  if (s.PointConversion == 1) return ScoringSystem::PointConversionSystem;
  return ScoringSystem::PointScoreSystem;
}

void DeriveSetupValues(Tournament& t) {
  const SetupRecord& s = t.Setup;
  // Set only for exactly this combination of points and duels; one differing value clears it. The
  // comparisons with 1.0 and 0.5 are exact, as a double holds both values exactly.
  t.ResultValidation = (s.PointConversion == 0 && s.MaxDuels == 3 && s.DuelWonPoints == 3 &&
                        s.DuelDrawnPoints == 1.0 && s.DuelUnfinishedPoints == 0)
                           ? 1
                           : 0;
  t.HalfPoints = (s.DuelDrawnPoints == 0.5 || s.MatchDrawnPoints == 0.5) ? 1 : 0;
}

void NormaliseSetup(Model& m) {
  SetupRecord& s = m.T.Setup;
  // Has to precede the test for 0, so that a value such as 2 also clears the tiebreak system and
  // UK scoring.
  if (s.PointConversion > 1) s.PointConversion = 0;
  if (s.PointConversion == 0) {
    s.TiebreakSystem = 0;
    s.UkScoring = 0;
  }
  if (s.TiebreakSystem == 1 && (s.MatchWonPoints < 1 || s.DuelWonPoints < 1)) s.TiebreakSystem = 0;
  if (s.TournamentLanguage < 1 || s.TournamentLanguage > 3) s.TournamentLanguage = 1;
  // Taken after the range check, so the current language is within 1 to 3 as well.
  m.Language = s.TournamentLanguage;
  // Replaces whatever capacity the file held.
  s.Capacity = PlayerCapacity;
}

bool RoundCountersFitSetup(const Tournament& t) {
  const SetupRecord& s = t.Setup;
  if (s.MaxRounds < MinMaxRounds || s.MaxRounds > MaxMaxRounds) return false;
  // RoundsCompleted is compared with the planned rounds, but CurrentRound only with MaxRounds:
  // with 5 planned of 8, a current round of 6 passes when 5 are completed.
  if (t.Round.CurrentRound > s.MaxRounds) return false;
  return t.Round.RoundsCompleted <= s.RoundsPlanned && s.RoundsPlanned <= s.MaxRounds;
}

namespace {
std::string SetupFileContent(Model& m) {
  // Refreshes the two flags in the tournament as a side effect, even when the save is then skipped
  // or fails. They are not part of the setup record and so do not reach the file.
  DeriveSetupValues(m.T);
  std::ostringstream out;
  WriteSetup(out, m.T.Setup);
  return out.str();
}
}  // namespace

bool SaveSetup(Model& m, Platform& p) { return WriteFileOrSayWhy(m, p, m.T.SetupPath, SetupFileContent(m)); }

bool SaveSetupUnlessOnFile(Model& m, Platform& p) {
  const std::string content = SetupFileContent(m);
  const FileReadResult onFile = ReadWholeFile(m.T.SetupPath);
  // Any read that is not Ok, a missing file included, falls through to a normal write, which
  // reports its own failure.
  if (onFile.Status == ReadStatus::Ok && onFile.Content == content) return true;
  return WriteFileOrSayWhy(m, p, m.T.SetupPath, content);
}

SetupLoadResult LoadSetup(Model& m, Platform& p) {
  const FileReadResult file = ReadWholeFile(m.T.SetupPath);
  if (file.Status == ReadStatus::Denied) {
    ShowText(m, p, file.ErrorText);
    return SetupLoadResult::AccessDenied;
  }
  if (file.Status != ReadStatus::Ok) {
    ShowMustStop(m, p);
    return SetupLoadResult::MustStop;
  }
  std::istringstream in(file.Content);
  // Starts from the setup in memory, so items missing from the file keep their current values. The
  // model receives the result only after the range checks.
  SetupRecord s = m.T.Setup;
  ReadSetup(in, s);
  // The round dimension is fixed at creation; a value outside 8..20, or
  // planned rounds beyond it, would index past the round tables.
  if (s.MaxRounds < MinMaxRounds || s.MaxRounds > MaxMaxRounds || s.RoundsPlanned < 1 ||
      s.RoundsPlanned > s.MaxRounds) {
    ShowMustStop(m, p);
    return SetupLoadResult::MustStop;
  }
  m.T.Setup = s;
  // Normalising first matters: a PointConversion of 2 becomes 0 here, and ResultValidation can be
  // 1 only with 0.
  NormaliseSetup(m);
  DeriveSetupValues(m.T);
  return SetupLoadResult::Loaded;
}

bool SaveRoundState(Model& m, Platform& p) {
  std::ostringstream out;
  WriteRoundState(out, m.T.Round);
  return WriteFileOrSayWhy(m, p, m.T.RoundStatePath, out.str());
}

bool LoadRoundState(Model& m, Platform& p) {
  const FileReadResult file = ReadWholeFile(m.T.RoundStatePath);
  RoundState rs = m.T.Round;
  bool ok = file.Status == ReadStatus::Ok;
  if (ok) {
    std::istringstream in(file.Content);
    ok = ReadRoundState(in, rs);
  }
  if (ok) {
    // The partner code becomes part of file paths: only a tournament code will do.
    for (char& c : rs.PartnerCode)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    ok = IsTournamentCode(rs.PartnerCode);
  }
  if (!ok) {
    ShowUnknownCode(m, p);
    // Only the open flag changes on failure; the round state in memory stays as it was.
    m.T.TournamentOpen = 0;
    return false;
  }
  m.T.Round = rs;
  m.T.TournamentOpen = 1;
  return true;
}

std::optional<std::string> ReadDataDirFile(const std::string& programDir) {
  const FileReadResult file = ReadWholeFile(programDir + DataDirFileName);
  if (file.Status != ReadStatus::Ok) return std::nullopt;
  std::istringstream in(file.Content);
  ItemReader r(in);
  std::string dir;
  if (!r.ReadText(dir) || dir.empty()) return std::nullopt;
  // File paths are built by appending straight to the directory, so it has to end in a slash:
  // "/data" becomes "/data/".
  if (dir.back() != '/') dir += '/';
  return dir;
}

std::string WriteDataDirFile(const Model& m) {
  std::ostringstream out;
  ItemWriter w(out);
  // The quotes let a directory name with commas or outer blanks read back whole through
  // ReadDataDirFile.
  w.Text(m.DataDir);
  w.EndLine();
  return ReplaceFile(m.ProgramDir + DataDirFileName, out.str());
}

}  // namespace tavrock
