#pragma once
// The staff window cstaff: the head judge, two judges and the organizer of a
// sanctioned tournament as identification number and name.

#include <QWidget>

#include "app/main_window.h"

class QLineEdit;

class cstaff : public QWidget, public ChildActivation {
  Q_OBJECT

 public:
  explicit cstaff(h1& mainWindow);

  // Every time the window becomes active the boxes show the setup again, so
  // unsaved typing is replaced.
  void Activate() override;
  void Command2Click();  // Save
  void Command1Click();  // Cancel

  QLineEdit* Box(const char* name) const;

 private:
  h1& main_;
};
