#include "players/windows/search.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPalette>
#include <QResizeEvent>
#include <algorithm>

#include "core/model.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/qt/program_fonts.h"
#include "platform/qt/text_convert.h"
#include "widgets/twips.h"

using namespace tavrock;

namespace {

// Sizes and places in twips.
constexpr int kWindowWidth = 7245;
constexpr int kWindowHeight = 3700;  // also the lowest the window may be dragged
constexpr int kMargin = 60;
constexpr int kDataWidth = 4260;  // List2 and Text1, on the left
constexpr int kGap = 120;
constexpr int kNamesWidth = 2700;  // List1, on the right
constexpr int kTextHeight = 315;

const QColor kGrey(0xC0, 0xC0, 0xC0);
const QColor kWindowGrey(0x80, 0x80, 0x80);

void MakeGrey(QWidget* w) {
  QPalette grey = w->palette();
  grey.setColor(QPalette::Base, kGrey);
  w->setPalette(grey);
}

QLabel* BorderLabel(QWidget* parent, const char* name, const char* caption) {
  auto* label = new QLabel(QString::fromLatin1(caption), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFrameShape(QFrame::Box);
  label->setAutoFillBackground(true);
  QPalette light = label->palette();
  light.setColor(QPalette::Window, kGrey);
  label->setPalette(light);
  return label;
}

}  // namespace

search::search(WindowHost& host)
    : ChildForm(host, QStringLiteral("search"), QStringLiteral("Search Player Data")) {
  QPalette dark = palette();
  dark.setColor(QPalette::Window, kWindowGrey);
  setPalette(dark);
  setAutoFillBackground(true);

  list2_ = new QListWidget(this);
  list2_->setObjectName(QStringLiteral("List2"));
  list2_->setFont(FixedFont(8.25));
  list2_->setSelectionMode(QAbstractItemView::SingleSelection);
  MakeGrey(list2_);

  text1_ = new QLineEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  MakeGrey(text1_);

  list1_ = new QListWidget(this);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  MakeGrey(list1_);

  label1_ = BorderLabel(this, "Label1", " Enter search string ");
  label2_ = BorderLabel(this, "Label2", " DblClick to display player data ");

  connect(text1_, &QLineEdit::textChanged, this, [this] { Text1Change(); });
  connect(list1_, &QListWidget::itemDoubleClicked, this, &search::List1DblClick);
  setFocusProxy(text1_);
}

bool search::Load() {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(Frame())) {
    // A sizable tool-window border: no minimise or maximise button.
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  }
  ApplyCatalogueCaptions(this, model().Language);
  label1_->adjustSize();
  label2_->adjustSize();
  SetStatedSize(kWindowWidth, kWindowHeight);
  // Never narrower than both columns with their labels need, nor lower than
  // the labels, the search text and a few lines of each list.
  const QSize least(MinimumInnerWidth(), TwipsToPixels(kWindowHeight) - (Frame()->height() - height()));
  const QSize extra = Frame()->size() - size();
  setMinimumSize(least);  // grows the form when it is smaller
  if (Frame() != this) Frame()->resize(size().expandedTo(least) + extra);
  // Never dragged lower than designed.
  QWidget* frame = Frame();
  if (frame != this) frame->setMinimumHeight(frame->height());
  // Centred on the screen, as the window is designed.
  CentreOnScreen();

  rows_ = SearchNameRows(model());
  list1_->clear();
  for (const SearchNameRow& row : rows_) {
    auto* item = new QListWidgetItem(ToQString(row.Name), list1_);
    item->setData(Qt::UserRole, row.PlayerNo);
  }
  list2_->clear();
  PlaceControls();
  return true;
}

void search::Activate() { text1_->setFocus(); }

void search::Text1Change() {
  const std::string text = FromQString(text1_->text());
  const std::vector<bool> selected = SearchSelection(rows_, text);
  for (int i = 0; i < list1_->count(); ++i)
    list1_->item(i)->setSelected(selected[static_cast<std::size_t>(i)]);
  if (text.empty()) list2_->clear();
}

void search::List1DblClick(QListWidgetItem* item) {
  if (item == nullptr) return;
  const int player = item->data(Qt::UserRole).toInt();
  list2_->clear();
  for (const std::string& line : PlayerDataLines(model(), platform(), player))
    list2_->addItem(ToQString(line));
}

void search::resizeEvent(QResizeEvent* event) {
  ChildForm::resizeEvent(event);
  QWidget* frame = Frame();
  if (frame->isMinimized() || frame->isMaximized()) return;
  if (frame->height() < TwipsToPixels(kWindowHeight))
    frame->resize(frame->width(), TwipsToPixels(kWindowHeight));
  PlaceControls();
}

int search::DataWidth() const { return std::max(TwipsToPixels(kDataWidth), label1_->width()); }

int search::MinimumInnerWidth() const {
  const int margin = TwipsToPixels(kMargin);
  return margin + DataWidth() + TwipsToPixels(kGap) + std::max(TwipsToPixels(kNamesWidth), label2_->width()) +
         margin;
}

// From the bottom up, as designed: the two labels under the lists, the
// search text above the first label, the data list above the search text,
// the name list beside them down to the labels. The name list takes the
// width that is left.
void search::PlaceControls() {
  const int margin = TwipsToPixels(kMargin);
  const int dataWidth = DataWidth();
  const int namesLeft = margin + dataWidth + TwipsToPixels(kGap);
  const int namesWidth = std::max(label2_->width(), width() - namesLeft - margin);
  const int labelHeight = std::max(label1_->height(), label2_->height());
  const int labelTop = height() - margin - labelHeight;
  const int textHeight = std::max(TwipsToPixels(kTextHeight), text1_->sizeHint().height());
  const int textTop = labelTop - TwipsToPixels(90) - textHeight;
  list2_->setGeometry(margin, margin, dataWidth, std::max(0, textTop - 2 * margin));
  text1_->setGeometry(margin, textTop, dataWidth, textHeight);
  list1_->setGeometry(namesLeft, margin, namesWidth, std::max(0, labelTop - TwipsToPixels(100) - margin));
  label1_->move(margin, labelTop);
  label2_->move(namesLeft, labelTop);
}
