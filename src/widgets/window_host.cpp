/*
 * Closes a form found through the host's lookup; nullptr does nothing.
 */
#include "widgets/window_host.h"

#include <QWidget>

void WindowHost::CloseChildForm(const QString& objectName) {
  if (QWidget* form = FindChildForm(objectName)) form->close();
}
