// The player search: the name list, the selection by a typed prefix, and the
// data lines of players with byes, a drop-out and a deleted player.

#include "players/player_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gates.h"
#include "messages/message_names.h"
#include "scripted_platform.h"
#include "tournament_builder.h"

namespace tavrock {
namespace {

using Lines = std::vector<std::string>;
using testing::TournamentBuilder;

class PlayerSearchTest : public ::testing::Test {
 protected:
  PlayerRecord& Pl(int n) { return m.T.Players[static_cast<std::size_t>(n)]; }

  // Sanctioned and rating-adjusting, 4 rounds planned. Round 1 complete:
  // tables 1-3 and 2-4, byes for 5 (regular) and 6 (his first upfront bye);
  // round 2 pending: tables 1-4 and 3-5, 6 on his second upfront bye.
  void MakeField() {
    b.Sanctioned().RatingAdjusting().Rounds(4);
    // Everybody starts at 1600. Player 5 then gets a member number and a rating of his own, and
    // player 6 a ranking id, so that their data lines differ.
    for (const char* name : {"Carl Dahl", "anna berg", "Anders Holm", "Bo Ek", "Dan Lund", "Eva Moe"})
      b.Player(name, 1600);
    Pl(5).MemberNo = "12345";
    Pl(5).Rating = 1700;
    Pl(6).UpfrontByes = 2;
    Pl(6).RankingId = 4711;
    b.Table(1, 1, 3, 2, 0).Table(1, 2, 4, 2, 1).Bye(1, 5).Bye(1, 6);
    b.PendingTable(2, 1, 4).PendingTable(2, 3, 5).Bye(2, 6);
  }

