// The scoring rules: the allowed point pairs, the round points of the three
// systems, what a stored result leaves in the tables, and the entry rules of
// the current and of an earlier round.

#include "results/result_recording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/files/setup_files.h"
#include "core/messages.h"
#include "messages/message_names.h"
#include "row_names.h"
#include "scripted_platform.h"
#include "tournament_builder.h"

namespace tavrock {
namespace {

// Four players; round 1 drawn with tables 1-2 and 3-4.
void MakeRoundOne(Model& m) {
  // Each PendingTable takes the round and its two players, and fills the next slot of that round.
  // The tables have no result yet.
  testing::TournamentBuilder(m, "RSLT").Rounds(2).Players(4).PendingTable(1, 1, 2).PendingTable(1, 3, 4);
  // Five rows for four players: they are numbered from 1, so row 0 stays unused.
  m.T.Standings.assign(5, StandingsRow{});
  for (int p = 1; p <= 4; ++p) m.T.Standings[static_cast<std::size_t>(p)].PlayerNo = p;
}

// Turns the tournament into point conversion, or into UK scoring when uk is 1. DeriveSetupValues
// has to come last, because it works from the setup fields changed above it. MaxDuels is left as
// it was, which matters to a test that has raised it before the call.
void UsePointConversion(Tournament& t, int uk = 0) {
  t.Setup.PointConversion = 1;
  t.Setup.UkScoring = uk;
  t.Setup.MatchWonPoints = 3;
  t.Setup.MatchDrawnPoints = 1;
  DeriveSetupValues(t);
}

// ---------------------------------------------------------------- allowed point pairs

TEST(AllowedPointPairsTest, HoldsTheNineteenPairsOfTheTable) {
  // Seven unequal pairs in both orders make 14, and the level scores 0-0 to 4-4 add five, which
  // gives 19.
  const std::set<std::pair<int, int>> expected{{0, 0}, {0, 3}, {0, 6}, {0, 9}, {1, 1}, {1, 4}, {1, 7},
                                               {2, 2}, {2, 5}, {3, 0}, {3, 3}, {3, 6}, {4, 1}, {4, 4},
                                               {5, 2}, {6, 0}, {6, 3}, {7, 1}, {9, 0}};
  std::set<std::pair<int, int>> actual;
  for (const PointPair& pp : AllowedPointPairs()) actual.insert({pp.First, pp.Second});
  // The size is checked on the list itself, because a pair listed twice would vanish in the set.
  EXPECT_EQ(AllowedPointPairs().size(), 19u);
  EXPECT_EQ(actual, expected);
}

class PointPairVerdictTest : public ::testing::TestWithParam<std::tuple<int, int, bool>> {};

// The row with -1 would put a minus sign into the test name, which GoogleTest does not accept, so
// the text goes through RowName.
std::string PairRowName(const ::testing::TestParamInfo<std::tuple<int, int, bool>>& row) {
  const auto [a, b, allowed] = row.param;
  return testing::RowName(std::to_string(a) + "_" + std::to_string(b) + (allowed ? "_allowed" : "_refused"));
}

// Each row gives a pair in one order only; the test asks for the mirrored pair too, so the table
// needs no second row for it.
TEST_P(PointPairVerdictTest, SameVerdictInBothOrders) {
  const auto [a, b, allowed] = GetParam();
  EXPECT_EQ(IsAllowedPointPair(a, b), allowed) << a << "-" << b;
  EXPECT_EQ(IsAllowedPointPair(b, a), allowed) << b << "-" << a;
}

// Level scores are allowed up to 4-4 only, so 8-8 and 9-9 are refused although both players have
// the same. 8-0 and 10-0 show that a high score against zero is not enough either.
INSTANTIATE_TEST_SUITE_P(Pairs, PointPairVerdictTest,
                         ::testing::Values(std::tuple{2, 2, true}, std::tuple{4, 4, true},
                                           std::tuple{5, 2, true}, std::tuple{0, 9, true},
                                           std::tuple{7, 1, true}, std::tuple{2, 1, false},
                                           std::tuple{8, 0, false}, std::tuple{4, 0, false},
                                           std::tuple{9, 9, false}, std::tuple{8, 8, false},
                                           std::tuple{10, 0, false}, std::tuple{-1, 1, false}),
                         PairRowName);

// ---------------------------------------------------------------- round points

struct PointsCase {
  ScoringSystem System;
  int A, B, D;
  double PointsA, PointsB;
};

class RoundPointsTest : public ::testing::TestWithParam<PointsCase> {};

TEST_P(RoundPointsTest, FollowTheSystemsRules) {
  const PointsCase c = GetParam();
  SetupRecord setup;  // the defaults of a new point-conversion tournament
  setup.DuelWonPoints = 3;
  setup.DuelDrawnPoints = 1;
  setup.MatchWonPoints = 3;
  setup.MatchDrawnPoints = 1;
  // The setup values count for point conversion only: the point score hands the scores through as
  // points, and UK scoring has a fixed scale.
  const RoundPointsPair points = CalcRoundPoints(c.System, setup, c.A, c.B, c.D);
  EXPECT_DOUBLE_EQ(points.A, c.PointsA) << c.A << "-" << c.B << " d" << c.D;
  EXPECT_DOUBLE_EQ(points.B, c.PointsB) << c.A << "-" << c.B << " d" << c.D;
}

constexpr ScoringSystem kPs = ScoringSystem::PointScoreSystem;
constexpr ScoringSystem kPc = ScoringSystem::PointConversionSystem;
constexpr ScoringSystem kUk = ScoringSystem::UkScoringSystem;

// The expected points are not part of the name, so two rows with the same system, scores and drawn
// duels would collide, and GoogleTest refuses duplicate names.
std::string PointsRowName(const ::testing::TestParamInfo<PointsCase>& row) {
  const PointsCase& c = row.param;
  const char* system = c.System == kPs ? "PointScore" : c.System == kPc ? "Conversion" : "Uk";
  return std::string(system) + "_" + std::to_string(c.A) + "_" + std::to_string(c.B) + "_d" +
         std::to_string(c.D);
}

// Conversion adds up duels and match: 1-1 with one drawn duel is 3 + 1 + 1 = 5 for both, and 2-0
// with one drawn duel is 6 + 1 + 3 = 10 against 1. In the UK rows the two sides share 10 points. A
// drawn duel takes a point from a 2-0 win, 10-0 becoming 9-1, but leaves a 1-0 win at 7-3, and a
// level match is 5-5 with or without drawn duels.
INSTANTIATE_TEST_SUITE_P(Systems, RoundPointsTest,
                         ::testing::Values(PointsCase{kPs, 4, 1, 0, 4, 1}, PointsCase{kPs, 0, 0, 0, 0, 0},
                                           PointsCase{kPs, 12, 7, 0, 12, 7}, PointsCase{kPc, 2, 1, 0, 9, 3},
                                           PointsCase{kPc, 1, 2, 0, 3, 9}, PointsCase{kPc, 1, 1, 1, 5, 5},
                                           PointsCase{kPc, 0, 0, 0, 1, 1}, PointsCase{kPc, 0, 0, 2, 3, 3},
                                           PointsCase{kPc, 2, 0, 1, 10, 1}, PointsCase{kUk, 2, 0, 0, 10, 0},
                                           PointsCase{kUk, 2, 0, 1, 9, 1}, PointsCase{kUk, 2, 1, 0, 8, 2},
                                           PointsCase{kUk, 1, 0, 0, 7, 3}, PointsCase{kUk, 1, 0, 2, 7, 3},
                                           PointsCase{kUk, 0, 1, 1, 3, 7}, PointsCase{kUk, 1, 2, 0, 2, 8},
                                           PointsCase{kUk, 0, 2, 1, 1, 9}, PointsCase{kUk, 1, 1, 1, 5, 5},
                                           PointsCase{kUk, 0, 0, 0, 5, 5}, PointsCase{kUk, 0, 0, 3, 5, 5}),
                         PointsRowName);

TEST(RoundPointsTest, PointConversionUsesTheSetupsValues) {
  SetupRecord setup;
  setup.DuelWonPoints = 2;
  setup.DuelDrawnPoints = 0.5;
  setup.MatchWonPoints = 4;
  setup.MatchDrawnPoints = 1.5;
  // The winner gets 2 x 2 for the duels, 0.5 for the drawn one and 4 for the match, 8.5 in all.
  // The loser keeps the 0.5, as a drawn duel counts for both.
  const RoundPointsPair win = CalcRoundPoints(kPc, setup, 2, 0, 1);
  EXPECT_DOUBLE_EQ(win.A, 2 * 2 + 0.5 + 4);
  EXPECT_DOUBLE_EQ(win.B, 0.5);
  // With no drawn duel, each player gets 2 for the duel won and 1.5 for the drawn match, 3.5 in
  // all.
  const RoundPointsPair level = CalcRoundPoints(kPc, setup, 1, 1, 0);
  EXPECT_DOUBLE_EQ(level.A, 2 + 1.5);
  EXPECT_DOUBLE_EQ(level.B, 2 + 1.5);
}

// ---------------------------------------------------------------- validity

TEST(ResultValidityTest, PointScoreWithoutValidationTakesWholeNumbersUpToTwenty) {
  Model m;
  MakeRoundOne(m);
  m.T.Setup.DuelWonPoints = 2;  // not 3-1-0: no validation
  DeriveSetupValues(m.T);
  // If validation were still on, 12-7 would be refused as no allowed pair, so the checks below
  // depend on this.
  ASSERT_EQ(m.T.ResultValidation, 0);
  EXPECT_TRUE(IsValidKeyboardResult(m.T, 20, 0, 0));
  EXPECT_TRUE(IsValidKeyboardResult(m.T, 12, 7, 0));
  EXPECT_FALSE(IsValidKeyboardResult(m.T, 21, 0, 0));
  EXPECT_FALSE(IsValidKeyboardResult(m.T, 0, -1, 0));
  // The results file takes 0 to 9 only.
  EXPECT_TRUE(IsValidFileResult(m.T, 9, 0, 0));
  // The same score of 12 passes from the keyboard, where the limit is 20.
  EXPECT_FALSE(IsValidFileResult(m.T, 12, 0, 0));
}

TEST(ResultValidityTest, PointScoreWithValidationTakesTheAllowedPairs) {
  Model m;
  MakeRoundOne(m);
  // The untouched setup has validation on, and then keyboard and file follow the same table of
  // pairs.
  ASSERT_EQ(m.T.ResultValidation, 1);
  EXPECT_TRUE(IsValidKeyboardResult(m.T, 5, 2, 0));
  EXPECT_FALSE(IsValidKeyboardResult(m.T, 2, 1, 0));
  EXPECT_TRUE(IsValidFileResult(m.T, 4, 4, 0));
  EXPECT_FALSE(IsValidFileResult(m.T, 1, 2, 0));
}

TEST(ResultValidityTest, PointConversionAndUkScoring) {
  Model m;
  MakeRoundOne(m);
  UsePointConversion(m.T);
  EXPECT_TRUE(IsValidKeyboardResult(m.T, 2, 1, 0));
  EXPECT_TRUE(IsValidKeyboardResult(m.T, 1, 2, 0));
  EXPECT_FALSE(IsValidKeyboardResult(m.T, 2, 2, 0));
  // The drawn duels count towards the length of the match: 2 + 1 + 1 = 4.
  EXPECT_FALSE(IsValidKeyboardResult(m.T, 2, 1, 1));  // 4 duels in a match of 3
  EXPECT_FALSE(IsValidKeyboardResult(m.T, 3, 0, 0));
  // Three drawn duels fill the match exactly, so the limit itself is still allowed.
  EXPECT_TRUE(IsValidKeyboardResult(m.T, 0, 0, 3));
  EXPECT_FALSE(IsValidFileResult(m.T, 2, 1, 1));
  EXPECT_TRUE(IsValidFileResult(m.T, 1, 0, 2));

  // The check reads MaxDuels straight from the setup, so no DeriveSetupValues is needed after this
  // change.
  m.T.Setup.MaxDuels = 5;
  EXPECT_TRUE(IsValidKeyboardResult(m.T, 2, 1, 1));
  // Four duels fit a match of five, but both players cannot win two.
  EXPECT_FALSE(IsValidKeyboardResult(m.T, 2, 2, 0));
  // 2 + 2 + 1 is exactly five, so it fails only because both players would have won two duels. 2-1
  // with 3 drawn fails on the count, which is six.
  EXPECT_FALSE(IsValidKeyboardResult(m.T, 2, 2, 1));
  EXPECT_FALSE(IsValidKeyboardResult(m.T, 2, 1, 3));
  // MaxDuels is still 5 here and 2-1-1 was accepted a moment ago, so its refusal comes from UK
  // scoring alone.
  UsePointConversion(m.T, 1);
  EXPECT_FALSE(IsValidKeyboardResult(m.T, 2, 1, 1));  // UK scoring: at most 3 in all at Enter
  EXPECT_TRUE(IsValidKeyboardResult(m.T, 2, 0, 1));
  EXPECT_FALSE(IsValidFileResult(m.T, 2, 0, 0));  // a results file is refused under UK scoring
}

TEST(ResultValidityTest, TypedScoresAreWholeNumbersOfTheBoxLength) {
  EXPECT_EQ(ParseEnteredScore("7", 1), 7);
  EXPECT_EQ(ParseEnteredScore("20", 2), 20);
  // Three characters pass for a box of two, so the spaces are dropped before the length is
  // checked.
  EXPECT_EQ(ParseEnteredScore(" 5 ", 2), 5);
  EXPECT_EQ(ParseEnteredScore("0", 1), 0);
  // With a box of one character, entries such as "12" or "-1" are already too long; "a" is refused
  // for its content alone.
  for (const char* refused : {"", " ", "12", "-1", "0.4", ".5", "1,", "a", "+3"})
    EXPECT_EQ(ParseEnteredScore(refused, 1), std::nullopt) << '"' << refused << '"';
  EXPECT_EQ(ParseEnteredScore("123", 2), std::nullopt);
  // This one fits the length of 3, so it is the decimal point that gets it refused.
  EXPECT_EQ(ParseEnteredScore("0.4", 3), std::nullopt);

  Model m;
  MakeRoundOne(m);
  // One digit is enough while validation is on, as no allowed pair goes above 9. Without
  // validation scores go up to 20, so the box takes two.
  EXPECT_EQ(ScoreBoxLength(m.T), 1);  // ResultValidation
  m.T.Setup.DuelWonPoints = 2;
  DeriveSetupValues(m.T);
  EXPECT_EQ(ScoreBoxLength(m.T), 2);
  UsePointConversion(m.T);
  // DuelWonPoints is still 2, which gave the longer box before; under point conversion the box has
  // one digit regardless.
  EXPECT_EQ(ScoreBoxLength(m.T), 1);
}

// ---------------------------------------------------------------- storing

TEST(StoreMatchResultTest, ZeroZeroIsStoredAsNinetyNineUnderEverySystem) {
  for (int system = 0; system < 3; ++system) {
    Model m;
    MakeRoundOne(m);
    // Pass 0 keeps the point score, pass 1 gives uk = 0 for plain conversion and pass 2 gives uk =
    // 1.
    if (system > 0) UsePointConversion(m.T, system - 1);
    ASSERT_TRUE(StoreMatchResult(m.T, 1, 1, 0, 0, 0));
    const MatchSlot& s = m.T.Matches.at(1, 1);
    // A pending table holds zeros as its scores, so a played 0-0 needs a mark of its own for
    // HasResult to tell the two apart.
    EXPECT_EQ(s.ScoreA, ZeroZeroMark);
    EXPECT_EQ(s.ScoreB, ZeroZeroMark);
    EXPECT_TRUE(s.HasResult());
    // The points come from the 0-0 that was entered, not from the mark: conversion gives 1 each
    // for the drawn match, UK scoring 5 each.
    const double expected = system == 0 ? 0 : system == 1 ? 1 : 5;  // point score, conversion, UK
    EXPECT_EQ(m.T.PlayerRounds.at(1, 1).RoundPoints, expected);
    EXPECT_EQ(m.T.PlayerRounds.at(1, 2).RoundPoints, expected);
  }
}

TEST(StoreMatchResultTest, StoresScoresOpponentsAndPoints) {
  Model m;
  MakeRoundOne(m);
  UsePointConversion(m.T);
  m.T.PlayerRounds.at(1, 3) = {1, 7};  // whatever the players held is replaced

  ASSERT_TRUE(StoreMatchResult(m.T, 1, 2, 1, 0, 2));

  const MatchSlot& s = m.T.Matches.at(1, 2);
  EXPECT_EQ((std::vector<int>{s.TableNo, s.PlayerA, s.PlayerB, s.ScoreA, s.ScoreB, s.DrawnDuels}),
            (std::vector<int>{2, 3, 4, 1, 0, 2}));
  EXPECT_EQ(m.T.PlayerRounds.at(1, 3).Opponent, 4);
  EXPECT_EQ(m.T.PlayerRounds.at(1, 4).Opponent, 3);
  // One duel won is 3, two drawn duels are 2 and the match is 3, together 8; the opponent gets
  // only the 2 for the drawn duels.
  EXPECT_EQ(m.T.PlayerRounds.at(1, 3).RoundPoints, 3 + 2 + 3);
  EXPECT_EQ(m.T.PlayerRounds.at(1, 4).RoundPoints, 2);
  // Storing alone does not move LastResultsRound. EnterCurrentRoundResult does that for the
  // current round.
  EXPECT_EQ(m.T.Round.LastResultsRound, 0);
}

TEST(StoreMatchResultTest, PointScoreLeavesTheDrawnDuelsAlone) {
  Model m;
  MakeRoundOne(m);
  // The last argument offers one drawn duel, which the point score ignores: the slot keeps its 0.
  ASSERT_TRUE(StoreMatchResult(m.T, 1, 1, 4, 1, 1));
  EXPECT_EQ(m.T.Matches.at(1, 1).DrawnDuels, 0);
  EXPECT_EQ(m.T.PlayerRounds.at(1, 1).RoundPoints, 4);
  EXPECT_EQ(m.T.PlayerRounds.at(1, 2).RoundPoints, 1);
}

TEST(StoreMatchResultTest, RefusesAnUnusedTableAndScoresNoSystemHolds) {
  Model m;
  MakeRoundOne(m);
  EXPECT_FALSE(StoreMatchResult(m.T, 1, 3, 3, 0, 0));  // no table at slot 3
  EXPECT_FALSE(StoreMatchResult(m.T, 2, 1, 3, 0, 0));  // round 2 not drawn
  EXPECT_FALSE(StoreMatchResult(m.T, 9, 1, 3, 0, 0));  // outside the table
  EXPECT_FALSE(StoreMatchResult(m.T, 1, 1, -1, 0, 0));
  // 20 is the highest score that any system takes, so 21 is refused here as well as at entry.
  EXPECT_FALSE(StoreMatchResult(m.T, 1, 1, 21, 0, 0));
  EXPECT_FALSE(m.T.Matches.at(1, 1).HasResult());
  // A refusal must leave no partial result, so the opponents are not written either.
  EXPECT_EQ(m.T.PlayerRounds.at(1, 1).Opponent, 0);
}

// ---------------------------------------------------------------- entry rules

class ResultEntryTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeRoundOne(m); }
  Model m;
  ScriptedPlatform p;
};

