#include "widgets/grid_view.h"

#include <QHeaderView>
#include <QLabel>
#include <algorithm>

#include "platform/qt/text_convert.h"

namespace tavrock {

namespace {
constexpr int kDefaultWidthTwips = 975;  // the old grid's default column width
constexpr Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kDefaultHeadAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
}  // namespace

GridView::GridView(QWidget* parent) : QTableWidget(parent) {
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
  fixedRows_ = std::clamp(fixedRows, 0, 2);
  Rebuild();
}

void GridView::SetFixedCols(int fixedCols) {
  fixedCols_ = std::clamp(fixedCols, 0, 1);
  Rebuild();
}

void GridView::SetColWidthTwips(int col, int twips) {
  if (col < 0 || col >= cols_) return;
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
  for (int r = fixedRows_; r < rows_; ++r) ShowCell(r, col);
}

void GridView::SetFixedAlignment(int col, Qt::Alignment alignment) {
  if (col < 0 || col >= cols_) return;
  fixedAlignments_[static_cast<std::size_t>(col)] = alignment;
  ShowHeads();
}

void GridView::SetText(int row, int col, const std::string& text) {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
  texts_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = text;
  if (row < fixedRows_) {
    ShowHeads();
  } else {
    ShowCell(row, col);
  }
}

std::string GridView::Text(int row, int col) const {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return {};
  return texts_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void GridView::ClearTexts() {
  for (auto& row : texts_) std::fill(row.begin(), row.end(), std::string());
  Rebuild();
}

void GridView::SetSelection(int firstRow, int firstCol, int lastRow, int lastCol) {
  clearSelection();
  if (rowCount() == 0 || columnCount() == 0) return;
  auto clampRow = [&](int r) { return std::clamp(TableRow(r), 0, rowCount() - 1); };
  auto clampCol = [&](int c) { return std::clamp(TableCol(c), 0, columnCount() - 1); };
  const int top = std::min(clampRow(firstRow), clampRow(lastRow));
  const int bottom = std::max(clampRow(firstRow), clampRow(lastRow));
  const int left = std::min(clampCol(firstCol), clampCol(lastCol));
  const int right = std::max(clampCol(firstCol), clampCol(lastCol));
  setCurrentCell(top, left, QItemSelectionModel::NoUpdate);
  setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
}

GridView::Selection GridView::CurrentSelection() const {
  Selection s;
  const auto ranges = selectedRanges();
  if (!ranges.isEmpty()) {
    // Contiguous selection: one range, except that a view may have made more;
    // the copy takes the rectangle around them.
    int top = ranges[0].topRow(), bottom = ranges[0].bottomRow();
    int left = ranges[0].leftColumn(), right = ranges[0].rightColumn();
    for (const auto& r : ranges) {
      top = std::min(top, r.topRow());
      bottom = std::max(bottom, r.bottomRow());
      left = std::min(left, r.leftColumn());
      right = std::max(right, r.rightColumn());
    }
    s = {top + fixedRows_, bottom + fixedRows_, left + fixedCols_, right + fixedCols_};
    return s;
  }
  const int row = std::max(currentRow(), 0) + fixedRows_;
  const int col = std::max(currentColumn(), 0) + fixedCols_;
  s = {row, row, col, col};
  return s;
}

void GridView::SetSelectWholeRows(bool wholeRows) {
  setSelectionBehavior(wholeRows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void GridView::SetHighlight(bool on) {
  highlight_ = on;
  QPalette pal = normalPalette_;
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
    viewport()->setCursor(Qt::WaitCursor);
  } else {
    viewport()->unsetCursor();
  }
}

GridSelectionModel GridView::CopyModel() const {
  GridSelectionModel g;
  g.Cells = texts_;
  const Selection s = CurrentSelection();
  g.FirstRow = s.FirstRow;
  g.LastRow = s.LastRow;
  g.FirstCol = s.FirstCol;
  g.LastCol = s.LastCol;
  return g;
}

void GridView::updateGeometries() {
  QTableWidget::updateGeometries();
  PlaceCorner();
}

void GridView::Rebuild() {
  fixedRows_ = std::min(fixedRows_, rows_);
  fixedCols_ = std::min(fixedCols_, cols_);
  texts_.resize(static_cast<std::size_t>(rows_));
  for (auto& row : texts_) row.resize(static_cast<std::size_t>(cols_));
  widthsTwips_.resize(static_cast<std::size_t>(cols_), -1);
  alignments_.resize(static_cast<std::size_t>(cols_), kDefaultAlignment);
  fixedAlignments_.resize(static_cast<std::size_t>(cols_), kDefaultHeadAlignment);

  setRowCount(rows_ - fixedRows_);
  setColumnCount(cols_ - fixedCols_);
  horizontalHeader()->setVisible(fixedRows_ > 0);
  verticalHeader()->setVisible(fixedCols_ > 0);
  for (int r = fixedRows_; r < rows_; ++r) {
    for (int c = 0; c < cols_; ++c) ShowCell(r, c);
  }
  ShowHeads();
  ApplyWidths();
}

void GridView::ShowCell(int row, int col) {
  if (row < fixedRows_) return;
  const auto alignment = alignments_[static_cast<std::size_t>(col)];
  const QString text = ToQString(texts_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]);
  if (col < fixedCols_) {
    auto* head = verticalHeaderItem(TableRow(row));
    if (head == nullptr) {
      head = new QTableWidgetItem;
      setVerticalHeaderItem(TableRow(row), head);
    }
    head->setText(text);
    head->setTextAlignment(alignment);
    return;
  }
  auto* cell = item(TableRow(row), TableCol(col));
  if (cell == nullptr) {
    cell = new QTableWidgetItem;
    setItem(TableRow(row), TableCol(col), cell);
  }
  cell->setText(text);
  cell->setTextAlignment(alignment);
}

std::string GridView::HeadText(int col) const {
  std::string text;
  for (int r = 0; r < fixedRows_; ++r) {
    if (r > 0) text += '\n';
    text += texts_[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)];
  }
  return text;
}

void GridView::ShowHeads() {
  for (int c = fixedCols_; c < cols_; ++c) {
    auto* head = horizontalHeaderItem(TableCol(c));
    if (head == nullptr) {
      head = new QTableWidgetItem;
      setHorizontalHeaderItem(TableCol(c), head);
    }
    head->setText(ToQString(HeadText(c)));
    head->setTextAlignment(fixedAlignments_[static_cast<std::size_t>(c)]);
  }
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
  if (corner_ == nullptr) return;
  const int frame = frameWidth();
  corner_->setGeometry(frame, frame, verticalHeader()->width(), horizontalHeader()->height());
  corner_->raise();
}

void GridView::ApplyWidths() {
  for (int c = 0; c < cols_; ++c) {
    const int px = TwipsToPixels(ColWidthTwips(c));
    if (c < fixedCols_) {
      verticalHeader()->setFixedWidth(px);
    } else {
      setColumnWidth(TableCol(c), px);
    }
  }
  PlaceCorner();
}

}  // namespace tavrock
