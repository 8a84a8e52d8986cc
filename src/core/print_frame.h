#pragma once
// The frame every printed report shares: the choice of font and printer, the
// page headers, the page break and the end of the job.
//
// A report is composed as pages of fixed-pitch lines by a ReportBuilder and
// handed to the printer in one go by FinishReport:
//
//   auto font = SetUpPrinter(p);            // nullopt: the user cancelled, end silently
//   if (!font) return;
//   ReportBuilder r(m, p, PageHeaderForm::Dated, {title, "", columns, ""});
//   for (...) { r.AddLine(row); r.BreakIfFull(); }
//   FinishReport(m, p, *font, r);           // false: the printer failed and it was said
//
// Page line counts follow the old reports: the count holds the body lines of
// the current page (never the header lines); the test most reports make after
// a counted line is BreakIfFull (count above LinesPerPage, so a page holds at
// most 51 counted lines against 50). A report with another rule uses
// LineCount() and NewReportPage() itself.

#include <optional>
#include <string>
#include <vector>

#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

// The font every report's font dialog opens on, whatever was chosen before.
PrinterFont DefaultPrinterFont();

// The font dialog (fixed-pitch fonts, opening on "Courier" 10), then the
// print dialog. nullopt when the user cancelled either; the print dialog is
// not shown after a cancelled font dialog. Only the font's name and size are
// kept: bold and italic are not applied.
std::optional<PrinterFont> SetUpPrinter(Platform& p);

// A page number as a printed number field: a blank in the sign position, the
// digits and one blank (" 3 ").
std::string PageNumberField(int page);

// Header A's line: PageHeader (name and date of the opening), the time now,
// " Page " and the page number.
std::string PageHeaderLineA(const Model& m, Platform& p, int page);
// Header B's line: HeaderTitle, three blanks, the tournament name, three
// blanks, " Page " and the page number.
std::string PageHeaderLineB(const Model& m, int page);
// The one-page header line of the playoff bracket: PageHeader, the time now
// and the fixed " Page 1".
std::string SinglePageHeaderLine(const Model& m, Platform& p);

enum class PageHeaderForm {
  Dated,       // header A: the reports of the tournament core and the progress report
  Undated,     // header B: the sanctioned reports and the tournament summary
  SinglePage,  // the playoff bracket: header A's line ending in " Page 1"
  None,        // the certificate: no header at all
};

class ReportBuilder {
 public:
  // titleLines: the report's own title and column lines, printed under the
  // header on every page.
  ReportBuilder(const Model& m, Platform& p, PageHeaderForm form, std::vector<std::string> titleLines = {});

  // A counted body line.
  void AddLine(const std::string& line);
  // A line that the page count does not include.
  void AddUncountedLine(const std::string& line);
  // The common test after a counted line: a new page when the count is above
  // LinesPerPage. Does not look ahead, so a report whose last line fills the
  // page ends with a page that holds only the header.
  void BreakIfFull();
  // A new page with the header and title lines again; the count starts at 0.
  void NewReportPage();
  int LineCount() const { return lineCount_; }
  void SetLineCount(int count) { lineCount_ = count; }
  const std::vector<PrintedPage>& Pages() const { return pages_; }

 private:
  void BeginPage();

  const Model& m_;
  Platform& p_;
  PageHeaderForm form_;
  std::vector<std::string> titleLines_;
  std::vector<PrintedPage> pages_;
  int lineCount_ = 0;
};

// Sends the pages to the printer in the chosen font. True when printed. When
// the printer fails the job is aborted and its error text shown (beep first,
// under the program title); the result is then false and the report ends.
bool FinishReport(const Model& m, Platform& p, const PrinterFont& font, const ReportBuilder& report);

}  // namespace tavrock
