#pragma once
// The playoff pairing window frmPlayoff: the size typed, Show seeds the
// bracket, a double-click on two players exchanges them, Print prints the
// bracket form, Enter Results opens the result window.

#include <string>
#include <vector>

#include "widgets/child_form.h"

class QCloseEvent;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class frmPlayoff : public ChildForm {
  Q_OBJECT

 public:
  explicit frmPlayoff(WindowHost& host);

  bool Load() override;
  void Activate() override;

  void Command1Click();  // Show
  void Command2Click();  // Print
  void Command3Click();  // Exit
  void Command4Click();  // Enter Results
  void List1DblClick(int row);

 protected:
  // However the window is closed, a provisional pairing goes with it.
  void closeEvent(QCloseEvent* e) override;

 private:
  void ShowRows();

  QLineEdit* text1_ = nullptr;
  QListWidget* list1_ = nullptr;
  QPushButton* command2_ = nullptr;
  std::vector<std::string> rows_;
};
