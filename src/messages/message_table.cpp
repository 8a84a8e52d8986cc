/*
 * Keeps one text table in memory, fills it block by block from the generated texts and answers
 * lookups by number and language. The fill has to run before the first lookup, since GetMessage
 * does not start it and would return empty strings. GetMessage checks its ranges itself, while
 * Cell indexes without a check.
 */
#include "messages/message_table.h"

#include <array>
#include <cstddef>
#include <span>

#include "messages/message_texts.h"

namespace tavrock {

namespace {

using Column = std::array<std::string, MessageEntries + 1>;  // index 0 unused

std::array<Column, LanguageCount + 1>& Table() {  // index 0 unused
  static std::array<Column, LanguageCount + 1> table;
  return table;
}

std::string& Cell(int language, int number) {
  return Table()[static_cast<std::size_t>(language)][static_cast<std::size_t>(number)];
}

// Stores a block's texts, then gives every German and French entry of the
// block that is still empty the English text. Only first..last is touched.
void FillBlock(int first, int last, std::span<const MessageText> texts) {
  for (const MessageText& entry : texts) {
    if (entry.number < first || entry.number > last || entry.language < 1 || entry.language > LanguageCount)
      continue;
    Cell(entry.language, entry.number) = entry.text;
  }
  // Runs after the whole span is stored, so a translation listed late is not mistaken for a gap.
  // Where the English text is empty too, the cell stays empty.
  for (int number = first; number <= last; ++number) {
    if (Cell(2, number).empty()) Cell(2, number) = Cell(1, number);
    if (Cell(3, number).empty()) Cell(3, number) = Cell(1, number);
  }
}

}  // namespace

void FillMessageTablePart1() { FillBlock(1, 199, MessageTextsPart1()); }
void FillMessageTablePart2() { FillBlock(200, 399, MessageTextsPart2()); }
void FillMessageTablePart3() { FillBlock(400, 599, MessageTextsPart3()); }
// Entries 718 to 750 belong to no block and stay empty, though GetMessage accepts their numbers.
void FillMessageTablePart4() { FillBlock(600, 717, MessageTextsPart4()); }

void FillMessageTable() {
  FillMessageTablePart1();
  FillMessageTablePart2();
  FillMessageTablePart3();
  FillMessageTablePart4();
}

const std::string& GetMessage(int number, int language) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string empty;
  if (number < 1 || number > MessageEntries || language < 1 || language > LanguageCount) return empty;
  return Cell(language, number);
}

std::string GetMessageWithValue(int number, int language, const std::string& value) {
  std::string text = GetMessage(number, language);
  const std::size_t at = text.find(NumberSystemNameMark);
  // The search is not repeated, so a mark inside value stays as it is.
  if (at != std::string::npos) text.replace(at, NumberSystemNameMark.size(), value);
  return text;
}

}  // namespace tavrock
