#pragma once
// The round counters and the round files: the recount of the rounds drawn
// and completed, the withdrawal of the pending round or of its results, and
// the restore of the pairing that a new draw of the pending round replaced.

#include <string>

#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

// DataDir + TournamentCode + "kold.dat": the match file as it stood before a
// new draw of the pending round (written by the draw command).
std::string MatchBackupPath(const Model& m);
// DataDir + TournamentCode + "bold.dat": the byes of that pairing, one player
// number per line.
std::string ByeBackupPath(const Model& m);
// DataDir + "krxwork" (no tournament code): the restore's work file.
std::string RestoreWorkFilePath(const Model& m);

// Removes the match backup and the bye backup, as one save; a missing file
// is no error.
// The backups belong to the pending round or to none: every step that
// withdraws or replaces the pending round, but the new draw that made them,
// removes them.
void DeleteMatchBackups(const Model& m);

// Sets CurrentRound and RoundsCompleted from the match table, recomputes the
// standings when a round was newly completed or the Swiss part is complete,
// writes the double-tournament standings in a double tournament, deletes the
// backups and the work file once the last planned round is complete, and
// writes the match, player-round and round-state files, all as one save
// (SaveTransaction): after a failure none of them has changed. Shows nothing
// except MsgPleaseRememberToMakeThe (and the writers' error texts). Returns
// true when every file it writes was written, false when any writer failed
// (the writer has shown its error text).
bool RecountRoundsAndSave(Model& m, Platform& p);

// Withdraws the pending round (pairing, byes and results) and lowers
// CurrentRound to RoundsCompleted; LastResultsRound follows. Refuses a
// completed round with a fixed safeguard text. The caller asks the user
// first. The backups go with the round, unless the caller is the new draw
// that has just made them (Keep). True when a round was withdrawn and every
// round file written (one save); when the save fails (the writer has shown
// why) the round stays, in memory as in the files.
enum class MatchBackups { Delete, Keep };
bool DeleteCurrentMatchProgram(Model& m, Platform& p, MatchBackups backups = MatchBackups::Delete);

// Clears the results of the pending round and keeps its pairing and byes
// (with their points); LastResultsRound becomes RoundsCompleted. Refuses a
// completed round with a fixed safeguard text. The caller redraws the status
// window afterwards. True when the results are gone from memory and files
// (one save); when the save fails (the writer has shown why) they stay.
bool DeleteCurrentRoundResults(Model& m, Platform& p);

// Perform, Restore Previous Match Program: after the user's confirmation,
// exchanges the pending round's pairing and byes with the backup ones. Only
// the pending round is taken from the backup; the earlier rounds stay as they
// are. The restored pairing has no results, and LastResultsRound becomes
// RoundsCompleted. All or nothing: the backups are read and checked first,
// and when any check or file step fails (MsgBackUpFileForRound, MsgNotFound) files and
// memory stay as they were. The check: the backup's round is one a draw of
// the field as it stands could have made (the used slots 1..k without a gap,
// every player placed within the players, active now, at one table or with
// the bye and never against himself), and it places every player whom the
// current pairing places.
void RestorePreviousMatchProgram(Model& m, Platform& p);

}  // namespace tavrock
