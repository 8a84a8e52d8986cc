/*
 * Checks how stored pairings and scores turn into winners, losers and draws, for Swiss rounds and
 * for the playoff. The tests write slots or grid cells straight into a small model, ask whether a
 * match is decided and only then read its outcome. The functions that list a whole tournament are
 * checked for their order and for what they leave out.
 */
#include "reports/match_outcomes.h"

#include <gtest/gtest.h>

namespace tavrock {
namespace {

Model FourPlayers() {
  // Players are indexed by their number, so five entries hold players 1 to 4 and entry 0 stays
  // unused.
  Model m;
  m.T.PlayerCount = 4;
  m.T.Players.resize(5);
  for (int i = 1; i <= 4; ++i) m.T.Players[static_cast<std::size_t>(i)].PlayerNo = i;
  m.T.Matches.Resize(8, 3);  // a slot beyond Int(4 / 2) exists in the table
  return m;
}

TEST(SwissOutcome, WinnerLoserAndDrawByScores) {
  struct Case {
    MatchSlot slot;
    bool decided;
    int first, second;
    bool drawn;
  };
  // Scores of 0-0 mean no result unless the last value of the slot is above 0 or both scores hold
  // ZeroZeroMark; then the match is a draw. In a draw First and Second keep the order of the slot.
  const Case cases[] = {
      {{1, 1, 2, 2, 1, 0}, true, 1, 2, false},
      {{1, 1, 2, 1, 2, 0}, true, 2, 1, false},
      {{1, 1, 2, ZeroZeroMark, ZeroZeroMark, 0}, true, 1, 2, true},
      {{1, 1, 2, 0, 0, 2}, true, 1, 2, true},
      {{1, 1, 2, 3, 3, 0}, true, 1, 2, true},
      {{1, 1, 2, 0, 0, 0}, false, 0, 0, false},  // no result yet
      {{0, 1, 2, 2, 0, 0}, false, 0, 0, false},  // slot not used this round
  };
  for (const Case& c : cases) {
    Model m = FourPlayers();
    m.T.Matches.at(1, 1) = c.slot;
    EXPECT_EQ(IsDecidedSwissMatch(m, 1, 1), c.decided);
    if (!c.decided) continue;
    const SwissOutcome o = SwissMatchOutcome(m, 1, 1);
    EXPECT_EQ(o.First, c.first);
    EXPECT_EQ(o.Second, c.second);
    EXPECT_EQ(o.Drawn, c.drawn);
    EXPECT_EQ(DrawMark(o.Drawn), c.drawn ? "X" : " ");
  }
}

TEST(SwissOutcome, SlotsAboveHalfThePlayersAreNeverVisited) {
  Model m = FourPlayers();
  // Looks decided, but four players fill only two slots a round, so it must not be listed.
  m.T.Matches.at(1, 3) = {3, 3, 4, 2, 0, 0};
  m.T.Matches.at(2, 1) = {1, 1, 3, 0, 2, 0};
  m.T.Matches.at(1, 2) = {2, 2, 4, 2, 1, 0};
  const std::vector<VisitedSwissMatch> v = DecidedSwissMatches(m, 2);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].Round, 1);
  EXPECT_EQ(v[0].Slot, 2);
  EXPECT_EQ(v[1].Round, 2);
  EXPECT_EQ(v[1].Outcome.First, 3);
  EXPECT_TRUE(DecidedSwissMatches(m, 1).size() == 1u);
}

TEST(PlayoffOutcome, DecidedPairsAndWinners) {
  struct Case {
    int playerA, playerB, scoreA, scoreB;
    bool decided;
    int winner;
  };
  // A level 1-1 goes to the second player. A 9 in either score, 0-0 or a missing player leaves the
  // pair undecided.
  const Case cases[] = {
      {1, 2, 2, 0, true, 1},  {1, 2, 0, 2, true, 2},  {1, 2, 1, 1, true, 2},  {1, 2, 9, 9, false, 0},
      {1, 2, 9, 1, false, 0}, {1, 2, 0, 9, false, 0}, {1, 2, 0, 0, false, 0}, {0, 2, 2, 0, false, 0},
  };
  for (const Case& c : cases) {
    PlayoffGrid g;
    g.at(3, 5) = c.playerA;  // stage 2, pair 2: slots 3 and 4, player column 5
    g.at(4, 5) = c.playerB;
    g.at(3, 6) = c.scoreA;
    g.at(4, 6) = c.scoreB;
    EXPECT_EQ(IsDecidedPlayoffMatch(g, 2, 2), c.decided) << c.scoreA << "-" << c.scoreB;
    if (c.decided) {
      EXPECT_EQ(PlayoffMatchOutcome(g, 2, 2).Winner, c.winner);
    }
  }
}

TEST(PlayoffOutcome, FourPlayerPlayoffListsSemiFinalsThenFinal) {
  Model m = FourPlayers();
  PlayoffGrid& g = m.T.Playoff;
  // Each row is a player and his score: 1 beats 4 by 2-0 and 3 beats 2 by 2-1.
  const int stage1[4][2] = {{1, 2}, {4, 0}, {2, 1}, {3, 2}};
  for (int s = 0; s < 4; ++s) {
    g.at(s + 1, 2) = stage1[s][0];
    g.at(s + 1, 3) = stage1[s][1];
  }
  const int stage2[4][2] = {{1, 0}, {3, 2}, {4, 9}, {2, 9}};  // final, then an unplayed third place
  for (int s = 0; s < 4; ++s) {
    g.at(s + 1, 5) = stage2[s][0];
    g.at(s + 1, 6) = stage2[s][1];
  }
  const std::vector<PlayoffOutcome> v = DecidedPlayoffMatches(m);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0].Winner, 1);
  EXPECT_EQ(v[0].Loser, 4);
  EXPECT_EQ(v[1].Winner, 3);
  EXPECT_EQ(v[2].Winner, 3);
  EXPECT_EQ(v[2].Loser, 1);
}

TEST(PlayoffOutcome, PlayerNumbersNamingNobodyAreLeftOut) {
  Model m = FourPlayers();
  m.T.Playoff.at(1, 2) = 1;
  m.T.Playoff.at(2, 2) = 700;  // a damaged file
  m.T.Playoff.at(1, 3) = 2;
  // The grid alone cannot tell that player 700 does not exist, so the pair counts as decided; the
  // list has the model at hand and drops it.
  EXPECT_TRUE(IsDecidedPlayoffMatch(m.T.Playoff, 1, 1));
  EXPECT_TRUE(DecidedPlayoffMatches(m).empty());
  EXPECT_EQ(MemberNoOf(m, 700), "");
}

}  // namespace
}  // namespace tavrock
