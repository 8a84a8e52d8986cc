#pragma once
// What procedures may ask of the program's main window: the selection and
// status windows, the menu items, a repaint, the end of the program. The
// main window implements it; tests use a recording fake.

#include <string>

namespace tavrock {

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
  // Shows the status window and redraws it.
  virtual void ShowTournamentStatus() = 0;
  // Lets the interface repaint before the status window is drawn.
  virtual void Repaint() = 0;
  // Ends the program (a fatal read error).
  virtual void EndProgram() = 0;
};

}  // namespace tavrock
