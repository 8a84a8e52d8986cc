#pragma once
// What a child window may ask of the program. The main window h1 is the one
// real host; a form is built on a host and never includes the main window's
// header, so a test can build it on a small fake (tests/windows/fake_host.h).
//
// A host offers:
//   - the model and the platform;
//   - the shell steps of tavrock::ShellSteps (status and selection windows,
//     menu items, repaint, end of the program);
//   - the other child forms by objectName: find, open once, close;
//   - running a menu item as if the user chose it (its gates included).

#include <QString>
#include <functional>

#include "core/shell_steps.h"

class QWidget;

namespace tavrock {
struct Model;
class Platform;
}  // namespace tavrock

class WindowHost : public tavrock::ShellSteps {
 public:
  virtual tavrock::Model& model() = 0;
  virtual tavrock::Platform& platform() = 0;

  // Adds a form as a child window and, unless `show` is false, shows and
  // activates it. Closing the form closes its frame.
  virtual void AddChild(QWidget* form, bool show = true) = 0;
  // The open child form of that objectName, or nullptr.
  virtual QWidget* FindChildForm(const QString& objectName) const = 0;
  // Brings the child of that objectName to the front when it is open; else
  // builds it with make(), adds it, runs its Load step (a ChildForm whose
  // Load refuses is closed again and nullptr returned) and shows it.
  virtual QWidget* OpenChildOnce(const QString& objectName, const std::function<QWidget*()>& make) = 0;
  template <typename Form, typename Make>
  Form* OpenChildOnce(const QString& objectName, Make make) {
    return static_cast<Form*>(OpenChildOnce(objectName, std::function<QWidget*()>([&] { return make(); })));
  }
  // Closes the child form of that objectName when it is open; its own close
  // step runs.
  void CloseChildForm(const QString& objectName);

  // Runs the menu item's command as if the user had chosen it.
  virtual void RunMenuItem(const QString& objectName) = 0;
  // The player and result windows hide the status window while they are open.
  virtual void HideStatusWindow() = 0;
  // The main window's caption: the program title, the date and the time with
  // that many blanks before and after the date.
  virtual void SetCaption(int blanksBeforeDate, int blanksAfterDate) = 0;
  // The area the child windows live in (for centring).
  virtual QWidget* ChildArea() const = 0;
};
