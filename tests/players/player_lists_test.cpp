// The player lists on screen: the grids of the master list, the list by
// name and the list by rating, worked out by hand.

#include "players/player_lists.h"

#include <gtest/gtest.h>

#include "core/gates.h"
#include "player_lists_fixture.h"

namespace tavrock {
namespace {

using Row = std::vector<std::string>;
using Cells = std::vector<Row>;
using testing::PlayerListsTest;

// The fresh model has no tournament and stops at the first gate. The fixture's model already has
// one from the builder but no players, so it stops at the second. One message from each model
// shows that a refusal ends the check.
TEST_F(PlayerListsTest, GatesRefuseWithoutTournamentOrPlayers) {
  Model none;
  p.Expect("No active tournament loaded");
  p.Expect("No players enrolled yet");
  EXPECT_FALSE(PassesGates(none, p, PlayerListGates()));
  EXPECT_FALSE(PassesGates(m, p, PlayerListGates()));
  EXPECT_EQ(p.MessageTexts(), (Row{"No active tournament loaded", "No players enrolled yet"}));
}

TEST_F(PlayerListsTest, MasterListSanctionedAndRatingAdjusting) {
  MakeField(true, true);
  const PlayerListGrid g = PlayerMasterListGrid(m, p);
  EXPECT_EQ(g.Caption, "Master List for event Test Open at 14:30:00");
  EXPECT_EQ(g.ColWidthsTwips, (std::vector<int>{500, 2100, 500, 1000, 500, 1800}));
  EXPECT_EQ(g.CentredHeads, (std::vector<bool>{true, false, true, true, true, false}));
  EXPECT_EQ(g.CentredCells, (std::vector<bool>{false, false, true, true, true, false}));
  // Member numbers are right-aligned to six characters here, so 00012 gets one blank in front and
  // 87654321 stands at its full length. The deleted player keeps his row, and his empty member
  // number becomes six blanks.
  EXPECT_EQ(g.Cells, (Cells{
                         {"No.", "Name", "Rating", "TSB-Number", "Byes", "Remarks"},
                         {"  1", "Carl Dahl              ", "1850", "1234567", " ", " "},
                         {"  2", "Anna Berg              ", "1720", " 00012", "1", "Drop-out / 3"},
                         {"  3", "Bo Ek                  ", "1600", "      ", " ", "Deleted"},
                         {"  4", "Dan Lund               ", "1720", " 55555", "2", "Missed the cut"},
                         {"  5", "Eva Moe                ", "2010", "87654321", " ", "Removed"},
                     }));
}

TEST_F(PlayerListsTest, ByNameNeitherSanctionedNorRatingAdjusting) {
  MakeField(false, false);
  // The sorter belongs to the model and is shared, so an earlier user may have left entries in it.
  // The stale one must not turn up as a row, and the list must be empty again afterwards.
  m.Sorter.List1.Add("left over");
  const PlayerListGrid g = PlayersByNameGrid(m, p);
  EXPECT_EQ(g.Caption, "Players sorted by name at 14:30:00");
  // Player 3 is deleted and gets no row. Without rating adjustment the rating cells are blank
  // though the records hold ratings, and without sanctioning the member numbers are aligned to
  // eight characters instead of six.
  EXPECT_EQ(g.Cells, (Cells{
                         {"No.", "Name", "Rating", "Member No.", "Byes", "Remarks"},
                         {"  2", "Anna Berg              ", "    ", "   00012", "1", "Drop-out / 3"},
                         {"  1", "Carl Dahl              ", "    ", " 1234567", " ", " "},
                         {"  4", "Dan Lund               ", "    ", "   55555", "2", "Missed the cut"},
                         {"  5", "Eva Moe                ", "    ", "87654321", " ", "Removed"},
                     }));
  EXPECT_EQ(m.Sorter.List1.Count(), 0);
}

TEST_F(PlayerListsTest, MasterListNotSanctionedHeadsMemberNumber) {
  MakeField(false, true);
  const PlayerListGrid g = PlayerMasterListGrid(m, p);
  EXPECT_EQ(g.Cells[0][3], "Member No.");
  EXPECT_EQ(g.Cells[1][2], "1850");
  // The head is row 0, so six rows are the head and all five players, the deleted one included.
  EXPECT_EQ(g.Cells.size(), 6u);
}

// Highest rating first; the equal ratings of 2 and 4 in the reverse of the
// order in which they were added. The deleted player is left out. Column 3
// is headed by the number system's name even when it is blank.
TEST_F(PlayerListsTest, ByRatingHighestFirstAndRatingsAlwaysShown) {
  MakeField(false, false);
  const PlayerListGrid g = PlayersByRatingGrid(m, p);
  EXPECT_EQ(g.Caption, "Players by Rating at 14:30:00");
  EXPECT_EQ(g.ColWidthsTwips, (std::vector<int>{500, 2100, 500, 1000, 500}));
  // Member numbers are aligned to six characters, although the tournament is not sanctioned and
  // the list by name uses eight for the same field.
  EXPECT_EQ(g.Cells, (Cells{
                         {"No.", "Name", "Rating", "", "Byes"},
                         {"  5", "Eva Moe                ", "2010", "87654321", " "},
                         {"  1", "Carl Dahl              ", "1850", "1234567", " "},
                         {"  4", "Dan Lund               ", "1720", " 55555", "2"},
                         {"  2", "Anna Berg              ", "1720", " 00012", "1"},
                     }));
}

TEST_F(PlayerListsTest, RemarksAgainstThePlannedRounds) {
  MakeField(false, false);
  struct Case {
    int status;
    std::string remark;
  };
  // With 8 rounds planned, 1 and 7 are drop-outs, while 8, 76 and 98 read as removed. The codes 77
  // and 99 inside that range have remarks of their own, and -1, 0 and 100 give none.
  for (const Case& c : {Case{-1, ""}, Case{0, ""}, Case{1, "Drop-out / 1"}, Case{7, "Drop-out / 7"},
                        Case{8, "Removed"}, Case{76, "Removed"}, Case{77, "Missed the cut"},
                        Case{98, "Removed"}, Case{99, "Deleted"}, Case{100, ""}})
    EXPECT_EQ(StatusRemark(m, c.status), c.remark) << c.status;
}

}  // namespace
}  // namespace tavrock
