#include "players/windows/player_tools_commands.h"

#include "players/player_list_printouts.h"
#include "players/player_lists.h"
#include "players/player_search.h"
#include "players/windows/search.h"
#include "players/windows/vis_sp.h"
#include "widgets/window_host.h"

using namespace tavrock;

CommandTable PlayerToolsCommands() {
  return {
      // View, Current Player Data (F12).
      {"mnu_search", PlayerSearchGates(),
       [](WindowHost& host) {
         host.OpenChildOnce<search>(QStringLiteral("search"), [&host] { return new search(host); });
       }},
      // View, Player Master List / Players by Name / Players by Rating.
      {"vis_spillere2", PlayerListGates(), [](WindowHost& host) { ShowPlayerMasterList(host); }},
      {"vis_spillere", PlayerListGates(), [](WindowHost& host) { ShowPlayersByName(host); }},
      {"mnu_pbr", PlayerListGates(), [](WindowHost& host) { ShowPlayersByRating(host); }},
      // Print, Player Master List / Players by Name / Players by Rating.
      {"mnu_pspil2", PlayerListGates(),
       [](WindowHost& host) { PrintPlayerMasterList(host.model(), host.platform()); }},
      {"mnu_pspil", PlayerListGates(),
       [](WindowHost& host) { PrintPlayersByName(host.model(), host.platform()); }},
      {"pmnu_pbr", PlayerListGates(),
       [](WindowHost& host) { PrintPlayersByRating(host.model(), host.platform()); }},
      // Print, Pre-Registrations: the file is read again before the count is tested.
      {"pmnu_pre",
       {},
       [](WindowHost& host) {
         if (PassesPreRegistrationPrintGates(host.model(), host.platform()))
           PrintPreRegistrations(host.model(), host.platform());
       }},
  };
}
