// The standings window's grids, caption and note, current and provisional,
// under both tiebreaker methods and the point score system; figures worked
// out by hand.

#include "results/standings_view.h"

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

TEST(StandingsGridTest, PointConversionSumOfRatios) {
  ResultsFixture f;
  TwoRounds(f, SumOfRatios);
  const ViewGrid g = BuildStandingsGrid(f.m, '.');
  // Match ratios 1, .25, .5, .25; duel ratios .8, .3, .5, 2.5/6; each sum is
  // the player's own ratio and those of his two opponents.
  EXPECT_EQ(g.Cells, (Rows{{"", "", "", "", "Match", "Duel", "Resistance"},
                           {"Rank", "No.", "Name", "Points", "Ratio", "Ratio", "Points"},
                           {"  1", "  1", Name23("Player 1"), " 18", "175.00", "160.00", " 17"},
                           {"  2", "  3", Name23("Player 3"), " 12", "175.00", "171.67", " 26"},
                           {"  3", "  4", Name23("Player 4"), "  8", "100.00", "121.67", " 17"},
                           {"  4", "  2", Name23("Player 2"), "  5", "150.00", "151.67", " 26"}}));
  // The heads take two rows here, so the first player stands in row 2; under the point score
  // system they take one.
  EXPECT_EQ(g.FixedRows, 2);
  EXPECT_EQ(g.ColWidthsTwips, (std::vector<int>{500, 500, 2100, 600, 700, 700, 850}));
  // The rank cells are set left although their head is centred; they are padded with blanks and
  // may carry a trailing "*".
  EXPECT_EQ(g.ColAlign[0], CellAlign::Left);
  EXPECT_EQ(g.ColAlign[1], CellAlign::Centre);
  EXPECT_EQ(g.ColAlign[2], CellAlign::Left);
  EXPECT_EQ(g.HeadAlign[2], CellAlign::Left);
  EXPECT_EQ(g.HeadAlign[0], CellAlign::Centre);
  // The selection covers the leader's row from the number to the last tiebreaker. Resistance, in
  // column 6, stays outside because it is shown for information and does not rank.
  EXPECT_EQ((std::vector<int>{g.SelFirstRow, g.SelLastRow, g.SelFirstCol, g.SelLastCol}),
            (std::vector<int>{2, 2, 1, 5}));
  EXPECT_TRUE(g.Highlight);
  EXPECT_EQ(StandingsNoteLines(f.m),
            (std::vector<std::string>{" Resistance points are shown for information only "}));
  EXPECT_EQ(StandingsWindowWidthTwips(f.t()), 6600);
}

TEST(StandingsGridTest, PointConversionWinPercentage) {
  ResultsFixture f;
  TwoRounds(f, WinPercentage);
  const ViewGrid g = BuildStandingsGrid(f.m, '.');
  // Opponents' match points (at least 2 each) over 2 x 2 x 3; own duel points
  // over duels played x 3; opponents' duel points over their duels x 3.
  EXPECT_EQ(g.Cells,
            (Rows{{"", "", "", "", "Match", "P-Duel", "Duel", "Resistance"},
                  {"Rank", "No.", "Name", "Points", "Win%", "Win%", "Win%", "Points"},
                  {"  1", "  1", Name23("Player 1"), " 18", "41.6667", "80.0000", "39.3939", " 17"},
                  {"  2", "  3", Name23("Player 3"), " 12", "66.6667", "50.0000", "57.5758", " 26"},
                  {"  3", "  4", Name23("Player 4"), "  8", "41.6667", "38.8889", "39.3939", " 17"},
                  {"  4", "  2", Name23("Player 2"), "  5", "66.6667", "26.6667", "57.5758", " 26"}}));
  EXPECT_EQ((std::vector<int>{g.SelFirstRow, g.SelLastRow, g.SelFirstCol, g.SelLastCol}),
            (std::vector<int>{2, 2, 1, 6}));
  // One tiebreaker column more than under the sum of ratios makes the window 700 twips wider.
  EXPECT_EQ(StandingsWindowWidthTwips(f.t()), 7300);
}

