#include "platform/qt/program_fonts.h"

#include <QApplication>
#include <QFontDatabase>

#include "platform/qt/text_convert.h"

namespace tavrock {

namespace {
// The name the reports ask for; see PrinterQFont.
constexpr const char* kReportFontName = "Courier";
}  // namespace

QString WindowFamily() { return QStringLiteral("Liberation Sans"); }
QString FixedFamily() { return QStringLiteral("Liberation Mono"); }

void UseProgramFonts() {
  // The faces the program carries: a desk without them installed, or with
  // other faces under their names, shows the same windows.
  static const bool added = [] {
    for (const char* face : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
                             ":/fonts/LiberationMono-Regular.ttf", ":/fonts/LiberationMono-Bold.ttf"})
      QFontDatabase::addApplicationFont(QString::fromLatin1(face));
    return true;
  }();
  (void)added;
  QApplication::setFont(WindowFont(kWindowPoints));
}

QFont WindowFont(double points) {
  QFont font(WindowFamily());
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  return font;
}

QFont FixedFont(double points) {
  QFont font(FixedFamily());
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setWeight(QFont::Normal);
  font.setStyle(QFont::StyleNormal);
  font.setPointSizeF(points);
  return font;
}

QFont PrinterQFont(const PrinterFont& font) {
  QFont qfont = FixedFont(font.Size);
  if (font.Name != kReportFontName) qfont.setFamily(ToQString(font.Name));
  return qfont;
}

}  // namespace tavrock
