#pragma once
// Small helpers the reports build their fixed-width fields with.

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
// A heading's underline of "=".
inline std::string Underline(const std::string& heading) { return std::string(heading.size(), '='); }

}  // namespace tavrock
