#include "draw/windows/grid_fit.h"

#include <QHeaderView>
#include <algorithm>

#include "widgets/grid_view.h"
#include "widgets/text_widths.h"
#include "widgets/twips.h"

using namespace tavrock;

void FitColumnsToTexts(GridView* grid, const std::vector<int>& statedTwips) {
  TextWidths cells(grid->font());
  TextWidths heads(grid->horizontalHeader()->font());
  for (int c = 0; c < grid->Cols() && c < static_cast<int>(statedTwips.size()); ++c) {
    const int stated = statedTwips[static_cast<std::size_t>(c)];
    for (int r = 0; r < grid->Rows(); ++r) (r < grid->FixedRows() ? heads : cells).Add(grid->Text(r, c));
    // A text no wider than the stated width less the margins changes nothing.
    const int fits = stated / 15 - 12;
    const int needed = std::max(heads.Widest(fits), cells.Widest(fits));
    // The cell's margins and grid line.
    grid->SetColWidthTwips(c, std::max(stated, (needed + 12) * 15));
  }
}
