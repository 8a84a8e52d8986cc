/*
 * Checks the test builder itself, so that tests can rest on the tournaments it makes. A
 * TournamentBuilder writes into the Model it is given, and its chained calls add players, tables
 * and byes in order; the round counters follow from those tables unless Counters has set them. The
 * tests read the outcome straight from the model or, after SaveAll, from a second Model that
 * ReadBack fills from the files. The last test checks that the seeded platform gives repeatable
 * random numbers.
 */
#include "tournament_builder.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "file_fixture.h"
#include "row_names.h"
#include "scripted_platform.h"
#include "seeded_platform.h"

namespace tavrock {
namespace {

using testing::Scoring;
using testing::TempDir;
using testing::TournamentBuilder;

// The setup of a built tournament is the one creation writes: point score
// 3-1-0 duels, 6 for a bye; point conversion 3-1 duels and matches, 9 for a
// bye; 8 rounds planned of 8; room for 998 players.
TEST(TournamentBuilder, StartsFromTheCreationDefaults) {
  Model m;
  TournamentBuilder b(m, "n550");
  // A reference into the model, so the checks after the second builder below see the new setup.
  const SetupRecord& s = m.T.Setup;
  EXPECT_EQ(m.T.TournamentCode, "N550");
  EXPECT_EQ(m.T.Round.PartnerCode, "N550");
  EXPECT_EQ(m.T.TournamentOpen, 1);
  EXPECT_EQ(s.RoundsPlanned, 8);
  EXPECT_EQ(s.MaxRounds, 8);
  EXPECT_EQ(s.MaxDuels, 3);
  EXPECT_EQ(s.DuelWonPoints, 3);
  EXPECT_EQ(s.DuelDrawnPoints, 1.0);
  EXPECT_EQ(s.ByePoints, 6);
  EXPECT_EQ(s.Capacity, 998);
  EXPECT_EQ(s.PointConversion, 0);
  EXPECT_EQ(m.T.ResultValidation, 1);

  // A second builder on the same model starts the setup over. Rounds changes the planned number,
  // while the maximum stays 8.
  TournamentBuilder(m, "K417", Scoring::PointConversion).Rounds(3).Tiebreak(WinPercentage);
  EXPECT_EQ(s.PointConversion, 1);
  EXPECT_EQ(s.MatchWonPoints, 3);
  EXPECT_EQ(s.MatchDrawnPoints, 1.0);
  EXPECT_EQ(s.ByePoints, 9);
  EXPECT_EQ(s.RoundsPlanned, 3);
  EXPECT_EQ(s.MaxRounds, 8);
  EXPECT_EQ(s.TiebreakSystem, WinPercentage);
  EXPECT_EQ(m.T.ResultValidation, 0);
}

TEST(TournamentBuilder, RoundPointsComeFromTheScoringRules) {
  Model m;
  TournamentBuilder(m, "K417", Scoring::PointConversion)
      .Players(5)
      .Table(1, 1, 2, 2, 0)
      .Table(1, 3, 4, 0, 0)
      .Bye(1, 5);
  const Tournament& t = m.T;
  EXPECT_EQ(t.Matches.at(1, 1).TableNo, 1);
  // A 2-0 win scores 9 under these rules, as much as the bye of player 5 below.
  EXPECT_EQ(t.PlayerRounds.at(1, 1).RoundPoints, 9);
  EXPECT_EQ(t.PlayerRounds.at(1, 2).RoundPoints, 0);
  EXPECT_EQ(t.PlayerRounds.at(1, 2).Opponent, 1);
  EXPECT_EQ(t.Matches.at(1, 2).ScoreA, ZeroZeroMark);  // 0-0 is stored as 99-99
  EXPECT_EQ(t.PlayerRounds.at(1, 5).Opponent, ByeMarker);
  EXPECT_EQ(t.PlayerRounds.at(1, 5).RoundPoints, 9);
}

TEST(TournamentBuilder, ARefusedResultThrows) {
  Model m;
  TournamentBuilder b(m);
  b.Players(4);
  // At 3 points a duel and 3 duels at most a score can reach 9, so 21 is refused. The refusal
  // leaves the slot usable: the next line enters table 1 again with a valid 6-0.
  EXPECT_THROW(b.Table(1, 1, 2, 21, 0), std::logic_error);
  b.Table(1, 1, 2, 6, 0).Table(1, 3, 4, 3, 3);
  EXPECT_THROW(b.PendingTable(1, 1, 3), std::logic_error);  // two tables for four players
}

struct CounterCase {
  const char* Name;
  void (*Build)(TournamentBuilder&);
  // Expected rounds drawn, rounds completed and latest round with a result; the last one moves as
  // soon as one table of a round has its result.
  int Current, Completed, LastResults;
};

class BuilderCounters : public ::testing::TestWithParam<CounterCase> {};

TEST_P(BuilderCounters, FollowTheTables) {
  Model m;
  TournamentBuilder b(m);
  b.Players(4).Rounds(2);
  GetParam().Build(b);
  EXPECT_EQ(m.T.Round.CurrentRound, GetParam().Current);
  EXPECT_EQ(m.T.Round.RoundsCompleted, GetParam().Completed);
  EXPECT_EQ(m.T.Round.LastResultsRound, GetParam().LastResults);
}

// FirstHalfEntered separates two counters: one of two results makes round 1 the latest with
// results while 0 rounds are complete. Explicit sets 2, 1, 2 first, and the tables added
// afterwards, which alone would give 1, 1, 1, do not move them.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuilderCounters,
    ::testing::Values(
        CounterCase{"NoRound", [](TournamentBuilder&) {}, 0, 0, 0},
        CounterCase{"FirstPending",
                    [](TournamentBuilder& b) { b.PendingTable(1, 1, 2).PendingTable(1, 3, 4); }, 1, 0, 0},
        CounterCase{"FirstHalfEntered",
                    [](TournamentBuilder& b) { b.Table(1, 1, 2, 6, 0).PendingTable(1, 3, 4); }, 1, 0, 1},
        CounterCase{"FirstComplete",
                    [](TournamentBuilder& b) { b.Table(1, 1, 2, 6, 0).Table(1, 3, 4, 3, 3); }, 1, 1, 1},
        CounterCase{"SecondPending",
                    [](TournamentBuilder& b) {
                      b.Table(1, 1, 2, 6, 0).Table(1, 3, 4, 3, 3).PendingTable(2, 1, 3).PendingTable(2, 2, 4);
                    },
                    2, 1, 1},
        CounterCase{
            "Explicit",
            [](TournamentBuilder& b) { b.Counters(2, 1, 2).Table(1, 1, 2, 6, 0).Table(1, 3, 4, 3, 3); }, 2, 1,
            2}),
    testing::ByName());

// What SaveAll writes, the program's readers open again whole.
TEST(TournamentBuilder, SaveAllWritesFilesTheOpeningReads) {
  TempDir dir;
  ScriptedPlatform p;
  Model m;
  m.DataDir = dir.Path();
  TournamentBuilder b(m, "K417", Scoring::PointConversion);
  b.Name("Spring Open").Rounds(3).Players(5).Status(4, StatusDeleted);
  // Round 1 is full with two tables and a bye, round 2 has a table without a result, so reading
  // back must give 2 drawn and 1 completed. Deleted player 4 still sits at a table.
  b.Table(1, 1, 2, 2, 1, 0).Table(1, 3, 4, 1, 1, 1).Bye(1, 5).PendingTable(2, 1, 3).Bye(2, 2);
  ASSERT_TRUE(b.SaveAll(p));
  for (const char* suffix :
       {SetupSuffix, PlayersSuffix, MatchTableSuffix, RoundStateSuffix, PlayerRoundsSuffix})
    EXPECT_TRUE(dir.Exists(std::string("K417") + suffix)) << suffix;

  // A blank model, so the values compared below come from the files.
  Model back;
  ASSERT_TRUE(testing::ReadBack(m, p, back));
  EXPECT_TRUE(p.Messages.empty());
  const Tournament& t = back.T;
  EXPECT_EQ(t.Setup.TournamentName, "Spring Open");
  EXPECT_EQ(t.Setup.RoundsPlanned, 3);
  EXPECT_EQ(t.PlayerCount, 5);
  EXPECT_EQ(t.ActivePlayers, 4);
  EXPECT_EQ(t.Round.CurrentRound, 2);
  EXPECT_EQ(t.Round.RoundsCompleted, 1);
  EXPECT_EQ(t.Round.LastResultsRound, 1);
  for (int r = 1; r <= 2; ++r) {
    for (int s = 1; s <= 2; ++s) {
      EXPECT_EQ(t.Matches.at(r, s).PlayerA, m.T.Matches.at(r, s).PlayerA) << r << "/" << s;
      EXPECT_EQ(t.Matches.at(r, s).ScoreB, m.T.Matches.at(r, s).ScoreB) << r << "/" << s;
      EXPECT_EQ(t.Matches.at(r, s).DrawnDuels, m.T.Matches.at(r, s).DrawnDuels) << r << "/" << s;
    }
    for (int pl = 1; pl <= 5; ++pl) {
      EXPECT_EQ(t.PlayerRounds.at(r, pl).Opponent, m.T.PlayerRounds.at(r, pl).Opponent) << r << "/" << pl;
      EXPECT_EQ(t.PlayerRounds.at(r, pl).RoundPoints, m.T.PlayerRounds.at(r, pl).RoundPoints)
          << r << "/" << pl;
    }
  }
}

TEST(SeededPlatform, TheSameSeedGivesTheSameNumbers) {
  testing::SeededPlatform a(7), b(7), c(8);
  const double first = a.Random();
  EXPECT_EQ(first, b.Random());
  EXPECT_NE(first, c.Random());
  EXPECT_GE(first, 0.0);
  EXPECT_LT(first, 1.0);
  for (int i = 0; i < 100; ++i) {
    // Each call moves the generator on, so the number is kept in k, and a and b are called equally
    // often; one extra call would put them out of step.
    const int k = a.Below(6);
    EXPECT_EQ(k, b.Below(6));
    EXPECT_TRUE(k >= 0 && k < 6);
  }
}

}  // namespace
}  // namespace tavrock
