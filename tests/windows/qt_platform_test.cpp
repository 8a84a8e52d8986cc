#include "platform/qt/qt_platform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QListView>
#include <QPageLayout>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "core/print_frame.h"
#include "platform/qt/program_fonts.h"
#include "platform/qt/text_convert.h"

namespace tavrock {
namespace {

TEST(TextConvert, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(FromQString(ToQString(all)), all);
}

TEST(TextConvert, CodePageCharacters) {
  EXPECT_EQ(ToQString("\x80 \x9F \xE9 \x8A"), QString::fromUtf8("\xE2\x82\xAC \xC5\xB8 \xC3\xA9 \xC5\xA0"));
  EXPECT_EQ(FromQString(QString::fromUtf8("\xE2\x80\x9Cq\xE2\x80\x9D \xC3\xBC")), "\x93q\x94 \xFC");
}

TEST(TextConvert, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  // A CJK character, a Cyrillic one and an emoji (one surrogate pair).
  EXPECT_EQ(FromQString(QString::fromUtf8("a\xE4\xB8\xAD\xD0\x96\xF0\x9F\x98\x80z")), "a???z");
}

TEST(QtFileFilter, PairsOfDescriptionAndPatterns) {
  EXPECT_EQ(QtFileFilter("Text files (*.txt)|*.txt"), "Text files (*.txt) (*.txt)");
  EXPECT_EQ(QtFileFilter("Lists|*.csv;*.txt|All files|*.*"), "Lists (*.csv *.txt);;All files (*.*)");
  EXPECT_EQ(QtFileFilter(""), "");
}

TEST(LayOutSheets, PagesThatDoNotFitGoOnOverNewSheets) {
  const std::vector<PrintedPage> pages = {{"1", "2", "3", "4", "5"}, {"a", "b"}, {}};
  const std::vector<PrintedPage> sheets = LayOutSheets(pages, 3);
  const std::vector<PrintedPage> expected = {{"1", "2", "3"}, {"4", "5"}, {"a", "b"}, {}};
  EXPECT_EQ(sheets, expected);
  EXPECT_EQ(LayOutSheets(pages, 10).size(), 3u);
}

class DriveATest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = qgetenv("TAVROCK_DRIVE_A");
    hadValue = qEnvironmentVariableIsSet("TAVROCK_DRIVE_A");
    qunsetenv("TAVROCK_DRIVE_A");
  }
  void TearDown() override {
    if (hadValue) {
      qputenv("TAVROCK_DRIVE_A", saved);
    } else {
      qunsetenv("TAVROCK_DRIVE_A");
    }
  }
  QByteArray saved;
  bool hadValue = false;
};

TEST_F(DriveATest, DefaultIsTheProgramDirectorysA) {
  QTemporaryDir dir;
  const std::string programDir = QFile::encodeName(dir.path()).toStdString() + "/";
  QtPlatform p(programDir);
  EXPECT_EQ(p.DriveADir(), programDir + "A/");
  EXPECT_FALSE(p.DriveAPresent());
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("A")));
  EXPECT_TRUE(p.DriveAPresent());
}

TEST_F(DriveATest, EnvironmentNamesTheDrive) {
  QTemporaryDir dir;
  qputenv("TAVROCK_DRIVE_A", QFile::encodeName(dir.path()));
  QtPlatform p("/nowhere/");
  EXPECT_EQ(p.DriveADir(), QFile::encodeName(dir.path()).toStdString() + "/");
  EXPECT_TRUE(p.DriveAPresent());
}

TEST(QtPlatform, ClockRandomAndDecimalSign) {
  QtPlatform p("/nowhere/");
  const DateTimeValue now = p.Now();
  EXPECT_GE(now.Year, 2000);
  EXPECT_FALSE(p.ShortDate().empty());
  EXPECT_FALSE(p.ShortTime().empty());
  const char sign = p.DecimalSign();
  EXPECT_TRUE(sign == '.' || sign == ',') << sign;
  p.Randomize();
  for (int i = 0; i < 1000; ++i) {
    const double r = p.Random();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
  }
}

