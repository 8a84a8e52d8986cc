/*
 * Sets the captions of a loading window from the catalogue's rules for it: the window's objectName
 * and the language go in, a list of captions comes back, and each text is put on the matching
 * control in whichever property that kind of widget shows.
 */
#include "messages/windows/catalogue_captions.h"

#include <QAbstractButton>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include "messages/window_captions.h"
#include "platform/qt/text_convert.h"
#include "widgets/two_line_caption.h"

namespace tavrock {

namespace {

void SetCaption(QWidget* control, const QString& text) {
  if (auto* box = qobject_cast<QGroupBox*>(control)) {
    box->setTitle(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(WrapsCaption(button) ? TwoLineCaption(text) : text);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(text);
  } else if (control->metaObject()->indexOfProperty("text") >= 0) {
    // The property check matters: setProperty with a name the class does not declare would add a
    // dynamic property and show nothing.
    control->setProperty("text", text);
  } else {
    control->setWindowTitle(text);
  }
}

}  // namespace

void ApplyCatalogueCaptions(QWidget* window, int language) {
  if (window == nullptr) return;
  const std::string name = FromQString(window->objectName());
  for (const Caption& caption : CatalogueCaptions(name, language)) {
    const QString text = ToQString(caption.text);
    if (caption.control.empty()) {
      window->setWindowTitle(text);
      continue;
    }
    // Descendants only: the frame of `wr` carries the window's own name.
    QWidget* control = window->findChild<QWidget*>(ToQString(caption.control));
    if (control == nullptr) continue;
    // Zero keeps the designed font; otherwise the size alone changes, on a copy of the control's
    // font.
    if (caption.font_point_size > 0) {
      QFont font = control->font();
      font.setPointSize(caption.font_point_size);
      control->setFont(font);
    }
    SetCaption(control, text);
  }
}

}  // namespace tavrock
