/*
 * Pins down the item format from both sides: hand-typed text goes through ItemReader, calls on
 * ItemWriter are compared byte for byte, and a round trip feeds the writer's output back to the
 * reader. Both work on string streams, so nothing here touches the disk. A reader keeps its place
 * in its stream, so the reads in a test must follow the order of the items, and a refused read
 * still uses up its item.
 */
#include "core/files/item_io.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tavrock {

namespace {
// Reads until ReadText returns false, so a test sees how many items were found as well as their
// texts; a stray item at the end would show as an extra "".
std::vector<std::string> Texts(const std::string& content) {
  std::istringstream in(content);
  ItemReader r(in);
  std::vector<std::string> out;
  std::string s;
  while (r.ReadText(s)) out.push_back(s);
  return out;
}
}  // namespace

TEST(ItemReader, SplitsOnCommasAndEveryKindOfLineEnd) {
  const std::vector<std::string> expected{"1", "Anne", "1600", "x", "y", "z"};
  EXPECT_EQ(Texts("1,\"Anne\",1600\r\nx\r\ny\r\nz\r\n"), expected);
  EXPECT_EQ(Texts("1,\"Anne\",1600\nx\ny\nz\n"), expected);
  EXPECT_EQ(Texts("1,\"Anne\",1600\rx\ry\rz\r"), expected);
  EXPECT_EQ(Texts("1,\"Anne\",1600\r\nx\ny\rz"), expected);  // mixed, no final line end
}

TEST(ItemReader, QuotedTextsKeepCommasAndBlanks) {
  // Blanks between the comma and the opening quote are dropped and those inside the quotes stay,
  // so the second item is one blank, not three.
  EXPECT_EQ(Texts("\"Smith, John \",  \" \"\r\n"), (std::vector<std::string>{"Smith, John ", " "}));
  // An unquoted item runs from its first non-blank to the next separator.
  EXPECT_EQ(Texts("  12  ,ab c\r\n"), (std::vector<std::string>{"12", "ab c"}));
}

