#pragma once
// The one formatter of cell, key and line masks.
//
//   "@@@@"     the text right-aligned in 4 characters (blanks on the left)
//   "!@@@"     the text left-aligned in 4 characters (blanks on the right)
//              a text longer than the mask is shown whole, never cut
//   "000.00"   at least 3 integer digits, zero-padded, rounded to 2 decimals
//   "0.0000"   likewise; "#" positions are digits printed only when needed
//   "fixed"    at least one digit before and exactly two after the sign
// Numbers use the decimal sign passed in (the platform's). Rounding is
// RoundHalfAway.

#include <string>
#include <string_view>

namespace tavrock {

// A text under an "@" or "!@" mask. Any other mask returns the text unchanged.
std::string FormatMask(std::string_view text, std::string_view mask);

// A number under any mask. Under an "@" mask the number is shown as its
// shortest text (no trailing zeros, e.g. "12", "0.5") before alignment.
std::string FormatMask(double value, std::string_view mask, char decimalSign = '.');

// The decimals a number mask rounds to ("000.00" 2, "#.0#" 2, "fixed" 2).
int MaskDecimals(std::string_view mask);

// The shortest text of a number: no trailing zeros, no exponent, "-0" as "0".
std::string NumberText(double value, char decimalSign = '.');

}  // namespace tavrock
