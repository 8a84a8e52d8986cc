#pragma once
// The main window's steps for tests and benchmarks that run the opening or
// a command without a main window: every step does nothing.

#include <string>

#include "core/shell_steps.h"

namespace tavrock::testing {

class QuietShell : public ShellSteps {
 public:
  void ShowSelectionWindow() override {}
  void HideSelectionWindow() override {}
  void CloseSelectionWindow() override {}
  void EnableMenuItem(const std::string&, bool) override {}
  void UpdateMenusFromSetup(bool) override {}
  void ShowTournamentStatus() override {}
  void Repaint() override {}
  void EndProgram() override {}
};

}  // namespace tavrock::testing