TEST(ItemReader, EmptyLineIsAnEmptyItem) {
  EXPECT_EQ(Texts("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(Texts("a,,b\r\n"), (std::vector<std::string>{"a", "", "b"}));
  // A comma announces another item, so the line end after it closes an empty one: two items here,
  // against one for "a" without the comma.
  EXPECT_EQ(Texts("a,\r\n"), (std::vector<std::string>{"a", ""}));
}

TEST(ItemReader, ReadsNumbers) {
  std::istringstream in(".5,-3,1600.0,2.5,\"7\",1E2\r\n");
  ItemReader r(in);
  double d = 0;
  int i = 0;
  ASSERT_TRUE(r.ReadReal(d));
  EXPECT_EQ(d, 0.5);
  ASSERT_TRUE(r.ReadInt(i));
  EXPECT_EQ(i, -3);
  ASSERT_TRUE(r.ReadInt(i));
  EXPECT_EQ(i, 1600);
  ASSERT_TRUE(r.ReadInt(i));
  EXPECT_EQ(i, 3);  // half away from zero
  ASSERT_TRUE(r.ReadInt(i));
  EXPECT_EQ(i, 7);
  ASSERT_TRUE(r.ReadReal(d));
  EXPECT_EQ(d, 100);
  EXPECT_FALSE(r.ReadInt(i));  // nothing left
  EXPECT_TRUE(r.AtEnd());
}

// Every way a real may be written reads as its value, rounded once: short
// decimals, long ones, exponents, signs and leading zeros.
TEST(ItemReader, RealsReadAsTheirDecimalValue) {
  struct Case {
    const char* Item;
    double Value;
  };
  const Case cases[] = {
      {"12", 12},
      {"-7", -7},
      {"+4", 4},
      {"1.50", 1.5},
      {"-.25", -0.25},
      {"5.", 5},
      {"007", 7},
      {"0.1", 0.1},
      {"123456789012345", 123456789012345.0},
      {"1234567890123456789", 1234567890123456789.0},  // more digits than a double holds
      {"0.30000000000000004", 0.30000000000000004},
      {"2.5e-3", 0.0025},
      {" 9 ", 9},
  };
  for (const Case& c : cases) {
    // The quotes carry the blanks of " 9 " through to the number parsing; unquoted, the leading
    // one would already go when the item is split off.
    std::istringstream in(std::string("\"") + c.Item + "\"\r\n");
    ItemReader r(in);
    // No case expects -1, so a read that returned true without storing a value would fail the
    // comparison.
    double d = -1;
    ASSERT_TRUE(r.ReadReal(d)) << c.Item;
    EXPECT_EQ(d, c.Value) << c.Item;
  }
  for (const char* bad : {"-", ".", "1.2.3", "--1", "1-"}) {
    std::istringstream in(bad);
    ItemReader r(in);
    double d = -1;
    EXPECT_FALSE(r.ReadReal(d)) << bad;
  }
}

TEST(ItemReader, SkipPassesOverItemsUnread) {
  std::istringstream in("1,x,\"a,b\"\r\n4\r\n");
  ItemReader r(in);
  // The result is the number of items really passed: 3 here, with the quoted "a,b" counting as
  // one, and 0 below, where 5 are asked for and none is left.
  EXPECT_EQ(r.Skip(3), 3);
  int i = 0;
  ASSERT_TRUE(r.ReadInt(i));
  EXPECT_EQ(i, 4);
  EXPECT_EQ(r.Skip(5), 0);
}

TEST(ItemReader, RefusesWhatIsNotANumberAndGoesOn) {
  std::istringstream in("abc,,40000,-40000,12x,5\r\n");
  ItemReader r(in);
  // 77 appears nowhere in the input: after five refusals it must still be there, since a refused
  // read leaves the caller's variable alone.
  int i = 77;
  EXPECT_FALSE(r.ReadInt(i));  // abc
  EXPECT_FALSE(r.ReadInt(i));  // empty
  EXPECT_FALSE(r.ReadInt(i));  // beyond 16 bits
  EXPECT_FALSE(r.ReadInt(i));
  EXPECT_FALSE(r.ReadInt(i));  // 12x
  EXPECT_EQ(i, 77);
  ASSERT_TRUE(r.ReadInt(i));
  EXPECT_EQ(i, 5);
}

TEST(ItemReader, AtEndIgnoresTrailingLineEnds) {
  std::istringstream in("1\r\n\r\n  \r\n");
  ItemReader r(in);
  int i = 0;
  EXPECT_FALSE(r.AtEnd());
  ASSERT_TRUE(r.ReadInt(i));
  EXPECT_TRUE(r.AtEnd());
  std::istringstream empty("");
  ItemReader e(empty);
  EXPECT_TRUE(e.AtEnd());
  std::string s;
  EXPECT_FALSE(e.ReadText(s));
}

TEST(ItemWriter, WritesTheFormat) {
  std::ostringstream out;
  ItemWriter w(out);
  w.Int(1);
  w.Text("Anne");
  w.Real(1.0);
  w.Real(0.5);
  w.Real(-2.25);
  w.EndLine();
  // Empty puts out no characters, so this line is a bare line end, while Text("") below puts out a
  // pair of quotes.
  w.Empty();
  w.EndLine();
  w.Text("");
  w.EndLine();
  EXPECT_EQ(out.str(), "1,\"Anne\",1,0.5,-2.25\r\n\r\n\"\"\r\n");
}

TEST(ItemWriter, WritesWholeNumbersOfEverySize) {
  std::ostringstream out;
  ItemWriter w(out);
  // The lowest value is written as a subtraction because 9223372036854775808 does not fit a long
  // long before the minus sign is applied.
  for (long long v : {0LL, -7LL, 999LL, 2147483647LL, -9223372036854775807LL - 1}) w.Int(v);
  w.EndLine();
  EXPECT_EQ(out.str(), "0,-7,999,2147483647,-9223372036854775808\r\n");
}

TEST(ItemWriter, NeverWritesAQuoteOrLineBreakInsideAText) {
  std::ostringstream out;
  ItemWriter w(out);
  w.Text("Jo \"Ace\"\r\nSmith");
  w.Text("\"");
  w.Text("\nA\r");
  w.EndLine();
  EXPECT_EQ(out.str(), "\"Jo AceSmith\",\"\",\"A\"\r\n");
}

TEST(ItemIo, RoundTripsTextsAndReals) {
  std::ostringstream out;
  ItemWriter w(out);
  // 1.0 / 3.0 has no finite decimal form, so it comes back exactly equal only if enough digits are
  // written to identify the double.
  const std::vector<double> reals{0, 1, 0.5, 124.5, 1.0 / 3.0, -7};
  for (double v : reals) w.Real(v);
  w.EndLine();
  w.Text("\xE6\xF8\xE5 Hansen");  // Windows-1252 bytes pass through
  w.EndLine();
  std::istringstream in(out.str());
  ItemReader r(in);
  for (double v : reals) {
    double got = -99;
    ASSERT_TRUE(r.ReadReal(got));
    EXPECT_EQ(got, v);
  }
  std::string s;
  ASSERT_TRUE(r.ReadText(s));
  EXPECT_EQ(s, "\xE6\xF8\xE5 Hansen");
}

}  // namespace tavrock
