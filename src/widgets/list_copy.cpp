/*
 * Climbs from the focused widget through its parents to the nearest grid or list and fills a
 * CopySource from it under a wait pointer. CopyActiveSelection starts that climb at the child
 * window's focus widget and passes the result on.
 */
#include "widgets/list_copy.h"

#include <QApplication>
#include <QListWidget>

#include "platform/qt/text_convert.h"
#include "widgets/grid_view.h"

namespace tavrock {

namespace {

CopySource FromList(QListWidget& list) {
  CopySource s;
  s.SourceKind = CopySource::Kind::List;
  list.viewport()->setCursor(Qt::WaitCursor);
  for (int i = 0; i < list.count(); ++i) {
    const QListWidgetItem* row = list.item(i);
    if (row->isSelected()) s.ListRows.push_back(FromQString(row->text()));
  }
  list.viewport()->unsetCursor();
  return s;
}

CopySource FromGrid(GridView& grid) {
  CopySource s;
  s.SourceKind = CopySource::Kind::Grid;
  grid.SetWaitPointer(true);
  s.Grid = grid.CopyModel();
  grid.SetWaitPointer(false);
  return s;
}

}  // namespace

CopySource CopySourceOf(QWidget* focused, QWidget* stopAt) {
  for (QWidget* w = focused; w != nullptr; w = w->parentWidget()) {
    if (auto* grid = qobject_cast<GridView*>(w)) return FromGrid(*grid);
    if (auto* list = qobject_cast<QListWidget*>(w)) return FromList(*list);
    // Tested after both casts, so stopAt may itself be the grid or list; its parents are not
    // looked at.
    if (w == stopAt || w->isWindow()) break;
  }
  return CopySource{};
}

void CopyActiveSelection(QWidget* activeChild, const Model& m, Platform& p) {
  // With no child the null focus skips the loop and gives a default CopySource.
  QWidget* focused = activeChild != nullptr ? activeChild->focusWidget() : nullptr;
  CopySelectionToClipboard(m, p, CopySourceOf(focused, activeChild));
}

}  // namespace tavrock
