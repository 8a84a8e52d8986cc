// The summary's playoff block and headings by the part of a double, which
// the golden cases do not reach.
#include "reports/tournament_summary.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../core/file_fixture.h"
#include "report_case.h"
#include "results/playoff/playoff_files.h"
#include "scripted_platform.h"

namespace tavrock {
namespace {

testing::ReportCase Sanctioned() {
  return testing::ReadReportCase(std::string(TAVROCK_TEST_DATA) + "/single_sanctioned/tournament.txt");
}

// Ten lines from the playoff heading on (the line above the first underline).
std::vector<std::string> PlayoffBlock(const std::vector<std::string>& lines) {
  // The search starts at the second line so that the step back to the heading stays inside the
  // vector. The lines must not be empty.
  const auto underline = std::find_if(lines.begin() + 1, lines.end(), [](const std::string& l) {
    return !l.empty() && l.find_first_not_of('=') == std::string::npos;
  });
  const auto from = underline - 1;
  return std::vector<std::string>(from, std::min(from + 10, lines.end()));
}

// Sets the scores of the third place match. It lies in slots 3 and 4 of stage 2, whose score
// column is 3 x 2 = 6; slots 1 and 2 of that column hold the final.
void ThirdPlace(testing::ReportCase& c, int s3, int s4) {
  c.M.T.Playoff.at(3, 6) = s3;
  c.M.T.Playoff.at(4, 6) = s4;
}

TEST(TournamentSummary, ThirdPlaceWonInTheWindowAndOnPaper) {
  testing::ReportCase c = Sanctioned();
  c.M.Language = 3;  // the window's labels of a third place won by slot 3 stay English
  ThirdPlace(c, 2, 1);
  std::vector<std::string> block = PlayoffBlock(TournamentSummaryLines(c.M, true, std::nullopt));
  ASSERT_GE(block.size(), 7u);
  EXPECT_EQ(block[5], "3rd place  Gus Holm (won 2-1)");
  EXPECT_EQ(block[6], "4th place  Anna Berg");
  // Now slot 4 wins, so the names change places and the score is turned to put the winner first:
  // 0-2 in the grid reads 2-0. The labels follow language 3 again.
  ThirdPlace(c, 0, 2);
  block = PlayoffBlock(TournamentSummaryLines(c.M, true, std::nullopt));
  EXPECT_EQ(block[5], "3e place   Anna Berg (won 2-0)");
  EXPECT_EQ(block[6], "4e place   Gus Holm");
  // On paper both cases take the catalogue's labels.
  ThirdPlace(c, 2, 1);
  ScriptedPlatform p;
  // The page is copied because the report it comes from is a temporary that ends with this
  // statement.
  const PrintedPage page = TournamentSummaryPages(c.M, p, true).Pages()[0];
  EXPECT_NE(std::find(page.begin(), page.end(), "3e place   Gus Holm (won 2-1)"), page.end());
}

TEST(TournamentSummary, NoThirdPlaceLinesForEqualScoresOrOneNine) {
  // An even score, a 9 on one side and an unplayed 0-0 all count as undecided. 9-2 is the telling
  // pair, since a plain comparison would find a winner in it.
  for (const auto& [s3, s4] : {std::pair{1, 1}, std::pair{9, 2}, std::pair{0, 0}}) {
    testing::ReportCase c = Sanctioned();
    ThirdPlace(c, s3, s4);
    const std::vector<std::string> block = PlayoffBlock(TournamentSummaryLines(c.M, true, std::nullopt));
    EXPECT_EQ(block[5], " ") << s3 << "-" << s4;
    // The closing sentence moves up to the place where the fourth place line stands when the match
    // is decided.
    EXPECT_EQ(block[6], "The final rounds was a single-elimination with 4 players.");
  }
}

TEST(TournamentSummary, AnUndecidedFinalEndsTheBlock) {
  testing::ReportCase c = Sanctioned();
  // With both scores of the final at 0 there is no winner to name, and the Swiss heading follows
  // straight after the one explaining line.
  c.M.T.Playoff.at(1, 6) = 0;
  c.M.T.Playoff.at(2, 6) = 0;
  const std::vector<std::string> block = PlayoffBlock(TournamentSummaryLines(c.M, true, std::nullopt));
  EXPECT_EQ(
      std::vector<std::string>(block.begin(), block.begin() + 6),
      (std::vector<std::string>{"Final result:", "=============", " ",
                                "Single-elimination not performed or completed.", " ", "Swiss-Draw Top 8:"}));
}

TEST(TournamentSummary, TournamentOneOfADoubleHasNoTopEightHeading) {
  testing::ReportCase c = Sanctioned();
  // A partner code that differs from the tournament's own code is what makes this a double. In a
  // single tournament ReadReportCase sets both alike.
  c.M.T.Round.PartnerCode = "K418";
  const std::vector<std::string> lines = TournamentSummaryLines(c.M, true, std::nullopt);
  EXPECT_EQ(PlayoffBlock(lines)[0], "Final result of tournament 1:");
  // The whole summary is searched, since the heading could also stand outside the ten lines of the
  // block.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("Top 8:") != std::string::npos; }),
            0);
  // With role 2 the same data is headed as the result of the whole double.
  c.M.T.Round.DoubleRole = 2;
  const std::vector<std::string> second = TournamentSummaryLines(c.M, true, std::nullopt);
  EXPECT_EQ(PlayoffBlock(second)[0], "Final result of the double tournament:");
}

TEST(TournamentSummary, ProvisionalHeadingAndAnExistingEmptyCutLog) {
  testing::ReportCase c = Sanctioned();
  c.M.T.Setup.RoundsPlanned = 4;
  // An empty vector means that the log exists without lines, so its heading is still printed.
  // std::nullopt, used in the other tests, means that there is no log.
  const std::vector<std::string> lines = TournamentSummaryLines(c.M, false, std::vector<std::string>{});
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Provisional Swiss-Draw Top 8:"), lines.end());
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
            (std::vector<std::string>{"Log of cuts:", "============", " "}));
}

