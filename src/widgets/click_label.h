#pragma once
// A label that reacts to a click (the " Toggle " labels of the setup
// window). It looks clickable: a pointing-hand cursor and link colours.

#include <QLabel>

class ClickLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
};
