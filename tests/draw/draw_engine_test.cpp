// The engine's pairings with scripted random numbers: every expected pairing
// below is worked out by hand from the draw rules.

#include "draw/draw_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "draw/draw_report.h"
#include "draw/met_matrix.h"
#include "draw_fixture.h"
#include "messages/message_names.h"
#include "messages/message_table.h"
#include "row_names.h"
#include "scripted_platform.h"

namespace tavrock {
namespace {

using testing::MakeTournament;
using testing::RecordRound;
using testing::SetStandings;
using testing::TablePairs;
using PairList = std::vector<std::pair<int, int>>;

class DrawEngineTest : public ::testing::Test {
 protected:
  DrawPlan Plan(DrawOptions options = {}) { return PlanDraw(m.T, p, options); }
  void Script(std::initializer_list<double> numbers) { p.RandomNumbers.assign(numbers); }

  Model m;
  ScriptedPlatform p;
};

// ---------------------------------------------------------------- round 1, split by rating

TEST_F(DrawEngineTest, SplitDrawOfNineGivesTheByeToTheFifthRatedAndPairsTheHalves) {
  MakeTournament(m, 9, 4);
  m.T.Setup.RatingAdjusting = 1;
  // By rating: 3 (10000), 6, 2, 8, 4, 5, 1, 7, 9. A rating of five digits
  // must rank first: ratings compare as numbers.
  const int ratings[] = {0, 1500, 1900, 10000, 1700, 1600, 2000, 1400, 1800, 1300};
  for (int q = 1; q <= 9; ++q) m.T.Players[static_cast<std::size_t>(q)].Rating = ratings[q];

  DrawPlan plan = Plan();

  ASSERT_EQ(plan.Outcome, DrawOutcome::Success);
  EXPECT_EQ(plan.Method, DrawMethod::SplitDraw);
  EXPECT_EQ(plan.DrawnBye, 4);
  EXPECT_EQ(plan.Byes, std::vector<int>{4});
  EXPECT_EQ(TablePairs(plan), (PairList{{3, 5}, {6, 1}, {2, 7}, {8, 9}}));
  EXPECT_EQ(p.RandomCalls, 0);
}

TEST_F(DrawEngineTest, SplitDrawOfNineNumberedByRating) {
  // Players 1 (best-rated) to 9: group 1 is 1..4, the bye goes to 5.
  MakeTournament(m, 9, 4);
  m.T.Setup.RatingAdjusting = 1;
  for (int q = 1; q <= 9; ++q) m.T.Players[static_cast<std::size_t>(q)].Rating = 2000 - 10 * q;

  DrawPlan plan = Plan();

  ASSERT_EQ(plan.Outcome, DrawOutcome::Success);
  EXPECT_EQ(plan.DrawnBye, 5);
  EXPECT_EQ(TablePairs(plan), (PairList{{1, 6}, {2, 7}, {3, 8}, {4, 9}}));
}

TEST_F(DrawEngineTest, SplitDrawOfTenHasNoBye) {
  MakeTournament(m, 10, 5);
  m.T.Setup.RatingAdjusting = 1;
  for (int q = 1; q <= 10; ++q) m.T.Players[static_cast<std::size_t>(q)].Rating = 2000 - 10 * q;

  DrawPlan plan = Plan();

  ASSERT_EQ(plan.Outcome, DrawOutcome::Success);
  EXPECT_EQ(plan.DrawnBye, 0);
  EXPECT_TRUE(plan.Byes.empty());
  EXPECT_EQ(TablePairs(plan), (PairList{{1, 6}, {2, 7}, {3, 8}, {4, 9}, {5, 10}}));
}

TEST_F(DrawEngineTest, SplitDrawTakesEqualRatingsHigherNumberFirst) {
  MakeTournament(m, 4, 2);
  m.T.Setup.RatingAdjusting = 1;  // all four rated 1600

  DrawPlan plan = Plan();

  ASSERT_EQ(plan.Outcome, DrawOutcome::Success);
  EXPECT_EQ(TablePairs(plan), (PairList{{4, 2}, {3, 1}}));
}

TEST_F(DrawEngineTest, SplitDrawLeavesOutInactivePlayersAndUpfrontByes) {
  MakeTournament(m, 12, 5);
  m.T.Setup.RatingAdjusting = 1;
  for (int q = 1; q <= 12; ++q) m.T.Players[static_cast<std::size_t>(q)].Rating = 2000 - 10 * q;
  m.T.Players[2].StatusCode = 99;  // deleted
  m.T.Players[7].UpfrontByes = 1;
  m.T.ActivePlayers = 11;
  // Drawable by rating: 1 3 4 5 6 | 8 9 10 11 12; G = 10, no drawn bye.

  DrawPlan plan = Plan();

  ASSERT_EQ(plan.Outcome, DrawOutcome::Success);
  EXPECT_EQ(plan.Byes, std::vector<int>{7});
  EXPECT_EQ(TablePairs(plan), (PairList{{1, 8}, {3, 9}, {4, 10}, {5, 11}, {6, 12}}));
}

TEST_F(DrawEngineTest, ForcedRandomPairingDrawsRoundOneAtRandom) {
  MakeTournament(m, 4, 2);
  m.T.Setup.RatingAdjusting = 1;
  Script({0.0, 0.0, 0.0, 0.0});

  DrawOptions options;
  options.ForcedRandomPairing = true;
  DrawPlan plan = Plan(options);

  ASSERT_EQ(plan.Outcome, DrawOutcome::Success);
  EXPECT_EQ(plan.Method, DrawMethod::RandomDraw);
  EXPECT_EQ(TablePairs(plan), (PairList{{1, 2}, {3, 4}}));
  EXPECT_EQ(p.RandomCalls, 4);
}

// ---------------------------------------------------------------- round 1, random

TEST_F(DrawEngineTest, RandomDrawPicksTheByeThenOrdersTheRestFromTheScriptedNumbers) {
  MakeTournament(m, 5, 2);
  // Bye: 5 x 0.5 -> 3rd of 1..5 = player 3. Then over the players left in
  // number order: [1 2 4 5] 0.0 -> 1; [2 4 5] 0.99 -> 5; [2 4] 0.5 -> 4; [2] -> 2.
  Script({0.5, 0.0, 0.99, 0.5, 0.0});

  DrawPlan plan = Plan();

  ASSERT_EQ(plan.Outcome, DrawOutcome::Success);
  EXPECT_EQ(plan.DrawnBye, 3);
  EXPECT_EQ(TablePairs(plan), (PairList{{1, 5}, {4, 2}}));
  EXPECT_EQ(p.RandomCalls, 5);
}

TEST_F(DrawEngineTest, RandomByeIsOnePickOverTheEligiblePlayers) {
  // Players 1 and 2 take no part: a pick of 0.0 lands on player 3 at once,
  // where a pick over 1..N would have needed a second try.
  MakeTournament(m, 7, 2);
  m.T.Players[1].StatusCode = 1;
  m.T.Players[2].UpfrontByes = 1;
  m.T.ActivePlayers = 6;
  Script({0.0, 0.0, 0.0, 0.0, 0.0});

  DrawPlan plan = Plan();

  ASSERT_EQ(plan.Outcome, DrawOutcome::Success);
  EXPECT_EQ(plan.DrawnBye, 3);
  EXPECT_EQ(plan.Byes, (std::vector<int>{2, 3}));
  EXPECT_EQ(TablePairs(plan), (PairList{{4, 5}, {6, 7}}));
  EXPECT_EQ(p.RandomCalls, 5);
}

// ---------------------------------------------------------------- upfront byes and the count check

TEST_F(DrawEngineTest, UpfrontByesGoOnlyToActivePlayersAndLeaveThemOutOfTheDraw) {
  MakeTournament(m, 18, 8);
  m.T.Players[5].UpfrontByes = 2;
  m.T.Players[7].UpfrontByes = 3;
  m.T.Players[7].StatusCode = 1;  // dropped out: no bye for him
  m.T.ActivePlayers = 17;

  for (int round = 1; round <= 2; ++round) {
    m.T.Round.RoundsCompleted = round - 1;
    DrawPlan plan = Plan();
    ASSERT_EQ(plan.Outcome, DrawOutcome::Success) << "round " << round;
    EXPECT_EQ(plan.Byes, std::vector<int>{5});
    EXPECT_EQ(plan.InDraw, 16);
    std::vector<int> seated;
    for (const auto& [a, b] : TablePairs(plan)) seated.insert(seated.end(), {a, b});
    EXPECT_EQ(std::count(seated.begin(), seated.end(), 5), 0);
    EXPECT_EQ(std::count(seated.begin(), seated.end(), 7), 0);
    EXPECT_EQ(seated.size(), 16u);
    ApplyDrawPlan(m.T, plan);
  }
  // Back in the draw in round 3 (G = 17), but no candidate for its bye.
  m.T.Round.RoundsCompleted = 2;
  for (int i = 0; i < 20; ++i) {
    DrawPlan third = Plan();
    ASSERT_EQ(third.Outcome, DrawOutcome::Success);
    EXPECT_EQ(third.Byes.size(), 1u);
    EXPECT_NE(third.DrawnBye, 5);
  }
}

TEST_F(DrawEngineTest, TooFewPlayersAfterTheUpfrontByes) {
  MakeTournament(m, 16, 8);
  m.T.Players[9].UpfrontByes = 2;

  DrawPlan plan = Plan();

  EXPECT_EQ(plan.Outcome, DrawOutcome::TooFewPlayers);
  EXPECT_EQ(plan.InDraw, 15);
  EXPECT_EQ(p.RandomCalls, 0);
}

TEST_F(DrawEngineTest, StaleActivePlayerCountStopsInsteadOfSearching) {
  MakeTournament(m, 8, 4);
  m.T.Players[8].StatusCode = 1;  // ActivePlayers still says 8

  DrawPlan plan = Plan();

  EXPECT_EQ(plan.Outcome, DrawOutcome::Stop444);
}

TEST_F(DrawEngineTest, StandingsThatMissAPlayerStop) {
  MakeTournament(m, 4, 2);
  m.T.Standings[4].PlayerNo = 1;  // player 1 twice, player 4 nowhere

  EXPECT_EQ(Plan().Outcome, DrawOutcome::Stop444);
}

TEST_F(DrawEngineTest, APendingRoundIsNotDrawnOver) {
  MakeTournament(m, 4, 2);
  m.T.Round.CurrentRound = 1;  // round 1 pending

  EXPECT_EQ(Plan().Outcome, DrawOutcome::Stop444);
}

// ---------------------------------------------------------------- later rounds: the bye

// Round 3 of 7: player 6 had upfront byes in rounds 1 and 2, player 7 the
// drawn bye of round 1. The lowest score without a bye is 3, held by the
// players at positions 5, 4, 3 (read from the bottom: 5, 4, 3).
class LaterByeTest : public DrawEngineTest, public ::testing::WithParamInterface<std::pair<double, int>> {};

std::string LaterByeRowName(const ::testing::TestParamInfo<std::pair<double, int>>& row) {
  return testing::RowName("Random" + std::to_string(row.param.first).substr(0, 4) + "_Bye" +
                          std::to_string(row.param.second));
}

TEST_P(LaterByeTest, GoesUniformlyToTheLowestScoreAmongThoseWithoutABye) {
  MakeTournament(m, 7, 3);
  m.T.Round.RoundsCompleted = 2;
  m.T.PlayerRounds.at(1, 6) = {ByeMarker, 3};
  m.T.PlayerRounds.at(2, 6) = {ByeMarker, 3};
  m.T.PlayerRounds.at(1, 7) = {ByeMarker, 3};
  SetStandings(m.T, {{1, 9}, {2, 6}, {3, 3}, {4, 3}, {5, 3}, {6, 0}, {7, 0}});
  Script({GetParam().first});

  DrawPlan plan = Plan();

  ASSERT_EQ(plan.Outcome, DrawOutcome::Success);
  EXPECT_EQ(plan.DrawnBye, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(ThirdEach, LaterByeTest,
                         ::testing::Values(std::pair{0.0, 5}, std::pair{0.33, 5}, std::pair{0.34, 4},
                                           std::pair{0.66, 4}, std::pair{0.67, 3}, std::pair{0.99, 3}),
                         LaterByeRowName);

TEST_F(DrawEngineTest, LaterByeWithOneLowestCandidateNeedsNoRandomNumber) {
  MakeTournament(m, 5, 2);
  m.T.Round.RoundsCompleted = 1;
  RecordRound(m.T, 1, {{1, 2}, {3, 4}});
  m.T.PlayerRounds.at(1, 5) = {ByeMarker, 3};
  SetStandings(m.T, {{1, 3}, {3, 3}, {5, 3}, {2, 1}, {4, 0}});
  // Bye: 4, alone at the lowest score. Then the first player among 1, 3, 5
  // (0.0 -> 1), his opponent among 3 and 5 (0.0 -> 3); 5 is alone in his
  // group and meets 2, the one left.
  Script({0.0, 0.0});

  DrawPlan plan = Plan();

  ASSERT_EQ(plan.Outcome, DrawOutcome::Success);
  EXPECT_EQ(plan.DrawnBye, 4);
  EXPECT_EQ(TablePairs(plan), (PairList{{1, 3}, {5, 2}}));
  EXPECT_EQ(p.RandomCalls, 2);
}

TEST_F(DrawEngineTest, LaterRoundWithEveryoneHavingHadAByeStops) {
  MakeTournament(m, 3, 1);
  m.T.Round.RoundsCompleted = 3;
  for (int q = 1; q <= 3; ++q) m.T.PlayerRounds.at(q, q) = {ByeMarker, 3};

  EXPECT_EQ(Plan().Outcome, DrawOutcome::Stop444);
}

// ---------------------------------------------------------------- later rounds: pairing

TEST_F(DrawEngineTest, DistinctScoresPairDownTheStandingsWithoutRandomNumbers) {
  MakeTournament(m, 8, 4);
  m.T.Round.RoundsCompleted = 1;
  RecordRound(m.T, 1, {{1, 2}, {3, 4}, {5, 6}, {7, 8}});
  SetStandings(m.T, {{1, 8}, {2, 7}, {3, 6}, {4, 5}, {5, 4}, {6, 3}, {7, 2}, {8, 1}});

  DrawPlan plan = Plan();

  ASSERT_EQ(plan.Outcome, DrawOutcome::Success);
  EXPECT_EQ(plan.Method, DrawMethod::ClassicSwiss);
  EXPECT_EQ(TablePairs(plan), (PairList{{1, 3}, {2, 4}, {5, 7}, {6, 8}}));
  EXPECT_EQ(plan.IterationLevel, 1);
  EXPECT_EQ(p.RandomCalls, 0);
}

TEST_F(DrawEngineTest, AMeetingCountsWhenOnlyOnePlayersRecordShowsIt) {
  MakeTournament(m, 4, 2);
  m.T.Round.RoundsCompleted = 1;
  m.T.PlayerRounds.at(1, 2) = {1, 0};  // player 1's own record was never filled
  m.T.PlayerRounds.at(1, 3) = {4, 3};
  m.T.PlayerRounds.at(1, 4) = {3, 0};
  SetStandings(m.T, {{1, 4}, {2, 3}, {3, 2}, {4, 1}});

  DrawPlan plan = Plan();

  ASSERT_EQ(plan.Outcome, DrawOutcome::Success);
  EXPECT_EQ(TablePairs(plan), (PairList{{1, 3}, {2, 4}}));
}

TEST_F(DrawEngineTest, OddScoreGroupFloatsItsLastMemberAndScoreZeroTakesTheBestPlaced) {
  MakeTournament(m, 6, 3);
  m.T.Round.RoundsCompleted = 1;
  RecordRound(m.T, 1, {{1, 4}, {2, 5}, {3, 6}});
  SetStandings(m.T, {{1, 3}, {2, 3}, {3, 3}, {4, 0}, {5, 0}, {6, 0}});
  // First player: 1 of the winners (0.0); his opponent among the winners he
  // has not met, 2 and 3: 0.99 -> 3. Player 2 is then alone in his group and
  // finds no winner left: his opponent is the best-placed of the zero score,
  // 4, without a random number. The last first player is picked among 5 and
  // 6 (0.99 -> 6), and 5 is the one left.
  Script({0.0, 0.99, 0.99});

  DrawPlan plan = Plan();

  ASSERT_EQ(plan.Outcome, DrawOutcome::Success);
  EXPECT_EQ(TablePairs(plan), (PairList{{1, 3}, {2, 4}, {6, 5}}));
  EXPECT_EQ(p.RandomCalls, 3);
}

TEST_F(DrawEngineTest, EqualPositiveScoresPickTheOpponentAtRandom) {
  MakeTournament(m, 4, 2);
  m.T.Round.RoundsCompleted = 1;
  RecordRound(m.T, 1, {{1, 4}, {2, 3}});
  SetStandings(m.T, {{1, 3}, {2, 3}, {3, 3}, {4, 3}});
  // First among four (0.5 -> 3), then among those 3 has not met, 1 and 4
  // (0.99 -> 4); then first among 1 and 2 (0.0 -> 1), and 2 is left.
  Script({0.5, 0.99, 0.0});

  DrawPlan plan = Plan();

  ASSERT_EQ(plan.Outcome, DrawOutcome::Success);
  EXPECT_EQ(TablePairs(plan), (PairList{{3, 4}, {1, 2}}));
  EXPECT_EQ(p.RandomCalls, 3);
}

TEST_F(DrawEngineTest, TopScoreGroupReachesPastTheLeftOutPlayers) {
  // Player 1 dropped out and stands first; the six others share one score.
  // The group is all six (positions 2..7), so 0.99 picks the sixth, player
  // 7, although position 7 lies beyond E = 6.
  MakeTournament(m, 7, 3);
  m.T.Players[1].StatusCode = 1;
  m.T.ActivePlayers = 6;
  m.T.Round.RoundsCompleted = 1;
  SetStandings(m.T, {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}});
  Script({0.99, 0.0});

  DrawPlan plan = Plan();

  ASSERT_EQ(plan.Outcome, DrawOutcome::Success);
  EXPECT_EQ(TablePairs(plan)[0], (std::pair{7, 2}));
}

TEST_F(DrawEngineTest, WinnersPairAtRandomAndLosersMeetTheBestPlacedLoser) {
  // Round 1: 1..8 beat 9..16. In round 2 the winners' first players and
  // opponents are picked at random (0.99: always the last of the group);
  // among the losers only the first player is picked, his opponent is the
  // best-placed loser left.
  MakeTournament(m, 16, 8);
  m.T.Round.RoundsCompleted = 1;
  RecordRound(m.T, 1, {{1, 9}, {2, 10}, {3, 11}, {4, 12}, {5, 13}, {6, 14}, {7, 15}, {8, 16}});
  SetStandings(m.T, {{1, 3},
                     {2, 3},
                     {3, 3},
                     {4, 3},
                     {5, 3},
                     {6, 3},
                     {7, 3},
                     {8, 3},
                     {9, 0},
                     {10, 0},
                     {11, 0},
                     {12, 0},
                     {13, 0},
                     {14, 0},
                     {15, 0},
                     {16, 0}});
  Script({0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99});

  DrawPlan plan = Plan();

  ASSERT_EQ(plan.Outcome, DrawOutcome::Success);
  EXPECT_EQ(TablePairs(plan),
            (PairList{{8, 7}, {6, 5}, {4, 3}, {2, 1}, {16, 9}, {15, 10}, {14, 11}, {13, 12}}));
  // Three winners' pairs with two picks, the last with one (its opponent is
  // the only winner left), four losers' pairs with one each.
  EXPECT_EQ(p.RandomCalls, 11);
}

// ---------------------------------------------------------------- the re-draw

TEST_F(DrawEngineTest, RedrawOfTheLastFourSucceedsOnTheSecondTry) {
  MakeTournament(m, 6, 3);
  m.T.Round.RoundsCompleted = 1;
  RecordRound(m.T, 1, {{1, 2}, {3, 4}, {5, 6}});
  SetStandings(m.T, {{1, 6}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {6, 1}});
  // Greedy: 1-3, 2-4, and 5 finds only 6, whom he met. The window is the
  // last four positions [2 4 5 6]. Try 1: 0.5 -> 5, then [2 4 6] 0.7 -> 6:
  // 5-6 fails; the order is now 5 6 2 4. Try 2: [5 6 2 4] 0.0 -> 5,
  // [6 2 4] 0.4 -> 2, [6 4] 0.0 -> 6, [4] -> 4.
  Script({0.5, 0.7, 0.0, 0.4, 0.0, 0.0});

  DrawPlan plan = Plan();

  ASSERT_EQ(plan.Outcome, DrawOutcome::Success);
  EXPECT_EQ(TablePairs(plan), (PairList{{1, 3}, {5, 2}, {6, 4}}));
  EXPECT_EQ(plan.Tries, 2u);
  EXPECT_EQ(plan.LargestWindow, 4);
  EXPECT_EQ(plan.IterationLevel, 0);  // a failure at the last pair: E - (l + 1) = 0
  EXPECT_EQ(p.RandomCalls, 6);
}

TEST_F(DrawEngineTest, RedrawThatCannotSucceedEndsInStop442AfterTheFirstWindow) {
  MakeTournament(m, 4, 2);
  m.T.Round.RoundsCompleted = 3;
  RecordRound(m.T, 1, {{1, 2}, {3, 4}});
  RecordRound(m.T, 2, {{1, 3}, {2, 4}});
  RecordRound(m.T, 3, {{1, 4}, {2, 3}});
  SetStandings(m.T, {{1, 9}, {2, 6}, {3, 3}, {4, 0}});

  DrawPlan plan = Plan();

  EXPECT_EQ(plan.Outcome, DrawOutcome::Stop442);
  EXPECT_EQ(plan.Tries, 64u);  // k^3 tries of the window of 4; 6 would pass 0.6 x 4
  EXPECT_EQ(plan.LargestWindow, 4);
}

TEST_F(DrawEngineTest, WindowGrowsUpwardsOnlyWithinItsLimit) {
  // The greedy pairs 1-5, 2-6, 3-4 and leaves 7 against 8, whom he met. No
  // order of the last four [3 4 7 8] works (7-8, 3-7 and 3-8 have met), so
  // the 64 tries fail; the next window, six players, passes 0.6 x 8 = 4.8.
  MakeTournament(m, 8, 4);
  m.T.Round.RoundsCompleted = 4;
  RecordRound(m.T, 1, {{1, 2}, {3, 7}});
  RecordRound(m.T, 2, {{1, 3}, {2, 4}, {7, 8}});
  RecordRound(m.T, 3, {{1, 4}, {2, 3}});
  RecordRound(m.T, 4, {{2, 5}, {3, 8}});
  SetStandings(m.T, {{1, 8}, {2, 7}, {3, 6}, {4, 5}, {5, 4}, {6, 3}, {7, 2}, {8, 1}});

  DrawPlan plan = Plan();

  EXPECT_EQ(plan.Outcome, DrawOutcome::Stop442);
  EXPECT_EQ(plan.Tries, 64u);
  EXPECT_EQ(plan.LargestWindow, 4);
}

TEST_F(DrawEngineTest, FirstWindowIsTriedWhateverItsSize) {
  // Player 1 has met all the others (their records show it): the failure at
  // l = 1 re-draws positions 1..8, a window above 0.6 x 8, for 8^3 tries
  // before the limit is tested.
  MakeTournament(m, 8, 4);
  m.T.Round.RoundsCompleted = 1;
  for (int q = 2; q <= 8; ++q) m.T.PlayerRounds.at(1, q) = {1, 0};
  SetStandings(m.T, {{1, 8}, {2, 7}, {3, 6}, {4, 5}, {5, 4}, {6, 3}, {7, 2}, {8, 1}});

  DrawPlan plan = Plan();

  EXPECT_EQ(plan.Outcome, DrawOutcome::Stop442);
  EXPECT_EQ(plan.Tries, 512u);
  EXPECT_EQ(plan.LargestWindow, 8);
  EXPECT_EQ(plan.IterationLevel, 7);  // E - (l + 1) = 6, one widening
}

TEST_F(DrawEngineTest, WiderWindowSucceedsAndCountsOneLevelPerWidening) {
  // Distinct scores: the greedy pairs 1-2, 3-4, 5-6, 7-8 and leaves 9 against
  // 10, whom he met. Among [7 8 9 10] player 7 has met 9 and 10, so 7-8 is
  // forced and 9-10 fails: all 64 tries of the last four fail. The window of
  // six [5..10] (6 = 0.6 x 10, still allowed) has valid orders, e.g. 5-9 6-10
  // 7-8. The level starts at E - (l + 1) = 0 and one widening makes it 1.
  MakeTournament(m, 10, 5);
  m.T.Round.RoundsCompleted = 3;
  RecordRound(m.T, 1, {{9, 10}});
  RecordRound(m.T, 2, {{7, 9}});
  RecordRound(m.T, 3, {{7, 10}});
  SetStandings(m.T, {{1, 10}, {2, 9}, {3, 8}, {4, 7}, {5, 6}, {6, 5}, {7, 4}, {8, 3}, {9, 2}, {10, 1}});

  DrawPlan plan = Plan();

  ASSERT_EQ(plan.Outcome, DrawOutcome::Success);
  EXPECT_GT(plan.Tries, 64u);
  EXPECT_LE(plan.Tries, 64u + 216u);
  EXPECT_EQ(plan.LargestWindow, 6);
  EXPECT_EQ(plan.IterationLevel, 1);
  const PairList pairs = TablePairs(plan);
  EXPECT_EQ((PairList(pairs.begin(), pairs.begin() + 2)), (PairList{{1, 2}, {3, 4}}));
  for (const auto& [a, b] : pairs) {
    const std::pair<int, int> low{std::min(a, b), std::max(a, b)};
    EXPECT_NE(low, (std::pair{9, 10}));
    EXPECT_NE(low, (std::pair{7, 9}));
    EXPECT_NE(low, (std::pair{7, 10}));
  }
}

TEST_F(DrawEngineTest, FailureAtTheLastPairShowsTheLevelAfterTwoWidenings) {
  // 13 and 14 have met each other and all of 9..12. The greedy pairs 1-2 ..
  // 11-12 and fails at the last pair; no order of [11..14] or [9..14] can
  // work (13 has nobody there), the window of eight [7..14] can (13 and 14
  // take 7 and 8). 8 is within 0.6 x 14 = 8.4. Level: 0, then 1, then 2.
  MakeTournament(m, 14, 7);
  m.T.Round.RoundsCompleted = 5;
  RecordRound(m.T, 1, {{13, 9}, {14, 10}});
  RecordRound(m.T, 2, {{13, 10}, {14, 9}});
  RecordRound(m.T, 3, {{13, 11}, {14, 12}});
  RecordRound(m.T, 4, {{13, 12}, {14, 11}});
  RecordRound(m.T, 5, {{13, 14}});
  SetStandings(m.T, {{1, 14},
                     {2, 13},
                     {3, 12},
                     {4, 11},
                     {5, 10},
                     {6, 9},
                     {7, 8},
                     {8, 7},
                     {9, 6},
                     {10, 5},
                     {11, 4},
                     {12, 3},
                     {13, 2},
                     {14, 1}});

  DrawPlan plan = Plan();

  ASSERT_EQ(plan.Outcome, DrawOutcome::Success);
  EXPECT_GT(plan.Tries, 64u + 216u);
  EXPECT_EQ(plan.LargestWindow, 8);
  EXPECT_EQ(plan.IterationLevel, 2);
  const std::vector<std::string> report = DrawReportLines(plan, DrawOptions{}, true, 1);
  EXPECT_NE(std::find(report.begin(), report.end(), GetMessage(MsgIterationLevel, 1) + "2"), report.end());
  for (const auto& [a, b] : TablePairs(plan)) {
    if (a == 13 || a == 14 || b == 13 || b == 14) {
      EXPECT_TRUE(a == 7 || a == 8 || b == 7 || b == 8) << a << "-" << b;
    }
  }
}

// ---------------------------------------------------------------- tables

TEST_F(DrawEngineTest, RandomTablesUseEachTableOnce) {
  MakeTournament(m, 8, 4);
  m.T.Setup.RatingAdjusting = 1;
  for (int q = 1; q <= 8; ++q) m.T.Players[static_cast<std::size_t>(q)].Rating = 2000 - q;
  // Pairs 1-5, 2-6, 3-7, 4-8. Free tables [1 2 3 4]: 0.99 -> 4; [1 2 3]
  // 0.0 -> 1; [2 3] 0.5 -> 3; [2] -> 2.
  Script({0.99, 0.0, 0.5, 0.0});

  DrawOptions options;
  options.RandomTables = true;
  DrawPlan plan = Plan(options);

  ASSERT_EQ(plan.Outcome, DrawOutcome::Success);
  EXPECT_EQ(TablePairs(plan), (PairList{{2, 6}, {4, 8}, {3, 7}, {1, 5}}));
  for (int f = 1; f <= 4; ++f) EXPECT_EQ(plan.Tables[static_cast<std::size_t>(f)].TableNo, f);
  EXPECT_EQ(p.RandomCalls, 4);
}

TEST_F(DrawEngineTest, ApplyWritesTheRoundAndClearsWhatItHeld) {
  MakeTournament(m, 5, 2);
  m.T.Setup.RatingAdjusting = 1;
  for (int q = 1; q <= 5; ++q) m.T.Players[static_cast<std::size_t>(q)].Rating = 2000 - q;
  m.T.Matches.at(1, 2) = {2, 9, 9, 1, 1, 1};  // left from an earlier draw
  m.T.PlayerRounds.at(1, 4) = {ByeMarker, 3};

  DrawPlan plan = Plan();
  ASSERT_EQ(plan.Outcome, DrawOutcome::Success);
  ApplyDrawPlan(m.T, plan);

  EXPECT_EQ(m.T.PlayerRounds.at(1, 3).Opponent, ByeMarker);  // 1 2 | 3 4 5: bye to 3
  EXPECT_EQ(m.T.PlayerRounds.at(1, 3).RoundPoints, 3);
  EXPECT_EQ(m.T.PlayerRounds.at(1, 4).Opponent, 0);
  const MatchSlot& t1 = m.T.Matches.at(1, 1);
  const MatchSlot& t2 = m.T.Matches.at(1, 2);
  EXPECT_EQ((std::vector<int>{t1.TableNo, t1.PlayerA, t1.PlayerB, t1.ScoreA}),
            (std::vector<int>{1, 1, 4, 0}));
  EXPECT_EQ((std::vector<int>{t2.TableNo, t2.PlayerA, t2.PlayerB, t2.ScoreA, t2.ScoreB, t2.DrawnDuels}),
            (std::vector<int>{2, 2, 5, 0, 0, 0}));
}

}  // namespace
}  // namespace tavrock
