/*
 * Turns the chapter tables into the flat rows of the help list. FillReadMe picks the fill by
 * language, and the English pair appends its chapters through AddChapter, which gives a heading
 * row the chapter's key and other rows 0. ReadMeHeadingRows and ReadMeTopRow later find headings
 * by that key alone, so a chapter's key has to stay above zero.
 */
#include "help/readme_text.h"

#include <span>
#include <string_view>

#include "help/readme_chapters.h"

namespace tavrock {
namespace {

// Heading, its empty line, the body's lines, the separator. The body's text
// lies between its first and its last line break.
void AddChapter(ReadMeList& list, const ReadMeChapter& chapter) {
  list.push_back({std::string(ReadMeHeadingIndent, ' ') + std::string(chapter.Heading), chapter.Key});
  list.push_back({" ", 0});
  std::string_view body = chapter.Body;
  if (!body.empty() && body.front() == '\n') body.remove_prefix(1);
  // With the opening break gone, "A\n\nB\n" gives the rows "A", " " and "B"; the closing break
  // adds no row, because nothing is left after it.
  while (!body.empty()) {
    const std::size_t end = body.find('\n');
    const std::string_view line = body.substr(0, end);
    list.push_back({line.empty() ? std::string(" ") : std::string(line), 0});
    // Without a closing break find returns npos, and npos + 1 wraps to 0, so the body would never
    // shrink and the loop would not end.
    if (end == std::string_view::npos) break;
    body.remove_prefix(end + 1);
  }
  list.push_back({std::string(ReadMeSeparatorWidth, '-'), 0});
}

void AddChapters(ReadMeList& list, std::span<const ReadMeChapter> chapters) {
  for (const ReadMeChapter& chapter : chapters) AddChapter(list, chapter);
}

}  // namespace

void FillReadMePart1(ReadMeList& list) {
  list.clear();
  AddChapters(list, ReadMeChaptersPart1());
}

void FillReadMePart2(ReadMeList& list) { AddChapters(list, ReadMeChaptersPart2()); }

void FillGermanReadMePart1(ReadMeList& list) { list.clear(); }

void FillGermanReadMePart2(ReadMeList& /*list*/) {}

void FillReadMe(ReadMeList& list, int language) {
  switch (language) {
    case 1:
      FillReadMePart1(list);
      FillReadMePart2(list);
      break;
    case 2:
      FillGermanReadMePart1(list);
      FillGermanReadMePart2(list);
      break;
    default:  // French: no help text
      break;
  }
}

std::vector<int> ReadMeHeadingRows(const ReadMeList& list) {
  std::vector<int> rows;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].ItemData > 0) rows.push_back(static_cast<int>(i));
  return rows;
}

int ReadMeTopRow(const ReadMeList& list, int menuIndex) {
  if (menuIndex < 0) return -1;  // key 0 would match every line that is not a heading
  // Menu index 4 looks for key 5; the first match wins if a key occurs twice.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].ItemData == menuIndex + 1) return static_cast<int>(i);
  return -1;
}

}  // namespace tavrock
