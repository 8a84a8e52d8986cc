#include "results/windows/view_grid_fill.h"

#include <QHeaderView>
#include <algorithm>

#include "widgets/grid_width.h"
#include "widgets/text_widths.h"
#include "widgets/twips.h"

namespace tavrock {

namespace {

Qt::Alignment ToQt(CellAlign a) {
  return (a == CellAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

// Widens every column that its stated width would clip in the platform's
// font, and holds the grid as wide as its columns.
void FitColumns(GridView& grid, const ViewGrid& g) {
  TextWidths cells(grid.font());
  TextWidths heads(grid.horizontalHeader()->font());
  constexpr int kPadding = 12;
  for (int c = 0; c < g.Cols; ++c) {
    bool any = false;
    for (int r = 0; r < g.Rows; ++r) {
      const std::string& text = g.At(r, c);
      if (text.empty()) continue;
      any = true;
      (r < g.FixedRows ? heads : cells).Add(text);
    }
    const int fits = TwipsToPixels(grid.ColWidthTwips(c)) - kPadding;
    const int need = any ? std::max(heads.Widest(fits), cells.Widest(fits)) + kPadding : 0;
    const int px = std::max(TwipsToPixels(grid.ColWidthTwips(c)), need);
    if (px > TwipsToPixels(grid.ColWidthTwips(c))) grid.SetColWidthTwips(c, px * 15);
  }
  HoldToColumns(grid);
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
  grid.SetRows(g.Rows);
  grid.SetTexts(g.Cells);
  FitColumns(grid, g);
  grid.SetSelection(g.SelFirstRow, g.SelFirstCol, g.SelLastRow, g.SelLastCol);
  grid.SetHighlight(g.Highlight);
  grid.setUpdatesEnabled(true);
}

}  // namespace tavrock
