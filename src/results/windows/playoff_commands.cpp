/*
 * Ties the playoff and double-tournament commands to the gates that guard them and the actions
 * they run. The pairing command asks its questions before its window opens; the results command
 * opens the result window, or points to the pairing when no playoff exists. Viewing and printing
 * the double totals share one function and differ in the target number left in the model. The two
 * Open functions at the top ask nothing, so a caller such as playoff2 goes straight to the window.
 */
#include "results/windows/playoff_commands.h"

#include "core/messages.h"
#include "core/tournament_phase.h"
#include "messages/message_names.h"
#include "results/playoff/double_totals.h"
#include "results/playoff/playoff_files.h"
#include "results/windows/frm_double.h"
#include "results/windows/frm_playoff.h"
#include "results/windows/playoff2.h"
#include "widgets/form_names.h"

using namespace tavrock;

void OpenPlayoffPairingWindow(WindowHost& host) {
  host.OpenChildOnce<frmPlayoff>(QString::fromLatin1(FormName::Playoff),
                                 [&host] { return new frmPlayoff(host); });
}

void OpenPlayoffResultWindow(WindowHost& host) {
  host.OpenChildOnce<playoff2>(QString::fromLatin1(FormName::PlayoffResults),
                               [&host] { return new playoff2(host); });
}

namespace {

// Perform, Playoff Pairing: the questions before the pairing window opens.
void PlayoffPairing(WindowHost& host) {
  Model& m = host.model();
  Platform& p = host.platform();
  // The question comes up only while the Swiss is unfinished, as && stops at the first false part.
  // Any answer but Ok ends the command before a window opens.
  if (!IsSwissComplete(m) &&
      ShowMsg(m, p, MsgAccordingToSetupTheSwiss, MsgIcon::Question, MsgButtons::OkCancel, false,
              MsgSingleEliminationPairing) != MsgAnswer::Ok)
    return;
  // These two only inform; their answers are not read, and the command goes on.
  if (IsFirstOfDouble(m)) ShowMsg(m, p, MsgThisPlayoffPairingIsBased_103);
  if (IsSecondOfDouble(m)) ShowMsg(m, p, MsgThisPlayoffPairingIsBased_104);
  // Only asks for consent to a new pairing: nothing of the existing playoff is changed at this
  // point.
  if (PlayoffExists(m) &&
      ShowMsg(m, p, MsgPleaseConfirmNewSingleElimination, MsgIcon::Question, MsgButtons::OkCancel, true,
              MsgNewSingleEliminationPairing) != MsgAnswer::Ok)
    return;
  OpenPlayoffPairingWindow(host);
}

// Edit, Results, Playoff without a playoff file: the way to the pairing.
void PlayoffResults(WindowHost& host) {
  Model& m = host.model();
  Platform& p = host.platform();
  if (PlayoffExists(m)) {
    OpenPlayoffResultWindow(host);
    return;
  }
  std::string text = Msg(m, MsgPleaseMakeThePairingFirst);
  // An unfinished Swiss gets the hint about the menu and no window, so the user goes through
  // PlayoffPairing and its question. With the Swiss complete that question would not arise, and
  // the pairing window opens directly below.
  if (!IsSwissComplete(m)) text += LineBreak + Msg(m, MsgFromMenuPerform);
  p.MessageBox(text, Msg(m, MsgNoPlayersForPlayoff), MsgIcon::Information, MsgButtons::Ok, true);
  if (IsSwissComplete(m)) OpenPlayoffPairingWindow(host);
}

void DoubleTotals(WindowHost& host, int target) {
  Model& m = host.model();
  // The target is 1 for the view command and 2 for the print command. It is stored first because
  // OutputDoubleTotals gets it through the model, not as an argument.
  m.T.DoubleTotalsTarget = target;
  OutputDoubleTotals(m, host.platform(), [&host](const DoubleTotalsGrid& grid) {
    auto* form = host.OpenChildOnce<frmDouble>(QString::fromLatin1(FormName::DoubleTotals),
                                               [&host] { return new frmDouble(host); });
    // A window that could not be opened gives null, and the grid is then dropped.
    if (form != nullptr) form->Fill(grid);
  });
}

}  // namespace

CommandTable PlayoffCommands() {
  const Gate roundCompleted = RoundCompletedGate();
  const Gate provisionalTakesNoResults{
      [](const Model& m) { return PlayoffStateOf(m) != PlayoffState::Provisional; },
      MsgAccordingToSetupTheTournament_48};
  const Gate secondOfDouble{[](const Model& m) { return IsSecondOfDouble(m); }, MsgThisIsNotTheSecond};
  const Gate secondHasRound{[](const Model& m) { return HasCompletedRound(m); }, MsgNoRoundsOfTheSecond};
  // Printing is refused at 2 completed rounds and allowed from 3, while viewing asks only for
  // HasCompletedRound.
  const Gate fromRoundThree{[](const Model& m) { return m.T.Round.RoundsCompleted >= 3; },
                            MsgThisPrintoutIsAvailableFrom};
  return {
      // Perform, Playoff Pairing (single-elimination).
      {"playoff", {roundCompleted}, PlayoffPairing},
      // Edit, Results, Playoff.
      {"R_playoff", {TournamentOpenGate(), provisionalTakesNoResults}, PlayoffResults},
      // View, Double Total Standings.
      {"vis_double",
       {TournamentOpenGate(), secondOfDouble, secondHasRound},
       [](WindowHost& host) {
         // Lives to the end of the lambda and so spans the whole of DoubleTotals.
         Hourglass hourglass(host.platform());
         DoubleTotals(host, 1);
       }},
      // Print, Double Total Standings.
      {"print_double",
       {TournamentOpenGate(), secondOfDouble, fromRoundThree},
       [](WindowHost& host) { DoubleTotals(host, 2); }},
  };
}
