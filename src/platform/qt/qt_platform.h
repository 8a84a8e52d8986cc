#pragma once
// The platform layer of the running program: Qt dialogs, the printer, the
// clipboard, the clock and the diskette drive.

#include <memory>
#include <random>
#include <string>

#include "platform/platform.h"

class QMarginsF;
class QPageLayout;
class QPrinter;
class QWidget;

namespace tavrock {

class QtPlatform : public Platform {
 public:
  // programDir: the program's directory, ending in "/"; drive A: defaults to
  // its subdirectory "A/" unless TAVROCK_DRIVE_A names another directory.
  explicit QtPlatform(std::string programDir);
  ~QtPlatform() override;
  QtPlatform(const QtPlatform&) = delete;
  QtPlatform& operator=(const QtPlatform&) = delete;

  // The window that owns the dialogs (the main window once it exists); may
  // stay null, then the dialogs have no parent.
  void SetDialogParent(QWidget* parent) { parent_ = parent; }

  // Sends the next jobs to a PDF file rather than a printer (the print
  // dialog can still choose another).
  void PrintToFile(const std::string& pdfPath);
  // Whether the printer object exists yet. It is made when the first print
  // dialog or printout asks for it, so that starting the program never
  // waits on the print service.
  bool HasPrinter() const { return printer_ != nullptr; }

  MsgAnswer MessageBox(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons,
                       bool beep) override;
  void Beep() override;
  std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) override;
  std::optional<std::string> OpenFileDialog(const std::string& title, const std::string& filter,
                                            const std::string& initialDir) override;
  std::optional<std::string> SaveFileDialog(const std::string& title, const std::string& filter,
                                            const std::string& initialDir,
                                            const std::string& defaultName) override;
  std::optional<PrinterFont> ChooseFixedPitchFont(const PrinterFont& initial) override;
  bool ChoosePrinter() override;
  std::string PrintPages(const PrinterFont& font, const std::vector<PrintedPage>& pages) override;
  void SetClipboardText(const std::string& text) override;
  void BeginHourglass() override;
  void EndHourglass() override;
  DateTimeValue Now() override;
  std::string ShortDate() override;
  std::string ShortTime() override;
  char DecimalSign() override;
  void Randomize() override;
  double Random() override;
  // A path in the file system's own encoding, ending in "/".
  std::string DriveADir() override;
  bool DriveAPresent() override;

 private:
  QPrinter& Printer();

  std::string programDir_;
  QWidget* parent_ = nullptr;
  std::unique_ptr<QPrinter> printer_;
  std::string pdfPath_;  // PrintToFile's, for a printer made later
  std::mt19937_64 random_;
  std::uniform_real_distribution<double> unit_{0.0, 1.0};
};

// The physical sheets that the pages fill when a sheet holds linesPerSheet
// lines: every page begins a sheet, and a page whose lines do not fit goes on
// over further sheets rather than losing lines. Exposed for tests.
std::vector<PrintedPage> LayOutSheets(const std::vector<PrintedPage>& pages, int linesPerSheet);

// The margins a printout keeps, in millimetres: those of the page layout
// (the printer's or the print dialog's), but never less than the printer's
// unprintable border nor than 10 mm from each edge of the paper, so that
// every line lies inside the printable area. Exposed for tests.
inline constexpr double kLeastPrintMarginMm = 10;
QMarginsF PrintMarginsMm(const QPageLayout& layout);

// Turns a filter of the form "Text files (*.txt)|*.txt|All files|*.*" into
// Qt's "Text files (*.txt);;All files (*.*)". Exposed for tests.
std::string QtFileFilter(const std::string& filter);

}  // namespace tavrock
