#pragma once
// Perform, Ordered Pairing, re-mix two pairs: two players at different tables
// of the pending round are paired with each other, and their former
// opponents with each other; the tables keep their numbers.

#include <optional>
#include <string>
#include <vector>

#include "core/gates.h"
#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

// Gates: no tournament (MsgNoActiveTournamentLoaded); no pending round of round 2 or later, or the
// Swiss part complete (beep and 64, 4 or 65); results of the pending round
// entered (beep, MsgSorryResultsForThisRound).
Gates RemixGates();

// One row of the window's two lists per table of the pending round, in slot
// order: the player number right-aligned in 3, a blank and the name.
struct RemixRow {
  int Slot = 0;
  std::string First;   // List1: the table's PlayerA
  std::string Second;  // List2: its PlayerB
};
std::vector<RemixRow> RemixRows(const Tournament& t);

// The points shown beside an entry box: a blank and the player's round
// points of the completed rounds added up exactly (4.5 stays 4.5).
std::string RemixPointsText(const Model& m, Platform& p, int player);

enum class RemixFocus { None, Text1, Text2 };

struct RemixOutcome {
  bool Saved = false;
  RemixFocus Focus = RemixFocus::None;  // the box to put the focus in after a refusal
  int Slot = 0;                         // after a save: A's table, now A against B
};

// The Pair button with the numbers typed in Text1 (A) and Text2 (B): the
// command's gates again, the checks of the entries (a wrong entry beeps and
// names the box; a player not at a table and a rematch have their
// messages), the user's confirmation, then the two tables, the four
// opponents of the round and the count of ordered pairings, saved together;
// MsgPairingSuccessfullySaved once they are written.
RemixOutcome PairTwoPlayers(Model& m, Platform& p, const std::string& text1, const std::string& text2);

}  // namespace tavrock
