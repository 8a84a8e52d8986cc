// The bracket printout of the playoff's first round.

#include "results/playoff/playoff_bracket.h"

#include <gtest/gtest.h>

#include "playoff_fixture.h"
#include "results/playoff/playoff_pairing.h"

namespace tavrock {
namespace {

using testing::PlayoffFixture;

// Compares the playoff bracket character by character, first as bare lines built from made-up
// entries, then as a page printed through the scripted platform. The line tests need no
// tournament: they hand entries in slot order straight to the line builder. The print tests run
// the pairing first, because the printout takes its entries from the seeding list the pairing
// leaves on disk. The font and printer dialogs are answered from queues that the fixture fills in
// advance.
std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// The number is the slot k while the seed comes from the seed order, so the two differ: for n = 4,
// slot 2 gives seed 4, number 2 and name P2. Mixing them up would show in the lines.
std::vector<SeedingEntry> Entries(int n) {
  std::vector<SeedingEntry> e;
  for (int k = 1; k <= n; ++k) e.push_back({PlayoffSeedOrder(n, k), k, "P" + std::to_string(k)});
  return e;
}

TEST(PlayoffBracketLinesTest, FourEntries) {
  // An entry: 5 blanks, seed in 2, " (", number in 3, ") ", the name from
  // column 15; "________" in 38-45, bars from column 46.
  const std::string e1 = "      1 (  1) P1";
  const std::string e2 = "      4 (  2) P2";
  const std::string e3 = "      3 (  3) P3";
  const std::string e4 = "      2 (  4) P4";
  // e1 is 16 characters long, so 21 blanks bring the underscores to column 38, and 29 blanks bring
  // the bar after e2 to column 46. The last line must have no trailing blanks.
  EXPECT_EQ(
      PlayoffBracketLines(Entries(4)),
      (std::vector<std::string>{e1 + Blanks(37 - e1.size()) + "________", e2 + Blanks(45 - e2.size()) + "|",
                                Blanks(45) + "|--------", e3 + Blanks(37 - e3.size()) + "________|", e4}));
}

TEST(PlayoffBracketLinesTest, EightEntriesJoinTheSemiFinals) {
  const std::vector<std::string> lines = PlayoffBracketLines(Entries(8));
  // Two lines a match and one join between neighbouring matches: 8 + 3 = 11. Sixteen entries give
  // 16 + 7 = 23 by the same count.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[2], Blanks(45) + "|--------");
  EXPECT_EQ(lines[3], "      5 (  3) P3" + Blanks(21) + "________|        |");
  // 16 characters and 38 blanks put the bar in column 55, which belongs to the next stage.
  EXPECT_EQ(lines[4], "      4 (  4) P4" + Blanks(38) + "|");
  EXPECT_EQ(lines[5], Blanks(54) + "|--------");
  EXPECT_EQ(lines[6], "      3 (  5) P5" + Blanks(21) + "________" + Blanks(9) + "|");
  EXPECT_EQ(lines[7], "      6 (  6) P6" + Blanks(29) + "|        |");
  EXPECT_EQ(lines[8], Blanks(45) + "|--------");
  EXPECT_EQ(lines[9], "      7 (  7) P7" + Blanks(21) + "________|");
  EXPECT_EQ(lines[10], "      2 (  8) P8");
}

TEST(PlayoffBracketLinesTest, SixteenEntriesReachTheFinal) {
  const std::vector<std::string> lines = PlayoffBracketLines(Entries(16));
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[8], Blanks(45) + "|--------" + Blanks(9) + "|");  // line 9: D at 46, B at 64
  EXPECT_EQ(lines[11], Blanks(63) + "|--------");                   // line 12: the final's join
  EXPECT_EQ(lines[15].substr(37), "________|        |        |");   // line 16
  EXPECT_EQ(lines[22], "      2 ( 16) P16");
}

TEST(PlayoffBracketLinesTest, NoBracketForAnyOtherCount) {
  EXPECT_TRUE(PlayoffBracketLines(Entries(0)).empty());
  // Six entries would pair off without a remainder, yet six is no bracket size, so the answer is
  // empty and not a partial drawing.
  std::vector<SeedingEntry> six(6, SeedingEntry{1, 1, "X"});
  EXPECT_TRUE(PlayoffBracketLines(six).empty());
}

// One font and one printer answer are queued, enough for a single printout.
struct BracketPrint : PlayoffFixture {
  BracketPrint() : PlayoffFixture({3, 1, 2, 4}) {
    M.T.PageHeader = "Cup 20.12.2026 ";
    P.Fonts.push_back(PrinterFont{});
    P.Printers.push_back(true);
  }
};

TEST(PrintPlayoffBracketTest, OnePageFromTheSeedingList) {
  BracketPrint f;
  ASSERT_EQ(BuildPlayoffPairing(f.M, f.P, "4").Result, PairingResult::Paired);
  ASSERT_TRUE(PrintPlayoffBracket(f.M, f.P));
  ASSERT_EQ(f.P.PrintJobs.size(), 1u);
  ASSERT_EQ(f.P.PrintJobs[0].Pages.size(), 1u);
  const PrintedPage& page = f.P.PrintJobs[0].Pages[0];
  std::vector<std::string> head(page.begin(), page.begin() + 16);
  EXPECT_EQ(head, (std::vector<std::string>{
                      "", "Cup 20.12.2026 14:30:00 Page 1", "", Blanks(14) + " Single-Elimination Playoff ",
                      "", Blanks(15) + "Method: By standings", "", "", "", "", "", "", "", "", "", ""}));
  ASSERT_EQ(page.size(), 21u);
  // 14 columns before the name and the eight characters of the name make 22; the underscores
  // behind them are left to the line tests.
  EXPECT_EQ(page[16].substr(0, 22), "      1 (  3) Player 3");
  EXPECT_EQ(page[20], "      2 (  1) Player 1");
  EXPECT_EQ(f.P.Beeps, 0);
}

TEST(PrintPlayoffBracketTest, ProvisionalAndExchangedByTheOrganizers) {
  BracketPrint f;
  // Two of three rounds completed make the pairing provisional, which changes the title; the
  // exchange below changes the method line.
  f.M.T.Round.RoundsCompleted = 2;
  PairingOutcome out = BuildPlayoffPairing(f.M, f.P, "4");
  // The first call marks a row and the second swaps. Rows 0 and 3 are separators, so rows 1 and 4
  // are slots 1 and 3.
  ExchangePlayoffPlayers(f.M, f.P, out.ListRows, 1);
  ExchangePlayoffPlayers(f.M, f.P, out.ListRows, 4);
  ASSERT_TRUE(PrintPlayoffBracket(f.M, f.P));
  const PrintedPage& page = f.P.PrintJobs[0].Pages[0];
  EXPECT_EQ(page[3], Blanks(15) + "Provisional Single-Elimination Playoff Pairing");
  EXPECT_EQ(page[5], Blanks(15) + "Method: By tournament organizers");
  // The exchanged entries carry their own seeds to their new lines.
  EXPECT_EQ(page[16].substr(0, 22), "      3 (  2) Player 2");
  EXPECT_EQ(page[19].substr(0, 22), "      1 (  3) Player 3");
}

TEST(PrintPlayoffBracketTest, NoSeedingListOrACancelledDialogBeeps) {
  BracketPrint f;
  EXPECT_FALSE(PrintPlayoffBracket(f.M, f.P));
  EXPECT_EQ(f.P.Beeps, 1);
  EXPECT_EQ(f.P.Fonts.size(), 1u);                            // no dialog was shown
  f.Dir.Write("krxsepo.dat", "\"By standings\"\r\n1,2\r\n");  // cut off
  EXPECT_FALSE(PrintPlayoffBracket(f.M, f.P));
  EXPECT_EQ(f.P.Beeps, 2);
  f.Dir.Write("krxsepo.dat", "\"By standings\"\r\n");
  f.P.Fonts.front() = std::nullopt;
  EXPECT_FALSE(PrintPlayoffBracket(f.M, f.P));
  EXPECT_EQ(f.P.Beeps, 3);
  EXPECT_TRUE(f.P.PrintJobs.empty());
  EXPECT_TRUE(f.P.Messages.empty());
  EXPECT_EQ(f.P.Printers.size(), 1u);  // no print dialog either
  // The printer answer is left over because no refusal got as far as that dialog.
  f.P.Printers.clear();
}

}  // namespace
}  // namespace tavrock
