#include "core/format_mask.h"

#include <charconv>
#include <cmath>
#include <cstdio>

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

// Digits of |value| rounded to `decimals` places: integer part, fraction part.
void SplitDigits(double value, int decimals, std::string& intPart, std::string& fracPart) {
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, std::fabs(value));
  std::string s = buf;
  const auto dot = s.find('.');
  intPart = dot == std::string::npos ? s : s.substr(0, dot);
  fracPart = dot == std::string::npos ? std::string() : s.substr(dot + 1);
}

}  // namespace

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

  int minInt = 0, minDec = 0, maxDec = 0;
  if (mask == "fixed") {
    minInt = 1;
    minDec = maxDec = 2;
  } else {
    const auto dot = mask.find('.');
    const std::string_view intMask = mask.substr(0, dot);
    for (char c : intMask)
      if (c == '0') ++minInt;
    if (dot != std::string_view::npos) {
      for (char c : mask.substr(dot + 1)) {
        if (c == '0') {
          ++minDec;
          ++maxDec;
        } else if (c == '#') {
          ++maxDec;
        }
      }
    }
  }

  const double rounded = RoundHalfAway(value, maxDec);
  std::string intPart, fracPart;
  SplitDigits(rounded, maxDec, intPart, fracPart);
  while (fracPart.size() > static_cast<std::size_t>(minDec) && fracPart.back() == '0') fracPart.pop_back();
  if (intPart == "0" && minInt == 0) intPart.clear();
  if (intPart.size() < static_cast<std::size_t>(minInt))
    intPart.insert(0, static_cast<std::size_t>(minInt) - intPart.size(), '0');

  std::string out;
  if (rounded < 0) out += '-';
  out += intPart;
  if (!fracPart.empty()) {
    out += decimalSign;
    out += fracPart;
  }
  return out;
}

}  // namespace tavrock