TEST(QtPlatform, HourglassIsTheOverrideCursor) {
  QtPlatform p("/nowhere/");
  {
    Hourglass wait(p);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

int PdfPages(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QString content = QString::fromLatin1(f.readAll());
  return static_cast<int>(content.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

TEST(QtPlatform, PrintsEveryLineEvenWhenAPageDoesNotFit) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
  QtPlatform p("/nowhere/");
  p.PrintToFile(QFile::encodeName(pdf).toStdString());
  PrintedPage tall;
  for (int i = 0; i < 400; ++i) tall.push_back("line " + std::to_string(i));
  const std::vector<PrintedPage> pages = {{"", "short page", ""}, tall};
  ASSERT_EQ(p.PrintPages(PrinterFont{"Courier", 10}, pages), "");
  // 400 lines of 10 points cannot go on one sheet: the second page takes
  // several sheets, after the sheet of the first page.
  EXPECT_GE(PdfPages(pdf), 3);

  ASSERT_EQ(p.PrintPages(PrinterFont{"Courier", 10}, {{"one"}, {"two"}}), "");
  EXPECT_EQ(PdfPages(pdf), 2);
}

// Start-up never waits on the print service: the printer object, which asks
// it for the default printer, is made by the first printout.
TEST(QtPlatform, NoPrinterUntilTheFirstPrintout) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("first.pdf"));
  QtPlatform p("/nowhere/");
  EXPECT_FALSE(p.HasPrinter());
  p.PrintToFile(QFile::encodeName(pdf).toStdString());
  EXPECT_FALSE(p.HasPrinter());
  ASSERT_EQ(p.PrintPages(PrinterFont{"Courier", 10}, {{"one"}}), "");
  EXPECT_TRUE(p.HasPrinter());
  EXPECT_EQ(PdfPages(pdf), 1);  // the printer made late prints where it was sent
}

// A printout keeps 10 mm from each edge, or more where the printer cannot
// print closer or the print dialog asked for more.
TEST(PrintMargins, TenMillimetresOrThePrintersBorderOrTheChosenMargins) {
  const QPageSize a4(QPageSize::A4);
  struct Case {
    const char* name;
    QMarginsF margins, least, expected;
  };
  const Case cases[] = {
      {"a PDF with no margins", {0, 0, 0, 0}, {0, 0, 0, 0}, {10, 10, 10, 10}},
      {"a PDF's default margins", {3.5, 3.5, 3.5, 3.5}, {0, 0, 0, 0}, {10, 10, 10, 10}},
      {"a printer that cannot print near its edges", {12, 4, 12, 17}, {12, 4, 12, 17}, {12, 10, 12, 17}},
      {"margins chosen in the dialog", {25, 10, 20, 30}, {5, 5, 5, 5}, {25, 10, 20, 30}},
  };
  for (const Case& c : cases) {
    const QPageLayout layout(a4, QPageLayout::Portrait, c.margins, QPageLayout::Millimeter, c.least);
    EXPECT_EQ(PrintMarginsMm(layout), c.expected) << c.name;
  }
  // In points the rule is the same.
  const QPageLayout points(a4, QPageLayout::Landscape, QMarginsF(72, 0, 0, 0), QPageLayout::Point);
  EXPECT_NEAR(PrintMarginsMm(points).left(), 25.4, 0.01);
  EXPECT_EQ(PrintMarginsMm(points).top(), 10);
}

TEST(QtPlatform, UnwritableOutputIsAnError) {
  QtPlatform p("/nowhere/");
  p.PrintToFile("/nonexistent-directory/job.pdf");
  EXPECT_NE(p.PrintPages(PrinterFont{"Courier", 10}, {{"one"}}), "");
}

// The font dialog of a printout opens on the reports' "Courier" 10: the
// fixed-pitch face the program installs, upright, at 10 points.
TEST(QtPlatform, FontDialogOpensOnTheUprightFixedPitchFaceAtTenPoints) {
  QtPlatform p("/nowhere/");
  QFont opened;
  QStringList selected;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    opened = dialog->currentFont();
    // The family, style and size lists, top to bottom as the dialog shows them.
    for (QListView* list : dialog->findChildren<QListView*>())
      selected << list->currentIndex().data().toString();
    dialog->reject();
  });
  EXPECT_EQ(p.ChooseFixedPitchFont(DefaultPrinterFont()), std::nullopt);
  EXPECT_EQ(QFontInfo(opened).family(), QStringLiteral("Liberation Mono"));
  EXPECT_EQ(opened.pointSizeF(), 10);
  EXPECT_FALSE(QFontInfo(opened).italic());
  EXPECT_EQ(QFontInfo(opened).weight(), QFont::Normal);
  EXPECT_EQ(selected, QStringList({QStringLiteral("Liberation Mono"), QStringLiteral("Regular"),
                                   QStringLiteral("10")}));
}

