#pragma once
// The seeding of the single-elimination playoff, its pairing list and the
// exchange of two seeded players by hand.

#include <optional>
#include <string>
#include <vector>

#include "core/model.h"
#include "platform/platform.h"
#include "results/playoff/double_totals.h"
#include "results/playoff/playoff_files.h"

namespace tavrock {

// The seed placed in first-round slot k (1..size) of a playoff of 4, 8 or 16:
// each first-round match pairs seed s with seed size + 1 - s, and seeds 1 and
// 2 can meet only in the final. 0 for any other size or slot.
int PlayoffSeedOrder(int size, int slot);

// Rows of the pairing list: a separator of one blank and 32 "-"; a player
// row of the seed in 3 characters, " (", the number in 3, ") " and the name,
// so its 4th character is a blank (a "*" while marked for an exchange), the
// number stands in characters 6 to 8 and the name starts at character 11.
std::string PairingSeparatorRow();
std::string PairingPlayerRow(int seed, int playerNo, const std::string& name);

// The number typed as the playoff's size: digits, blanks around them
// allowed; nullopt when the text is no number (Show then does nothing).
std::optional<int> PlayoffSizeEntry(const std::string& text);

// The seeds of the second tournament of a double: `combined` holds the
// active players with a combined total, best first, keys as the totals
// made them (their first `pointsWidth` characters the total points).
// The first N places qualify; the first tournament's winner (0 when not
// known) takes place N when his place is below N, placed by his total
// alone; the second tournament's winner, when not among the N then, takes
// the place of the lowest qualifier who is not the first winner, and the N
// are ordered anew by his own points of the second tournament, the first
// winner's total alone (when he was brought in) and the others' full keys.
// Returns the player of each seed 1..N, or an empty list when `combined`
// holds fewer than N players.
std::vector<int> SecondTournamentSeeds(const std::vector<CombinedEntry>& combined, std::size_t pointsWidth,
                                       int n, int firstWinner, int secondWinner, double secondWinnerPoints);

enum class PairingResult {
  Paired,         // both files written, memory holds the new bracket
  TooFew,         // "Less than N active players left" was shown
  InvalidSize,    // beep; the focus goes back to the size box
  CombinedShort,  // second tournament: fewer than N active players with a combined total; beep
  WriteFailed,    // a file could not be written; the error was shown and nothing changed
};

struct PairingOutcome {
  PairingResult Result = PairingResult::InvalidSize;
  std::vector<std::string> ListRows;  // the new pairing list when Paired
};

// Show of the pairing window with `typed`, the size box's text (which holds
// a number). The pairing is built in memory, the seeding list and the
// playoff file are written, and only then do PlayoffSize and the grid take
// the new bracket; a failed write leaves both files and memory as they were.
PairingOutcome BuildPlayoffPairing(Model& m, Platform& p, const std::string& typed);

enum class ExchangeResult {
  Ignored,    // a separator row, the marked row, or no row
  Marked,     // the row waits for its partner
  Exchanged,  // two rows swapped, both files rewritten
  Refused,    // a playoff score is above 0; beep
  Failed,     // a write failed and was shown; rows, files and memory unchanged
};

// A double-click on row `row` (0-based) of the pairing list.
ExchangeResult ExchangePlayoffPlayers(Model& m, Platform& p, std::vector<std::string>& rows, int row);

}  // namespace tavrock
