// The tiebreaker breakdowns of one player: the ratio and resistance layouts
// of tie and the win-percentage layout of tie2, figures worked out by hand.

#include "results/tiebreak_breakdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results_fixture.h"
#include "standings_tournaments.h"

namespace tavrock {
namespace {

using testing::Name23;
using testing::PointScore;
using testing::ResultsFixture;
using testing::Rows;
using testing::TwoRounds;

// Packs the selection as first row, last row, first column, last column, so one comparison checks
// it: {6, 6, 1, 7} is row 6, columns 1 to 7.
std::vector<int> Selection(const ViewGrid& g) {
  return {g.SelFirstRow, g.SelLastRow, g.SelFirstCol, g.SelLastCol};
}

// Player 3 met player 4 in round 1 and player 1 in round 2. The grid holds two head rows, the
// player's own row, his opponents in round order, a blank row and the sums.
TEST(RatioBreakdownTest, PlayerThree) {
  ResultsFixture f;
  TwoRounds(f, SumOfRatios);
  ASSERT_EQ(BreakdownLayoutOf(f.t()), BreakdownLayout::Ratio);
  const ViewGrid g = BuildBreakdown(f.m, BreakdownLayout::Ratio, 3, '.');
  // A drawn match or duel counts as half a win, so player 4 has 0.50 of 2 matches, 25.00, and 2.50
  // of 6 duels, 41.67. The last row adds up the ratio columns, the player's own included: 50.00 +
  // 25.00 + 100.00 = 175.00 and 50.00 + 41.67 + 80.00 = 171.67.
  EXPECT_EQ(g.Cells,
            (Rows{{"", "", "Matches", "Matches", "Match", "Duels", "Duels", "Duel"},
                  {"No.", "Player and opponents", "Played", "Won", "Ratio", "Played", "Won", "Ratio"},
                  {"  3", Name23("Player 3"), " 2", "1.00", "50.00", " 6", "3.00", "50.00"},
                  // Lost round 1, drew round 2 (5 against 5); 2 duels won and a drawn one of 6.
                  {"  4", Name23("Player 4"), " 2", "0.50", "25.00", " 6", "2.50", "41.67"},
                  {"  1", Name23("Player 1"), " 2", "2.00", "100.00", " 5", "4.00", "80.00"},
                  {"", "", "", "", "", "", "", ""},
                  // The sums of the standings window: 175.00 and 171.67.
                  {"", "Tiebreakers", "", "", "175.00", "", "", "171.67"}}));
  // Row 6 is the row of sums; column 0, the player number, stays out of the selection.
  EXPECT_EQ(Selection(g), (std::vector<int>{6, 6, 1, 7}));
  EXPECT_TRUE(g.Highlight);
  EXPECT_EQ(g.ColWidthsTwips, (std::vector<int>{500, 1900, 700, 700, 700, 500, 500, 700}));
  EXPECT_EQ(g.HeadAlign[1], CellAlign::Left);
  EXPECT_EQ(g.HeadAlign[0], CellAlign::Centre);
  EXPECT_EQ(g.ColAlign[1], CellAlign::Left);
  EXPECT_EQ(g.ColAlign[2], CellAlign::Centre);
}

// The drawn duel counts as one played and half a win, and so does the match: 0.50 of 1 is 50.00 on
// both sides.
TEST(RatioBreakdownTest, ZeroZeroCountsAsADrawWithoutDuels) {
  ResultsFixture f;
  f.Make(2, 3, true);
  f.Pair(1, 1, 1, 2);
  f.Result(1, 1, 0, 0, 1);  // 0-0 with one drawn duel: 1 + 1 points each
  f.Complete(1);
  const ViewGrid g = BuildBreakdown(f.m, BreakdownLayout::Ratio, 1, '.');
  EXPECT_EQ(g.Cells[2], (std::vector<std::string>{"  1", Name23("Player 1"), " 1", "0.50", "50.00", " 1",
                                                  "0.50", "50.00"}));
}

// With CutRound 1 and two completed rounds the window holds round 2 alone. Player 3 lost that
// match and won 1 of its 3 duels, 33.33, so his figures differ from the uncut 50.00 above.
TEST(RatioBreakdownTest, CutWindowCountsOnlyTheRoundsAfterIt) {
  ResultsFixture f;
  TwoRounds(f, SumOfRatios);
  f.t().Round.CutRound = 1;
  const ViewGrid g = BuildBreakdown(f.m, BreakdownLayout::Ratio, 3, '.');
  // Two head rows, the player, one opponent, then the blank row and the sums.
  ASSERT_EQ(g.Rows, 2 + 1 + 1 + 2);  // round 2's opponent alone
  EXPECT_EQ(g.Cells[2], (std::vector<std::string>{"  3", Name23("Player 3"), " 1", "0.00", "0.00", " 3",
                                                  "1.00", "33.33"}));
}

// Nothing played leaves no denominator, so the ratio reads as a padded "0" where a computed one
// has two decimals. There are no opponent rows either, which puts the sums in row 4, still written
// as "0.00".
TEST(RatioBreakdownTest, NoCompletedRoundShowsZeros) {
  ResultsFixture f;
  f.Make(4, 3, true);
  const ViewGrid g = BuildBreakdown(f.m, BreakdownLayout::Ratio, 2, '.');
  EXPECT_EQ(g.Cells[2], (std::vector<std::string>{"  2", Name23("Player 2"), " 0", "0.00", "     0", " 0",
                                                  "0.00", "     0"}));
  EXPECT_EQ(g.Cells[4], (std::vector<std::string>{"", "Tiebreakers", "", "", "0.00", "", "", "0.00"}));
}

// Player 5 played 1 of the 2 counted rounds, so his factor is 2 / 1 = 2.00. The uplift row shows
// the part above one, 2.00 - 1 = 1.00, and applies it to the sub total: 9 x 1.00 = 9, and 9 + 9 =
// 18.
TEST(ResistanceBreakdownTest, PlayerWithAByeIsUplifted) {
  ResultsFixture f;
  PointScore(f);
  ASSERT_EQ(BreakdownLayoutOf(f.t()), BreakdownLayout::Resistance);
  const ViewGrid g = BuildBreakdown(f.m, BreakdownLayout::Resistance, 5, '.');
  EXPECT_EQ(g.Cells, (Rows{{"", "", "Tourney", "Matches", "Match", "Uplift", "Resistance"},
                           {"No.", "Player and opponents", "Rounds", "Played", "Points", "Factor", "Points"},
                           {"  5", Name23("Player 5"), " 2", " 1", "", "2.00", ""},
                           {"  2", Name23("Player 2"), " 2", " 2", " 9", "1.00", " 9"},
                           {"", Name23("Sub Total"), "", "", " 9", "", " 9"},
                           {"", Name23("Uplift"), "", "", "", "1.00", " 9"},
                           {"  5", Name23("Total"), "", "", "", "", "18"}}));
  EXPECT_EQ(Selection(g), (std::vector<int>{6, 6, 1, 6}));
  EXPECT_EQ(g.ColWidthsTwips, (std::vector<int>{500, 1900, 700, 700, 700, 500, 850}));
}

// The uplift works at two levels: an opponent's own points are scaled by his factor first, then
// the sub total by the factor of the player shown.
TEST(ResistanceBreakdownTest, OpponentWithAByeLosesItsPointsAndIsUplifted) {
  ResultsFixture f;
  PointScore(f);
  const ViewGrid g = BuildBreakdown(f.m, BreakdownLayout::Resistance, 3, '.');
  // Player 4 has 8 points, 3 of them his bye: 5 over one match, factor 2.
  EXPECT_EQ(g.Cells[3],
            (std::vector<std::string>{"  4", Name23("Player 4"), " 2", " 1", " 5", "2.00", "10"}));
  EXPECT_EQ(g.Cells[4],
            (std::vector<std::string>{"  1", Name23("Player 1"), " 2", " 2", " 8", "1.00", " 8"}));
  // The sub total adds both point columns: 5 + 8 = 13 before the opponents' factors and 10 + 8 =
  // 18 after them.
  EXPECT_EQ(g.Cells[5], (std::vector<std::string>{"", Name23("Sub Total"), "", "", "13", "", "18"}));
  // Player 3 played both rounds, so nothing is added and the total stays at 18.
  EXPECT_EQ(g.Cells[6], (std::vector<std::string>{"", Name23("Uplift"), "", "", "", "     0", " 0"}));
  EXPECT_EQ(g.Cells[7], (std::vector<std::string>{"  3", Name23("Total"), "", "", "", "", "18"}));
}

TEST(ResistanceBreakdownTest, DroppedOpponentIsUpliftedToAllRounds) {
  ResultsFixture f;
  // Four rounds complete; player 2 met player 1 in round 1 and dropped out after round 2.
  f.Make(4, 6, false);
  f.NoResultValidation();
  f.Pair(1, 1, 1, 2);
  f.Pair(1, 2, 3, 4);
  f.Result(1, 1, 3, 4);
  f.Result(1, 2, 5, 5);
  f.Pair(2, 1, 1, 3);
  f.Pair(2, 2, 2, 4);
  f.Result(2, 1, 6, 1);
  f.Result(2, 2, 2, 3);
  f.Pair(3, 1, 1, 4);
  f.Bye(3, 3, 3);
  f.Result(3, 1, 6, 0);
  f.Pair(4, 1, 1, 3);
  f.Bye(4, 4, 3);
  f.Result(4, 1, 7, 2);
  // Player 2 has neither a pairing nor a bye in rounds 3 and 4. His row is still measured against
  // all 4 completed rounds, not against the 2 he was present for.
  f.t().Players[2].StatusCode = 2;
  f.Complete(4);
  const ViewGrid g = BuildBreakdown(f.m, BreakdownLayout::Resistance, 1, '.');
  // Player 2: 4 + 2 = 6 points in 2 matches: factor 4 / 2 = 2, resistance 12.
  EXPECT_EQ(g.Cells[3],
            (std::vector<std::string>{"  2", Name23("Player 2"), " 4", " 2", " 6", "2.00", "12"}));
}

// The player's own row gives his duel percentage alone; the match figures come from the opponents,
// and a match win is worth 3 points.
TEST(WinPercentageBreakdownTest, PlayerThree) {
  ResultsFixture f;
  TwoRounds(f, WinPercentage);
  ASSERT_EQ(BreakdownLayoutOf(f.t()), BreakdownLayout::WinPercent);
  const ViewGrid g = BuildBreakdown(f.m, BreakdownLayout::WinPercent, 3, '.');
  // Match points 2 + 6 = 8 are set against 2 opponents x 2 rounds x 3 = 12, which is 66.6667. Duel
  // points 7 + 12 = 19 are set against 11 duels x 3 = 33, which is 57.5758. The last row shows the
  // opponents' match figure, the player's own duel figure and the opponents' duel figure, in that
  // order.
  EXPECT_EQ(g.Cells,
            (Rows{{"", "", "Matches", "Match", "Match", "Duels", "Duel", "Duel"},
                  {"No.", "Player and opponents", "Won/Drawn", "Points", "Win%", "Played", "Points", "Win%"},
                  // 6 duels, 3 won: 9 points of 18.
                  {"3", "Player 3", "", "", "", "  6", "  9", "50.0000"},
                  // A draw is 1 point, raised to the 2 counted rounds.
                  {"  4", Name23("Player 4"), " 0/1", " 2", "", "  6", "  7", ""},
                  {"  1", Name23("Player 1"), " 2/0", " 6", "", "  5", " 12", ""},
                  {"", "Totals", "", " 8", "", " 11", " 19", ""},
                  {"", "Point equivalence", "", "12", "66.6667", " 33", "", "57.5758"},
                  {"", "", "Tie 1", "Tie 2", "Tie 3", "", "", ""},
                  {"3", "Tiebreakers", "66.6667%", "50.0000%", "57.5758%", "", "", ""}}));
  // Two rows are selected here, the Tie 1 to Tie 3 heads and the figures below them.
  EXPECT_EQ(Selection(g), (std::vector<int>{7, 8, 1, 4}));
  EXPECT_EQ(g.ColWidthsTwips, (std::vector<int>{500, 1900, 950, 750, 750, 500, 500, 700}));
}

// Rounds 4 to 7 count, so the same opponent fills four rows, one for each match.
TEST(WinPercentageBreakdownTest, CutAfterRoundThreeOfSeven) {
  ResultsFixture f;
  f.Make(2, 8, true, WinPercentage);
  for (int r = 1; r <= 7; ++r) {
    f.Pair(r, 1, 1, 2);
    f.Result(r, 1, 2, 0);  // player 1 wins every match
  }
  f.t().Round.CutRound = 3;
  f.Complete(7);
  const ViewGrid g = BuildBreakdown(f.m, BreakdownLayout::WinPercent, 1, '.');
  // Two head rows, the player, four opponent rows, then totals, point equivalence, tie heads and
  // tiebreakers.
  ASSERT_EQ(g.Rows, 2 + 1 + 4 + 4);
  // Player 2 lost all four counted matches: 0 points, raised to 4.
  EXPECT_EQ(g.Cells[3][3], " 4");
  EXPECT_EQ(g.Cells[7][3], "16");  // totals
  EXPECT_EQ(g.Cells[8][3], "48");  // 4 x 4 x 3
  // 16 / 48: raising the points to the number of counted rounds keeps a player without a win at
  // one third.
  EXPECT_EQ(g.Cells[8][4], "33.3333");
}

// A bye brings no opponent, so the closing rows follow the player's row directly. The match
// equivalence reads 3 although there are no opponents to multiply by, giving 0.0000, while the
// duel percentages stay blank.
TEST(WinPercentageBreakdownTest, OnlyByesAndNoDuels) {
  ResultsFixture f;
  f.Make(3, 3, true, WinPercentage);
  f.Pair(1, 1, 1, 2);
  f.Bye(1, 3, 3);
  f.Result(1, 1, 2, 0);
  f.Complete(1);
  const ViewGrid g = BuildBreakdown(f.m, BreakdownLayout::WinPercent, 3, '.');
  ASSERT_EQ(g.Rows, 2 + 1 + 4);
  EXPECT_EQ(g.Cells[2], (std::vector<std::string>{"3", "Player 3", "", "", "", "  0", "  0", "0.00"}));
  EXPECT_EQ(g.Cells[3], (std::vector<std::string>{"", "Totals", "", " 0", "", "  0", "  0", ""}));
  EXPECT_EQ(g.Cells[4],
            (std::vector<std::string>{"", "Point equivalence", "", "3", "0.0000", "  0", "", ""}));
  EXPECT_EQ(g.Cells[6], (std::vector<std::string>{"3", "Tiebreakers", "0.0000%", "", "", "", "", ""}));
}

// The gate gives 0 to let the window open and a non-zero code to refuse, the first code being for
// a model without a tournament.
TEST(BreakdownGateTest, GateAndLayoutChoice) {
  ResultsFixture f;
  EXPECT_EQ(TiebreakBreakdownRefusal(f.m), 1);
  f.Make(4, 6, true);
  EXPECT_EQ(TiebreakBreakdownRefusal(f.m), 0);  // opens with zeros before any round
  f.t().Round.CutRound = 3;
  f.t().Round.RoundsCompleted = 3;
  // Refused because 3 completed rounds with a cut after round 3 leave no round in the window; the
  // fourth round gives it one.
  EXPECT_EQ(TiebreakBreakdownRefusal(f.m), 22);
  f.t().Round.RoundsCompleted = 4;
  EXPECT_EQ(TiebreakBreakdownRefusal(f.m), 0);
  EXPECT_FALSE(UsesWinPercentageBreakdown(f.t()));
  // The tiebreak system alone switches the answer; the rest of the model is as it was for the
  // check before.
  f.t().Setup.TiebreakSystem = WinPercentage;
  EXPECT_TRUE(UsesWinPercentageBreakdown(f.t()));
}

// The second argument is the highest number allowed. Blanks around the number are accepted, but a
// sign, a decimal point or an exponent is not: "1e1" is refused although 10 would be in range.
TEST(BreakdownPlayerBoxTest, WholeNumbersFromOneToN) {
  EXPECT_EQ(ParseBreakdownPlayer("3", 12), 3);
  EXPECT_EQ(ParseBreakdownPlayer(" 12 ", 12), 12);
  EXPECT_EQ(ParseBreakdownPlayer("13", 12), std::nullopt);
  EXPECT_EQ(ParseBreakdownPlayer("0", 12), std::nullopt);
  EXPECT_EQ(ParseBreakdownPlayer("2.5", 12), std::nullopt);
  EXPECT_EQ(ParseBreakdownPlayer("-1", 12), std::nullopt);
  EXPECT_EQ(ParseBreakdownPlayer("1e1", 12), std::nullopt);
  EXPECT_EQ(ParseBreakdownPlayer("", 12), std::nullopt);
}

// No player is chosen at load, so the grid is sized from the two completed rounds: 2 heads + 1
// player + 2 opponents + 2 closing rows = 7.
TEST(BreakdownLoadTest, GridOfTheCompletedRoundsAndHeadsWithoutHighlight) {
  ResultsFixture f;
  TwoRounds(f, SumOfRatios);
  const ViewGrid g = BreakdownGridAtLoad(f.m, BreakdownLayout::Ratio);
  EXPECT_EQ(g.Rows, 7);
  EXPECT_EQ(g.Cols, 8);
  EXPECT_EQ(g.FixedRows, 2);
  EXPECT_FALSE(g.Highlight);
  EXPECT_EQ(g.Cells[1][1], "Player and opponents");
  EXPECT_EQ(BreakdownExplanation(f.m, BreakdownLayout::Ratio).size(), 4u);
  // The text follows the layout passed in, not the tournament, which uses the ratio layout here.
  EXPECT_EQ(BreakdownExplanation(f.m, BreakdownLayout::Resistance)[0],
            "This utility shows the calculation of enhanced resistance points for a specific player.");
}

}  // namespace
}  // namespace tavrock
