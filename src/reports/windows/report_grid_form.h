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
  // Row 0 the heading row; every cell of an earlier filling is replaced.
  void Fill(const std::vector<std::vector<std::string>>& rows);
  tavrock::GridView* Grid1() const { return grid_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitGrid();

  tavrock::GridView* grid_ = nullptr;
  int widthTwips_;
  int heightTwips_;
};
