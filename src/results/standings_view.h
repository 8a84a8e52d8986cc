#pragma once
// The standings window's content: the caption, the grid of the active
// players as the standings table holds them, and the note under the grid;
// also the provisional standings, which count the results entered so far in
// the pending round for the moment of display only.

#include <string>

#include "core/model.h"
#include "platform/platform.h"
#include "results/view_grid.h"

namespace tavrock {

// The window's width in twips: 5100 without point conversion, 6600 under
// point conversion with the sum of ratios, 7300 with the win percentage.
int StandingsWindowWidthTwips(const Tournament& t);

// "Standings after round " and RoundsCompleted, or in ProvisionalMode
// "Provisional Standings in round " and CurrentRound; " at " and the time.
std::string StandingsCaption(const Model& m, Platform& p);

// The grid from the standings table as it stands: one row per position
// whose player is active, ranks closing up over the others. In
// ProvisionalMode a player whose table of the current round lacks a result
// carries "*" after his rank.
ViewGrid BuildStandingsGrid(const Model& m, char decimalSign);

// The note under the grid (lines); empty when the note is hidden.
std::vector<std::string> StandingsNoteLines(const Model& m);

struct StandingsView {
  std::string Caption;
  ViewGrid Grid;
  std::vector<std::string> Note;
};

// ShowStandings without the window: when ProvisionalMode is set on entry,
// computes the provisional standings, builds the view from them and then
// clears ProvisionalMode and computes the standings of the completed rounds
// again, on every way out. Otherwise builds the view from the table as the
// last calculation left it.
StandingsView ComposeStandingsView(Model& m, Platform& p);

// The gates of the two menu commands: MsgNoStandingsToShow "No standings to show"
// and MsgNoProvisionalStandingsToShow "No provisional standings to show"; 0 when the command may
// go on.
int StandingsRefusal(const Model& m);
int ProvisionalStandingsRefusal(const Model& m);

}  // namespace tavrock
