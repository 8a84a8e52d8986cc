#include "core/tournament_phase.h"

#include <gtest/gtest.h>

#include <map>

#include "core/files/tournament_files.h"
#include "file_fixture.h"
#include "tournament_builder.h"

namespace tavrock {

namespace {
Model WithRounds(int drawn, int completed, int planned = 8) {
  Model m;
  testing::TournamentBuilder(m, "K417").Rounds(planned, 8).Counters(drawn, completed, 0);
  return m;
}
std::map<std::string, bool> States(const Model& m) {
  std::map<std::string, bool> out;
  for (const auto& s : MenuItemStates(m)) out[s.Name] = s.Enabled;
  return out;
}
}  // namespace

TEST(TournamentPhase, FollowsTheRoundCounters) {
  struct Case {
    int Drawn, Completed, Planned;
    TournamentPhase Phase;
  };
  const Case cases[] = {
      {0, 0, 8, TournamentPhase::Enrollment},    {1, 0, 8, TournamentPhase::FirstRoundPending},
      {3, 2, 8, TournamentPhase::RoundPending},  {3, 3, 8, TournamentPhase::BetweenRounds},
      {8, 8, 8, TournamentPhase::SwissComplete}, {8, 7, 8, TournamentPhase::RoundPending},
      {5, 5, 5, TournamentPhase::SwissComplete},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PhaseOf(WithRounds(c.Drawn, c.Completed, c.Planned)), c.Phase) << c.Drawn << "/" << c.Completed;
  Model closed = WithRounds(3, 3);
  closed.T.TournamentOpen = 0;
  EXPECT_EQ(PhaseOf(closed), TournamentPhase::NoTournament);
}

TEST(TournamentPhase, GatePredicates) {
  Model m = WithRounds(1, 0);
  EXPECT_TRUE(IsTournamentOpen(m));
  EXPECT_FALSE(HasPlayers(m));
  EXPECT_TRUE(HasMatchProgram(m));
  EXPECT_FALSE(HasCompletedRound(m));
  EXPECT_TRUE(IsRoundPending(m));
  EXPECT_TRUE(IsFirstRoundPending(m));
  EXPECT_FALSE(PendingRoundHasResults(m));
  m.T.Round.LastResultsRound = 1;
  EXPECT_TRUE(PendingRoundHasResults(m));
  EXPECT_FALSE(IsSwissComplete(m));

  Model between = WithRounds(2, 2);
  between.T.Round.LastResultsRound = 2;
  EXPECT_FALSE(PendingRoundHasResults(between));  // no round pending
  EXPECT_FALSE(IsFirstRoundPending(between));
  EXPECT_TRUE(IsSwissComplete(WithRounds(8, 8)));
}

TEST(TournamentPhase, DoubleTournamentParts) {
  Model single = WithRounds(0, 0);
  EXPECT_FALSE(IsDoubleTournament(single));
  Model first = single;
  first.T.Round.PartnerCode = "B200";
  EXPECT_TRUE(IsDoubleTournament(first));
  EXPECT_TRUE(IsFirstOfDouble(first));
  EXPECT_FALSE(IsSecondOfDouble(first));
  Model second = first;
  second.T.Round.DoubleRole = 2;
  EXPECT_FALSE(IsFirstOfDouble(second));
  EXPECT_TRUE(IsSecondOfDouble(second));
}

TEST(TournamentPhase, CutAndPlayerCountGates) {
  Model m = WithRounds(3, 3);
  EXPECT_FALSE(IsCutInForce(m));
  m.T.Setup.CutSize = 16;
  m.T.Round.CutRound = 3;
  EXPECT_TRUE(IsCutInForce(m));
  EXPECT_TRUE(IsCutCancellable(m));
  m.T.Round.RoundsCompleted = 4;
  EXPECT_FALSE(IsCutCancellable(m));

  m.T.ActivePlayers = 15;
  EXPECT_EQ(MinPlayersPerPlannedRound(m), 16);
  EXPECT_FALSE(HasEnoughPlayersForDraw(m));
  m.T.ActivePlayers = 16;
  EXPECT_TRUE(HasEnoughPlayersForDraw(m));
  m.T.ActivePlayers = 7;
  EXPECT_FALSE(HasEnoughPlayersForSummary(m));
  m.T.ActivePlayers = 8;
  EXPECT_TRUE(HasEnoughPlayersForSummary(m));
}

TEST(TournamentPhase, PlayoffExistsWhenItsFileCanBeOpened) {
  testing::TempDir dir;
  Model m;
  m.DataDir = dir.Path();
  PrepareOpening(m, "K417");
  EXPECT_FALSE(PlayoffExists(m));
  dir.Write("K417ELIM.DAT", "1\r\n");
  EXPECT_TRUE(PlayoffExists(m));
}

TEST(MenuGroups, FollowTheSetupAndRounds) {
  Model m = WithRounds(3, 2);
  auto s = States(m);
  for (const auto& item : SanctionedMenuItems()) EXPECT_FALSE(s[item]) << item;
  for (const auto& item : RatingMenuItems()) EXPECT_FALSE(s[item]) << item;
  for (const auto& item : DoubleTotalMenuItems()) EXPECT_FALSE(s[item]) << item;
  EXPECT_FALSE(s["mnu_chtie"]);
  EXPECT_TRUE(s["mnu_upr"]);
  EXPECT_TRUE(s["mnu_rlp"]);  // a round is pending

  m.T.Setup.Sanctioned = 1;
  m.T.Setup.RatingAdjusting = 1;
  m.T.Setup.PointConversion = 1;
  m.T.Round.DoubleRole = 2;
  m.T.Round.RoundsCompleted = 3;
  s = States(m);
  for (const auto& item : SanctionedMenuItems()) EXPECT_TRUE(s[item]) << item;
  for (const auto& item : RatingMenuItems()) EXPECT_TRUE(s[item]) << item;
  for (const auto& item : DoubleTotalMenuItems()) EXPECT_TRUE(s[item]) << item;
  EXPECT_TRUE(s["mnu_chtie"]);
  EXPECT_FALSE(s["mnu_rlp"]);
  EXPECT_EQ(s.size(), 14u);
}

TEST(MenuGroups, EverythingButRestoreIsEnabledWithNoTournament) {
  Model m;
  for (const auto& state : MenuItemStates(m)) EXPECT_EQ(state.Enabled, state.Name != "mnu_rlp") << state.Name;
}

}  // namespace tavrock
