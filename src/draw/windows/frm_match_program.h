#pragma once
// The match program views frmM1 (by table) and frmM2 (by player): one grid
// each, filled for the round chosen in wr.

#include "widgets/child_form.h"

namespace tavrock {
class GridView;
struct MatchProgramGrid;
}  // namespace tavrock

class MatchProgramView : public ChildForm {
  Q_OBJECT

 public:
  // byTable: frmM1, else frmM2.
  MatchProgramView(WindowHost& host, bool byTable);

  bool Load() override;
  // Fills the grid for round r and sets the caption.
  void Fill(int round);
  tavrock::GridView* Grid() const { return grid_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Show(const tavrock::MatchProgramGrid& g);
  void FitGrid();

  bool byTable_;
  int maxWidthTwips_;
  int widestPixels_ = 0;  // the widest the frame may be: the designed width, or what the columns need
  tavrock::GridView* grid_ = nullptr;
};
