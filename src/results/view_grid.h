#pragma once
// A grid view as plain data: the standings and tiebreaker windows fill one of
// these and hand it to their grid control unchanged.
//
// Coordinates are the grid control's: rows 0..Rows-1 count the head rows
// (FixedRows of them, at the top) and columns 0..Cols-1 the fixed first
// column. Texts are Windows-1252.

#include <string>
#include <vector>

namespace tavrock {

enum class CellAlign { Left, Centre };

struct ViewGrid {
  int Rows = 0;
  int Cols = 0;
  int FixedRows = 1;
  std::vector<int> ColWidthsTwips;              // per column
  std::vector<CellAlign> ColAlign;              // the cells below the heads
  std::vector<CellAlign> HeadAlign;             // the head cells
  std::vector<std::vector<std::string>> Cells;  // [row][column]
  int SelFirstRow = 0, SelLastRow = 0, SelFirstCol = 0, SelLastCol = 0;
  bool Highlight = false;

  // Rows by columns of empty cells, all left-aligned, width 0 (the control's
  // default).
  void Resize(int rows, int cols) {
    Rows = rows;
    Cols = cols;
    ColWidthsTwips.assign(static_cast<std::size_t>(cols), 0);
    ColAlign.assign(static_cast<std::size_t>(cols), CellAlign::Left);
    HeadAlign.assign(static_cast<std::size_t>(cols), CellAlign::Left);
    Cells.assign(static_cast<std::size_t>(rows), std::vector<std::string>(static_cast<std::size_t>(cols)));
  }
  // A cell outside the grid is not set.
  void Set(int row, int col, const std::string& text) {
    if (row < 0 || row >= Rows || col < 0 || col >= Cols) return;
    Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = text;
  }
  const std::string& At(int row, int col) const {
    return Cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
  }
  void SetColumn(int col, int widthTwips, CellAlign head, CellAlign cells) {
    if (col < 0 || col >= Cols) return;
    ColWidthsTwips[static_cast<std::size_t>(col)] = widthTwips;
    HeadAlign[static_cast<std::size_t>(col)] = head;
    ColAlign[static_cast<std::size_t>(col)] = cells;
  }
  void Select(int firstRow, int firstCol, int lastRow, int lastCol) {
    SelFirstRow = firstRow;
    SelFirstCol = firstCol;
    SelLastRow = lastRow;
    SelLastCol = lastCol;
  }
};

}  // namespace tavrock
