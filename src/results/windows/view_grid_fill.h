#pragma once
// Puts a grid built by the results procedures into the grid control.

#include "results/view_grid.h"
#include "widgets/grid_view.h"

namespace tavrock {

// Sizes, widths, alignments, every text, the selection and the highlighting
// of `g`; the grid's fixed first column is column 0.
void FillGridView(GridView& grid, const ViewGrid& g);

}  // namespace tavrock
