#pragma once
// The tournament's file paths and the player, pre-registration, match,
// player-round and double-tournament standings files.
//
// File names: DataDir + TournamentCode + suffix, written as "K417delt.dat";
// reading finds an existing file whatever the case of its name.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

inline constexpr const char* SetupSuffix = "fast.dat";
inline constexpr const char* PlayersSuffix = "delt.dat";
inline constexpr const char* MatchTableSuffix = "kamp.dat";
inline constexpr const char* RoundStateSuffix = "rund.dat";
inline constexpr const char* PlayerRoundsSuffix = "skem.dat";
inline constexpr const char* PlayoffSuffix = "elim.dat";
inline constexpr const char* FinalStandingsSuffix = "slut.dat";
inline constexpr const char* PreRegSuffix = "delt.pre";

inline constexpr int MaxNameLength = 23;  // a longer name read back is cut

// Files of the data directory whose names do not begin with a tournament
// code: the playoff seeding list (one per directory, shared by its
// tournaments), the ranking-system file "RKRX" + code + ".dat", and the
// office's files, named by the prefix and the event id.
inline constexpr const char* SeedingFileName = "krxsepo.dat";
inline constexpr const char* OfficeReportPrefix = "TRP_";
inline constexpr const char* OfficeMasterListPrefix = "MAL_";
std::string RankingExportFileName(const std::string& code);

// The path DataDir + code + suffix.
std::string TournamentFilePath(const Model& m, const std::string& code, const std::string& suffix);
// Sets the eight paths from DataDir and TournamentCode.
void SetTournamentFilePaths(Model& m);
// Every file the program writes in the data directory for the tournament
// `code`: the names that begin with the code, and the files above. The
// opening removes the temporaries that writes of them left.
void ProgramFileNames(const std::string& code, std::vector<std::string>& namePrefixes,
                      std::vector<std::string>& names);
// Starts an opening: the whole tournament is reset to blank, so nothing of
// the tournament open before leaks into this one, then TournamentCode (upper
// case) and the paths are set.
void PrepareOpening(Model& m, const std::string& code);

// --- Formats on streams ---------------------------------------------------

void WritePlayerLine(std::ostream& out, const PlayerRecord& rec);
// The player file, players 1..count of `players` (1-based).
void WritePlayers(std::ostream& out, const std::vector<PlayerRecord>& players, int count);
void WritePreRegistrations(std::ostream& out, const std::vector<PreRegRecord>& preRegs, int count);
// 6 x slots lines of `rounds` integers: slot by slot, item by item.
void WriteMatchTable(std::ostream& out, const MatchTable& t, int slots, int rounds);
// False when an item is missing or malformed, a table number is not 0..slots
// or a player not 0..players (players -1: 2 x slots + 1).
bool ReadMatchTable(std::istream& in, MatchTable& t, int slots, int rounds, int players = -1);
// 2 x players lines of `rounds` reals: player by player, opponent then points.
void WritePlayerRoundTable(std::ostream& out, const PlayerRoundTable& t, int players, int rounds);
// False when an item is missing or malformed, or an opponent is not 0, 999
// or 1..players.
bool ReadPlayerRoundTable(std::istream& in, PlayerRoundTable& t, int players, int rounds);

// One standings line of the double-tournament standings file.
struct FinalStandingsLine {
  std::vector<double> Items;
};
// The lines that the double-tournament standings file holds for the model's
// standings (active players at positions 1..N whose player number is above 0).
std::vector<FinalStandingsLine> FinalStandingsLines(const Model& m);
void WriteFinalStandings(std::ostream& out, const std::vector<FinalStandingsLine>& lines);

// --- Operations on the open tournament ------------------------------------

// Reads players, pre-registrations, match table and player-round table and
// dimensions the tables. The round counters must fit the setup (else MsgUnknownTournamentCodeOrWrong).
// A missing player file before the first draw is a tournament without
// players, a missing match or player-round file one without rounds; a file
// that exists but cannot be read is an error whatever the round (MsgFileOfPlayersNotFound,
// MsgMatchFileNotFoundOr, MsgMatchRecordsNotFoundOr), except a round file of zeros saved for a field of
// another size before the first draw. The counters are then checked against the tables: tables that no step
// of the program leaves (a drawn round after an undrawn one, more than one pending round) are refused with
// MsgMatchFileNotFoundOr; counters that differ from sound tables are taken from the tables, written to the
// round-state file and told in one message. A last line of the player file
// without its line end (an append cut short) is left out and told once;
// PlayerLinesOnFile tells what the tournament's own file holds. The second
// tournament of a double takes the first one's players only while its own
// match file holds no table. On any failure the message is shown, TournamentOpen becomes 0,
// nothing is written and false is returned.
bool LoadTournamentData(Model& m, Platform& p);

enum class TableLoadResult { Loaded, Missing, Denied, Malformed };

// Reads PreRegPath into PreRegs (1-based) and PreRegCount. A missing file is
// no pre-registrations. A file that exists but cannot be read also gives 0
// pre-registrations (a denied access shows the system's text, anything else
// is silent here) and sets PreRegFileUnreadable, so that the file is not
// replaced by SavePreRegistrations until a later read succeeds.
// LoadTournamentData reports a malformed file with MsgReadErrorPleaseCheckThe and the file's path.
TableLoadResult LoadPreRegistrations(Model& m, Platform& p);

// Writers: on failure beep and the system's error text, memory unchanged,
// false returned.
// SavePlayers does nothing while PlayerCount is 0; otherwise it writes the
// player file whole (a Rating 0 becomes 1600 in memory first in a
// rating-adjusting tournament) and then SaveSetup (not after a failure);
// the file then holds every player (PlayerLinesOnFile).
bool SavePlayers(Model& m, Platform& p);
bool SaveMatchTable(Model& m, Platform& p);
// The match table in the match-file layout to another path (the backup).
bool SaveMatchTableAs(Model& m, Platform& p, const std::string& path);
bool SavePlayerRoundTable(Model& m, Platform& p);
// Does nothing while RoundsCompleted is 0; otherwise writes the
// double-tournament standings file from Standings and TiebreakWork.
bool SaveFinalStandings(Model& m, Platform& p);
// Writes PreRegPath from `preRegs` (1-based, 1..count): rating 0 when the
// tournament is not rating-adjusting, member number " " when not sanctioned.
// Refused while PreRegFileUnreadable (beep, MsgReadErrorPleaseCheckThe and the path; false): the
// records of a file that could not be read would be lost.
bool SavePreRegistrations(Model& m, Platform& p, const std::vector<PreRegRecord>& preRegs, int count);
// Appends one player's line to the player file (Auto Save of player entry);
// `rec` is the last of PlayerRecords. Unless the file holds exactly the
// players before him (PlayerLinesOnFile: not after a line cut short, nor
// while an earlier player is only in memory) the file is written whole
// instead.
bool AppendPlayer(Model& m, Platform& p, const PlayerRecord& rec);

// Recounts ActivePlayers, DeletedCount and DroppedCount from the statuses.
void RecountPlayerCounters(Model& m);

}  // namespace tavrock
