#pragma once
// The standings window frmStilling: the ranking of the active players, and
// the provisional standings that count the pending round's results so far.

#include <QWidget>

#include "widgets/child_form.h"

class QLabel;
class QPushButton;
namespace tavrock {
class GridView;
}

class frmStilling : public ChildForm {
  Q_OBJECT

 public:
  explicit frmStilling(WindowHost& host);

  // Opens the window when it is not open and fills it from the standings
  // table; in ProvisionalMode from the provisional standings, after which
  // ProvisionalMode is cleared and the standings of the completed rounds are
  // computed again.
  static void ShowStandings(WindowHost& host);

  bool Load() override;
  void Activate() override;

  void Command1Click();  // Update Current
  void Command2Click();  // Update Provisional

 private:
  void ApplyWidth();

  tavrock::GridView* grid1_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  QLabel* label1_ = nullptr;
};
