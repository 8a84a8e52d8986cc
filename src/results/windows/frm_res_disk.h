#pragma once
// The window frmResDisk: the results of the current round read from
// "KRXMATCH.DAT" on drive A:, with the records it refused.

#include <QWidget>

#include "widgets/child_form.h"

class QCheckBox;
class QLabel;
class QListWidget;

class frmResDisk : public ChildForm {
  Q_OBJECT

 public:
  explicit frmResDisk(WindowHost& host);

  bool Load() override;
  void Activate() override;

  void Command1Click();  // Read diskette
  void Command2Click();  // Exit

 private:
  // The caption and the format description; false under UK scoring, which
  // the window refuses.
  bool Describe();

  QLabel* label1_ = nullptr;
  QListWidget* list1_ = nullptr;
  QCheckBox* check1_ = nullptr;
};
