#pragma once
// The sanctioned master list: every player record in number order with name,
// member number, upfront byes and a remark, in a grid window and on paper.

#include <string>
#include <vector>

#include "core/gates.h"
#include "core/model.h"
#include "core/print_frame.h"
#include "platform/platform.h"

namespace tavrock {

// The gates of the view and print items: a tournament open, sanctioned,
// players enrolled.
Gates MasterListGates();

// The remark from the catalogue: "" for an active player, "Deleted",
// "Missed the cut" or "Drop-out / " and the status.
std::string MasterListRemark(const Model& m, int statusCode);

inline constexpr int MasterListCols = 5;
inline constexpr int MasterListWidths[MasterListCols] = {500, 2100, 1000, 500, 1800};

// Row 0 the headings (the member-number column under the tournament's
// number-system name), rows 1..PlayerCount the players.
std::vector<std::vector<std::string>> MasterListGrid(const Model& m);
// "Master List for event ", the event id, " at " and the time.
std::string MasterListCaption(const Model& m, Platform& p);

// The printed list: 51 players to a page, no page with the header alone.
ReportBuilder MasterListPages(const Model& m, Platform& p);

void PrintMasterList(const Model& m, Platform& p);

}  // namespace tavrock
