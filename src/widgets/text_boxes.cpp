/*
 * Strips forbidden characters from line edits as the user types or pastes, and formats point
 * values.
 */
#include "widgets/text_boxes.h"

#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/platform.h"

namespace tavrock {

void RefuseForbiddenCharacters(QLineEdit* box, Platform& platform) {
  // textEdited is not emitted for setText, so the correction below does not run this again.
  QObject::connect(box, &QLineEdit::textEdited, box, [box, &platform](const QString& text) {
    if (!text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\r')) &&
        !text.contains(QLatin1Char('\n')))
      return;
    QString cleaned = text;
    cleaned.remove(QLatin1Char('"')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    // Taken before setText moves the cursor: after pasting a"b"c it goes from 5 to 3.
    const int cursor = box->cursorPosition() - static_cast<int>(text.size() - cleaned.size());
    box->setText(cleaned);
    box->setCursorPosition(std::max(0, cursor));
    platform.Beep();
    box->setFocus();
  });
}

std::string PointValueText(double value) {
  if (value == std::floor(value)) return std::to_string(static_cast<long long>(value));
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace tavrock
