// Perform, Swiss-Draw up to the dialog, and the dialog's Draw: the gates, the
// new draw of a pending round with its backups, the counters, and the checks
// the Draw button makes again on a tournament that changed meanwhile.

#include "draw/draw_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/gates.h"
#include "core/round_bookkeeping.h"
#include "desk_fixture.h"
#include "draw_checker.h"
#include "messages/message_names.h"

namespace tavrock {
namespace {

using testing::DeskTest;

// Sets up the pending round that several tests start from and runs the command as far as the
// dialog. The tests then compare three things: the tournament in memory, the files on disk and the
// boxes shown.
class DrawCommandTest : public DeskTest {
 protected:
  // Round 1 of 16 players complete, round 2 pending: tables 1..8, player
  // 16's table with a result when `withResult`.
  void MakeRoundTwoPending(bool withResult) {
    Make(16, 8);
    testing::RecordRound(T(), 1, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}});
    DrawByHand(2, {{1, 3}, {5, 7}, {9, 11}, {13, 15}, {2, 4}, {6, 8}, {10, 12}, {14, 16}});
    // LastResultsRound moves together with the score: 2 marks the pending round as having results,
    // 1 leaves them at the completed round. The tests with and without results expect different
    // questions from Prepare.
    if (withResult) {
      T().Matches.at(2, 8).ScoreA = 2;
      T().Round.LastResultsRound = 2;
    } else {
      T().Round.LastResultsRound = 1;
    }
    SaveAll();
  }
  // The gates run first, and && keeps PrepareSwissDraw from running when they refuse. A false
  // result can therefore come from either step, which is why the tests also look at the messages.
  bool Prepare() { return PassesGates(m, p, SwissDrawGates()) && PrepareSwissDraw(m, p); }
};

TEST_F(DrawCommandTest, GatesRefuseWithTheirMessages) {
  struct Case {
    int players, planned, maxRounds, completed;
    bool open;
    std::string expected;  // "" when the gates pass
  };
  Make(1, 1);
  const std::string tooFew = M(MsgTooFewActivePlayersFor) + "\r16" + M(MsgPlayersIsMinimum);
  const std::string over = M(MsgTheTournamentIsOver) + "\r";
  // The cases sit on the limits: 15 players fail where 16 pass, and 8 completed rounds of 8
  // planned end the tournament. With a maximum of 10 rounds the same refusal gains the hint about
  // increasing them.
  for (const Case& c :
       {Case{16, 8, 8, 0, false, M(MsgNoActiveTournamentLoaded)}, Case{15, 8, 8, 0, true, tooFew},
        Case{16, 8, 8, 0, true, ""}, Case{16, 8, 8, 8, true, over},
        Case{16, 8, 10, 8, true, over + M(MsgIfYouWishToIncrease)}}) {
    Make(c.players, c.planned, c.maxRounds);
    T().TournamentOpen = c.open ? 1 : 0;
    // Both counters get the same value so that no round is pending and only the gate under test
    // can matter.
    T().Round.RoundsCompleted = T().Round.CurrentRound = c.completed;
    p.Messages.clear();
    if (!c.expected.empty()) p.Expect(c.expected);
    EXPECT_EQ(PassesGates(m, p, SwissDrawGates()), c.expected.empty());
    if (c.expected.empty()) {
      EXPECT_TRUE(p.Messages.empty());
    } else {
      ASSERT_EQ(p.Messages.size(), 1u);
      EXPECT_EQ(p.Messages[0].Text, c.expected);
      EXPECT_FALSE(p.Messages[0].Beep);
    }
  }
}

TEST_F(DrawCommandTest, BetweenRoundsTheBackupsGoAndTheCountersAreRecounted) {
  Make(18, 8);
  Player(17).StatusCode = StatusMissedCut;
  Player(18).StatusCode = StatusDeleted;
  SaveAll();
  // Set after SaveAll, so the wrong values exist in memory only. The true count is 18 less the
  // missed cut and the deleted player, 16.
  T().ActivePlayers = 17;  // stale counters
  T().Setup.DroppedCount = T().Setup.DeletedCount = 0;
  // Both backups are planted so that their absence afterwards proves a deletion; their contents
  // play no part in the checks.
  ReplaceFile(MatchBackupPath(m), "old");
  ReplaceFile(ByeBackupPath(m), "1\r\n");

  EXPECT_TRUE(Prepare());

  EXPECT_FALSE(Exists("kold.dat"));
  EXPECT_FALSE(Exists("bold.dat"));
  EXPECT_EQ(T().ActivePlayers, 16);
  EXPECT_EQ(T().Setup.DroppedCount, 1);  // 77 counts as dropped
  EXPECT_EQ(T().Setup.DeletedCount, 1);
  SetupRecord saved;
  // Reads the setup back from disk, because correct counters in memory would not show that the
  // recount was saved.
  std::istringstream in(File("fast.dat"));
  ReadSetup(in, saved);
  EXPECT_EQ(saved.DroppedCount, 1);
  EXPECT_TRUE(p.Messages.empty());
  // With no round complete every player has a position for round 1.
  for (int k = 1; k <= 18; ++k) EXPECT_GT(T().Standings[static_cast<std::size_t>(k)].PlayerNo, 0);
}

