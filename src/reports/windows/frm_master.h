#pragma once
// The sanctioned master list on screen, frmMaster: every player record with
// name, member number, upfront byes and remark.

#include "reports/windows/report_grid_form.h"

class frmMaster : public ReportGridForm {
  Q_OBJECT

 public:
  explicit frmMaster(WindowHost& host);
  // The menu command's filling: every cell afresh, the caption with the time.
  void ShowMasterList();
};
