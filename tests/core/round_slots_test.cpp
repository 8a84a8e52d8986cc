#include "core/round_slots.h"

#include <gtest/gtest.h>

#include <vector>

#include "tournament_builder.h"

namespace tavrock {
namespace {

using testing::TournamentBuilder;

std::vector<int> TableSlotsOf(const Tournament& t, int round) {
  std::vector<int> slots;
  ForEachTableSlot(t, round, [&](int s, const MatchSlot&) { slots.push_back(s); });
  return slots;
}

TEST(RoundSlots, ARoundHasIntOfHalfThePlayersAsSlots) {
  Model m;
  TournamentBuilder b(m);
  b.Players(7).PendingTable(1, 1, 2).Table(1, 3, 4, 6, 0);
  EXPECT_EQ(SlotCount(m.T), 3);
  EXPECT_EQ(TableSlotsOf(m.T, 1), (std::vector<int>{1, 2, 3}));  // the match table holds 4: slot 4 is not one

  std::vector<int> used;
  ForEachTable(m.T, 1, [&](int s, const MatchSlot& table) {
    used.push_back(s);
    EXPECT_EQ(table.TableNo, s);
  });
  EXPECT_EQ(used, (std::vector<int>{1, 2}));

  std::vector<int> players;
  ForEachPlayerRound(m.T, 1, [&](int pl, PlayerRound&) { players.push_back(pl); });
  EXPECT_EQ(players, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));

  m.T.PlayerCount = 0;
  EXPECT_EQ(SlotCount(m.T), 0);
  EXPECT_TRUE(TableSlotsOf(m.T, 1).empty());
  m.T.PlayerCount = -3;  // never a negative count
  EXPECT_EQ(SlotCount(m.T), 0);
}

// A player count beyond what the tables were dimensioned for, or a round
// outside them, never reads past the grids.
TEST(RoundSlots, LoopsStopAtTheGridsDimensions) {
  Model m;
  TournamentBuilder(m).Players(4);  // 8 rounds, 3 slots, 4 players
  m.T.PlayerCount = 20;
  EXPECT_EQ(SlotCount(m.T), 10);
  EXPECT_EQ(HeldSlots(m.T), 3);
  EXPECT_EQ(HeldPlayers(m.T), 4);
  EXPECT_EQ(TableSlotsOf(m.T, 8), (std::vector<int>{1, 2, 3}));
  int visits = 0;
  ForEachPlayerRound(m.T, 8, [&](int, const PlayerRound&) { ++visits; });
  EXPECT_EQ(visits, 4);
  for (int round : {0, -1, 9}) {
    EXPECT_TRUE(TableSlotsOf(m.T, round).empty()) << round;
    ForEachPlayerRound(m.T, round, [&](int, const PlayerRound&) { ++visits; });
  }
  EXPECT_EQ(visits, 4);
}

}  // namespace
}  // namespace tavrock
