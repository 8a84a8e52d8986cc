#include "widgets/child_form.h"

#include <QLayout>
#include <QMdiSubWindow>
#include <QScreen>
#include <algorithm>

#include "widgets/twips.h"

ChildForm::ChildForm(WindowHost& host, const QString& objectName, const QString& caption) : host_(host) {
  setObjectName(objectName);
  setWindowTitle(caption);
}

QWidget* ChildForm::Frame() const {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) return frame;
  return const_cast<ChildForm*>(this);
}

void ChildForm::SetStatedSize(int widthTwips, int heightTwips) {
  QWidget* frame = Frame();
  // What the frame adds around the form: title bar and borders.
  QSize extra(0, 0);
  if (frame != this) {
    const QMargins margins = frame->contentsMargins();
    extra = QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
  }
  QSize content = minimumSizeHint();
  if (layout() != nullptr) {
    // Texts set since the layout last ran count too.
    for (QWidget* child : findChildren<QWidget*>())
      if (child->layout() != nullptr) child->layout()->invalidate();
    layout()->invalidate();
    layout()->activate();
    content = layout()->totalMinimumSize();
  }
  content = content.expandedTo(sizeHint()).expandedTo(QSize(0, 0));
  const QSize stated(tavrock::TwipsToPixels(widthTwips), tavrock::TwipsToPixels(heightTwips));
  // The caption is never cut either: its text, the icon and the title
  // bar's buttons.
  if (frame != this) {
    const int titleHeight = std::max(extra.height() - extra.width() / 2, 16);
    const int titleWidth = frame->fontMetrics().horizontalAdvance(windowTitle()) + 5 * titleHeight;
    content = content.expandedTo(QSize(titleWidth - extra.width(), 0));
  }
  const QSize inner = (stated - extra).expandedTo(content);
  setMinimumSize(content);
  resize(inner);
  if (frame != this) frame->resize(inner + extra);
}

void ChildForm::CentreInHost() { PlaceInHost(Centred, Centred); }

void ChildForm::CentreOnScreen() {
  QWidget* frame = Frame();
  const QWidget* area = host_.ChildArea();
  const QScreen* screen = area != nullptr ? area->screen() : this->screen();
  if (screen != nullptr && area != nullptr) {
    const QPoint centre = area->mapFromGlobal(screen->geometry().center());
    frame->move(std::max(0, centre.x() - frame->width() / 2), std::max(0, centre.y() - frame->height() / 2));
  } else {
    CentreInHost();
  }
}

void ChildForm::PlaceInHost(int leftTwips, int topTwips) {
  QWidget* area = host_.ChildArea();
  QWidget* frame = Frame();
  if (area == nullptr) return;
  const int x =
      leftTwips == Centred ? (area->width() - frame->width()) / 2 : tavrock::TwipsToPixels(leftTwips);
  const int y =
      topTwips == Centred ? (area->height() - frame->height()) / 2 : tavrock::TwipsToPixels(topTwips);
  frame->move(std::max(0, x), std::max(0, y));
}

void ChildForm::FixSize() {
  QWidget* frame = Frame();
  frame->setFixedSize(frame->size());
  if (frame != this) setFixedSize(size());
}
