#include "widgets/text_widths.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTableView>
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/qt/text_convert.h"

namespace tavrock {
namespace {

// The measure the widest text must equal.
int Measured(const QFont& font, const std::string& text) {
  return QFontMetrics(font).horizontalAdvance(ToQString(text));
}

// A grid's own font and two families with kerning and ligatures (or what the
// machine has in their place).
std::vector<QFont> Fonts() {
  QTableView grid;
  return {grid.font(), QFont(QStringLiteral("DejaVu Sans"), 8), QFont(QStringLiteral("Liberation Sans"), 10)};
}

TEST(TextWidths, TheWidestIsWhatTheFontMeasures) {
  // Kerned pairs, ligatures of two and three letters, a ligature before a
  // kerned stop, digits, a tab, a soft hyphen, Windows-1252 letters.
  const std::vector<std::string> texts = {
      "AVAWAY To Wa", "Jeff Offield", "office affluent", "lff.", "058.3333", "100.0000",          "998.",
      "a\tb",         "co\xADop",     "S\xF8ren \x80",   "W",    "fi",       "Tavrock Open 2026",
  };
  for (const QFont& font : Fonts()) {
    int widest = 0;
    TextWidths all(font);
    for (const std::string& text : texts) {
      TextWidths one(font);
      one.Add(text);
      EXPECT_EQ(one.Widest(), Measured(font, text)) << text << " in " << font.family().toStdString();
      all.Add(text);
      widest = std::max(widest, Measured(font, text));
    }
    EXPECT_EQ(all.Widest(), widest) << font.family().toStdString();
  }
}

// Seeded texts of every printable Windows-1252 character, with the letters
// that make ligatures and the marks that kern against them more often.
TEST(TextWidths, EveryRandomTextMeasuresAsTheFontMeasuresIt) {
  std::mt19937 random(20261226);
  for (const QFont& font : Fonts()) {
    for (int i = 0; i < 300; ++i) {
      std::string text;
      const int length = 1 + static_cast<int>(random() % 24);
      for (int k = 0; k < length; ++k) {
        const char* often = "ffilT.,AV";
        text += random() % 3 == 0 ? often[random() % 9] : static_cast<char>(32 + random() % 224);
      }
      TextWidths widths(font);
      widths.Add(text);
      ASSERT_EQ(widths.Widest(), Measured(font, text))
          << "text " << i << " in " << font.family().toStdString();
    }
  }
}

TEST(TextWidths, FloorAndForgetting) {
  const QFont font = Fonts()[0];
  TextWidths widths(font);
  EXPECT_EQ(widths.Widest(), 0);  // no text
  EXPECT_EQ(widths.Widest(7), 7);
  widths.Add("");
  EXPECT_EQ(widths.Widest(), 0);
  widths.Add("12");
  EXPECT_EQ(widths.Widest(1000), 1000);  // narrower than the floor
  EXPECT_EQ(widths.Widest(), 0);         // the texts were forgotten
  widths.Add("12");
  widths.Add("Jeff Offield");
  EXPECT_EQ(widths.Widest(1), Measured(font, "Jeff Offield"));
}

}  // namespace
}  // namespace tavrock
