#pragma once
// Perform, Swiss-Draw up to the dialog: the gates, the new draw of a pending
// round with the backups that Restore Previous Match Program uses, the
// recount of the player counters; and the dialog's Draw, which checks the
// same state again before it runs the engine.

#include <optional>
#include <string>

#include "core/gates.h"
#include "core/model.h"
#include "draw/draw_round.h"
#include "platform/platform.h"

namespace tavrock {

// The command's gates: no tournament (MsgNoActiveTournamentLoaded); fewer active players than twice the
// rounds planned (MsgTooFewActivePlayersFor, the minimum and MsgPlayersIsMinimum); the Swiss part complete
// (MsgTheTournamentIsOver, and MsgIfYouWishToIncrease when more rounds could be planned).
Gates SwissDrawGates();
// The dialog's Draw: the command's gates, and no round drawn meanwhile (MsgANewRoundHasBeen).
Gates DrawDialogGates();

// The bye backup's text: the players with a bye in `round`, one number a
// line, ascending; empty when the round has none.
std::string ByeBackupText(const Tournament& t, int round);

// Writes "kold.dat" (the match file as it stands on disk) and "bold.dat" (the
// byes of the pending round) as one save. All or nothing: when either cannot
// be written the backups stay as they were, the system's error text is shown
// and the answer is false.
bool WriteDrawBackups(Model& m, Platform& p);

// The command's work after its gates. True when the dialog is to be shown:
// a pending round was withdrawn after the user's OK (its backups made
// first) or none was pending, the counters are recounted and the setup
// saved, all as one save. False after a refusal, a declined new draw or a
// failed save of a withdrawal (its error shown), with the dialog not shown.
bool PrepareSwissDraw(Model& m, Platform& p);

// The dialog's Draw: the counters recounted, the dialog's gates checked (a
// refusal changes nothing and sets Refused); then the standings the command
// computes and DrawRound.
struct DialogDrawResult {
  bool Refused = false;
  DrawResult Draw;
};
DialogDrawResult DrawFromDialog(Model& m, Platform& p, const DrawOptions& options,
                                const DrawReportSink& sink = {});

}  // namespace tavrock
