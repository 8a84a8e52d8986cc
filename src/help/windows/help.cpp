#include "help/windows/help.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "core/model.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/qt/text_convert.h"
#include "widgets/form_names.h"
#include "widgets/twips.h"

using namespace tavrock;

namespace {

// Sizes and places in twips.
constexpr int kWindowWidth = 7600;  // also the widest the window may be dragged
constexpr int kWindowHeight = 6435;
constexpr int kWindowTop = 900;
constexpr int kListLeft = 120;
constexpr int kListTop = 120;
constexpr int kListWidth = 7215;
constexpr int kListHeightLess = 550;  // the list is the window's height less this

const QColor kWindowGrey(0x80, 0x80, 0x80);
const QColor kListGrey(0xC0, 0xC0, 0xC0);

// The list's width in pixels: 7215 twips, or wider when the longest help
// line needs more in the platform's font, so that no line is cut. The
// separators are left out: a rule of hyphens may run past the right edge.
int ListWidthFor(const QListWidget& list) {
  ReadMeList text;
  FillReadMe(text, 1);
  const QFontMetrics metrics(list.font());
  int widest = 0;
  for (const ReadMeItem& item : text)
    if (item.Text.find_first_not_of('-') != std::string::npos)
      widest = std::max(widest, metrics.horizontalAdvance(ToQString(item.Text)));
  // The item's own margins, the list's frame and its vertical scroll bar.
  const int chrome = 2 * list.frameWidth() + list.verticalScrollBar()->sizeHint().width() + 12;
  return std::max(TwipsToPixels(kListWidth), widest + chrome);
}

}  // namespace

Help::Help(WindowHost& host)
    : ChildForm(host, QString::fromLatin1(FormName::Help), QStringLiteral("ReadMe")) {
  QPalette grey = palette();
  grey.setColor(QPalette::Window, kWindowGrey);
  setPalette(grey);
  setAutoFillBackground(true);

  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("List1"));
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setSortingEnabled(false);
  list_->setUniformItemSizes(true);
  list_->setTextElideMode(Qt::ElideNone);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette light = list_->palette();
  light.setColor(QPalette::Base, kListGrey);
  list_->setPalette(light);
  listWidth_ = ListWidthFor(*list_);
  list_->setGeometry(TwipsToPixels(kListLeft), TwipsToPixels(kListTop), listWidth_,
                     TwipsToPixels(kWindowHeight - kListHeightLess));
  setFocusProxy(list_);
}

int Help::MaxFrameWidth() const {
  return TwipsToPixels(kWindowWidth) + listWidth_ - TwipsToPixels(kListWidth);
}

bool Help::Load() {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(Frame())) {
    // A sizable border without a maximise button.
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
  }
  // MaxFrameWidth is 7600 twips unless the platform's font needs more.
  SetStatedSize(MaxFrameWidth() * 15, kWindowHeight);
  QWidget* frame = Frame();
  const QWidget* area = host().ChildArea();
  const QScreen* screen = area != nullptr ? area->screen() : this->screen();
  const int screenWidth = screen != nullptr ? screen->geometry().width() : frame->width();
  frame->move(std::max(0, (screenWidth - frame->width()) / 2), TwipsToPixels(kWindowTop));
  Resize();
  ApplyCatalogueCaptions(this, model().Language);
  return true;
}

bool Help::ListIsEmpty() const { return list_->count() == 0; }

void Help::FillList(int language) {
  FillReadMe(items_, language);
  list_->clear();
  for (const ReadMeItem& item : items_) {
    auto* row = new QListWidgetItem(ToQString(item.Text), list_);
    row->setData(Qt::UserRole, item.ItemData);
  }
  for (int row : ReadMeHeadingRows(items_)) list_->item(row)->setSelected(true);
}

void Help::ScrollToChapter(int menuIndex) {
  const int row = ReadMeTopRow(items_, menuIndex);
  if (row < 0 || row >= list_->count()) return;
  list_->scrollToItem(list_->item(row), QAbstractItemView::PositionAtTop);
}

void Help::ShowAndActivate() {
  QWidget* frame = Frame();
  frame->show();
  show();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub != nullptr && sub->mdiArea() != nullptr)
    sub->mdiArea()->setActiveSubWindow(sub);
  list_->setFocus();
}

void Help::resizeEvent(QResizeEvent* event) {
  ChildForm::resizeEvent(event);
  Resize();
}

void Help::Resize() {
  QWidget* frame = Frame();
  if (frame->isMinimized() || frame->isMaximized()) return;
  if (frame->width() > MaxFrameWidth()) frame->resize(MaxFrameWidth(), frame->height());
  // The window's height less 550 twips, but never past the bottom of the
  // window's inside (its frame may take more than the designed title bar)
  // and never below zero.
  const int byFrame = frame->height() - TwipsToPixels(kListHeightLess);
  const int byInside = height() - TwipsToPixels(kListTop);
  list_->resize(listWidth_, std::max(0, std::min(byFrame, byInside)));
}
