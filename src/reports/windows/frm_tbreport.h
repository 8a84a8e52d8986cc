#pragma once
// The sanctioned tournament report on screen, frmTBreport: every decided
// match, three to a row, rounds one below the other, then the playoff.

#include "reports/windows/report_grid_form.h"

class frmTBreport : public ReportGridForm {
  Q_OBJECT

 public:
  explicit frmTBreport(WindowHost& host);
  // The menu command's filling: the grid anew, the caption with the time.
  void ShowSanctionedTournamentReport();
};
