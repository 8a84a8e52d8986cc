#pragma once
// The help window Help ("ReadMe"): the help text as one list, List1, opened
// from the ReadMe menu at the chosen chapter.

#include <QWidget>

#include "help/readme_text.h"
#include "widgets/child_form.h"

class QListWidget;
class QResizeEvent;

class Help : public ChildForm {
  Q_OBJECT

 public:
  explicit Help(WindowHost& host);

  // Size and place, the list's height, the caption in German or French.
  bool Load() override;

  // The help command's steps on an open window.
  bool ListIsEmpty() const;
  // Fills the empty list in `language` (English only holds text) and selects
  // every heading.
  void FillList(int language);
  // Makes the heading of ReadMe item `menuIndex` the list's top line; a
  // separator's index (or an empty list) scrolls nothing.
  void ScrollToChapter(int menuIndex);
  // Shows the window, makes it the active child and puts the focus in List1.
  void ShowAndActivate();

  QListWidget* List1() const { return list_; }
  // The widest the window may be, in pixels: wider is set back to this.
  int MaxFrameWidth() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Resize();

  QListWidget* list_ = nullptr;
  tavrock::ReadMeList items_;  // what the list shows, row for row
  int listWidth_ = 0;          // pixels; set once, never changed
};
