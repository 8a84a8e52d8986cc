#include "widgets/child_form.h"

#include <QLayout>
#include <QMdiSubWindow>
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
  QSize content = layout() != nullptr ? layout()->totalMinimumSize() : minimumSizeHint();
  content = content.expandedTo(sizeHint()).expandedTo(QSize(0, 0));
  const QSize stated(tavrock::TwipsToPixels(widthTwips), tavrock::TwipsToPixels(heightTwips));
  const QSize inner = (stated - extra).expandedTo(content);
  setMinimumSize(content);
  resize(inner);
  if (frame != this) frame->resize(inner + extra);
}

void ChildForm::CentreInHost() {
  QWidget* area = host_.ChildArea();
  QWidget* frame = Frame();
  if (area == nullptr) return;
  const int x = std::max(0, (area->width() - frame->width()) / 2);
  const int y = std::max(0, (area->height() - frame->height()) / 2);
  frame->move(x, y);
}
