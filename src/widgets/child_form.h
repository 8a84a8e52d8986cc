#pragma once
// The base of every child window: its host, its Load and Activate steps, its
// size and place, and its keyboard.
//
// The keyboard, the same in every window (MDI children are no dialogs, so Qt
// gives them none of this by itself):
//   - Enter (Return, or the keypad's Enter) presses the focused button, or
//     else the window's default button, unless the focused control uses Enter
//     itself; Escape presses the cancel button. A hidden or disabled button
//     is not pressed.
//   - While a control of the window has the focus, the window's access keys
//     (Alt and the letter after "&" in a caption) win over the menu bar's.
//   - The host calls TakeFocus when the window opens or comes to the front.
//
// A new window:
//   class frmExample : public ChildForm {
//    public:
//     explicit frmExample(WindowHost& host)
//         : ChildForm(host, FormName::Example, QStringLiteral("Caption")) { ...controls... }
//     bool Load() override { SetStatedSize(4800, 3600); CentreInHost(); return true; }
//   };
// and its command opens it with host.OpenChildOnce<frmExample>(...).

#include <QPointer>
#include <QString>
#include <QWidget>
#include <initializer_list>

#include "widgets/window_host.h"

class QKeyEvent;
class QPushButton;

class ChildForm : public QWidget {
  Q_OBJECT

 public:
  ChildForm(WindowHost& host, const QString& objectName, const QString& caption);

  // Runs once, after the form is added to the host and before it is shown.
  // False: the form refuses to open (it said why); the host closes it.
  virtual bool Load() { return true; }
  // Runs each time another child window hands the activation to this one.
  virtual void Activate() {}

  // Gives the keyboard focus to a control of this window when none of its
  // controls has it: to the control that had it when the window was left,
  // else to the one SetFirstFocus named, else to the first control of the
  // tab order that takes an entry (a locked box does not).
  void TakeFocus();

  WindowHost& host() const { return host_; }
  tavrock::Model& model() const { return host_.model(); }
  tavrock::Platform& platform() const { return host_.platform(); }

 protected:
  // The window's stated outer size in twips. The window is never smaller
  // than that, nor than its content needs in the platform's font.
  void SetStatedSize(int widthTwips, int heightTwips);
  // Centres the window (its frame, when it has one) in the host's child area.
  void CentreInHost();
  // Centres the window's frame on the screen the host's child area is on
  // (never left of or above the area's corner); in the host's child area
  // when there is no screen to centre on.
  void CentreOnScreen();
  // Places the window's frame at these twips in the host's child area;
  // Centred centres it along that axis.
  static constexpr int Centred = -1;
  void PlaceInHost(int leftTwips, int topTwips);
  // Makes the size fixed at what SetStatedSize chose (windows that cannot be
  // resized).
  void FixSize();
  // The frame of the child window, or the form itself before it is added.
  QWidget* Frame() const;
  // Moves the window's frame back inside the host's child area where it
  // runs past the area's right or bottom edge (never past its left or top).
  // The sizes and places bounded by the area are bounded once it is shown.
  void KeepInsideHost();
  // Widens the frame to `frameWidth` pixels where it is narrower, but never
  // past the width of the host's child area, and keeps it inside the area.
  void WidenFrame(int frameWidth);

  // A text set after the window took its size (a caption, a player's name)
  // may need more room than its control has: the window then grows to what
  // its layout needs, and stays inside the host's child area.
  bool event(QEvent* e) override;

  // The button that Enter presses, and the one that Escape presses.
  void SetDefaultButton(QPushButton* button);
  void SetCancelButton(QPushButton* button);
  // The control that takes the focus when the window opens, when it is not
  // the first of the tab order.
  void SetFirstFocus(QWidget* control);
  // Puts the focus on the control a window takes when it opens (a window
  // shown again as if new).
  void FocusFirstControl();
  // Chains the tab order through these controls, in this order.
  static void SetTabOrder(std::initializer_list<QWidget*> controls);

  void keyPressEvent(QKeyEvent* e) override;

 private:
  void GrowToLayout();
  // The host's child area once it is shown (before, its size means nothing).
  const QWidget* VisibleArea() const;
  QWidget* FirstFocus() const;
  void ShowFocusMark();

  WindowHost& host_;
  bool sized_ = false;  // SetStatedSize has run
  QPointer<QPushButton> defaultButton_;
  QPointer<QPushButton> cancelButton_;
  QPointer<QWidget> firstFocus_;
};
