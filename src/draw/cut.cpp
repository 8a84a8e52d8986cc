/*
 * Moves players between the active and the missed-cut status and records the size and round of the
 * cut in the tournament. Making and cancelling take the same path: a snapshot, the changes in
 * memory, one save, and the snapshot put back if that save fails. The command first clears a
 * pending round, then offers to cancel a recent cut, and then asks for the number of qualifiers
 * until an answer is accepted or left empty. The standings must be in order beforehand, because
 * the qualifiers are read from them by position.
 */
#include "draw/cut.h"

#include <cstddef>
#include <vector>

#include "core/blanks.h"
#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/files/write_file.h"
#include "core/messages.h"
#include "core/round_bookkeeping.h"
#include "core/rounding.h"
#include "core/standings.h"
#include "core/tournament/setup_rules.h"
#include "core/tournament_phase.h"
#include "draw/cut_log.h"
#include "messages/message_names.h"

namespace tavrock {

namespace {

// What a cut or its cancellation changes, to put back after a failed write.
struct CutSnapshot {
  // Must be taken before the first change. Setup carries CutSize and DroppedCount, Round carries
  // CutRound, and ActivePlayers lies outside both, so it is copied on its own.
  explicit CutSnapshot(const Tournament& t)
      : Players(t.Players),
        Setup(t.Setup),
        Round(t.Round),
        ActivePlayers(t.ActivePlayers),
        PlayerLinesOnFile(t.PlayerLinesOnFile) {}
  void PutBack(Tournament& t) const {
    t.Players = Players;
    t.Setup = Setup;
    t.Round = Round;
    t.ActivePlayers = ActivePlayers;
    t.PlayerLinesOnFile = PlayerLinesOnFile;
  }
  std::vector<PlayerRecord> Players;
  SetupRecord Setup;
  RoundState Round;
  int ActivePlayers;
  int PlayerLinesOnFile;
};

// Every 77 back to 0, with the counters.
void ReturnCutPlayers(Tournament& t) {
  for (int n = 1; n <= t.PlayerCount; ++n) {
    PlayerRecord* r = PlayerRecordOf(t, n);
    if (r == nullptr || r->StatusCode != StatusMissedCut) continue;
    r->StatusCode = StatusActive;
    // The two counters move in opposite directions by one, so their sum stays the same: 24 dropped
    // and 16 active become 0 and 40 once 24 players return.
    --t.Setup.DroppedCount;
    ++t.ActivePlayers;
  }
}

// Players (with the setup), round state, log: one save, all or nothing.
bool SaveCutChange(Model& m, Platform& p, const CutSnapshot& before, const std::string& logText) {
  SaveTransaction save(m, p);
  // The log line is written last and only after both state files, so the log gains no line for a
  // change already known to have failed. Commit alone decides the outcome.
  if (SavePlayers(m, p) && SaveRoundState(m, p)) AppendCutLog(m, p, logText);
  if (save.Commit()) return true;
  before.PutBack(m.T);
  return false;
}

}  // namespace

// A nonzero DoubleRole passes the test on completed rounds, so that a double tournament is refused
// by the gate after it, with that gate's own message.
Gates CutGates() {
  return {
      TournamentOpenGate(),
      {[](const Model& m) { return m.T.Round.DoubleRole != 0 || m.T.Round.RoundsCompleted > 1; },
       MsgThisOptionIsAvailableFrom},
      {[](const Model& m) { return !IsDoubleTournament(m); }, MsgThisOptionIsNotAvailable, MsgIcon::None,
       true},
      {[](const Model& m) { return !IsSwissComplete(m); }, MsgTheTournamentIsCompleted},
  };
}

CutAnswer CheckCutAnswer(const Model& m, const std::optional<std::string>& answer) {
  const Tournament& t = m.T;
  CutAnswer a;
  // Cancel (no answer) and an answer of blanks both become empty text and leave with the default
  // kind, Empty.
  const std::string text = answer ? std::string(Trim(*answer)) : std::string();
  if (text.empty()) return a;
  const std::optional<double> value = ParseTypedValue(text);
  if (!value) {
    a.Kind = CutAnswerKind::NotNumeric;
    return a;
  }
  // The bounds hold for the answer as typed, before it is rounded.
  if (*value < 1 || *value > t.ActivePlayers) {
    a.Kind = CutAnswerKind::Invalid;
    return a;
  }
  // 16.5 gives 16 and 17.5 gives 18. The bounds were whole numbers, so rounding cannot leave them;
  // 0.6 was refused although it would round to 1.
  const int n = static_cast<int>(RoundHalfEven(*value));
  a.Qualifiers = n;
  a.Kind = CutAnswerKind::Valid;
  // A number up to the present cut size needs no undo: after a cut to 16, an answer of 8 is picked
  // from the players still active.
  if (IsCutInForce(m) && n > t.Setup.CutSize) {
    if (IsCutCancellable(m))
      a.UndoesCut = true;
    else
      a.Kind = CutAnswerKind::AboveEarlierCut;
  }
  return a;
}

bool MakeCut(Model& m, Platform& p, int qualifiers, bool undoFirst) {
  Tournament& t = m.T;
  // Taken before the undo, so a failed save also brings back the cut that was being replaced.
  const CutSnapshot before(t);
  if (undoFirst) ReturnCutPlayers(t);
  t.Setup.CutSize = qualifiers;

  std::vector<bool> qualified(static_cast<std::size_t>(t.PlayerCount) + 1, false);
  int counted = 0;
  // Row 0 is unused. Only active players use up a place: with 4 qualifiers and the third-placed
  // player withdrawn, positions 1, 2, 4 and 5 qualify. A player listed twice counts once.
  for (std::size_t pos = 1; pos < t.Standings.size() && counted < qualifiers; ++pos) {
    const int n = t.Standings[pos].PlayerNo;
    const PlayerRecord* r = PlayerRecordOf(t, n);
    if (r == nullptr || r->StatusCode != StatusActive || qualified[static_cast<std::size_t>(n)]) continue;
    qualified[static_cast<std::size_t>(n)] = true;
    ++counted;
  }
  // Players of any other status keep it wherever they stand.
  for (int n = 1; n <= t.PlayerCount; ++n) {
    PlayerRecord* r = PlayerRecordOf(t, n);
    if (r == nullptr || r->StatusCode != StatusActive || qualified[static_cast<std::size_t>(n)]) continue;
    r->StatusCode = StatusMissedCut;
    ++t.Setup.DroppedCount;
    --t.ActivePlayers;
  }
  t.Round.CutRound = t.Round.RoundsCompleted;

  // On failure the snapshot is back in memory, so the standings still match and are not computed
  // again.
  if (!SaveCutChange(m, p, before, CutMadeLogText(m, p, qualifiers))) return false;
  CalcStandings(m);
  return true;
}

// Leaves the standings as they are; recomputing them is up to the caller.
bool CancelCut(Model& m, Platform& p) {
  Tournament& t = m.T;
  const CutSnapshot before(t);
  ReturnCutPlayers(t);
  t.Setup.CutSize = 0;
  t.Round.CutRound = 0;
  return SaveCutChange(m, p, before, CutCancelledLogText(m, p));
}

void CutCommand(Model& m, Platform& p, ShellSteps& shell) {
  Tournament& t = m.T;
  if (IsRoundPending(m)) {
    std::string text = Msg(m, MsgANewRoundHasBeen);
    if (t.Round.LastResultsRound == t.Round.CurrentRound) text += Msg(m, MsgAndResultsHaveBeenEntered);
    text += LineBreak + Msg(m, MsgPleaseConfirmDeletionOfCurrent_120) + LineBreak + LineBreak +
            Msg(m, MsgIfYourPlannedCutIs);
    if (p.MessageBox(text, Msg(m, MsgDeleteCurrentRound), MsgIcon::Question, MsgButtons::OkCancel, true) !=
        MsgAnswer::Ok)
      return;
    // The pending round has to go first: its pairing could hold players whom the cut is about to
    // mark as out.
    const bool deleted = DeleteCurrentMatchProgram(m, p);
    shell.ShowTournamentStatus();
    if (!deleted) return;
    ShowMsg(m, p, MsgCurrentRoundSuccessfullyDeleted);
  }

  // Whether the user cancels the cut or keeps it, the question for a new number follows; only a
  // failed cancellation ends the command here.
  if (IsCutCancellable(m)) {
    const std::string text = Msg(m, MsgACutOf) + std::to_string(t.Setup.CutSize) +
                             Msg(m, MsgHasBeenMadeAlready) + LineBreak + Msg(m, MsgDoYouWishToCancel);
    if (p.MessageBox(text, Msg(m, MsgCancelCurrentCut), MsgIcon::Question, MsgButtons::YesNo, true) ==
        MsgAnswer::Yes) {
      bool cancelled = false;
      {
        Hourglass hourglass(p);
        cancelled = CancelCut(m, p);
      }
      shell.ShowTournamentStatus();
      if (!cancelled) return;
    }
  }

  // Inside the switch, continue asks again after a refusal, while break leaves only the switch and
  // goes on to the cut.
  for (;;) {
    const std::optional<std::string> answer =
        p.InputBox(Msg(m, MsgPleaseEnterNumberOfQualifiers), m.ProgramTitle, "");
    const CutAnswer a = CheckCutAnswer(m, answer);
    switch (a.Kind) {
      case CutAnswerKind::Empty: {
        Hourglass hourglass(p);
        // Reached also after a cancellation above, which has not recomputed the standings; that is
        // done here.
        SaveRoundState(m, p);
        CalcStandings(m);
        return;
      }
      case CutAnswerKind::NotNumeric:
        ShowMsg(m, p, MsgMustBeNumeric, MsgIcon::None, MsgButtons::Ok, true);
        continue;
      case CutAnswerKind::Invalid:
        ShowMsg(m, p, MsgInvalidNumber, MsgIcon::None, MsgButtons::Ok, true);
        continue;
      case CutAnswerKind::AboveEarlierCut:
        p.MessageBox(Msg(m, MsgNoYouCantMeanThat) + std::to_string(t.Round.CutRound), m.ProgramTitle,
                     MsgIcon::Exclamation, MsgButtons::Ok, true);
        continue;
      case CutAnswerKind::Valid:
        break;
    }
    bool made = false;
    {
      Hourglass hourglass(p);
      made = MakeCut(m, p, a.Qualifiers, a.UndoesCut);
    }
    shell.ShowTournamentStatus();
    // The empty box lets the user see the result before going on; it only
    // follows a cut that was saved.
    if (made) ShowText(m, p, "");
    return;
  }
}

}  // namespace tavrock
