/*
 * Carries out the program's dialogs, printing, clock, random numbers and drive A: with Qt. Texts
 * are converted from the 8-bit code page on the way into Qt and back on the way out, while file
 * paths take their own pair of conversions. The dialogs share one parent window. The print dialog
 * and the print job share one printer object, made on first use, so a choice made in the dialog
 * holds for the printouts that follow. A print job fixes the margins first, then measures the
 * font, splits the pages into sheets and draws them.
 */
#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMarginsF>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpacerItem>
#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "platform/qt/program_fonts.h"
#include "platform/qt/text_convert.h"

namespace tavrock {

namespace {

// Catalogue texts break lines with a lone CR; Qt wants LF.
QString DisplayText(const std::string& text) {
  QString s = ToQString(text);
  // The pair goes first: replacing the lone CR first would turn "a\r\nb" into two line breaks,
  // with a blank line between a and b.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

QMessageBox::Icon ToQtIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::None:
      return QMessageBox::NoIcon;
    case MsgIcon::Information:
      return QMessageBox::Information;
    case MsgIcon::Exclamation:
      return QMessageBox::Warning;
    case MsgIcon::Critical:
      return QMessageBox::Critical;
    case MsgIcon::Question:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok:
      return QMessageBox::Ok;
    case MsgButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoDefaultNo:
      // Both kinds show the same buttons; MessageBox itself makes No the default for the second.
      return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel:
      return QMessageBox::Retry | QMessageBox::Cancel;
    case MsgButtons::AbortRetryIgnore:
      return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
  }
  return QMessageBox::Ok;
}

// What closing the box with Esc or its close button answers.
MsgAnswer EscapeAnswer(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok:
      return MsgAnswer::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoDefaultNo:
      return MsgAnswer::No;
    case MsgButtons::AbortRetryIgnore:
      return MsgAnswer::Abort;
    default:
      return MsgAnswer::Cancel;
  }
}

// What a dialog's title bar needs for the whole title: the text in the
// bold face title bars use, and the icon and three buttons beside it.
int TitleBarWidth(const QString& title, const QWidget* dialog) {
  QFont font = dialog->font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  // The allowance for icon and buttons grows with the font: a title 120 wide in a font 16 high
  // asks for 120 + 6 * 16 = 216.
  return metrics.horizontalAdvance(title) + 6 * metrics.height();
}

