#pragma once
// A subsystem's menu commands as one table: for each menu item its gates and
// its action. The main window checks a command's gates (one procedure,
// tavrock::PassesGates) before it runs the action, so an action runs only on
// a state its gates accept. A window's button re-checks the same gates with
// PassesGates before it acts.
//
// A subsystem adds its table in src/<subsystem>/windows/<subsystem>_commands.cpp:
//   CommandTable PlayerCommands() {
//     return {
//         {"mnu_pln", {TournamentOpenGate()}, [](WindowHost& host) { ... }},
//     };
//   }
// and names the function in AllCommandTables (src/app/command_registry.cpp).

#include <functional>
#include <string>
#include <vector>

#include "core/gates.h"

class WindowHost;

struct Command {
  std::string MenuItem;  // the menu item's objectName, e.g. "vis_stilling"
  tavrock::Gates Gates;
  std::function<void(WindowHost&)> Action;
};
using CommandTable = std::vector<Command>;

// What is wrong with a set of tables against the menu's objectNames: a
// command for a missing item, an item with two commands. Empty when sound.
std::vector<std::string> CommandTableProblems(const std::vector<CommandTable>& tables,
                                              const std::vector<std::string>& menuItems);

// Runs a command: its gates first, then its action.
void RunCommand(const Command& command, WindowHost& host);
