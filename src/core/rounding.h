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

}  // namespace tavrock