  Model m;
  ScriptedPlatform p;
  // The builder is bound to the model, so it must be declared after it: members are initialised in
  // the order of their declaration.
  TournamentBuilder b{m};
};

TEST_F(PlayerSearchTest, GatesRefuseWithoutTournamentOrPlayers) {
  Model none;
  p.Expect("No active tournament loaded");
  p.Expect("No players enrolled yet");
  EXPECT_FALSE(PassesGates(none, p, PlayerSearchGates()));
  EXPECT_FALSE(PassesGates(m, p, PlayerSearchGates()));
  EXPECT_EQ(p.MessageTexts(), (Lines{"No active tournament loaded", "No players enrolled yet"}));
  // One player is enough to pass, and no further message is scripted because a passed gate shows
  // none.
  b.Players(1);
  EXPECT_TRUE(PassesGates(m, p, PlayerSearchGates()));
}

TEST_F(PlayerSearchTest, NameListIsAlphabeticalWithoutCaseAndHoldsEveryRecord) {
  MakeField();
  // The second Bo Ek becomes number 7 and is deleted, and player 2 is a drop-out. Both must stay
  // in the list, since the search is also the way to look up such players.
  b.Player("Bo Ek").Status(7, StatusDeleted).Status(2, 1);
  const std::vector<SearchNameRow> rows = SearchNameRows(m);
  std::vector<std::string> names;
  std::vector<int> numbers;
  for (const SearchNameRow& row : rows) {
    names.push_back(row.Name);
    numbers.push_back(row.PlayerNo);
  }
  // Ignoring case, Anders comes before anna because d precedes n; a plain byte comparison would
  // put the lower-case name last. The two equal names come out in player number order, 4 before 7,
  // which ties the rows to the right records.
  EXPECT_EQ(names, (Lines{"Anders Holm", "anna berg", "Bo Ek", "Bo Ek", "Carl Dahl", "Dan Lund", "Eva Moe"}));
  EXPECT_EQ(numbers, (std::vector<int>{3, 2, 4, 7, 1, 5, 6}));
}

TEST_F(PlayerSearchTest, PrefixSelectsWithoutRegardToCase) {
  MakeField();
  const std::vector<SearchNameRow> rows = SearchNameRows(m);  // Anders, anna, Bo, Carl, Dan, Eva
  using Sel = std::vector<bool>;
  // The selection has one flag per row, in the order of the rows, so several names can be selected
  // at once.
  EXPECT_EQ(SearchSelection(rows, "AN"), (Sel{true, true, false, false, false, false}));
  EXPECT_EQ(SearchSelection(rows, "aN"), (Sel{true, true, false, false, false, false}));
  EXPECT_EQ(SearchSelection(rows, "and"), (Sel{true, false, false, false, false, false}));
  EXPECT_EQ(SearchSelection(rows, "bo ek"), (Sel{false, false, true, false, false, false}));
  // The typed text must be a prefix of the name, not the other way round: a text that goes on past
  // the end of Bo Ek selects nothing.
  EXPECT_EQ(SearchSelection(rows, "Bo Ek and more"), Sel(6, false));
  EXPECT_EQ(SearchSelection(rows, "x"), Sel(6, false));
  // An empty text is a prefix of every name, yet it must select no row.
  EXPECT_EQ(SearchSelection(rows, ""), Sel(6, false));
}

TEST_F(PlayerSearchTest, ActivePlayerWithTableRankAndPoints) {
  MakeField();
  Pl(2).StatusCode = 1;  // dropped out after round 1
  Pl(3).StatusCode = 1;
  // Sixth behind two dropped-out players: rank 4.
  m.T.Standings.assign(7, StandingsRow{});
  // Player 5 stands sixth, with 2 and 3 ahead of him as drop-outs. They are not counted in the
  // rank, so 6 - 2 = 4. Position 0 of the standings is left blank, which is why six players need
  // seven rows.
  const int order[] = {1, 2, 6, 3, 4, 5};
  for (int pos = 1; pos <= 6; ++pos) m.T.Standings[static_cast<std::size_t>(pos)].PlayerNo = order[pos - 1];
  m.T.Standings[6].Points = 10.5;
  // The decimal sign comes from the platform, so 10.5 points must read 10,5.
  p.Decimal = ',';
  // The table comes from the pending round 2, where 3-5 is the second pairing. The bye in round 1
  // counts as regular because this player has no upfront byes.
  EXPECT_EQ(PlayerDataLines(m, p, 5), (Lines{
                                          "Name            Dan Lund",
                                          "Player Number   5",
                                          "Status          Active",
                                          "TSB-Number      12345",
                                          "Rating          1700",
                                          "PTK System Id   None",
                                          "Upfront byes    0",
                                          "Regular byes    1",
                                          "Current table   2",
                                          "Current rank    4",
                                          "Current points  10,5",
                                      }));
}

TEST_F(PlayerSearchTest, UpfrontByesAreNoRegularByesAndAPlayerOnAByeHasNoTable) {
  MakeField();
  m.T.Standings.assign(7, StandingsRow{});
  for (int pos = 1; pos <= 6; ++pos) m.T.Standings[static_cast<std::size_t>(pos)].PlayerNo = pos;
  m.T.Standings[6].Points = 12;
  // The bye in round 1 falls within his two upfront ones, so no regular bye is left, and the
  // pending bye of round 2 gives no table line. Without a member number the TSB-Number line is
  // left out, and whole points show no decimals.
  EXPECT_EQ(PlayerDataLines(m, p, 6), (Lines{
                                          "Name            Eva Moe",
                                          "Player Number   6",
                                          "Status          Active",
                                          "Rating          1600",
                                          "PTK System Id   4711",
                                          "Upfront byes    2",
                                          "Regular byes    0",
                                          "Current rank    6",
                                          "Current points  12",
                                      }));
}

TEST_F(PlayerSearchTest, DroppedAndDeletedPlayersShowNoTableRankOrPoints) {
  MakeField();
  b.Player("Zoe Gone");
  Pl(7).MemberNo = "99999";
  b.Status(7, StatusDeleted).Status(1, 2);
  m.T.Standings.assign(8, StandingsRow{});
  // Both players are given a place in the standings, so it is their status, not a lack of data,
  // that keeps the rank and points lines away.
  for (int pos = 1; pos <= 7; ++pos) m.T.Standings[static_cast<std::size_t>(pos)].PlayerNo = pos;
  const Lines deleted = PlayerDataLines(m, p, 7);
  EXPECT_EQ(deleted, (Lines{"Name            Zoe Gone", "Player Number   7", "Status          Deleted",
                            "TSB-Number      99999", "Rating          1600", "PTK System Id   None",
                            "Upfront byes    0", "Regular byes    0"}));
  const Lines dropped = PlayerDataLines(m, p, 1);
  EXPECT_EQ(dropped.at(2), "Status          Dropped out");
  // Seven lines against eight for the deleted player: this one has no member number, so the
  // TSB-Number line is missing too.
  EXPECT_EQ(dropped.size(), 7u);  // no table, rank or points line
  Pl(1).StatusCode = StatusMissedCut;
  EXPECT_EQ(PlayerDataLines(m, p, 1).at(2), "Status          Missed the cut");
}

TEST_F(PlayerSearchTest, NeitherSanctionedNorRatingAdjustingAndNoRoundComplete) {
  b.Rounds(4).Players(4);
  // The member number is set to show that having one is not enough: in this setup the lines for
  // TSB-Number, rating and PTK id are all left out. With no round complete there is no rank or
  // points line either.
  Pl(2).MemberNo = "12345";
  b.PendingTable(1, 1, 2).PendingTable(1, 3, 4);
  EXPECT_EQ(PlayerDataLines(m, p, 2),
            (Lines{"Name            Player 2", "Player Number   2", "Status          Active",
                   "Upfront byes    0", "Regular byes    0", "Current table   1"}));
  // Valid numbers run from 1 to 4 here. Zero and one past the end give an empty list, not a line
  // of blanks.
  EXPECT_EQ(PlayerDataLines(m, p, 0), Lines{});
  EXPECT_EQ(PlayerDataLines(m, p, 5), Lines{});
}

TEST_F(PlayerSearchTest, SwissCompleteShowsNoTable) {
  // The single planned round is complete, so its table is no longer current, although the player
  // did sit at one. Rank and points remain, even with zero points.
  b.Rounds(1).Players(2).Table(1, 1, 2, 2, 0);
  m.T.Standings.assign(3, StandingsRow{});
  m.T.Standings[1].PlayerNo = 1;
  m.T.Standings[2].PlayerNo = 2;
  const Lines lines = PlayerDataLines(m, p, 2);
  EXPECT_EQ(lines.back(), "Current points  0");
  EXPECT_EQ(lines.at(lines.size() - 2), "Current rank    2");
  for (const std::string& line : lines) EXPECT_EQ(line.find("Current table"), std::string::npos);
}

// Regular byes count only the completed rounds in which the player had a
// bye beyond his upfront ones; upfront byes granted but not had take
// nothing off.
TEST_F(PlayerSearchTest, RegularByesNeverNegative) {
  b.Rounds(4).Players(5);
  b.Table(1, 1, 2, 2, 0).Table(1, 3, 4, 2, 0).Bye(1, 5);
  b.Table(2, 1, 3, 2, 0).Table(2, 2, 5, 2, 0).Bye(2, 4);
  b.Table(3, 1, 4, 2, 0).Table(3, 2, 3, 2, 0).Bye(3, 5);
  ASSERT_EQ(m.T.Round.RoundsCompleted, 3);
  struct Case {
    int player, upfront, regular;
  };
  // Byes: player 5 in rounds 1 and 3, player 4 in round 2, player 2 none.
  for (const Case& c : {Case{5, 0, 2}, Case{5, 1, 1}, Case{5, 2, 1}, Case{5, 3, 0}, Case{4, 0, 1},
                        Case{4, 1, 1}, Case{4, 2, 0}, Case{2, 0, 0}, Case{2, 3, 0}}) {
    Pl(c.player).UpfrontByes = c.upfront;
    EXPECT_EQ(RegularByes(m.T, c.player), c.regular) << "player " << c.player << " upfront " << c.upfront;
  }
}

}  // namespace
}  // namespace tavrock
