#pragma once
// The window switch, Ordered table assignment: the tables of the pending
// round and the two tables whose pairs change places.

#include "widgets/child_form.h"

class QLabel;
class QLineEdit;
class QListWidget;

class SwitchWindow : public ChildForm {
  Q_OBJECT

 public:
  explicit SwitchWindow(WindowHost& host);

  bool Load() override;
  void Activate() override;

  void List1Click(int row);
  void Command1Click();  // Swap
  void Command2Click();  // Exit

 private:
  void FillList();

  QLabel* label1_ = nullptr;
  QListWidget* list1_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
};
