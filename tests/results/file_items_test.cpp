// The three kinds of files the program reads item by item: the tournament
// files, the files the user brings for pre-registrations and ratings, and
// the results file. Each case is read by all three; they must see the same
// items. The tournament files take the items one after another, a line end
// separating them as a comma does; the others take a record a line. The
// results file shows a refused record's items in its error line, separated
// by single blanks, which is how its items are seen here.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/files/item_io.h"
#include "core/files/user_file.h"
#include "results/results_file.h"
#include "results_fixture.h"

namespace tavrock {
namespace {

using Lines = std::vector<std::vector<std::string>>;

std::vector<std::string> TournamentFileItems(const std::string& content) {
  std::istringstream in(content);
  ItemReader r(in);
  std::vector<std::string> items;
  std::string text;
  while (r.ReadText(text)) items.push_back(text);
  return items;
}

std::vector<std::string> InFileOrder(const Lines& lines) {
  std::vector<std::string> items;
  for (const std::vector<std::string>& line : lines) items.insert(items.end(), line.begin(), line.end());
  return items;
}

Lines UserFileItems(const std::string& content) {
  Lines lines;
  for (const UserFileLine& line : ReadUserFileLines(content)) {
    lines.emplace_back();
    for (const FileItem& item : line.Items) lines.back().push_back(item.Text);
  }
  return lines;
}

// Every case's items are texts, so each line is a refused record.
std::vector<std::string> ResultsFileErrors(const std::string& content) {
  testing::ResultsFixture f;
  f.Make(8, 3, false);
  f.Pair(1, 1, 1, 2);
  std::istringstream in("K417,1\r\n" + content + "\r\n");
  const ResultsFileOutcome out = ReadResultsRecords(f.m, in, false);
  EXPECT_EQ(out.StopMessage, 0);
  EXPECT_EQ(out.Recorded, 0);
  return out.ErrorLines;
}

std::vector<std::string> AsErrorLines(const Lines& lines) {
  std::vector<std::string> errors;
  for (const std::vector<std::string>& items : lines) {
    std::string shown = "Result error ";
    for (std::size_t i = 0; i < items.size(); ++i) shown += (i > 0 ? " " : "") + items[i];
    errors.push_back(shown);
  }
  return errors;
}

struct ItemCase {
  const char* Name;
  const char* Content;
  Lines Items;
};

class FileItemsTest : public ::testing::TestWithParam<ItemCase> {};

TEST_P(FileItemsTest, EveryFileKindSeesTheSameItems) {
  const ItemCase& c = GetParam();
  EXPECT_EQ(TournamentFileItems(c.Content), InFileOrder(c.Items));
  EXPECT_EQ(UserFileItems(c.Content), c.Items);
  EXPECT_EQ(ResultsFileErrors(c.Content), AsErrorLines(c.Items));
}

INSTANTIATE_TEST_SUITE_P(
    Quotes, FileItemsTest,
    ::testing::Values(ItemCase{"Plain", "ab,cd", {{"ab", "cd"}}},
                      ItemCase{"BlanksAroundAnUnquotedItem", "  ab  ,\tc d\t", {{"ab", "c d"}}},
                      ItemCase{"QuotedKeepsCommasAndBlanks", "\" a, b \",c", {{" a, b ", "c"}}},
                      ItemCase{"BlanksAroundAQuotedItem", "  \"ab\"  ,c", {{"ab", "c"}}},
                      ItemCase{"TextAfterTheClosingQuoteIsDropped", "\"ab\"cd,e", {{"ab", "e"}}},
                      ItemCase{"TextAfterTheClosingQuoteToTheLineEnd", "x,\"ab\" cd", {{"x", "ab"}}},
                      ItemCase{"QuoteNeverClosedRunsToTheLineEnd", "x,\"ab, cd", {{"x", "ab, cd"}}},
                      ItemCase{"QuoteInsideAnUnquotedItem", "a\"b,c", {{"a\"b", "c"}}},
                      ItemCase{"EmptyItems", "a,,b", {{"a", "", "b"}}},
                      ItemCase{"EmptyQuotedItem", "\"\",b", {{"", "b"}}},
                      ItemCase{"CommaFirst", ",a", {{"", "a"}}},
                      ItemCase{"CommaLast", "a,b,", {{"a", "b", ""}}}),
    [](const ::testing::TestParamInfo<ItemCase>& param) { return std::string(param.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    LineEnds, FileItemsTest,
    ::testing::Values(ItemCase{"CrLf", "a,b\r\nc", {{"a", "b"}, {"c"}}},
                      ItemCase{"CrOrLfAlone", "a\rb\nc\r\n", {{"a"}, {"b"}, {"c"}}},
                      ItemCase{"CommaBeforeTheLineEnd", "a,\r\nb", {{"a", ""}, {"b"}}},
                      // A quote never closed ends at the line end; the next line is read afresh.
                      ItemCase{"QuoteStopsAtTheLineEnd", "a,\"b\r\nc\"", {{"a", "b"}, {"c\""}}}),
    [](const ::testing::TestParamInfo<ItemCase>& param) { return std::string(param.param.Name); });

}  // namespace
}  // namespace tavrock
