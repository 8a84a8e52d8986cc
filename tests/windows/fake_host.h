#pragma once
// A host for one form without the main window: it keeps the forms it is
// given in a plain area widget, records the shell steps and menu items it is
// asked for, and opens nothing else. A form under test is built on it with
//   FakeHost host(model, platform);
//   auto* form = host.Open(new frmTie(host));

#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "core/model.h"
#include "platform/platform.h"
#include "platform/qt/text_convert.h"
#include "widgets/child_form.h"
#include "widgets/window_host.h"

namespace tavrock::testing {

class FakeHost : public WindowHost {
 public:
  FakeHost(Model& model, Platform& platform) : model_(model), platform_(platform) { area_.resize(1024, 768); }

  Model& model() override { return model_; }
  Platform& platform() override { return platform_; }

  void AddChild(QWidget* form, bool show = true) override {
    form->setParent(&area_);
    form->setAttribute(Qt::WA_DeleteOnClose);
    forms_.push_back(form);
    if (show) form->show();
  }
  QWidget* FindChildForm(const QString& objectName) const override {
    for (const QPointer<QWidget>& form : forms_)
      if (form && form->objectName() == objectName && !form->isHidden()) return form;
    return nullptr;
  }
  QWidget* OpenChildOnce(const QString& objectName, const std::function<QWidget*()>& make) override {
    if (QWidget* open = FindChildForm(objectName)) return open;
    QWidget* form = make();
    AddChild(form, false);
    if (auto* child = qobject_cast<ChildForm*>(form); child != nullptr && !child->Load()) {
      form->close();
      return nullptr;
    }
    form->show();
    return form;
  }
  // Opens a form built on this host as OpenChildOnce would.
  template <typename Form>
  Form* Open(Form* form) {
    return static_cast<Form*>(OpenChildOnce(form->objectName(), [form] { return form; }));
  }

  void RunMenuItem(const QString& objectName) override { Log("menu " + FromQString(objectName)); }
  void HideStatusWindow() override { Log("hide status"); }
  void SetCaption(int before, int after) override {
    Log("caption " + std::to_string(before) + " " + std::to_string(after));
  }
  QWidget* ChildArea() const override { return const_cast<QWidget*>(&area_); }

  void ShowSelectionWindow() override { Log("show selection"); }
  void HideSelectionWindow() override { Log("hide selection"); }
  void CloseSelectionWindow() override { Log("close selection"); }
  void EnableMenuItem(const std::string& name, bool enabled) override {
    Log((enabled ? "enable " : "disable ") + name);
  }
  void UpdateMenusFromSetup(bool enableToo) override { Log(enableToo ? "menus both ways" : "menus disable"); }
  void ShowTournamentStatus() override { Log("status"); }
  void Repaint() override {}
  void EndProgram() override { Log("end"); }

  // The steps asked for, in order.
  const std::vector<std::string>& Steps() const { return steps_; }

 private:
  void Log(const std::string& step) { steps_.push_back(step); }

  Model& model_;
  Platform& platform_;
  QWidget area_;
  std::vector<QPointer<QWidget>> forms_;
  std::vector<std::string> steps_;
};

}  // namespace tavrock::testing
