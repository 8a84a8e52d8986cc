#pragma once
// The window freepair, Ordered pairing, re-mixing two pairs: the tables of the
// pending round in two lists, the two players to pair and their points.

#include "widgets/child_form.h"

class QLabel;
class QLineEdit;
class QListWidget;

class freepair : public ChildForm {
  Q_OBJECT

 public:
  explicit freepair(WindowHost& host);

  bool Load() override;
  // Refills the lists from the round as it stands.
  void Activate() override;

  void List1Click();
  void List2Click();
  void Command1Click();  // Pair
  void Command2Click();  // Exit
  void Command3Click();  // Current Opponent

 private:
  void FillRows();   // the lists alone
  void FillLists();  // the lists, their first rows selected and shown in the boxes
  void ShowPoints(QListWidget* list, QLineEdit* box, QLabel* points);

  QListWidget* list1_ = nullptr;
  QListWidget* list2_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QLabel* picture1_ = nullptr;
  QLabel* picture2_ = nullptr;
  QLabel* label1_ = nullptr;
};
