#pragma once
// The text of the status window: where the open tournament stands. Built
// here as plain lines; the window only prints them.

#include <string>
#include <vector>

#include "core/model.h"

namespace tavrock {

struct StatusText {
  // False when no tournament is open: the window keeps what it shows.
  bool Redraw = false;
  // The first line, printed in "Sans Serif": the indent, then the directory
  // underlined (the last 35 characters of DataDir, in its own case).
  std::string DirectoryIndent;
  std::string Directory;
  // The other lines, in "Courier", top to bottom.
  std::vector<std::string> Lines;
  // Perform, Restore Previous Match Program: enabled while a round is pending
  // (CurrentRound differs from RoundsCompleted).
  bool RestoreEnabled = false;
};

// The rating average of the non-deleted players, in a rating-adjusting
// tournament with players: computed while it is 0 or round 1 is pending, and
// frozen otherwise (also when every player is deleted).
void UpdateRatingAverage(Tournament& t);

// The status lines of the model as it stands (no change to the model).
StatusText BuildStatusText(const Model& m);

// What a redraw of the status window does: the rating average, then the
// lines.
StatusText PrepareTournamentStatus(Model& m);

}  // namespace tavrock