TEST_F(ResultEntryTest, CurrentRoundAsksBeforeChangingAResultWithPoints) {
  // Nobody at this table has points yet, so the first result goes in without a question.
  ASSERT_EQ(EnterCurrentRoundResult(m, p, 1, 6, 0, 0), EntryOutcome::Stored);
  EXPECT_TRUE(p.Messages.empty());
  EXPECT_EQ(m.T.Round.LastResultsRound, 1);

  // The answer has to be queued before the call, because the question is asked and answered inside
  // it.
  p.Answers.push_back(MsgAnswer::Cancel);
  EXPECT_EQ(EnterCurrentRoundResult(m, p, 1, 0, 6, 0), EntryOutcome::Cancelled);
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text, Msg(m, MsgPleaseConfirmChangeOfPrevious));
  EXPECT_EQ(p.Messages[0].Title, Msg(m, MsgChangeOfResult));
  EXPECT_EQ(p.Messages[0].Icon, MsgIcon::Question);
  EXPECT_EQ(p.Messages[0].Buttons, MsgButtons::OkCancel);
  EXPECT_TRUE(p.Messages[0].Beep);
  // After Cancel both the scores and the round points must still be those of 6-0; changing one
  // without the other would leave the tables contradicting each other.
  EXPECT_EQ(m.T.Matches.at(1, 1).ScoreA, 6);
  EXPECT_EQ(m.T.PlayerRounds.at(1, 1).RoundPoints, 6);
  EXPECT_EQ(m.T.PlayerRounds.at(1, 2).RoundPoints, 0);

  p.Answers.push_back(MsgAnswer::Ok);
  EXPECT_EQ(EnterCurrentRoundResult(m, p, 1, 0, 6, 0), EntryOutcome::Stored);
  EXPECT_EQ(p.Messages.size(), 2u);
  EXPECT_EQ(m.T.Matches.at(1, 1).ScoreB, 6);
  // The new points replace the old ones instead of being added: player 1 drops from 6 to 0.
  EXPECT_EQ(m.T.PlayerRounds.at(1, 1).RoundPoints, 0);
  EXPECT_EQ(m.T.PlayerRounds.at(1, 2).RoundPoints, 6);
}

