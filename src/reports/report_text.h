#pragma once
// Small helpers the reports build their fixed-width fields with.

#include <charconv>
#include <optional>
#include <string>

#include "core/format_mask.h"

namespace tavrock {

// The text right-aligned in `width` characters (shown whole when longer).
inline std::string RightIn(const std::string& text, int width) {
  return FormatMask(text, std::string(static_cast<std::size_t>(width), '@'));
}
inline std::string RightIn(long long value, int width) { return RightIn(std::to_string(value), width); }
// The text left-aligned in `width` characters (shown whole when longer).
inline std::string LeftIn(const std::string& text, int width) {
  return FormatMask(text, "!" + std::string(static_cast<std::size_t>(width), '@'));
}
inline std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n < 0 ? 0 : n), ' '); }
// A number in its plain decimal form: whole numbers without decimals, a
// half as 1.5; always with a point.
inline std::string Plain(double value) { return NumberText(value, '.'); }
// A typed or stored number of digits with at most one point ("3", " 2.6 ",
// "024.5"), blanks around it allowed; read with a point whatever the locale.
// nullopt for anything else (a sign, an exponent, letters, nothing).
inline std::optional<double> ReadPlainNumber(const std::string& text) {
  const std::size_t a = text.find_first_not_of(' ');
  if (a == std::string::npos) return std::nullopt;
  const std::string core = text.substr(a, text.find_last_not_of(' ') - a + 1);
  std::size_t digits = 0, points = 0;
  for (char c : core) {
    if (c >= '0' && c <= '9')
      ++digits;
    else if (c == '.')
      ++points;
    else
      return std::nullopt;
  }
  if (digits == 0 || points > 1) return std::nullopt;
  double value = 0;
  const auto r = std::from_chars(core.data(), core.data() + core.size(), value);
  if (r.ec != std::errc() || r.ptr != core.data() + core.size()) return std::nullopt;
  return value;
}
// A heading's underline of "=".
inline std::string Underline(const std::string& heading) { return std::string(heading.size(), '='); }

}  // namespace tavrock
