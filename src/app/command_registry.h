#pragma once
// Every subsystem's menu commands.

#include <vector>

#include "widgets/command_table.h"

// The command tables of every subsystem, in menu order. A new subsystem's
// table is named here, and only here.
std::vector<CommandTable> AllCommandTables();
