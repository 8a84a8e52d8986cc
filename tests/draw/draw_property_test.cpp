// Whole simulated tournaments of 9 to 200 players with seeded random numbers:
// every round drawn by the engine is checked by an independent checker that
// knows only the rules (no rematch, every active player once at a table or
// as the bye, byes by the rules, tables 1..T).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/files/setup_files.h"
#include "core/standings.h"
#include "draw/draw_engine.h"
#include "draw_checker.h"
#include "draw_fixture.h"
#include "results/result_recording.h"
#include "row_names.h"
#include "scripted_platform.h"
#include "seeded_platform.h"

namespace tavrock {
namespace {

using testing::CheckDrawnRound;

// Records what was shown; random numbers from the seed.
using SeededPlatform = testing::Seeded<ScriptedPlatform>;

// Stores a random valid result of the tournament's scoring system; false
// when the recording refuses it.
[[nodiscard]] bool StoreRandomResult(Tournament& t, SeededPlatform& rng, int round, int slot) {
  if (t.Setup.PointConversion) {
    int a = 0, b = 0, d = 0;
    do {
      a = rng.Below(3);
      b = rng.Below(3);
      d = rng.Below(4);
    } while (!IsValidKeyboardResult(t, a, b, d));
    return StoreMatchResult(t, round, slot, a, b, d);
  }
  const auto& pairs = AllowedPointPairs();
  const PointPair pp = pairs[static_cast<std::size_t>(rng.Below(static_cast<int>(pairs.size())))];
  return StoreMatchResult(t, round, slot, pp.First, pp.Second, 0);
}

struct TournamentRun {
  int Players = 0;
  int RoundsPlayed = 0;
  int Stops442 = 0;
};

TournamentRun RunTournament(unsigned seed) {
  SeededPlatform rng(seed);
  Model m;
  TournamentRun run;
  // Every other tournament is a small field (9..30), where rematches are hardest to avoid.
  const int n = seed % 2 ? 9 + rng.Below(22) : 9 + rng.Below(192);
  const int maxRounds = 8 + rng.Below(13);
  const int planned = std::min(maxRounds, (n - 4) / 2);  // room for two drop-outs and two upfront byes
  testing::MakeTournament(m, n, planned, maxRounds);
  Tournament& t = m.T;
  run.Players = n;
  t.Setup.RatingAdjusting = rng.Below(2);
  if (rng.Below(2)) {
    t.Setup.PointConversion = 1;
    t.Setup.MaxDuels = 3;
    t.Setup.DuelWonPoints = 3;
    t.Setup.DuelDrawnPoints = 1;
    t.Setup.MatchWonPoints = 3;
    t.Setup.MatchDrawnPoints = 1;
  } else {
    t.Setup.MaxDuels = 3;
    t.Setup.DuelWonPoints = 3;
    t.Setup.DuelDrawnPoints = 1;
  }
  DeriveSetupValues(t);
  for (int p = 1; p <= n; ++p) t.Players[static_cast<std::size_t>(p)].Rating = 1000 + rng.Below(1500);
  for (int k = 0; k < 2; ++k)
    t.Players[static_cast<std::size_t>(1 + rng.Below(n))].UpfrontByes = 1 + rng.Below(3);
  int dropsLeft = 2;

  for (int h = 1; h <= planned; ++h) {
    if (dropsLeft > 0 && h > 1 && rng.Below(3) == 0) {
      t.Players[static_cast<std::size_t>(1 + rng.Below(n))].StatusCode = 1;
      --dropsLeft;
    }
    t.ActivePlayers = 0;
    for (int p = 1; p <= n; ++p)
      if (t.Players[static_cast<std::size_t>(p)].StatusCode == StatusActive) ++t.ActivePlayers;
    CalcStandings(m);

    DrawOptions options;
    options.RandomTables = rng.Below(2) == 1;
    DrawPlan plan;
    for (int attempt = 0; attempt < 10; ++attempt) {
      plan = PlanDraw(t, rng, options);
      if (plan.Outcome != DrawOutcome::Stop442) break;
      ++run.Stops442;
    }
    if (plan.Outcome == DrawOutcome::Stop442) break;  // the field is exhausted
    EXPECT_EQ(plan.Outcome, DrawOutcome::Success) << "seed " << seed << " round " << h;
    if (plan.Outcome != DrawOutcome::Success) break;
    ApplyDrawPlan(t, plan);
    const std::string fault = CheckDrawnRound(t);
    EXPECT_EQ(fault, "") << "seed " << seed << ", " << n << " players, round " << h;
    if (!fault.empty()) break;

    // A refused result would leave the round incomplete: the tournament
    // stops there rather than draw the next round on it.
    for (int f = 1; f < static_cast<int>(plan.Tables.size()); ++f) {
      if (!StoreRandomResult(t, rng, h, f)) {
        ADD_FAILURE() << "seed " << seed << " round " << h << ": the result at table " << f << " was refused";
        return run;
      }
    }
    t.Round.CurrentRound = h;
    t.Round.RoundsCompleted = h;
    run.RoundsPlayed = h;
  }
  return run;
}

class DrawPropertyTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(DrawPropertyTest, EveryDrawnRoundObeysTheRules) {
  const TournamentRun run = RunTournament(GetParam());
  EXPECT_GE(run.RoundsPlayed, 1) << run.Players << " players";
}

INSTANTIATE_TEST_SUITE_P(Seeds, DrawPropertyTest, ::testing::Range(1u, 61u), testing::Prefixed{"Seed"});

// The checker itself must catch what it is there for.
TEST(DrawCheckerTest, FindsARematchAMissingPlayerAndASecondBye) {
  Model m;
  testing::MakeTournament(m, 5, 2);
  Tournament& t = m.T;
  testing::RecordRound(t, 1, {{1, 2}, {3, 4}});
  t.PlayerRounds.at(1, 5) = {ByeMarker, 3};
  t.Round.RoundsCompleted = 1;
  t.Matches.at(2, 1) = {1, 1, 2, 0, 0, 0};   // rematch
  t.Matches.at(2, 2) = {2, 3, 4, 0, 0, 0};   // rematch
  t.PlayerRounds.at(2, 5) = {ByeMarker, 3};  // second bye while 1..4 had none
  const std::string fault = CheckDrawnRound(t);
  EXPECT_NE(fault.find("rematch 1-2"), std::string::npos) << fault;
  EXPECT_NE(fault.find("second bye for 5"), std::string::npos) << fault;

  t.Matches.at(2, 2) = {};
  EXPECT_NE(CheckDrawnRound(t).find("active player 3 appears 0 times"), std::string::npos);
}

}  // namespace
}  // namespace tavrock
