/*
 * Builds a window holding one list of text lines in a fixed-width font, so that the columns of the
 * summary line up. The constructor makes the list and sets the smallest width that shows a full
 * row, Load dresses the frame and sets the stated size, and Fill puts in the lines. Later size
 * changes go through resizeEvent to FitList, which caps the frame's width and fits the list inside
 * it.
 */
#include "reports/windows/tsummary.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

#include "core/model.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/qt/program_fonts.h"
#include "platform/qt/text_convert.h"
#include "widgets/form_names.h"
#include "widgets/twips.h"

using namespace tavrock;

namespace {
constexpr int kWidth = 10000;
constexpr int kHeight = 6435;
}  // namespace

tsummary::tsummary(WindowHost& host)
    : ChildForm(host, QString::fromLatin1(FormName::Summary), QStringLiteral("Tournament Summary")) {
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("List1"));
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setUniformItemSizes(true);
  list_->setTextElideMode(Qt::ElideNone);
  list_->setFont(FixedFont(9.75));
  QPalette light = list_->palette();
  light.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
  list_->setPalette(light);
  list_->move(TwipsToPixels(120), TwipsToPixels(120));
  // The widest summary line (a top-eight row, about 80 characters) fits.
  const QFontMetrics metrics(list_->font());
  // Room for 82 characters, the list's border on both sides and the vertical scroll bar, so that
  // the bar does not cover the end of the widest row.
  const int content = metrics.horizontalAdvance(QString(82, QLatin1Char('X'))) + 2 * list_->frameWidth() +
                      list_->verticalScrollBar()->sizeHint().width();
  list_->resize(std::max(TwipsToPixels(10095), content), TwipsToPixels(5820));
  setMinimumWidth(list_->width() + TwipsToPixels(240));
  setFocusProxy(list_);
}

bool tsummary::Load() {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(Frame())) {
    // CustomizeWindowHint drops the default title bar buttons, so the frame gets just those named
    // here; there is no maximize button.
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
  }
  SetStatedSize(kWidth, kHeight);
  CentreInHost();
  ApplyCatalogueCaptions(this, model().Language);
  FitList();
  return true;
}

void tsummary::Fill(const std::vector<std::string>& lines) {
  list_->clear();
  for (const std::string& line : lines) list_->addItem(ToQString(line));
  // Row 1 is the second line. NoUpdate makes it current without selecting it, so the selection
  // stays empty until the user picks lines.
  if (list_->count() > 1) list_->setCurrentRow(1, QItemSelectionModel::NoUpdate);
}

void tsummary::resizeEvent(QResizeEvent* event) {
  ChildForm::resizeEvent(event);
  FitList();
}

void tsummary::FitList() {
  QWidget* frame = Frame();
  if (frame->isMinimized() || frame->isMaximized()) return;
  const QMargins margins = frame != this ? frame->contentsMargins() : QMargins();
  const int chrome = margins.left() + margins.right();
  const int widest = std::max(TwipsToPixels(kWidth), minimumWidth() + chrome);
  // This resize can bring the code back here through resizeEvent. The frame then is no wider than
  // the limit, so the second pass goes on to size the list and the recursion ends.
  if (frame != this && frame->width() > widest) frame->resize(widest, frame->height());
  const int w = std::min(frame->width() - TwipsToPixels(300), width() - TwipsToPixels(120));
  const int h = std::min(frame->height() - TwipsToPixels(600), height() - TwipsToPixels(120));
  list_->resize(std::max(0, w), std::max(0, h));
}
