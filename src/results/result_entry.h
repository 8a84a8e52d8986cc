#pragma once
// What the result entry window shows and checks, apart from the scoring
// rules themselves: the two lists of tables, the info lines, the check of the
// score boxes while they are typed, and the Auto Save.

#include <optional>
#include <string>
#include <vector>

#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

// One list line with its table number (the slot) as item data.
struct ResultEntryItem {
  std::string Text;
  int Table = 0;
};

struct ResultEntryLists {
  std::vector<ResultEntryItem> Tables;  // List1, in table order
  std::vector<ResultEntryItem> Names;   // List2, two names per table, alphabetical without regard to case
};

// The used table slots of a round: 1..Int(PlayerCount / 2) with TableNo
// above 0, bounded by the match table.
std::vector<int> UsedTableSlots(const Tournament& t, int round);
// The slot when it is a used table of the round between two players of the
// tournament, else nullptr.
const MatchSlot* UsedResultTable(const Tournament& t, int round, int slot);

// List1's line of a table. With outstandingOnly: the table number in 3
// characters. Otherwise the number and a blank, " 0-0 " for a stored 0-0
// under the point score system, and the round points "A-B" when either
// player has some.
std::string ResultEntryTableLine(const Tournament& t, int round, int slot, bool outstandingOnly);

// The lists of a round. With outstandingOnly only the tables without a
// result are listed.
ResultEntryLists FillResultEntryLists(const Tournament& t, int round, bool outstandingOnly);

// The lines of the info box (Picture1) for the scoring system in use.
std::vector<std::string> ResultEntryInfoLines(const Model& m);

// The state of the score boxes: a box that holds no number is nullopt.
struct EnteredScores {
  std::optional<int> A;
  std::optional<int> B;
  std::optional<int> Drawn;  // the drawn-duels box; point conversion and UK scoring only
};

// True when what stands in the boxes already breaks a rule: a single score
// or the drawn duels out of their range, or, once both scores stand, the
// whole result (scores and drawn duels, an empty drawn-duels box counting 0)
// against the rules of Enter. So the verdict never depends on the order in
// which the boxes were filled.
bool EnteredScoresBreakRule(const Tournament& t, const EnteredScores& s);

}  // namespace tavrock
