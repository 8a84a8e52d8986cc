/*
 * Turns the blank-padded gap in a button caption into a line break and marks such buttons with a
 * dynamic property.
 */
#include "widgets/two_line_caption.h"

#include <QAbstractButton>
#include <QRegularExpression>

namespace {
const char* const WrapsCaptionProperty = "tavrockWrapsCaption";
}  // namespace

QString TwoLineCaption(const QString& caption) {
  static const QRegularExpression gap(QStringLiteral(" {2,}"));
  QString text = caption.trimmed();
  // The trim came first, so leading blanks cannot be taken for the gap.
  const QRegularExpressionMatch match = gap.match(text);
  if (match.hasMatch()) text.replace(match.capturedStart(), match.capturedLength(), QStringLiteral("\n"));
  return text;
}

void SetTwoLineCaption(QAbstractButton* button, const QString& caption) {
  button->setProperty(WrapsCaptionProperty, true);
  button->setText(TwoLineCaption(caption));
}

// A button never marked has no such property, which reads as false.
bool WrapsCaption(const QAbstractButton* button) { return button->property(WrapsCaptionProperty).toBool(); }
