#pragma once

#include "widgets/command_table.h"

// The playoff and double-tournament commands (playoff, R_playoff,
// vis_double, print_double).
CommandTable PlayoffCommands();

// The playoff's two windows opened without their commands' gates, as the
// windows hand over to each other.
void OpenPlayoffPairingWindow(WindowHost& host);
void OpenPlayoffResultWindow(WindowHost& host);
