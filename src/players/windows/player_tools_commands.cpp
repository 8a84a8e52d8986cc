#include "players/windows/player_tools_commands.h"

#include <QPointer>
#include <vector>

#include "players/player_list_printouts.h"
#include "players/player_lists.h"
#include "players/player_search.h"
#include "players/ratings_update.h"
#include "players/windows/search.h"
#include "players/windows/vis_sp.h"
#include "widgets/child_form.h"
#include "widgets/window_host.h"

using namespace tavrock;

namespace {

// Every child window closes, each with its own close step, as File, Exit
// closes them.
void CloseEveryChildWindow(WindowHost& host) {
  QWidget* area = host.ChildArea();
  if (area == nullptr) return;
  std::vector<QPointer<ChildForm>> forms;
  for (ChildForm* form : area->findChildren<ChildForm*>()) forms.emplace_back(form);
  for (const QPointer<ChildForm>& form : forms)
    if (form) form->close();
}

}  // namespace

CommandTable PlayerToolsCommands() {
  return {
      // Edit, Update Ratings from File.
      {"mnu_upr", RatingsUpdateGates(),
       [](WindowHost& host) {
         UpdateRatingsFromFile(host.model(), host.platform(), host, [&host] { CloseEveryChildWindow(host); });
       }},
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
