#pragma once
// The round-choice window wr "Match Programs": one line per drawn round,
// the current round first; OK runs the view or printout that the menu
// command chose (MatchProgramReport).

#include "widgets/child_form.h"

class QListWidget;

class wr : public ChildForm {
  Q_OBJECT

 public:
  explicit wr(WindowHost& host);

  bool Load() override;
  // Fills the list anew for the report (1, 2, 11 or 21) and chooses the
  // current round.
  void Prepare(int report);

  void Command1Click();  // OK
  void Command2Click();  // Cancel

 private:
  QListWidget* list_ = nullptr;
};

// The report of `report` for round r: the views open their window and fill
// it, the printouts print.
void RunMatchProgramReport(WindowHost& host, int report, int round);
