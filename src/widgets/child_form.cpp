#include "widgets/child_form.h"

#include <QEvent>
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
  sized_ = true;
}

bool ChildForm::event(QEvent* e) {
  const bool handled = QWidget::event(e);
  // The layout has run on the request: it knows what its controls need now.
  if (e->type() == QEvent::LayoutRequest) GrowToLayout();
  return handled;
}

void ChildForm::GrowToLayout() {
  if (!sized_ || layout() == nullptr) return;
  const QSize needed = layout()->totalMinimumSize();
  if (needed.width() <= width() && needed.height() <= height()) return;
  QWidget* frame = Frame();
  if (frame->isMinimized() || frame->isMaximized()) return;
  const QSize inner = size().expandedTo(needed);
  const QSize extra = frame != this ? frame->size() - size() : QSize(0, 0);
  const bool fixed = frame->minimumSize() == frame->maximumSize();
  setMinimumSize(minimumSize().expandedTo(needed));
  if (fixed) {
    frame->setFixedSize(inner + extra);
    if (frame != this) setFixedSize(inner);
  } else {
    resize(inner);
    if (frame != this) frame->resize(inner + extra);
  }
  KeepInsideHost();
}

void ChildForm::KeepInsideHost() {
  const QWidget* area = host_.ChildArea();
  QWidget* frame = Frame();
  if (area == nullptr) return;
  const QRect room = area->rect();
  const int x = std::max(0, std::min(frame->x(), room.width() - frame->width()));
  const int y = std::max(0, std::min(frame->y(), room.height() - frame->height()));
  if (x != frame->x() || y != frame->y()) frame->move(x, y);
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
