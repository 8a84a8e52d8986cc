#pragma once
// The creation window frmCreate: the options of a new tournament (OK), the
// summary (Accept or Cancel). Input boxes ask the rest.

#include <QWidget>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "core/tournament/creation.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmCreate : public QWidget {
  Q_OBJECT

 public:
  explicit frmCreate(h1& mainWindow);

  // File, Create NewTournament: the code, the name, then the options stage.
  // Returns the window shown, or nullptr when creation was abandoned.
  static frmCreate* StartTournamentCreation(h1& mainWindow);

  void Check3Click();
  void Command1Click();  // OK
  void Command2Click();  // Cancel before OK
  void Command3Click();  // Accept
  void Command4Click();  // Cancel after OK

  const std::vector<std::string>& SummaryLines() const { return summary_; }
  const tavrock::CreationState& State() const { return state_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Abandon();
  void Finish();

  h1& main_;
  tavrock::CreationState state_;
  std::vector<std::string> summary_;
  QGroupBox* frame1_ = nullptr;
  QCheckBox* check_[6] = {};      // 1..5
  QPushButton* command_[5] = {};  // 1..4
  QPlainTextEdit* picture1_ = nullptr;
  QLabel* label1_ = nullptr;
  bool finished_ = false;
};
