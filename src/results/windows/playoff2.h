#pragma once
// The playoff result window playoff2: the matches of every stage, and the
// entry of one result at a time by match number and the two scores.

#include "widgets/child_form.h"

class QLabel;
class QLineEdit;
class QListWidget;

class playoff2 : public ChildForm {
  Q_OBJECT

 public:
  explicit playoff2(WindowHost& host);

  bool Load() override;
  // Reads the playoff file anew and lists its matches.
  void Activate() override;

  void Command1Click();  // Enter
  void Command2Click();  // Exit

 private:
  QLabel* label4_ = nullptr;
  QListWidget* list1_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QLineEdit* text3_ = nullptr;
};
