/*
 * Composes a report as pages of text lines and hands them to the printer once all are complete.
 * ReportBuilder opens a page with its header and titles, collects body lines and starts further
 * pages on request; FinishReport then prints the result and shows an error if there is one.
 */
#include "core/print_frame.h"

#include <utility>

#include "core/messages.h"

namespace tavrock {

namespace {
// The same in every language, so it is not looked up in the catalogue.
constexpr const char* kPageWord = " Page ";
}  // namespace

PrinterFont DefaultPrinterFont() {
  PrinterFont font;
  font.Name = "Courier";
  font.Size = 10;
  return font;
}

std::optional<PrinterFont> SetUpPrinter(Platform& p) {
  std::optional<PrinterFont> chosen = p.ChooseFixedPitchFont(DefaultPrinterFont());
  if (!chosen) return std::nullopt;
  PrinterFont font;
  font.Name = chosen->Name;
  font.Size = chosen->Size;
  if (!p.ChoosePrinter()) return std::nullopt;
  return font;
}

std::string PageNumberField(int page) {
  // The minus takes the place of the leading blank: 3 gives " 3 ", -3 gives "-3 ".
  if (page < 0) return std::to_string(page) + " ";
  return " " + std::to_string(page) + " ";
}

std::string PageHeaderLineA(const Model& m, Platform& p, int page) {
  // The page word ends in a blank and the number field begins with one, so page 3 reads " Page  3
  // " with two blanks between.
  return m.T.PageHeader + p.ShortTime() + kPageWord + PageNumberField(page);
}

std::string PageHeaderLineB(const Model& m, int page) {
  return m.HeaderTitle + "   " + m.T.Setup.TournamentName + "   " + kPageWord + PageNumberField(page);
}

std::string SinglePageHeaderLine(const Model& m, Platform& p) {
  return m.T.PageHeader + p.ShortTime() + " Page 1";
}

// The first page is opened here, so pages_ is never empty and adding a line can rely on back().
// The model and platform are held by reference and must outlive the builder.
ReportBuilder::ReportBuilder(const Model& m, Platform& p, PageHeaderForm form,
                             std::vector<std::string> titleLines)
    : m_(m), p_(p), form_(form), titleLines_(std::move(titleLines)) {
  BeginPage();
}

void ReportBuilder::BeginPage() {
  pages_.emplace_back();
  PrintedPage& page = pages_.back();
  // The new page is already in the list, so the size is its 1-based number.
  const int number = static_cast<int>(pages_.size());
  switch (form_) {
    case PageHeaderForm::Dated:
      // The clock is read for each page, so the time may differ between pages of one report.
      page = {"", PageHeaderLineA(m_, p_, number), ""};
      break;
    case PageHeaderForm::Undated:
      page = {"", PageHeaderLineB(m_, number), ""};
      break;
    case PageHeaderForm::SinglePage:
      page = {"", SinglePageHeaderLine(m_, p_), ""};
      break;
    case PageHeaderForm::None:
      break;
  }
  page.insert(page.end(), titleLines_.begin(), titleLines_.end());
  lineCount_ = 0;
}

void ReportBuilder::AddLine(const std::string& line) {
  pages_.back().push_back(line);
  ++lineCount_;
}

void ReportBuilder::AddUncountedLine(const std::string& line) { pages_.back().push_back(line); }

void ReportBuilder::BreakIfFull() {
  if (lineCount_ > m_.LinesPerPage) NewReportPage();
}

void ReportBuilder::NewReportPage() { BeginPage(); }

bool FinishReport(const Model& m, Platform& p, const PrinterFont& font, const ReportBuilder& report) {
  // An empty string from the platform means success; other text is the error to show.
  const std::string error = p.PrintPages(font, report.Pages());
  if (error.empty()) return true;
  ShowText(m, p, error, MsgIcon::Exclamation, MsgButtons::Ok, true);
  return false;
}

}  // namespace tavrock
