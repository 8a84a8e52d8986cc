/*
 * Checks the text rows of the two player lists, from building them to saving them. A row is one
 * string of fixed-width columns, and the readers and the pre-registration save take the values
 * back out of that text, so builder and readers must agree on every position. RowList keeps such
 * rows sorted, each with a number attached, and records its changes until they are taken. Which
 * columns are filled depends on the Sanctioned and RatingAdjusting switches of the shared model.
 */
#include "players/list_rows.h"

#include <gtest/gtest.h>

#include "entry_fixture.h"
#include "messages/message_names.h"
#include "messages/message_table.h"

namespace tavrock {

using testing::EntryFixture;

namespace {

class ListRows : public EntryFixture {};

// Pads a name to the 23-character name column. The name must not be longer, as the unsigned
// subtraction would wrap round.
std::string Name23(const std::string& name) { return name + std::string(23 - name.size(), ' '); }

}  // namespace

// The widths are 23 for the name, 4 for the number, 8 for the member number, 5 for the rating and
// 5 for the byes, 45 in all. With both switches off, the member and rating columns stay as 13
// blanks, so the byes do not move.
TEST_F(ListRows, EnrolledRowColumns) {
  const PlayerRecord anne{1, "Anne Hansen", 1650, 0, 0, "DK123", 2};
  EXPECT_EQ(EnrolledListRow(m, anne), Name23("Anne Hansen") + "   1" + std::string(13, ' ') + "    2");
  Sanctioned();
  RatingAdjusting();
  const std::string row = EnrolledListRow(m, anne);
  EXPECT_EQ(row, Name23("Anne Hansen") + "   1" + "   DK123" + " 1650" + "    2");
  EXPECT_EQ(row.size(), 45u);
  EXPECT_EQ(EnrolledRowPlayerNo(row), 1);

  PlayerRecord gone{998, "Bo", 1600, StatusDeleted, 0, "", 0};
  EXPECT_EQ(EnrolledListRow(m, gone), Name23("Bo") + " 998 Deleted");
  EXPECT_EQ(EnrolledRowPlayerNo(EnrolledListRow(m, gone)), 998);
  gone.StatusCode = 3;
  EXPECT_EQ(EnrolledListRow(m, gone, false, StatusTexts::Fixed), Name23("Bo") + " 998 Dropped out");
  gone.StatusCode = StatusMissedCut;  // shown as an active row
  EXPECT_EQ(EnrolledListRow(m, gone), Name23("Bo") + " 998" + std::string(8, ' ') + " 1600" + "    0");
}

TEST_F(ListRows, RowsOfEnrolmentFromTheListFillTheMemberAndRatingColumns) {
  const PlayerRecord late{4, "Cy", 0, 0, 0, "", 0};
  // The third argument shows the rating, here 0, although neither switch is on.
  EXPECT_EQ(EnrolledListRow(m, late, true), Name23("Cy") + "   4" + std::string(8, ' ') + "    0" + "    0");
}

// A pre-registered player has no number yet, so that column is four blanks. With the switches off,
// 4 + 8 + 5 = 17 blanks stand between name and byes.
TEST_F(ListRows, PreRegistrationRowAndItsReaders) {
  Sanctioned();
  RatingAdjusting();
  const std::string row = PreRegListRow(m, " Bo ", " 123 ", "1500", "1");
  EXPECT_EQ(row, Name23("Bo") + "    " + "     123" + " 1500" + "    1");
  EXPECT_EQ(PreRegRowName(row), "Bo");
  EXPECT_EQ(PreRegRowMember(row), "123");
  EXPECT_EQ(PreRegRowRating(row), 1500);
  EXPECT_EQ(PreRegRowByes(row), 1);
  m.T.Setup.Sanctioned = 0;
  m.T.Setup.RatingAdjusting = 0;
  EXPECT_EQ(PreRegListRow(m, "Bo", "123", "1500", "0"), Name23("Bo") + std::string(17, ' ') + "    0");
}

TEST_F(ListRows, LenientNumbers) {
  EXPECT_EQ(LenientValue("  12ab"), 12);
  EXPECT_EQ(LenientValue("     "), 0);
  EXPECT_EQ(LenientValue(" -3"), -3);
  EXPECT_EQ(LenientValue("1.5x"), 1.5);
}

// Sorting ignores case, and the current row follows the row last added or replaced.
TEST_F(ListRows, RowListKeepsTheSortersOrderAndReportsItsChanges) {
  RowList list;
  list.Fill({{"bob", 0}, {"Anne", 1}});
  ASSERT_EQ(list.TakeChanges().size(), 1u);  // a reset
  EXPECT_EQ(list.Add({"anne", 2}), 1);       // after the equal "Anne"
  EXPECT_EQ(list.At(0).Data, 1);
  EXPECT_EQ(list.At(2).Text, "bob");
  EXPECT_EQ(list.Current(), 1);
  // Replace takes the row out and inserts it again, leaving anne, bob, zed. It therefore counts as
  // two of the four changes below, a Remove and an Insert at 2.
  EXPECT_EQ(list.Replace(0, {"zed", 1}), 2);  // moves to its sorted place
  EXPECT_EQ(list.At(0).Text, "anne");
  EXPECT_EQ(list.Current(), 2);
  list.Remove(0);
  // Removing a row above the current one shifts the index from 2 to 1, so zed stays current.
  EXPECT_EQ(list.Current(), 1);
  const auto changes = list.TakeChanges();
  ASSERT_EQ(changes.size(), 4u);
  EXPECT_EQ(changes[0].Kind, RowList::ChangeKind::Insert);
  EXPECT_EQ(changes[0].Position, 1);
  EXPECT_EQ(changes[1].Kind, RowList::ChangeKind::Remove);
  EXPECT_EQ(changes[2].Kind, RowList::ChangeKind::Insert);
  EXPECT_EQ(changes[2].Position, 2);
  EXPECT_EQ(changes[3].Kind, RowList::ChangeKind::Remove);
  EXPECT_TRUE(list.TakeChanges().empty());
}

TEST_F(ListRows, PreRegistrationFileFromTheList) {
  Sanctioned();
  RatingAdjusting();
  RowList list;
  list.Add({PreRegListRow(m, "Bo", "123", "1500", "1"), 0});
  // Added after Bo but written first, since the file follows the sorted list. The attached 55 is
  // not in the row text and goes out as the third field.
  list.Add({PreRegListRow(m, "Al", "DK9", "1700", "0"), 55});
  list.Add({Name23("Cy") + "    " + "      77" + " 1600" + "     ", 0});  // a blank byes column
  ASSERT_TRUE(SavePreRegistrationsFromList(m, p, list));
  EXPECT_EQ(Read("delt.pre"),
            "\"Al\",1700,55,\"DK9\",0\r\n\"Bo\",1500,0,\"123\",1\r\n\"Cy\",1600,0,\"77\",0\r\n");
  EXPECT_EQ(m.T.PreRegCount, 3);
  EXPECT_EQ(m.T.PreRegs[1].PlayerName, "Al");

  m.T.Setup.Sanctioned = 0;
  m.T.Setup.RatingAdjusting = 0;
  // The rows still hold the old member numbers and ratings, but with the switches off the save
  // writes a blank and 0 for them.
  ASSERT_TRUE(SavePreRegistrationsFromList(m, p, list));
  EXPECT_EQ(Read("delt.pre"), "\"Al\",0,55,\" \",0\r\n\"Bo\",0,0,\" \",1\r\n\"Cy\",0,0,\" \",0\r\n");

  list.Clear();  // an empty list leaves an empty file
  ASSERT_TRUE(SavePreRegistrationsFromList(m, p, list));
  EXPECT_EQ(Read("delt.pre"), "");
  EXPECT_EQ(m.T.PreRegCount, 0);
}

TEST_F(ListRows, AFailedWriteChangesNothingInMemory) {
  RowList list;
  list.Add({PreRegListRow(m, "Bo", "", "", "0"), 0});
  // A count of 4 differs from the single row in the list, so an update in spite of the failed
  // write would show.
  m.T.PreRegCount = 4;
  m.T.PreRegFileUnreadable = true;  // its writer refuses to replace it
  dir.Write("K417delt.pre", "kept");
  p.Expect(GetMessage(MsgReadErrorPleaseCheckThe, 1) + "\r" + dir.Path() + "K417delt.pre");
  EXPECT_FALSE(SavePreRegistrationsFromList(m, p, list));
  EXPECT_EQ(m.T.PreRegCount, 4);
  EXPECT_EQ(Read("delt.pre"), "kept");
  EXPECT_EQ(p.Beeps, 1);
}

// The second argument is taken off as well as the enrolled players: 4 - 3 - 0 = 1 and 4 - 3 - 3 =
// -2, with no stop at zero.
TEST_F(ListRows, PlacesLeftMayFallBelowZero) {
  AddPlayers(3);
  m.T.Round.MaxPlayers = 4;
  EXPECT_EQ(PlacesLeft(m, 0), 1);
  EXPECT_EQ(PlacesLeft(m, 3), -2);
}

}  // namespace tavrock
