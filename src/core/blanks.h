#pragma once
// Blanks are spaces and tabs: what the program trims from typed texts, from
// the items of the files it reads and from the columns of its list rows.

#include <string_view>

namespace tavrock {

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The text without its leading and trailing blanks: a view into `text`.
constexpr std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace tavrock
