#pragma once
// Perform, Cut: the field reduced between two Swiss rounds to the top n
// active players of the standings; every other active player gets status 77
// (missed the cut). A cut is cancelled, or replaced by a larger one, while no
// round has been completed since it was made. Each cut made or cancelled is
// logged in the cut log (cut_log.h).

#include <optional>
#include <string>

#include "core/gates.h"
#include "core/model.h"
#include "core/shell_steps.h"
#include "platform/platform.h"

namespace tavrock {

// Gates: no tournament (MsgNoActiveTournamentLoaded); a single tournament before round 2 is complete
// (MsgThisOptionIsAvailableFrom); a double tournament (beep, MsgThisOptionIsNotAvailable); the Swiss part
// complete (MsgTheTournamentIsCompleted).
Gates CutGates();

// An answer to the question for the number of qualifiers.
enum class CutAnswerKind {
  Empty,            // also Cancel: the cut stays as it is
  NotNumeric,       // 130: no number (a sign, a decimal point or comma and blanks around it allowed)
  Invalid,          // 129: below 1 or above the active players, as typed
  AboveEarlierCut,  // 131: larger than a cut made after an earlier round
  Valid,
};
struct CutAnswer {
  CutAnswerKind Kind = CutAnswerKind::Empty;
  int Qualifiers = 0;
  // A larger cut than the one made after the latest completed round: that
  // cut is undone first.
  bool UndoesCut = false;
};
// A valid answer is rounded to the qualifiers, halves to the even number.
CutAnswer CheckCutAnswer(const Model& m, const std::optional<std::string>& answer);

// Makes the cut of n qualifiers (undoing a cut in force first when
// `undoFirst`): the qualifiers are the first n active players in standings
// order; every other active player gets 77; CutSize n, CutRound the rounds
// completed. The players (with the setup), the round state and the log line
// are one save (SaveTransaction), so that no moment leaves players marked
// with no cut recorded: when a write fails its error is shown, memory is put
// back and no file has changed; false. On success the standings are
// recomputed.
bool MakeCut(Model& m, Platform& p, int qualifiers, bool undoFirst = false);

// Cancels the cut in force: every 77 back to 0, CutSize and CutRound 0; the
// same save and the same undo on failure as MakeCut.
bool CancelCut(Model& m, Platform& p);

// The menu command after its gates, to the closing empty message box.
void CutCommand(Model& m, Platform& p, ShellSteps& shell);

}  // namespace tavrock
