/*
 * Checks the predicates that derive a tournament's phase from its round counters, setup and files,
 * and the menu item states that follow from them. Most tests build a model with the given
 * counters, then change single fields and ask the predicates again. Nothing has to be recomputed
 * between a change and the next question, because the answers come from the model as it stands.
 * The playoff test needs a real directory instead, as its answer depends on a file.
 */
#include "core/tournament_phase.h"

#include <gtest/gtest.h>

#include <map>

#include "core/files/tournament_files.h"
#include "file_fixture.h"
#include "tournament_builder.h"

namespace tavrock {

namespace {
// The arguments run drawn, completed, planned, so WithRounds(3, 2) means round 3 of 8 is drawn but
// not completed.
Model WithRounds(int drawn, int completed, int planned = 8) {
  Model m;
  testing::TournamentBuilder(m, "K417").Rounds(planned, 8).Counters(drawn, completed, 0);
  return m;
}
// Keyed by name, so the tests do not depend on the order in which the states are returned.
std::map<std::string, bool> States(const Model& m) {
  std::map<std::string, bool> out;
  for (const auto& s : MenuItemStates(m)) out[s.Name] = s.Enabled;
  return out;
}
}  // namespace

// The phase of each pair of round counters, as the gate predicates tell it.
TEST(TournamentPhase, FollowsTheRoundCounters) {
  struct Case {
    int Drawn, Completed, Planned;
    bool MatchProgram, CompletedRound, Pending, FirstPending, SwissComplete;
  };
  // A round is pending while Drawn is one ahead of Completed: 3/2 is pending, 3/3 is not. The
  // Swiss part is complete when Completed reaches Planned, so 5/5 of 5 counts but 8/7 of 8 does
  // not.
  const Case cases[] = {
      {0, 0, 8, false, false, false, false, false},  // enrolment
      {1, 0, 8, true, false, true, true, false},     // round 1 pending
      {3, 2, 8, true, true, true, false, false},     // a later round pending
      {3, 3, 8, true, true, false, false, false},    // between rounds
      {8, 7, 8, true, true, true, false, false},     // the last round pending
      {8, 8, 8, true, true, false, false, true},     // Swiss part complete
      {5, 5, 5, true, true, false, false, true},
  };
  for (const auto& c : cases) {
    const Model m = WithRounds(c.Drawn, c.Completed, c.Planned);
    EXPECT_EQ(HasMatchProgram(m), c.MatchProgram) << c.Drawn << "/" << c.Completed;
    EXPECT_EQ(HasCompletedRound(m), c.CompletedRound) << c.Drawn << "/" << c.Completed;
    EXPECT_EQ(IsRoundPending(m), c.Pending) << c.Drawn << "/" << c.Completed;
    EXPECT_EQ(IsFirstRoundPending(m), c.FirstPending) << c.Drawn << "/" << c.Completed;
    EXPECT_EQ(IsSwissComplete(m), c.SwissComplete) << c.Drawn << "/" << c.Completed;
  }
  Model closed = WithRounds(3, 3);
  // Closing is a flag of its own; the counters 3/3 stay as they were.
  closed.T.TournamentOpen = 0;
  EXPECT_FALSE(IsTournamentOpen(closed));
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
  // Results now exist for round 1, which is the round drawn and still pending.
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
  // A partner code alone makes the tournament a double, and with DoubleRole left untouched it is
  // the first part. Only role 2 turns it into the second.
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
  // The cut was made at round 3, so it can be cancelled while 3 rounds are completed; completing a
  // fourth rules that out.
  m.T.Round.RoundsCompleted = 4;
  EXPECT_FALSE(IsCutCancellable(m));

  // With 8 planned rounds the minimum for a draw is 16, so 15 players are too few and 16 just
  // enough. The summary has a lower limit, passed at 8.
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
  // DataDir is set before this call, and the code given here is the start of the playoff file
  // name, K417ELIM.DAT.
  PrepareOpening(m, "K417");
  EXPECT_FALSE(PlayoffExists(m));
  dir.Write("K417ELIM.DAT", "1\r\n");
  // The answer changes without preparing the model again, so the file is looked for on each call.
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

  // These settings change together, so this test shows the groups enabled as a whole, not which
  // setting controls which group.
  m.T.Setup.Sanctioned = 1;
  m.T.Setup.RatingAdjusting = 1;
  m.T.Setup.PointConversion = 1;
  m.T.Round.DoubleRole = 2;
  // Completing round 3 leaves no round pending, which is what disables mnu_rlp below.
  m.T.Round.RoundsCompleted = 3;
  s = States(m);
  for (const auto& item : SanctionedMenuItems()) EXPECT_TRUE(s[item]) << item;
  for (const auto& item : RatingMenuItems()) EXPECT_TRUE(s[item]) << item;
  for (const auto& item : DoubleTotalMenuItems()) EXPECT_TRUE(s[item]) << item;
  EXPECT_TRUE(s["mnu_chtie"]);
  EXPECT_FALSE(s["mnu_rlp"]);
  // Looking up an unknown name in the map would add an entry, so this count would also reveal a
  // listed item that has no state.
  EXPECT_EQ(s.size(), 14u);
}

TEST(MenuGroups, EverythingButRestoreIsEnabledWithNoTournament) {
  Model m;
  // A default model differs from a tournament with its options off: here the sanctioned, rating
  // and double items are enabled.
  for (const auto& state : MenuItemStates(m)) EXPECT_EQ(state.Enabled, state.Name != "mnu_rlp") << state.Name;
}

}  // namespace tavrock
