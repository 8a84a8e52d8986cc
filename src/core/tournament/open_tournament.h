#pragma once
// Opening a tournament from the selection window, with the access rule of
// the second tournament of a double.

#include <string>
#include <vector>

#include "core/model.h"
#include "core/shell_steps.h"
#include "platform/platform.h"

namespace tavrock {

// The open action for the selected row of the selection list (`rows` as
// listed, `selected` its index or -1 when none is selected). The first four
// characters of the row, in upper case, are the code; nothing happens when
// the list's first row is MsgNoTournamentFiles. First the temporary files
// that interrupted saves left under the code's file names are removed. On
// success "krxdir" holds DataDir.
void OpenSelectedTournament(Model& m, Platform& p, ShellSteps& shell, const std::vector<std::string>& rows,
                            int selected);

// Opens the tournament whose code, paths and round state the open action has
// set; leaves TournamentOpen 1 on success and 0 on failure.
void OpenTournament(Model& m, Platform& p, ShellSteps& shell);

// The first tournament of a double as the access rule reads it.
struct PartnerState {
  bool Readable = false;
  int CurrentRound = 0;
  int RoundsCompleted = 0;
  std::string Name;
  int RoundsPlanned = 0;
};
// Lines 1 and 2 of DataDir + PartnerCode + "rund.dat" and items 1 to 3 of
// its "fast.dat".
PartnerState ReadPartnerState(const Model& m);

}  // namespace tavrock
