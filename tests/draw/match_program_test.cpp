// The match program: the round choice, the two views' grids and the two
// printouts' pages, worked out by hand.

#include "draw/match_program.h"

#include <gtest/gtest.h>

#include <string>

#include "core/gates.h"
#include "desk_fixture.h"
#include "messages/message_names.h"

namespace tavrock {
namespace {

using testing::DeskTest;
using Lines = std::vector<std::string>;

// Compares the match program's grids and printed pages with texts laid out by hand, for small
// tournaments whose scores, names and round state are changed between calls. Expected columns are
// built with Pad, which fills with blanks up to the width and leaves a longer text uncut. Captions
// and page headers hold the platform's fixed clock time, 14:30:00. The by-player printout depends
// on sort keys that must be filled before its pages are built.
std::string Pad(std::string s, std::size_t width) {
  s.resize(std::max(s.size(), width), ' ');
  return s;
}

class MatchProgramTest : public DeskTest {
 protected:
  // 8 players; round 1: byes 2 and 5, tables 1-3, 4-6, 7-8.
  void MakeRoundOne() {
    Make(8, 4);
    DrawByHand(1, {{1, 3}, {4, 6}, {7, 8}}, {2, 5});
    SaveAll();
  }
  Lines Header(int page) const {
    return {"", m.T.PageHeader + "14:30:00 Page  " + std::to_string(page) + " ", ""};
  }
};

TEST_F(MatchProgramTest, GatesAndRoundChoice) {
  Make(8, 4);
  for (int report : {ReportViewByTable, ReportViewByPlayer, ReportPrintByTable, ReportPrintByPlayer}) {
    p.Messages.clear();
    // Report numbers below 10 are the views and the others the printouts; each group has its own
    // refusal text.
    const bool view = report < 10;
    p.Expect(M(view ? MsgThereIsNoMatchProgram : MsgNoMatchProgramYet));
    EXPECT_FALSE(PassesGates(m, p, MatchProgramGates(report)));
  }
  T().Round.CurrentRound = 3;
  T().Round.RoundsCompleted = 2;
  EXPECT_TRUE(PassesGates(m, p, MatchProgramGates(ReportViewByTable)));
  EXPECT_EQ(MatchProgramRoundLines(m), (Lines{"Round 3", "Round 2", "Round 1"}));
  EXPECT_EQ(RoundOfLine(m, 0), 3);
  EXPECT_EQ(RoundOfLine(m, 2), 1);
}

TEST_F(MatchProgramTest, ResultTexts) {
  Make(8, 4);
  struct Case {
    int conversion, a, b, drawn;
    std::string text;
  };
  // 0-0 without drawn duels prints as blanks, while 99 prints as 0, which keeps an entered 0-0
  // apart from a missing result. Without conversion the drawn duels are ignored. With conversion
  // and two drawn duels but no scores, the text is five blanks instead of three.
  for (const Case& c : {Case{0, 0, 0, 0, "   "}, Case{0, 99, 99, 0, "0-0"}, Case{0, 0, 0, 1, "   "},
                        Case{0, 2, 1, 0, "2-1"}, Case{1, 0, 0, 0, "   "}, Case{1, 99, 99, 1, "0-0-1"},
                        Case{1, 0, 0, 2, "     "}, Case{1, 2, 1, 0, "2-1-0"}, Case{1, 0, 2, 1, "0-2-1"}}) {
    T().Setup.PointConversion = c.conversion;
    EXPECT_EQ(MatchResultText(T(), MatchSlot{1, 1, 2, c.a, c.b, c.drawn}), c.text);
  }
}

TEST_F(MatchProgramTest, ViewByTableShowsTheByesFirst) {
  MakeRoundOne();
  T().Matches.at(1, 1).ScoreA = 2;
  T().Matches.at(1, 1).ScoreB = 1;

  const MatchProgramGrid g = MatchProgramByTable(m, p, 1);

  EXPECT_EQ(g.Caption, M(MsgMatchProgramByTableFor) + "1" + M(MsgAt) + "14:30:00");
  EXPECT_EQ(g.ColWidthsTwips, (std::vector<int>{500, 500, 2100, 500, 2100, 500}));
  // Row 0 holds the titles, rows 1 and 2 the byes and rows 3 to 5 the tables. Row 6 stays empty,
  // because the two byes leave only three tables.
  ASSERT_EQ(g.Cells.size(), 7u);  // Int(8 / 2) + 1 rows and one per bye
  EXPECT_EQ(g.Cells[0], (Lines{"Table", "No.", "Player ", "Result", "Player", "No."}));
  EXPECT_EQ(g.Cells[1], (Lines{"   ", "  2", Pad("Player 2", 23), "   ", Pad("*** BYE ***", 23), "   "}));
  EXPECT_EQ(g.Cells[2][1], "  5");
  EXPECT_EQ(g.Cells[3], (Lines{"  1", "  1", Pad("Player 1", 23), "2-1", Pad("Player 3", 23), "  3"}));
  EXPECT_EQ(g.Cells[4][3], "   ");
  EXPECT_EQ(g.Cells[5][5], "  8");
  EXPECT_EQ(g.Cells[6], Lines(6));
}

TEST_F(MatchProgramTest, ViewByPlayerListsEveryPlayerOnceByName) {
  MakeRoundOne();
  // The new names make name order differ from number order: 8 comes first and 4 last, which moves
  // player 2 to row 3.
  Player(8).PlayerName = "Aaron";
  Player(4).PlayerName = "Zoe";

  const MatchProgramGrid g = MatchProgramByPlayer(m, p, 1);

  EXPECT_EQ(g.Caption, M(MsgMatchProgramByPlayerFor) + "1" + M(MsgAt) + "14:30:00");
  ASSERT_EQ(g.Cells.size(), 9u);
  EXPECT_EQ(g.Cells[0], (Lines{"No.", "Player", "Table", "Opponent", "No."}));
  EXPECT_EQ(g.Cells[1], (Lines{"  8", Pad("Aaron", 23), "  3", Pad("Player 7", 23), "  7"}));
  EXPECT_EQ(g.Cells[3], (Lines{"  2", Pad("Player 2", 23), "   ", Pad("***  BYE  ***", 23), "   "}));
  EXPECT_EQ(g.Cells[8], (Lines{"  4", Pad("Zoe", 23), "  2", Pad("Player 6", 23), "  6"}));
  EXPECT_EQ(m.Sorter.List1.Count(), 8);  // the keys stay
}

TEST_F(MatchProgramTest, PrintByTableOfAPendingFirstRound) {
  MakeRoundOne();

  const std::vector<PrintedPage> pages = MatchProgramByTablePages(m, p, 1);

  ASSERT_EQ(pages.size(), 1u);
  Lines expected = Header(1);
  // Pair lines are padded to 35 and followed by "- ", bye lines to 37, so the second name and the
  // bye text start in the same column.
  expected.insert(
      expected.end(),
      {std::string(15, ' ') + M(MsgMatchProgramByTableFor) + "1", "", M(MsgTablePlayerPlayer), "",
       Pad("      Player 2 (2)", 37) + "** BYE **", Pad("      Player 5 (5)", 37) + "** BYE **", "",
       Pad("  1   Player 1 (1)", 35) + "- Player 3 (3)", Pad("  2   Player 4 (4)", 35) + "- Player 6 (6)",
       Pad("  3   Player 7 (7)", 35) + "- Player 8 (8)"});
  EXPECT_EQ(pages[0], expected);
}

TEST_F(MatchProgramTest, PrintByTableOfACompleteRoundShowsTheRoundPoints) {
  MakeRoundOne();
  // The duel score 2-1 differs on purpose from the round points 9 and 3 set next: the printout of
  // a complete round must show the points.
  T().Matches.at(1, 1) = {1, 1, 3, 2, 1, 0};
  T().PlayerRounds.at(1, 1) = {3, 9};
  T().PlayerRounds.at(1, 3) = {1, 3};
  T().Round.RoundsCompleted = 1;

  const PrintedPage page = MatchProgramByTablePages(m, p, 1)[0];

  EXPECT_EQ(page[3], std::string(9, ' ') + M(MsgMatchProgramByTableFor) + "1" + M(MsgIncludingResults));
  EXPECT_EQ(page[5], M(MsgTablePlayerPlayerResult));
  EXPECT_EQ(page[7], Pad(Pad("      Player 2 (2)", 37) + "** BYE **", 64) + "   3");
  EXPECT_EQ(page[10], Pad(Pad("  1   Player 1 (1)", 35) + "- Player 3 (3)", 66) + " 9-3");

  // With half points the first number takes three places and a blank follows: 4.5 leaves one blank
  // before the second number, 4 leaves three. Both second numbers therefore start in the same
  // column.
  T().HalfPoints = 1;
  T().PlayerRounds.at(1, 1).RoundPoints = 4.5;
  T().PlayerRounds.at(1, 3).RoundPoints = 4;
  EXPECT_EQ(MatchProgramByTablePages(m, p, 1)[0][10].substr(66), "4.5 4");
  T().PlayerRounds.at(1, 1).RoundPoints = 4;
  T().PlayerRounds.at(1, 3).RoundPoints = 4.5;
  EXPECT_EQ(MatchProgramByTablePages(m, p, 1)[0][10].substr(66), "4   4.5");
}

TEST_F(MatchProgramTest, PrintByTableOfAPendingLaterRoundShowsTheStandingsPoints) {
  MakeRoundOne();
  T().Round.CurrentRound = 2;
  T().Round.RoundsCompleted = 1;
  DrawByHand(2, {{3, 1}}, {8});
  // Round 2 has no results, so the points come from the standings, looked up by player: 3 has 4.5
  // and 1 has 6, giving 4.5-6 in table order.
  testing::SetStandings(T(), {{1, 6}, {3, 4.5}, {8, 3}});

  const PrintedPage page = MatchProgramByTablePages(m, p, 2)[0];

  EXPECT_EQ(page[3], std::string(15, ' ') + M(MsgMatchProgramByTableFor) + "2");
  EXPECT_EQ(page[5], M(MsgTablePlayerPlayerPoints));
  EXPECT_EQ(page[7], Pad(Pad("      Player 8 (8)", 37) + "** BYE **", 64) + "   3");
  EXPECT_EQ(page[9], Pad(Pad("  1   Player 3 (3)", 35) + "- Player 1 (1)", 66) + "4.5-6");
}

TEST_F(MatchProgramTest, PrintByTableBreaksThePageAfterFiftyOneLines) {
  Make(104, 4);
  std::vector<std::pair<int, int>> pairs;
  DrawByHand(1, {}, {103, 104});
  // Players 103 and 104 have the byes; the other 102 fill 51 tables, the last being 101-102.
  for (int s = 1; s <= 51; ++s) T().Matches.at(1, s) = {s, 2 * s - 1, 2 * s, 0, 0, 0};

  const std::vector<PrintedPage> pages = MatchProgramByTablePages(m, p, 1);

  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].size(), 7u + 51u);  // header and titles, 2 byes, the empty line, tables 1..48
  EXPECT_EQ(pages[0].back().substr(0, 3), " 48");
  Lines start = Header(2);
  EXPECT_EQ(Lines(pages[1].begin(), pages[1].begin() + 3), start);
  EXPECT_EQ(pages[1][7].substr(0, 3), " 49");
  EXPECT_EQ(pages[1].size(), 7u + 3u);
}

