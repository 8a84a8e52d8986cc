/*
 * Ties the menu names of the setup commands to the gates that guard them and to the actions they
 * start. Three actions open a child window through OpenChildOnce under its form name, while
 * creation hides the selection window and hands over to frmCreate.
 */
#include "core/windows/setup_commands.h"

#include "core/tournament_phase.h"
#include "core/windows/cstaff.h"
#include "core/windows/frm_create.h"
#include "core/windows/frm_setup.h"
#include "core/windows/frm_tie.h"
#include "messages/message_names.h"
#include "widgets/form_names.h"

using namespace tavrock;

CommandTable SetupCommands() {
  // Creation waits until the open tournament is closed.
  const Gate noTournamentOpen{[](const Model& m) { return m.T.TournamentOpen != 1; },
                              MsgPleaseWaitUntilTheActive, MsgIcon::None, true};
  // The window gives its method to both tournaments of a double, so the choice is not offered in
  // the second.
  const Gate notSecondOfDouble{[](const Model& m) { return !IsSecondOfDouble(m); },
                               MsgYouCannotChangeTiebreakersIn, MsgIcon::None, true};
  // The gates hold functions of the model rather than results, so each test sees the tournament as
  // it stands when the gate is tried, not when this table was built.
  return {
      // File, Create NewTournament.
      {"mnu_cnt",
       {noTournamentOpen},
       [](WindowHost& host) {
         host.HideSelectionWindow();
         frmCreate::StartTournamentCreation(host);
       }},
      // File, Tournament Setup.
      {"mnu_su",
       {TournamentOpenGate()},
       [](WindowHost& host) {
         host.OpenChildOnce<frmSetup>(QString::fromLatin1(FormName::Setup),
                                      [&host] { return new frmSetup(host); });
       }},
      // Edit, Members of Staff.
      {"mnu_chs",
       {TournamentOpenGate(), SanctionedGate()},
       [](WindowHost& host) {
         host.OpenChildOnce<cstaff>(QString::fromLatin1(FormName::Staff),
                                    [&host] { return new cstaff(host); });
       }},
      // File, Change Tiebreakers.
      {"mnu_chtie",
       {TournamentOpenGate(), PointConversionGate(), notSecondOfDouble},
       [](WindowHost& host) {
         host.OpenChildOnce<frmTie>(QString::fromLatin1(FormName::Tiebreakers),
                                    [&host] { return new frmTie(host); });
       }},
  };
}
