#include "results/windows/frm_double.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QVBoxLayout>
#include <algorithm>

#include "core/model.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/qt/text_convert.h"
#include "results/playoff/double_totals.h"
#include "widgets/form_names.h"
#include "widgets/grid_view.h"
#include "widgets/grid_width.h"
#include "widgets/text_widths.h"
#include "widgets/twips.h"

using namespace tavrock;

frmDouble::frmDouble(WindowHost& host)
    : ChildForm(host, QString::fromLatin1(FormName::DoubleTotals), QStringLiteral("Double Tournament")) {
  auto* layout = new QVBoxLayout(this);
  // The grid is the window less 150 twips on each side.
  const int margin = TwipsToPixels(150);
  layout->setContentsMargins(margin, margin, margin, margin);
  grid1_ = new GridView(this);
  grid1_->setObjectName(QStringLiteral("Grid1"));
  layout->addWidget(grid1_);
}

bool frmDouble::Load() {
  ApplyCatalogueCaptions(this, model().Language);
  const bool conversion = model().T.Setup.PointConversion != 0;
  SetStatedSize(conversion ? 9000 : 7600, 6000);
  // Wider than the columns need it never becomes.
  const int frameExtra = Frame() != this ? Frame()->width() - width() : 0;
  setMaximumWidth(TwipsToPixels(conversion ? 12200 : 7600) - frameExtra);
  CentreInHost();
  return true;
}

void frmDouble::Fill(const DoubleTotalsGrid& g) {
  setWindowTitle(ToQString(g.Caption));
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->setWindowTitle(windowTitle());
  grid1_->ClearTexts();
  grid1_->SetCols(g.Cols);
  grid1_->SetRows(static_cast<int>(g.Rows.size()));
  grid1_->SetFixedRows(2);
  TextWidths metrics(grid1_->font());
  for (int c = 0; c < g.Cols; ++c) {
    const std::size_t i = static_cast<std::size_t>(c);
    // The stated width, or what the column's widest text needs in this font.
    bool any = false;
    for (const auto& row : g.Rows) {
      if (i >= row.size()) continue;
      any = true;
      metrics.Add(row[i]);
    }
    const int needed = any ? metrics.Widest(g.WidthsTwips[i] / 15 - 10) + 10 : 0;
    grid1_->SetColWidthTwips(c, std::max(g.WidthsTwips[i], needed * 15));
    grid1_->SetFixedAlignment(c, (g.HeadCentred[i] ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    grid1_->SetColAlignment(c, (g.CellCentred[i] ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
  }
  // The grid is as wide as its columns in the platform's font, and the
  // window never narrower than the grid.
  HoldToColumns(*grid1_);
  const int needed = grid1_->minimumWidth() + 2 * TwipsToPixels(150);
  if (width() < needed) {
    setMaximumWidth(std::max(maximumWidth(), needed));
    QWidget* frame = Frame();
    const int extra = frame != this ? frame->width() - width() : 0;
    resize(needed, height());
    if (frame != this) frame->resize(needed + extra, frame->height());
    CentreInHost();
  }
  // The window is repainted while the last 22 rows are filled; the rows
  // before them go in at once.
  const int rows = static_cast<int>(g.Rows.size());
  const int atOnce = std::max(0, rows - 22);
  grid1_->SetTexts({g.Rows.begin(), g.Rows.begin() + atOnce});
  for (int r = atOnce; r < rows; ++r) {
    const auto& row = g.Rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < g.Cols && c < static_cast<int>(row.size()); ++c)
      grid1_->SetText(r, c, row[static_cast<std::size_t>(c)]);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
}
