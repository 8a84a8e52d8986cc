#pragma once
// View, Player Master List / Players by Name / Players by Rating: the grid
// of the window "vis_sp" as plain data, and the remark of a player who is no
// longer active (shared with the printed lists).

#include <string>
#include <vector>

#include "core/gates.h"
#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

// vis_spillere2, vis_spillere, mnu_pbr and the four printed lists' player
// reports: a tournament open (1), a player enrolled (31).
Gates PlayerListGates();

// The remark of a status against the rounds planned: blank (empty) for an
// active player and for a status above 99; "Drop-out / " and the round for
// 1..RoundsPlanned-1; "Missed the cut" for 77; "Deleted" for 99; "Removed"
// for any other status from RoundsPlanned on.
std::string StatusRemark(const Model& m, int status);

// The grid: row 0 the headings, column 0 the fixed column.
struct PlayerListGrid {
  std::string Caption;
  std::vector<int> ColWidthsTwips;
  std::vector<bool> CentredHeads;
  std::vector<bool> CentredCells;
  std::vector<std::vector<std::string>> Cells;  // [row][col]
};

// Every player record in number order, deleted players included, with remarks.
PlayerListGrid PlayerMasterListGrid(const Model& m, Platform& p);
// The players not deleted, by name; the sorter's first list is used and
// emptied again.
PlayerListGrid PlayersByNameGrid(Model& m, Platform& p);
// The players not deleted, highest rating first (equal ratings in the
// reverse of the sorter's order); the keys stay in the sorter's first list.
PlayerListGrid PlayersByRatingGrid(Model& m, Platform& p);

}  // namespace tavrock
