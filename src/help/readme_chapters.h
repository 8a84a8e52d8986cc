#pragma once
// The chapters of the help text as data: heading, chapter key and body. The
// body is one text, a line break between lines; a line with nothing on it is
// an empty line of the list (a single blank there).

#include <span>
#include <string_view>

namespace tavrock {

struct ReadMeChapter {
  std::string_view Heading;  // "1. Introduction"; the list puts 40 blanks before it
  int Key;                   // the chapter key: its ReadMe menu item's index plus one
  std::string_view Body;     // the lines between the heading's empty line and the separator
};

// Chapters 1 to 12, and 13 to 20, in order.
std::span<const ReadMeChapter> ReadMeChaptersPart1();
std::span<const ReadMeChapter> ReadMeChaptersPart2();

}  // namespace tavrock