// The question comes when either player of the table already has round
// points, the second as well as the first.
TEST_F(ResultEntryTest, AChangeIsAskedWhicheverPlayerHasThePoints) {
  for (const auto& [a, b] : {std::pair{6, 0}, std::pair{0, 6}, std::pair{3, 3}}) {
    SCOPED_TRACE(std::to_string(a) + "-" + std::to_string(b));
    // The three passes share one fixture, so the model and the platform start afresh each time.
    // Otherwise the first entry of the next pass would itself count as a change, and the old
    // message would still be in the list.
    m = Model{};
    MakeRoundOne(m);
    p.Reset();
    ASSERT_EQ(EnterCurrentRoundResult(m, p, 1, a, b, 0), EntryOutcome::Stored);
    p.Answers.push_back(MsgAnswer::Cancel);
    // 9-0 is an allowed pair, so the outcome shows the cancelled question and not a refusal.
    EXPECT_EQ(EnterCurrentRoundResult(m, p, 1, 9, 0, 0), EntryOutcome::Cancelled);
    EXPECT_EQ(p.MessageTexts(), std::vector<std::string>{Msg(m, MsgPleaseConfirmChangeOfPrevious)});
    EXPECT_EQ(m.T.PlayerRounds.at(1, 1).RoundPoints, a);
    EXPECT_EQ(m.T.PlayerRounds.at(1, 2).RoundPoints, b);
  }
}

