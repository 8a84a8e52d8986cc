/*
 * Checks a set of command tables against the menu's item names, and runs one command behind its
 * gates.
 */
#include "widgets/command_table.h"

#include <algorithm>
#include <set>

#include "widgets/window_host.h"

std::vector<std::string> CommandTableProblems(const std::vector<CommandTable>& tables,
                                              const std::vector<std::string>& menuItems) {
  std::vector<std::string> problems;
  std::set<std::string> seen;
  for (const CommandTable& table : tables) {
    for (const Command& command : table) {
      if (std::find(menuItems.begin(), menuItems.end(), command.MenuItem) == menuItems.end())
        problems.push_back("no menu item \"" + command.MenuItem + "\" for its command");
      // The set spans the tables, so a repeat in another table is found too.
      if (!seen.insert(command.MenuItem).second)
        problems.push_back("menu item \"" + command.MenuItem + "\" has two commands");
      if (!command.Action) problems.push_back("menu item \"" + command.MenuItem + "\" has no action");
    }
  }
  return problems;
}

void RunCommand(const Command& command, WindowHost& host) {
  if (!tavrock::PassesGates(host.model(), host.platform(), command.Gates)) return;
  // An empty Action would throw std::bad_function_call here; CommandTableProblems reports such
  // entries beforehand.
  command.Action(host);
}
