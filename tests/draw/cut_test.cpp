// Perform, Cut: gates, the answers to the size question, the cut and its
// cancellation with the log, and a failed write that leaves no half cut.

#include "draw/cut.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/gates.h"
#include "core/standings.h"
#include "core/tournament_phase.h"
#include "desk_fixture.h"
#include "draw/cut_log.h"
#include "messages/message_names.h"

namespace tavrock {
namespace {

using testing::DeskTest;

// Tests call CutCommand for the whole dialogue, or MakeCut and CheckCutAnswer directly to reach a
// state without questions. The cut follows the standings, which are set by hand so that the
// expected qualifiers can be read off the player numbers.
class CutTest : public DeskTest {
 protected:
  // 30 players, rounds 1 and 2 complete; the standings set by hand: player
  // 30 first down to player 1.
  void MakeAfterRoundTwo() {
    Make(30, 8);
    std::vector<std::pair<int, int>> r1, r2;
    // The higher number wins: 2 beats 1 up to 30 against 29, then in round 2 16 beats 1 up to 30
    // against 15. No pair meets twice.
    for (int a = 1; a <= 30; a += 2) r1.emplace_back(a + 1, a);
    for (int k = 1; k <= 15; ++k) r2.emplace_back(k + 15, k);
    RecordRoundList(1, r1);
    RecordRoundList(2, r2);
    SaveAll();
    // Comes after SaveAll, so that nothing done while saving can replace the order set by hand.
    RankDescending();
  }
  // The first player of each pair wins with 3 points. Slots count from 1, and the match and both
  // round records are written together.
  void RecordRoundList(int round, const std::vector<std::pair<int, int>>& pairs) {
    int slot = 0;
    for (const auto& [a, b] : pairs) {
      ++slot;
      T().Matches.at(round, slot) = {slot, a, b, 3, 0, 0};
      T().PlayerRounds.at(round, a) = {b, 3};
      T().PlayerRounds.at(round, b) = {a, 0};
    }
  }
  void RankDescending() {
    // Index 0 is a filler row, so that the index of a row is its place: with 30 players, player 30
    // is at 1 and player 1 at 30.
    T().Standings.assign(1, StandingsRow{});
    for (int n = T().PlayerCount; n >= 1; --n) {
      StandingsRow row;
      row.PlayerNo = n;
      T().Standings.push_back(row);
    }
  }
  int CountStatus(int status) const {
    int n = 0;
    for (int i = 1; i <= m.T.PlayerCount; ++i)
      n += m.T.Players[static_cast<std::size_t>(i)].StatusCode == status;
    return n;
  }
  std::vector<std::string> LogLines() const { return ReadCutLog(m).Lines; }
};

TEST_F(CutTest, GatesRefuseWithTheirMessages) {
  Make(20, 8);
  struct Case {
    int completed, role;
    std::string partner;
    int expected;  // 0 when the gates pass
    bool beep;
  };
  // The cut opens after two completed rounds and closes when the 8 planned ones are done. The
  // third case has no completed round either, yet shows the message about availability with a
  // beep: that gate is tested before the one on rounds.
  for (const Case& c : {Case{1, 0, "D417", MsgThisOptionIsAvailableFrom, false}, Case{2, 0, "D417", 0, false},
                        Case{0, 2, "K100", MsgThisOptionIsNotAvailable, true},
                        Case{3, 0, "K100", MsgThisOptionIsNotAvailable, true},
                        Case{8, 0, "D417", MsgTheTournamentIsCompleted, false}}) {
    // Both counters are set alike, so no round is pending and the gates alone decide.
    T().Round.RoundsCompleted = T().Round.CurrentRound = c.completed;
    T().Round.DoubleRole = c.role;
    T().Round.PartnerCode = c.partner;
    p.Messages.clear();
    if (c.expected != 0) p.Expect(M(c.expected));
    EXPECT_EQ(PassesGates(m, p, CutGates()), c.expected == 0);
    if (c.expected == 0) continue;
    ASSERT_EQ(p.Messages.size(), 1u);
    EXPECT_EQ(p.Messages[0].Text, M(c.expected));
    EXPECT_EQ(p.Messages[0].Beep, c.beep);
  }
}

TEST_F(CutTest, AnswersToTheSizeQuestion) {
  MakeAfterRoundTwo();
  struct Case {
    std::optional<std::string> answer;
    CutAnswerKind kind;
    int qualifiers;
  };
  // 30 active players. A number is rounded to the qualifiers with halves to
  // the even number, after its bounds were tested as typed.
  const std::vector<Case> cases = {
      {std::nullopt, CutAnswerKind::Empty, 0},
      {"", CutAnswerKind::Empty, 0},
      {"  ", CutAnswerKind::Empty, 0},
      {"abc", CutAnswerKind::NotNumeric, 0},
      {"8x", CutAnswerKind::NotNumeric, 0},
      {"7.5.1", CutAnswerKind::NotNumeric, 0},
      {"1e3", CutAnswerKind::NotNumeric, 0},
      {"-3", CutAnswerKind::Invalid, 0},
      {"0", CutAnswerKind::Invalid, 0},
      {"0.5", CutAnswerKind::Invalid, 0},
      {"31", CutAnswerKind::Invalid, 0},
      {"30.4", CutAnswerKind::Invalid, 0},
      {"99999999999999", CutAnswerKind::Invalid, 0},
      {std::string(400, '9'), CutAnswerKind::Invalid, 0},
      {"7.5", CutAnswerKind::Valid, 8},
      {"6.5", CutAnswerKind::Valid, 6},
      {"7,5", CutAnswerKind::Valid, 8},
      {"8.4", CutAnswerKind::Valid, 8},
      {"8.6", CutAnswerKind::Valid, 9},
      {"1.5", CutAnswerKind::Valid, 2},
      {"29.5", CutAnswerKind::Valid, 30},
      {"+8", CutAnswerKind::Valid, 8},
      {" 08 ", CutAnswerKind::Valid, 8},
      {"30", CutAnswerKind::Valid, 30},
  };
  // Examples of the order of steps: "30.4" would round to 30 but is above 30 as typed, so it is
  // invalid; "0.5" is below 1 before it could round. "7.5" gives 8 and "6.5" gives 6, the even
  // neighbour each time. A comma works as a decimal point, an exponent does not.
  for (const Case& c : cases) {
    const CutAnswer a = CheckCutAnswer(m, c.answer);
    EXPECT_EQ(a.Kind, c.kind) << c.answer.value_or("(cancel)");
    EXPECT_EQ(a.Qualifiers, c.qualifiers);
  }
}

TEST_F(CutTest, CutOfEightKeepsTheBestActivePlayersAndLogsIt) {
  MakeAfterRoundTwo();
  Player(29).StatusCode = 1;  // dropped out: placed second, passed over
  RecountPlayerCounters(m);
  // Read after the recount, so player 29 is already in it and the cut has to add just the 21 who
  // miss it.
  const int droppedBefore = T().Setup.DroppedCount;
  p.Inputs = {"8"};
  p.Expect("");  // the closing box

  CutCommand(m, p, shell);

  // Eight qualifiers out of the nine best places: 30 and 28 down to 22. Player 29 keeps status 1
  // and uses up no place, so 22 moves in as the eighth.
  for (int n = 22; n <= 30; ++n) EXPECT_EQ(Player(n).StatusCode, n == 29 ? 1 : 0) << n;
  for (int n = 1; n <= 21; ++n) EXPECT_EQ(Player(n).StatusCode, StatusMissedCut) << n;
  EXPECT_EQ(T().ActivePlayers, 8);
  EXPECT_EQ(T().Setup.DroppedCount, droppedBefore + 21);
  EXPECT_EQ(T().Setup.CutSize, 8);
  EXPECT_EQ(T().Round.CutRound, 2);
  // The file holds the text in quotes with a line end; reading the log gives the bare text. The
  // time comes from the scripted platform, so it is fixed.
  EXPECT_EQ(File("qual.dat"), "\"" + M(MsgCutWith) + "8" + M(MsgPlayersPerformedAfterRound) + "2" + M(MsgAt) +
                                  "14:30:00\"\r\n");
  EXPECT_EQ(LogLines(), std::vector<std::string>{"Cut with 8 players performed after round 2 at 14:30:00"});
  // Saved: the players, the setup and the round state.
  Model reread;
  reread.DataDir = m.DataDir;
  EXPECT_NE(File("delt.dat").find("77"), std::string::npos);
  RoundState rs;
  std::istringstream in(File("rund.dat"));
  // Parsed from the file and not taken from the model, which shows that the round of the cut was
  // saved.
  ASSERT_TRUE(ReadRoundState(in, rs));
  EXPECT_EQ(rs.CutRound, 2);
  EXPECT_GE(shell.StatusShown, 1);
}

TEST_F(CutTest, WrongAnswersAreAskedAgain) {
  MakeAfterRoundTwo();
  // Three wrong answers, each with its message and a new prompt, then 12, which makes the cut.
  // That is why four prompts are counted.
  p.Inputs = {"x", "0", "31", "12"};
  for (const std::string& text :
       {M(MsgMustBeNumeric), M(MsgInvalidNumber), M(MsgInvalidNumber), std::string()})
    p.Expect(text);

  CutCommand(m, p, shell);

  EXPECT_EQ(p.InputPrompts.size(), 4u);
  EXPECT_EQ(p.InputPrompts[0], M(MsgPleaseEnterNumberOfQualifiers));
  EXPECT_EQ(T().Setup.CutSize, 12);
}

TEST_F(CutTest, CancelThenALargerCut) {
  MakeAfterRoundTwo();
  ASSERT_TRUE(MakeCut(m, p, 8));
  // Sets the order by hand again, so that the second cut does not depend on what the first one did
  // to the standings.
  RankDescending();
  p.Messages.clear();
  p.Answers = {MsgAnswer::Yes};
  p.Inputs = {"12"};
  p.Expect("");  // the closing box

  CutCommand(m, p, shell);

  ASSERT_GE(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Title, M(MsgCancelCurrentCut));
  EXPECT_EQ(p.Messages[0].Text,
            M(MsgACutOf) + "8" + M(MsgHasBeenMadeAlready) + "\r" + M(MsgDoYouWishToCancel));
  EXPECT_EQ(p.Messages[0].Buttons, MsgButtons::YesNo);
  // The log is a history: cancelling adds a line and leaves the line of the cancelled cut in
  // place.
  EXPECT_EQ(LogLines(),
            (std::vector<std::string>{"Cut with 8 players performed after round 2 at 14:30:00",
                                      "Cut cancelled after round 2 at 14:30:00",
                                      "Cut with 12 players performed after round 2 at 14:30:00"}));
  // All 30 were in play again before the second cut: 12 qualify and 18 miss it. Without the
  // cancellation there would have been just 8 to choose from.
  EXPECT_EQ(T().ActivePlayers, 12);
  EXPECT_EQ(CountStatus(StatusMissedCut), 18);
}

TEST_F(CutTest, ALargerCutAfterTheSameRoundUndoesTheOldOneWithoutCancelling) {
  MakeAfterRoundTwo();
  ASSERT_TRUE(MakeCut(m, p, 8));
  Player(1).StatusCode = 0;  // re-entered: 9 active
  // The upper bound of an answer is the number of active players; the recount raises it from 8 to
  // 9 so that 9 can be accepted.
  RecountPlayerCounters(m);
  const CutAnswer a = CheckCutAnswer(m, "9");
  ASSERT_EQ(a.Kind, CutAnswerKind::Valid);
  EXPECT_TRUE(a.UndoesCut);
  RankDescending();

  ASSERT_TRUE(MakeCut(m, p, a.Qualifiers, a.UndoesCut));

  EXPECT_EQ(T().ActivePlayers, 9);
  // The old cut is undone first, so all 30 compete for 9 places and 22 gets the last one. Choosing
  // among the 9 active players would have kept player 1 and left 22 out.
  for (int n = 22; n <= 30; ++n) EXPECT_EQ(Player(n).StatusCode, 0) << n;
  EXPECT_EQ(Player(1).StatusCode, StatusMissedCut);
}

TEST_F(CutTest, ALargerCutAfterALaterRoundIsRefused) {
  MakeAfterRoundTwo();
  ASSERT_TRUE(MakeCut(m, p, 8));
  // Moves the tournament past the round of the cut, which is what makes the same answer 9 a
  // refusal here.
  T().Round.RoundsCompleted = T().Round.CurrentRound = 3;  // a round played since
  Player(1).StatusCode = 0;
  RecountPlayerCounters(m);
  EXPECT_EQ(CheckCutAnswer(m, "9").Kind, CutAnswerKind::AboveEarlierCut);
  EXPECT_EQ(CheckCutAnswer(m, "10").Kind, CutAnswerKind::Invalid);  // above the active players first
  p.Messages.clear();
  // The refusal leads to a new prompt; the empty second answer ends the command.
  p.Inputs = {"9", ""};
  p.Expect(M(MsgNoYouCantMeanThat) + "2");

  CutCommand(m, p, shell);

  // The refusal is the single message, so a cut from an earlier round is not offered for
  // cancelling.
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text, M(MsgNoYouCantMeanThat) + "2");
  EXPECT_EQ(p.Messages[0].Icon, MsgIcon::Exclamation);
  EXPECT_EQ(T().Setup.CutSize, 8);
}

TEST_F(CutTest, EmptyAnswerLeavesTheCutAndItsLog) {
  MakeAfterRoundTwo();
  ASSERT_TRUE(MakeCut(m, p, 8));
  const std::string log = File("qual.dat");
  p.Messages.clear();
  // No declines the cancelling of the cut, and the missing input then cancels the size question,
  // so the command ends without having changed anything.
  p.Answers = {MsgAnswer::No};
  p.Inputs = {std::nullopt};

  CutCommand(m, p, shell);

  EXPECT_EQ(File("qual.dat"), log);
  EXPECT_EQ(T().Setup.CutSize, 8);
  EXPECT_TRUE(IsCutCancellable(m));
}

TEST_F(CutTest, APendingRoundIsDeletedFirst) {
  MakeAfterRoundTwo();
  // Two tables are enough to make round 3 pending. The score and LastResultsRound add the words
  // about results to the question.
  DrawByHand(3, {{30, 29}, {28, 27}});
  T().Matches.at(3, 1).ScoreA = 2;
  T().Round.LastResultsRound = 3;
  SaveAll();
  RankDescending();
  p.Answers = {MsgAnswer::Ok};
  p.Expect(M(MsgCurrentRoundSuccessfullyDeleted));
  // The empty answer ends the command after the deletion, so the two messages below belong to the
  // deletion alone.
  p.Inputs = {""};

  CutCommand(m, p, shell);

  ASSERT_EQ(p.Messages.size(), 2u);
  EXPECT_EQ(p.Messages[0].Title, M(MsgDeleteCurrentRound));
  EXPECT_EQ(p.Messages[0].Text, M(MsgANewRoundHasBeen) + M(MsgAndResultsHaveBeenEntered) + "\r" +
                                    M(MsgPleaseConfirmDeletionOfCurrent_120) + "\r\r" +
                                    M(MsgIfYourPlannedCutIs));
  EXPECT_EQ(p.Messages[1].Text, M(MsgCurrentRoundSuccessfullyDeleted));
  EXPECT_EQ(T().Round.CurrentRound, 2);
}

TEST_F(CutTest, DeclinedDeletionChangesNothing) {
  MakeAfterRoundTwo();
  DrawByHand(3, {{30, 29}, {28, 27}});
  SaveAll();
  const auto before = Files();
  p.Answers = {MsgAnswer::Cancel};

  CutCommand(m, p, shell);

  // Refusing the deletion ends the whole command: the pending round stays and no file is touched.
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(T().Round.CurrentRound, 3);
}

// The log's line after a line cut short (no line end) or after lines of
// blanks: each text is one line, a blank line none.
TEST_F(CutTest, TheLogKeepsOneTextALineWhateverItsEnd) {
  const std::string made = "Cut with 8 players performed after round 2 at 14:30:00";
  const std::string cancelled = "Cut cancelled after round 2 at 14:30:00";
  struct Case {
    std::string before;
    std::vector<std::string> linesBefore, linesAfter;
  };
  // In the first case the text has no line end, so appending must supply one or both texts would
  // run together. The others check that a proper end is not doubled into an extra entry and that
  // blank lines are not read as texts.
  const Case cases[] = {
      {"\"" + made + "\"", {made}, {made, cancelled}},
      {"\"" + made + "\"\r\n", {made}, {made, cancelled}},
      {"\r\n\r\n", {}, {cancelled}},
      {"\"" + made + "\"\r\n  \r\n\n", {made}, {made, cancelled}},
  };
  MakeAfterRoundTwo();
  for (const Case& c : cases) {
    {
      // The inner block closes the stream, and so flushes it, before the log is read. Truncating
      // removes what the previous case left.
      std::ofstream out(Path("qual.dat"), std::ios::binary | std::ios::trunc);
      out << c.before;
    }
    EXPECT_EQ(LogLines(), c.linesBefore) << c.before;
    ASSERT_TRUE(AppendCutLog(m, p, CutCancelledLogText(m, p)));
    EXPECT_EQ(LogLines(), c.linesAfter) << c.before;
  }
}

TEST_F(CutTest, ALogThatCannotBeWrittenLeavesNoCut) {
  MakeAfterRoundTwo();
  const auto before = Files();
  // A directory in the place of the log makes writing it fail with EISDIR. It is created after the
  // snapshot and removed before the comparison, so it does not count as a difference.
  std::filesystem::create_directories(Path("qual.dat"));
  p.Inputs = {"8"};
  p.Expect(SystemErrorText(EISDIR));  // and no closing box

  CutCommand(m, p, shell);

  // The model is back where it was too: no cut size, no cut round and all 30 players active.
  EXPECT_EQ(T().Setup.CutSize, 0);
  EXPECT_EQ(T().Round.CutRound, 0);
  EXPECT_EQ(T().ActivePlayers, 30);
  EXPECT_EQ(CountStatus(StatusMissedCut), 0);
  std::filesystem::remove(Path("qual.dat"));
  EXPECT_EQ(Files(), before);  // players, setup and round state written back as they were
}

}  // namespace
}  // namespace tavrock