// A box or input box is as wide as its title bar needs: the title in the
// bold face of title bars, and beside it the icon and three buttons, each
// about a line high and as wide. An empty message (after a draw) or a short
// prompt cuts no title.
TEST(QtPlatform, MessageAndInputBoxesAreAsWideAsTheirTitles) {
  QtPlatform p("/nowhere/");
  const std::string title = "A title far longer than the empty text of its box";
  int boxWidth = 0, inputWidth = 0, titleWidth = 0;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    boxWidth = box->width();
    QFont bold = box->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    titleWidth = metrics.horizontalAdvance(ToQString(title)) + 4 * metrics.height();
    qobject_cast<QDialog*>(box)->reject();
  });
  EXPECT_EQ(p.MessageBox(" ", title, MsgIcon::None, MsgButtons::Ok, false), MsgAnswer::Ok);
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    inputWidth = box->width();
    qobject_cast<QDialog*>(box)->reject();
  });
  EXPECT_EQ(p.InputBox("Code?", title, "A1"), std::nullopt);
  EXPECT_GT(titleWidth, 0);
  EXPECT_GE(boxWidth, titleWidth);
  EXPECT_GE(inputWidth, titleWidth);
}

// The program's families are its own faces themselves, not a fallback the
// machine chose; a printer font of another name is taken as it is.
TEST(ProgramFonts, FamiliesAreTheProgramsOwnAndTheFixedOneHasAFixedPitch) {
  EXPECT_EQ(QFontInfo(WindowFont(kWindowPoints)).family(), WindowFamily());
  EXPECT_EQ(QFontInfo(FixedFont(kWindowPoints)).family(), FixedFamily());
  EXPECT_TRUE(QFontInfo(FixedFont(kWindowPoints)).fixedPitch());
  EXPECT_EQ(QApplication::font().family(), WindowFamily());
  EXPECT_EQ(QFontInfo(PrinterQFont(PrinterFont{"Courier", 10})).family(), FixedFamily());
  EXPECT_EQ(QFontInfo(PrinterQFont(PrinterFont{"Liberation Sans", 12})).family(), WindowFamily());
}

// The program carries its faces, so a desk with none of them installed
// shows the same windows: each is inside the program and is the face it
// is named for.
TEST(ProgramFonts, TheProgramCarriesItsFaces) {
  struct Face {
    const char* file;
    QString family;
    bool bold;
  };
  for (const Face& face : {Face{"LiberationSans-Regular.ttf", WindowFamily(), false},
                           Face{"LiberationSans-Bold.ttf", WindowFamily(), true},
                           Face{"LiberationMono-Regular.ttf", FixedFamily(), false},
                           Face{"LiberationMono-Bold.ttf", FixedFamily(), true}}) {
    SCOPED_TRACE(face.file);
    QFile file(QStringLiteral(":/fonts/") + QString::fromLatin1(face.file));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    const int id = QFontDatabase::addApplicationFontFromData(data);
    ASSERT_GE(id, 0);
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{face.family});
    QFontDatabase::removeApplicationFont(id);
    EXPECT_EQ(QFontDatabase::isFixedPitch(face.family), face.family == FixedFamily());
    EXPECT_EQ(QFontDatabase::styles(face.family)
                  .contains(face.bold ? QStringLiteral("Bold") : QStringLiteral("Regular")),
              true);
  }
}

}  // namespace
}  // namespace tavrock
