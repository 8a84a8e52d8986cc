/*
 * Shows the match program of one round in a grid, by table or by player according to one flag.
 * Fill has the rows computed and passes them to Show, which sets texts and column widths and
 * widens the frame where needed. FitGrid then sizes the grid to the frame, and does so again at
 * every resize.
 */
#include "draw/windows/frm_match_program.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <algorithm>

#include "core/model.h"
#include "draw/match_program.h"
#include "draw/windows/grid_fit.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/qt/text_convert.h"
#include "widgets/form_names.h"
#include "widgets/grid_view.h"
#include "widgets/grid_width.h"
#include "widgets/twips.h"

using namespace tavrock;

namespace {
// What the window takes around its grid, in twips.
constexpr int kGridWidthLess = 300;
// FitGrid and Show must use the same two allowances, or the frame would be widened to a size that
// does not fit the columns.
constexpr int kGridHeightLess = 600;
}  // namespace

MatchProgramView::MatchProgramView(WindowHost& host, bool byTable)
    : ChildForm(
          host, QString::fromLatin1(byTable ? FormName::MatchProgramByTable : FormName::MatchProgramByPlayer),
          byTable ? QStringLiteral("Match Program by Table") : QStringLiteral("Match Program by Player")),
      byTable_(byTable),
      maxWidthTwips_(byTable ? 6840 : 6480) {
  // The grid is in no layout, so nothing but FitGrid gives it its size.
  grid_ = new GridView(this);
  grid_->setObjectName(QStringLiteral("Grid1"));
  grid_->SetFixedRows(1);
  grid_->SetFixedCols(0);
  grid_->move(0, 0);
}

bool MatchProgramView::Load() {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(Frame())) {
    // No maximise button.
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
  }
  ApplyCatalogueCaptions(this, model().Language);
  SetStatedSize(maxWidthTwips_, byTable_ ? 5400 : 5430);
  QWidget* frame = Frame();
  QWidget* area = host().ChildArea();
  // Centres the frame vertically only. A frame taller than the area would get a negative position,
  // so it goes to 0: area 300 and frame 400 give -50, then 0.
  const int y = area != nullptr ? std::max(0, (area->height() - frame->height()) / 2) : frame->y();
  frame->move(TwipsToPixels(byTable_ ? 500 : 700), y);
  FitGrid();
  return true;
}

void MatchProgramView::Fill(int round) {
  Model& m = model();
  grid_->SetWaitPointer(true);
  // Override cursors are stacked in Qt, so this call needs its matching restore below.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Show(byTable_ ? MatchProgramByTable(m, platform(), round) : MatchProgramByPlayer(m, platform(), round));
  QApplication::restoreOverrideCursor();
  grid_->SetWaitPointer(false);
}

void MatchProgramView::Show(const MatchProgramGrid& g) {
  setWindowTitle(ToQString(g.Caption));
  // The number of widths sets the number of columns; CentredHeads and CentredCells are indexed by
  // the same columns and must be as long.
  const int cols = static_cast<int>(g.ColWidthsTwips.size());
  // Painting is held back until texts and widths are complete, so no half-filled grid appears.
  grid_->setUpdatesEnabled(false);
  grid_->SetCols(cols);
  grid_->SetRows(static_cast<int>(g.Cells.size()));
  for (int c = 0; c < cols; ++c) {
    const auto col = static_cast<std::size_t>(c);
    grid_->SetColWidthTwips(c, g.ColWidthsTwips[col]);
    grid_->SetFixedAlignment(c, g.CentredHeads[col] ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    grid_->SetColAlignment(c, g.CentredCells[col] ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
  }
  grid_->SetTexts(g.Cells);
  FitColumnsToTexts(grid_, g.ColWidthsTwips);
  grid_->setUpdatesEnabled(true);
  // The window widens where the columns need more than its designed width:
  // every column inside it.
  QWidget* frame = Frame();
  const int needed =
      ColumnsWidth(*grid_, frame->height() - TwipsToPixels(kGridHeightLess)) + TwipsToPixels(kGridWidthLess);
  // The new limit must be stored before WidenFrame, because the resize it causes can run FitGrid,
  // which would cut the frame back to the old limit.
  widestPixels_ = std::max(TwipsToPixels(maxWidthTwips_), needed);
  WidenFrame(needed);
  FitGrid();
}

void MatchProgramView::resizeEvent(QResizeEvent* event) {
  ChildForm::resizeEvent(event);
  FitGrid();
}

void MatchProgramView::FitGrid() {
  QWidget* frame = Frame();
  // A minimised or maximised frame has a size that must not be limited or used to size the grid.
  if (frame->isMinimized() || frame->isMaximized()) return;
  const int maxWidth = std::max(TwipsToPixels(maxWidthTwips_), widestPixels_);
  if (frame->width() > maxWidth) frame->resize(maxWidth, frame->height());
  // The grid: the window less 300 twips across and 600 down, within the
  // inside, and no wider than its columns.
  const int height = std::max(0, std::min(frame->height() - TwipsToPixels(kGridHeightLess), this->height()));
  // The smallest of the three widths wins, so no empty strip follows the last column. The height
  // is worked out first because ColumnsWidth depends on it.
  const int width =
      std::min({frame->width() - TwipsToPixels(kGridWidthLess), this->width(), ColumnsWidth(*grid_, height)});
  // A frame narrower than 300 twips would give a negative width, which becomes 0.
  grid_->resize(std::max(0, width), height);
}
