#pragma once
// The setup window frmSetup: the open tournament's setup in boxes, the four
// Toggle labels, Save and exit (Command2) and Exit without saving (Command1).

#include <QLabel>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "core/tournament/setup_rules.h"

class QLineEdit;
class QPushButton;

namespace tavrock {
class Platform;

// Makes a text box refuse the double quote and the line breaks that the
// tournament files cannot carry: the beep sounds, the character is taken out
// and the focus stays in the box.
void RefuseForbiddenCharacters(QLineEdit* box, Platform& platform);

// The text a point value shows in its box: whole numbers without decimals.
std::string PointValueText(double value);

// Closes the main window's child form of that objectName when it is open
// (its own closing steps run).
void CloseChildForm(h1& mainWindow, const char* objectName);
}  // namespace tavrock

// A label that reacts to a click (the " Toggle " labels).
class ClickLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
};

class frmSetup : public QWidget {
  Q_OBJECT

 public:
  explicit frmSetup(h1& mainWindow);

  // Fills the boxes and the row labels from the setup.
  void Load();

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
  void LateDeleteRoundOneResults(const tavrock::ScoringState& switched);
  void SwitchScoring(tavrock::ScoringSwitch which);
  tavrock::SetupBoxes ReadBoxes() const;

  h1& main_;
  QWidget* pic1_ = nullptr;
  std::vector<QLabel*> rowLabelControls_;
  std::vector<std::string> rowLabels_;
  QLabel* label1_ = nullptr;
  tavrock::ScoringState scoring_;
  QString lastFocus_;
  bool scoringSwitched_ = false;  // a switch changed the setup in memory since the last save
};
