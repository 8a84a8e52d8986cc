#pragma once
// The window frmTBFile: describes the sanctioning office's two file formats
// and makes the two files on "Make file".

#include "widgets/child_form.h"

class QLabel;

class frmTBFile : public ChildForm {
  Q_OBJECT

 public:
  explicit frmTBFile(WindowHost& host);

  bool Load() override;
  // The description, rebuilt from the setup each time the window becomes
  // active.
  void Activate() override;

  void Command1Click();  // Make file
  void Command2Click();  // Exit

  QLabel* Label1() const { return label_; }

 protected:
  bool event(QEvent* e) override;

 private:
  QLabel* label_ = nullptr;
};
