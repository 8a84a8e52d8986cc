#pragma once
// Grid columns at their stated widths, or wider where a text needs more in
// the grid's font, so that no heading or cell is cut.

#include <vector>

namespace tavrock {
class GridView;
}

void FitColumnsToTexts(tavrock::GridView* grid, const std::vector<int>& statedTwips);
