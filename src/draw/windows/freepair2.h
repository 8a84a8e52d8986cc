#pragma once
// The window freepair2, Ordered Pairing, complete entry: the bye, the table
// and its two players typed in, the players not yet placed in a list, the
// tables entered in a grid. The rules are CompleteEntry's; the window
// mirrors its state and moves the focus.

#include <memory>

#include "draw/complete_entry.h"
#include "widgets/child_form.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace tavrock {
class GridView;
}

class freepair2 : public ChildForm {
  Q_OBJECT

 public:
  explicit freepair2(WindowHost& host);

  bool Load() override;

  void Command1Click();  // Enter
  void Command2Click();  // Delete all pairings
  void Command3Click();  // Save pairing and Exit
  // The right mouse button on the grid: the table where the selection starts.
  void Grid1RightClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowList();
  void ShowTable(int table);
  void Focus(tavrock::EntryBox box);
  void ByeChanged();
  void TableChanged();
  void PlayerChanged(QLineEdit* box, QLabel* name);

  std::unique_ptr<tavrock::CompleteEntry> entry_;
  QLineEdit* text1_ = nullptr;  // the round
  QLineEdit* text2_ = nullptr;  // the bye
  QLineEdit* text3_ = nullptr;  // the table
  QLineEdit* text4_ = nullptr;  // player 1
  QLineEdit* text5_ = nullptr;  // player 2
  QLabel* label6_ = nullptr;
  QLabel* label7_ = nullptr;
  QLabel* label8_ = nullptr;
  QListWidget* list1_ = nullptr;
  tavrock::GridView* grid1_ = nullptr;
};
