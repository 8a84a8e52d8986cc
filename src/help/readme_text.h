#pragma once
// The help text (the ReadMe) as the help window's list holds it: headings,
// text lines, empty lines and separators, each with its item data. The
// window only shows the list these procedures build.

#include <cstdint>
#include <string>
#include <vector>

namespace tavrock {

// One line of the help list. Item data above zero marks a heading: it is the
// chapter key, the index of the chapter's ReadMe menu item (rme_N) plus one.
struct ReadMeItem {
  std::string Text;  // Windows-1252
  std::int32_t ItemData = 0;
};
using ReadMeList = std::vector<ReadMeItem>;

inline constexpr int ReadMeHeadingIndent = 40;    // blanks before a heading's text
inline constexpr int ReadMeSeparatorWidth = 160;  // hyphens after every chapter
inline constexpr int ReadMeMaxLineLength = 100;   // longest text line
inline constexpr int ReadMeMenuItems = 30;        // rme_0 .. rme_29

// English: clears the list and adds chapters 1 to 12.
void FillReadMePart1(ReadMeList& list);
// English: adds chapters 13 to 20 behind what the list holds.
void FillReadMePart2(ReadMeList& list);
// German has no help text of its own: the first clears the list, the second
// adds nothing. They stand beside the English pair so that the help command
// fills by language in one way.
void FillGermanReadMePart1(ReadMeList& list);
void FillGermanReadMePart2(ReadMeList& list);

// The help command's fill of an empty list in the current language (1
// English, 2 German, 3 French): English gives the 20 chapters; German and
// French leave the list empty.
void FillReadMe(ReadMeList& list, int language);

// The rows the help command selects after a fill: every heading.
std::vector<int> ReadMeHeadingRows(const ReadMeList& list);

// The row that a click on ReadMe menu item `menuIndex` (0..29) scrolls to the
// top: the first item whose item data is menuIndex + 1; -1 when there is none
// (a separator's index, or an empty list).
int ReadMeTopRow(const ReadMeList& list, int menuIndex);

}  // namespace tavrock
