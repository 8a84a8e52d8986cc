/*
 * Holds FormatMask, MaskDecimals and NumberText to exact expected strings. The first two groups of
 * FormatMask checks run as tables, one row per call, with a struct for text rows and another for
 * number rows. A mismatch is reported with its mask and the loop goes on, so one run shows every
 * wrong row. Number rows also carry the decimal sign, since masks are written with a point
 * whatever sign the result gets.
 */
#include "core/format_mask.h"

#include <gtest/gtest.h>

namespace tavrock {

struct TextMaskCase {
  const char* Text;
  // Each '@' is one column and a leading '!' aligns left without taking a column: "!@@@" is three
  // wide, so "ab" becomes "ab ".
  const char* Mask;
  const char* Expected;
};

TEST(FormatMask, AlignsTextsInAtFields) {
  const TextMaskCase cases[] = {
      {"12", "@@@@", "  12"},          {"ab", "!@@@", "ab "},
      {"Anne", "!@@@@@@@", "Anne   "}, {"123456", "@@@", "123456"},  // longer text shown whole
      {"Lengthy", "!@@@", "Lengthy"},  {"", "@@", "  "},
  };
  // The string_view picks the text form of FormatMask; the number tables pass a double instead.
  for (const auto& c : cases) EXPECT_EQ(FormatMask(std::string_view(c.Text), c.Mask), c.Expected) << c.Mask;
}

struct NumberMaskCase {
  double Value;
  const char* Mask;
  char Sign;
  const char* Expected;
};

TEST(FormatMask, FormatsNumbers) {
  // Zeros set the least number of integer digits, and a minus sign comes on top of them: -1.25
  // under "00.0" gives "-01.3", five characters from a mask of four.
  const NumberMaskCase cases[] = {
      {5.5, "000.00", '.', "005.50"},
      {0.5, "0.0000", '.', "0.5000"},
      {100, "0.0000", '.', "100.0000"},  // more integer digits than the mask
      {2.0 / 3.0, "0.0000", ',', "0,6667"},
      {0.00005, "0.0000", '.', "0.0001"},  // half away from zero
      {1.25, "00.0", '.', "01.3"},
      {-1.25, "00.0", '.', "-01.3"},
      {42, "000000", '.', "000042"},
      {3, "fixed", '.', "3.00"},
      {0.125, "fixed", ',', "0,13"},
      {1234.5, "fixed", '.', "1234.50"},
      {12, "@@@", '.', " 12"},
      {1.5, "@@@@", ',', " 1,5"},
      {7, "!@@@", '.', "7  "},
      {0.5, "#.00", '.', ".50"},
      {1e16, "0.0", '.', "10000000000000000.0"},  // more units than a double counts exactly
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatMask(c.Value, c.Mask, c.Sign), c.Expected) << c.Value << " " << c.Mask;
}

// Every number mask that the reports and sort keys use, worked out by hand.
TEST(FormatMask, FormatsEveryMaskTheReportsUse) {
  // Halves must not go to the even neighbour: 2.5 under "0" is "3", where half-to-even would give
  // "2".
  const NumberMaskCase cases[] = {
      {2.5, "0", '.', "3"},
      {-2.5, "0", '.', "-3"},
      {0.4, "0", '.', "0"},
      {1, "00", '.', "01"},  // TEMP01
      {100, "00", '.', "100"},
      {5, "000", '.', "005"},
      {1234, "000", '.', "1234"},
      {12.25, "000.0", '.', "012.3"},
      {3.14159, "00.000", '.', "03.142"},
      {9.95, "00.0", '.', "10.0"},  // 9.9499999... in a double: a half on paper
      {200.0 / 3.0, "00.0000", ',', "66,6667"},
      {0, "0.0000", '.', "0.0000"},
      {124.499999999999, "000.00", '.', "124.50"},
      {123456, "000000", '.', "123456"},
      {0, "fixed", '.', "0.00"},
      {-0.005, "fixed", '.', "-0.01"},
      {5, "@", '.', "5"},
      {12, "@", '.', "12"},
      {12, "@@", '.', "12"},
      {7, "@@", '.', " 7"},
      {1600, "@@@@@", '.', " 1600"},
      {55, "@@@@@@@@@@", '.', "        55"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatMask(c.Value, c.Mask, c.Sign), c.Expected) << c.Value << " " << c.Mask;
}

TEST(FormatMask, MaskDecimalsAreThePlacesANumberIsRoundedTo) {
  EXPECT_EQ(MaskDecimals("000"), 0);
  EXPECT_EQ(MaskDecimals("000.00"), 2);
  EXPECT_EQ(MaskDecimals("0.0000"), 4);
  // A '#' after the point counts as a place just like a '0'.
  EXPECT_EQ(MaskDecimals("#.0#"), 2);
  // "fixed" has no point to count from, yet stands for two places, as in 3 giving "3.00".
  EXPECT_EQ(MaskDecimals("fixed"), 2);
}

TEST(FormatMask, MemberNumbersAndNamesInTheirFields) {
  const std::string name23 = "!@@@@@@@@@@@@@@@@@@@@@@@";
  EXPECT_EQ(FormatMask(std::string_view("Ann"), name23), "Ann" + std::string(20, ' '));
  EXPECT_EQ(FormatMask(std::string_view("DK9"), "@@@@@@@@"), "     DK9");
  EXPECT_EQ(FormatMask(std::string_view("TB12345678"), "@@@@@@@@@"), "TB12345678");  // whole, never cut
  EXPECT_EQ(FormatMask(std::string_view("x"), "@"), "x");
}

TEST(FormatMask, NumberTextHasNoTrailingZeros) {
  EXPECT_EQ(NumberText(1.0), "1");
  EXPECT_EQ(NumberText(0.5), "0.5");
  EXPECT_EQ(NumberText(-0.0), "0");
  EXPECT_EQ(NumberText(124.25, ','), "124,25");
  // Large values stay in plain digits, never in exponent form such as 1e+07.
  EXPECT_EQ(NumberText(1e7), "10000000");
}

}  // namespace tavrock
