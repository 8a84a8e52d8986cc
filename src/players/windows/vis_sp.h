#pragma once
// The window "vis_sp": one grid, Grid1, that shows the player master list,
// the players by name or the players by rating (View menu). Each command
// refills the whole grid and sets the caption; the window only reads the
// model.

#include "players/player_lists.h"
#include "widgets/child_form.h"

class QResizeEvent;

namespace tavrock {
class GridView;
}

class vis_sp : public ChildForm {
  Q_OBJECT

 public:
  static constexpr const char* Name = "vis_sp";

  explicit vis_sp(WindowHost& host);

  // Size and place, centred on the screen; the caption in German or French.
  bool Load() override;

  // Shows a list: caption, columns, rows, every cell; back at the first row
  // and column at the end.
  void ShowList(const tavrock::PlayerListGrid& list);

  tavrock::GridView* Grid1() const { return grid_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceGrid();
  int NeededWidthTwips(const tavrock::PlayerListGrid& list, int col) const;
  void FitFrameToColumns();

  tavrock::GridView* grid_ = nullptr;
};

// The three View commands' steps after their gates: vis_sp shown (loaded
// when needed) and filled with the list.
void ShowPlayerMasterList(WindowHost& host);
void ShowPlayersByName(WindowHost& host);
void ShowPlayersByRating(WindowHost& host);
