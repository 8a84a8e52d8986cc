#pragma once
// The staff window cstaff: the head judge, two judges and the organizer of a
// sanctioned tournament as identification number and name.

#include <QWidget>

#include "widgets/child_form.h"

class QLineEdit;

class cstaff : public ChildForm {
  Q_OBJECT

 public:
  explicit cstaff(WindowHost& host);

  // Every time the window becomes active the boxes show the setup again, so
  // unsaved typing is replaced.
  bool Load() override;
  void Activate() override;
  void Command2Click();  // Save
  void Command1Click();  // Cancel

  QLineEdit* Box(const char* name) const;

 private:
};
