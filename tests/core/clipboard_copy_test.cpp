/*
 * Checks how a selection in a list or grid becomes clipboard text, and how
 * CopySelectionToClipboard reports the outcome. The two text builders are tested alone first, then
 * through the full call, which picks the builder by SourceKind, sets the clipboard and shows one
 * message.
 */
#include "core/clipboard_copy.h"

#include <gtest/gtest.h>

#include "messages/message_names.h"
#include "messages/message_table.h"
#include "scripted_platform.h"

namespace tavrock {
namespace {

// A grid of 8 rows by 4 columns: row 0 the heads, column 0 the rank.
GridSelectionModel SampleGrid(int firstRow, int lastRow, int firstCol, int lastCol) {
  // Cell texts carry their row number, so "P5" can come from nowhere but row 5, column 2.
  GridSelectionModel g;
  g.Cells.push_back({"Rk", "Name", "Pts", "Res"});
  for (int r = 1; r <= 7; ++r) {
    const std::string n = std::to_string(r);
    g.Cells.push_back({n, "Player " + n, "P" + n, "R" + n});
  }
  // The bounds are inclusive and stored unchecked, which lets tests pass reversed ones or ones
  // beyond rows 0 to 7 and columns 0 to 3.
  g.FirstRow = firstRow;
  g.LastRow = lastRow;
  g.FirstCol = firstCol;
  g.LastCol = lastCol;
  return g;
}

// The break stands before each row, so the text does not end with one, and an empty list gives an
// empty text.
TEST(ListClipboardText, EveryRowFollowsALineBreak) {
  EXPECT_EQ(ListClipboardText({"  1 Anna", "  3 Carl"}), "\r\n  1 Anna\r\n  3 Carl");
  EXPECT_EQ(ListClipboardText({}), "");
}

// The rank column is added although the selection starts at column 1.
TEST(GridClipboardText, SelectionFromRowOneGivesHeadsEmptyLineAndRows) {
  EXPECT_EQ(*GridClipboardText(SampleGrid(1, 2, 1, 3)),
            "Rk Name Pts Res\r\n"
            "\r\n"
            "1 Player 1 P1 R1\r\n"
            "2 Player 2 P2 R2\r\n");
}

// Rows 1 to 4 go between the heads and the empty line, cut to the same columns as the selection:
// here the rank and column 2.
TEST(GridClipboardText, RowsAboveTheSelectionComeFirst) {
  EXPECT_EQ(*GridClipboardText(SampleGrid(5, 6, 2, 2)),
            "Rk Pts\r\n"
            "1 P1\r\n"
            "2 P2\r\n"
            "3 P3\r\n"
            "4 P4\r\n"
            "\r\n"
            "5 P5\r\n"
            "6 P6\r\n");
}

TEST(GridClipboardText, SelectionDraggedUpwardsCopiesTheSameRectangle) {
  EXPECT_EQ(GridClipboardText(SampleGrid(6, 5, 3, 2)), GridClipboardText(SampleGrid(5, 6, 2, 3)));
}

// Each case goes one step past an edge: row 8, column 4 and row -1. The bounds are refused, not
// clamped.
TEST(GridClipboardText, SelectionOutsideTheGridIsRefused) {
  EXPECT_FALSE(GridClipboardText(SampleGrid(1, 8, 1, 1)).has_value());
  EXPECT_FALSE(GridClipboardText(SampleGrid(1, 2, 1, 4)).has_value());
  EXPECT_FALSE(GridClipboardText(SampleGrid(-1, 2, 1, 1)).has_value());
}

class CopySelectionTest : public ::testing::Test {
 protected:
  Model m;
  ScriptedPlatform p;
};

// An empty selection still replaces the old clipboard text and counts as a success, without a
// beep.
TEST_F(CopySelectionTest, ListWithoutSelectionPutsEmptyTextAndSaysCopied) {
  p.Clipboard = "old";
  CopySource s;
  s.SourceKind = CopySource::Kind::List;
  p.Expect(GetMessage(MsgSelectedLinesCopiedToThe, 1));
  CopySelectionToClipboard(m, p, s);
  EXPECT_EQ(p.Clipboard, "");
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text, GetMessage(MsgSelectedLinesCopiedToThe, 1));
  EXPECT_EQ(p.Messages[0].Text, "Selected lines copied to the ClipBoard");
  EXPECT_EQ(p.Beeps, 0);
  EXPECT_EQ(p.HourglassDepth, 0);
}

TEST_F(CopySelectionTest, GridSelectionGoesToTheClipboard) {
  CopySource s;
  s.SourceKind = CopySource::Kind::Grid;
  s.Grid = SampleGrid(1, 1, 1, 1);
  p.Expect(GetMessage(MsgSelectedLinesCopiedToThe, 1));
  CopySelectionToClipboard(m, p, s);
  EXPECT_EQ(p.Clipboard, "Rk Name\r\n\r\n1 Player 1\r\n");
  EXPECT_EQ(p.MessageTexts(), std::vector<std::string>{GetMessage(MsgSelectedLinesCopiedToThe, 1)});
}

// A default CopySource is neither list nor grid. It is refused before the clipboard is touched, so
// "kept" survives.
TEST_F(CopySelectionTest, OtherControlBeepsAndIsNotSupported) {
  p.Clipboard = "kept";
  p.Expect("Copy to ClipBoard not supported with this data");
  CopySelectionToClipboard(m, p, CopySource{});
  EXPECT_EQ(p.Clipboard, "kept");
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text, "Copy to ClipBoard not supported with this data");
  EXPECT_TRUE(p.Messages[0].Beep);
  EXPECT_EQ(p.HourglassDepth, 0);
}

TEST_F(CopySelectionTest, BrokenGridSelectionBeepsWithCopyError) {
  p.Clipboard = "old";
  CopySource s;
  s.SourceKind = CopySource::Kind::Grid;
  s.Grid = SampleGrid(3, 9, 1, 1);
  p.Expect(GetMessage(MsgErrorCopyingTextToThe, 1));
  CopySelectionToClipboard(m, p, s);
  // Unlike an unsupported control, a bad grid selection costs the user the old clipboard text.
  EXPECT_EQ(p.Clipboard, "");
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text, GetMessage(MsgErrorCopyingTextToThe, 1));
  EXPECT_TRUE(p.Messages[0].Beep);
  EXPECT_EQ(p.HourglassDepth, 0);
}

TEST_F(CopySelectionTest, MessagesFollowTheLanguage) {
  m.Language = 2;
  CopySource s;
  s.SourceKind = CopySource::Kind::List;
  s.ListRows = {"a"};
  p.Expect(GetMessage(MsgSelectedLinesCopiedToThe, 2));
  CopySelectionToClipboard(m, p, s);
  EXPECT_EQ(p.MessageTexts(), std::vector<std::string>{GetMessage(MsgSelectedLinesCopiedToThe, 2)});
}

}  // namespace
}  // namespace tavrock
