/*
 * Keeps a grid of texts, with up to two head rows and one fixed column, and shows it through a Qt
 * table view. Callers speak in grid coordinates, where head rows and fixed column count; the inner
 * model and the view count only the cells beyond them, so positions are shifted on the way in and
 * out. A setter changes the grid's own stores first and then has the model signal what to read
 * again. Changes of size go through Rebuild, which brings stores, model, headers and widths into
 * step.
 */
#include "widgets/grid_view.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <algorithm>

#include "platform/qt/text_convert.h"

namespace tavrock {

namespace {
constexpr int kDefaultWidthTwips = 975;  // the old grid's default column width
constexpr Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kDefaultHeadAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
}  // namespace

// The model over the grid's texts. Its rows and columns are the grid's
// below the head rows and right of the fixed column; the head rows give its
// column heads and the fixed column its row heads. It keeps the counts the
// view last heard of, so that rows and columns come and go as insertions
// and removals at the end.
class GridView::Cells : public QAbstractTableModel {
 public:
  explicit Cells(GridView& grid) : QAbstractTableModel(&grid), grid_(grid) {}

  // A table's cells have no children, so a valid parent gets zero; the top level gets the count
  // last announced to the view, not the grid's current one.
  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : rows_;
  }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : cols_;
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    // With two head rows and one fixed column, the view's cell (0, 0) is the grid's row 2, column
    // 1.
    const int row = index.row() + grid_.fixedRows_;
    const int col = index.column() + grid_.fixedCols_;
    if (role == Qt::DisplayRole) return ToQString(grid_.Text(row, col));
    // Text checks its own range, but the alignment list is indexed directly and needs this bound.
    if (role == Qt::TextAlignmentRole && col < grid_.cols_)
      return static_cast<int>(grid_.alignments_[static_cast<std::size_t>(col)]);
    return {};
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Horizontal) {
      const int col = section + grid_.fixedCols_;
      if (col < 0 || col >= grid_.cols_) return {};
      if (role == Qt::DisplayRole) return ToQString(grid_.HeadText(col));
      if (role == Qt::TextAlignmentRole)
        return static_cast<int>(grid_.fixedAlignments_[static_cast<std::size_t>(col)]);
      return {};
    }
    // The row heads are the fixed column's cells, aligned as that column.
    if (grid_.fixedCols_ == 0) return {};
    if (role == Qt::DisplayRole) return ToQString(grid_.Text(section + grid_.fixedRows_, 0));
    if (role == Qt::TextAlignmentRole) return static_cast<int>(grid_.alignments_[0]);
    return {};
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
  }

  // Brings the view to rows x cols by removing or inserting at the end.
  void Resize(int rows, int cols) {
    // Qt wants the count changed between the begin and end calls, and the announced range is
    // inclusive: going from 5 rows to 3 removes 3..4, and going back inserts 3..4.
    if (rows < rows_) {
      beginRemoveRows(QModelIndex(), rows, rows_ - 1);
      rows_ = rows;
      endRemoveRows();
    } else if (rows > rows_) {
      beginInsertRows(QModelIndex(), rows_, rows - 1);
      rows_ = rows;
      endInsertRows();
    }
    if (cols < cols_) {
      beginRemoveColumns(QModelIndex(), cols, cols_ - 1);
      cols_ = cols;
      endRemoveColumns();
    } else if (cols > cols_) {
      beginInsertColumns(QModelIndex(), cols_, cols - 1);
      cols_ = cols;
      endInsertColumns();
    }
  }

  // Tells the view that the cells of columns first..last and their row heads
  // changed.
  void CellsChanged(int first, int last) {
    // An empty table is passed as 0..-1 and signals nothing. Otherwise the range is cut to columns
    // that exist, as index() would give an invalid index beyond them.
    if (rows_ > 0 && first <= last && first < cols_) {
      emit dataChanged(index(0, std::max(first, 0)), index(rows_ - 1, std::min(last, cols_ - 1)));
    }
  }
  void RowHeadsChanged() {
    if (rows_ > 0) emit headerDataChanged(Qt::Vertical, 0, rows_ - 1);
  }
  void ColumnHeadsChanged() {
    if (cols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
  }

 private:
  GridView& grid_;
  int rows_ = 0;
  int cols_ = 0;
};

