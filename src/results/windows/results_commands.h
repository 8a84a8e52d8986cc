#pragma once

#include "widgets/command_table.h"

// Result entry from the keyboard and from the results file, the standings
// and provisional standings, the standings printout and the tiebreaker
// breakdowns (kamp_res, R_diskette, vis_stilling, vis_stilling2,
// print_stilling, mnu_tie).
CommandTable ResultsCommands();