TEST(StandingsGridTest, PointScoreWithADroppedPlayerClosesTheRanks) {
  ResultsFixture f;
  PointScore(f);
  // Resistance, bye points left out and uplifted to two rounds: 3 has 4
  // (5 x 2 / 1 = 10) and 1 (8) = 18; 2 has 1 (8) and 5 (0) = 8; 4 has 3 (11)
  // over one round = 22; 5 has 2 (9) over one round = 18. Player 4 ranks
  // before player 1 (8 points, resistance 20), who dropped out.
  f.t().Players[1].StatusCode = 2;  // dropped out after round 2
  const ViewGrid g = BuildStandingsGrid(f.m, '.');
  // One head row and four players. The status was changed after the standings were calculated, so
  // the grid itself leaves the dropped player out and numbers the rest: player 5 moves from fifth
  // to fourth.
  ASSERT_EQ(g.Rows, 1 + 4);
  EXPECT_EQ(g.Cells[0], (std::vector<std::string>{"Rank", "No.", "Name", "Points", "Resist"}));
  EXPECT_EQ(g.Cells[1], (std::vector<std::string>{"  1", "  3", Name23("Player 3"), " 11", " 18"}));
  EXPECT_EQ(g.Cells[2], (std::vector<std::string>{"  2", "  2", Name23("Player 2"), "  9", "  8"}));
  EXPECT_EQ(g.Cells[3], (std::vector<std::string>{"  3", "  4", Name23("Player 4"), "  8", " 22"}));
  EXPECT_EQ(g.Cells[4], (std::vector<std::string>{"  4", "  5", Name23("Player 5"), "  3", " 18"}));
  // Resistance decides ties in this system, so its column belongs to the selection, and no note
  // about it follows.
  EXPECT_EQ((std::vector<int>{g.SelFirstRow, g.SelLastRow, g.SelFirstCol, g.SelLastCol}),
            (std::vector<int>{1, 1, 1, 4}));
  EXPECT_TRUE(StandingsNoteLines(f.m).empty());
  EXPECT_EQ(StandingsWindowWidthTwips(f.t()), 5100);
}

TEST(StandingsGridTest, HalfPointsShowTwoDecimals) {
  ResultsFixture f;
  PointScore(f);
  // Set after the calculation, so it changes how the figures are written and not their values. The
  // comma comes from the decimal sign passed in.
  f.t().HalfPoints = 1;
  const ViewGrid g = BuildStandingsGrid(f.m, ',');
  EXPECT_EQ(g.Cells[1][3], "11,00");
  EXPECT_EQ(g.Cells[1][4], "18,00");
}

TEST(StandingsGridTest, CutPlayersAreNotShownAndTheGridFollowsTheStatuses) {
  ResultsFixture f;
  TwoRounds(f, SumOfRatios);
  f.t().Players[3].StatusCode = StatusMissedCut;
  f.t().Players[4].StatusCode = StatusDeleted;
  // Two players are left while this counter says four. Sizing the grid by it would leave two rows
  // without a player.
  f.t().ActivePlayers = 4;  // a counter out of step does not size the grid
  const ViewGrid g = BuildStandingsGrid(f.m, '.');
  ASSERT_EQ(g.Rows, 2 + 2);
  EXPECT_EQ(g.Cells[2][1], "  1");
  EXPECT_EQ(g.Cells[3][0], "  2");
  EXPECT_EQ(g.Cells[3][1], "  2");
}

TEST(StandingsGridTest, MatchWinStandingsShowTheWins) {
  ResultsFixture f;
  TwoRounds(f, SumOfRatios);
  f.t().MatchWinPairing = 1;
  CalcStandings(f.m);
  // The flag is on for the calculation and off again before the grid is built, so the wins shown
  // must come from the standings table itself.
  f.t().MatchWinPairing = 0;
  const ViewGrid g = BuildStandingsGrid(f.m, '.');
  // Wins 2, 1, .5, .5: the points column holds the wins, resistance 0.
  EXPECT_EQ(g.Cells[2][1], "  1");
  EXPECT_EQ(g.Cells[2][3], "  2");
  EXPECT_EQ(g.Cells[3][1], "  3");
  EXPECT_EQ(g.Cells[3][3], "  1");
  // Half a win, for the drawn match of round 2, appears with its decimal although HalfPoints is
  // not set.
  EXPECT_EQ(g.Cells[4][3], "0.5");
  EXPECT_EQ(g.Cells[4][6], "  0");
}

// Round 3 pending: 1-4 has 2-0, 3-2 has no result yet.
void PendingThird(ResultsFixture& f) {
  TwoRounds(f, SumOfRatios);
  // Pair raises CurrentRound to 3 while RoundsCompleted stays at 2; that difference is what makes
  // the round pending.
  f.Pair(3, 1, 1, 4);
  f.Pair(3, 2, 3, 2);
  f.Result(3, 1, 2, 0);
}

