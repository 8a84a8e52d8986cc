#include "core/windows/setup_commands.h"

#include "app/main_window.h"
#include "core/messages.h"
#include "core/tournament_phase.h"
#include "core/windows/cstaff.h"
#include "core/windows/frm_create.h"
#include "core/windows/frm_setup.h"
#include "core/windows/frm_tie.h"

using namespace tavrock;

namespace {

constexpr int MsgWaitUntilClosed = 96;

}  // namespace

void RegisterSetupCommands(h1& mainWindow) {
  h1* main = &mainWindow;

  // File, Create NewTournament.
  main->SetCommand(QStringLiteral("mnu_cnt"), [main] {
    Model& m = main->model();
    if (m.T.TournamentOpen == 1) {
      ShowMsg(m, main->platform(), MsgWaitUntilClosed, MsgIcon::None, MsgButtons::Ok, true);
      return;
    }
    main->HideSelectionWindow();
    frmCreate::StartTournamentCreation(*main);
  });

  // File, Tournament Setup.
  main->SetCommand(QStringLiteral("mnu_su"), [main] {
    Model& m = main->model();
    if (!IsTournamentOpen(m)) {
      ShowMsg(m, main->platform(), MsgNoActiveTournament);
      return;
    }
    main->OpenChildOnce<frmSetup>(QStringLiteral("frmSetup"), [main] {
      auto* form = new frmSetup(*main);
      form->Load();
      return form;
    });
  });

  // Edit, Members of Staff.
  main->SetCommand(QStringLiteral("mnu_chs"), [main] {
    Model& m = main->model();
    if (!IsTournamentOpen(m)) {
      ShowMsg(m, main->platform(), MsgNoActiveTournament);
      return;
    }
    if (!IsSanctioned(m)) {
      ShowMsg(m, main->platform(), MsgNotSanctioned);
      return;
    }
    main->OpenChildOnce<cstaff>(QStringLiteral("cstaff"), [main] { return new cstaff(*main); });
  });

  // File, Change Tiebreakers.
  main->SetCommand(QStringLiteral("mnu_chtie"), [main] {
    Model& m = main->model();
    if (!IsTournamentOpen(m)) {
      ShowMsg(m, main->platform(), MsgNoActiveTournament);
      return;
    }
    if (!UsesPointConversion(m)) {
      ShowMsg(m, main->platform(), MsgNotForPointScore);
      return;
    }
    if (IsSecondOfDouble(m)) {
      ShowMsg(m, main->platform(), MsgSecondOfDouble, MsgIcon::None, MsgButtons::Ok, true);
      return;
    }
    main->OpenChildOnce<frmTie>(QStringLiteral("frmTie"), [main] { return new frmTie(*main); });
  });
}
