// The standings calculation over small tournaments whose every value is
// worked out by hand in the comments (point conversion with 3 per duel won,
// 1 per drawn duel, 3 per match won, 1 per drawn match, 9 per bye: a 2-0
// gives 9 and 0, a 2-1 gives 9 and 3, a 1-1 with a drawn duel 5 and 5, a 0-0
// 1 and 1).

#include "core/standings.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/model.h"
#include "tournament_builder.h"

namespace tavrock {
namespace {

struct Fixture {
  Model m;

  explicit Fixture(int players, int maxRounds = 8, int pointConversion = 1) {
    testing::TournamentBuilder(
        m, "K417", pointConversion ? testing::Scoring::PointConversion : testing::Scoring::PointScore)
        .Rounds(maxRounds)
        .Players(players);
    // The point values of the hand-worked cases, under either system.
    m.T.Setup.MatchWonPoints = 3;
    m.T.Setup.MatchDrawnPoints = 1;
    m.T.Setup.ByePoints = 9;
  }

  // A table with its result entered: scores, drawn duels and the round
  // points it gave. A 0-0 is 99/99.
  void Table(int r, int slot, int a, int b, int sa, int sb, int dd, double pa, double pb) {
    m.T.Matches.at(r, slot) = MatchSlot{slot, a, b, sa, sb, dd};
    m.T.PlayerRounds.at(r, a) = PlayerRound{b, pa};
    m.T.PlayerRounds.at(r, b) = PlayerRound{a, pb};
  }
  // A table drawn and still without a result: the opponents are not filled
  // in yet.
  void PendingTable(int r, int slot, int a, int b) {
    m.T.Matches.at(r, slot) = MatchSlot{slot, a, b, 0, 0, 0};
  }
  void Bye(int r, int p) { m.T.PlayerRounds.at(r, p) = PlayerRound{ByeMarker, 9}; }
  void Rounds(int drawn, int completed) {
    m.T.Round.CurrentRound = drawn;
    m.T.Round.RoundsCompleted = completed;
  }
  std::vector<int> Positions() const {
    std::vector<int> order;
    for (std::size_t k = 1; k < m.T.Standings.size(); ++k) order.push_back(m.T.Standings[k].PlayerNo);
    return order;
  }
};

// Values 1..14 of one player (0-based array, index 0 is value 1).
using Values = std::array<double, 14>;

void ExpectValues(const Model& m, int player, const Values& expected) {
  for (int v = 1; v <= 14; ++v) {
    EXPECT_NEAR(m.T.TiebreakWork.at(v, player), expected[static_cast<std::size_t>(v - 1)], 1e-9)
        << "player " << player << " value " << v;
  }
}

void ExpectRow(const Model& m, int position, const StandingsRow& e) {
  const StandingsRow& r = m.T.Standings.at(static_cast<std::size_t>(position));
  EXPECT_EQ(r.PlayerNo, e.PlayerNo) << "position " << position;
  EXPECT_NEAR(r.Points, e.Points, 1e-9) << "position " << position;
  EXPECT_NEAR(r.Resistance, e.Resistance, 1e-9) << "position " << position;
  EXPECT_NEAR(r.Tiebreak1, e.Tiebreak1, 1e-9) << "position " << position;
  EXPECT_NEAR(r.Tiebreak2, e.Tiebreak2, 1e-9) << "position " << position;
  EXPECT_NEAR(r.Tiebreak3, e.Tiebreak3, 1e-9) << "position " << position;
}

// Five players, three rounds, one bye a round and a 0-0:
//   round 1: 1-2 2-0, 3-4 1-1 with a drawn duel, bye 5
//   round 2: 1-3 2-1, 5-2 0-0 (99/99),           bye 4
//   round 3: 1-5 0-2, 4-2 2-1,                    bye 3
// Points: 1 18, 2 4, 3 17, 4 23, 5 19.
Fixture FiveWithByes() {
  Fixture f(5);
  f.Table(1, 1, 1, 2, 2, 0, 0, 9, 0);
  f.Table(1, 2, 3, 4, 1, 1, 1, 5, 5);
  f.Bye(1, 5);
  f.Table(2, 1, 1, 3, 2, 1, 0, 9, 3);
  f.Table(2, 2, 5, 2, ZeroZeroMark, ZeroZeroMark, 0, 1, 1);
  f.Bye(2, 4);
  f.Table(3, 1, 1, 5, 0, 2, 0, 0, 9);
  f.Table(3, 2, 4, 2, 2, 1, 0, 9, 3);
  f.Bye(3, 3);
  f.Rounds(3, 3);
  return f;
}

TEST(Standings, SumOfRatiosWithByesAndZeroZero) {
  Fixture f = FiveWithByes();
  CalcStandings(f.m);
  // Resistance: an opponent's points less his byes, scaled by 3 / his rounds
  // with an opponent (1: 18/3, 2: 4/3, 3: 8/2, 4: 14/2, 5: 10/2 per round).
  //   1: 4 + 12 + 15 = 31; 2: 18 + 15 + 21 = 54; 3: (21 + 18) x 3/2 = 58.5 -> 59;
  //   4: (12 + 4) x 3/2 = 24; 5: (4 + 18) x 3/2 = 33.
  // Match ratios (wins / matches): 1 2/3, 2 1/6, 3 1/4, 4 3/4, 5 3/4.
  // Duel ratios (duel points / duels): 1 4/7, 2 1/5, 3 5/12, 4 7/12, 5 1.
  ExpectValues(f.m, 1, {18, 31, 3, 7, 2, 4, 22.0 / 12, 919.0 / 420});
  ExpectValues(f.m, 2, {4, 54, 3, 5, 0.5, 1, 28.0 / 12, 989.0 / 420});
  ExpectValues(f.m, 3, {17, 59, 2, 6, 0.5, 2.5, 20.0 / 12, 11.0 / 7});
  ExpectValues(f.m, 4, {23, 24, 2, 6, 1.5, 3.5, 14.0 / 12, 1.2});
  ExpectValues(f.m, 5, {19, 33, 2, 2, 1.5, 2, 19.0 / 12, 62.0 / 35});
  EXPECT_EQ(f.Positions(), (std::vector<int>{4, 5, 1, 3, 2}));
  ExpectRow(f.m, 1, {23, 24, 4, 14.0 / 12, 3.5, 1.2});
  ExpectRow(f.m, 3, {18, 31, 1, 22.0 / 12, 4, 919.0 / 420});
  ExpectRow(f.m, 5, {4, 54, 2, 28.0 / 12, 1, 989.0 / 420});
}

TEST(Standings, WinPercentageWithByesAndZeroZero) {
  Fixture f = FiveWithByes();
  f.m.T.Setup.TiebreakSystem = WinPercentage;
  CalcStandings(f.m);
  // m = 3. Match points (3 a win, 1 a draw), floored at 3:
  //   1 6, 2 1->3, 3 1->3, 4 4, 5 4.
  // 11 = 9 / 27 x 100; 12 = (10 x 3 + 14) / (8 x 3) x 100; 13 = (6 x 3 + 7) / (4 x 3) x 100.
  ExpectValues(f.m, 1, {18, 31, 0, 7, 2, 4, 0, 13, 10, 5, 1000.0 / 27, 1600.0 / 39, 1200.0 / 21, 1});
  ExpectValues(f.m, 2, {4, 54, 1, 5, 0, 1, 0, 15, 14, 9, 1400.0 / 27, 2800.0 / 45, 300.0 / 15, 1});
  ExpectValues(f.m, 3, {17, 59, 1, 6, 0, 2, 1, 13, 10, 7, 1000.0 / 27, 2200.0 / 39, 700.0 / 18, 1});
  ExpectValues(f.m, 4, {23, 24, 1, 6, 1, 3, 1, 11, 6, 3, 600.0 / 27, 1000.0 / 33, 1000.0 / 18, 1});
  ExpectValues(f.m, 5, {19, 33, 1, 2, 1, 2, 0, 12, 9, 5, 900.0 / 27, 1500.0 / 36, 100, 0});
  EXPECT_EQ(f.Positions(), (std::vector<int>{4, 5, 1, 3, 2}));
  ExpectRow(f.m, 2, {19, 33, 5, 900.0 / 27, 100, 1500.0 / 36});
  ExpectRow(f.m, 4, {17, 59, 3, 1000.0 / 27, 700.0 / 18, 2200.0 / 39});
}

// Four players who meet again in round 3, under scoring values that differ
// from one another (2 a match won, 1 a match drawn, 4 a duel won, 1 a duel
// drawn), so that a formula taking the wrong one shows:
//   round 1: 1-2 2-0, 3-4 1-1 with a drawn duel
//   round 2: 1-3 2-1, 2-4 0-2
//   round 3: 1-2 1-2, 3-4 0-0 (99/99)
// Round points (as entered): 1 9 9 3 = 21, 2 0 0 9 = 9, 3 5 3 1 = 9,
// 4 5 9 1 = 15. Every player had an opponent in every round, so the
// resistance is the plain sum of the opponents' points, a rematch counting
// twice: 1 9 + 9 + 9 = 27, 2 21 + 15 + 21 = 57, 3 15 + 21 + 15 = 51,
// 4 9 + 9 + 9 = 27.
Fixture FourWithRematches() {
  Fixture f(4);
  f.m.T.Setup.MatchWonPoints = 2;
  f.m.T.Setup.MatchDrawnPoints = 1;
  f.m.T.Setup.DuelWonPoints = 4;
  f.m.T.Setup.DuelDrawnPoints = 1;
  f.Table(1, 1, 1, 2, 2, 0, 0, 9, 0);
  f.Table(1, 2, 3, 4, 1, 1, 1, 5, 5);
  f.Table(2, 1, 1, 3, 2, 1, 0, 9, 3);
  f.Table(2, 2, 2, 4, 0, 2, 0, 0, 9);
  f.Table(3, 1, 1, 2, 1, 2, 0, 3, 9);
  f.Table(3, 2, 3, 4, ZeroZeroMark, ZeroZeroMark, 0, 1, 1);
  f.Rounds(3, 3);
  return f;
}

TEST(Standings, EveryValueOfBothMethodsWithRematches) {
  struct Case {
    int method;
    std::vector<Values> values;  // players 1..4
    std::vector<int> positions;
    StandingsRow third;
  };
  const std::vector<Case> cases = {
      // Matches played 3 each. Match wins (draws 0.5): 1 2, 2 1, 3 1, 4 2.
      // Duels played: 1 2+3+3, 2 2+2+3, 3 3+3+0, 4 3+2+0. Duel points (own
      // score + half the drawn duels): 1 2+2+1, 2 0+0+2, 3 1.5+1+0,
      // 4 1.5+2+0. Match ratios 1 2/3, 2 1/3, 3 1/3, 4 2/3; duel ratios
      // 1 5/8, 2 2/7, 3 5/12, 4 7/10. Ratio sums: own plus each round's
      // opponent, 1 meeting 2 twice:
      //   7: 1 2/3 + 1/3 + 1/3 + 1/3, 2 1/3 + 3 x 2/3, 3 1/3 + 3 x 2/3, 4 2/3 + 3 x 1/3;
      //   8: 1 5/8 + 2/7 + 5/12 + 2/7, 2 2/7 + 5/8 + 7/10 + 5/8,
      //      3 5/12 + 7/10 + 5/8 + 7/10, 4 7/10 + 5/12 + 2/7 + 5/12.
      // 2 and 3 are equal on points and match ratios; 3 has the better duel
      // ratios.
      {SumOfRatios,
       {{21, 27, 3, 8, 2, 5, 5.0 / 3, 271.0 / 168},
        {9, 57, 3, 7, 1, 2, 7.0 / 3, 313.0 / 140},
        {9, 51, 3, 6, 1, 2.5, 7.0 / 3, 293.0 / 120},
        {15, 27, 3, 5, 2, 3.5, 5.0 / 3, 191.0 / 105}},
       {1, 4, 3, 2},
       {9, 51, 3, 7.0 / 3, 2.5, 293.0 / 120}},
      // m = 3. Drawn matches 3 2, 4 2; wins 1 2, 2 1, 4 1; duels won 1 5,
      // 2 2, 3 2, 4 3; drawn duels 3 1, 4 1. Match points (2 a win, 1 a
      // draw) 1 4, 2 2, 3 2, 4 4, floored at 3: 2 and 3 count 3.
      //   8 (opponents' duels): 1 7+6+7, 2 8+5+8, 3 5+8+5, 4 6+7+6;
      //   9: 1 3+3+3, 2 4+4+4, 3 4+4+4, 4 3+3+3;
      //   10: 1 2+2+2, 2 5+3+5, 3 3+5+3, 4 2+2+2; 14: 1 0+1+0, 2 0+1+0, 3 1+0+1, 4 1+0+1;
      //   11 = 9 / (3 x 3 x 2) x 100; 12 = (10 x 4 + 14) / (8 x 4) x 100;
      //   13 = (6 x 4 + 7) / (4 x 4) x 100.
      // 2 and 3 are equal on points and 11; 3 has the better own duel-win
      // percentage.
      {WinPercentage,
       {{21, 27, 0, 8, 2, 5, 0, 20, 9, 6, 50, 31.25, 62.5, 1},
        {9, 57, 0, 7, 1, 2, 0, 21, 12, 13, 200.0 / 3, 5300.0 / 84, 200.0 / 7, 1},
        {9, 51, 2, 6, 0, 2, 1, 18, 12, 11, 200.0 / 3, 4600.0 / 72, 37.5, 2},
        {15, 27, 2, 5, 1, 3, 1, 19, 9, 6, 50, 2600.0 / 76, 65, 2}},
       {1, 4, 3, 2},
       {9, 51, 3, 200.0 / 3, 37.5, 4600.0 / 72}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    Fixture f = FourWithRematches();
    f.m.T.Setup.TiebreakSystem = c.method;
    CalcStandings(f.m);
    for (int p = 1; p <= 4; ++p) ExpectValues(f.m, p, c.values[static_cast<std::size_t>(p - 1)]);
    EXPECT_EQ(f.Positions(), c.positions);
    ExpectRow(f.m, 3, c.third);
  }
}

TEST(Standings, ASingleCompletedRoundCountsItsStatistics) {
  // FiveWithByes after round 1 only: 1-2 2-0, 3-4 1-1 with a drawn duel,
  // bye 5. Resistance: each opponent's round-1 points; 5 had none. Ratio
  // sums: own plus the opponent's, 1 1/1 + 0/1 and 2/2 + 0/2, 2 0 + 1 and
  // 0 + 1, 3 and 4 0.5 + 0.5 and 1.5/3 + 1.5/3. Under win percentage m = 1
  // and the opponents' match points are floored at 1 (2 scored 0).
  struct Case {
    int method;
    std::vector<Values> values;  // players 1..5
  };
  const std::vector<Case> cases = {
      {SumOfRatios,
       {{9, 0, 1, 2, 1, 2, 1, 1},
        {0, 9, 1, 2, 0, 0, 1, 1},
        {5, 5, 1, 3, 0.5, 1.5, 1, 1},
        {5, 5, 1, 3, 0.5, 1.5, 1, 1},
        {9}}},
      {WinPercentage,
       {{9, 0, 0, 2, 1, 2, 0, 2, 1, 0, 100.0 / 3, 0, 100, 0},
        {0, 9, 0, 2, 0, 0, 0, 2, 3, 2, 100, 100, 0, 0},
        {5, 5, 1, 3, 0, 1, 1, 3, 1, 1, 100.0 / 3, 400.0 / 9, 400.0 / 9, 1},
        {5, 5, 1, 3, 0, 1, 1, 3, 1, 1, 100.0 / 3, 400.0 / 9, 400.0 / 9, 1},
        {9}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    Fixture f = FiveWithByes();
    f.Rounds(1, 1);
    f.m.T.Setup.TiebreakSystem = c.method;
    CalcStandings(f.m);
    for (int p = 1; p <= 5; ++p) ExpectValues(f.m, p, c.values[static_cast<std::size_t>(p - 1)]);
    // 1 and 5 on 9 points, 1 with the better tiebreakers; 3 and 4 fully
    // equal, read back in the reverse of their order.
    EXPECT_EQ(f.Positions(), (std::vector<int>{1, 5, 4, 3, 2}));
  }
}

TEST(Standings, HalfPointModeKeepsTheExactResistance) {
  Fixture f = FiveWithByes();
  f.m.T.HalfPoints = 1;
  CalcStandings(f.m);
  EXPECT_DOUBLE_EQ(f.m.T.TiebreakWork.at(2, 3), 58.5);
  EXPECT_DOUBLE_EQ(f.m.T.Standings[4].Resistance, 58.5);
  EXPECT_DOUBLE_EQ(f.m.T.TiebreakWork.at(2, 1), 31);
}

// Four players; player 4 drops out after round 2 and has no opponent in
// round 3 (opponent 0, no table):
//   round 1: 1-2 2-0, 3-4 2-1
//   round 2: 1-3 2-1, 2-4 1-1 with a drawn duel
//   round 3: 2-3 0-2, bye 1
TEST(Standings, DropOutCountsHisPlayedRoundsOnly) {
  Fixture f(4);
  f.Table(1, 1, 1, 2, 2, 0, 0, 9, 0);
  f.Table(1, 2, 3, 4, 2, 1, 0, 9, 3);
  f.Table(2, 1, 1, 3, 2, 1, 0, 9, 3);
  f.Table(2, 2, 2, 4, 1, 1, 1, 5, 5);
  f.Table(3, 1, 2, 3, 0, 2, 0, 0, 9);
  f.Bye(3, 1);
  f.m.T.Players[4].StatusCode = 2;
  f.Rounds(3, 3);
  CalcStandings(f.m);
  // Per-round contribution: 1 18/2, 2 5/3, 3 21/3, 4 8/2.
  //   1: (5 + 21) x 3/2 = 39; 2: 27 + 12 + 21 = 60; 3: 12 + 27 + 5 = 44; 4: (21 + 5) x 3/2 = 39.
  // Match ratios 1 1, 2 1/6, 3 2/3, 4 1/4; duel ratios 1 4/5, 2 3/14, 3 5/8, 4 5/12.
  ExpectValues(f.m, 1, {27, 39, 2, 5, 2, 4, 11.0 / 6, 459.0 / 280});
  ExpectValues(f.m, 2, {5, 60, 3, 7, 0.5, 1.5, 25.0 / 12, 1727.0 / 840});
  ExpectValues(f.m, 3, {21, 44, 3, 8, 2, 5, 25.0 / 12, 1727.0 / 840});
  ExpectValues(f.m, 4, {8, 39, 2, 6, 0.5, 2.5, 13.0 / 12, 211.0 / 168});
  EXPECT_EQ(f.Positions(), (std::vector<int>{1, 3, 4, 2}));
}

// Six players, cut to four after round 2 (players 2 and 6 missed it):
//   round 1: 1-2 2-0, 3-4 2-1, 5-6 1-1 with a drawn duel
//   round 2: 1-3 2-1, 5-2 2-0, 6-4 0-2
//   round 3: 1-5 0-2, 3-4 1-1 with a drawn duel
// Points: 1 18, 2 0, 3 17, 4 17, 5 23, 6 5.
Fixture SixWithCut() {
  Fixture f(6);
  f.Table(1, 1, 1, 2, 2, 0, 0, 9, 0);
  f.Table(1, 2, 3, 4, 2, 1, 0, 9, 3);
  f.Table(1, 3, 5, 6, 1, 1, 1, 5, 5);
  f.Table(2, 1, 1, 3, 2, 1, 0, 9, 3);
  f.Table(2, 2, 5, 2, 2, 0, 0, 9, 0);
  f.Table(2, 3, 6, 4, 0, 2, 0, 0, 9);
  f.Table(3, 1, 1, 5, 0, 2, 0, 0, 9);
  f.Table(3, 2, 3, 4, 1, 1, 1, 5, 5);
  f.m.T.Players[2].StatusCode = StatusMissedCut;
  f.m.T.Players[6].StatusCode = StatusMissedCut;
  f.m.T.Round.CutRound = 2;
  f.m.T.Setup.CutSize = 4;
  f.Rounds(3, 3);
  return f;
}

// Resistance counts all three rounds whatever the cut:
//   1: 0 + 17 + 23 = 40; 2: (18 + 23) x 3/2 = 61.5; 3: 17 + 18 + 17 = 52;
//   4: 17 + 5 x 3/2 + 17 = 41.5; 5: 7.5 + 0 + 18 = 25.5; 6: (23 + 17) x 3/2 = 60.
TEST(Standings, CutLimitsTheStatisticsToTheRoundsAfterIt) {
  for (int half : {0, 1}) {
    SCOPED_TRACE(half);
    Fixture f = SixWithCut();
    f.m.T.HalfPoints = half;
    CalcStandings(f.m);
    const double r2 = half ? 61.5 : 62, r4 = half ? 41.5 : 42, r5 = half ? 25.5 : 26;
    // Only round 3 counts in the statistics.
    ExpectValues(f.m, 1, {18, 40, 1, 2, 0, 0, 1, 1});
    ExpectValues(f.m, 2, {0, r2, 0, 0, 0, 0, 0, 0});
    ExpectValues(f.m, 3, {17, 52, 1, 3, 0.5, 1.5, 1, 1});
    ExpectValues(f.m, 4, {17, r4, 1, 3, 0.5, 1.5, 1, 1});
    ExpectValues(f.m, 5, {23, r5, 1, 2, 1, 2, 1, 1});
    ExpectValues(f.m, 6, {5, 60, 0, 0, 0, 0, 0, 0});
    // 3 and 4 are equal but for the resistance.
    EXPECT_EQ(f.Positions(), (std::vector<int>{5, 1, 3, 4, 6, 2}));
  }
}

TEST(Standings, CutWithWinPercentageUsesTheCompletedRoundsAfterIt) {
  Fixture f = SixWithCut();
  f.m.T.Setup.TiebreakSystem = WinPercentage;
  CalcStandings(f.m);
  // m = 1; match points floored at 1: 1 0->1, 3 1, 4 1, 5 3.
  ExpectValues(f.m, 1, {18, 40, 0, 2, 0, 0, 0, 2, 3, 2, 100, 100, 0, 0});
  ExpectValues(f.m, 3, {17, 52, 1, 3, 0, 1, 1, 3, 1, 1, 100.0 / 3, 400.0 / 9, 400.0 / 9, 1});
  ExpectValues(f.m, 4, {17, 42, 1, 3, 0, 1, 1, 3, 1, 1, 100.0 / 3, 400.0 / 9, 400.0 / 9, 1});
  ExpectValues(f.m, 5, {23, 26, 0, 2, 1, 2, 0, 2, 1, 0, 100.0 / 3, 0, 100, 0});
  ExpectValues(f.m, 2, {0, 62, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(f.Positions(), (std::vector<int>{5, 1, 3, 4, 6, 2}));
  ExpectRow(f.m, 2, {18, 40, 1, 100, 0, 100});
}

TEST(Standings, CutInTheLatestCompletedRoundLeavesTheStatisticsAtZero) {
  for (int method : {SumOfRatios, WinPercentage}) {
    SCOPED_TRACE(method);
    Fixture f = SixWithCut();
    for (int s = 1; s <= 3; ++s) f.m.T.Matches.at(3, s) = MatchSlot{};
    for (int p = 1; p <= 6; ++p) f.m.T.PlayerRounds.at(3, p) = PlayerRound{};
    f.m.T.Setup.TiebreakSystem = method;
    f.Rounds(2, 2);
    CalcStandings(f.m);
    // Points after round 2: 1 18, 2 0, 3 12, 4 12, 5 14, 6 5. Resistance
    // over two rounds: 1 0 + 12, 2 18 + 14, 3 12 + 18, 4 12 + 5,
    // 5 5 + 0, 6 14 + 12.
    const std::array<double, 7> points{0, 18, 0, 12, 12, 14, 5};
    const std::array<double, 7> resistance{0, 12, 32, 30, 17, 5, 26};
    for (int p = 1; p <= 6; ++p) {
      Values v{};
      v[0] = points[static_cast<std::size_t>(p)];
      v[1] = resistance[static_cast<std::size_t>(p)];
      ExpectValues(f.m, p, v);
    }
    EXPECT_EQ(f.Positions(), (std::vector<int>{1, 5, 3, 4, 6, 2}));
  }
}

// Rounds 1 and 2 of FiveWithByes complete; round 3 pending with 1-5 0-2
// entered, 4-2 without a result, bye 3.
Fixture FiveWithPendingRound() {
  Fixture f(5);
  f.Table(1, 1, 1, 2, 2, 0, 0, 9, 0);
  f.Table(1, 2, 3, 4, 1, 1, 1, 5, 5);
  f.Bye(1, 5);
  f.Table(2, 1, 1, 3, 2, 1, 0, 9, 3);
  f.Table(2, 2, 5, 2, ZeroZeroMark, ZeroZeroMark, 0, 1, 1);
  f.Bye(2, 4);
  f.Table(3, 1, 1, 5, 0, 2, 0, 0, 9);
  f.PendingTable(3, 2, 4, 2);
  f.Bye(3, 3);
  f.Rounds(3, 2);
  f.m.T.ProvisionalMode = 1;
  return f;
}

TEST(Standings, ProvisionalCountsThePendingRound) {
  Fixture f = FiveWithPendingRound();
  CalcStandings(f.m);
  // Points 1 18, 2 1, 3 17, 4 14, 5 19. Per-round contributions: 1 18/3,
  // 2 1/2, 3 8/2, 4 5/1, 5 10/2:
  //   1: 1.5 + 12 + 15 = 28.5 -> 29; 2: (18 + 15) x 3/2 = 49.5 -> 50;
  //   3: (15 + 18) x 3/2 = 49.5 -> 50; 4: 12 x 3 = 36; 5: (1.5 + 18) x 3/2 = 29.25 -> 29.
  // The table without a result is a drawn match of no duels, and counts as
  // played only where the opponents are filled in (nowhere yet).
  ExpectValues(f.m, 1, {18, 29, 3, 7, 2, 4, 13.0 / 6, 167.0 / 84});
  ExpectValues(f.m, 2, {1, 50, 2, 2, 1, 0, 23.0 / 12, 11.0 / 7});
  ExpectValues(f.m, 3, {17, 50, 2, 6, 0.5, 2.5, 23.0 / 12, 125.0 / 84});
  ExpectValues(f.m, 4, {14, 36, 1, 3, 1, 1.5, 5.0 / 4, 11.0 / 12});
  ExpectValues(f.m, 5, {19, 29, 2, 2, 1.5, 2, 23.0 / 12, 11.0 / 7});
  EXPECT_EQ(f.Positions(), (std::vector<int>{5, 1, 3, 4, 2}));
  EXPECT_EQ(f.m.T.ProvisionalMode, 1);  // the caller clears it
}

TEST(Standings, ProvisionalWinPercentageDividesByTheCompletedRounds) {
  Fixture f = FiveWithPendingRound();
  f.m.T.Setup.TiebreakSystem = WinPercentage;
  CalcStandings(f.m);
  // m = 2: match points floored at 2, value 11 = 9 / 12 x 100.
  ExpectValues(f.m, 1, {18, 29, 0, 7, 2, 4, 0, 10, 8, 4, 800.0 / 12, 1300.0 / 30, 1200.0 / 21, 1});
  ExpectValues(f.m, 2, {1, 50, 2, 2, 0, 0, 0, 9, 10, 6, 1000.0 / 12, 1800.0 / 27, 0, 0});
  ExpectValues(f.m, 3, {17, 50, 1, 6, 0, 2, 1, 10, 8, 5, 800.0 / 12, 1600.0 / 30, 700.0 / 18, 1});
  ExpectValues(f.m, 4, {14, 36, 2, 3, 0, 1, 1, 6, 2, 2, 200.0 / 12, 700.0 / 18, 400.0 / 9, 1});
  ExpectValues(f.m, 5, {19, 29, 1, 2, 1, 2, 0, 9, 8, 4, 800.0 / 12, 1200.0 / 27, 100, 0});
  EXPECT_EQ(f.Positions(), (std::vector<int>{5, 1, 3, 4, 2}));
}

TEST(Standings, NothingCountedRanksEveryPlayerInTheEqualKeyOrder) {
  // Round 1 pending: provisional standings count nothing yet (only rounds
  // from 2 on are counted while pending), nor do the standings of no
  // completed round.
  for (int provisional : {0, 1}) {
    Fixture f(5);
    f.PendingTable(1, 1, 1, 2);
    f.PendingTable(1, 2, 3, 4);
    f.Bye(1, 5);
    f.Rounds(1, 0);
    f.m.T.ProvisionalMode = provisional;
    CalcStandings(f.m);
    for (int p = 1; p <= 5; ++p) ExpectValues(f.m, p, Values{});
    // Equal keys read from the end: the last added first.
    EXPECT_EQ(f.Positions(), (std::vector<int>{5, 4, 3, 2, 1}));
  }
}

TEST(Standings, MatchWinModeRanksByWinsWithByesAsWins) {
  struct Case {
    int completed;
    std::vector<int> positions;
    std::vector<double> wins;  // by position
  };
  // After round 1: 1 won, 3 and 4 drew, 5 had the bye (a win).
  // After round 3: wins 1 2, 2 0.5, 3 0.5 + 1 bye, 4 1.5 + 1 bye, 5 1.5 + 1 bye.
  const std::vector<Case> cases = {
      {1, {5, 1, 4, 3, 2}, {1, 1, 0.5, 0.5, 0}},
      {3, {5, 4, 1, 3, 2}, {2.5, 2.5, 2, 1.5, 0.5}},
  };
  for (int method : {SumOfRatios, WinPercentage}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << "method " << method << " after round " << c.completed);
      Fixture f = FiveWithByes();
      f.Rounds(c.completed, c.completed);
      f.m.T.Setup.TiebreakSystem = method;
      f.m.T.MatchWinPairing = 1;
      CalcStandings(f.m);
      EXPECT_EQ(f.Positions(), c.positions);
      for (std::size_t k = 0; k < c.wins.size(); ++k) {
        const StandingsRow& row = f.m.T.Standings[k + 1];
        EXPECT_DOUBLE_EQ(row.Points, c.wins[k]);
        EXPECT_DOUBLE_EQ(row.Resistance, 0);
        EXPECT_DOUBLE_EQ(row.Tiebreak1 + row.Tiebreak2 + row.Tiebreak3, 0);
        EXPECT_DOUBLE_EQ(f.m.T.TiebreakWork.at(5, row.PlayerNo), c.wins[k]);
      }
      EXPECT_EQ(f.m.T.MatchWinPairing, 1);
    }
  }
  // Points and resistance are still computed.
  Fixture f = FiveWithByes();
  f.m.T.MatchWinPairing = 1;
  CalcStandings(f.m);
  EXPECT_DOUBLE_EQ(f.m.T.TiebreakWork.at(1, 4), 23);
  EXPECT_DOUBLE_EQ(f.m.T.TiebreakWork.at(2, 3), 59);
  EXPECT_DOUBLE_EQ(f.m.T.TiebreakWork.at(7, 1), 0);
}

// Point score system: the scores are the points.
//   round 1: 1-2 6-3, 3-4 9-0
//   round 2: 1-3 4-4, 2-4 0-0
//   round 3: 1-4 7-2, 3-2 3-6
TEST(Standings, PointScoreSystemRanksByPointsAndResistance) {
  Fixture f(4, 8, 0);
  f.Table(1, 1, 1, 2, 6, 3, 0, 6, 3);
  f.Table(1, 2, 3, 4, 9, 0, 0, 9, 0);
  f.Table(2, 1, 1, 3, 4, 4, 0, 4, 4);
  f.Table(2, 2, 2, 4, ZeroZeroMark, ZeroZeroMark, 0, 0, 0);
  f.Table(3, 1, 1, 4, 7, 2, 0, 7, 2);
  f.Table(3, 2, 3, 2, 3, 6, 0, 3, 6);
  f.Rounds(3, 3);
  CalcStandings(f.m);
  // Points 1 17, 2 9, 3 16, 4 2; resistance = the opponents' points.
  ExpectValues(f.m, 1, {17, 27});
  ExpectValues(f.m, 2, {9, 35});
  ExpectValues(f.m, 3, {16, 28});
  ExpectValues(f.m, 4, {2, 42});
  EXPECT_EQ(f.Positions(), (std::vector<int>{1, 3, 2, 4}));
  ExpectRow(f.m, 1, {17, 27, 1, 0, 0, 0});
  ExpectRow(f.m, 4, {2, 42, 4, 0, 0, 0});
}

// Players 1 and 2 end equal on points; 1's opponent scored more, so 1 has
// the greater resistance: 1050 against 990 after 15 rounds. A text key would
// put "990.0" above "1050.0".
TEST(Standings, ResistanceAbove1000RanksByItsValue) {
  Fixture f(4, 15, 0);
  for (int r = 1; r <= 15; ++r) {
    // Player 3 scores 5 a round in rounds 1..14, player 4 6 a round in 1..11.
    f.m.T.PlayerRounds.at(r, 1) = PlayerRound{3, 4};
    f.m.T.PlayerRounds.at(r, 3) = PlayerRound{1, r <= 14 ? 5.0 : 0.0};
    f.m.T.PlayerRounds.at(r, 2) = PlayerRound{4, 4};
    f.m.T.PlayerRounds.at(r, 4) = PlayerRound{2, r <= 11 ? 6.0 : 0.0};
  }
  f.Rounds(15, 15);
  CalcStandings(f.m);
  EXPECT_DOUBLE_EQ(f.m.T.TiebreakWork.at(2, 1), 1050);
  EXPECT_DOUBLE_EQ(f.m.T.TiebreakWork.at(2, 2), 990);
  EXPECT_EQ(f.Positions(), (std::vector<int>{3, 4, 1, 2}));
}

TEST(Standings, SumOfRatiosResistanceAbove1000RanksByItsValue) {
  // The same under point conversion: every tiebreaker but the resistance is
  // equal for players 1 and 2 (no tables, so no statistics).
  Fixture f(4, 15, 1);
  for (int r = 1; r <= 15; ++r) {
    f.m.T.PlayerRounds.at(r, 1) = PlayerRound{3, 4};
    f.m.T.PlayerRounds.at(r, 3) = PlayerRound{1, r <= 14 ? 5.0 : 0.0};
    f.m.T.PlayerRounds.at(r, 2) = PlayerRound{4, 4};
    f.m.T.PlayerRounds.at(r, 4) = PlayerRound{2, r <= 11 ? 6.0 : 0.0};
  }
  f.Rounds(15, 15);
  for (int method : {SumOfRatios, WinPercentage}) {
    f.m.T.Setup.TiebreakSystem = method;
    CalcStandings(f.m);
    EXPECT_EQ(f.Positions(), (std::vector<int>{3, 4, 1, 2})) << method;
  }
}

TEST(Standings, OpponentOutsideThePlayersCountsAsNone) {
  // Player 2's round-3 opponent spoilt to 40 (5 players): he is taken as
  // without opponent that round, like an opponent 0.
  for (int method : {SumOfRatios, WinPercentage}) {
    Fixture spoilt = FiveWithByes();
    spoilt.m.T.PlayerRounds.at(3, 2).Opponent = 40;
    Fixture none = FiveWithByes();
    none.m.T.PlayerRounds.at(3, 2).Opponent = 0;
    spoilt.m.T.Setup.TiebreakSystem = none.m.T.Setup.TiebreakSystem = method;
    CalcStandings(spoilt.m);
    CalcStandings(none.m);
    for (int p = 1; p <= 5; ++p) {
      for (int v = 1; v <= 14; ++v)
        EXPECT_EQ(spoilt.m.T.TiebreakWork.at(v, p), none.m.T.TiebreakWork.at(v, p));
    }
    // Player 2 had a real opponent in two rounds: (18 + 15) x 3/2 = 49.5 -> 50.
    EXPECT_DOUBLE_EQ(spoilt.m.T.TiebreakWork.at(2, 2), 50);
    EXPECT_EQ(spoilt.Positions(), none.Positions());
  }
  // A table naming a player outside 1..N is no table.
  Fixture f = FiveWithByes();
  f.m.T.Matches.at(3, 2).PlayerA = 9;
  CalcStandings(f.m);
  EXPECT_DOUBLE_EQ(f.m.T.TiebreakWork.at(4, 2), 2);  // round 3's three duels not counted
}

TEST(Standings, TheSortersFirstListHoldsTheKeysOfTheLastCalculation) {
  // FiveWithByes under sum of ratios: best 4 (23 points, ratio sums 14/12
  // and 1.2, resistance 24), last 2 (4, 28/12, 989/420, 54).
  Fixture f = FiveWithByes();
  f.m.Sorter.List1.Add("left over");
  f.m.Sorter.List2.Add("other list");
  CalcStandings(f.m);
  const SortList& list = f.m.Sorter.List1;
  ASSERT_EQ(list.Count(), 5);
  EXPECT_EQ(list.KeyAt(4), "023.001.16701.200024.00");
  EXPECT_EQ(list.ValueAt(4), 4);
  EXPECT_EQ(list.KeyAt(0), "004.002.33302.355054.00");
  EXPECT_EQ(list.ValueAt(0), 2);
  EXPECT_EQ(f.m.Sorter.List2.Count(), 1);
}

TEST(Standings, NoPlayersLeavesEmptyTables) {
  Model m;
  m.T.Setup.PointConversion = 1;
  m.T.Round.RoundsCompleted = 1;
  CalcStandings(m);
  EXPECT_EQ(m.T.Standings.size(), 1u);
  EXPECT_EQ(m.T.TiebreakWork.Players(), 0);
}

TEST(Standings, EveryCalculationStartsFromZero) {
  Fixture f = FiveWithByes();
  CalcStandings(f.m);
  f.m.T.Setup.TiebreakSystem = WinPercentage;
  CalcStandings(f.m);
  f.m.T.Setup.TiebreakSystem = SumOfRatios;
  CalcStandings(f.m);
  EXPECT_DOUBLE_EQ(f.m.T.TiebreakWork.at(11, 1), 0);
  EXPECT_DOUBLE_EQ(f.m.T.TiebreakWork.at(5, 1), 2);
  EXPECT_NEAR(f.m.T.TiebreakWork.at(7, 1), 22.0 / 12, 1e-9);
}

}  // namespace
}  // namespace tavrock
