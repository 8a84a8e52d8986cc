#include "widgets/child_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "widgets/twips.h"

namespace {

bool CanTakeFocus(const QWidget* w) {
  return w != nullptr && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

// An option of a group in which another option is the chosen one: the
// group is one stop of the tab order, on its chosen option.
bool IsUnchosenOption(const QWidget* w) {
  const auto* option = qobject_cast<const QRadioButton*>(w);
  if (option == nullptr || option->isChecked() || !option->autoExclusive()) return false;
  const QList<QRadioButton*> group =
      option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
  return std::any_of(group.begin(), group.end(), [option](const QRadioButton* other) {
    return other != option && other->autoExclusive() && other->isChecked();
  });
}

// The child form that holds a control (or whose frame it is).
ChildForm* FormOf(QWidget* w) {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(w)) return qobject_cast<ChildForm*>(frame->widget());
  for (; w != nullptr; w = w->parentWidget()) {
    if (auto* form = qobject_cast<ChildForm*>(w)) return form;
    if (w->isWindow()) return nullptr;
  }
  return nullptr;
}

// Alt and a character, nothing else.
bool IsAccessKey(const QKeyEvent* e) {
  return (e->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier && e->key() > Qt::Key_Space &&
         e->key() <= 0xff;
}

// The shown and enabled controls of the form whose caption gives them this
// access key: buttons, check boxes and options, a label's buddy, a frame.
std::vector<QWidget*> AccessKeyTargets(const ChildForm* form, const QKeySequence& key) {
  std::vector<QWidget*> targets;
  const QList<QWidget*> controls = form->findChildren<QWidget*>();
  for (QWidget* w : controls) {
    if (!w->isVisibleTo(form) || !w->isEnabled()) continue;
    QString caption;
    QWidget* target = w;
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      caption = button->text();
    } else if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && label->buddy() != nullptr) {
      caption = label->text();
      target = label->buddy();
    } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
      caption = frame->title();
    }
    if (!caption.isEmpty() && QKeySequence::mnemonic(caption) == key) targets.push_back(target);
  }
  return targets;
}

// A button is pressed (a check box or an option takes the focus too); a
// label's buddy or a frame's first control takes the focus.
void PressAccessKey(QWidget* target) {
  if (auto* button = qobject_cast<QAbstractButton*>(target)) {
    if (button->isCheckable() && CanTakeFocus(button)) button->setFocus(Qt::ShortcutFocusReason);
    button->click();
    return;
  }
  if (qobject_cast<QGroupBox*>(target) != nullptr) {
    for (QWidget* w = target->nextInFocusChain(); w != target && target->isAncestorOf(w);
         w = w->nextInFocusChain())
      if (CanTakeFocus(w) && (w->focusPolicy() & Qt::TabFocus)) {
        w->setFocus(Qt::ShortcutFocusReason);
        return;
      }
    return;
  }
  if (CanTakeFocus(target)) target->setFocus(Qt::ShortcutFocusReason);
}

// Sees Alt and a character before the focused control and the menu bar do.
// When a control of the form that has the focus carries that access key, the
// key is the form's: Qt's own shortcut map would find the menu bar's access
// key beside the control's and take turns between the two on each press.
// Two controls with the same key take the focus in turn.
class AccessKeyRouter : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    if (!IsAccessKey(key)) return false;
    ChildForm* form = FormOf(qobject_cast<QWidget*>(watched));
    if (form == nullptr) return false;
    const std::vector<QWidget*> targets =
        AccessKeyTargets(form, QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key->key()))));
    if (targets.empty()) return false;
    // Accepting the override keeps the key from the shortcut map; the key
    // press that follows is the form's and reaches no control.
    e->accept();
    if (e->type() == QEvent::KeyPress) {
      if (targets.size() == 1) {
        PressAccessKey(targets.front());
      } else {
        const QWidget* focus = QApplication::focusWidget();
        auto at = std::find(targets.begin(), targets.end(), focus);
        QWidget* next = at == targets.end() || at + 1 == targets.end() ? targets.front() : *(at + 1);
        if (CanTakeFocus(next)) next->setFocus(Qt::ShortcutFocusReason);
      }
    }
    return true;
  }
};

