#pragma once
// The one rounding rule for computed reals, and the one for typed counts.

namespace tavrock {

// Rounds to `decimals` places, halves away from zero. A value within a
// relative 1e-9 of a half counts as that half, so that 124.4999999999 (a
// double's 249/2 after a chain of divisions) rounds to 125 as on paper.
double RoundHalfAway(double value, int decimals);

// A typed count to a whole number, halves to the even neighbour: 7.5 is 8,
// 6.5 is 6.
double RoundHalfEven(double value);

// The same rounding counted in units of the last place: the whole number
// RoundHalfAway(value, decimals) * 10^decimals (12.345 at 2 decimals is
// 1235). Equal units are equal rounded values, so keys and masks that round
// to the same places compare by them. A value that is not finite is
// returned as it is.
double RoundedUnits(double value, int decimals);

// 10^decimals, exact for 0..22.
double PowerOfTen(int decimals);

}  // namespace tavrock
