/*
 * Calls the factory of each command table and returns the seven results by value; h1's constructor
 * checks them against its menu and binds them.
 */
#include "app/command_registry.h"

#include "core/windows/setup_commands.h"
#include "draw/windows/draw_commands.h"
#include "players/windows/player_tools_commands.h"
#include "players/windows/players_commands.h"
#include "reports/windows/reports_commands.h"
#include "results/windows/playoff_commands.h"
#include "results/windows/results_commands.h"

std::vector<CommandTable> AllCommandTables() {
  return {SetupCommands(),   PlayerCommands(),  PlayerToolsCommands(), DrawCommands(),
          ResultsCommands(), PlayoffCommands(), ReportCommands()};
}
