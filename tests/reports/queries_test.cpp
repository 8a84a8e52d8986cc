/*
 * Checks the text of the query windows and the certificate, and how a typed player number is read.
 * Each test builds a small tournament with TournamentBuilder and compares the lines with literal
 * text, blanks included. The builder can go on changing the same model between two checks, so
 * later expectations in a test rest on the earlier steps.
 */
#include "reports/queries.h"

#include <gtest/gtest.h>

#include "reports/certificate.h"
#include "scripted_platform.h"
#include "tournament_builder.h"

namespace tavrock {
namespace {

using testing::TournamentBuilder;

// Returns the lines above the formula heading, the part that depends on the field; the general
// table below it is cut off. Players are deleted from the highest number down.
std::vector<std::string> OwnLines(int players, int deleted) {
  Model m;
  TournamentBuilder b(m);
  b.Players(players);
  for (int k = 0; k < deleted; ++k) b.Status(players - k, StatusDeleted);
  std::vector<std::string> rows = ReliableRoundsLines(m);
  const auto formula = std::find(rows.begin(), rows.end(), "Using the formula: R = log2(N) + log2(P)");
  return std::vector<std::string>(rows.begin(), formula);
}

TEST(ReliableRounds, TheTournamentsOwnLines) {
  EXPECT_TRUE(OwnLines(15, 0).empty());
  EXPECT_TRUE(OwnLines(17, 2).empty());  // deleted players do not count
  // With 16 players the winner needs log2(16) = 4 rounds, and the top 4 need 4 + log2(4) = 6.
  // Fifteen players left show no lines at all.
  EXPECT_EQ(OwnLines(16, 0),
            (std::vector<std::string>{"Rounds needed in this tournament to find", " ", "The winner  4", " ",
                                      "Top  4      6", "Top  8      7", "Top 16      8", " "}));
  // Still the same eight lines as for 16 players; the row for the top 32 first appears at 32,
  // where it takes 5 + 5 = 10 rounds.
  EXPECT_EQ(OwnLines(31, 0).size(), 8u);
  const std::vector<std::string> n32 = OwnLines(32, 0);
  EXPECT_EQ(n32[2], "The winner  5");
  EXPECT_EQ(n32[7], "Top 32     10");
  // log2(998) is just under 10 and is shown as 10, so the top 4 need 12.
  const std::vector<std::string> n998 = OwnLines(998, 0);
  EXPECT_EQ(n998[2], "The winner  10");
  EXPECT_EQ(n998[4], "Top  4     12");
  EXPECT_EQ(n998[7], "Top 32     15");
}

TEST(ReliableRounds, NoPlayersLeftShowsTheTableAlone) {
  Model m;
  TournamentBuilder b(m);
  b.Players(2).Status(1, StatusDeleted).Status(2, StatusDeleted);
  const std::vector<std::string> rows = ReliableRoundsLines(m);
  EXPECT_EQ(rows.front(), "Using the formula: R = log2(N) + log2(P)");
  EXPECT_EQ(rows.back(), " 1000    10     12     13      14      15");
}

TEST(WhoMetWho, TheTypedNumber) {
  Model m;
  TournamentBuilder(m).Players(5);
  struct Case {
    const char* typed;
    std::optional<int> player;
  };
  // Halves go to the even number: 2.5 gives 2 and 3.5 gives 4. The upper limit applies to the
  // number as typed, since 5.2 is refused among five players although it would round to 5.
  const Case cases[] = {{"3", 3},
                        {" 2 ", 2},
                        {"2.6", 3},
                        {"2.5", 2},
                        {"3.5", 4},
                        {"0", std::nullopt},
                        {"0.4", std::nullopt},
                        {"6", std::nullopt},
                        {"5.2", std::nullopt},
                        {"x", std::nullopt},
                        {"", std::nullopt},
                        {"-1", std::nullopt},
                        {"1e1", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(QueriedPlayer(m, c.typed), c.player) << c.typed;
}

TEST(WhoMetWho, PendingRoundByesAndRecordedOpponentsCount) {
  Model m;
  TournamentBuilder b(m);
  b.Players(5).Rounds(3).Table(1, 1, 2, 2, 0).Table(1, 3, 4, 1, 1).Bye(1, 5).Bye(2, 1).PendingTable(2, 2, 3);
  m.T.Setup.ByePoints = 3;  // the bye points at the time of the query
  // The bye in round 2 shows 3-0 because ByePoints was set to 3, even though the bye was entered
  // before that.
  EXPECT_EQ(WhoMetWhoLines(m, "1", 1), (std::vector<std::string>{"(1) Player 1 has met:", " ",
                                                                 " 1 2-0 (  2) Player 2", " 2 3-0 (bye)"}));
  // The heading repeats the typed text while the rows belong to player 3. His pending table
  // against player 2 in round 2 is not listed.
  EXPECT_EQ(WhoMetWhoLines(m, "2.6", 3),
            (std::vector<std::string>{"(2.6) Player 3 has met:", " ", " 1 1-1 (  4) Player 4"}));
  b.Status(4, StatusDeleted);
  // Ordered by round, not by player number, so player 5 comes before player 1.
  EXPECT_EQ(ByesUpToNowLines(m),
            (std::vector<std::string>{" Byes up to now", " ", "  1 (  5) Player 5", "  2 (  1) Player 1"}));
}

TEST(Queries, NoneRowsAndTheMissingCutLog) {
  Model m;
  TournamentBuilder(m).Players(3);
  EXPECT_EQ(UpfrontByeLines(m), (std::vector<std::string>{"Players receiving upfront byes:", " ", " None"}));
  EXPECT_EQ(DropOutLines(m),
            (std::vector<std::string>{" Drop-outs:", " ", " None", " ", " Missed the cut:", " ", " None"}));
  // The last argument says that there is no log. An existing log without entries gives the heading
  // alone.
  EXPECT_EQ(CutLogLines(m, {}, true), (std::vector<std::string>{"Log of cuts:", " ", " Nothing to report"}));
  EXPECT_EQ(CutLogLines(m, {}, false), (std::vector<std::string>{"Log of cuts:", " "}));
}

TEST(Certificate, TheTypedNumberIsCheckedBeforeItIsRounded) {
  Model m;
  TournamentBuilder(m).Players(10);
  EXPECT_EQ(CertificateNumber(m, "10"), 10);
  EXPECT_EQ(CertificateNumber(m, "10.4"), std::nullopt);  // above the players, though it rounds to 10
  // Would round to 1, but is below 1 as typed.
  EXPECT_EQ(CertificateNumber(m, "0.6"), std::nullopt);
  EXPECT_EQ(CertificateNumber(m, "2.5"), 2);
  EXPECT_EQ(CertificateNumber(m, "99999999999999999999"), std::nullopt);
  EXPECT_EQ(CertificateNumber(m, ""), std::nullopt);
}

TEST(Certificate, RefusalBeforeTheEnd) {
  Model m;
  TournamentBuilder b(m);
  b.Players(4).Rounds(3).Table(1, 1, 2, 2, 0).Table(1, 3, 4, 2, 0);
  ScriptedPlatform p;
  p.Expect(
      "This certificate is available when the tournament is completed\rMaybe your setup is not correct "
      "(number of rounds)");
  EXPECT_FALSE(PassesGates(m, p, CertificateGates()));
  // A pending table in round 2 removes the hint about the setup; the line break before the hint
  // stays in the message.
  b.PendingTable(2, 1, 3);
  p.Expect("This certificate is available when the tournament is completed\r");
  EXPECT_FALSE(PassesGates(m, p, CertificateGates()));
  EXPECT_EQ(p.MessageTexts(),
            (std::vector<std::string>{"This certificate is available when the tournament is completed\r"
                                      "Maybe your setup is not correct (number of rounds)",
                                      "This certificate is available when the tournament is completed\r"}));
}

TEST(Certificate, ARoundWithoutOpponentGivesNoLine) {
  Model m;
  ScriptedPlatform p;
  TournamentBuilder b(m);
  b.Players(4).Rounds(2).Table(1, 1, 2, 2, 0).Table(2, 1, 3, 2, 0).Table(2, 2, 4, 2, 0);
  // Player 3 and 4 sat round 1 out without a bye (enrolled late).
  const std::vector<std::string> lines = CertificateLines(m, p, 3, {});
  const auto perf = std::find(lines.begin(), lines.end(), "   Swiss-Draw performance:");
  ASSERT_NE(perf, lines.end());
  // Skips the heading and the line below it, then compares to the end, so an extra line for round
  // 1 would fail. The table was entered as 2-0 for player 1 and reads 0-2 from the side of player
  // 3.
  EXPECT_EQ(std::vector<std::string>(perf + 2, lines.end()),
            (std::vector<std::string>{std::string(18, ' ') + " 0-2  against Player 1"}));
}

}  // namespace
}  // namespace tavrock
