// The standings printout: its title and heads in both forms, the player
// lines under each scoring system and method, the page breaks, and the
// command with its question.

#include "results/standings_printout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results_fixture.h"

namespace tavrock {
namespace {

using testing::ResultsFixture;
using Lines = std::vector<std::string>;

// Pads a name to the 23 characters of the printed column: "Player 1" gets 15 blanks. The name must
// not be longer, since the unsigned subtraction would wrap round to a huge count.
std::string Name23(const std::string& name) { return name + std::string(23 - name.size(), ' '); }
// The left margin of the column heads and player lines; the title has its own indent.
const std::string five(5, ' ');

// `players` active players ranked by number, points 200 - number,
// resistance 3 x number; tiebreaks set by hand.
void Ranked(ResultsFixture& f, int players, bool pointConversion, int tiebreak = SumOfRatios) {
  f.Make(players, 5, pointConversion, tiebreak);
  // The rounds are set directly and CalcStandings is not run, as it would replace the rows filled
  // in below.
  f.t().Round.CurrentRound = 2;
  f.t().Round.RoundsCompleted = 2;
  f.t().PageHeader = "Desk Open 20-12-2026 ";
  // Rows count from 1, and Make has sized the table to players + 1. Player 1 gets 199 points and
  // resistance 3.
  for (int k = 1; k <= players; ++k) {
    StandingsRow& s = f.t().Standings[static_cast<std::size_t>(k)];
    s.PlayerNo = k;
    s.Points = 200 - k;
    s.Resistance = 3 * k;
  }
}

TEST(StandingsPrintTest, PointScoreLinesAndOneLineHead) {
  ResultsFixture f;
  Ranked(f, 3, false);
  f.t().Players[2].StatusCode = 1;  // dropped out: not printed, the ranks close up
  const std::vector<PrintedPage> pages = BuildStandingsPrintout(f.m, f.p, false);
  ASSERT_EQ(pages.size(), 1u);
  // Seven lines come before the first player: blank, page header, blank, title, blank, column
  // heads, blank. Player 3 moves up to rank 2 but keeps the 197 points and resistance 9 of the
  // third row.
  EXPECT_EQ(pages[0], (Lines{"", "Desk Open 20-12-2026 14:30:00 Page  1 ", "",
                             "                    Standings after round 2", "",
                             five + "Rank   No  Name                    Points Resistance", "",
                             five + "  1     1  " + Name23("Player 1") + "  199        3",
                             five + "  2     3  " + Name23("Player 3") + "  197        9"}));
}

TEST(StandingsPrintTest, FinalTitleEndsInTheSameColumn) {
  ResultsFixture f;
  Ranked(f, 1, false);
  const Lines title = StandingsPrintTitleLines(f.m, true);
  EXPECT_EQ(title[0], "              Final standings after round 2");
  // "Final " adds six characters, so the final title has to start six columns further left to end
  // level with the other.
  EXPECT_EQ(title[0].size(), StandingsPrintTitleLines(f.m, false)[0].size());
}

TEST(StandingsPrintTest, SumOfRatiosFinalAndInterim) {
  ResultsFixture f;
  Ranked(f, 1, true);
  // Ratios are stored as fractions and printed times 100 with three leading digits: 1.75 gives
  // 175.00 and 0.0525 gives 005.25.
  f.t().Standings[1].Tiebreak1 = 1.75;
  f.t().Standings[1].Tiebreak3 = 0.0525;
  EXPECT_EQ(StandingsPrintTitleLines(f.m, true),
            (Lines{"              Final standings after round 2", "",
                   five + "                                         <Tiebreakers>",
                   five + "                                          Match   Duel",
                   five + "Rank   No  Name                    Points Ratio  Ratio", ""}));
  EXPECT_EQ(StandingsPrintLine(f.m, 1, 1, true, '.'),
            five + "  1     1  " + Name23("Player 1") + "  199  175.00 005.25");
  // Without the final form the line ends after the points, and the heads lose the two lines above
  // "Rank".
  EXPECT_EQ(StandingsPrintLine(f.m, 1, 1, false, '.'), five + "  1     1  " + Name23("Player 1") + "  199");
  EXPECT_EQ(StandingsPrintTitleLines(f.m, false)[2], five + "Rank   No  Name                    Points");
}

TEST(StandingsPrintTest, WinPercentageFields) {
  ResultsFixture f;
  Ranked(f, 1, true, WinPercentage);
  StandingsRow& s = f.t().Standings[1];
  s.Tiebreak1 = 0;
  s.Tiebreak2 = 8;
  s.Tiebreak3 = 41.66667;
  EXPECT_EQ(StandingsPrintLine(f.m, 1, 1, true, '.'),
            five + "  1     1  " + Name23("Player 1") + "  199" + "  0.0000" + "  8.0000" + " 41.6667");
  s.Tiebreak1 = 100;  // nine characters: the rest of the line shifts
  // The points start at column 39: margin 5, rank 3, number 6, gap 2 and name 23. The other
  // percentages take eight characters; 100,0000 fills eight by itself and still gets a blank
  // before it.
  EXPECT_EQ(StandingsPrintLine(f.m, 1, 1, true, ',').substr(39), "  199 100,0000  8,0000 41,6667");
  EXPECT_EQ(StandingsPrintTitleLines(f.m, true)[4],
            five + "Rank   No  Name                  Points   Win %   Win %   Win %");
}

TEST(StandingsPrintTest, HalfPointsPaddedToSevenCharacters) {
  ResultsFixture f;
  Ranked(f, 3, false);
  f.t().HalfPoints = 1;
  f.t().Standings[1].Points = 7.5;
  f.t().Standings[2].Points = 12.5;
  f.t().Standings[3].Points = 100.5;
  // With HalfPoints set the points take seven characters in place of five, so 7.50 gets three
  // blanks and 100.50 one.
  EXPECT_EQ(StandingsPrintLine(f.m, 1, 1, false, '.').substr(39, 7), "   7.50");
  EXPECT_EQ(StandingsPrintLine(f.m, 2, 2, false, '.').substr(39, 7), "  12.50");
  EXPECT_EQ(StandingsPrintLine(f.m, 3, 3, false, '.').substr(39, 7), " 100.50");
}

TEST(StandingsPrintTest, UkFinalFormNamesEveryTiebreaker) {
  ResultsFixture f;
  Ranked(f, 1, true);
  f.UseUk();
  EXPECT_EQ(StandingsPrintTitleLines(f.m, true)[4],
            five + "Rank   No  Name                    Points Ratio  Ratio");
  // The terms are margin, rank, number, gap, name, points, gap, match ratio, blank and duel ratio,
  // 59 characters in all.
  EXPECT_EQ(StandingsPrintLine(f.m, 1, 1, true, '.').size(), 5u + 3 + 6 + 2 + 23 + 5 + 2 + 6 + 1 + 6);
}

// Player lines of each page (the lines after the page's heads).
std::vector<int> LinesPerPage(const std::vector<PrintedPage>& pages, std::size_t headLines) {
  std::vector<int> counts;
  // A page must have at least headLines lines, since the subtraction is unsigned.
  for (const PrintedPage& p : pages) counts.push_back(static_cast<int>(p.size() - headLines));
  return counts;
}

TEST(StandingsPrintTest, OneLineHeadHolds51LinesAPage) {
  ResultsFixture f;
  Ranked(f, 120, false);
  const std::vector<PrintedPage> pages = BuildStandingsPrintout(f.m, f.p, false);
  // 120 players make 51 + 51 + 18. The count runs on over the pages, so page 2 opens with rank 52,
  // at index 7 after the heads.
  EXPECT_EQ(LinesPerPage(pages, 7), (std::vector<int>{51, 51, 18}));
  EXPECT_EQ(pages[1][7].substr(5, 3), " 52");
  EXPECT_EQ(pages[1][1], "Desk Open 20-12-2026 14:30:00 Page  2 ");
  EXPECT_EQ(pages[2].back().substr(5, 3), "120");
}

TEST(StandingsPrintTest, ThreeLineHeadHolds50AndALastFullPageIsFollowedByAnEmptyOne) {
  ResultsFixture f;
  Ranked(f, 100, true);
  const std::vector<PrintedPage> pages = BuildStandingsPrintout(f.m, f.p, true);
  // The two extra head lines cost one player line a page. 100 players fill two pages exactly, and
  // the third carries its nine head lines alone.
  EXPECT_EQ(LinesPerPage(pages, 9), (std::vector<int>{50, 50, 0}));
}

TEST(PrintStandingsTest, RefusedWithoutACompletedRound) {
  ResultsFixture f;
  f.Make(4, 3, false);
  f.p.Expect("No rounds completed yet");
  PrintStandings(f.m, f.p);
  EXPECT_EQ(f.p.MessageTexts(), (Lines{"No rounds completed yet"}));
  // A refusal for want of a completed round is shown without a beep, unlike those of the results
  // import.
  EXPECT_FALSE(f.p.Messages[0].Beep);
}

TEST(PrintStandingsTest, QuestionDecidesTheFormBeforeTheLastRound) {
  // Each answer gets a new fixture, so the queued printer replies and the recorded messages of one
  // pass do not mix with the other's.
  for (const MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No}) {
    ResultsFixture f;
    Ranked(f, 2, true);
    f.p.Fonts.push_back(PrinterFont{});
    f.p.Printers.push_back(true);
    f.p.Answers.push_back(answer);
    PrintStandings(f.m, f.p);
    ASSERT_EQ(f.p.Messages.size(), 1u);
    EXPECT_EQ(f.p.Messages[0].Text, "Tiebreakers?");
    EXPECT_EQ(f.p.Messages[0].Buttons, MsgButtons::YesNoDefaultNo);
    EXPECT_EQ(f.p.Messages[0].Icon, MsgIcon::Question);
    ASSERT_EQ(f.p.PrintJobs.size(), 1u);
    // Index 3 is the title line, after a blank, the page header and another blank.
    const std::string& title = f.p.PrintJobs[0].Pages[0][3];
    EXPECT_EQ(title, answer == MsgAnswer::Yes ? "              Final standings after round 2"
                                              : "                    Standings after round 2");
  }
}

TEST(PrintStandingsTest, NoQuestionAfterTheLastPlannedRound) {
  ResultsFixture f;
  Ranked(f, 2, true);
  // Ranked plans five rounds. With two planned and two completed the final form is the one
  // possible choice, so no answer is queued.
  f.t().Setup.RoundsPlanned = 2;
  f.p.Fonts.push_back(PrinterFont{});
  f.p.Printers.push_back(true);
  PrintStandings(f.m, f.p);
  EXPECT_TRUE(f.p.Messages.empty());
  ASSERT_EQ(f.p.PrintJobs.size(), 1u);
  EXPECT_EQ(f.p.PrintJobs[0].Pages[0][3], "              Final standings after round 2");
}

TEST(PrintStandingsTest, CancelledPrinterEndsSilently) {
  ResultsFixture f;
  Ranked(f, 2, true);
  f.p.Fonts.push_back(PrinterFont{});
  // The user cancels the printer choice. Rounds remain and no question has come up, so the printer
  // is chosen before the tiebreakers are asked about.
  f.p.Printers.push_back(false);
  PrintStandings(f.m, f.p);
  EXPECT_TRUE(f.p.Messages.empty());
  EXPECT_TRUE(f.p.PrintJobs.empty());
}

}  // namespace
}  // namespace tavrock
