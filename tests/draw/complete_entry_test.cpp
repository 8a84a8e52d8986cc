// Ordered pairing by complete entry: the command, the boxes, Enter, the
// removal of a table, and Save, which books only a complete pairing.

#include "draw/complete_entry.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "core/files/atomic_file.h"
#include "core/gates.h"
#include "desk_fixture.h"
#include "messages/message_names.h"

namespace tavrock {
namespace {

using testing::DeskTest;

// Each test builds a finished round 1, opens the entry on the model, types pairs through Enter and
// ends with Save. The entry reads the field when it is constructed, so changes to players that it
// should know of come before that.
class CompleteEntryTest : public DeskTest {
 protected:
  // n players and round 1 complete (pairs (2k-1, 2k); an odd last player
  // has the bye), so round 2 is entered.
  void MakeAfterRoundOne(int players) {
    Make(players, 8);
    // Stops before an odd last player: with 13 players the last pair is 11 and 12 at table 6, and
    // 13 gets the bye below. The lower number of each pair wins with 3 points. The match table and
    // both players' round records are filled together, since they describe the same result.
    for (int a = 1; a + 1 <= players; a += 2) {
      const int slot = (a + 1) / 2;
      T().Matches.at(1, slot) = {slot, a, a + 1, 3, 0, 0};
      T().PlayerRounds.at(1, a) = {a + 1, 3};
      T().PlayerRounds.at(1, a + 1) = {a, 0};
    }
    if (players % 2) T().PlayerRounds.at(1, players) = {ByeMarker, 3};
    // Set before SaveAll, so that its recount and the files see round 1 as having results. SaveAll
    // also clears messages and beeps, so a test starts counting from zero.
    T().Round.LastResultsRound = 1;
    SaveAll();
  }
  // Enters the pairs at tables 1.. in order; every entry must succeed.
  void EnterAll(CompleteEntry& e, std::initializer_list<std::pair<int, int>> pairs) {
    int table = 0;
    for (const auto& [a, b] : pairs) {
      const auto out = e.Enter(m, p, std::to_string(++table), std::to_string(a), std::to_string(b));
      // A refused pair ends this helper but not the test that called it; the table number in the
      // output tells which pair it was.
      ASSERT_TRUE(out.Entered) << table;
      EXPECT_EQ(out.Focus, EntryBox::Table);
    }
  }
};

// The whole path for an odd field: 13 active players make 6 tables and one bye, which has to be
// named before Save books the round.
TEST_F(CompleteEntryTest, ThirteenPlayersNeedABye) {
  MakeAfterRoundOne(14);
  Player(14).StatusCode = 1;  // 13 left
  // The status was changed directly, so the counters derived from it are renewed before the entry
  // is built.
  RecountPlayerCounters(m);
  CompleteEntry e(m);
  EXPECT_EQ(e.Round(), 2);
  EXPECT_EQ(e.Tables(), 6);
  EXPECT_FALSE(e.ByeLocked());
  ASSERT_EQ(e.ListRows().size(), 13u);
  EXPECT_EQ(e.ListRows()[0], "  1 Player 1");
  EXPECT_EQ(e.ListRows()[12], " 13 Player 13");

  EXPECT_EQ(e.ByeChanged(m, p, "13").Label, "Player 13");
  EnterAll(e, {{1, 3}, {2, 4}, {5, 7}, {6, 8}, {9, 11}, {10, 12}});
  // The chosen bye stays in the list after the tables are full; the line that reports completion
  // comes after it, not in its place.
  EXPECT_EQ(e.ListRows(), (std::vector<std::string>{" 13 Player 13", M(MsgPairingComplete)}));
  const int countBefore = T().Setup.OrderedPairingCount;

  p.Expect(M(MsgOrderedPairingSuccessfullySaved));
  const auto out = e.Save(m, p, shell);

  EXPECT_TRUE(out.Saved);
  EXPECT_TRUE(out.Close);
  EXPECT_EQ(Texts().back(), M(MsgOrderedPairingSuccessfullySaved));
  // Round 2 is now drawn but unplayed: the current round moves ahead while the completed rounds
  // stay at 1.
  EXPECT_EQ(T().Round.CurrentRound, 2);
  EXPECT_EQ(T().Round.RoundsCompleted, 1);
  EXPECT_EQ(T().Matches.at(2, 6).PlayerB, 12);
  // Six tables fill slots 1 to 6, so slot 7 has to stay empty.
  EXPECT_EQ(T().Matches.at(2, 7).TableNo, 0);
  EXPECT_EQ(T().PlayerRounds.at(2, 13).Opponent, ByeMarker);
  EXPECT_EQ(T().PlayerRounds.at(2, 13).RoundPoints, 3);
  // The pair 1 and 3 is booked from both sides: player 3's record names 1 as well.
  EXPECT_EQ(T().PlayerRounds.at(2, 3).Opponent, 1);
  EXPECT_EQ(T().Setup.OrderedPairingCount, countBefore + 1);
  Model back;
  // Read into a second model from the files, which shows that Save wrote the round and did not
  // just change the model in memory.
  ASSERT_TRUE(testing::ReadBack(m, p, back));
  EXPECT_EQ(back.T.Matches.at(2, 1).PlayerB, 3);
  EXPECT_GE(shell.StatusShown, 1);
}

// Twelve players fill six tables exactly, so the bye box is locked and completion needs no bye.
TEST_F(CompleteEntryTest, TwelvePlayersHaveNoBye) {
  MakeAfterRoundOne(12);
  CompleteEntry e(m);
  EXPECT_TRUE(e.ByeLocked());
  EnterAll(e, {{1, 3}, {2, 4}, {5, 7}, {6, 8}, {9, 11}, {10, 12}});
  EXPECT_EQ(e.ListRows(), std::vector<std::string>{M(MsgPairingComplete)});
  p.Expect(M(MsgOrderedPairingSuccessfullySaved));
  EXPECT_TRUE(e.Save(m, p, shell).Saved);
  for (int n = 1; n <= 12; ++n) EXPECT_NE(T().PlayerRounds.at(2, n).Opponent, ByeMarker);
}

// A new draw of round 2 whose dialog was left without drawing leaves the
// backups of the pairing it withdrew; the round entered by hand replaces
// that pairing, so it is never to be restored over the entered one.
TEST_F(CompleteEntryTest, TheEnteredRoundTakesThePlaceOfTheBackups) {
  MakeAfterRoundOne(12);
  ASSERT_EQ(ReplaceFile(MatchBackupPath(m), "1\r\n"), "");
  ASSERT_EQ(ReplaceFile(ByeBackupPath(m), ""), "");
  CompleteEntry e(m);
  // Five of six tables are filled; 10 and 12 are still free, so the first Save asks its question
  // and the answer No keeps the entry open for the last pair.
  EnterAll(e, {{1, 3}, {2, 4}, {5, 7}, {6, 8}, {9, 11}});
  p.Answers = {MsgAnswer::No};
  EXPECT_FALSE(e.Save(m, p, shell).Saved);  // incomplete: nothing booked, the backups stay
  EXPECT_EQ(ReadWholeFile(MatchBackupPath(m)).Status, ReadStatus::Ok);
  ASSERT_TRUE(e.Enter(m, p, "6", "10", "12").Entered);
  p.Expect(M(MsgOrderedPairingSuccessfullySaved));
  EXPECT_TRUE(e.Save(m, p, shell).Saved);
  EXPECT_EQ(ReadWholeFile(MatchBackupPath(m)).Status, ReadStatus::Missing);
  EXPECT_EQ(ReadWholeFile(ByeBackupPath(m)).Status, ReadStatus::Missing);
}

// Of 12 players one has left and one has an upfront bye that still covers round 2. The other 10
// make 5 tables, an even field with the bye box locked.
TEST_F(CompleteEntryTest, UpfrontByePlayersAreNotOfferedAndGetTheirByeAtSave) {
  MakeAfterRoundOne(12);
  Player(12).UpfrontByes = 2;
  Player(11).StatusCode = 1;
  RecountPlayerCounters(m);
  CompleteEntry e(m);
  EXPECT_EQ(e.ListRows().size(), 10u);
  EXPECT_TRUE(e.ByeLocked());  // 10 to place

  p.Expect("This player is awarded an upfront bye");
  // The focus goes to the box that holds the refused number: 12 typed first gives Player1, typed
  // second gives Player2. The refused entries leave table 1 and player 1 free, as the entries
  // further down rely on.
  EXPECT_EQ(e.Enter(m, p, "1", "12", "1").Focus, EntryBox::Player1);
  p.Expect(M(MsgThisPlayerIsAwardedAn));
  EXPECT_EQ(e.Enter(m, p, "1", "1", "12").Focus, EntryBox::Player2);
  p.Expect(M(MsgPlayer_134) + "11" + M(MsgIsNotActive));
  EXPECT_EQ(e.Enter(m, p, "1", "11", "1").Focus, EntryBox::Player1);

  EnterAll(e, {{1, 3}, {2, 4}, {5, 7}, {6, 9}, {8, 10}});
  p.Expect(M(MsgOrderedPairingSuccessfullySaved));
  ASSERT_TRUE(e.Save(m, p, shell).Saved);
  // Player 12 was never typed in successfully; Save itself books the bye and its points.
  EXPECT_EQ(T().PlayerRounds.at(2, 12).Opponent, ByeMarker);
  EXPECT_EQ(T().PlayerRounds.at(2, 12).RoundPoints, 3);
}

TEST_F(CompleteEntryTest, ByeBoxChecks) {
  MakeAfterRoundOne(13);  // 13 had the bye of round 1
  CompleteEntry e(m);
  // Text that is no number is turned into 0, which means no bye, without a message.
  EXPECT_EQ(e.ByeChanged(m, p, "x").Text, "0");
  EXPECT_TRUE(p.Messages.empty());
  p.Expect(M(MsgThisPlayerHasAlreadyBeen));
  const auto again = e.ByeChanged(m, p, "13");
  EXPECT_TRUE(again.KeepFocus);
  EXPECT_TRUE(e.ByeChanged(m, p, "14").KeepFocus);  // no such player, silently
  // Still the one message about the earlier bye, so the unknown number 14 added none.
  EXPECT_EQ(p.Messages.size(), 1u);
  ASSERT_TRUE(e.Enter(m, p, "2", "1", "3").Entered);
  p.Expect(M(MsgThisPlayerIsPaired));
  const auto paired = e.ByeChanged(m, p, "3");
  // A bye who already sits at a table is refused, and the result points to that table, here 2,
  // where the player was entered.
  EXPECT_EQ(paired.SelectTable, 2);
  EXPECT_EQ(e.ByeChanged(m, p, "5").Label, "Player 5");
  // Numbers are compared as numbers: "05" is the chosen bye 5.
  p.Expect(M(MsgThisPlayerIsYourChosen));
  EXPECT_EQ(e.Enter(m, p, "3", "05", "7").Focus, EntryBox::Player1);
}

TEST_F(CompleteEntryTest, EnterRefusals) {
  MakeAfterRoundOne(12);
  CompleteEntry e(m);
  // Table 3 now holds 1 and 3. The cases below use this to tell a taken table from a taken player.
  ASSERT_TRUE(e.Enter(m, p, "3", "1", "3").Entered);
  struct Case {
    std::string table, a, b;
    EntryBox focus;
    std::string message;  // "" for none
    bool beep;
  };
  // Empty or unreadable boxes only move the focus. The other cases beep: table 7 of 6, a player
  // against himself, a number already placed ("01" counts as 1), the taken table 3 with two free
  // players, and 6 against 5, who met in round 1 although in the other order.
  for (const Case& c :
       {Case{"", "2", "4", EntryBox::Table, "", false}, Case{"1", "x", "4", EntryBox::Player1, "", false},
        Case{"1", "2", "", EntryBox::Player2, "", false}, Case{"7", "2", "4", EntryBox::Table, "", true},
        Case{"1", "2", "2", EntryBox::Player2, M(MsgPlayingWithHimself), true},
        Case{"1", "01", "4", EntryBox::Player1, "", true}, Case{"1", "2", "3", EntryBox::Player2, "", true},
        Case{"3", "2", "4", EntryBox::Table, "", true}, Case{"1", "2", "1", EntryBox::Player2, "", true},
        Case{"1", "6", "5", EntryBox::Player1, M(MsgThesePlayersMetInRound_147) + "1", true}}) {
    // One platform serves the whole loop, so messages and beeps are reset for each case.
    p.Messages.clear();
    p.Beeps = 0;
    if (!c.message.empty()) p.Expect(c.message);
    const auto out = e.Enter(m, p, c.table, c.a, c.b);
    EXPECT_FALSE(out.Entered);
    EXPECT_EQ(out.Focus, c.focus) << c.table << " " << c.a << " " << c.b;
    // A message brings its own beep, so a case with text counts one beep as well, not two.
    EXPECT_EQ(p.Beeps, c.beep ? 1 : 0) << c.table << " " << c.a << " " << c.b;
    if (c.message.empty())
      EXPECT_TRUE(p.Messages.empty());
    else
      EXPECT_EQ(Texts(), std::vector<std::string>{c.message});
  }
  // The refusals, including the one aimed at table 3 itself, left its pair untouched.
  EXPECT_EQ(e.Table(3).Player1, 1);
}

TEST_F(CompleteEntryTest, RemovingATablePutsItsPlayersBack) {
  MakeAfterRoundOne(12);
  CompleteEntry e(m);
  EnterAll(e, {{1, 3}, {2, 4}, {5, 7}, {6, 8}, {9, 11}, {10, 12}});
  e.RemoveTable(m, 2);
  // Both players return in number order and the completion line disappears, since the pairing has
  // a gap again.
  EXPECT_EQ(e.ListRows(), (std::vector<std::string>{"  2 Player 2", "  4 Player 4"}));
  EXPECT_EQ(e.Table(2).Player1, 0);
  ASSERT_TRUE(e.Enter(m, p, "2", "2", "4").Entered);
  EXPECT_EQ(e.ListRows(), std::vector<std::string>{M(MsgPairingComplete)});
  e.DeleteAll(m);
  EXPECT_EQ(e.ListRows().size(), 12u);
  EXPECT_EQ(e.Table(1).Player1, 0);
}

// With one table open, Save turns into a question about leaving. No keeps the dialog open, Yes
// closes it, and neither answer books the five pairs that were entered.
TEST_F(CompleteEntryTest, AnIncompletePairingIsNeverBooked) {
  MakeAfterRoundOne(12);
  CompleteEntry e(m);
  EnterAll(e, {{1, 3}, {2, 4}, {5, 7}, {6, 8}, {9, 11}});
  const auto before = Files();
  p.Answers = {MsgAnswer::No};
  const auto stay = e.Save(m, p, shell);
  EXPECT_FALSE(stay.Close);
  EXPECT_EQ(p.Messages[0].Title, M(MsgExitOrderedPairing));
  EXPECT_EQ(p.Messages[0].Text, M(MsgPairingIsNotComplete) + "\r" + M(MsgDoYouWantToExit));
  p.Answers = {MsgAnswer::Yes};
  const auto leave = e.Save(m, p, shell);
  EXPECT_TRUE(leave.Close);
  EXPECT_FALSE(leave.Saved);
  // The snapshot holds the name and content of each file, so a partial booking would show here as
  // well as in the model below.
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(T().Round.CurrentRound, 1);
  for (int n = 1; n <= 12; ++n) EXPECT_EQ(T().PlayerRounds.at(2, n).Opponent, 0);
}

// All six tables are full, yet the thirteenth player has not been named as bye. Save must refuse,
// keep the dialog open and send the focus to the bye box.
TEST_F(CompleteEntryTest, AnOddFieldMustNameItsBye) {
  MakeAfterRoundOne(14);
  Player(14).StatusCode = 1;
  RecountPlayerCounters(m);
  CompleteEntry e(m);
  EnterAll(e, {{1, 3}, {2, 4}, {5, 7}, {6, 8}, {9, 11}, {10, 12}});
  const auto before = Files();
  p.Expect(M(MsgTheByeIsInvalid));
  const auto out = e.Save(m, p, shell);
  EXPECT_FALSE(out.Close);
  EXPECT_EQ(out.Focus, EntryBox::Bye);
  EXPECT_EQ(Texts(), std::vector<std::string>{M(MsgTheByeIsInvalid)});
  EXPECT_EQ(Files(), before);
}

// The gates were open when the dialog started, but the model can change before Save. A round drawn
// in between must not be overwritten by the entered one.
TEST_F(CompleteEntryTest, SaveChecksTheGatesAgain) {
  MakeAfterRoundOne(12);
  CompleteEntry e(m);
  EnterAll(e, {{1, 3}, {2, 4}, {5, 7}, {6, 8}, {9, 11}, {10, 12}});
  DrawByHand(2, {{1, 4}, {2, 3}, {5, 8}, {6, 7}, {9, 12}, {10, 11}});  // drawn meanwhile
  // DrawByHand fills only the tables in memory; the recount in SaveAll makes round 2 the current
  // one and writes it, so the snapshot below contains the drawn round.
  SaveAll();
  const auto before = Files();
  p.Expect(M(MsgANewRoundHasBeen));
  const auto out = e.Save(m, p, shell);
  EXPECT_FALSE(out.Saved);
  EXPECT_EQ(Files(), before);
}

TEST_F(CompleteEntryTest, APlayerWhoLeftMeanwhileIsNotBooked) {
  MakeAfterRoundOne(12);
  CompleteEntry e(m);
  EnterAll(e, {{1, 3}, {2, 4}, {5, 7}, {6, 8}, {9, 11}, {10, 12}});
  Player(12).StatusCode = 1;
  Player(11).StatusCode = 1;
  // Both 11 at table 5 and 12 at table 6 have left since they were entered; the refusal names 11
  // and nothing is booked.
  p.Expect(M(MsgPlayer_134) + "11" + M(MsgIsNotActive));
  const auto out = e.Save(m, p, shell);
  EXPECT_FALSE(out.Saved);
  EXPECT_EQ(T().Round.CurrentRound, 1);
}

TEST_F(CompleteEntryTest, CommandGatesAndTheDeletionOfAPendingRound) {
  MakeAfterRoundOne(12);
  // One active player is left, below the minimum of 2. No recount follows, so the gate has to
  // notice the change from the status codes themselves.
  for (int n = 2; n <= 12; ++n) Player(n).StatusCode = 1;
  p.Expect(M(MsgTooFewActivePlayersFor) + "\r2" + M(MsgPlayersIsMinimum));
  EXPECT_FALSE(PassesGates(m, p, CompleteEntryGates()));
  for (int n = 2; n <= 12; ++n) Player(n).StatusCode = 0;
  T().Round.RoundsCompleted = T().Round.CurrentRound = 8;
  p.Expect(M(MsgTheTournamentIsOver));
  EXPECT_FALSE(PassesGates(m, p, CompleteEntryGates()));

  // Builds the tournament anew after the gate checks; its SaveAll also drops their messages, so
  // that index 0 below is the question about deletion.
  MakeAfterRoundOne(12);
  DrawByHand(2, {{1, 4}, {2, 3}, {5, 8}, {6, 7}, {9, 12}, {10, 11}});
  // A single result is enough for the question to get its last line, about the results entered.
  T().Matches.at(2, 1).ScoreA = 2;
  T().Round.LastResultsRound = 2;
  SaveAll();
  p.Answers = {MsgAnswer::Cancel};
  EXPECT_FALSE(PrepareCompleteEntry(m, p, shell));
  EXPECT_EQ(p.Messages[0].Title, M(MsgDeleteCurrentMatchProgram));
  EXPECT_EQ(p.Messages[0].Text, M(MsgThisOptionAllowsCompleteEntry) + "\r\r" +
                                    M(MsgPleaseConfirmDeletionOfMatch_69) + "2\r" +
                                    M(MsgAndTheResultsEntered));
  EXPECT_EQ(T().Round.CurrentRound, 2);
  p.Messages.clear();
  p.Answers = {MsgAnswer::Ok};
  p.Expect(M(MsgCurrentMatchProgramSuccessfullyDeleted));
  EXPECT_TRUE(PrepareCompleteEntry(m, p, shell));
  EXPECT_EQ(T().Round.CurrentRound, 1);
  // Nothing is pending any more, so this call has no deletion to ask about and shows just the
  // explanation of the option.
  p.Messages.clear();
  p.Expect(M(MsgThisOptionAllowsCompleteEntry) + "\r" + M(MsgThePurposeOfThisOption));
  EXPECT_TRUE(PrepareCompleteEntry(m, p, shell));
  EXPECT_EQ(p.Messages.size(), 1u);
}

// The deletion of the pending round cannot be saved: the error shows, not
// "successfully deleted"; the round stays pending in memory as in the files.
TEST_F(CompleteEntryTest, ADeletionThatCannotBeSavedKeepsThePendingRound) {
  MakeAfterRoundOne(12);
  DrawByHand(2, {{1, 4}, {2, 3}, {5, 8}, {6, 7}, {9, 12}, {10, 11}});
  SaveAll();
  std::filesystem::remove(Path("kamp.dat"));
  std::filesystem::create_directory(Path("kamp.dat"));  // where the match file goes: the save fails
  // Taken after the directory has replaced the match file, so the obstacle is in both snapshots
  // and only a change made by the failed deletion would differ.
  const auto before = Files();
  p.Messages.clear();
  p.Answers = {MsgAnswer::Ok};
  p.Expect(SystemErrorText(EISDIR));
  EXPECT_FALSE(PrepareCompleteEntry(m, p, shell));
  ASSERT_EQ(Texts().size(), 2u);  // the question, then the error
  EXPECT_EQ(Texts().back(), SystemErrorText(EISDIR));
  EXPECT_EQ(T().Round.CurrentRound, 2);
  // The pair 1 and 4 is back in memory, or was never removed, so model and files still agree on
  // the round.
  EXPECT_EQ(T().Matches.at(2, 1).PlayerB, 4);
  EXPECT_EQ(Files(), before);
}

}  // namespace
}  // namespace tavrock
