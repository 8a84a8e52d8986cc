/*
 * Checks the ranking export from a match's identities down to the bytes on disk. Most tests start
 * from OneMatch, a model with one decided table, and change only the identities, rounds or scores
 * that matter to them. BuildRankingExport turns that model into text and a failure count, while
 * the later tests drive the gates, the closing question and the save through a ScriptedPlatform.
 * Answers and expected messages have to be queued on that platform before the call that uses them.
 */
#include "reports/ranking_export.h"

#include <gtest/gtest.h>

#include "../core/file_fixture.h"
#include "messages/message_names.h"
#include "report_case.h"
#include "scripted_platform.h"
#include "tournament_builder.h"

namespace tavrock {
namespace {

// Two players and one decided table in round 1; the test sets identities.
Model OneMatch(int rankingA, const std::string& memberA, int rankingB, const std::string& memberB) {
  Model m;
  testing::TournamentBuilder b(m, "A123");
  // Player 2 wins this table 2-1, so player 2's identity stands first in each expected Swiss line.
  b.RatingAdjusting().Rounds(1).Player("One").Player("Two").Counters(1, 1, 0).Table(1, 1, 2, 1, 2);
  m.T.Setup.NumberSystemName = "TSB-Number";
  m.T.Players[1].RankingId = rankingA;
  m.T.Players[1].MemberNo = memberA;
  m.T.Players[2].RankingId = rankingB;
  m.T.Players[2].MemberNo = memberB;
  return m;
}

std::vector<std::string> Lines(const RankingExport& e) { return testing::ContentLines(e.Content); }

TEST(RankingExport, MemberNumbersReadAsNumbersOnlyWhenAllDigits) {
  for (const char* yes : {"0", "00123", "123456789"}) EXPECT_TRUE(ReadsAsNumber(yes)) << yes;
  for (const char* no : {"", " 123", "123 ", "-5", "+5", "1e5", "1.5", "JOE001", "TEMP01"})
    EXPECT_FALSE(ReadsAsNumber(no)) << no;
}

TEST(RankingExport, IdentitiesOfTheSwissPart) {
  // A ranking id other than 0 is written bare and a member number in quotes. With both ranking ids
  // 0, "12345" qualifies the match but "1234" does not. An identity that cannot be used becomes
  // 999999 and counts as a failure.
  struct Case {
    int rankingA;
    const char* memberA;
    int rankingB;
    const char* memberB;
    const char* line;  // "" when the match is left out
    int failures;
  };
  const DateTimeValue day{2026, 3, 4};
  const Case cases[] = {
      {1234, "", 0, "56789", "\"56789\",1234,2,1,\" \"\r", 0},
      {0, "1234", 0, "12", "", 1},                               // no identity that qualifies the match
      {0, "12345", 0, "12", "\"12\",\"12345\",2,1,\" \"\r", 0},  // a short number once the match qualifies
      {0, "12345", 0, "JOE001", "999999,\"12345\",2,1,\" \"\r", 1},
      {0, "007000", 0, "", "999999,\"007000\",2,1,\" \"\r", 1},  // leading zeros kept
  };
  for (const Case& c : cases) {
    Model m = OneMatch(c.rankingA, c.memberA, c.rankingB, c.memberB);
    const RankingExport e = BuildRankingExport(m, day, false);
    const std::vector<std::string> lines = Lines(e);
    // The date line is written even when no match follows. Its CR stays in the comparison because
    // ContentLines splits at the line feed alone.
    EXPECT_EQ(lines[0], "\"20260304\"\r");
    if (*c.line)
      EXPECT_EQ(lines, (std::vector<std::string>{"\"20260304\"\r", c.line})) << c.memberA << "/" << c.memberB;
    else
      EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(e.Failures, c.failures);
  }
}

TEST(RankingExport, APendingRoundIsNotExported) {
  Model m = OneMatch(5, "", 6, "");
  // The table keeps its 2-1 result, so only the round state can keep the match out.
  m.T.Round = {1, 0};
  EXPECT_EQ(BuildRankingExport(m, {2026, 1, 2}, false).Content, "\"20260102\"\r\n");
}

TEST(RankingExport, PlayoffTakesOnlyLongMemberNumbers) {
  Model m = OneMatch(0, "1234", 0, "12345");
  // Emptying the Swiss table leaves the playoff as the sole source of match lines.
  m.T.Matches.at(1, 1) = {};
  m.T.Playoff.at(1, 2) = 1;
  m.T.Playoff.at(2, 2) = 2;
  m.T.Playoff.at(1, 3) = 2;
  m.T.Playoff.at(2, 3) = 2;  // equal scores: the second slot's player wins
  const RankingExport e = BuildRankingExport(m, {2026, 1, 2}, true);
  // "1234" is all digits but too short here, so it becomes 999999 and counts as the one failure. A
  // short number gets no help from its opponent's, unlike in the Swiss part.
  EXPECT_EQ(Lines(e)[1], "\"12345\",999999,2,1,\" \"\r");
  EXPECT_EQ(e.Failures, 1);
}

TEST(RankingExport, ClosingMessageWithFailures) {
  Model m = OneMatch(0, "", 0, "");
  // The lower-case code shows that the file name is built in capitals.
  m.T.TournamentCode = "a123";
  EXPECT_EQ(
      RankingExportMessage(m, 0),
      "Match file for the Ranking System successfully saved as RKRXA123.DAT\rin your application directory.");
  EXPECT_EQ(
      RankingExportMessage(m, 3),
      "Match file for the Ranking System successfully saved as RKRXA123.DAT\rin your application directory."
      "\r\r3 transaction player ID's failed the formal validation.\r"
      "You may look at players' TSB-Number, correct and\rrun this procedure once more.");
}

TEST(RankingExport, GatesAndTheQuestionBeforeTheEnd) {
  Model m = OneMatch(1, "", 2, "");
  ScriptedPlatform p;
  // Three planned rounds against one played bring up the question. The gates still pass, so an
  // unfinished tournament is a matter for the user's answer and not a refusal.
  m.T.Setup.RoundsPlanned = 3;
  p.Answers = {MsgAnswer::Cancel};
  EXPECT_TRUE(PassesGates(m, p, RankingExportGates()));
  EXPECT_FALSE(ConfirmRankingExport(m, p));
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text,
            "According to Setup the tournament is not completed yet\rWould you like to make the file now?");
  EXPECT_EQ(p.Messages[0].Title, "File for the Ranking System");
  EXPECT_EQ(p.Messages[0].Icon, MsgIcon::Question);
  p.Answers = {MsgAnswer::Ok};
  EXPECT_TRUE(ConfirmRankingExport(m, p));
  m.T.Setup.RatingAdjusting = 0;
  p.Expect("According to Setup this tournament is not rating adjusting");
  EXPECT_FALSE(PassesGates(m, p, RankingExportGates()));
  EXPECT_EQ(p.Messages.back().Text, "According to Setup this tournament is not rating adjusting");
  EXPECT_FALSE(p.Messages.back().Beep);
}

TEST(RankingExport, SavesInTheDataDirectoryAndAFailedWriteKeepsTheOldFile) {
  testing::TempDir dir;
  Model m = OneMatch(1, "", 2, "");
  m.DataDir = dir.Path();
  ScriptedPlatform p;
  p.Expect(
      "Match file for the Ranking System successfully saved as RKRXA123.DAT\rin your application directory.");
  EXPECT_TRUE(SaveRankingSystemFile(m, p, false));
  // Both players have ranking ids, so the line is 2,1 for winner and loser without quotes, then
  // the score 2,1.
  EXPECT_EQ(dir.Read("RKRXA123.dat"), "\"20261220\"\r\n2,1,2,1,\" \"\r\n");
  EXPECT_EQ(p.HourglassDepth, 0);
  dir.Write("RKRXA123.dat", "old export\r\n");
  {
    // Five bytes are fewer than the date line needs, so the write must fail. The old export has to
    // survive it, and the hourglass must be back at depth 0 on this path too.
    testing::FileSizeLimit limit(5);
    p.Expect("File too large");
    EXPECT_FALSE(SaveRankingSystemFile(m, p, false));
  }
  EXPECT_EQ(dir.Read("RKRXA123.dat"), "old export\r\n");
  EXPECT_EQ(p.Messages.back().Text, "File too large");
  EXPECT_EQ(p.HourglassDepth, 0);
}

}  // namespace
}  // namespace tavrock
