#pragma once

#include "widgets/command_table.h"

// The report, query and export commands of the View, Perform and Print
// menus (foresp, vis_master, vis_tbrapport, vis_ts, tb_file, ptk,
// print_master, print_tbrapport, mnu_pcer, tpr, mnu_ts).
CommandTable ReportCommands();