TEST_F(DrawCommandTest, NewDrawOfAPendingRoundWithResultsKeepsItsBackupsInGerman) {
  MakeRoundTwoPending(true);
  T().PlayerRounds.at(2, 16) = {ByeMarker, 3};  // a bye for the backup to keep
  SaveAll();
  m.Language = 2;
  // Taken before Prepare, since the command rewrites kamp.dat. The backup must equal this text
  // exactly, while the file itself must differ from it afterwards.
  const std::string matchFile = File("kamp.dat");
  // Two answers, because a round with results brings a question and then an information box;
  // without results the question stands alone.
  p.Answers = {MsgAnswer::Ok, MsgAnswer::Ok};

  EXPECT_TRUE(Prepare());

  ASSERT_EQ(p.Messages.size(), 2u);
  EXPECT_EQ(p.Messages[0].Title, M(MsgDeleteCurrentRoundIncludingMatch));
  EXPECT_EQ(p.Messages[0].Text,
            M(MsgMatchResultsHaveBeenEntered) + "2\rsind schon eingegeben!\r" + M(MsgANewDrawNowWill));
  EXPECT_EQ(p.Messages[0].Icon, MsgIcon::Question);
  EXPECT_TRUE(p.Messages[0].Beep);
  EXPECT_EQ(p.Messages[1].Title, M(MsgCurrentRoundDeleted));
  EXPECT_EQ(p.Messages[1].Text, M(MsgOKTheMatchProgramIncluding) + "2" + M(MsgHasBeenDeleted));
  EXPECT_EQ(p.Messages[1].Icon, MsgIcon::Information);

  EXPECT_EQ(File("kold.dat"), matchFile);
  EXPECT_EQ(File("bold.dat"), "16\r\n");
  EXPECT_EQ(T().Round.CurrentRound, 1);
  EXPECT_EQ(T().Matches.at(2, 1).TableNo, 0);
  EXPECT_EQ(T().PlayerRounds.at(2, 16).Opponent, 0);
  EXPECT_NE(File("kamp.dat"), matchFile);
}

TEST_F(DrawCommandTest, PendingFirstRoundWithoutByeGivesAnEmptyByeBackup) {
  Make(16, 8);
  DrawByHand(1, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}});
  SaveAll();
  p.Answers = {MsgAnswer::Ok};

  EXPECT_TRUE(Prepare());

  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Title, M(MsgNewDrawOfCurrentRound));
  EXPECT_EQ(p.Messages[0].Text, M(MsgPleaseConfirmANEWDRAW) + "1\r" + M(MsgAnsweringOKWillDeleteCurrent));
  // The backup must exist and yet be empty: nobody has a bye in this round, and a bye would give a
  // line such as "16\r\n".
  EXPECT_TRUE(Exists("bold.dat"));
  EXPECT_EQ(File("bold.dat"), "");
  EXPECT_EQ(T().Round.CurrentRound, 0);
}

TEST_F(DrawCommandTest, DeclinedNewDrawChangesNothing) {
  MakeRoundTwoPending(false);
  // Compares the whole set of files, so a backup left behind by the declined command would show up
  // as well.
  const auto before = Files();
  p.Answers = {MsgAnswer::Cancel};

  EXPECT_FALSE(Prepare());

  EXPECT_EQ(Files(), before);
  EXPECT_EQ(T().Round.CurrentRound, 2);
}

