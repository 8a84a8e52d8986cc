#pragma once
// The window "search" (View, Current Player Data, F12): every player's name
// in List1, the search text in Text1 that selects the names beginning with
// it, and one player's data in List2 after a double-click on his name.
// The window only reads the model.

#include <vector>

#include "players/player_search.h"
#include "widgets/child_form.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QResizeEvent;

class search : public ChildForm {
  Q_OBJECT

 public:
  explicit search(WindowHost& host);

  // Size and place, captions, the name list filled, the data list emptied.
  bool Load() override;
  // The focus goes to the search text.
  void Activate() override;

  // Text1's change: the names that begin with the text are selected.
  void Text1Change();
  // A double-click on a row of List1 shows that player's data; a click that
  // hits no row shows nothing.
  void List1DblClick(QListWidgetItem* item);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceControls();
  int DataWidth() const;
  int MinimumInnerWidth() const;

  QListWidget* list1_ = nullptr;
  QListWidget* list2_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  std::vector<tavrock::SearchNameRow> rows_;  // what List1 shows, row for row
};
