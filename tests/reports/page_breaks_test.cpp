// Where the printed reports break their pages, at the counts that matter.

#include <gtest/gtest.h>

#include "core/standings.h"
#include "reports/master_list.h"
#include "reports/progress_report.h"
#include "reports/sanctioned_report.h"
#include "reports/tournament_summary.h"
#include "scripted_platform.h"
#include "tournament_builder.h"

namespace tavrock {
namespace {

using testing::TournamentBuilder;

constexpr std::size_t HeaderLines = 7;  // header B, the title and the column line of the sanctioned reports

std::vector<std::size_t> BodySizes(const std::vector<PrintedPage>& pages, std::size_t header) {
  std::vector<std::size_t> sizes;
  for (const PrintedPage& page : pages) sizes.push_back(page.size() - header);
  return sizes;
}

TEST(MasterListPages, FiftyOnePlayersToAPageAndNoPageWithTheHeaderAlone) {
  struct Case {
    int players;
    std::vector<std::size_t> perPage;
  };
  for (const Case& c : {Case{51, {51}}, Case{52, {51, 1}}, Case{102, {51, 51}}}) {
    Model m;
    ScriptedPlatform p;
    TournamentBuilder(m).Sanctioned().Players(c.players);
    EXPECT_EQ(BodySizes(MasterListPages(m, p).Pages(), HeaderLines), c.perPage) << c.players << " players";
  }
}

TEST(MasterListPages, ByesAndRemarks) {
  Model m;
  ScriptedPlatform p;
  TournamentBuilder b(m);
  b.Sanctioned().Rounds(8).Players(3).Status(2, 8).Status(3, StatusDeleted);
  m.T.Players[1].UpfrontByes = 2;
  m.T.Players[1].MemberNo = "4711";
  const PrintedPage page = MasterListPages(m, p).Pages()[0];
  const std::string b11(11, ' ');
  // number in 4, a blank, the name in 23, 5 blanks, the member number in 8, the byes in 4
  EXPECT_EQ(page[7],
            b11 + "   1 Player 1" + std::string(15, ' ') + std::string(5, ' ') + "    4711" + "   2");
  EXPECT_EQ(page[8], b11 + "   2 Player 2" + std::string(15 + 5 + 8 + 4, ' ') + "  Drop-out / 8");
  EXPECT_EQ(page[9], b11 + "   3 Player 3" + std::string(15 + 5 + 8 + 4, ' ') + "  Deleted");
}

// One round of `tables` decided tables among 2 x tables players, then
// `secondRound` more tables in round 2.
Model Rounds(int tables, int secondRound) {
  Model m;
  TournamentBuilder b(m);
  b.Sanctioned().Rounds(secondRound > 0 ? 2 : 1).Players(2 * tables);
  for (int t = 0; t < tables; ++t) b.Table(1, 2 * t + 1, 2 * t + 2, 2, 0);
  for (int t = 0; t < secondRound; ++t) b.Table(2, 2 * t + 1, 2 * t + 2, 0, 2);
  return m;
}

TEST(SanctionedReportPages, OneColumnBreaksAfterFiftyOneLinesAndForEachRound) {
  ScriptedPlatform p;
  {
    Model m = Rounds(60, 0);
    EXPECT_EQ(
        BodySizes(SanctionedReportPages(m, p, SanctionedLayout::OneColumnFormat, false).Pages(), HeaderLines),
        (std::vector<std::size_t>{51, 9 + 1}));  // the closing empty line of the Swiss part
  }
  {
    Model m = Rounds(51, 3);
    const auto pages = SanctionedReportPages(m, p, SanctionedLayout::OneColumnFormat, false).Pages();
    EXPECT_EQ(BodySizes(pages, HeaderLines), (std::vector<std::size_t>{51, 3 + 1}));
    EXPECT_EQ(pages[1][1], "KRX 2.33   Test Open    Page  2 ");
    // 15 blanks, the round in 3, 3 blanks, two member numbers (empty) in 9 each
    EXPECT_EQ(pages[1][7], std::string(15, ' ') + "  2" + std::string(3 + 9 + 9, ' '));
  }
}

TEST(SanctionedReportPages, CompressedSetsThreeToALineAndAnEmptyLineAfterEachRound) {
  ScriptedPlatform p;
  Model m = Rounds(4, 2);
  const PrintedPage page = SanctionedReportPages(m, p, SanctionedLayout::CompressedFormat, false).Pages()[0];
  EXPECT_EQ(PrintedPage(page.begin() + HeaderLines, page.end()),
            (PrintedPage{"  1   " + std::string(3 * 19, ' '), "  1   " + std::string(19, ' '), "",
                         "  2   " + std::string(2 * 19, ' '), "", ""}));
}

TEST(SanctionedReportPages, TheLayoutQuestionAsksAgainUntilOneOrThree) {
  Model m;
  ScriptedPlatform p;
  p.Inputs = {std::string("2"), std::string("a"), std::string("1.5"), std::string(" 3 ")};
  EXPECT_EQ(AskSanctionedLayout(m, p), SanctionedLayout::CompressedFormat);
  EXPECT_EQ(p.InputPrompts[0],
            "1 column/1 page per round or 3 columns compressed format?\r\rPlease enter 1 or 3");
  p.Inputs = {std::string("")};
  EXPECT_EQ(AskSanctionedLayout(m, p), std::nullopt);
  p.Inputs = {std::nullopt};
  EXPECT_EQ(AskSanctionedLayout(m, p), std::nullopt);
}

// Point score, one completed round: `byes` players sit out with a bye, the
// other 12 play six tables; `dropped` of the players who played dropped
// out after it.
Model SummaryField(int byes, int dropped) {
  Model m;
  TournamentBuilder b(m);
  b.Rounds(1).Players(12 + byes);
  for (int t = 0; t < 6; ++t) b.Table(1, 2 * t + 1, 2 * t + 2, 2, 0);
  for (int k = 0; k < byes; ++k) b.Bye(1, 13 + k);
  for (int k = 0; k < dropped; ++k) b.Status(1 + k, 1);
  CalcStandings(m);
  return m;
}

// The page on which a line first appears (1-based), 0 when it does not.
int PageOf(const std::vector<PrintedPage>& pages, const std::string& line) {
  for (std::size_t i = 0; i < pages.size(); ++i)
    for (const std::string& l : pages[i])
      if (l == line) return static_cast<int>(i) + 1;
  return 0;
}

TEST(TournamentSummaryPages, DropOutsMoveToANewPageAfterFortyEightCountedLines) {
  // Counted before the byes: rounds line 3, top-eight heading 2, columns 3,
  // eight rows, the ordered-pairing block 4: 20. Then one per bye line.
  ScriptedPlatform p;
  Model stays = SummaryField(27, 0);
  Model moves = SummaryField(28, 0);
  EXPECT_EQ(PageOf(TournamentSummaryPages(stays, p, false).Pages(), "Drop-outs:"), 1);
  const auto pages = TournamentSummaryPages(moves, p, false).Pages();
  EXPECT_EQ(PageOf(pages, "Drop-outs:"), 2);
  EXPECT_EQ(pages[1][3], "               Tournament Summary");
  EXPECT_EQ(pages[1][5], "Drop-outs:");
}

TEST(TournamentSummaryPages, PlayerSummaryMovesAfterFortyFourCountedLines) {
  // 20 + byes, then the drop-outs heading 3 and one line per drop-out.
  ScriptedPlatform p;
  EXPECT_EQ(PageOf(TournamentSummaryPages(SummaryField(19, 1), p, false).Pages(), "Player Summary:"), 1);
  EXPECT_EQ(PageOf(TournamentSummaryPages(SummaryField(20, 1), p, false).Pages(), "Player Summary:"), 2);
}

TEST(TournamentSummaryPages, ByeLineThatReachesFiftyOneEndsItsPage) {
  ScriptedPlatform p;
  Model m = SummaryField(40, 0);  // 20 + 31 = 51 at bye line 31
  const auto pages = TournamentSummaryPages(m, p, false).Pages();
  ASSERT_GE(pages.size(), 2u);
  EXPECT_EQ(pages[0].back(), "Round  1:  43 Player 43");
  EXPECT_EQ(pages[1][5], "Round  1:  44 Player 44");
}

TEST(TournamentSummary, TopEightPassesOverPlayersWhoAreNotActive) {
  Model m = SummaryField(0, 0);
  const int best = m.T.Standings[1].PlayerNo;
  m.T.Players[static_cast<std::size_t>(best)].StatusCode = 1;
  const std::vector<TopEightRow> top = TopEight(m);
  ASSERT_EQ(top.size(), 8u);
  EXPECT_EQ(top[0].PlayerNo, m.T.Standings[2].PlayerNo);
  m.T.Standings.resize(5);  // fewer ranked positions than eight active players
  EXPECT_EQ(TopEight(m).size(), 3u);
}

TEST(ProgressReportPages, BlocksBreakAboveFiftyLessTheRounds) {
  ScriptedPlatform p;
  for (int players : {50, 60}) {
    Model m;
    TournamentBuilder b(m);
    b.Rounds(1).Players(players);
    for (int t = 0; t < players / 2; ++t) b.Table(1, 2 * t + 1, 2 * t + 2, 2, 0);
    // Each block: one counted entry and its counted empty line; a new page
    // once a block ends above 49, so 25 players to a page; the last block
    // ending above it starts no page.
    const auto pages = ProgressReportPages(m, p).Pages();
    EXPECT_EQ(pages.size(), players == 50 ? 2u : 3u);
    EXPECT_EQ(pages[0].size(), 7u + 50u);
  }
}

TEST(ProgressReport, SizeEstimateCountsDeletedPlayers) {
  Model m;
  TournamentBuilder b(m);
  b.Players(10).Status(9, StatusDeleted).Status(10, StatusDeleted).Counters(3, 3, 3);
  EXPECT_EQ(ProgressReportPageEstimate(m), 1);
  b.Players(120).Counters(5, 5, 5);
  EXPECT_EQ(ProgressReportPageEstimate(m), 14);
}

}  // namespace
}  // namespace tavrock