// The question depends on the round points, not on whether a result exists. 0-0 under the point
// score is a stored result worth nothing, so 3-3 replaces it silently. Under point conversion a
// 0-0 is worth 1 point to each player.
TEST_F(ResultEntryTest, AResultWorthNoPointsIsOverwrittenWithoutTheQuestion) {
  ASSERT_EQ(EnterCurrentRoundResult(m, p, 2, 0, 0, 0), EntryOutcome::Stored);
  EXPECT_EQ(EnterCurrentRoundResult(m, p, 2, 3, 3, 0), EntryOutcome::Stored);
  EXPECT_TRUE(p.Messages.empty());
  EXPECT_EQ(m.T.Matches.at(1, 2).ScoreA, 3);
  EXPECT_EQ(m.T.PlayerRounds.at(1, 3).RoundPoints, 3);
}

TEST_F(ResultEntryTest, InvalidResultIsRefusedAndNothingStored) {
  EXPECT_EQ(EnterCurrentRoundResult(m, p, 1, 2, 1, 0), EntryOutcome::Refused);  // not an allowed pair
  EXPECT_FALSE(m.T.Matches.at(1, 1).HasResult());
  EXPECT_EQ(m.T.Round.LastResultsRound, 0);
}

// Round 1 complete (2 beat 1, 4 beat 3), round 2 pending.
void CompleteRoundOneAndDrawTwo(Model& m) {
  ASSERT_TRUE(StoreMatchResult(m.T, 1, 1, 0, 6, 0));
  ASSERT_TRUE(StoreMatchResult(m.T, 1, 2, 0, 9, 0));
  // The slot lists the table number, the two players, their scores and the drawn duels. The
  // winners 2 and 4 meet at table 1, the losers 1 and 3 at table 2.
  m.T.Matches.at(2, 1) = {1, 2, 4, 0, 0, 0};
  m.T.Matches.at(2, 2) = {2, 1, 3, 0, 0, 0};
  // StoreMatchResult does not advance the round, so the counters are set by hand: one round
  // completed, the second under way.
  m.T.Round.RoundsCompleted = 1;
  m.T.Round.CurrentRound = 2;
  m.T.Round.LastResultsRound = 1;
}

