#pragma once
// The tiebreaker-method window frmTie: sum of ratios or win percentage for a
// point-conversion tournament, given to both tournaments of a double.

#include <QWidget>

#include "widgets/child_form.h"

class QRadioButton;

class frmTie : public ChildForm {
  Q_OBJECT

 public:
  explicit frmTie(WindowHost& host);
  bool Load() override;

  void Command1Click();  // Save
  void Command2Click();  // Cancel

 private:
  void SelectMethod(int method);

  QRadioButton* option1_ = nullptr;  // win percentage
  QRadioButton* option2_ = nullptr;  // sum of ratios
};
