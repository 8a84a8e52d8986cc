#include "core/format_mask.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/rounding.h"

namespace tavrock {

namespace {

std::string Align(std::string_view text, std::size_t width, bool left) {
  std::string out(text);
  if (out.size() >= width) return out;
  if (left) return out + std::string(width - out.size(), ' ');
  return std::string(width - out.size(), ' ') + out;
}

bool IsTextMask(std::string_view mask, std::size_t& width, bool& left) {
  if (mask.empty()) return false;
  left = mask.front() == '!';
  std::string_view rest = left ? mask.substr(1) : mask;
  if (rest.empty()) return false;
  for (char c : rest)
    if (c != '@') return false;
  width = rest.size();
  return true;
}

void UseDecimalSign(std::string& s, char decimalSign) {
  for (char& c : s)
    if (c == '.') c = decimalSign;
}

// The digits of |units| (a whole number of units of the last place, as
// RoundedUnits gives it) with `decimals` of them after the point, written
// into buf: integer part, fraction part. Below 1e15 units the quotient
// units / 10^decimals is close enough to its decimal value that printing it
// gives these very digits, so they are taken from the whole number directly.
void SplitDigits(double units, int decimals, char (&buf)[400], std::string_view& intPart,
                 std::string_view& fracPart) {
  const double magnitude = std::fabs(units);
  if (magnitude < 1e15 && decimals >= 0 && decimals <= 15) {
    const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<unsigned long long>(magnitude));
    auto length = static_cast<std::size_t>(res.ptr - buf);
    const auto wanted = static_cast<std::size_t>(decimals) + 1;  // at least one integer digit
    if (length < wanted) {
      std::memmove(buf + (wanted - length), buf, length);
      std::memset(buf, '0', wanted - length);
      length = wanted;
    }
    const std::size_t point = length - static_cast<std::size_t>(decimals);
    intPart = std::string_view(buf, point);
    fracPart = std::string_view(buf + point, length - point);
    return;
  }
  const int length = std::snprintf(buf, sizeof buf, "%.*f", decimals, magnitude / PowerOfTen(decimals));
  const std::string_view s(buf,
                           static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof buf) - 1)));
  const auto dot = s.find('.');
  intPart = s.substr(0, dot);
  fracPart = dot == std::string_view::npos ? std::string_view() : s.substr(dot + 1);
}

// The digits a number mask asks for: at least minInt before the point,
// minDec to maxDec after it.
struct NumberMask {
  int MinInt = 0;
  int MinDec = 0;
  int MaxDec = 0;
};

NumberMask ParseNumberMask(std::string_view mask) {
  NumberMask n;
  if (mask == "fixed") return {1, 2, 2};
  const auto dot = mask.find('.');
  for (char c : mask.substr(0, dot))
    if (c == '0') ++n.MinInt;
  if (dot != std::string_view::npos) {
    for (char c : mask.substr(dot + 1)) {
      if (c == '0') {
        ++n.MinDec;
        ++n.MaxDec;
      } else if (c == '#') {
        ++n.MaxDec;
      }
    }
  }
  return n;
}

}  // namespace

int MaskDecimals(std::string_view mask) { return ParseNumberMask(mask).MaxDec; }

std::string NumberText(double value, char decimalSign) {
  if (value == 0.0 || !std::isfinite(value)) value = 0.0;
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  std::string s(buf, res.ptr);
  UseDecimalSign(s, decimalSign);
  return s;
}

std::string FormatMask(std::string_view text, std::string_view mask) {
  std::size_t width = 0;
  bool left = false;
  if (!IsTextMask(mask, width, left)) return std::string(text);
  return Align(text, width, left);
}

std::string FormatMask(double value, std::string_view mask, char decimalSign) {
  std::size_t width = 0;
  bool left = false;
  if (mask.empty()) return NumberText(value, decimalSign);
  if (IsTextMask(mask, width, left)) return Align(NumberText(value, decimalSign), width, left);

  const NumberMask n = ParseNumberMask(mask);
  const double units = RoundedUnits(value, n.MaxDec);
  char buf[400];
  std::string_view intPart, fracPart;
  // A value that is not finite prints as "inf" or "nan".
  SplitDigits(units, std::isfinite(units) ? n.MaxDec : 0, buf, intPart, fracPart);
  while (fracPart.size() > static_cast<std::size_t>(n.MinDec) && fracPart.back() == '0')
    fracPart.remove_suffix(1);
  if (intPart == "0" && n.MinInt == 0) intPart = {};
  const std::size_t zeros =
      static_cast<std::size_t>(n.MinInt) > intPart.size() ? n.MinInt - intPart.size() : 0;

  std::string out;
  out.reserve(1 + zeros + intPart.size() + 1 + fracPart.size());
  if (units < 0) out += '-';
  out.append(zeros, '0');
  out += intPart;
  if (!fracPart.empty()) {
    out += decimalSign;
    out += fracPart;
  }
  return out;
}

}  // namespace tavrock