int LeaderOf(const Model& m) { return m.T.Standings[1].PlayerNo; }

TEST_F(ResultEntryTest, EarlierRoundIsStoredWithoutAQuestionAndRecomputesTheStandings) {
  CompleteRoundOneAndDrawTwo(m);

  // Round comes first, then the table. 9-0 replaces the stored 0-6, so player 2 loses his 6
  // points. In the current round this change would have been asked about.
  ASSERT_EQ(EnterEarlierRoundResult(m, p, 1, 1, 9, 0, 0), EntryOutcome::Stored);

  EXPECT_TRUE(p.Messages.empty());
  EXPECT_EQ(m.T.Round.LastResultsRound, 1);
  EXPECT_EQ(m.T.PlayerRounds.at(1, 1).RoundPoints, 9);
  EXPECT_EQ(m.T.PlayerRounds.at(1, 2).RoundPoints, 0);
  // Players 1 and 4 now both have 9 points, so the first row shows 9 whichever of them leads.
  EXPECT_EQ(m.T.Standings[1].Points, 9);
  // A depth of zero means that each hourglass shown during the recomputation was taken away again.
  EXPECT_EQ(p.HourglassDepth, 0);
  // Only an earlier round may be given.
  EXPECT_EQ(EnterEarlierRoundResult(m, p, 2, 1, 3, 3, 0), EntryOutcome::Refused);
  // Round 2 is the current round, so its table must stay pending after the refusal.
  EXPECT_FALSE(m.T.Matches.at(2, 1).HasResult());
}

