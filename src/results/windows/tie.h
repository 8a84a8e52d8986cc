#pragma once
// The tiebreaker breakdown windows: tie (sum of ratios, or the resistance of
// the point score system) and tie2 (win percentage). The organiser types a
// player's number and sees how his tiebreakers arise.

#include <QWidget>

#include "results/tiebreak_breakdown.h"
#include "widgets/child_form.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace tavrock {
class GridView;
}

class BreakdownForm : public ChildForm {
  Q_OBJECT

 public:
  bool Load() override;
  void Activate() override;

  void Text1Change();
  void Command1Click();  // Enter
  void Command2Click();  // Exit

 protected:
  BreakdownForm(WindowHost& host, const char* objectName, bool winPercentage);

 private:
  // The layout fixed when the window loads.
  tavrock::BreakdownLayout LoadLayout() const;
  void SetExplanation();
  void ApplySize();

  bool winPercentage_;
  tavrock::BreakdownLayout layout_ = tavrock::BreakdownLayout::Ratio;
  tavrock::GridView* grid1_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
};

// Sum of ratios under point conversion, resistance without it.
class tie : public BreakdownForm {
  Q_OBJECT

 public:
  explicit tie(WindowHost& host);
};

// Win percentage under point conversion.
class tie2 : public BreakdownForm {
  Q_OBJECT

 public:
  explicit tie2(WindowHost& host);
};
