#pragma once
// The menu commands of the Swiss draw: Perform, Swiss-Draw, Restore Previous
// Match Program, Cut, the ordered pairings and the table swap; View and
// Print, Match Program by Table and by Player.

#include "widgets/command_table.h"

CommandTable DrawCommands();