TEST_F(ResultEntryTest, ChangeInACompleteCurrentRoundReachesTheStandingsAtOnce) {
  CompleteRoundOneAndDrawTwo(m);
  // The drawn tables of round 2 are emptied to bring the model back to the state between the two
  // rounds.
  m.T.Matches.at(2, 1) = {};
  m.T.Matches.at(2, 2) = {};
  m.T.Round.CurrentRound = 1;     // between rounds: round 1 is the current one and complete
  m.T.Standings[1].PlayerNo = 3;  // a stale table: who leads now is recomputed below
  m.T.Standings[3].PlayerNo = 1;

  // Player 4 holds 9 points from the 0-9 at table 2, so the change is asked about and needs this
  // answer.
  p.Answers.push_back(MsgAnswer::Ok);
  ASSERT_EQ(EnterCurrentRoundResult(m, p, 2, 9, 0, 0), EntryOutcome::Stored);

  // With 9-0 at table 2 player 3 has 9 points, player 2 keeps his 6 from table 1, and players 1
  // and 4 have none. The first two places are therefore free of ties and can be checked by player.
  EXPECT_EQ(LeaderOf(m), 3);
  EXPECT_EQ(m.T.Standings[1].Points, 9);
  EXPECT_EQ(m.T.Standings[2].Points, 6);
  EXPECT_EQ(m.T.Standings[2].PlayerNo, 2);
}

}  // namespace
}  // namespace tavrock
