// The combined standings of a double tournament: the sums and the order,
// the totals file, the percentages, the grid and the pages, and the broken
// standings files that compute nothing.

#include "results/playoff/double_totals.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/files/setup_files.h"
#include "playoff_fixture.h"

namespace tavrock {
namespace {

using testing::PlayoffFixture;

// The second tournament D101 of a double with D100, players 1..n, the first
// tournament's rounds completed c1.
struct Double : PlayoffFixture {
  // Order(n) is static, so it can be called here before the base and the members exist. The
  // constructor writes the first tournament's round state only; each test has to write the
  // standings files D100slut.dat and D101slut.dat before it calculates.
  Double(int n, int c1, int c) : PlayoffFixture(Order(n), "D101") {
    M.T.Round.PartnerCode = "D100";
    M.T.Round.DoubleRole = 2;
    M.T.Round.RoundsCompleted = c;
    M.T.Round.CurrentRound = c;
    RoundState first;
    first.CurrentRound = c1;
    first.RoundsCompleted = c1;
    // The first tournament names D101 as its partner, the mirror of the codes set in the model
    // above.
    first.PartnerCode = "D101";
    std::ostringstream out;
    WriteRoundState(out, first);
    Dir.Write("D100rund.dat", out.str());
  }
  static std::vector<int> Order(int n) {
    std::vector<int> o;
    for (int p = 1; p <= n; ++p) o.push_back(p);
    return o;
  }
  // Switches from the point score system, which the fixture otherwise runs with, to match points
  // and ratios. It has to be called before CalcDoubleTotals, which reads these fields.
  void UseSumOfRatios() {
    M.T.Setup.PointConversion = 1;
    M.T.Setup.MatchWonPoints = 3;
    M.T.Setup.DuelWonPoints = 1;
  }
  // The player numbers in the order of the combined standings, best first. It shares its name with
  // the static helper above and is told apart by its argument.
  std::vector<int> Order(const DoubleTotalsResult& r) const {
    std::vector<int> o;
    for (const CombinedEntry& e : r.Order) o.push_back(e.PlayerNo);
    return o;
  }
  std::string Totals() const { return Dir.Read("D101dtot.dat"); }
};

TEST(CalcDoubleTotalsTest, SumOfRatiosOrdersByPointsThenMatchRatios) {
  Double f(4, 3, 3);
  f.UseSumOfRatios();
  // player, points, resistance, match-ratio sum, duel points, duel-ratio sum
  f.Dir.Write("D100slut.dat", "1,9,20,2.5,5,1.8\r\n2,6,18,2,4,1.5\r\n3,3,15,1.5,3,1.2\r\n4,0,12,1,2,1\r\n");
  // This file ranks player 2 above player 1, so the records must be joined by player number and
  // not by line. Player 4 has points only here, which is not enough for a place in the combined
  // order.
  f.Dir.Write("D101slut.dat", "2,9,21,2.2,5,1.7\r\n1,6,19,2.1,4,1.6\r\n3,3,16,1.4,3,1.1\r\n4,3,10,1,1,1\r\n");
  const DoubleTotalsResult r = CalcDoubleTotals(f.M, f.P);
  ASSERT_TRUE(r.Calculated);
  // 1: 15 points, ratios 4.6; 2: 15 points, 4.2; 3: 6 points; 4 has no
  // points in the first tournament and no sums.
  EXPECT_EQ(f.Order(r), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(f.Totals(), "1,\"015.0\"\r\n2,\"015.0\"\r\n3,\"006.0\"\r\n");
  // The indexes are column, part and player, and part 3 is the sum of both tournaments. Column 5
  // holds the duel ratios: 1.8 + 1.6 = 3.4 for player 1.
  EXPECT_DOUBLE_EQ(r.Totals.at(5, 3, 1), 3.4);
  // Player 4's sum stays 0 and does not take over the 3 points from the second tournament.
  EXPECT_EQ(r.Totals.at(1, 3, 4), 0);
  EXPECT_EQ(r.FirstWinner, 1);
  EXPECT_EQ(r.RoundsCompleted1, 3);
  EXPECT_TRUE(f.P.Messages.empty());

  // Reading the file back checks that the writer's format is one the reader accepts. The points
  // come back as text with their leading zeros.
  std::vector<DoubleTotalsLine> lines;
  ASSERT_EQ(LoadDoubleTotalsFile(f.M, lines), DoubleTotalsLoadResult::Loaded);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2].PlayerNo, 3);
  EXPECT_EQ(lines[2].Points, "006.0");
}

TEST(CalcDoubleTotalsTest, TotalsOfAThousandOrMoreOrderAsNumbers) {
  Double f(3, 3, 3);  // point score system
  // The sums are 600 + 500 = 1100, 500 + 450 = 950 and 99.5 + 900 = 999.5. Compared as text,
  // "1100.0" would fall behind both others because 1 sorts before 9.
  f.Dir.Write("D100slut.dat", "1,600,10,0,0,0\r\n2,500,10,0,0,0\r\n3,99.5,10,0,0,0\r\n");
  f.Dir.Write("D101slut.dat", "1,500,10,0,0,0\r\n2,450,10,0,0,0\r\n3,900,10,0,0,0\r\n");
  const DoubleTotalsResult r = CalcDoubleTotals(f.M, f.P);
  EXPECT_EQ(f.Order(r), (std::vector<int>{1, 3, 2}));
  // Totals are padded to three digits before the point, and a fourth digit widens the field
  // instead of being cut.
  EXPECT_EQ(f.Totals(), "1,\"1100.0\"\r\n3,\"999.5\"\r\n2,\"950.0\"\r\n");
  std::vector<DoubleTotalsLine> lines;
  // The reader has to take the wider field as well, or a double with high scores could not be
  // loaded again.
  EXPECT_EQ(LoadDoubleTotalsFile(f.M, lines), DoubleTotalsLoadResult::Loaded);
}

TEST(CalcDoubleTotalsTest, TheTotalsFileHasAPointWhateverTheDecimalSign) {
  Double f(1, 3, 3);
  // The comma is for what the user sees. The file keeps its point, so 4.5 + 6 is stored as 010.5
  // and can be read under another setting.
  f.P.Decimal = ',';
  f.Dir.Write("D100slut.dat", "1,4.5,10,0,0,0\r\n");
  f.Dir.Write("D101slut.dat", "1,6,10,0,0,0\r\n");
  CalcDoubleTotals(f.M, f.P);
  EXPECT_EQ(f.Totals(), "1,\"010.5\"\r\n");
}

TEST(CalcDoubleTotalsTest, BrokenOrMissingStandingsFilesComputeNothing) {
  const std::string good = "1,9,20,2.5,5,1.8\r\n2,6,18,2,4,1.5\r\n";
  const std::string firstMessage =
      "File of total points for tournament D100 not found\rThe program is unable to calculate the combined "
      "standings";
  const std::string ownMessage =
      "File of total points for tournament D101 not found\rThe program is unable to calculate the combined "
      "standings";
  struct Case {
    const char* Name;
    std::string First, Own;  // "" with missing: no such file
    bool FirstMissing, OwnMissing;
    std::string Message;
  };
  // Each case spoils one of the two files and leaves the other sound, so the message must name the
  // tournament at fault. A file that is present but broken gets the same "not found" text as a
  // missing one. A record is six numbers, and the player number must be whole, in range and used
  // once.
  const std::vector<Case> cases{
      {"first missing", "", good, true, false, firstMessage},
      {"own missing", good, "", false, true, ownMessage},
      {"cut off", "1,9,20,2.5,5,1.8\r\n2,6,18", good, false, false, firstMessage},
      {"an item too many", good + "3,1,1,1,1,1,1\r\n", good, false, false, firstMessage},
      {"player 0", good, "0,1,1,1,1,1\r\n", false, false, ownMessage},
      {"player 999", good, "999,1,1,1,1,1\r\n", false, false, ownMessage},
      {"player 1.5", good, "1.5,1,1,1,1,1\r\n", false, false, ownMessage},
      {"a player twice", good, "1,1,1,1,1,1\r\n1,2,1,1,1,1\r\n", false, false, ownMessage},
      {"a letter", good, "1,x,1,1,1,1\r\n", false, false, ownMessage},
      {"negative points", good, "1,-3,1,1,1,1\r\n", false, false, ownMessage},
  };
  for (const Case& c : cases) {
    Double f(3, 3, 3);
    f.UseSumOfRatios();
    // A missing file is flagged separately because an empty text could also mean a file without
    // lines.
    if (!c.FirstMissing) f.Dir.Write("D100slut.dat", c.First);
    if (!c.OwnMissing) f.Dir.Write("D101slut.dat", c.Own);
    // The old totals must outlive the failure, so nothing may be written before both standings
    // files have been read in full.
    f.Dir.Write("D101dtot.dat", "old");
    f.P.Expect(c.Message);
    const DoubleTotalsResult r = CalcDoubleTotals(f.M, f.P);
    EXPECT_FALSE(r.Calculated) << c.Name;
    EXPECT_TRUE(r.Order.empty()) << c.Name;
    // Exactly one message and one beep: the calculation stops at the first bad file and does not
    // report again later.
    EXPECT_EQ(f.P.MessageTexts(), std::vector<std::string>{c.Message}) << c.Name;
    EXPECT_EQ(f.P.Beeps, 1) << c.Name;
    EXPECT_EQ(f.Totals(), "old") << c.Name;
  }
}

TEST(CalcDoubleTotalsTest, AMissingRoundStateOfTheFirstTournament) {
  Double f(3, 3, 3);
  // Both standings files are sound here, so the refusal can come only from the absent round state.
  // It is reported with the text used for the first tournament's standings.
  std::filesystem::remove(f.Dir.Path() + "D100rund.dat");
  f.Dir.Write("D100slut.dat", "1,9,20,0,0,0\r\n");
  f.Dir.Write("D101slut.dat", "1,9,20,0,0,0\r\n");
  f.P.Expect(
      "File of total points for tournament D100 not found\rThe program is unable to calculate the combined "
      "standings");
  EXPECT_FALSE(CalcDoubleTotals(f.M, f.P).Calculated);
  EXPECT_EQ(f.P.Messages.size(), 1u);
  EXPECT_FALSE(f.Dir.Exists("D101dtot.dat"));
}

TEST(ReadDoubleTotalsFileTest, BrokenLinesAreRefused) {
  // In turn: no total, player 0, a player above the limit of 5, a total without its padding and
  // decimal, and a total of the right length that is not made of digits. The last would slip
  // through a check of length and point position alone.
  for (const std::string text :
       {"1\r\n", "0,\"010.0\"\r\n", "9,\"010.0\"\r\n", "1,\"10\"\r\n", "1,\"0x0.0\"\r\n"}) {
    std::istringstream in(text);
    // The entry put in beforehand shows that a refused file leaves the caller's lines as they
    // were.
    std::vector<DoubleTotalsLine> lines{{1, "kept"}};
    EXPECT_FALSE(ReadDoubleTotalsFile(in, 5, lines)) << text;
    EXPECT_EQ(lines.size(), 1u);
  }
}

// Win percentage: tournament 1 after 3 rounds, the second after 2, 3 points
// for a match won, 3 for a duel won and 1 for a duel drawn.
struct WinPercentageDouble : Double {
  // The two tournaments have different numbers of completed rounds, 3 and 2, so a percentage that
  // used the wrong tournament's rounds would give a wrong figure.
  WinPercentageDouble() : Double(2, 3, 2) {
    M.T.Setup.PointConversion = 1;
    M.T.Setup.TiebreakSystem = WinPercentage;
    M.T.Setup.MatchWonPoints = 3;
    M.T.Setup.DuelWonPoints = 3;
    M.T.Setup.DuelDrawnPoints = 1;
    // player, points, resistance, opponents' match points, own duels played,
    // won, drawn, opponents' duels played, won, drawn
    Dir.Write("D100slut.dat", "1,9,20,20,9,6,1,27,12,3\r\n2,3,18,18,9,3,0,0,0,0\r\n");
    Dir.Write("D101slut.dat", "1,6,12,9,6,4,0,18,9,0\r\n2,3,10,8,6,2,2,12,5,1\r\n");
  }
};

TEST(DoubleTotalsPercentageTest, TheCombinedMatchWinDividesByBothDivisors) {
  WinPercentageDouble f;
  const DoubleTotalsResult r = CalcDoubleTotals(f.M, f.P);
  // Part 1 is the first tournament, part 2 the second and part 3 both together.
  const auto pct = [&](int part, int player, DoublePercentage w) {
    return DoubleTotalsPercentage(r, f.M, part, player, w);
  };
  // 20 / (3 x 3 x 3); 9 / (2 x 2 x 3); (20 + 9) / (27 + 12).
  EXPECT_NEAR(*pct(1, 1, DoublePercentage::OpponentsMatchWin), 74.074074, 1e-6);
  EXPECT_NEAR(*pct(2, 1, DoublePercentage::OpponentsMatchWin), 75.0, 1e-9);
  // The sums are divided, 29 / 39. Averaging the two percentages would give 74.537 instead,
  // because the tournaments differ in length.
  EXPECT_NEAR(*pct(3, 1, DoublePercentage::OpponentsMatchWin), 74.358974, 1e-6);
  // Own duels: (10 x 3 + 1 x 1) / (15 x 3); opponents' duels of the first
  // tournament: (12 x 3 + 3) / (27 x 3).
  EXPECT_NEAR(*pct(3, 1, DoublePercentage::OwnDuelWin), 68.888889, 1e-6);
  EXPECT_NEAR(*pct(1, 1, DoublePercentage::OpponentsDuelWin), 48.148148, 1e-6);
  // A divisor of 0 yields no value rather than 0 percent, and callers must check for it before
  // they use the result.
  EXPECT_FALSE(pct(1, 2, DoublePercentage::OpponentsDuelWin).has_value());  // no opponents' duels
}

TEST(BuildDoubleTotalsGridTest, WinPercentageColumns) {
  WinPercentageDouble f;
  const DoubleTotalsResult r = CalcDoubleTotals(f.M, f.P);
  const DoubleTotalsGrid g = BuildDoubleTotalsGrid(f.M, f.P, r);
  EXPECT_EQ(g.Caption, "Combined standings for tournaments D100 and D101 at 14:30:00");
  // Three leading columns and three groups of four, for the total and each event, make 15.
  EXPECT_EQ(g.Cols, 15);
  EXPECT_EQ(g.WidthsTwips[0], 450);
  EXPECT_EQ(g.WidthsTwips[2], 1850);
  EXPECT_EQ(g.WidthsTwips[14], 700);
  EXPECT_FALSE(g.HeadCentred[2]);
  EXPECT_TRUE(g.HeadCentred[1]);
  EXPECT_FALSE(g.CellCentred[0]);
  EXPECT_TRUE(g.CellCentred[1]);
  // Two heading rows come before the two players, so the first player stands in row 2.
  ASSERT_EQ(g.Rows.size(), 4u);
  EXPECT_EQ(g.Rows[0],
            (std::vector<std::string>{"Rank", "No.", "Name", "Total", "Total", "Total", "Total", "Event1",
                                      "Event1", "Event1", "Event1", "Event2", "Event2", "Event2", "Event2"}));
  EXPECT_EQ(g.Rows[1],
            (std::vector<std::string>{"", "", "", "Points", "M-Win%", "PD-Win%", "D-Win%", "Points", "M-Win%",
                                      "PD-Win%", "D-Win%", "Points", "M-Win%", "PD-Win%", "D-Win%"}));
  EXPECT_EQ(g.Rows[2][0], "  1");
  EXPECT_EQ(g.Rows[2][1], "  1");
  EXPECT_EQ(g.Rows[2][2], "Player 1               ");
  // 9 + 6 points, padded to the width of three digits.
  EXPECT_EQ(g.Rows[2][3], " 15");
  EXPECT_EQ(g.Rows[2][4], "74.3590");
  EXPECT_EQ(g.Rows[2][7], "  9");
  EXPECT_EQ(g.Rows[2][8], "74.0741");
  EXPECT_EQ(g.Rows[2][12], "75.0000");
  // The missing percentage from the test above becomes an empty cell.
  EXPECT_EQ(g.Rows[3][10], "");  // the first tournament's opponents' duels: divisor 0
}

TEST(DoubleTotalsReportTest, PointScorePagesBreakAfterTheCountedLines) {
  Double f(4, 3, 3);
  f.M.T.PageHeader = "Cup ";
  // A limit of 2 still lets three entries onto the first page, since the break comes only once the
  // count has passed the limit. The fourth entry opens page 2 below the same 8 head lines, which
  // gives 9 lines there.
  f.M.LinesPerPage = 2;
  f.Dir.Write("D100slut.dat", "1,9,20,0,0,0\r\n2,6,18,0,0,0\r\n3,3,15,0,0,0\r\n4,3,12,0,0,0\r\n");
  f.Dir.Write("D101slut.dat", "1,9,21,0,0,0\r\n2,6,19,0,0,0\r\n3,3,16,0,0,0\r\n4,3,10,0,0,0\r\n");
  const DoubleTotalsResult r = CalcDoubleTotals(f.M, f.P);
  const ReportBuilder report = BuildDoubleTotalsReport(f.M, f.P, r);
  ASSERT_EQ(report.Pages().size(), 2u);
  const PrintedPage& first = report.Pages()[0];
  ASSERT_EQ(first.size(), 11u);  // 8 head lines, 3 entries
  EXPECT_EQ(first[1], "Cup 14:30:00 Page  1 ");
  EXPECT_EQ(first[3], "      Combined standings for tournaments D100 and D101 after round 3 ");
  EXPECT_EQ(first[5], "Rank  No Name                     Total  Total Event1 Event1 Event2 Event2");
  // Points 9 + 9 = 18 and resistance 20 + 21 = 41, followed by the two values of each event.
  EXPECT_EQ(first[8], "  1    1 Player 1                  18     41      9     20      9     21");
  EXPECT_EQ(report.Pages()[1].size(), 9u);
  EXPECT_EQ(report.Pages()[1][8].substr(0, 17), "  4    4 Player 4");
}

TEST(DoubleTotalsReportTest, HalfPointsWithSumOfRatios) {
  Double f(2, 3, 3);
  f.UseSumOfRatios();
  // Half points make the totals appear with two decimals in the grid and on paper.
  f.M.T.Setup.MatchDrawnPoints = 0.5;
  f.M.T.HalfPoints = 1;
  f.M.T.PageHeader = "Cup ";
  // player, points, resistance, match-ratio sum, duel points, duel-ratio sum
  f.Dir.Write("D100slut.dat", "1,4.5,10,1.2,3,1.1\r\n2,12,11,2,4,1.5\r\n");
  f.Dir.Write("D101slut.dat", "1,5,10,1.3,3,1\r\n2,12.5,11,2.1,4,1.6\r\n");
  const DoubleTotalsResult r = CalcDoubleTotals(f.M, f.P);
  const DoubleTotalsGrid g = BuildDoubleTotalsGrid(f.M, f.P, r);
  ASSERT_EQ(g.Cols, 12);
  EXPECT_EQ(g.Rows[1], (std::vector<std::string>{"", "", "", "Points", "M-Ratio", "D-Ratio", "Points",
                                                 "M-Ratio", "D-Ratio", "Points", "M-Ratio", "D-Ratio"}));
  EXPECT_EQ(g.Rows[2][1], "  2");
  // Ratios are stored as fractions and shown times 100: 1.2 + 1.3 = 2.5 becomes 250.00, and 1.1 +
  // 1 = 2.1 becomes 210.00.
  EXPECT_EQ(g.Rows[3],
            (std::vector<std::string>{"  2", "  1", "Player 1               ", "9.50", "250.00", "210.00",
                                      "4.50", "120.00", "110.00", "5.00", "130.00", "100.00"}));
  const ReportBuilder report = BuildDoubleTotalsReport(f.M, f.P, r);
  const PrintedPage& page = report.Pages()[0];
  // 8 head lines and two players. The paper shows only the three totals, while the grid also has
  // the columns of each event.
  ASSERT_EQ(page.size(), 10u);
  EXPECT_EQ(page[5], "Rank  No Name                     Total    Total    Total");
  EXPECT_EQ(page[6], "                                 Points   M-Ratio  D-Ratio");
  // A total below 10 gets one more blank, so that the decimal signs align.
  EXPECT_EQ(page[8], "  1    2 Player 2               24.50      410.00   310.00");
  EXPECT_EQ(page[9], "  2    1 Player 1                9.50      250.00   210.00");
}

TEST(OutputDoubleTotalsTest, ShowsOrPrintsNothingWithoutSums) {
  // Each player has points in one tournament only, so nobody gets a sum although both files are
  // sound. That is why no message is expected at the end.
  Double f(2, 3, 3);
  f.Dir.Write("D100slut.dat", "1,9,20,0,0,0\r\n");
  f.Dir.Write("D101slut.dat", "2,9,21,0,0,0\r\n");
  bool shown = false;
  // Target 1 hands the grid to the callback, and target 2 sends the report to the printer.
  f.M.T.DoubleTotalsTarget = 1;
  OutputDoubleTotals(f.M, f.P, [&](const DoubleTotalsGrid&) { shown = true; });
  EXPECT_FALSE(shown);
  EXPECT_EQ(f.Totals(), "");
  f.M.T.DoubleTotalsTarget = 2;
  // The callback may be empty here because printed output would turn up in PrintJobs.
  OutputDoubleTotals(f.M, f.P, {});
  EXPECT_TRUE(f.P.PrintJobs.empty());
  EXPECT_TRUE(f.P.Messages.empty());
}

}  // namespace
}  // namespace tavrock
