#include "widgets/grid_width.h"

#include <QEvent>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

#include "widgets/grid_view.h"

namespace tavrock {

namespace {

// The widest the grid may be for its window to stay inside the main
// window's area, from how much the window now takes around it.
int RoomInArea(const GridView& grid) {
  const QWidget* frame = grid.parentWidget();
  while (frame != nullptr && qobject_cast<const QMdiSubWindow*>(frame) == nullptr)
    frame = frame->parentWidget();
  if (frame == nullptr || frame->parentWidget() == nullptr || !frame->parentWidget()->isVisible())
    return QWIDGETSIZE_MAX;
  return std::max(0, frame->parentWidget()->width() - (frame->width() - grid.width()));
}

void Refit(GridView& grid) {
  const int width = ColumnsWidth(grid, grid.height());
  grid.setMinimumWidth(std::min(width, RoomInArea(grid)));
  grid.setMaximumWidth(width);
}

// Refits its grid when the grid's height changes: the vertical scroll bar
// comes or goes.
class ColumnsHold : public QObject {
 public:
  static constexpr const char* kName = "ColumnsHold";
  explicit ColumnsHold(GridView& grid) : QObject(&grid), grid_(grid) {
    setObjectName(QString::fromLatin1(kName));
    grid.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == &grid_ && e->type() == QEvent::Resize) {
      const auto* resize = static_cast<QResizeEvent*>(e);
      if (resize->size().height() != resize->oldSize().height()) Refit(grid_);
    }
    return false;
  }

 private:
  GridView& grid_;
};

}  // namespace

int ColumnsWidth(const GridView& grid, int height) {
  const QHeaderView* heads = grid.horizontalHeader();
  const QHeaderView* fixed = grid.verticalHeader();
  const int frame = 2 * grid.frameWidth();
  const int headHeight = heads->isHidden() ? 0 : std::max(heads->height(), heads->sizeHint().height());
  const bool scrolls = headHeight + fixed->length() + frame > height;
  return (fixed->isHidden() ? 0 : fixed->width()) + heads->length() + frame +
         (scrolls ? grid.verticalScrollBar()->sizeHint().width() : 0);
}

void HoldToColumns(GridView& grid) {
  if (grid.findChild<QObject*>(QString::fromLatin1(ColumnsHold::kName), Qt::FindDirectChildrenOnly) ==
      nullptr)
    new ColumnsHold(grid);
  Refit(grid);
}

}  // namespace tavrock
