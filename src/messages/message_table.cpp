#include "messages/message_table.h"

#include <array>

namespace tavrock {

namespace {
std::array<std::array<std::string, MessageEntries + 1>, LanguageCount + 1>& Table() {
  static std::array<std::array<std::string, MessageEntries + 1>, LanguageCount + 1> table;
  return table;
}
}  // namespace

// Placeholder fill until the catalogue's texts land.
void FillMessageTablePart1() {}
void FillMessageTablePart2() {}
void FillMessageTablePart3() {}
void FillMessageTablePart4() {}

void FillMessageTable() {
  FillMessageTablePart1();
  FillMessageTablePart2();
  FillMessageTablePart3();
  FillMessageTablePart4();
}

const std::string& GetMessage(int number, int language) {
  static const std::string empty;
  if (number < 1 || number > MessageEntries || language < 1 || language > LanguageCount) return empty;
  return Table()[static_cast<std::size_t>(language)][static_cast<std::size_t>(number)];
}

}  // namespace tavrock
