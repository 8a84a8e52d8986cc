#pragma once
// A grid as wide as its columns: every column whole, and no empty band of
// grid beside the last one (the window's own background shows there, as it
// does beside a narrow grid of the old platform).

namespace tavrock {

class GridView;

// The fixed column, the columns and the grid's frame, and the vertical
// scroll bar when the head rows and the rows need more than `height` pixels.
int ColumnsWidth(const GridView& grid, int height);

// For a grid that a layout places: holds it at ColumnsWidth for its present
// height, and again each time its height changes, so that the layout (and
// the window with it) gives it no more and no less; less only where the
// window would otherwise run past the main window's area (the grid then
// scrolls). Call it again after the columns or the rows changed.
void HoldToColumns(GridView& grid);

}  // namespace tavrock
