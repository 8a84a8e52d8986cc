#pragma once
// The player entry window frmSpillere: enrolment, pre-registration, changes,
// deletion, drop-out and re-entry. Every decision is the entry form's
// (players/player_entry.h); this window copies the boxes into it, runs one of
// its steps and shows its state again.

#include <QWidget>
#include <memory>

#include "players/player_entry.h"
#include "widgets/child_form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmSpillere : public ChildForm {
  Q_OBJECT

 public:
  explicit frmSpillere(WindowHost& host);
  ~frmSpillere() override;

  bool Load() override;
  void Activate() override;

  // The close step on its own: the window hides, the players, the setup and
  // the pre-registrations are written, and the status window is shown again.
  // Runs once; closing the window runs it too.
  void CloseStep();

  tavrock::PlayerEntry& Entry() { return *entry_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  // The typed boxes into the entry form, and its state back into the window.
  void Pull();
  void Sync();
  void SyncList(QListWidget* list, tavrock::RowList& rows);
  void Run(const std::function<void()>& step);
  QWidget* ControlOf(tavrock::EntryControl control) const;

  std::unique_ptr<tavrock::PlayerEntry> entry_;
  bool syncing_ = false;
  bool closed_ = false;

  QLineEdit *text1_, *text2_, *text3_, *text4_, *text9_;
  QLineEdit *text5_, *text6_, *text7_, *text8_;
  QLabel *pic2_, *pic3_, *pic4_, *pic5_, *pic6_, *pic7_, *picture1_;
  QLabel *label1_, *label2_, *label3_, *label4_, *label5_, *label6_, *label7_, *label8_, *label9_, *label10_;
  QListWidget *list1_, *list2_;
  QCheckBox *check1_, *check2_;
  QRadioButton *option1_, *option2_, *option3_, *option4_, *option5_, *option6_;
  QPushButton *command1_, *command2_;
};
