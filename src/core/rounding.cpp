/*
 * Rounds by scaling to whole units of the last place: RoundHalfAway only divides the units of
 * RoundedUnits back, so both agree on each half, while RoundHalfEven works alone and without
 * tolerance.
 */
#include "core/rounding.h"

#include <algorithm>
#include <cmath>

namespace tavrock {

double PowerOfTen(int decimals) {
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (decimals >= 0 && decimals <= 22) return kPowers[decimals];
  return std::pow(10.0, decimals);
}

double RoundedUnits(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  const double scaled = std::fabs(value * PowerOfTen(decimals));
  const double whole = std::floor(scaled);
  // Grows with the value but is at least 1e-9: 1.005 at 2 decimals scales to just under 100.5 and
  // still gives 101.
  const double tolerance = 1e-9 * std::max(1.0, scaled);
  const double rounded = (scaled - whole >= 0.5 - tolerance) ? whole + 1.0 : whole;
  if (rounded == 0.0) return 0.0;  // never -0
  return value < 0 ? -rounded : rounded;
}

double RoundHalfAway(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  const double units = RoundedUnits(value, decimals);
  if (units == 0.0) return 0.0;
  return units / PowerOfTen(decimals);
}

double RoundHalfEven(double value) {
  const double whole = std::floor(value);
  const double rest = value - whole;
  // Comparing with 0 also catches negative odd floors: -2.5 has floor -3 and rest 0.5, fmod gives
  // -1, and the result is -2.
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) return whole + 1.0;
  return whole;
}

}  // namespace tavrock
