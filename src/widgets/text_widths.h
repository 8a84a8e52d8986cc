#pragma once
// The widest of many texts in one font, in pixels, exactly as
// QFontMetrics::horizontalAdvance measures each of them.
//
// Measuring a text shapes it and takes microseconds; a column of 998 rows
// would take milliseconds. But where no two neighbouring characters of a
// text join into one glyph (a ligature such as "fi"), shaping sets one glyph
// per character and moves each pair of neighbours by its kerning alone, so
// the text's advance is the sum of its characters' advances and its pairs'
// adjustments. Those are measured once per font, character and pair for the
// program's run; only the texts that hold a ligature, or a control
// character, are measured whole.

#include <QFont>
#include <QFontMetrics>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tavrock {

class TextWidths {
 public:
  explicit TextWidths(const QFont& font);

  // A text (Windows-1252) for the next Widest().
  void Add(const std::string& text);
  // The widest advance of the texts added since the last call, or `floor`
  // when none of them is wider (0 and 0 for none); the texts are forgotten.
  int Widest(int floor = 0);

  // The advances of one font's characters and pairs, measured as met.
  struct FontTables;

 private:
  QFontMetrics metrics_;
  std::shared_ptr<FontTables> tables_;
  double widestSum_ = -1;           // the widest text that is the sum of its parts; -1 for none
  std::vector<std::string> whole_;  // the texts to measure whole
  std::unordered_map<std::string, int> measured_;
};

}  // namespace tavrock