GridView::GridView(QWidget* parent) : QTableView(parent) {
  // The model is a QObject child of the grid, which therefore deletes it.
  cells_ = new Cells(*this);
  setModel(cells_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setWordWrap(false);
  horizontalHeader()->setSectionsClickable(false);
  verticalHeader()->setSectionsClickable(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setHighlightSections(false);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  setCornerButtonEnabled(false);
  corner_ = new QLabel(this);
  corner_->setObjectName(QStringLiteral("GridCorner"));
  corner_->setAutoFillBackground(false);
  corner_->setMargin(2);
  // Kept as the starting point for SetHighlight, which replaces the grid's palette.
  normalPalette_ = palette();
  Rebuild();
}

void GridView::SetRows(int rows) {
  rows_ = std::max(rows, 0);
  Rebuild();
}

void GridView::SetCols(int cols) {
  cols_ = std::max(cols, 0);
  Rebuild();
}

void GridView::SetFixedRows(int fixedRows) {
  // Rebuild also cuts this to the number of rows, and adding rows later does not bring the lost
  // head rows back. So set the rows before the fixed rows; the same goes for columns and the fixed
  // column.
  fixedRows_ = std::clamp(fixedRows, 0, 2);
  Rebuild();
}

void GridView::SetFixedCols(int fixedCols) {
  fixedCols_ = std::clamp(fixedCols, 0, 1);
  Rebuild();
}

void GridView::SetColWidthTwips(int col, int twips) {
  if (col < 0 || col >= cols_) return;
  // Below zero is kept for "no width set", so a negative request becomes 0 rather than the default
  // width.
  widthsTwips_[static_cast<std::size_t>(col)] = std::max(twips, 0);
  ApplyWidths();
}

int GridView::ColWidthTwips(int col) const {
  if (col < 0 || col >= cols_) return 0;
  const int w = widthsTwips_[static_cast<std::size_t>(col)];
  return w < 0 ? kDefaultWidthTwips : w;
}

void GridView::SetColAlignment(int col, Qt::Alignment alignment) {
  if (col < 0 || col >= cols_) return;
  alignments_[static_cast<std::size_t>(col)] = alignment;
  ShowColumn(col);
}

void GridView::SetFixedAlignment(int col, Qt::Alignment alignment) {
  if (col < 0 || col >= cols_) return;
  fixedAlignments_[static_cast<std::size_t>(col)] = alignment;
  ShowHeads();
}

void GridView::SetText(int row, int col, const std::string& text) {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
  texts_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = text;
  // The head rows are tested first: a cell in both a head row and the fixed column belongs to the
  // corner, which ShowHeads refreshes.
  if (row < fixedRows_) {
    ShowHeads();
  } else if (col < fixedCols_) {
    emit cells_->headerDataChanged(Qt::Vertical, TableRow(row), TableRow(row));
  } else {
    const QModelIndex cell = cells_->index(TableRow(row), TableCol(col));
    emit cells_->dataChanged(cell, cell);
  }
}

std::string GridView::Text(int row, int col) const {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return {};
  return texts_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

// The grid keeps its size: texts beyond it are dropped, and cells not given are emptied. Two rows
// put into a grid of three leave the third blank. Short rows are allowed.
void GridView::SetTexts(const std::vector<std::vector<std::string>>& cells) {
  for (std::size_t r = 0; r < texts_.size(); ++r) {
    std::vector<std::string>& row = texts_[r];
    const std::vector<std::string>* given = r < cells.size() ? &cells[r] : nullptr;
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (given != nullptr && c < given->size()) {
        row[c] = (*given)[c];
      } else {
        row[c].clear();
      }
    }
  }
  ShowCells();
}

void GridView::ClearTexts() {
  for (auto& row : texts_) std::fill(row.begin(), row.end(), std::string());
  ShowCells();
}

// Takes two opposite corners in either order, in grid coordinates. Positions in the heads or past
// the end move to the nearest table cell: with one head row and ten rows in all, rows 0 to 12
// select the view's rows 0 to 8. Without table cells the selection is just cleared.
void GridView::SetSelection(int firstRow, int firstCol, int lastRow, int lastCol) {
  clearSelection();
  const int rows = cells_->rowCount();
  const int cols = cells_->columnCount();
  if (rows == 0 || cols == 0) return;
  auto clampRow = [&](int r) { return std::clamp(TableRow(r), 0, rows - 1); };
  auto clampCol = [&](int c) { return std::clamp(TableCol(c), 0, cols - 1); };
  const int top = std::min(clampRow(firstRow), clampRow(lastRow));
  const int bottom = std::max(clampRow(firstRow), clampRow(lastRow));
  const int left = std::min(clampCol(firstCol), clampCol(lastCol));
  const int right = std::max(clampCol(firstCol), clampCol(lastCol));
  // NoUpdate moves the current cell without selecting it; the whole rectangle is selected in the
  // next step.
  selectionModel()->setCurrentIndex(cells_->index(top, left), QItemSelectionModel::NoUpdate);
  selectionModel()->select(QItemSelection(cells_->index(top, left), cells_->index(bottom, right)),
                           QItemSelectionModel::Select);
}

GridView::Selection GridView::CurrentSelection() const {
  Selection s;
  const QItemSelection ranges = selectionModel()->selection();
  if (!ranges.isEmpty()) {
    // Contiguous selection: one range, except that a view may have made more;
    // the copy takes the rectangle around them.
    int top = ranges[0].top(), bottom = ranges[0].bottom();
    int left = ranges[0].left(), right = ranges[0].right();
    for (const auto& r : ranges) {
      top = std::min(top, r.top());
      bottom = std::max(bottom, r.bottom());
      left = std::min(left, r.left());
      right = std::max(right, r.right());
    }
    // Back to grid coordinates, so that the result can index texts_ directly.
    s = {top + fixedRows_, bottom + fixedRows_, left + fixedCols_, right + fixedCols_};
    return s;
  }
  const QModelIndex current = currentIndex();
  // With nothing selected the current cell stands in. An invalid index has row and column -1,
  // which becomes the first cell below the heads and right of the fixed column.
  const int row = std::max(current.row(), 0) + fixedRows_;
  const int col = std::max(current.column(), 0) + fixedCols_;
  s = {row, row, col, col};
  return s;
}

void GridView::SetSelectWholeRows(bool wholeRows) {
  setSelectionBehavior(wholeRows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void GridView::SetHighlight(bool on) {
  highlight_ = on;
  QPalette pal = normalPalette_;
  // Off only paints selected cells in the ordinary colours. The selection itself stays, and
  // CopyModel still reports it.
  if (!on) {
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
      pal.setColor(group, QPalette::Highlight, normalPalette_.color(group, QPalette::Base));
      pal.setColor(group, QPalette::HighlightedText, normalPalette_.color(group, QPalette::Text));
    }
  }
  setPalette(pal);
}

void GridView::SetWaitPointer(bool wait) {
  if (wait) {
    // The cells are drawn on the viewport, a widget of its own, so the pointer is set there.
    viewport()->setCursor(Qt::WaitCursor);
  } else {
    viewport()->unsetCursor();
  }
}

GridSelectionModel GridView::CopyModel() const {
  GridSelectionModel g;
  // The whole grid is copied, heads included, so the selection's grid coordinates fit these texts.
  g.Cells = texts_;
  const Selection s = CurrentSelection();
  g.FirstRow = s.FirstRow;
  g.LastRow = s.LastRow;
  g.FirstCol = s.FirstCol;
  g.LastCol = s.LastCol;
  return g;
}

void GridView::updateGeometries() {
  // The base class settles the header sizes first; the corner is then fitted to them.
  QTableView::updateGeometries();
  PlaceCorner();
}

// Run after each change of a count. The heads are first cut to what exists, then the stores are
// resized, and only then does the model announce the new size, because the view may ask for texts
// and alignments at once. Columns that remain keep their settings; new ones get the defaults, with
// -1 meaning the default width.
void GridView::Rebuild() {
  fixedRows_ = std::min(fixedRows_, rows_);
  fixedCols_ = std::min(fixedCols_, cols_);
  texts_.resize(static_cast<std::size_t>(rows_));
  for (auto& row : texts_) row.resize(static_cast<std::size_t>(cols_));
  widthsTwips_.resize(static_cast<std::size_t>(cols_), -1);
  alignments_.resize(static_cast<std::size_t>(cols_), kDefaultAlignment);
  fixedAlignments_.resize(static_cast<std::size_t>(cols_), kDefaultHeadAlignment);

  cells_->Resize(rows_ - fixedRows_, cols_ - fixedCols_);
  horizontalHeader()->setVisible(fixedRows_ > 0);
  verticalHeader()->setVisible(fixedCols_ > 0);
  ShowCells();
  ApplyWidths();
}

// Every text may have moved (the head rows or fixed column changed, or all
// texts were replaced): the view reads them all again.
void GridView::ShowCells() {
  cells_->CellsChanged(0, cells_->columnCount() - 1);
  cells_->RowHeadsChanged();
  ShowHeads();
}

void GridView::ShowColumn(int col) {
  // The fixed column is shown by the row heads, which take its alignment, and not by table cells.
  if (col < fixedCols_) {
    cells_->RowHeadsChanged();
  } else {
    cells_->CellsChanged(TableCol(col), TableCol(col));
  }
}

// Joins a column's head rows with line breaks into one header text: "Round" over "1" becomes two
// lines. The column is not checked here, so callers must pass an existing one.
std::string GridView::HeadText(int col) const {
  std::string text;
  for (int r = 0; r < fixedRows_; ++r) {
    if (r > 0) text += '\n';
    text += texts_[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)];
  }
  return text;
}

void GridView::ShowHeads() {
  cells_->ColumnHeadsChanged();
  // The horizontal header has no section for the fixed column, so the label shows that column's
  // head. Both counts above zero also ensure that column 0 exists for the lookups below.
  if (fixedRows_ > 0 && fixedCols_ > 0) {
    corner_->setText(ToQString(HeadText(0)));
    corner_->setAlignment(fixedAlignments_[0]);
    corner_->show();
  } else {
    corner_->hide();
  }
  PlaceCorner();
}

void GridView::PlaceCorner() {
  // Qt may ask for the geometry while the constructor is still at work, before the label is made.
  if (corner_ == nullptr) return;
  const int frame = frameWidth();
  corner_->setGeometry(frame, frame, verticalHeader()->width(), horizontalHeader()->height());
  corner_->raise();
}

void GridView::ApplyWidths() {
  // Sets the widths of all columns anew from the stored ones. A width the user drags is not
  // stored, so it lasts only until the next call.
  for (int c = 0; c < cols_; ++c) {
    const int px = TwipsToPixels(ColWidthTwips(c));
    if (c < fixedCols_) {
      // The fixed column is the vertical header, so its width is the header's own.
      verticalHeader()->setFixedWidth(px);
    } else {
      setColumnWidth(TableCol(c), px);
    }
  }
  PlaceCorner();
}

}  // namespace tavrock
