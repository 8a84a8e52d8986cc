/*
 * Ties the commands for result entry, standings and tiebreakers to their gates and actions. Most
 * actions open a child window through OpenChildOnce, while the standings go through
 * frmStilling::ShowStandings and the printout needs no window. The two standings commands differ
 * in their gate and in ProvisionalMode, which the provisional one sets in the model beforehand.
 */
#include "results/windows/results_commands.h"

#include "core/tournament_phase.h"
#include "messages/message_names.h"
#include "results/standings_printout.h"
#include "results/standings_view.h"
#include "results/tiebreak_breakdown.h"
#include "results/windows/frm_res_disk.h"
#include "results/windows/frm_result.h"
#include "results/windows/frm_stilling.h"
#include "results/windows/tie.h"
#include "widgets/form_names.h"

using namespace tavrock;

CommandTable ResultsCommands() {
  const Gate matchProgram = MatchProgramGate();
  // The refusal functions give 0 when nothing stands in the way, so the gate is open exactly at 0.
  // The message shown is the fixed one named here, not the number returned.
  const Gate standings{[](const Model& m) { return StandingsRefusal(m) == 0; }, MsgNoStandingsToShow};
  const Gate provisional{[](const Model& m) { return ProvisionalStandingsRefusal(m) == 0; },
                         MsgNoProvisionalStandingsToShow};
  const Gate roundCompleted = RoundCompletedGate();
  // Under point conversion a cut needs a completed round after it.
  const Gate roundAfterCut{
      [](const Model& m) { return TiebreakBreakdownRefusal(m) != MsgNoRoundsCompletedYet; },
      MsgNoRoundsCompletedYet, MsgIcon::None, true};
  return {
      // Edit, Results, Keyboard.
      {"kamp_res",
       {matchProgram},
       [](WindowHost& host) {
         // The status window is hidden and the host repainted before the entry window is opened on
         // top.
         host.HideStatusWindow();
         host.Repaint();
         host.OpenChildOnce<frmResult>(QString::fromLatin1(FormName::ResultEntry),
                                       [&host] { return new frmResult(host); });
       }},
      // Edit, Results, Diskette file.
      {"R_diskette",
       {matchProgram},
       [](WindowHost& host) {
         host.OpenChildOnce<frmResDisk>(QStringLiteral("frmResDisk"),
                                        [&host] { return new frmResDisk(host); });
       }},
      // View, Standings.
      {"vis_stilling", {standings}, [](WindowHost& host) { frmStilling::ShowStandings(host); }},
      // View, Provisional Standings.
      {"vis_stilling2",
       {provisional},
       [](WindowHost& host) {
         // Has to precede the call, which reads the mode from the model. The command above leaves
         // the flag alone.
         host.model().T.ProvisionalMode = 1;
         frmStilling::ShowStandings(host);
       }},
      // View, Tiebreakers.
      {"mnu_tie",
       {TournamentOpenGate(), roundAfterCut},
       [](WindowHost& host) {
         // The kind of breakdown is settled when the command runs. The two windows have separate
         // form names, so each is looked up on its own.
         if (UsesWinPercentageBreakdown(host.model().T)) {
           host.OpenChildOnce<tie2>(QString::fromLatin1(FormName::WinPercentageBreakdown),
                                    [&host] { return new tie2(host); });
         } else {
           host.OpenChildOnce<tie>(QString::fromLatin1(FormName::SumOfRatiosBreakdown),
                                   [&host] { return new tie(host); });
         }
       }},
      // Print, Standings.
      {"print_stilling",
       {roundCompleted},
       [](WindowHost& host) { PrintStandings(host.model(), host.platform()); }},
  };
}
