#include "widgets/text_widths.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

#include "platform/qt/text_convert.h"

namespace tavrock {

namespace {
constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

// The glyphs that shaping makes of a text in a font.
int GlyphCount(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  int glyphs = 0;
  for (const QGlyphRun& run : layout.glyphRuns()) glyphs += static_cast<int>(run.glyphIndexes().size());
  return glyphs;
}
}  // namespace

struct TextWidths::FontTables {
  explicit FontTables(const QFont& f) : font(f), exact(f) {
    advances.fill(kUnknown);
    pairs.assign(256 * 256, kUnknown);
    joined.assign(256 * 256, false);
  }

  double Advance(unsigned char c) {
    double& a = advances[c];
    if (std::isnan(a)) a = exact.horizontalAdvance(ToQString(std::string(1, static_cast<char>(c))));
    return a;
  }

  // What the pair a, b adds to or takes from the advances of its two
  // characters (its kerning), and whether shaping joins it into one glyph.
  double PairAdjustment(unsigned char a, unsigned char b, bool& join) {
    const std::size_t i = static_cast<std::size_t>(a) * 256 + b;
    double& p = pairs[i];
    if (std::isnan(p)) {
      const QString pair = ToQString(std::string{static_cast<char>(a), static_cast<char>(b)});
      p = exact.horizontalAdvance(pair) - Advance(a) - Advance(b);
      joined[i] = GlyphCount(pair, font) != 2;
    }
    join = joined[i];
    return p;
  }

  QFont font;
  QFontMetricsF exact;
  std::array<double, 256> advances;
  std::vector<double> pairs;  // [a * 256 + b]
  std::vector<bool> joined;   // [a * 256 + b], known where pairs is
};

TextWidths::TextWidths(const QFont& font) : metrics_(font) {
  // One set of tables per font (and resolution, which the height follows)
  // for the program's run.
  static std::map<QString, std::shared_ptr<FontTables>> tables;
  const QString key = font.key() + QLatin1Char('|') + QString::number(QFontMetricsF(font).height(), 'g', 17);
  std::shared_ptr<FontTables>& t = tables[key];
  if (t == nullptr) t = std::make_shared<FontTables>(font);
  tables_ = t;
}

void TextWidths::Add(const std::string& text) {
  if (text.empty()) return;
  double sum = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    bool join = c < 32;  // a tab or line break is laid out by its place in the text
    sum += tables_->Advance(c);
    if (i > 0) sum += tables_->PairAdjustment(static_cast<unsigned char>(text[i - 1]), c, join);
    if (join) {
      whole_.push_back(text);
      return;
    }
  }
  widestSum_ = std::max(widestSum_, sum);
}

int TextWidths::Widest(int floor) {
  // Advances are whole 64ths of a pixel, so the sums are exact, and the
  // measure rounds them to the nearest pixel.
  int widest = std::max(floor, widestSum_ >= 0 ? static_cast<int>(std::lround(widestSum_)) : 0);
  for (const std::string& text : whole_) {
    auto [at, isNew] = measured_.try_emplace(text, 0);
    if (isNew) at->second = metrics_.horizontalAdvance(ToQString(text));
    widest = std::max(widest, at->second);
  }
  whole_.clear();
  widestSum_ = -1;
  return widest;
}

}  // namespace tavrock
