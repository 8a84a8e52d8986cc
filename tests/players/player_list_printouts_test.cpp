// The player lists on paper: golden pages of a small field, sanctioned and
// not, rating-adjusting and not, and the page breaks at each list's count.

#include "players/player_list_printouts.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/files/atomic_file.h"
#include "core/files/tournament_files.h"
#include "player_lists_fixture.h"
#include "row_names.h"
#include "test_dir.h"

namespace tavrock {
namespace {

using Lines = std::vector<std::string>;
using testing::PlayerListsTest;

// The first list is taken by value, so the page header and the fixture's const title lines stay
// unchanged, and calls can be nested to stack header, titles and rows.
Lines Join(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The model m, the scripted printer p and the builder b come from the base fixture. The title
// blocks here are four lines each; with the three lines of Header they put the first row at index
// 7 of a page.
class PlayerListPrintoutsTest : public PlayerListsTest {
 protected:
  Lines Titles(const std::string& title, const std::string& columns) const {
    return {title, "", columns, ""};
  }
  const Lines master = {"       Master list", "",
                        "Number Name                        Member Rating Byes Remarks", ""};
  // One more blank stands before Member than on the master list, and the rows of this list are
  // wider at the same place. The headings can't be shared.
  const Lines byName = {"Players sorted by name", "",
                        "Number Name                         Member Rating Byes Remarks", ""};
  // There is no Remarks column, so a row ends at the byes, or at the rating when the player has
  // none.
  const Lines byRating = {"Players sorted by rating", "",
                          "Number Name                         Member Rating Byes", ""};
};

TEST_F(PlayerListPrintoutsTest, MasterListSanctionedAndRatingAdjusting) {
  // The first argument is sanctioned, the second rating-adjusting.
  MakeField(true, true);
  const std::vector<PrintedPage> pages = PlayerMasterListPages(m, p, PlayerMasterListRows(m));
  // An assertion rather than an expectation, because pages[0] is read next and must exist.
  ASSERT_EQ(pages.size(), 1u);
  // Lines are compared whole, so trailing blanks count: Carl Dahl has neither byes nor a remark,
  // yet his row ends in blanks. Deleted and removed players keep their place in number order.
  EXPECT_EQ(pages[0], Join(Join(Header(1), master),
                           {
                               "   1   Carl Dahl                  1234567  1850      ",
                               "   2   Anna Berg                    00012  1720   1    Drop-out / 3",
                               "   3   Bo Ek                               1600        Deleted",
                               "   4   Dan Lund                     55555  1720   2    Missed the cut",
                               "   5   Eva Moe                   87654321  2010        Removed",
                           }));
}

// Without ratings the rating field is 6 blanks, so the byes and remarks
// stand where they stand with ratings.
TEST_F(PlayerListPrintoutsTest, MasterListNeitherSanctionedNorRatingAdjusting) {
  // Turning both flags off blanks the ratings only; the member numbers and the column headings are
  // expected as before.
  MakeField(false, false);
  const std::vector<PrintedPage> pages = PlayerMasterListPages(m, p, PlayerMasterListRows(m));
  EXPECT_EQ(pages[0], Join(Join(Header(1), master),
                           {
                               "   1   Carl Dahl                  1234567            ",
                               "   2   Anna Berg                    00012         1    Drop-out / 3",
                               "   3   Bo Ek                                           Deleted",
                               "   4   Dan Lund                     55555         2    Missed the cut",
                               "   5   Eva Moe                   87654321              Removed",
                           }));
}

TEST_F(PlayerListPrintoutsTest, ByNameLeavesTheDeletedOut) {
  MakeField(true, true);
  const std::vector<PrintedPage> pages = PlayersByNamePages(m, p, PlayersByNameRows(m));
  ASSERT_EQ(pages.size(), 1u);
  // Players keep their own numbers, so the column reads 2, 1, 4, 5. Only the deleted player 3 is
  // gone; the removed one and the one who missed the cut still print.
  EXPECT_EQ(pages[0], Join(Join(Header(1), byName),
                           {
                               "   2   Anna Berg                     00012  1720   1   Drop-out / 3",
                               "   1   Carl Dahl                   1234567  1850      ",
                               "   4   Dan Lund                      55555  1720   2   Missed the cut",
                               "   5   Eva Moe                    87654321  2010       Removed",
                           }));
}

TEST_F(PlayerListPrintoutsTest, ByRatingHighestFirstWithoutRemarks) {
  MakeField(false, true);
  const std::vector<PrintedPage> pages = PlayersByRatingPages(m, p, PlayersByRatingRows(m));
  // The tie at 1720 puts player 4 ahead of player 2, which is neither number nor name order. A
  // change to how the sort treats equal ratings shows up here.
  EXPECT_EQ(pages[0],
            Join(Join(Header(1), byRating), {
                                                "   5   Eva Moe                    87654321  2010",
                                                "   1   Carl Dahl                   1234567  1850",
                                                "   4   Dan Lund                      55555  1720   2",
                                                "   2   Anna Berg                     00012  1720   1",
                                            }));
  MakeField(false, false);
}

TEST_F(PlayerListPrintoutsTest, ByRatingNotRatingAdjustingPrintsBlankRatings) {
  MakeField(true, false);
  const Lines rows = PlayersByRatingRows(m);
  // Eva Moe still leads through her 2010, although the rating itself prints as six blanks. By
  // name, Anna Berg would come first.
  EXPECT_EQ(rows.at(0), "   5   Eva Moe                    87654321      ");
}

TEST_F(PlayerListPrintoutsTest, PreRegistrationsByNameThenNumber) {
  MakeField(false, true);
  // Added out of order on purpose: the two entries named Al First can only be told apart by
  // number, and 666 must come before 777 although it was added later.
  AddPreReg("Zed Last", "", 1600, 0);
  AddPreReg("Al First", "777", 1810, 2);
  AddPreReg("Al First", "666", 1500, 0);
  const std::vector<PrintedPage> pages = PreRegistrationPages(m, p, PreRegistrationRows(m));
  ASSERT_EQ(pages.size(), 1u);
  // Zero byes print as 0 here, while the player lists leave that field blank.
  EXPECT_EQ(pages[0], Join(Header(1), {
                                          "        3 Pre-Registered players not yet enrolled",
                                          "",
                                          "        Name                                Rating Byes",
                                          "",
                                          "        Al First                       666    1500  0",
                                          "        Al First                       777    1810  2",
                                          "        Zed Last                              1600  0",
                                      }));
}

TEST_F(PlayerListPrintoutsTest, PreRegistrationColumnsNameTheNumberSystem) {
  MakeField(true, true);
  AddPreReg("Al First", "12345678", 1810, 2);
  const std::vector<PrintedPage> pages = PreRegistrationPages(m, p, PreRegistrationRows(m));
  // Index 5 is the column line: three header lines, the title and a blank come before it. The
  // number heading fills blanks of the unsanctioned heading, so Rating stays in its column.
  EXPECT_EQ(pages[0].at(5), "        Name                     TSB-Number Rating Byes");
  EXPECT_EQ(pages[0].at(7), "        Al First                  12345678    1810  2");
}

struct BreakCase {
  std::string Name;
  int Rows;
  // Expected body rows of each page in order; a 0 stands for a page with its header only.
  std::vector<std::size_t> RowsPerPage;
};

class PageBreaks : public PlayerListPrintoutsTest, public ::testing::WithParamInterface<BreakCase> {};

std::vector<std::size_t> BodySizes(const std::vector<PrintedPage>& pages) {
  std::vector<std::size_t> sizes;
  // The 7 is three header lines plus four title lines, which holds for all the lists measured
  // here. The subtraction is unsigned, so a page shorter than that would give a huge number
  // instead of a negative one.
  for (const PrintedPage& page : pages) sizes.push_back(page.size() - 7);
  return sizes;
}

// The lists by name and by rating hold 51 rows a page; a report whose last
// row fills a page ends with a page of its header only.
TEST_P(PageBreaks, ByNameAndByRating) {
  b.Players(GetParam().Rows);
  EXPECT_EQ(BodySizes(PlayersByNamePages(m, p, PlayersByNameRows(m))), GetParam().RowsPerPage);
  EXPECT_EQ(BodySizes(PlayersByRatingPages(m, p, PlayersByRatingRows(m))), GetParam().RowsPerPage);
}

// The counts lie on both sides of each break: 50 leaves room for one more row, 51 fills the page
// and opens an empty one, 52 puts one row on it. 101 and 102 do the same for the second page.
INSTANTIATE_TEST_SUITE_P(Cases, PageBreaks,
                         ::testing::Values(BreakCase{"One", 1, {1}}, BreakCase{"Fifty", 50, {50}},
                                           BreakCase{"FiftyOne", 51, {51, 0}},
                                           BreakCase{"FiftyTwo", 52, {51, 1}},
                                           BreakCase{"HundredOne", 101, {51, 50}},
                                           BreakCase{"HundredTwo", 102, {51, 51, 0}}),
                         testing::ByName());

// Page 1 of the master list holds 50 rows (its counter starts at 1), later
// pages 51.
TEST_F(PlayerListPrintoutsTest, MasterListBreaksAfterFiftyOnPageOne) {
  struct Case {
    int rows;
    std::vector<std::size_t> pages;
  };
  // With 101 players, 50 go on page 1 and 51 fill page 2, so an empty third page follows; the
  // 102nd player lands on that page.
  for (const Case& c :
       {Case{50, {50, 0}}, Case{51, {50, 1}}, Case{101, {50, 51, 0}}, Case{102, {50, 51, 1}}}) {
    // The model is reused from round to round, so the expected sizes hold only if this call
    // replaces the previous field rather than adding to it.
    b.Players(c.rows);
    EXPECT_EQ(BodySizes(PlayerMasterListPages(m, p, PlayerMasterListRows(m))), c.pages) << c.rows;
  }
}

// The counter starts at the 7 header lines on every page: 44 rows a page,
// and the count in the title of every page.
TEST_F(PlayerListPrintoutsTest, PreRegistrationsBreakAfterFortyFour) {
  b.Players(1);
  // Adding 100 gives every name three digits, so text order equals the order of adding. With plain
  // numbers, "Pre 10" would sort before "Pre 2" and the last row would be another one.
  for (int i = 1; i <= 45; ++i) AddPreReg("Pre " + std::to_string(100 + i), "", 1600, 0);
  std::vector<PrintedPage> pages = PreRegistrationPages(m, p, PreRegistrationRows(m));
  // 7 header lines and 44 rows bring the counter to 51, the same value the master list reaches
  // with 1 and 50.
  EXPECT_EQ(BodySizes(pages), (std::vector<std::size_t>{44, 1}));
  EXPECT_EQ(pages[1].at(3), "        45 Pre-Registered players not yet enrolled");
  EXPECT_EQ(pages[1].at(7), "        Pre 145                               1600  0");
  m.T.PreRegs.pop_back();
  // The count is kept apart from the vector, so both must be lowered together.
  m.T.PreRegCount = 44;
  EXPECT_EQ(BodySizes(PreRegistrationPages(m, p, PreRegistrationRows(m))), (std::vector<std::size_t>{44, 0}));
}

// The commands: a cancelled font or print dialog prints nothing and says
// nothing; an accepted one prints the pages in the font chosen.
TEST_F(PlayerListPrintoutsTest, CancelPrintsNothingAndPrintSendsThePages) {
  MakeField(true, true);
  // An empty font answer stands for a cancelled font dialog, so no print answer is queued for this
  // command.
  p.Fonts.push_back(std::nullopt);
  PrintPlayerMasterList(m, p);
  p.Fonts.push_back(PrinterFont{"Courier New", 12});
  // Here the font is accepted and the print dialog refused, the second way to cancel.
  p.Printers.push_back(false);
  PrintPlayersByName(m, p);
  EXPECT_TRUE(p.PrintJobs.empty());
  EXPECT_TRUE(p.Messages.empty());
  p.Fonts.push_back(PrinterFont{"Courier New", 12});
  p.Printers.push_back(true);
  PrintPlayersByRating(m, p);
  ASSERT_EQ(p.PrintJobs.size(), 1u);
  EXPECT_EQ(p.PrintJobs[0].Font.Size, 12);
  // The job must equal the pages built directly from the same model, so the command may not alter
  // them on the way.
  EXPECT_EQ(p.PrintJobs[0].Pages, PlayersByRatingPages(m, p, PlayersByRatingRows(m)));
}

TEST_F(PlayerListPrintoutsTest, PreRegistrationGateReadsTheFileAgain) {
  const std::filesystem::path dir = testing::UniqueTestDir("tavrock_prereg_print_");
  m.DataDir = dir.string() + "/";
  // Called after DataDir is set, so that the tournament files lie in this test's own directory.
  SetTournamentFilePaths(m);
  MakeField(true, true);
  // This entry is in the model but was never saved. The gate must fail all the same and bring the
  // count down to 0, which shows that it goes by the file.
  AddPreReg("In Memory Only", "1", 1600, 0);
  p.Expect("Sorry, no pre-registed players found");
  EXPECT_FALSE(PassesPreRegistrationPrintGates(m, p));
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text, "Sorry, no pre-registed players found");
  EXPECT_TRUE(p.Messages[0].Beep);
  EXPECT_EQ(m.T.PreRegCount, 0);
  // Slot 0 is a filler: records start at index 1, so a count of 1 goes with a vector of two.
  std::vector<PreRegRecord> regs(1);
  regs.push_back({"On File", 1700, 0, "4242", 1});
  ASSERT_TRUE(SavePreRegistrations(m, p, regs, 1));
  EXPECT_TRUE(PassesPreRegistrationPrintGates(m, p));
  EXPECT_EQ(m.T.PreRegCount, 1);
  // A default model has no tournament loaded, and the gate must say so instead of reporting
  // missing players.
  Model none;
  p.Expect("No active tournament loaded");
  EXPECT_FALSE(PassesPreRegistrationPrintGates(none, p));
  EXPECT_EQ(p.Messages.back().Text, "No active tournament loaded");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tavrock
