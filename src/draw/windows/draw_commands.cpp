/*
 * Builds the command table of the draw menus, where an entry joins a menu item to its gates and to
 * a handler that works through the WindowHost. Some handlers act directly on the host's model and
 * platform, others open a child window by its form name. The four match-program entries share one
 * window and differ in the report number they hand to it.
 */
#include "draw/windows/draw_commands.h"

#include "core/model.h"
#include "core/round_bookkeeping.h"
#include "core/tournament_phase.h"
#include "draw/complete_entry.h"
#include "draw/cut.h"
#include "draw/draw_command.h"
#include "draw/match_program.h"
#include "draw/ordered_pairing.h"
#include "draw/table_swap.h"
#include "draw/windows/freepair.h"
#include "draw/windows/freepair2.h"
#include "draw/windows/frm_runde.h"
#include "draw/windows/switch_window.h"
#include "draw/windows/wr.h"
#include "messages/message_names.h"
#include "widgets/form_names.h"

using namespace tavrock;

namespace {

// The same form name serves to find, open and close a window, so a handler must use one constant
// throughout.
QString Name(const char* formName) { return QString::fromLatin1(formName); }

// The round-choice window for one of the four match-program reports.
Command MatchProgramCommand(const char* menuItem, int report) {
  // The report is captured by value because the handler runs long after this function has
  // returned.
  return {menuItem, MatchProgramGates(report), [report](WindowHost& host) {
            auto* form =
                host.OpenChildOnce<wr>(Name(FormName::RoundChoice), [&host] { return new wr(host); });
            // Prepare comes after the opening, so the window learns which report this menu item
            // stands for.
            if (form != nullptr) form->Prepare(report);
          }};
}

}  // namespace

CommandTable DrawCommands() {
  return {
      // Perform, Swiss-Draw (F7).
      {"the_draw", SwissDrawGates(),
       [](WindowHost& host) {
         if (!PrepareSwissDraw(host.model(), host.platform())) return;
         // A draw window that is already there is shown again; the cast gives null when there is
         // none, and the opening below takes over.
         if (auto* open = qobject_cast<frmRunde*>(host.FindChildForm(Name(FormName::DrawDialog)))) {
           open->ShowAgain();
           return;
         }
         host.OpenChildOnce<frmRunde>(Name(FormName::DrawDialog), [&host] { return new frmRunde(host); });
       }},
      // Perform, Restore Previous Match Program.
      {"mnu_rlp",
       {TournamentOpenGate(),
        {[](const Model& m) { return m.T.Round.CurrentRound >= 1 && IsRoundPending(m); },
         MsgNoMatchProgramToRestore, MsgIcon::None, true}},
       [](WindowHost& host) {
         // No result is tested here, so the status is shown anew whatever the restore did.
         RestorePreviousMatchProgram(host.model(), host.platform());
         host.ShowTournamentStatus();
       }},
      // Perform, Cut.
      {"selq", CutGates(), [](WindowHost& host) { CutCommand(host.model(), host.platform(), host); }},
      // Perform, Ordered Pairing, re-mix two pairs.
      {"mnu_fp", RemixGates(),
       [](WindowHost& host) {
         host.OpenChildOnce<freepair>(Name(FormName::Remix), [&host] { return new freepair(host); });
       }},
      // Perform, Ordered Pairing, complete entry.
      {"mnu_fp2", CompleteEntryGates(),
       [](WindowHost& host) {
         // The preparation comes first: when it ends the command, a window that is already open
         // stays untouched.
         if (!PrepareCompleteEntry(host.model(), host.platform(), host)) return;
         // A window left open shows the round as it was: it is built anew.
         host.CloseChildForm(Name(FormName::CompleteEntry));
         host.OpenChildOnce<freepair2>(Name(FormName::CompleteEntry),
                                       [&host] { return new freepair2(host); });
       }},
      // Perform, Ordered Table Assignment.
      {"ots", TableSwapGates(),
       [](WindowHost& host) {
         // A swap window left open is not closed first, because SwapTables checks the gates and
         // table numbers again when it runs.
         host.OpenChildOnce<SwitchWindow>(Name(FormName::TableSwap),
                                          [&host] { return new SwitchWindow(host); });
       }},
      MatchProgramCommand("vis_program1", ReportViewByTable),
      MatchProgramCommand("vis_program2", ReportViewByPlayer),
      MatchProgramCommand("print_program1", ReportPrintByTable),
      MatchProgramCommand("print_program2", ReportPrintByPlayer),
  };
}
