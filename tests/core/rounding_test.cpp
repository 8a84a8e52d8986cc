/*
 * Pins how doubles are rounded: halves away from zero at a given number of decimals, the same
 * result counted in units of the last place, and halves to the even neighbour. The inputs sit on
 * or close to a half, where binary fractions would otherwise tip the result.
 */
#include "core/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace tavrock {

struct RoundCase {
  double Value;
  int Decimals;
  // For RoundedUnits this is a count, not a value: 12.345 at 2 decimals is 1235.
  double Expected;
};

TEST(RoundHalfAway, RoundsHalvesAwayFromZero) {
  const RoundCase cases[] = {
      {2.5, 0, 3},        {-2.5, 0, -3},    {3.5, 0, 4},          {2.4999, 0, 2}, {0.125, 2, 0.13},
      {-0.125, 2, -0.13}, {1.005, 2, 1.01}, {12.3449, 3, 12.345}, {7, 2, 7},      {0.04, 1, 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundHalfAway(c.Value, c.Decimals), c.Expected) << c.Value;
}

TEST(RoundHalfAway, ValueJustBelowAHalfCountsAsTheHalf) {
  // 249/2 after a chain of divisions, as a resistance comes out of doubles.
  const double nearlyHalf = 124.49999999999999;
  EXPECT_EQ(RoundHalfAway(nearlyHalf, 0), 125);
  // Ten additions stop just short of 1, so half the sum lies just under 0.5 and must still give 1.
  double sum = 0;
  for (int i = 0; i < 10; ++i) sum += 0.1;  // 0.9999999999999999
  EXPECT_EQ(RoundHalfAway(sum * 0.5, 0), 1);
  // Clearly below the half stays below.
  EXPECT_EQ(RoundHalfAway(124.4999, 0), 124);
}

// The same rounding counted in units of the last place.
TEST(RoundedUnits, CountsTheRoundedValueInUnitsOfTheLastPlace) {
  const RoundCase cases[] = {
      {12.345, 2, 1235}, {-2.5, 0, -3},         {124.49999999999999, 0, 125},
      {0.04, 1, 0},      {58.33333, 4, 583333}, {100, 4, 1000000},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundedUnits(c.Value, c.Decimals), c.Expected) << c.Value;
  // -0.0 compares equal to 0, so only the sign bit can show it.
  EXPECT_FALSE(std::signbit(RoundedUnits(-0.04, 1)));
}

TEST(RoundHalfAway, NeverGivesNegativeZero) {
  const double r = RoundHalfAway(-0.4, 0);
  EXPECT_EQ(r, 0);
  EXPECT_FALSE(std::signbit(r));
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  const std::vector<std::pair<double, double>> cases = {{7.5, 8},    {6.5, 6},    {0.5, 0}, {1.5, 2},
                                                        {2.4999, 2}, {2.5001, 3}, {12, 12}, {998.5, 998}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(RoundHalfEven(value), expected) << value;
}

}  // namespace tavrock
