#pragma once
// The combined standings of a double tournament in a grid, frmDouble.

#include "widgets/child_form.h"

namespace tavrock {
class GridView;
struct DoubleTotalsGrid;
}  // namespace tavrock

class frmDouble : public ChildForm {
  Q_OBJECT

 public:
  explicit frmDouble(WindowHost& host);

  bool Load() override;
  // Fills the grid and takes its caption.
  void Fill(const tavrock::DoubleTotalsGrid& grid);

 private:
  tavrock::GridView* grid1_ = nullptr;
};
