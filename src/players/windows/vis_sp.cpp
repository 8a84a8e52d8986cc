#include "players/windows/vis_sp.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QPalette>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>
#include <functional>

#include "core/model.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/platform.h"
#include "platform/qt/text_convert.h"
#include "widgets/grid_view.h"
#include "widgets/grid_width.h"
#include "widgets/text_widths.h"
#include "widgets/twips.h"

using namespace tavrock;

namespace {

// Sizes in twips.
constexpr int kWindowWidth = 7000;  // also the widest the window may be dragged
constexpr int kWindowHeight = 5640;
constexpr int kGridWidthLess = 300;
constexpr int kGridHeightLess = 600;
constexpr int kGridLeft = 60;
constexpr int kGridTop = 60;
constexpr int kCellPadding = 10;  // pixels a cell's text keeps clear of its borders

const QColor kDarkGrey(0x40, 0x40, 0x40);

}  // namespace

vis_sp::vis_sp(WindowHost& host)
    : ChildForm(host, QString::fromLatin1(Name), QStringLiteral("List of players sorted by name")) {
  QPalette dark = palette();
  dark.setColor(QPalette::Window, kDarkGrey);
  setPalette(dark);
  setAutoFillBackground(true);
  grid_ = new GridView(this);
  grid_->setObjectName(QStringLiteral("Grid1"));
  grid_->SetSelectWholeRows(false);
  setFocusProxy(grid_);
}

bool vis_sp::Load() {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(Frame())) {
    // No maximise button.
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
  }
  ApplyCatalogueCaptions(this, model().Language);
  SetStatedSize(kWindowWidth, kWindowHeight);
  QWidget* frame = Frame();
  // Never dragged wider than designed (or than the columns need).
  if (frame != this) frame->setMaximumWidth(std::max(TwipsToPixels(kWindowWidth), frame->width()));
  CentreOnScreen();
  PlaceGrid();
  return true;
}

void vis_sp::ShowList(const PlayerListGrid& list) {
  Hourglass hourglass(platform());
  setWindowTitle(ToQString(list.Caption));
  if (QWidget* frame = Frame(); frame != this) frame->setWindowTitle(ToQString(list.Caption));
  const int cols = static_cast<int>(list.ColWidthsTwips.size());
  const int rows = static_cast<int>(list.Cells.size());
  grid_->ClearTexts();
  grid_->SetCols(cols);
  grid_->SetRows(std::max(rows, 2));
  grid_->SetFixedRows(1);
  grid_->SetFixedCols(1);
  for (int c = 0; c < cols; ++c) {
    const auto col = static_cast<std::size_t>(c);
    grid_->SetColWidthTwips(c, std::max(list.ColWidthsTwips[col], NeededWidthTwips(list, c)));
    grid_->SetFixedAlignment(c,
                             (list.CentredHeads[col] ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    if (c > 0)
      grid_->SetColAlignment(c,
                             (list.CentredCells[col] ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
  }
  grid_->SetTexts(list.Cells);
  grid_->scrollToTop();
  grid_->horizontalScrollBar()->setValue(0);
  FitFrameToColumns();
}

// A column is as wide as designed, or wider when a text of it needs more
// in the grid's font, so that no cell is cut.
int vis_sp::NeededWidthTwips(const PlayerListGrid& list, int col) const {
  TextWidths cells(grid_->font());
  TextWidths heads(grid_->horizontalHeader()->font());
  for (std::size_t r = 0; r < list.Cells.size(); ++r) {
    const auto& row = list.Cells[r];
    if (static_cast<std::size_t>(col) >= row.size()) continue;
    (r == 0 ? heads : cells).Add(row[static_cast<std::size_t>(col)]);
  }
  // A text no wider than the designed width less the padding changes nothing.
  const int fits = list.ColWidthsTwips[static_cast<std::size_t>(col)] / 15 - kCellPadding;
  const int widest = std::max(heads.Widest(fits), cells.Widest(fits));
  return (widest + kCellPadding) * 15;
}

// The window may grow beyond its designed width when its columns need more:
// every column and the vertical scroll bar stay in view.
void vis_sp::FitFrameToColumns() {
  QWidget* frame = Frame();
  if (frame == this) return;
  const int gridHeight = frame->height() - TwipsToPixels(kGridHeightLess);
  const int needed = ColumnsWidth(*grid_, gridHeight) + TwipsToPixels(kGridWidthLess);
  frame->setMaximumWidth(std::max(TwipsToPixels(kWindowWidth), needed));
  WidenFrame(needed);
  PlaceGrid();
}

void vis_sp::resizeEvent(QResizeEvent* event) {
  ChildForm::resizeEvent(event);
  PlaceGrid();
}

// The grid is the window's outer size less 300 twips across and 600 down,
// and never reaches past the window's inside (its frame may take more than
// the designed border and title bar), nor past its columns.
void vis_sp::PlaceGrid() {
  QWidget* frame = Frame();
  if (frame->isMinimized()) return;
  const int left = TwipsToPixels(kGridLeft);
  const int top = TwipsToPixels(kGridTop);
  const int h = std::min(frame->height() - TwipsToPixels(kGridHeightLess), height() - top);
  const int w = std::min(
      {frame->width() - TwipsToPixels(kGridWidthLess), width() - left, ColumnsWidth(*grid_, std::max(0, h))});
  grid_->setGeometry(left, top, std::max(0, w), std::max(0, h));
}

namespace {

void ShowWith(WindowHost& host, const std::function<PlayerListGrid(Model&, Platform&)>& build) {
  auto* form =
      host.OpenChildOnce<vis_sp>(QString::fromLatin1(vis_sp::Name), [&host] { return new vis_sp(host); });
  if (form == nullptr) return;
  form->ShowList(build(host.model(), host.platform()));
}

}  // namespace

void ShowPlayerMasterList(WindowHost& host) {
  ShowWith(host, [](Model& m, Platform& p) { return PlayerMasterListGrid(m, p); });
}

void ShowPlayersByName(WindowHost& host) { ShowWith(host, PlayersByNameGrid); }

void ShowPlayersByRating(WindowHost& host) { ShowWith(host, PlayersByRatingGrid); }