TEST_F(DrawCommandTest, ABackupThatCannotBeMadeLeavesThePendingRound) {
  MakeRoundTwoPending(false);
  std::filesystem::create_directories(Path("bold.dat"));  // a directory cannot be replaced by a file
  const std::string matchFile = File("kamp.dat");
  p.Answers = {MsgAnswer::Ok};
  p.Expect(SystemErrorText(EISDIR));

  EXPECT_FALSE(Prepare());

  // The first box is the question, the second the system error. The round must then still be
  // pending in memory and unchanged in kamp.dat, so nothing may be cleared before both backups
  // exist.
  ASSERT_EQ(p.Messages.size(), 2u);
  EXPECT_TRUE(p.Messages[1].Beep);
  EXPECT_FALSE(Exists("kold.dat"));  // the two backups belong together
  EXPECT_EQ(T().Round.CurrentRound, 2);
  EXPECT_EQ(T().Matches.at(2, 1).TableNo, 1);
  EXPECT_EQ(File("kamp.dat"), matchFile);
}

TEST_F(DrawCommandTest, DrawRefusesARoundDrawnWhileTheDialogWasOpen) {
  Make(16, 8);
  SaveAll();
  ASSERT_TRUE(Prepare());
  // Prepare has already passed, so this round appears between the command and the Draw button. The
  // snapshot is taken after it is saved; equal files then show that the refusal left it alone.
  DrawByHand(1, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}});
  SaveAll();
  const auto before = Files();
  p.Expect(M(MsgANewRoundHasBeen));

  const DialogDrawResult r = DrawFromDialog(m, p, {});

  EXPECT_TRUE(r.Refused);
  EXPECT_EQ(Files(), before);
}

TEST_F(DrawCommandTest, DrawRefusesWhenPlayersLeftWhileTheDialogWasOpen) {
  Make(16, 8);
  SaveAll();
  ASSERT_TRUE(Prepare());
  Player(3).StatusCode = 1;  // dropped out meanwhile: 15 left, 16 needed
  const auto before = Files();
  p.Expect(M(MsgTooFewActivePlayersFor) + "\r16" + M(MsgPlayersIsMinimum));

  const DialogDrawResult r = DrawFromDialog(m, p, {});

  EXPECT_TRUE(r.Refused);
  EXPECT_EQ(Files(), before);
  // Prepare counted 16, so 15 shows that the button recounts before it refuses, even though no
  // file changes.
  EXPECT_EQ(T().ActivePlayers, 15);
}

TEST_F(DrawCommandTest, DrawTakesInAPlayerEnrolledWhileTheDialogWasOpen) {
  Make(16, 8);
  SaveAll();
  ASSERT_TRUE(Prepare());
  // Enrolled after the command recounted: 17 players, so a bye.
  PlayerRecord late;
  late.PlayerNo = 17;
  late.PlayerName = "Late Comer";
  late.Rating = DefaultRating;
  // Players are indexed by their number, so the new record has to land at index 17. PlayerCount
  // and the width of PlayerRounds must grow with it, as the draw and the checker read entries up
  // to player 17.
  T().Players.push_back(late);
  T().PlayerCount = 17;
  T().PlayerRounds.Resize(8, 17);
  p.Expect("");  // the draw's closing box

  const DialogDrawResult r = DrawFromDialog(m, p, {});

  ASSERT_FALSE(r.Refused);
  ASSERT_EQ(r.Draw.Outcome, DrawOutcome::Success);
  EXPECT_EQ(T().ActivePlayers, 17);
  // Tests the rules instead of a fixed pairing: 17 players must fill 8 tables and leave one bye.
  EXPECT_EQ(testing::CheckDrawnRound(T()), "");
}

TEST_F(DrawCommandTest, RestoreAfterANewDrawBringsBackTheReplacedPairing) {
  MakeRoundTwoPending(false);
  // A copy, not a reference: Prepare clears this slot and the draw fills it again before the
  // comparison at the end.
  const MatchSlot firstTable = T().Matches.at(2, 1);
  p.Answers = {MsgAnswer::Ok};
  ASSERT_TRUE(Prepare());
  p.Expect("");  // the draw's closing box
  const DialogDrawResult r = DrawFromDialog(m, p, {});
  ASSERT_EQ(r.Draw.Outcome, DrawOutcome::Success);
  // Drops the boxes of the new draw and supplies a fresh OK, so that what follows belongs to the
  // restore alone.
  p.Messages.clear();
  p.Answers = {MsgAnswer::Ok};
  p.Expect(M(MsgRestoreSuccessfullyPerformed));

  RestorePreviousMatchProgram(m, p);

  EXPECT_EQ(Texts().back(), M(MsgRestoreSuccessfullyPerformed));
  EXPECT_EQ(T().Matches.at(2, 1).PlayerA, firstTable.PlayerA);
  EXPECT_EQ(T().Matches.at(2, 1).PlayerB, firstTable.PlayerB);
}

}  // namespace
}  // namespace tavrock
