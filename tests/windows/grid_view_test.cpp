/*
 * Checks the grid in two coordinate systems: Text, SetText and the selection count rows and
 * columns with the heads included, while the Qt model counts only the scrolling cells. With one
 * head row and one fixed column, Text(3, 2) is therefore model cell (2, 1). The helpers read what
 * the model shows, and Fill supplies a common content. The last tests put a grid beside a list and
 * a button and check that CopyActiveSelection takes its source from the focus and reports through
 * the scripted platform.
 */
#include "widgets/grid_view.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "messages/message_names.h"
#include "messages/message_table.h"
#include "platform/qt/text_convert.h"
#include "scripted_platform.h"
#include "widgets/list_copy.h"

namespace tavrock {
namespace {

// What the view shows, read through its model: the scrolling cells by the
// model's rows and columns, the heads by their sections.
QString Cell(const GridView& g, int row, int col) { return g.model()->index(row, col).data().toString(); }
// The role's value is read as an int, so the tests turn the expected flags into an int too.
int CellAlignment(const GridView& g, int row, int col) {
  return g.model()->index(row, col).data(Qt::TextAlignmentRole).toInt();
}
// Sections leave out the fixed column: with one fixed column, section 0 is grid column 1.
QString ColumnHead(const GridView& g, int section) {
  return g.model()->headerData(section, Qt::Horizontal).toString();
}
int ColumnHeadAlignment(const GridView& g, int section) {
  return g.model()->headerData(section, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
}
// Sections leave out the head rows: with one head row, section 2 is grid row 3.
QString RowHead(const GridView& g, int section) {
  return g.model()->headerData(section, Qt::Vertical).toString();
}

// A standings-like grid: 8 rows (row 0 the heads), 4 columns (column 0 the rank).
void Fill(GridView& g) {
  g.SetRows(8);
  g.SetCols(4);
  const char* heads[] = {"Rk", "Name", "Pts", "Res"};
  for (int c = 0; c < 4; ++c) g.SetText(0, c, heads[c]);
  // Each text carries its row number, and each column its own prefix, so a cell shifted by a row
  // or column shows up as a wrong text.
  for (int r = 1; r < 8; ++r) {
    const std::string n = std::to_string(r);
    g.SetText(r, 0, n);
    g.SetText(r, 1, "Player " + n);
    g.SetText(r, 2, "P" + n);
    g.SetText(r, 3, "R" + n);
  }
}

TEST(GridView, HeadRowAndFirstColumnStayOutOfTheScrollingCells) {
  GridView g;
  Fill(g);
  // Of 8 rows and 4 columns, one each goes to the heads, leaving 7 by 3.
  EXPECT_EQ(g.model()->rowCount(), 7);
  EXPECT_EQ(g.model()->columnCount(), 3);
  EXPECT_EQ(ColumnHead(g, 0), QStringLiteral("Name"));
  EXPECT_EQ(RowHead(g, 2), QStringLiteral("3"));
  EXPECT_EQ(Cell(g, 0, 0), QStringLiteral("Player 1"));
  // Cell (0, 0) belongs to both the head row and the fixed column, so neither header can show it;
  // a label of its own does.
  EXPECT_EQ(g.findChild<QLabel*>(QStringLiteral("GridCorner"))->text(), QStringLiteral("Rk"));
  EXPECT_EQ(g.Text(3, 2), "P3");
  EXPECT_EQ(g.Text(0, 3), "Res");
}

TEST(GridView, TwoHeadRowsAndNoFixedColumn) {
  GridView g;
  g.SetFixedRows(2);
  g.SetFixedCols(0);
  g.SetRows(5);
  g.SetCols(2);
  g.SetText(0, 1, "Round");
  g.SetText(1, 1, "Points");
  g.SetText(2, 0, "first");
  // Two of the five rows are heads, which leaves three; with no fixed column both columns scroll.
  EXPECT_EQ(g.model()->rowCount(), 3);
  EXPECT_EQ(g.model()->columnCount(), 2);
  EXPECT_FALSE(g.verticalHeader()->isVisibleTo(&g));
  // The texts of the two head rows share one section, joined by a line break.
  EXPECT_EQ(ColumnHead(g, 1), QStringLiteral("Round\nPoints"));
  EXPECT_EQ(Cell(g, 0, 0), QStringLiteral("first"));
}

TEST(GridView, ResizingKeepsTextsInside) {
  GridView g;
  Fill(g);
  g.SetRows(4);
  g.SetCols(3);
  EXPECT_EQ(g.Text(3, 2), "P3");
  EXPECT_EQ(g.Text(5, 1), "");
  // Rows 4 to 7 were dropped above; growing back to 8 rows must bring them back empty, not with
  // their old texts.
  g.SetRows(8);
  EXPECT_EQ(g.Text(5, 1), "");
  EXPECT_EQ(Cell(g, 0, 0), QStringLiteral("Player 1"));
}

TEST(GridView, SetTextsReplacesEveryTextAtOnce) {
  GridView g;
  Fill(g);
  // The three rows given are too short, one text too long and empty. The grid keeps its 8 by 4
  // size: the fifth text is dropped and missing ones become empty.
  g.SetTexts({{"No", "Who"}, {"1", "Anna", "A1", "x", "outside"}, {}});
  EXPECT_EQ(g.Rows(), 8);
  EXPECT_EQ(g.Cols(), 4);
  EXPECT_EQ(ColumnHead(g, 0), QStringLiteral("Who"));
  EXPECT_EQ(ColumnHead(g, 1), QString());  // a head not given is emptied
  EXPECT_EQ(g.findChild<QLabel*>(QStringLiteral("GridCorner"))->text(), QStringLiteral("No"));
  EXPECT_EQ(RowHead(g, 0), QStringLiteral("1"));
  EXPECT_EQ(Cell(g, 0, 0), QStringLiteral("Anna"));
  EXPECT_EQ(Cell(g, 0, 2), QStringLiteral("x"));
  EXPECT_EQ(g.Text(2, 1), "");  // rows not given are emptied
  EXPECT_EQ(RowHead(g, 6), QString());
  EXPECT_EQ(Cell(g, 6, 2), QString());
}

TEST(GridView, ColumnWidthsStayWhenRowsComeAndGo) {
  GridView g;
  Fill(g);
  g.SetColWidthTwips(1, 2700);
  g.SetRows(998);
  // 2700 twips at 15 a pixel are 180 pixels; the width must outlast both the growth to 998 rows
  // and the cut to 3.
  EXPECT_EQ(g.columnWidth(0), 180);
  g.SetRows(3);
  EXPECT_EQ(g.columnWidth(0), 180);
  EXPECT_EQ(g.model()->rowCount(), 2);
}

TEST(GridView, ASecondHeadRowTakesTheFirstRowIntoTheHeads) {
  GridView g;
  Fill(g);
  // Called after the texts are in, so grid row 1 has to move from the cells into the heads: 8 - 2
  // = 6 rows still scroll, and the first of them is grid row 2.
  g.SetFixedRows(2);
  EXPECT_EQ(g.model()->rowCount(), 6);
  EXPECT_EQ(ColumnHead(g, 0), QStringLiteral("Name\nPlayer 1"));
  EXPECT_EQ(RowHead(g, 0), QStringLiteral("2"));
  EXPECT_EQ(Cell(g, 0, 0), QStringLiteral("Player 2"));
  EXPECT_EQ(g.findChild<QLabel*>(QStringLiteral("GridCorner"))->text(), QStringLiteral("Rk\n1"));
}

TEST(GridView, WidthsInTwips) {
  GridView g;
  Fill(g);
  g.SetColWidthTwips(0, 600);
  g.SetColWidthTwips(1, 2700);
  // Fixed column 0 is drawn by the vertical header, so its 600 / 15 = 40 pixels are found there,
  // while grid column 1 is the model's column 0.
  EXPECT_EQ(g.verticalHeader()->width(), 40);
  EXPECT_EQ(g.columnWidth(0), 180);
  EXPECT_EQ(g.ColWidthTwips(1), 2700);
  EXPECT_EQ(TwipsToPixels(1440), 96);
}

TEST(GridView, AlignmentOfCellsAndHeadsPerColumn) {
  GridView g;
  Fill(g);
  g.SetColAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  g.SetFixedAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
  // Grid column 2 is model column 1; its cells and its head take separate alignments.
  EXPECT_EQ(CellAlignment(g, 4, 1), int(Qt::AlignRight | Qt::AlignVCenter));
  EXPECT_EQ(ColumnHeadAlignment(g, 1), int(Qt::AlignLeft | Qt::AlignVCenter));
  // Cells filled later take the column's alignment too.
  g.SetText(7, 2, "late");
  EXPECT_EQ(CellAlignment(g, 6, 1), int(Qt::AlignRight | Qt::AlignVCenter));
  EXPECT_EQ(CellAlignment(g, 4, 0), int(Qt::AlignLeft | Qt::AlignVCenter));
}

TEST(GridView, TextsAreWindows1252) {
  GridView g;
  Fill(g);
  // Byte F8 is the same letter in Latin-1, but 80 is the euro sign only in Windows-1252, so it
  // tells the two apart. Text must return the original bytes.
  g.SetText(1, 1, "S\xF8ren \x80");
  EXPECT_EQ(Cell(g, 0, 0), QString::fromUtf8("S\xC3\xB8ren \xE2\x82\xAC"));
  EXPECT_EQ(g.Text(1, 1), "S\xF8ren \x80");
}

TEST(GridView, RectangularSelectionInOldGridCoordinates) {
  GridView g;
  Fill(g);
  // The corners are given in reverse, as when dragging upwards and to the left, and must come back
  // in order: rows 2 to 5 by columns 1 to 3 make 4 * 3 = 12 cells.
  g.SetSelection(5, 3, 2, 1);
  const auto s = g.CurrentSelection();
  EXPECT_EQ(s.FirstRow, 2);
  EXPECT_EQ(s.LastRow, 5);
  EXPECT_EQ(s.FirstCol, 1);
  EXPECT_EQ(s.LastCol, 3);
  EXPECT_EQ(g.selectionModel()->selectedIndexes().size(), 12);
}

TEST(GridView, SelectionIsKeptOffTheHeads) {
  GridView g;
  Fill(g);
  // Each corner is drawn into the scrolling cells: 0 becomes 1, and 99 becomes the last row 7 or
  // the last column 3.
  g.SetSelection(0, 0, 99, 99);
  const auto s = g.CurrentSelection();
  EXPECT_EQ(s.FirstRow, 1);
  EXPECT_EQ(s.LastRow, 7);
  EXPECT_EQ(s.FirstCol, 1);
  EXPECT_EQ(s.LastCol, 3);
}

TEST(GridView, WithoutSelectionTheCurrentCellCounts) {
  GridView g;
  Fill(g);
  // NoUpdate moves the current cell without selecting it. Model cell (3, 1) is grid row 4, column
  // 2.
  g.selectionModel()->setCurrentIndex(g.model()->index(3, 1), QItemSelectionModel::NoUpdate);
  g.clearSelection();
  const auto s = g.CurrentSelection();
  EXPECT_EQ(s.FirstRow, 4);
  EXPECT_EQ(s.LastRow, 4);
  EXPECT_EQ(s.FirstCol, 2);
  EXPECT_EQ(s.LastCol, 2);
}

TEST(GridView, HighlightingSwitch) {
  GridView g;
  Fill(g);
  g.SetHighlight(false);
  EXPECT_FALSE(g.Highlight());
  // With the highlight colour equal to the background, a selection stays in force but cannot be
  // seen.
  EXPECT_EQ(g.palette().color(QPalette::Active, QPalette::Highlight),
            g.palette().color(QPalette::Active, QPalette::Base));
  g.SetHighlight(true);
  EXPECT_NE(g.palette().color(QPalette::Active, QPalette::Highlight),
            g.palette().color(QPalette::Active, QPalette::Base));
}

// A child window with a list, a grid and a button.
class CopyWindowTest : public ::testing::Test {
 protected:
  CopyWindowTest() {
    auto* layout = new QVBoxLayout(&window);
    list = new QListWidget(&window);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->addItems({QStringLiteral("  1 Anna"), QStringLiteral("  2 Bert"), QStringLiteral("  3 Carl")});
    grid = new GridView(&window);
    Fill(*grid);
    button = new QPushButton(QStringLiteral("Exit"), &window);
    layout->addWidget(list);
    layout->addWidget(grid);
    layout->addWidget(button);
    window.show();
  }
  // The Qt parent of the three widgets, which it deletes, so the plain pointers below need no
  // delete.
  QWidget window;
  QListWidget* list;
  GridView* grid;
  QPushButton* button;
  Model m;
  ScriptedPlatform p;
};

TEST_F(CopyWindowTest, ListCopiesSelectedRowsInListOrder) {
  // Selected from the bottom up, yet the copy must follow the list's order. A line break stands
  // before each line, the first included.
  list->item(2)->setSelected(true);
  list->item(0)->setSelected(true);
  list->setFocus();
  p.Expect(GetMessage(MsgSelectedLinesCopiedToThe, 1));
  CopyActiveSelection(&window, m, p);
  EXPECT_EQ(p.Clipboard, "\r\n  1 Anna\r\n  3 Carl");
  EXPECT_EQ(p.MessageTexts(), std::vector<std::string>{GetMessage(MsgSelectedLinesCopiedToThe, 1)});
}

TEST_F(CopyWindowTest, GridCopiesRowsAboveAnEmptyLineAndTheSelection) {
  // Rows 5 and 6 of columns 2 and 3 are marked. The copy puts rows 0 to 4 before the empty line
  // and adds fixed column 0 to each row, but leaves out unmarked column 1.
  grid->SetSelection(5, 2, 6, 3);
  grid->setFocus();
  p.Expect(GetMessage(MsgSelectedLinesCopiedToThe, 1));
  CopyActiveSelection(&window, m, p);
  EXPECT_EQ(p.Clipboard,
            "Rk Pts Res\r\n1 P1 R1\r\n2 P2 R2\r\n3 P3 R3\r\n4 P4 R4\r\n"
            "\r\n"
            "5 P5 R5\r\n6 P6 R6\r\n");
  EXPECT_EQ(p.MessageTexts(), std::vector<std::string>{GetMessage(MsgSelectedLinesCopiedToThe, 1)});
}

TEST_F(CopyWindowTest, ButtonOrNoWindowIsNotSupported) {
  button->setFocus();
  const std::string refused = GetMessage(MsgCopyToClipBoardNotSupported, 1);
  p.Expect(refused);
  p.Expect(refused);
  CopyActiveSelection(&window, m, p);
  // Without a window the copy is refused just as with the focus on the button: one message and one
  // beep each time, and the clipboard stays empty.
  CopyActiveSelection(nullptr, m, p);
  EXPECT_EQ(p.MessageTexts(), (std::vector<std::string>{refused, refused}));
  EXPECT_EQ(p.Beeps, 2);
  EXPECT_EQ(p.Clipboard, "");
}

}  // namespace
}  // namespace tavrock
