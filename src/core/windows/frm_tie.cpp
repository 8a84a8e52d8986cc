/*
 * Lets the user choose between two tiebreak methods and applies the choice to the setup and the
 * standings. The window opens on the method in force. Save first checks that the method is
 * permitted, then passes it to the partner of a double tournament, recalculates the standings and
 * writes the files in one transaction; if that fails, the former method and its standings return.
 */
#include "core/windows/frm_tie.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/files/write_file.h"
#include "core/messages.h"
#include "core/standings.h"
#include "core/tournament/partner_setup.h"
#include "core/tournament/setup_rules.h"
#include "core/tournament_phase.h"
#include "messages/message_names.h"
#include "messages/windows/catalogue_captions.h"
#include "widgets/form_names.h"
#include "widgets/text_boxes.h"
#include "widgets/twips.h"

using namespace tavrock;

frmTie::frmTie(WindowHost& host)
    : ChildForm(host, QString::fromLatin1(FormName::Tiebreakers), QStringLiteral("Change Tiebreakers")) {
  auto* layout = new QVBoxLayout(this);
  option1_ = new QRadioButton(QStringLiteral("&Win Percentage"), this);
  option1_->setObjectName(QStringLiteral("Option1"));
  option2_ = new QRadioButton(QStringLiteral("Sum of &Ratios"), this);
  option2_->setObjectName(QStringLiteral("Option2"));
  layout->addWidget(option1_);
  layout->addWidget(option2_);
  auto* buttons = new QHBoxLayout;
  auto* command1 = new QPushButton(QStringLiteral("&Save"), this);
  command1->setObjectName(QStringLiteral("Command1"));
  SetDefaultButton(command1);
  auto* command2 = new QPushButton(QStringLiteral("&Cancel"), this);
  command2->setObjectName(QStringLiteral("Command2"));
  buttons->addWidget(command1);
  buttons->addWidget(command2);
  layout->addLayout(buttons);
  connect(command1, &QPushButton::clicked, this, &frmTie::Command1Click);
  connect(command2, &QPushButton::clicked, this, &frmTie::Command2Click);

  ApplyCatalogueCaptions(this, model().Language);
  SelectMethod(model().T.Setup.TiebreakSystem);
}

bool frmTie::Load() {
  SetStatedSize(3780, 2385);
  PlaceInHost(1000, Centred);
  return true;
}

// Any value other than WinPercentage selects the second button. The two share a parent, so
// checking one unchecks the other.
void frmTie::SelectMethod(int method) {
  if (method == WinPercentage)
    option1_->setChecked(true);
  else
    option2_->setChecked(true);
}

void frmTie::Command1Click() {
  Model& m = model();
  Platform& p = platform();
  Tournament& t = m.T;
  int method = option1_->isChecked() ? WinPercentage : SumOfRatios;
  if (method == WinPercentage && !WinPercentageAllowedInWindow(t.Setup)) {
    // A refused change changes nothing: the method stays as it was.
    ShowMsg(m, p, MsgMatchWinDrawAndDuel, MsgIcon::None, MsgButtons::Ok, true);
    SelectMethod(t.Setup.TiebreakSystem);
    // As long as no results are entered, the user is taken on to the menu item mnu_su; this window
    // stays open behind it.
    if (t.Round.LastResultsRound == 0) {
      host().RunMenuItem(QStringLiteral("mnu_su"));
    }
    return;
  }
  // The rules may replace the chosen method, so what follows uses this value and no longer the
  // buttons.
  method = AllowedTiebreakSystem(t.Setup, method);

  {
    Hourglass hourglass(p);
    // The partner's setup, the double standings and the setup: one save.
    SaveTransaction save(m, p);
    const int methodBefore = t.Setup.TiebreakSystem;
    if (IsFirstOfDouble(m)) {
      // The partner comes first: if it cannot take the method, this tournament has not changed
      // yet, the transaction ends without a commit and the window stays open.
      if (!GiveTiebreakMethodToPartner(m, p, method)) return;
      QApplication::processEvents();
    }
    // Set before the calculation and SaveSetup, which writes the setup from the model.
    t.Setup.TiebreakSystem = method;
    // The standings window and the breakdown of the method not chosen are closed, as their figures
    // no longer apply.
    host().CloseChildForm(QString::fromLatin1(FormName::Standings));
    if (method == WinPercentage) {
      CalcStandingsWinPercentage(m);
      host().CloseChildForm(QString::fromLatin1(FormName::SumOfRatiosBreakdown));
    } else {
      CalcStandingsSumOfRatios(m);
      host().CloseChildForm(QString::fromLatin1(FormName::WinPercentageBreakdown));
    }
    if (IsDoubleTournament(m)) SaveFinalStandings(m, p);
    SaveSetup(m, p);
    if (!save.Commit()) {
      // No file changed: neither does the method.
      t.Setup.TiebreakSystem = methodBefore;
      // The method goes back first, so the recalculated standings belong to it again. The window
      // closes after a failed save too.
      CalcStandings(m);
    }
    host().ShowTournamentStatus();
  }
  close();
}

void frmTie::Command2Click() { close(); }
