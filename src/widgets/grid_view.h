#pragma once
// The grid of the list, standings and tiebreaker views: a table with one or
// two fixed head rows and a fixed first column that do not scroll, column
// widths in twips, an alignment per column, a rectangular selection and a
// highlighting switch.
//
// Every coordinate below is the old grid's: rows 0..Rows()-1 and columns
// 0..Cols()-1 count the fixed rows and column too, so row 0 is the heading
// row and column 0 the fixed first column. Texts are Windows-1252.
//
// The texts live in the grid itself and a table model shows them: the view
// asks only for the cells it paints, so a grid of 998 rows fills as fast as
// its texts can be stored. The head rows are the model's column heads and
// the fixed column its row heads.

#include <QTableView>
#include <string>
#include <vector>

#include "core/clipboard_copy.h"
#include "widgets/twips.h"

class QLabel;

namespace tavrock {

class GridView : public QTableView {
  Q_OBJECT

 public:
  explicit GridView(QWidget* parent = nullptr);

  // Sizes. Texts of cells that stay inside the grid are kept.
  void SetRows(int rows);
  void SetCols(int cols);
  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  // 0, 1 or 2 fixed head rows; 0 or 1 fixed first column.
  void SetFixedRows(int fixedRows);
  void SetFixedCols(int fixedCols);
  int FixedRows() const { return fixedRows_; }

  void SetColWidthTwips(int col, int twips);
  int ColWidthTwips(int col) const;
  // The alignment of the column's cells below the head rows, and of its head
  // cells.
  void SetColAlignment(int col, Qt::Alignment alignment);
  void SetFixedAlignment(int col, Qt::Alignment alignment);

  void SetText(int row, int col, const std::string& text);
  std::string Text(int row, int col) const;
  // Every text at once: cells[row][col] for the rows and columns of the
  // grid, the heads included; a cell that `cells` does not reach is emptied
  // and one outside the grid is left out.
  void SetTexts(const std::vector<std::vector<std::string>>& cells);
  // Empties every cell, the heads included.
  void ClearTexts();

  // The selection, a rectangle of cells below the heads and right of the
  // fixed column; coordinates outside are pulled inside. With no selection
  // the current cell is the selection.
  struct Selection {
    int FirstRow = 0, LastRow = 0, FirstCol = 0, LastCol = 0;
  };
  void SetSelection(int firstRow, int firstCol, int lastRow, int lastCol);
  Selection CurrentSelection() const;
  // Whole rows are selected by a click (the standings and list views).
  void SetSelectWholeRows(bool wholeRows);

  // Off: the selection stays but is drawn like any other cell.
  void SetHighlight(bool on);
  bool Highlight() const { return highlight_; }

  // The hourglass over the grid alone.
  void SetWaitPointer(bool wait);

  // What Copy to ClipBoard reads: every text and the selection.
  GridSelectionModel CopyModel() const;

 protected:
  void updateGeometries() override;

 private:
  class Cells;
  friend class Cells;

  void Rebuild();
  void ShowCells();
  void ShowColumn(int col);
  void ShowHeads();
  void PlaceCorner();
  void ApplyWidths();
  std::string HeadText(int col) const;
  int TableRow(int row) const { return row - fixedRows_; }
  int TableCol(int col) const { return col - fixedCols_; }

  int rows_ = 2;
  int cols_ = 2;
  int fixedRows_ = 1;
  int fixedCols_ = 1;
  bool highlight_ = true;
  std::vector<std::vector<std::string>> texts_;  // [row][col]
  std::vector<int> widthsTwips_;                 // -1: the default width
  std::vector<Qt::Alignment> alignments_;
  std::vector<Qt::Alignment> fixedAlignments_;
  Cells* cells_ = nullptr;
  QLabel* corner_ = nullptr;
  QPalette normalPalette_;
};

}  // namespace tavrock
