#pragma once
// View, Current Player Data: the name list of the window "search", the
// selection by a typed prefix, and the lines of one player's data.

#include <optional>
#include <string>
#include <vector>

#include "core/gates.h"
#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

// Menu item mnu_search (F12): a tournament open (1), a player enrolled (31).
Gates PlayerSearchGates();

// One row of the name list: the player's name, and his number as the row's data.
struct SearchNameRow {
  std::string Name;
  int PlayerNo = 0;
};

// Every player record 1..PlayerCount, deleted and dropped players included,
// in the order of a sorted list box: alphabetical without regard to case,
// equal names by player number.
std::vector<SearchNameRow> SearchNameRows(const Model& m);

// Which rows the search text selects: none for an empty text, else every
// row whose first characters equal the text without regard to case.
std::vector<bool> SearchSelection(const std::vector<SearchNameRow>& rows, const std::string& text);

// The regular byes of a player: the completed rounds in which he had a bye,
// less those that were his upfront byes (rounds 1..UpfrontByes). Only byes
// he actually had are taken off, so the count is never negative.
int RegularByes(const Tournament& t, int playerNo);

// The player's rank among the active players of the standings as the last
// calculation left them, and his points there; nullopt rank when he is not
// in the table.
struct StandingsPlace {
  int Rank = 0;
  double Points = 0;
};
std::optional<StandingsPlace> ActiveStandingsPlace(const Model& m, int playerNo);

// The lines the data list shows for player `playerNo` (1..PlayerCount); an
// empty list for any other number.
std::vector<std::string> PlayerDataLines(const Model& m, Platform& p, int playerNo);

}  // namespace tavrock
