#pragma once
// The Queries window frmInq: six questions about the open tournament, each
// an option whose answer fills List1; Who met who answers on Show for the
// player number typed in Text1.

#include "widgets/child_form.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmInq : public ChildForm {
  Q_OBJECT

 public:
  explicit frmInq(WindowHost& host);

  bool Load() override;
  void Activate() override;

  // The options' Click steps (Option1 .. Option6), Show and Exit.
  void OptionClick(int option);
  void Command1Click();
  void Command2Click();

  QListWidget* List1() const { return list_; }
  // What the controls need in the platform's font.
  QSize minimumSizeHint() const override { return needed_; }
  QSize sizeHint() const override { return needed_; }

 protected:
  bool event(QEvent* e) override;

 private:
  // Places the controls at their designed places, each as large as its
  // caption needs, and the ones to the right of a grown one further right.
  void PlaceControls();
  // Selects an option from the code: its Click runs when it was not selected.
  void Select(int option);
  void SetList(const std::vector<std::string>& rows);

  QListWidget* list_ = nullptr;
  QRadioButton* options_[7] = {};
  QPushButton* command1_ = nullptr;
  QLabel* pic2_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QLabel* label1_ = nullptr;
  QSize needed_;
};
