#pragma once
// The catalogue of every text the program shows, by entry number (1..750)
// and language (1 English, 2 German, 3 French).

#include <string>
#include <string_view>

namespace tavrock {

inline constexpr int MessageEntries = 750;
inline constexpr int LanguageCount = 3;

// Each fills its block of entries in every language, then gives each German
// and French entry of the block that has no text of its own the English one.
void FillMessageTablePart1();  // 1..199
void FillMessageTablePart2();  // 200..399
void FillMessageTablePart3();  // 400..599
void FillMessageTablePart4();  // 600..717
// The four parts, in order.
void FillMessageTable();

// The text of an entry; empty for a number or language out of range.
const std::string& GetMessage(int number, int language);

// Entry 475 holds this mark where the open tournament's number-system name
// belongs; the caller puts the name in when it shows the entry.
inline constexpr std::string_view NumberSystemNameMark = "<NumberSystemName>";

// The entry's text with its first NumberSystemNameMark replaced by value
// (taken as it stands, never read as a format); the plain text when the
// entry has no mark.
std::string GetMessageWithValue(int number, int language, const std::string& value);

}  // namespace tavrock
