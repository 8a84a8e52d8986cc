#pragma once
// What File, Exit (and the main window's close box) does to the open
// tournament.

#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

// The players when there are any (that writes the setup too), the setup,
// and the round files through the recount when a round has been drawn.
// A writer that fails has shown the system's error text; the rest goes on.
void SaveTournamentForExit(Model& m, Platform& p);

// No tournament open: the counters, codes, flags and the rating average are
// cleared and the player, match and player-round tables emptied. The setup,
// the pre-registrations, LastResultsRound, CutRound and MaxPlayers stay:
// the next opening reads them from the next tournament's files.
void ResetTournamentAfterExit(Model& m);

}  // namespace tavrock