TEST(ProvisionalStandingsTest, CountTheEnteredResultsAndMarkTheMissingOnes) {
  ResultsFixture f;
  PendingThird(f);
  // The mode is a request to ComposeStandingsView, which counts the pending round, builds the
  // view, and then clears the mode and restores the table.
  f.t().ProvisionalMode = 1;
  const StandingsView v = ComposeStandingsView(f.m, f.p);
  EXPECT_EQ(v.Caption, "Provisional Standings in round 3 at 14:30:00");
  const Rows& c = v.Grid.Cells;
  EXPECT_EQ(c[2][0], "  1");
  EXPECT_EQ(c[2][3], " 27");  // 18 and the 9 of round 3
  // Players 3 and 2 share the table without a result, so both ranks carry the mark. Player 4 lost
  // 0-2 and keeps 8 points without one, because his result is entered.
  EXPECT_EQ(c[3][0], "  2*");
  EXPECT_EQ(c[3][1], "  3");
  EXPECT_EQ(c[4][0], "  3");
  EXPECT_EQ(c[4][1], "  4");
  EXPECT_EQ(c[5][0], "  4*");
  EXPECT_EQ(v.Note, (std::vector<std::string>{" Resistance points are shown for information only ",
                                              "  * = results from current round not entered"}));
  // Afterwards the table holds the completed rounds again.
  EXPECT_EQ(f.t().ProvisionalMode, 0);
  EXPECT_EQ(f.t().Standings[1].Points, 18);
}

TEST(ProvisionalStandingsTest, ByeAndZeroZeroCarryNoMark) {
  ResultsFixture f;
  PointScore(f);
  f.t().Players[5].StatusCode = 0;
  // Round 3: 1-2 0-0 entered, 3-5 no result, 4 bye.
  f.Pair(3, 1, 1, 2);
  f.Pair(3, 2, 3, 5);
  f.Bye(3, 4, 3);
  // An entered 0-0 counts as a result, so players 1 and 2 must stay unmarked just as player 4 with
  // the bye does.
  f.Result(3, 1, 0, 0);
  f.t().ProvisionalMode = 1;
  const StandingsView v = ComposeStandingsView(f.m, f.p);
  std::vector<std::string> marked;
  // Starts below the single head row of this system. The mark is the last character of the rank
  // cell, and the player number is collected from the cell beside it.
  for (std::size_t r = 1; r < v.Grid.Cells.size(); ++r)
    if (v.Grid.Cells[r][0].back() == '*') marked.push_back(v.Grid.Cells[r][1]);
  EXPECT_EQ(marked, (std::vector<std::string>{"  3", "  5"}));
  EXPECT_EQ(v.Note, (std::vector<std::string>{"  * = results from current round not entered"}));
}

TEST(ProvisionalStandingsTest, NoPendingRoundEqualsTheCurrentStandings) {
  ResultsFixture f;
  TwoRounds(f, SumOfRatios);
  // Taken before the provisional count, as the figures to compare with.
  const ViewGrid current = BuildStandingsGrid(f.m, '.');
  f.t().ProvisionalMode = 1;
  const StandingsView v = ComposeStandingsView(f.m, f.p);
  EXPECT_EQ(v.Caption, "Provisional Standings in round 2 at 14:30:00");
  EXPECT_EQ(v.Grid.Cells, current.Cells);
}

TEST(CurrentStandingsTest, NothingIsRecalculated) {
  ResultsFixture f;
  PendingThird(f);
  const StandingsView v = ComposeStandingsView(f.m, f.p);
  EXPECT_EQ(v.Caption, "Standings after round 2 at 14:30:00");
  // ProvisionalMode is still 0 from Complete, so the 9 points already entered for round 3 are left
  // out: 18 and not 27.
  EXPECT_EQ(v.Grid.Cells[2][3], " 18");
}

TEST(StandingsGatesTest, RefusalsOfTheTwoCommands) {
  ResultsFixture f;
  // Two rounds are planned and none is complete, so both commands are refused, each with its own
  // catalogue entry; 0 means allowed.
  f.Make(4, 2, true);
  EXPECT_EQ(StandingsRefusal(f.m), 46);
  EXPECT_EQ(ProvisionalStandingsRefusal(f.m), 47);
  f.t().Round.RoundsCompleted = 1;
  EXPECT_EQ(StandingsRefusal(f.m), 0);
  EXPECT_EQ(ProvisionalStandingsRefusal(f.m), 0);
  f.t().Round.RoundsCompleted = 2;  // the last planned round
  // After the last planned round no later one can be pending, so the provisional standings are
  // refused again while the current ones are not affected.
  EXPECT_EQ(ProvisionalStandingsRefusal(f.m), 47);
  f.t().TournamentOpen = 0;
  // A closed tournament is refused even though its rounds are complete.
  EXPECT_EQ(StandingsRefusal(f.m), 46);
}

}  // namespace
}  // namespace tavrock
