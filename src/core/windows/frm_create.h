#pragma once
// The creation window frmCreate: the options of a new tournament (OK), the
// summary (Accept or Cancel). Input boxes ask the rest.

#include <QWidget>
#include <string>
#include <vector>

#include "core/tournament/creation.h"
#include "widgets/child_form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmCreate : public ChildForm {
  Q_OBJECT

 public:
  explicit frmCreate(WindowHost& host);

  // File, Create NewTournament: the code, the name, then the options stage.
  // Returns the window shown, or nullptr when creation was abandoned.
  static frmCreate* StartTournamentCreation(WindowHost& host);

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

  tavrock::CreationState state_;
  std::vector<std::string> summary_;
  QGroupBox* frame1_ = nullptr;
  QCheckBox* check_[6] = {};      // 1..5
  QPushButton* command_[5] = {};  // 1..4
  QPlainTextEdit* picture1_ = nullptr;
  QLabel* label1_ = nullptr;
  bool finished_ = false;
};
