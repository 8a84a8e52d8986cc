#include "reports/windows/report_grid_form.h"

#include <QMdiSubWindow>
#include <QResizeEvent>
#include <algorithm>

#include "core/model.h"
#include "messages/windows/catalogue_captions.h"
#include "widgets/grid_view.h"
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

void ReportGridForm::Fill(const std::vector<std::vector<std::string>>& rows) {
  grid_->ClearTexts();
  const int cols = rows.empty() ? 1 : static_cast<int>(rows.front().size());
  grid_->SetCols(cols);
  grid_->SetRows(std::max<int>(2, static_cast<int>(rows.size())));
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      grid_->SetText(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
}

void ReportGridForm::resizeEvent(QResizeEvent* event) {
  ChildForm::resizeEvent(event);
  FitGrid();
}

void ReportGridForm::FitGrid() {
  QWidget* frame = Frame();
  if (frame->isMinimized() || frame->isMaximized()) return;
  const int widest = TwipsToPixels(widthTwips_);
  if (frame != this && frame->width() > widest && widest >= minimumWidth())
    frame->resize(widest, frame->height());
  // The grid takes the window's size less 300 twips across and 600 down, but
  // never runs past the inside of the window.
  const int w = std::min(frame->width() - TwipsToPixels(300), width() - TwipsToPixels(120));
  const int h = std::min(frame->height() - TwipsToPixels(600), height() - TwipsToPixels(120));
  grid_->resize(std::max(0, w), std::max(0, h));
}
