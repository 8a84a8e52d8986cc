#pragma once
// The window frmSpildisk: pre-registration of players from a file chosen by
// the user. Its import is tavrock::ImportPreRegistrations.

#include <QWidget>

#include "widgets/child_form.h"

class QLabel;

class frmSpildisk : public ChildForm {
  Q_OBJECT

 public:
  explicit frmSpildisk(WindowHost& host);

  bool Load() override;
  void Activate() override;

  void Command1Click();  // Select File

  // A refusal while the player entry window is open: its list is the
  // working copy of the pre-registrations and would write over the import.
  static bool RefuseWhileEntryIsOpen(WindowHost& host);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* label2_ = nullptr;
  bool closed_ = false;
};