// A message box sizes itself to its text alone, so an empty or short text
// would cut the title: a row across the whole box as wide as the title bar
// needs keeps it whole.
void KeepTitleWhole(QMessageBox& box) {
  // The spacer takes the first free row and spans the columns present at this moment, so the box
  // must already have its title, text and buttons. A layout that is no grid is left alone.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(
        new QSpacerItem(TitleBarWidth(box.windowTitle(), &box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
        grid->rowCount(), 0, 1, grid->columnCount());
}

unsigned long long ClockSeed() {
  return static_cast<unsigned long long>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

std::vector<PrintedPage> LayOutSheets(const std::vector<PrintedPage>& pages, int linesPerSheet) {
  // At least 1: a count of 0 would never match a sheet that already holds a line, and a negative
  // one would become huge, so sheets would not be split.
  const std::size_t perSheet = static_cast<std::size_t>(std::max(linesPerSheet, 1));
  std::vector<PrintedPage> sheets;
  for (const PrintedPage& page : pages) {
    sheets.emplace_back();
    for (const std::string& line : page) {
      // A further sheet is opened when a line needs it, not when the last one fills up. With 2
      // lines to a sheet, 5 lines give 2, 2 and 1, and 4 lines give two sheets with no blank one
      // after them. An empty page still takes one sheet.
      if (sheets.back().size() == perSheet) sheets.emplace_back();
      sheets.back().push_back(line);
    }
  }
  return sheets;
}

QMarginsF PrintMarginsMm(const QPageLayout& layout) {
  QPageLayout mm = layout;
  // Converts the copy's margins, so that both sets of numbers are in the unit of
  // kLeastPrintMarginMm. A margin of 4 with a border of 6 then becomes 10, and a margin of 15
  // stays 15.
  mm.setUnits(QPageLayout::Millimeter);
  const QMarginsF now = mm.margins();
  const QMarginsF least = mm.minimumMargins();
  auto side = [](double a, double b) { return std::max({a, b, kLeastPrintMarginMm}); };
  return {side(now.left(), least.left()), side(now.top(), least.top()), side(now.right(), least.right()),
          side(now.bottom(), least.bottom())};
}

std::string QtFileFilter(const std::string& filter) {
  if (filter.empty()) return {};
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  while (true) {
    auto bar = filter.find('|', start);
    parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  std::string out;
  // The parts go in pairs of description and patterns; a last description without patterns gets
  // "*". "Text files|*.txt;*.csv|All files" becomes "Text files (*.txt *.csv);;All files (*)".
  for (std::size_t i = 0; i < parts.size(); i += 2) {
    std::string description = parts[i];
    std::string patterns = i + 1 < parts.size() ? parts[i + 1] : std::string("*");
    for (char& c : patterns) {
      // Qt separates the patterns of one entry by spaces.
      if (c == ';') c = ' ';
    }
    if (!out.empty()) out += ";;";
    // Qt reads the patterns from the last parentheses of an entry.
    out += description + " (" + patterns + ")";
  }
  return out;
}

QtPlatform::QtPlatform(std::string programDir) : programDir_(std::move(programDir)), random_(ClockSeed()) {
  // DriveADir appends "A/" directly, so the separator must be there. An empty directory stays
  // empty, which makes drive A: relative to the current directory rather than to the root.
  if (!programDir_.empty() && programDir_.back() != '/') programDir_ += '/';
}

QtPlatform::~QtPlatform() = default;

MsgAnswer QtPlatform::MessageBox(const std::string& text, const std::string& title, MsgIcon icon,
                                 MsgButtons buttons, bool beep) {
  // Before the box is run, since exec returns only after the user has answered.
  if (beep) Beep();
  QMessageBox box(ToQtIcon(icon), ToQString(title), DisplayText(text), ToQtButtons(buttons), parent_);
  // Without this Qt guesses the format, and a text that looks like markup would be shown as rich
  // text.
  box.setTextFormat(Qt::PlainText);
  if (buttons == MsgButtons::YesNoDefaultNo) box.setDefaultButton(QMessageBox::No);
  KeepTitleWhole(box);
  const int result = box.exec();
  switch (result) {
    case QMessageBox::Ok:
      return MsgAnswer::Ok;
    case QMessageBox::Cancel:
      return MsgAnswer::Cancel;
    case QMessageBox::Yes:
      return MsgAnswer::Yes;
    case QMessageBox::No:
      return MsgAnswer::No;
    case QMessageBox::Retry:
      return MsgAnswer::Retry;
    case QMessageBox::Abort:
      return MsgAnswer::Abort;
    case QMessageBox::Ignore:
      return MsgAnswer::Ignore;
    default:
      // Reached for a result that is none of the buttons above; the answer is then the one that
      // declines, or Ok where that is the sole button.
      return EscapeAnswer(buttons);
  }
}

void QtPlatform::Beep() { QApplication::beep(); }

std::optional<std::string> QtPlatform::InputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) {
  QInputDialog dialog(parent_);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(ToQString(title));
  dialog.setLabelText(DisplayText(prompt));
  dialog.setTextValue(ToQString(defaultText));
  // The dialog holds its size to what its controls need: the prompt is made
  // as wide as the title bar needs.
  if (auto* label = dialog.findChild<QLabel*>())
    label->setMinimumWidth(TitleBarWidth(dialog.windowTitle(), &dialog));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Accepting an empty field gives an empty string, which callers can tell from the nullopt of a
  // cancelled box.
  return FromQString(dialog.textValue());
}

std::optional<std::string> QtPlatform::OpenFileDialog(const std::string& title, const std::string& filter,
                                                      const std::string& initialDir) {
  const QString file = QFileDialog::getOpenFileName(parent_, ToQString(title), PathToQString(initialDir),
                                                    ToQString(QtFileFilter(filter)));
  if (file.isEmpty()) return std::nullopt;
  return PathFromQString(file);
}

std::optional<std::string> QtPlatform::SaveFileDialog(const std::string& title, const std::string& filter,
                                                      const std::string& initialDir,
                                                      const std::string& defaultName) {
  QString start = PathToQString(initialDir);
  // With a default name the dialog opens on that file inside the directory; without one it opens
  // on the directory alone.
  if (!defaultName.empty()) start = QDir(start).filePath(PathToQString(defaultName));
  // The dialog asks before it overwrites an existing file.
  const QString file =
      QFileDialog::getSaveFileName(parent_, ToQString(title), start, ToQString(QtFileFilter(filter)));
  if (file.isEmpty()) return std::nullopt;
  return PathFromQString(file);
}

std::optional<PrinterFont> QtPlatform::ChooseFixedPitchFont(const PrinterFont& initial) {
  const QFont start = PrinterQFont(initial);
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, start, parent_, QString(), QFontDialog::MonospacedFonts);
  if (!ok) return std::nullopt;
  PrinterFont font;
  font.Name = FromQString(chosen.family());
  // pointSizeF is -1 for a font sized in pixels; the size the dialog opened with is kept then.
  font.Size = chosen.pointSizeF() > 0 ? chosen.pointSizeF() : initial.Size;
  font.Bold = chosen.bold();
  font.Italic = chosen.italic();
  return font;
}

QPrinter& QtPlatform::Printer() {
  if (printer_ == nullptr) {
    // Making the printer asks the print service for the default printer.
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Takes up a path that PrintToFile stored before the printer existed.
    if (!pdfPath_.empty()) {
      printer_->setOutputFormat(QPrinter::PdfFormat);
      printer_->setOutputFileName(PathToQString(pdfPath_));
    }
  }
  return *printer_;
}

bool QtPlatform::ChoosePrinter() {
  // The dialog writes the user's choice into the shared printer, which is where PrintPages finds
  // it.
  QPrintDialog dialog(&Printer(), parent_);
  // Every report prints whole: no page range, no selection.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setPrintRange(QAbstractPrintDialog::AllPages);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  // Set again after the dialog, which may have changed the printer's range, and also when it was
  // cancelled.
  Printer().setPrintRange(QPrinter::AllPages);
  return accepted;
}

std::string QtPlatform::PrintPages(const PrinterFont& font, const std::vector<PrintedPage>& pages) {
  QPrinter& printer = Printer();
  // A job that goes to a file is named after the file in error texts, any other after its printer.
  const QString name = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
  const std::string printerName = name.isEmpty() ? std::string("printer") : "printer " + FromQString(name);
  // Must come before the painter begins, as the height read below depends on it. Worked out for
  // each job, because the print dialog may have changed the paper or the margins since the last
  // one.
  printer.setPageMargins(PrintMarginsMm(printer.pageLayout()), QPageLayout::Millimeter);
  QPainter painter;
  if (!painter.begin(&printer)) return "The " + printerName + " could not start the print job.";
  painter.setFont(PrinterQFont(font));
  // Measured for the printer, not the screen: the two differ in resolution, and line heights must
  // be in the units the painter draws in.
  const QFontMetrics metrics(painter.font(), &printer);
  const int lineHeight = metrics.lineSpacing();
  const int pageHeight = painter.viewport().height();

  auto abortJob = [&](const std::string& what) {
    // Aborted before the painter ends, since ending it would otherwise finish the job in the
    // normal way.
    printer.abort();
    painter.end();
    return what;
  };

  // Whole lines only: a height of 1000 with lines of 30 gives 33 to a sheet, and the remaining 10
  // stay blank.
  const std::vector<PrintedPage> sheets = LayOutSheets(pages, lineHeight > 0 ? pageHeight / lineHeight : 1);
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    // Beginning the painter has already opened the first sheet, so a new page is asked for from
    // the second on.
    if (i > 0 && !printer.newPage()) return abortJob("The " + printerName + " failed.");
    int y = 0;
    for (const std::string& line : sheets[i]) {
      // drawText takes the baseline, so the ascent is added; at y alone the first line would stand
      // above the printable area.
      painter.drawText(0, y + metrics.ascent(), ToQString(line));
      y += lineHeight;
    }
    if (printer.printerState() == QPrinter::Error) return abortJob("The " + printerName + " failed.");
  }
  // Ending the painter completes the job and can itself fail, so success is reported only after
  // it.
  if (!painter.end() || printer.printerState() == QPrinter::Error) {
    return "The " + printerName + " failed.";
  }
  return {};
}

