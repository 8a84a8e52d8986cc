#pragma once
// Edit, Copy to ClipBoard (mnu_copyc) on the window side: finds the list or
// grid that has the focus in the active child window and hands its selection
// to CopySelectionToClipboard.

#include "core/clipboard_copy.h"
#include "core/model.h"
#include "platform/platform.h"

class QWidget;

namespace tavrock {

// The selection of `focused` as the copy sees it: a QListWidget gives its
// selected rows in list order, a GridView its texts and selection; any other
// widget (or none) gives a source the copy refuses. A widget inside a list or
// grid (its viewport) counts as that list or grid.
CopySource CopySourceOf(QWidget* focused, QWidget* stopAt = nullptr);

// The whole command for the active child window (a QMdiSubWindow or the form
// inside it; null when no child is open): the control that has the focus in
// it is copied.
void CopyActiveSelection(QWidget* activeChild, const Model& m, Platform& p);

}  // namespace tavrock
