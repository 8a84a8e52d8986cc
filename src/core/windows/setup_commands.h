#pragma once

#include "widgets/command_table.h"

// The tournament-creation, setup, staff and tiebreaker commands (mnu_cnt,
// mnu_su, mnu_chs, mnu_chtie).
CommandTable SetupCommands();
