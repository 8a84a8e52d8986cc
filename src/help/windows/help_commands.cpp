#include "help/windows/help_commands.h"

#include "core/model.h"
#include "help/windows/help.h"
#include "widgets/form_names.h"
#include "widgets/window_host.h"

void ReadMeCommand(WindowHost& host, int index) {
  const QString name = QString::fromLatin1(FormName::Help);
  auto* form = qobject_cast<Help*>(host.FindChildForm(name));
  if (form == nullptr) {
    form = host.OpenChildOnce<Help>(name, [&host] { return new Help(host); });
    if (form == nullptr) return;
  }
  // A list filled once keeps its text and the user's selection, whatever the
  // language is now; the window is then neither shown nor brought forward.
  if (form->ListIsEmpty()) {
    form->FillList(host.model().Language);
    // French has no help text either: its empty window still comes up, as
    // the German one does, with the French caption.
    form->ShowAndActivate();
  }
  form->ScrollToChapter(index);
}
