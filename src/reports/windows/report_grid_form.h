#pragma once
// What the two grid windows of the reports share (the sanctioned report and
// the master list): one grid, Grid1, filled from rows of cells, that follows
// the window's size and a window that is never wider than designed.

#include <QWidget>
#include <string>
#include <vector>

#include "widgets/child_form.h"

class QResizeEvent;
namespace tavrock {
class GridView;
}

class ReportGridForm : public ChildForm {
  Q_OBJECT

 public:
  // widthTwips, heightTwips: the designed size; the grid is 300 twips less
  // wide and 600 twips less high than the window.
  ReportGridForm(WindowHost& host, const QString& objectName, const QString& caption, int widthTwips,
                 int heightTwips);

  bool Load() override;
  // Row 0 the heading row, column 0 the fixed column; every cell of an
  // earlier filling is replaced. A column whose stated width would clip a
  // text in the platform's font is widened, and the window with it.
  void Fill(const std::vector<std::vector<std::string>>& rows, const std::vector<int>& widthsTwips,
            const std::vector<Qt::Alignment>& cellAligns, const std::vector<Qt::Alignment>& headAligns);
  tavrock::GridView* Grid1() const { return grid_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitGrid();
  // The grid's height for the window's present size.
  int GridHeight() const;

  tavrock::GridView* grid_ = nullptr;
  int widestPixels_ = 0;  // the widest the frame may be dragged: designed, or what the columns need
  int widthTwips_;
  int heightTwips_;
};
