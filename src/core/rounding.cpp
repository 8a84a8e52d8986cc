#include "core/rounding.h"

#include <algorithm>
#include <cmath>

namespace tavrock {

double RoundHalfAway(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  const double scale = std::pow(10.0, decimals);
  const double scaled = std::fabs(value * scale);
  const double whole = std::floor(scaled);
  const double tolerance = 1e-9 * std::max(1.0, scaled);
  const double rounded = (scaled - whole >= 0.5 - tolerance) ? whole + 1.0 : whole;
  if (rounded == 0.0) return 0.0;  // never -0
  const double result = rounded / scale;
  return value < 0 ? -result : result;
}

double RoundHalfEven(double value) {
  const double whole = std::floor(value);
  const double rest = value - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) return whole + 1.0;
  return whole;
}

}  // namespace tavrock
