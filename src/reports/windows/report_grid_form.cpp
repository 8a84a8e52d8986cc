/*
 * Holds one grid in a child window and keeps the two sizes in step. Fill loads the rows, widens
 * columns whose texts need it, and from their total width sets how wide the frame may become. Each
 * resize then goes through FitGrid, which cuts the frame back to that limit and fits the grid
 * inside it. Before the first Fill the designed width is the limit.
 */
#include "reports/windows/report_grid_form.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <algorithm>

#include "core/model.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/qt/text_convert.h"
#include "widgets/grid_view.h"
#include "widgets/grid_width.h"
#include "widgets/text_widths.h"
#include "widgets/twips.h"

using namespace tavrock;

ReportGridForm::ReportGridForm(WindowHost& host, const QString& objectName, const QString& caption,
                               int widthTwips, int heightTwips)
    : ChildForm(host, objectName, caption), widthTwips_(widthTwips), heightTwips_(heightTwips) {
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
  setPalette(grey);
  setAutoFillBackground(true);
  grid_ = new GridView(this);
  grid_->setObjectName(QStringLiteral("Grid1"));
  grid_->move(TwipsToPixels(120), TwipsToPixels(120));
}

bool ReportGridForm::Load() {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(Frame())) {
    // A sizable border without a maximise button.
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
  }
  SetStatedSize(widthTwips_, heightTwips_);
  CentreInHost();
  ApplyCatalogueCaptions(this, model().Language);
  FitGrid();
  return true;
}

void ReportGridForm::Fill(const std::vector<std::vector<std::string>>& rows,
                          const std::vector<int>& widthsTwips, const std::vector<Qt::Alignment>& cellAligns,
                          const std::vector<Qt::Alignment>& headAligns) {
  grid_->setUpdatesEnabled(false);
  const int cols = static_cast<int>(widthsTwips.size());
  grid_->SetRows(2);
  grid_->SetCols(cols);
  grid_->SetFixedRows(1);
  grid_->SetFixedCols(1);
  grid_->ClearTexts();
  // At least two rows stay, so an empty or heading-only filling still leaves a body row below the
  // fixed one.
  grid_->SetRows(std::max<int>(2, static_cast<int>(rows.size())));
  TextWidths cells(grid_->font());
  TextWidths heads(grid_->horizontalHeader()->font());
  constexpr int kPadding = 12;
  for (int c = 0; c < cols; ++c) {
    const std::size_t i = static_cast<std::size_t>(c);
    int need = TwipsToPixels(widthsTwips[i]);
    bool any = false;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      // Rows may be shorter than the column count. A column without a text keeps its stated width.
      if (i >= rows[r].size() || rows[r][i].empty()) continue;
      any = true;
      (r == 0 ? heads : cells).Add(rows[r][i]);
    }
    const int fits = need - kPadding;
    // A column of 60 pixels whose widest text takes 70 becomes 70 + 12 = 82 pixels, handed on as
    // 82 * 15 = 1230 twips.
    if (any) need = std::max(need, std::max(heads.Widest(fits), cells.Widest(fits)) + kPadding);
    grid_->SetColWidthTwips(c, need * 15);
    grid_->SetColAlignment(c, cellAligns[i]);
    grid_->SetFixedAlignment(c, headAligns[i]);
  }
  grid_->SetTexts(rows);
  grid_->setUpdatesEnabled(true);
  // The window widens where the columns need more than its designed width:
  // every column inside it, unless the main window's area is narrower (the
  // grid then scrolls).
  QWidget* frame = Frame();
  const QMargins margins = frame != this ? frame->contentsMargins() : QMargins();
  const int chrome = margins.left() + margins.right();
  const int columns = ColumnsWidth(*grid_, GridHeight());
  // FitGrid takes 300 twips off the frame's width, while inside the form the grid has 120 twips on
  // each side. At 15 twips a pixel that is 20 pixels against 16 plus chrome, so the second sum
  // wins once the borders take more than 4 pixels.
  const int needed = std::max(columns + TwipsToPixels(300), columns + TwipsToPixels(240) + chrome);
  // Set before WidenFrame, because a resize leads to FitGrid, which would cut the frame back to
  // the old limit.
  widestPixels_ = std::max(TwipsToPixels(widthTwips_), needed);
  WidenFrame(needed);
  FitGrid();
}

void ReportGridForm::resizeEvent(QResizeEvent* event) {
  ChildForm::resizeEvent(event);
  FitGrid();
}

void ReportGridForm::FitGrid() {
  QWidget* frame = Frame();
  if (frame->isMinimized() || frame->isMaximized()) return;
  const int widest = std::max(TwipsToPixels(widthTwips_), widestPixels_);
  // This resize can come back here through resizeEvent, but the frame is then no wider than the
  // limit, so it ends there. A form without a separate frame is not resized.
  if (frame != this && frame->width() > widest) frame->resize(widest, frame->height());
  // The grid takes the window's size less 300 twips across and 600 down, but
  // never runs past the inside of the window nor past its columns.
  const int h = GridHeight();
  const int w =
      std::min({frame->width() - TwipsToPixels(300), width() - TwipsToPixels(120), ColumnsWidth(*grid_, h)});
  grid_->resize(std::max(0, w), h);
}

int ReportGridForm::GridHeight() const {
  return std::max(0, std::min(Frame()->height() - TwipsToPixels(600), height() - TwipsToPixels(120)));
}
