// The hand corrections of a pending round: the re-mix of two pairs and the
// swap of two tables, with their gates checked again by the buttons.

#include <gtest/gtest.h>

#include <string>

#include "core/gates.h"
#include "desk_fixture.h"
#include "draw/ordered_pairing.h"
#include "draw/table_swap.h"
#include "messages/message_names.h"

namespace tavrock {
namespace {

using testing::DeskTest;

// Drives the two hand corrections, PairTwoPlayers and SwapTables, with typed text against one
// pending round 2 and compares tables, opponents, messages and files with what must follow.
// MakeRoundTwo has to run first, since the expected pairs and table numbers are those it lays out
// and the file comparisons need the files it saves. Expected boxes and answers are queued on the
// platform before the call that uses them. Refused or failed corrections must leave the tables as
// they were.
class HandCorrectionTest : public DeskTest {
 protected:
  // 21 players, round 1 complete (pairs (2k-1, 2k), 21 the bye), round 2
  // pending: table 3 is 12-7, table 5 is 20-9, 5 has the bye.
  void MakeRoundTwo() {
    Make(21, 8);
    testing::RecordRound(
        T(), 1, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}, {17, 18}, {19, 20}});
    // RecordRound writes pairs only, so the bye of the odd player needs its own record here.
    T().PlayerRounds.at(1, 21) = {ByeMarker, 3};
    DrawByHand(
        2, {{1, 3}, {2, 4}, {12, 7}, {6, 8}, {20, 9}, {10, 11}, {13, 15}, {14, 16}, {17, 19}, {18, 21}}, {5});
    // Round 2 must have no results yet: with LastResultsRound at 2 the gates would refuse both
    // corrections.
    T().Round.LastResultsRound = 1;
    SaveAll();
  }
  std::pair<int, int> TableAt(int round, int slot) const {
    return {m.T.Matches.at(round, slot).PlayerA, m.T.Matches.at(round, slot).PlayerB};
  }
};

TEST_F(HandCorrectionTest, GatesOfBothCorrections) {
  MakeRoundTwo();
  struct Case {
    int drawn, completed, lastResults;
    int remix, swap;  // the messages, 0 when the gates pass
  };
  // Only drawn 2, completed 1, results up to 1 passes. One result in round 2 closes the gates, a
  // completed round asks for a new draw, and after the last planned round the two corrections
  // differ in their text.
  for (const Case& c :
       {Case{1, 0, 0, MsgThisOptionIsAvailableFrom, MsgThisOptionIsAvailableFrom}, Case{2, 1, 1, 0, 0},
        Case{2, 1, 2, MsgSorryResultsForThisRound, MsgSorryResultsForThisRound},
        Case{2, 2, 2, MsgANewDrawIsNeeded, MsgANewDrawIsNeeded},
        Case{8, 8, 8, MsgTheTournamentIsOver, MsgTheTournamentIsCompleted}}) {
    T().Round.CurrentRound = c.drawn;
    T().Round.RoundsCompleted = c.completed;
    T().Round.LastResultsRound = c.lastResults;
    for (const auto& [gates, expected] :
         {std::pair{RemixGates(), c.remix}, std::pair{TableSwapGates(), c.swap}}) {
      p.Messages.clear();
      if (expected != 0) p.Expect(M(expected));
      EXPECT_EQ(PassesGates(m, p, gates), expected == 0);
      // A passed gate has no message, so the check for exactly one message would fail here.
      if (expected == 0) continue;
      ASSERT_EQ(p.Messages.size(), 1u);
      EXPECT_EQ(p.Messages[0].Text, M(expected));
      EXPECT_TRUE(p.Messages[0].Beep);
    }
  }
}

TEST_F(HandCorrectionTest, RemixListsAndPoints) {
  MakeRoundTwo();
  const std::vector<RemixRow> rows = RemixRows(T());
  ASSERT_EQ(rows.size(), 10u);
  // Rows follow the slots from index 0, so rows[2] is table 3. Player numbers are filled with
  // blanks to three places.
  EXPECT_EQ(rows[2].Slot, 3);
  EXPECT_EQ(rows[2].First, " 12 Player 12");
  EXPECT_EQ(rows[2].Second, "  7 Player 7");
  // Exact half points: 0.5 and 0.5 make 1.
  T().PlayerRounds.at(1, 7).RoundPoints = 0.5;
  EXPECT_EQ(RemixPointsText(m, p, 7), " 0.5");
  // Round 2 now counts as complete and gets its own half point, so the sum covers both rounds and
  // prints without decimals.
  T().Round.RoundsCompleted = 2;
  T().PlayerRounds.at(2, 7).RoundPoints = 0.5;
  EXPECT_EQ(RemixPointsText(m, p, 7), " 1");
}

