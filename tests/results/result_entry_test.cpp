// The lists of the result entry window, its info lines and the check of the
// score boxes while they are typed.

#include "results/result_entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "results_fixture.h"
#include "row_names.h"

namespace tavrock {
namespace {

using testing::ResultsFixture;

// Keeps the order of the list, so a comparison with the returned pairs checks the sorting as well
// as the texts and table numbers.
std::vector<std::pair<std::string, int>> Items(const std::vector<ResultEntryItem>& items) {
  std::vector<std::pair<std::string, int>> out;
  for (const ResultEntryItem& i : items) out.emplace_back(i.Text, i.Table);
  return out;
}

using ItemList = std::vector<std::pair<std::string, int>>;

TEST(ResultEntryListsTest, OutstandingListsHoldOnlyTablesWithoutResult) {
  // The last argument of Make selects point conversion; with false the tournament uses the point
  // score.
  ResultsFixture f;
  f.Make(4, 3, true);
  f.Pair(1, 1, 1, 2);
  f.Pair(1, 2, 3, 4);
  f.Result(1, 1, 2, 1);  // 9 and 3 points
  const ResultEntryLists lists = FillResultEntryLists(f.t(), 1, true);
  // The table number is padded to three characters. Table 1 has a result, so both its row and its
  // two players are gone.
  EXPECT_EQ(Items(lists.Tables), (ItemList{{"  2", 2}}));
  EXPECT_EQ(Items(lists.Names), (ItemList{{"Player 3", 2}, {"Player 4", 2}}));
}

TEST(ResultEntryListsTest, AllTablesShowTheRoundPointsOfAResult) {
  ResultsFixture f;
  f.Make(4, 3, true);
  f.Pair(1, 1, 1, 2);
  f.Pair(1, 2, 3, 4);
  f.Result(1, 1, 2, 1);
  const ResultEntryLists lists = FillResultEntryLists(f.t(), 1, false);
  // The row shows round points, not the duels entered: 2-1 in duels is 2 x 3 + 3 = 9 against 1 x 3
  // = 3. A table without a result keeps its number and one space, unlike the bare number of the
  // outstanding list.
  EXPECT_EQ(Items(lists.Tables), (ItemList{{"  1  9-3", 1}, {"  2 ", 2}}));
  EXPECT_EQ(Items(lists.Names),
            (ItemList{{"Player 1", 1}, {"Player 2", 1}, {"Player 3", 2}, {"Player 4", 2}}));
}

TEST(ResultEntryListsTest, PointScoreZeroZeroIsMarkedAndHasNoPoints) {
  ResultsFixture f;
  f.Make(4, 3, false);
  f.Pair(1, 1, 1, 2);
  f.Pair(1, 2, 3, 4);
  f.Result(1, 1, 0, 0);
  f.Result(1, 2, 6, 3);
  // The trailing space after 0-0 is part of the expected text and sets this row apart from a
  // scored one such as 6-3.
  EXPECT_EQ(Items(FillResultEntryLists(f.t(), 1, false).Tables),
            (ItemList{{"  1  0-0 ", 1}, {"  2  6-3", 2}}));
  // A 0-0 is a result: the table leaves the outstanding list.
  EXPECT_TRUE(FillResultEntryLists(f.t(), 1, true).Tables.empty());
}

TEST(ResultEntryListsTest, NamesSortWithoutRegardToCase) {
  ResultsFixture f;
  // A plain byte comparison would give Alice, Dave, bob, carl, since capitals come before small
  // letters in ASCII.
  f.Make(4, 3, false);
  f.Name(1, "bob");
  f.Name(2, "Alice");
  f.Name(3, "carl");
  f.Name(4, "Dave");
  f.Pair(1, 1, 1, 2);
  f.Pair(1, 2, 3, 4);
  EXPECT_EQ(Items(FillResultEntryLists(f.t(), 1, true).Names),
            (ItemList{{"Alice", 1}, {"bob", 1}, {"carl", 2}, {"Dave", 2}}));
}

TEST(ResultEntryListsTest, UnusedSlotsAndRoundsOutsideTheTableAreSkipped) {
  ResultsFixture f;
  f.Make(6, 3, false);
  f.Pair(1, 1, 1, 2);
  f.Pair(1, 3, 5, 6);  // slot 2 stays unused
  // The third slot is listed as table 3: a gap neither ends the list nor renumbers the tables
  // after it.
  EXPECT_EQ(Items(FillResultEntryLists(f.t(), 1, true).Tables), (ItemList{{"  1", 1}, {"  3", 3}}));
  // Rounds 9 and 0 lie beyond either end of the table and give empty lists instead of an error.
  EXPECT_TRUE(FillResultEntryLists(f.t(), 9, false).Tables.empty());
  EXPECT_TRUE(FillResultEntryLists(f.t(), 0, false).Names.empty());
}

TEST(ResultEntryListsTest, TableOfAPlayerOutsideTheRecordsIsNotListed) {
  ResultsFixture f;
  f.Make(4, 3, false);
  f.Pair(1, 1, 1, 2);
  f.Pair(1, 2, 3, 4);
  // Only players 1 to 4 exist. One bad player number is enough to drop the whole table, although
  // its other player is valid.
  f.t().Matches.at(1, 2).PlayerB = 7;  // a damaged table
  EXPECT_EQ(Items(FillResultEntryLists(f.t(), 1, true).Tables), (ItemList{{"  1", 1}}));
  EXPECT_EQ(UsedResultTable(f.t(), 1, 2), nullptr);
  EXPECT_EQ(PlayerNameOf(f.t(), 7), "");
}

TEST(ResultEntryInfoTest, PointScoreWithValidation) {
  ResultsFixture f;
  f.Make(4, 3, false);
  const std::string eight(8, ' ');
  EXPECT_EQ(ResultEntryInfoLines(f.m),
            (std::vector<std::string>{
                " Auto Save not checked is much faster", " Outstanding not checked shows all matches", "",
                eight + "Point validation is active", eight + "Enter points in result boxes"}));
}

TEST(ResultEntryInfoTest, UkScoringIndentedOnlyInEnglish) {
  ResultsFixture f;
  f.Make(4, 3, true);
  f.UseUk();
  const std::string eight(8, ' ');
  EXPECT_EQ(ResultEntryInfoLines(f.m),
            (std::vector<std::string>{" Auto Save not checked is much faster",
                                      " Outstanding not checked shows all matches",
                                      eight + "UK Scoring is active", eight + "Enter duels in result boxes",
                                      eight + "'D' = number of draws", eight + "'U' = Unfinished"}));
  // The first two lines are never indented, so the loop starts at index 2. The size is asserted
  // before it, because a shorter list would let the loop pass without checking anything.
  f.m.Language = 2;
  const std::vector<std::string> german = ResultEntryInfoLines(f.m);
  ASSERT_EQ(german.size(), 6u);
  for (std::size_t i = 2; i < german.size(); ++i) EXPECT_NE(german[i].substr(0, 8), eight) << german[i];
}

// The scoring system, the boxes (-1 for a box without number), the verdict.
enum class Sys { PointValidated, PointFree, Conversion, Uk };
using BoxCase = std::tuple<Sys, int, int, int, bool>;

class EnteredScoresTest : public ::testing::TestWithParam<BoxCase> {};

// GoogleTest accepts only letters, digits and underscores in these names, so an empty box is
// written as "none" instead of -1. The row 2, 1, -1 of PointValidated becomes
// PointValidated_2_1_none_breaks. The names array is indexed by the enum value and must keep the
// order of Sys.
std::string EnteredScoresRowName(const ::testing::TestParamInfo<BoxCase>& row) {
  const auto [sys, a, b, d, breaks] = row.param;
  const char* names[] = {"PointValidated", "PointFree", "Conversion", "Uk"};
  const auto box = [](int v) { return v < 0 ? std::string("none") : std::to_string(v); };
  return std::string(names[static_cast<int>(sys)]) + "_" + box(a) + "_" + box(b) + "_" + box(d) +
         (breaks ? "_breaks" : "_holds");
}

TEST_P(EnteredScoresTest, WholeResultIsJudgedWhateverTheOrder) {
  const auto [sys, a, b, d, breaks] = GetParam();
  ResultsFixture f;
  f.Make(4, 3, sys == Sys::Conversion || sys == Sys::Uk);
  // UK scoring is switched on over point conversion, so Make has to run first with true.
  if (sys == Sys::Uk) f.UseUk();
  if (sys == Sys::PointFree) f.NoResultValidation();
  // An empty box is not a zero: with validation a lone 2 can still become 2-2 or 5-2, whereas a
  // typed 2-0 is no allowed pair.
  const auto box = [](int v) { return v < 0 ? std::nullopt : std::optional<int>(v); };
  EXPECT_EQ(EnteredScoresBreakRule(f.t(), {box(a), box(b), box(d)}), breaks) << a << " " << b << " " << d;
  // The same boxes filled the other way round.
  EXPECT_EQ(EnteredScoresBreakRule(f.t(), {box(b), box(a), box(d)}), breaks) << b << " " << a << " " << d;
}

// A verdict of true means that the boxes can no longer become a valid result. Under Conversion, 2
// with 2 drawn duels already makes four duels, so it breaks before the second score is typed, and
// 4 drawn duels break with both scores empty. Without validation 20 is the highest score, so 21
// breaks on its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnteredScoresTest,
    ::testing::Values(
        BoxCase{Sys::PointValidated, 2, -1, -1, false}, BoxCase{Sys::PointValidated, 2, 2, -1, false},
        BoxCase{Sys::PointValidated, 2, 1, -1, true}, BoxCase{Sys::PointValidated, 8, 0, -1, true},
        BoxCase{Sys::PointValidated, 0, 9, -1, false}, BoxCase{Sys::PointValidated, 9, 9, -1, true},
        BoxCase{Sys::PointFree, 20, 20, -1, false}, BoxCase{Sys::PointFree, 21, -1, -1, true},
        BoxCase{Sys::PointFree, 12, 3, -1, false}, BoxCase{Sys::Conversion, 2, 1, 0, false},
        BoxCase{Sys::Conversion, 2, 1, 1, true},  // four duels: drawn duels typed after the scores
        BoxCase{Sys::Conversion, 2, 1, -1, false}, BoxCase{Sys::Conversion, 2, 2, 0, true},
        BoxCase{Sys::Conversion, 3, -1, 0, true}, BoxCase{Sys::Conversion, 2, -1, 2, true},
        BoxCase{Sys::Conversion, 1, 1, 1, false}, BoxCase{Sys::Conversion, 0, 0, 3, false},
        BoxCase{Sys::Conversion, -1, -1, 4, true}, BoxCase{Sys::Uk, 2, 0, 1, false},
        BoxCase{Sys::Uk, 2, 1, 1, true}, BoxCase{Sys::Uk, 1, 1, 1, false}),
    EnteredScoresRowName);

}  // namespace
}  // namespace tavrock
