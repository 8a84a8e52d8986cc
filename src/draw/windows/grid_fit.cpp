#include "draw/windows/grid_fit.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <algorithm>

#include "platform/qt/text_convert.h"
#include "widgets/grid_view.h"
#include "widgets/twips.h"

using namespace tavrock;

void FitColumnsToTexts(GridView* grid, const std::vector<int>& statedTwips) {
  const QFontMetrics cells(grid->font());
  const QFontMetrics heads(grid->horizontalHeader()->font());
  for (int c = 0; c < grid->Cols() && c < static_cast<int>(statedTwips.size()); ++c) {
    int needed = 0;
    for (int r = 0; r < grid->Rows(); ++r) {
      const QFontMetrics& metrics = r < grid->FixedRows() ? heads : cells;
      needed = std::max(needed, metrics.horizontalAdvance(ToQString(grid->Text(r, c))));
    }
    const int stated = statedTwips[static_cast<std::size_t>(c)];
    // The cell's margins and grid line.
    grid->SetColWidthTwips(c, std::max(stated, (needed + 12) * 15));
  }
}
