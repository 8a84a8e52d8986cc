#pragma once
// View, Tiebreakers: how one player's tiebreakers arise, opponent by
// opponent. Window tie shows the ratio layout (point conversion, sum of
// ratios) or the resistance layout (point score system); window tie2 the
// win-percentage layout (point conversion, win percentage). Every figure is
// computed afresh from the round tables; nothing is changed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model.h"
#include "results/view_grid.h"

namespace tavrock {

enum class BreakdownLayout { Ratio, Resistance, WinPercent };

// tie2's layout under point conversion with the win-percentage method; tie's
// ratio layout under point conversion otherwise, its resistance layout
// without point conversion.
BreakdownLayout BreakdownLayoutOf(const Tournament& t);
// True when the gate opens tie2 rather than tie.
bool UsesWinPercentageBreakdown(const Tournament& t);

// The gate of View, Tiebreakers: MsgNoActiveTournamentLoaded without a tournament, MsgNoRoundsCompletedYet
// under point conversion while a cut is in force and no round after it is
// complete; 0 when the window may open.
int TiebreakBreakdownRefusal(const Model& m);

// The explanation (Label1) as its parts; the window joins them with two
// line breaks.
std::vector<std::string> BreakdownExplanation(const Model& m, BreakdownLayout layout);

// The grid as the window loads it: RoundsCompleted + 5 rows, the heads, the
// widths and alignments of the layout, highlighting off.
ViewGrid BreakdownGridAtLoad(const Model& m, BreakdownLayout layout);

// The player box: a whole number from 1 to PlayerCount (digits only, blanks
// around them allowed), else nullopt.
std::optional<int> ParseBreakdownPlayer(std::string_view text, int playerCount);

// The breakdown of an active player; the grid has exactly the rows it fills.
ViewGrid BuildBreakdown(const Model& m, BreakdownLayout layout, int player, char decimalSign);

}  // namespace tavrock
