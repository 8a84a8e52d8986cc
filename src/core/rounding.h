#pragma once
// The one rounding rule for computed reals.

namespace tavrock {

// Rounds to `decimals` places, halves away from zero. A value within a
// relative 1e-9 of a half counts as that half, so that 124.4999999999 (a
// double's 249/2 after a chain of divisions) rounds to 125 as on paper.
double RoundHalfAway(double value, int decimals);

}  // namespace tavrock
