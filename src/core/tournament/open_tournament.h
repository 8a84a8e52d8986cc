#pragma once
// Opening a tournament from the selection window, with the access rule of
// the second tournament of a double.

#include <string>
#include <vector>

#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

// What opening needs of the main window and its selection window.
class ShellSteps {
 public:
  virtual ~ShellSteps() = default;
  virtual void ShowSelectionWindow() = 0;
  virtual void HideSelectionWindow() = 0;
  // Closes it for good (after a successful opening).
  virtual void CloseSelectionWindow() = 0;
  virtual void EnableMenuItem(const std::string& objectName, bool enabled) = 0;
  // The menu groups from the setup; at opening only disabling.
  virtual void UpdateMenusFromSetup(bool enableToo) = 0;
  virtual void ShowTournamentStatus() = 0;
  // Lets the interface repaint before the status window is drawn.
  virtual void Repaint() = 0;
  // Ends the program (a fatal read error).
  virtual void EndProgram() = 0;
};

// The open action for the selected row of the selection list (`rows` as
// listed, `selected` its index or -1 when none is selected). The first four
// characters of the row, in upper case, are the code; nothing happens when
// the list's first row is MsgNoTournamentFiles. On success "krxdir" holds DataDir.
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