TEST_F(HandCorrectionTest, RemixPairsTheTwoAndTheirOpponents) {
  MakeRoundTwo();
  const int countBefore = T().Setup.OrderedPairingCount;
  p.Answers = {MsgAnswer::Ok};
  p.Expect(M(MsgPairingSuccessfullySaved));

  // The blank before 20 is deliberate: typed numbers may carry one.
  const RemixOutcome out = PairTwoPlayers(m, p, "12", " 20");

  EXPECT_TRUE(out.Saved);
  EXPECT_EQ(out.Slot, 3);
  ASSERT_EQ(p.Messages.size(), 2u);
  EXPECT_EQ(p.Messages[0].Title, M(MsgPleaseAcceptThisNewPairing));
  EXPECT_EQ(p.Messages[0].Text, "12 Player 12 - 20 Player 20\r7 Player 7 - 9 Player 9\r");
  EXPECT_EQ(p.Messages[1].Text, M(MsgPairingSuccessfullySaved));
  // The new pair takes the table of the first player entered: 12 sat at table 3 against 7, and 20
  // at table 5 against 9. The opponents left over, 7 and 9, meet at table 5.
  EXPECT_EQ(TableAt(2, 3), std::make_pair(12, 20));
  EXPECT_EQ(TableAt(2, 5), std::make_pair(7, 9));
  EXPECT_EQ(T().Matches.at(2, 3).TableNo, 3);
  // All four players change opponent, and each record must name the other player of its pair.
  EXPECT_EQ(T().PlayerRounds.at(2, 12).Opponent, 20);
  EXPECT_EQ(T().PlayerRounds.at(2, 20).Opponent, 12);
  EXPECT_EQ(T().PlayerRounds.at(2, 7).Opponent, 9);
  EXPECT_EQ(T().PlayerRounds.at(2, 9).Opponent, 7);
  EXPECT_EQ(T().Setup.OrderedPairingCount, countBefore + 1);
  // Saved: reading the files back gives the same.
  Model back;
  ASSERT_TRUE(testing::ReadBack(m, p, back));
  EXPECT_EQ(back.T.Matches.at(2, 5).PlayerA, 7);
  EXPECT_EQ(back.T.PlayerRounds.at(2, 7).Opponent, 9);
}

TEST_F(HandCorrectionTest, RemixRefusals) {
  MakeRoundTwo();
  struct Case {
    std::string a, b;
    RemixFocus focus;
    std::string message;  // "" for a beep alone
  };
  const std::string absent5 = " " + M(MsgPlayer_134) + "5" + M(MsgIsNotPresent);
  // In order: no number, an empty box, 0, a number above the 21 players, the present opponent, and
  // the same player twice. Player 5 has the bye and so sits at no table; his message ends in a
  // line break only when he is entered first.
  for (const Case& c :
       {Case{"x", "20", RemixFocus::Text1, ""}, Case{"12", "", RemixFocus::Text2, ""},
        Case{"0", "20", RemixFocus::Text1, ""}, Case{"12", "22", RemixFocus::Text2, ""},
        Case{"12", "7", RemixFocus::Text2, ""}, Case{"12", "12", RemixFocus::Text2, ""},
        Case{"5", "20", RemixFocus::None, absent5 + "\r"}, Case{"20", "5", RemixFocus::None, absent5}}) {
    p.Messages.clear();
    p.Beeps = 0;
    if (!c.message.empty()) p.Expect(c.message);
    const RemixOutcome out = PairTwoPlayers(m, p, c.a, c.b);
    EXPECT_FALSE(out.Saved);
    EXPECT_EQ(out.Focus, c.focus) << c.a << " " << c.b;
    EXPECT_EQ(p.Beeps, 1);
    if (c.message.empty())
      EXPECT_TRUE(p.Messages.empty());
    else
      EXPECT_EQ(Texts(), std::vector<std::string>{c.message});
  }
  // An inactive player is refused even while he still sits at a table, and the focus goes to the
  // box that named him.
  Player(20).StatusCode = 1;
  EXPECT_EQ(PairTwoPlayers(m, p, "12", "20").Focus, RemixFocus::Text2);
  EXPECT_EQ(TableAt(2, 3), std::make_pair(12, 7));
}

TEST_F(HandCorrectionTest, RemixRematchesAreRefused) {
  MakeRoundTwo();
  // Taken once, before all three attempts, so the comparison at the end covers each of them.
  const auto before = Files();
  // 12 and 11 met in round 1; 11 sits at table 6 against 10.
  p.Expect(M(MsgThesePlayersMetInRound_136) + "1");
  EXPECT_FALSE(PairTwoPlayers(m, p, "12", "11").Saved);
  // 7 and 8 met in round 1: re-mixing 12 (against 7) with 6 (against 8).
  p.Expect(M(MsgCurrentOpponentsHaveMetIn) + "1");
  EXPECT_FALSE(PairTwoPlayers(m, p, "12", "6").Saved);
  // A cancelled confirmation changes nothing either.
  p.Answers = {MsgAnswer::Cancel};
  EXPECT_FALSE(PairTwoPlayers(m, p, "12", "20").Saved);
  EXPECT_EQ(Files(), before);
}

