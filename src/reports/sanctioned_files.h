#pragma once
// The sanctioning office's two files: the tournament report file ("TRP_" +
// event id: every decided match by the member numbers of winner and loser)
// and the master list file ("MAL_" + event id: every player record). The
// office's software reads them, so their layout is kept byte for byte.

#include <string>

#include "core/gates.h"
#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

// The fixed English remark of the master list file for a status.
std::string MasterListFileRemark(int statusCode);

// prefix + event id with only the characters a file name can hold (no path
// separators, no characters that file systems refuse, no control characters).
std::string DefaultReportFileName(const std::string& prefix, const std::string& eventId);

struct TournamentReportFile {
  std::string Content;
  int MatchLineCount = 0;  // match lines written, Swiss and playoff
};
// Line 1 the event id; one line per decided Swiss match of rounds
// 1..RoundsCompleted (round, first member number, second member number, draw
// mark); then, withPlayoff, one per decided playoff match under round
// RoundsCompleted + 1 with the mark " ".
TournamentReportFile BuildTournamentReportFile(const Model& m, bool withPlayoff);

// Line 1 the event id; one line per player record 1..PlayerCount: number,
// name, member number, upfront byes, remark.
std::string BuildMasterListFile(const Model& m);

// The text of the window's description of the two formats (English in every
// language; lines ended by a carriage return, the last one not), naming the
// files as the save dialogs offer them.
std::string SanctionedFilesDescription(const Model& m);

// The menu item's gates: a tournament open, sanctioned, an event id of at
// least 3 characters, a completed round.
Gates SanctionedFilesGates();

enum class FileStep { Written, Cancelled, Failed };

// "Make file": asks where to save each file (save dialogs preset to the
// default names), writes each whole and atomically, then says how many match
// results were saved. A cancelled dialog ends silently; a failed write beeps
// and says "Drive not ready" with the system's text, leaves the old file
// whole and ends the command (a failed report file leaves the master list
// unwritten). Returns the step that ended the command: Written when both
// files were written.
FileStep MakeSanctionedFiles(const Model& m, Platform& p, bool withPlayoff);

}  // namespace tavrock