TEST_F(MatchProgramTest, PrintByPlayer) {
  MakeRoundOne();
  // Called directly, the page builder needs these keys first; the print routine tested below is
  // called without this step.
  FillByPlayerPrintKeys(m, 1);

  const std::vector<PrintedPage> pages = MatchProgramByPlayerPages(m, p, 1);

  ASSERT_EQ(pages.size(), 1u);
  Lines expected = Header(1);
  expected.insert(
      expected.end(),
      {std::string(15, ' ') + M(MsgMatchProgramByPlayerFor) + "1", "", M(MsgNoPlayerTableOpponentNo), "",
       "     1 " + Pad("Player 1", 23) + "    1  " + Pad("Player 3", 23) + "    3",
       "     2 " + Pad("Player 2", 23) + "       ***  BYE  ***"});
  // Nine lines cover the three header lines, the four title lines and the first two players, one
  // paired and one with the bye.
  EXPECT_EQ(Lines(pages[0].begin(), pages[0].begin() + 9), expected);
  EXPECT_EQ(pages[0].size(), 7u + 8u);
}

TEST_F(MatchProgramTest, PrintsGoThroughTheFrameAndTheByPlayerKeysAreClearedAfter) {
  MakeRoundOne();
  // No font stands for a cancelled font choice, so no job may reach the printer.
  p.Fonts = {std::nullopt};
  PrintMatchProgramByPlayer(m, p, 1);
  EXPECT_TRUE(p.PrintJobs.empty());
  EXPECT_EQ(m.Sorter.List1.Count(), 8);  // a cancelled print leaves its keys

  p.Fonts = {PrinterFont{}};
  p.Printers = {true};
  PrintMatchProgramByPlayer(m, p, 1);
  ASSERT_EQ(p.PrintJobs.size(), 1u);
  EXPECT_EQ(m.Sorter.List1.Count(), 0);

  p.Fonts = {PrinterFont{}};
  p.Printers = {true};
  PrintMatchProgramByTable(m, p, 1);
  ASSERT_EQ(p.PrintJobs.size(), 2u);
  // The job must carry exactly the pages that the page builder returns for the same round.
  EXPECT_EQ(p.PrintJobs[1].Pages, MatchProgramByTablePages(m, p, 1));
}

TEST_F(MatchProgramTest, ALongNameGetsOneBlankBeforeTheNextColumn) {
  std::string line(40, 'x');
  // Columns count from 1, so padding to column 36 means 35 characters before it. A line of exactly
  // 35 stays as it is, and a longer one gets a single blank so that the columns do not run
  // together.
  PadToColumn(line, 36);
  EXPECT_EQ(line, std::string(40, 'x') + " ");
  std::string exact(35, 'x');
  PadToColumn(exact, 36);
  EXPECT_EQ(exact.size(), 35u);
  std::string shortLine = "ab";
  PadToColumn(shortLine, 6);
  EXPECT_EQ(shortLine, "ab   ");

  MakeRoundOne();
  Player(7).PlayerName = std::string(30, 'L');  // longer than a name may be, read from a foreign file
  const PrintedPage page = MatchProgramByTablePages(m, p, 1)[0];
  // The text before the dash is 6 + 30 + 4 = 40 characters, past the usual 35, so one blank
  // separates it and nothing is cut off.
  EXPECT_EQ(page.back(), "  3   " + std::string(30, 'L') + " (7) - Player 8 (8)");
}

}  // namespace
}  // namespace tavrock