void QtPlatform::PrintToFile(const std::string& pdfPath) {
  // Kept in both cases: Printer() reads it when it makes the printer, and an existing printer is
  // switched over below.
  pdfPath_ = pdfPath;
  if (printer_ == nullptr) return;  // the printer takes it when it is made
  printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setOutputFileName(PathToQString(pdfPath));
}

void QtPlatform::SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(ToQString(text));
}

// Qt keeps override cursors on a stack, so nested calls work as long as each Begin has its End.
void QtPlatform::BeginHourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
void QtPlatform::EndHourglass() { QApplication::restoreOverrideCursor(); }

DateTimeValue QtPlatform::Now() {
  // One reading serves both date and time; two could fall on either side of midnight.
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

std::string QtPlatform::ShortDate() {
  return FromQString(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

std::string QtPlatform::ShortTime() {
  return FromQString(QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat));
}

char QtPlatform::DecimalSign() {
  const std::string sign = FromQString(QLocale::system().decimalPoint());
  // The result must fit one char, so a sign of any other length gives a point.
  return sign.size() == 1 ? sign[0] : '.';
}

// Restarts the generator that the constructor has already seeded once in the same way.
void QtPlatform::Randomize() { random_.seed(ClockSeed()); }

double QtPlatform::Random() { return unit_(random_); }

std::string QtPlatform::DriveADir() {
  std::string dir;
  // Read anew at each call; a variable that is set but empty counts as unset.
  if (const char* env = std::getenv("TAVROCK_DRIVE_A"); env != nullptr && *env != '\0') {
    dir = env;
  } else {
    dir = programDir_ + "A/";
  }
  // dir is never empty here, so back() is valid: "/mnt/disk" from the variable becomes
  // "/mnt/disk/".
  if (dir.back() != '/') dir += '/';
  return dir;
}

// A plain file of that name does not count as a diskette.
bool QtPlatform::DriveAPresent() { return QFileInfo(PathToQString(DriveADir())).isDir(); }

}  // namespace tavrock
