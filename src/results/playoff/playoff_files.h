#pragma once
// The two files of the single-elimination playoff and the playoff's state.
//
// The playoff file (code + "elim.dat"): one integer per line, line 1 the
// size (4, 8 or 16), then the grid slot by slot, within a slot column 1 to
// 12: column c of slot s stands on line 1 + 12 x (s - 1) + c. All 16 slots
// and 12 columns are written whatever the size.
//
// The seeding list ("krxsepo.dat" in the data directory, no tournament code:
// one per directory, shared by its tournaments): line 1 the method text,
// then per first-round slot its seed, player number and name.

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/tournament_files.h"
#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

inline constexpr const char* SeedingMethodByStandings = "By standings";  // the same in every language
inline constexpr int NotPlayedScore = 9;  // 9-9: the match for third place was not played
inline constexpr int PlayoffSlots = 16;
inline constexpr int PlayoffColumns = 12;
inline constexpr int MaxSeedingEntries = 16;

// Stage s (1..4) of the grid: its match-number, player and score columns.
constexpr int MatchColumn(int stage) { return 3 * stage - 2; }
constexpr int PlayerColumn(int stage) { return 3 * stage - 1; }
constexpr int ScoreColumn(int stage) { return 3 * stage; }
bool IsPlayoffSize(int size);  // 4, 8 or 16
// The last stage: 2 for 4 players, 3 for 8, 4 for 16 (0 for any other size).
int LastPlayoffStage(int size);

enum class PlayoffState {
  None,         // no playoff file
  Provisional,  // a file while the Swiss part is incomplete
  Paired,       // a file once the Swiss part is complete
};
PlayoffState PlayoffStateOf(const Model& m);

// --- The playoff file ------------------------------------------------------

void WritePlayoffFile(std::ostream& out, int size, const PlayoffGrid& grid);
// Reads a whole file into `size` and `grid`, which change only when the file
// is whole: 193 integers, a size of 4, 8 or 16, match numbers 0..16, scores
// 0..9 and player numbers 0 (an empty place) or 1..players.
bool ReadPlayoffFile(std::istream& in, int players, int& size, PlayoffGrid& grid);

enum class PlayoffLoadResult { Loaded, Missing, Denied, Malformed };
// The one reader of the tournament's playoff file: on Loaded PlayoffSize and
// the grid hold the file; on any other result both are left as they were and
// nothing is shown (each caller says what its users need). `errorText`
// receives the system's text when the file could not be read.
PlayoffLoadResult LoadPlayoffGrid(Model& m, std::string* errorText = nullptr);
// The one writer: `size` and `grid` to the playoff file, replaced atomically.
// Returns "" or the system's error text; shows nothing.
std::string WritePlayoffFileAt(const std::string& path, int size, const PlayoffGrid& grid);
// Removes the playoff file; a missing file is no error.
void DeletePlayoffFile(const Model& m);

// --- The seeding list ------------------------------------------------------

struct SeedingEntry {
  int Seed = 0;
  int PlayerNo = 0;
  std::string Name;
};
struct SeedingList {
  std::string Method;
  std::vector<SeedingEntry> Entries;  // first-round slot order
};

std::string SeedingFilePath(const Model& m);
// The seeding writes seed and player number as quoted texts of their digits,
// the exchange of two players as bare numbers.
void WriteSeedingList(std::ostream& out, const SeedingList& list, bool quotedNumbers);
// Takes the three items of each line whatever their form. False when the
// method line is missing, a seed or player number is not a whole number, the
// last entry is cut off, or there are more than 16 entries.
bool ReadSeedingList(std::istream& in, SeedingList& list);
// Returns "" or the system's error text.
std::string WriteSeedingFileAt(const std::string& path, const SeedingList& list, bool quotedNumbers);

// The whole number a field of a playoff list row shows, blanks before it
// allowed; 0 when the field shows anything else (a blank after the digits
// too) or nothing.
int PlayoffRowNumber(std::string_view field);

}  // namespace tavrock