TEST(TournamentSummary, TheViewDropsAProvisionalPairingOnly) {
  for (const bool decided : {false, true}) {
    testing::TempDir dir;
    testing::ReportCase c = Sanctioned();
    c.M.DataDir = dir.Path();
    c.M.T.PlayoffPath = dir.Path() + "K417elim.dat";
    c.M.T.Setup.RoundsPlanned = 4;  // the Swiss part is not complete
    // The grid is a copy, so clearing its score columns 3, 6, 9 and 12 changes the file written
    // below and not the model.
    PlayoffGrid grid = c.M.T.Playoff;
    if (!decided)
      for (int slot = 1; slot <= 16; ++slot)
        for (int stage = 1; stage <= 4; ++stage) grid.at(slot, 3 * stage) = 0;
    // An empty string is the success value of the write. Without this check a failed write would
    // look like a dropped pairing further down.
    ASSERT_EQ(WritePlayoffFileAt(c.M.T.PlayoffPath, 4, grid), "");
    ScriptedPlatform p;
    p.Expect("According to Setup the tournament is not completed yet");
    EXPECT_TRUE(ConfirmSummaryView(c.M, p));
    // The file survives exactly when scores were entered. A pairing without scores can be drawn
    // again, but results already played must not be lost by opening the view.
    EXPECT_EQ(dir.Exists("K417elim.dat"), decided);
    ASSERT_EQ(p.Messages.size(), 1u);
    EXPECT_EQ(p.Messages[0].Text, "According to Setup the tournament is not completed yet");
    EXPECT_EQ(p.Messages[0].Title, "Provisional Tournament Summary");
    EXPECT_EQ(p.Messages[0].Icon, MsgIcon::Information);
  }
}

TEST(TournamentSummary, NoSummaryWithoutACompletedRoundOrWithSevenActivePlayers) {
  testing::ReportCase c = Sanctioned();
  ScriptedPlatform p;
  c.M.DataDir = "/nonexistent/";
  c.M.T.Setup.RoundsPlanned = 4;
  c.M.T.Round.RoundsCompleted = 0;
  p.Expect("According to Setup the tournament is not completed yet");
  EXPECT_FALSE(ConfirmSummaryView(c.M, p));
  // The view stops after the one notice; the missing completed round adds no message of its own.
  EXPECT_EQ(p.Messages.size(), 1u);
  // Rounds planned and completed now agree, which leaves the seven active players, one below the
  // limit, as the only ground for refusal.
  c.M.T.Round.RoundsCompleted = 3;
  c.M.T.Setup.RoundsPlanned = 3;
  c.M.T.ActivePlayers = 7;
  p.Expect("Less than 8 active players left");
  EXPECT_FALSE(ConfirmSummaryView(c.M, p));
  p.Expect("Less than 8 active players left");
  // Printing is refused for the same reason as viewing, so both entry points must keep the check.
  EXPECT_FALSE(ConfirmSummaryPrint(c.M, p));
  EXPECT_EQ(p.MessageTexts().back(), "Less than 8 active players left");
  EXPECT_TRUE(p.Messages.back().Beep);
}

}  // namespace
}  // namespace tavrock