TEST_F(HandCorrectionTest, RemixChecksTheGatesAgainAndAFailedWriteUndoes) {
  MakeRoundTwo();
  T().Round.LastResultsRound = 2;  // results entered while the window was open
  p.Expect(M(MsgSorryResultsForThisRound));
  EXPECT_FALSE(PairTwoPlayers(m, p, "12", "20").Saved);
  T().Round.LastResultsRound = 1;

  // A directory in place of the file makes the write fail with EISDIR, whatever rights the test
  // runs with.
  std::filesystem::remove(Path("skem.dat"));
  std::filesystem::create_directories(Path("skem.dat"));
  const std::string matchFile = File("kamp.dat");
  const int countBefore = T().Setup.OrderedPairingCount;
  p.Messages.clear();
  p.Answers = {MsgAnswer::Ok};
  p.Expect(SystemErrorText(EISDIR));  // and no success box

  EXPECT_FALSE(PairTwoPlayers(m, p, "12", "20").Saved);

  EXPECT_EQ(TableAt(2, 3), std::make_pair(12, 7));
  // A stored re-mix would have left 20 here. The undo covers the tables, the opponents, the
  // pairing count and the match file together.
  EXPECT_EQ(T().PlayerRounds.at(2, 12).Opponent, 0);
  EXPECT_EQ(T().Setup.OrderedPairingCount, countBefore);
  EXPECT_EQ(File("kamp.dat"), matchFile);
}

TEST_F(HandCorrectionTest, SwapListRowsAndClicks) {
  MakeRoundTwo();
  const std::vector<std::string> rows = TableSwapRows(T());
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[2], "  3 Player 12               - Player 7");
  SwapBoxes boxes;
  // A click fills the first box, then the second. Once both are full it overwrites the first and
  // leaves the second alone.
  boxes = ClickSwapRow(boxes, 4);
  EXPECT_EQ(boxes.First, "4");
  boxes = ClickSwapRow(boxes, 9);
  EXPECT_EQ(boxes.Second, "9");
  boxes = ClickSwapRow(boxes, 2);  // both hold numbers: the first again
  EXPECT_EQ(boxes.First, "2");
  EXPECT_EQ(boxes.Second, "9");
  // The table already in the first box is not copied to the second, as a swap needs two different
  // tables.
  const SwapBoxes same = ClickSwapRow({"4", ""}, 4);
  EXPECT_EQ(same.First, "4");
  EXPECT_EQ(same.Second, "");
}

TEST_F(HandCorrectionTest, SwapMovesThePairsAndKeepsTheOpponents) {
  MakeRoundTwo();
  const double opponentOf12 = T().PlayerRounds.at(2, 12).Opponent;
  p.Expect(M(MsgSwapOfTablesSaved));

  EXPECT_TRUE(SwapTables(m, p, "4", "9"));

  // Table 4 held 6-8 and table 9 held 17-19. The pairs change places while TableNo stays equal to
  // the slot.
  EXPECT_EQ(TableAt(2, 4), std::make_pair(17, 19));
  EXPECT_EQ(TableAt(2, 9), std::make_pair(6, 8));
  EXPECT_EQ(T().Matches.at(2, 4).TableNo, 4);
  EXPECT_EQ(T().PlayerRounds.at(2, 12).Opponent, opponentOf12);
  EXPECT_EQ(TableSwapRows(T())[3], "  4 Player 17               - Player 19");
  Model back;
  ASSERT_TRUE(testing::ReadBack(m, p, back));
  EXPECT_EQ(back.T.Matches.at(2, 9).PlayerA, 6);
}

TEST_F(HandCorrectionTest, SwapOfUnlistedTablesOnlyBeeps) {
  MakeRoundTwo();
  const auto before = Files();
  // Only tables 1 to 10 are listed, so 11 and 0 are refused just like an empty box or a letter.
  for (const auto& [x, y] :
       {std::pair{"4", "11"}, std::pair{"0", "3"}, std::pair{"", "3"}, std::pair{"a", "3"}}) {
    p.Beeps = 0;
    EXPECT_FALSE(SwapTables(m, p, x, y));
    EXPECT_EQ(p.Beeps, 1);
  }
  EXPECT_TRUE(p.Messages.empty());
  EXPECT_EQ(Files(), before);
}

}  // namespace
}  // namespace tavrock
