#pragma once
// The setup window frmSetup: the open tournament's setup in boxes, the four
// Toggle labels, Save and exit (Command2) and Exit without saving (Command1).

#include <QLabel>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "core/tournament/setup_rules.h"
#include "widgets/child_form.h"

class QLineEdit;
class QPushButton;

class frmSetup : public ChildForm {
  Q_OBJECT

 public:
  explicit frmSetup(WindowHost& host);

  // Fills the boxes and the row labels from the setup.
  bool Load() override;

  void Label2Click();  // point conversion on or off
  void Label3Click();  // UK scoring on or off
  void Label4Click();  // rating adjusting
  void Label5Click();  // sanctioned
  // A click on one of the six point boxes (Text7 to Text10, Text15, Text16).
  void PointBoxClick(QLineEdit* box);
  // The planned-rounds box is left.
  void Text4Left();
  void Command1Click();  // Exit without saving
  void Command2Click();  // Save and exit

  QLineEdit* Box(const char* name) const;
  const std::vector<std::string>& RowLabels() const { return rowLabels_; }
  QString HintText() const;
  // The box that the window last put the focus in (for a refusal).
  QString LastFocus() const { return lastFocus_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void ShowScoring(const tavrock::ScoringState& state);
  void PrintRowLabels();
  void SetYesNo(QLineEdit* box, bool yes);
  bool IsYes(const QLineEdit* box) const;
  void FocusBox(const QString& name);
  tavrock::SetupRecord SavedSetup() const;
  // False when its save failed (the error shown): nothing has changed.
  bool LateDeleteRoundOneResults(const tavrock::ScoringState& switched);
  void SwitchScoring(tavrock::ScoringSwitch which);
  tavrock::SetupBoxes ReadBoxes() const;

  QWidget* pic1_ = nullptr;
  std::vector<QLabel*> rowLabelControls_;
  std::vector<std::string> rowLabels_;
  QLabel* label1_ = nullptr;
  tavrock::ScoringState scoring_;
  QString lastFocus_;
  bool scoringSwitched_ = false;  // a switch changed the setup in memory since the last save
};
