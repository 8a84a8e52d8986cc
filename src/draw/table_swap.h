#pragma once
// Perform, Ordered Table Assignment: two tables of the pending round exchange
// their pairs; each table keeps its number, every player his opponent.

#include <optional>
#include <string>
#include <vector>

#include "core/gates.h"
#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

// Gates: no tournament (MsgNoActiveTournamentLoaded); no pending round of round 2 or later, or the
// Swiss part complete (beep and 64, 92 or 65); results of the pending round
// entered (beep, MsgSorryResultsForThisRound).
Gates TableSwapGates();

// The window's list: one row per table of the pending round, the table
// number right-aligned in 3, a blank, PlayerA's name left-aligned in 23,
// " - " and PlayerB's name. Row k (from 1) is table k.
std::vector<std::string> TableSwapRows(const Tournament& t);

// A click on list row `row` (from 1): the two boxes' texts after it. The row
// goes into the first box when it holds no number or both hold numbers, else
// into the second; the same number twice empties the second.
struct SwapBoxes {
  std::string First;
  std::string Second;
};
SwapBoxes ClickSwapRow(const SwapBoxes& boxes, int row);

// Swap with the two boxes' texts: the command's gates again; both must name
// listed tables (else a beep and nothing changes); then the two tables'
// pairs are exchanged and the match file written; MsgSwapOfTablesSaved once it is.
// True when saved.
bool SwapTables(Model& m, Platform& p, const std::string& first, const std::string& second);

}  // namespace tavrock
