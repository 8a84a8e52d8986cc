#include "results/windows/view_grid_fill.h"

namespace tavrock {

namespace {

Qt::Alignment ToQt(CellAlign a) {
  return (a == CellAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

void FillGridView(GridView& grid, const ViewGrid& g) {
  grid.setUpdatesEnabled(false);
  // The columns and their looks first, while the grid holds no rows, so that
  // each is applied once.
  grid.SetRows(g.FixedRows);
  grid.SetCols(g.Cols);
  grid.SetFixedRows(g.FixedRows);
  grid.SetFixedCols(1);
  for (int c = 0; c < g.Cols; ++c) {
    const std::size_t i = static_cast<std::size_t>(c);
    if (g.ColWidthsTwips[i] > 0) grid.SetColWidthTwips(c, g.ColWidthsTwips[i]);
    grid.SetColAlignment(c, ToQt(g.ColAlign[i]));
    grid.SetFixedAlignment(c, ToQt(g.HeadAlign[i]));
  }
  grid.ClearTexts();
  grid.SetRows(g.Rows);
  for (int r = 0; r < g.Rows; ++r)
    for (int c = 0; c < g.Cols; ++c)
      if (!g.At(r, c).empty()) grid.SetText(r, c, g.At(r, c));
  grid.SetSelection(g.SelFirstRow, g.SelFirstCol, g.SelLastRow, g.SelLastCol);
  grid.SetHighlight(g.Highlight);
  grid.setUpdatesEnabled(true);
}

}  // namespace tavrock
