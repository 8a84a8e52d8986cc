#pragma once
// The tournament summary window tsummary: the summary's lines in one list,
// List1, whose selected lines Copy to ClipBoard copies.

#include <string>
#include <vector>

#include "widgets/child_form.h"

class QListWidget;
class QResizeEvent;

class tsummary : public ChildForm {
  Q_OBJECT

 public:
  explicit tsummary(WindowHost& host);

  bool Load() override;
  // Replaces the list by the lines; the title line becomes the current item.
  void Fill(const std::vector<std::string>& lines);
  QListWidget* List1() const { return list_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitList();
  QListWidget* list_ = nullptr;
};
