#pragma once

#include "widgets/command_table.h"

// The ratings update (mnu_upr), the player search (mnu_search), the player lists on screen (vis_spillere2,
// vis_spillere, mnu_pbr) and on paper (mnu_pspil2, mnu_pspil, pmnu_pbr,
// pmnu_pre).
CommandTable PlayerToolsCommands();