void RouteAccessKeys() {
  static QPointer<AccessKeyRouter> router;
  if (router != nullptr || QCoreApplication::instance() == nullptr) return;
  router = new AccessKeyRouter(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(router);
}

}  // namespace

ChildForm::ChildForm(WindowHost& host, const QString& objectName, const QString& caption) : host_(host) {
  setObjectName(objectName);
  setWindowTitle(caption);
  RouteAccessKeys();
}

void ChildForm::SetDefaultButton(QPushButton* button) {
  defaultButton_ = button;
  button->setDefault(true);
}

void ChildForm::SetCancelButton(QPushButton* button) { cancelButton_ = button; }

void ChildForm::SetFirstFocus(QWidget* control) { firstFocus_ = control; }

void ChildForm::SetTabOrder(std::initializer_list<QWidget*> controls) {
  QWidget* previous = nullptr;
  for (QWidget* control : controls) {
    if (previous != nullptr) QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

QWidget* ChildForm::FirstFocus() const {
  if (CanTakeFocus(firstFocus_)) return firstFocus_;
  for (QWidget* w = nextInFocusChain(); w != nullptr && w != this; w = w->nextInFocusChain()) {
    if (!isAncestorOf(w) || !CanTakeFocus(w) || !(w->focusPolicy() & Qt::TabFocus)) continue;
    if (auto* box = qobject_cast<QLineEdit*>(w); box != nullptr && box->isReadOnly()) continue;
    if (IsUnchosenOption(w)) continue;
    return w;
  }
  return nullptr;
}

void ChildForm::FocusFirstControl() {
  ShowFocusMark();
  if (QWidget* first = FirstFocus()) first->setFocus(Qt::OtherFocusReason);
}

void ChildForm::ShowFocusMark() {
  // Qt marks the focused control once a key has moved the focus; at the desk
  // the keyboard is the way from the start. A click takes the mark away.
  window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

void ChildForm::TakeFocus() {
  if (!isVisible()) return;
  ShowFocusMark();
  if (QWidget* focus = QApplication::focusWidget(); focus != nullptr && isAncestorOf(focus)) {
    focus->update();
    return;
  }
  QWidget* target = focusWidget();
  if (target == this || !CanTakeFocus(target)) target = FirstFocus();
  if (target != nullptr)
    target->setFocus(Qt::ActiveWindowFocusReason);
  else
    setFocus(Qt::ActiveWindowFocusReason);
}

void ChildForm::keyPressEvent(QKeyEvent* e) {
  const Qt::KeyboardModifiers modifiers = e->modifiers() & ~Qt::KeypadModifier;
  QPushButton* target = nullptr;
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    target = focused != nullptr && isAncestorOf(focused) ? focused : defaultButton_.data();
  } else if (e->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
    target = cancelButton_;
  }
  // Hidden means hidden in the window (a test may keep the window itself unshown).
  if (target == nullptr || !target->isVisibleTo(this) || !target->isEnabled()) {
    QWidget::keyPressEvent(e);
    return;
  }
  e->accept();
  // The click may close the window: nothing of it is used after.
  target->click();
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
  QSize stated(tavrock::TwipsToPixels(widthTwips), tavrock::TwipsToPixels(heightTwips));
  // Never past the host's child area, where the content lets it be smaller
  // (a grid or list then scrolls).
  if (const QWidget* area = VisibleArea()) stated = stated.boundedTo(area->size());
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
  // A window that grows after it was first shown (filled, then sized to its
  // content) could keep the strip it grew by unpainted: a light band at its
  // right edge. It is painted anew whole.
  update();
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

void ChildForm::WidenFrame(int frameWidth) {
  QWidget* frame = Frame();
  if (frame->isMinimized() || frame->isMaximized()) return;
  if (const QWidget* area = VisibleArea()) frameWidth = std::min(frameWidth, area->width());
  if (frame->width() < frameWidth) frame->resize(frameWidth, frame->height());
  KeepInsideHost();
}

const QWidget* ChildForm::VisibleArea() const {
  const QWidget* area = host_.ChildArea();
  return area != nullptr && area->isVisible() ? area : nullptr;
}

void ChildForm::KeepInsideHost() {
  const QWidget* area = VisibleArea();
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
