#pragma once

class h1;

// Hooks the tournament-creation, setup, staff and tiebreaker menu items
// (mnu_cnt, mnu_su, mnu_chs, mnu_chtie) onto the main window. Called once
// from the main window's constructor.
void RegisterSetupCommands(h1& mainWindow);
