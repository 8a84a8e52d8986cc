#include "core/model.h"

#include <gtest/gtest.h>

namespace tavrock {

TEST(Model, BlankTournamentHasNothingOpen) {
  Model m;
  EXPECT_EQ(m.T.TournamentOpen, 0);
  EXPECT_EQ(m.T.TournamentCode, "    ");
  EXPECT_EQ(m.Language, 1);
}

TEST(Model, RoundGridIsOneBasedAndChecked) {
  MatchTable t;
  t.Resize(8, 3);
  t.at(8, 3).TableNo = 3;
  EXPECT_EQ(t.at(8, 3).TableNo, 3);
  EXPECT_THROW(t.at(9, 1), std::out_of_range);
  EXPECT_THROW(t.at(1, 4), std::out_of_range);
}

// Numbers that reach the lookup from the tables and the files: 0 for no
// player, 999 for a bye, anything from a damaged file.
TEST(Model, PlayerLookupNamesOnlyThePlayerRecords) {
  Tournament t;
  for (const char* name : {"Ann", "Bo", "Cy"}) {
    PlayerRecord r;
    r.PlayerName = name;
    t.Players.push_back(r);
  }
  t.Players[2].StatusCode = 1;  // dropped out
  t.PlayerCount = 3;
  EXPECT_EQ(PlayerNameOf(t, 1), "Ann");
  EXPECT_EQ(PlayerNameOf(t, 3), "Cy");
  for (int n : {0, -1, 4, ByeMarker}) {
    EXPECT_EQ(PlayerRecordOf(t, n), nullptr) << n;
    EXPECT_EQ(PlayerNameOf(t, n), "") << n;
    EXPECT_FALSE(IsActivePlayer(t, n)) << n;
  }
  EXPECT_TRUE(IsActivePlayer(t, 1));
  EXPECT_FALSE(IsActivePlayer(t, 2));
  PlayerRecordOf(t, 3)->Rating = 1700;
  EXPECT_EQ(t.Players[3].Rating, 1700);

  // Per-player lists are sized by PlayerCount: a record beyond it is none.
  t.PlayerCount = 2;
  EXPECT_EQ(PlayerRecordOf(t, 3), nullptr);
  // Nor is a count beyond the records.
  t.PlayerCount = 5;
  EXPECT_EQ(PlayerRecordOf(t, 4), nullptr);
}

}  // namespace tavrock
