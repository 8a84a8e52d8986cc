/*
 * Dresses a text label as a link and emits clicked as soon as a mouse button goes down on it,
 * whichever button that is.
 */
#include "widgets/click_label.h"

#include <QPalette>

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setCursor(Qt::PointingHandCursor);
  QPalette look = palette();
  look.setColor(QPalette::WindowText, look.color(QPalette::Link));
  setPalette(look);
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
}

void ClickLabel::mousePressEvent(QMouseEvent* e) {
  QLabel::mousePressEvent(e);
  emit clicked();
}
