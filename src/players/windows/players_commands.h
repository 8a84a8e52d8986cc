#pragma once
// The players' menu commands.

#include "widgets/command_table.h"

CommandTable PlayerCommands();
