#pragma once
// The draw dialog frmRunde: the options of the draw, the light that shows
// while the engine works, the report area, Draw and Exit. Loaded once and
// hidden after each draw, so its ticks stay until it is closed.

#include <string>
#include <vector>

#include "widgets/child_form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmRunde : public ChildForm {
  Q_OBJECT

 public:
  explicit frmRunde(WindowHost& host);

  bool Load() override;
  void Activate() override;

  void Check1Click();
  void Command1Click();  // Draw
  void Command2Click();  // Exit

  // Shows it again (it may be hidden after a draw) and runs its Activate.
  void ShowAgain();

 private:
  void ShowReport(const std::vector<std::string>& lines);

  QCheckBox* check1_ = nullptr;  // Forced Random Pairing
  QCheckBox* check2_ = nullptr;  // Random Tables
  QCheckBox* check3_ = nullptr;  // Match Win Pairing
  QGroupBox* frame2_ = nullptr;
  QPlainTextEdit* picture2_ = nullptr;  // the report area
  QLabel* picture1_ = nullptr;          // the light
};
