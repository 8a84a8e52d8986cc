#pragma once
// The catalogue's texts as the generated sources hold them
// (message_texts_part1.cpp .. part4.cpp, written by
// tools/messages/convert_messages.py). Only the fill reads them.

#include <span>

namespace tavrock {

struct MessageText {
  short number;      // entry, 1..717
  short language;    // 1 English, 2 German, 3 French
  const char* text;  // Windows-1252; lines separated by a carriage return
};

// Each block's texts in ascending entry order, for each entry the English
// text first, then the German and the French text where the entry has one.
std::span<const MessageText> MessageTextsPart1();  // 1..199
std::span<const MessageText> MessageTextsPart2();  // 200..399
std::span<const MessageText> MessageTextsPart3();  // 400..599
std::span<const MessageText> MessageTextsPart4();  // 600..717

}  // namespace tavrock
