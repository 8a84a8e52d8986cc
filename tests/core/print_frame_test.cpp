/*
 * Checks how report text is cut into pages and handed to the printer. The header functions turn
 * the tournament's stored header and a page number into one line; ReportBuilder puts such a line
 * at the head of its pages and starts a new one when the counted lines fill it. SetUpPrinter asks
 * for a font and then a printer, and FinishReport sends the built pages on in the font it is
 * given. The fixture's scripted platform supplies the clock, queued dialog answers and printer
 * error, and records messages and print jobs.
 */
#include "core/print_frame.h"

#include <gtest/gtest.h>

#include "scripted_platform.h"

namespace tavrock {
namespace {

class PrintFrameTest : public ::testing::Test {
 protected:
  PrintFrameTest() {
    m.T.Setup.TournamentName = "Spring Open";
    // Built when the tournament was opened, on the 19th.
    m.T.PageHeader = "KRX 2.33  Spring Open 19-12-2026 at ";
    // Five past midnight on the 20th, a day after the date in PageHeader, so a header that took
    // its date from the clock would show.
    p.Clock = {2026, 12, 20, 0, 5, 9};
  }
  Model m;
  ScriptedPlatform p;
};

TEST_F(PrintFrameTest, UndatedHeaderOnPagesOneAndTen) {
  // Three spaces follow the version here, against two in PageHeader, and the page number is not
  // padded: page 10 makes the line one character longer.
  EXPECT_EQ(PageHeaderLineB(m, 1), "KRX 2.33   Spring Open    Page  1 ");
  EXPECT_EQ(PageHeaderLineB(m, 10), "KRX 2.33   Spring Open    Page  10 ");
}

TEST_F(PrintFrameTest, DatedHeaderKeepsOpeningDateWithPrintingTime) {
  EXPECT_EQ(PageHeaderLineA(m, p, 1), "KRX 2.33  Spring Open 19-12-2026 at 00:05:09 Page  1 ");
  EXPECT_EQ(PageHeaderLineA(m, p, 10), "KRX 2.33  Spring Open 19-12-2026 at 00:05:09 Page  10 ");
  // The single-page form has one space before the number and none after it, unlike the numbered
  // pages above.
  EXPECT_EQ(SinglePageHeaderLine(m, p), "KRX 2.33  Spring Open 19-12-2026 at 00:05:09 Page 1");
}

TEST_F(PrintFrameTest, EveryPageBeginsWithHeaderAndTitleLines) {
  ReportBuilder r(m, p, PageHeaderForm::Undated, {"Players", "", "No Name", ""});
  for (int i = 1; i <= 60; ++i) {
    r.AddLine("row " + std::to_string(i));
    // AddLine does not break by itself, so the caller asks after each line.
    r.BreakIfFull();
  }
  ASSERT_EQ(r.Pages().size(), 2u);
  const PrintedPage expectedHead1 = {"", "KRX 2.33   Spring Open    Page  1 ", "", "Players", "", "No Name",
                                     ""};
  const PrintedPage expectedHead2 = {"", "KRX 2.33   Spring Open    Page  2 ", "", "Players", "", "No Name",
                                     ""};
  const PrintedPage& page1 = r.Pages()[0];
  const PrintedPage& page2 = r.Pages()[1];
  EXPECT_EQ(PrintedPage(page1.begin(), page1.begin() + 7), expectedHead1);
  EXPECT_EQ(PrintedPage(page2.begin(), page2.begin() + 7), expectedHead2);
  // The break comes after the 51st counted line, not the 50th.
  EXPECT_EQ(page1.size(), 7u + 51u);
  EXPECT_EQ(page1.back(), "row 51");
  EXPECT_EQ(page2[7], "row 52");
  EXPECT_EQ(page2.back(), "row 60");
  // Header and title lines are not counted: page 2 holds 7 + 9 lines, but the count is 60 - 51 =
  // 9.
  EXPECT_EQ(r.LineCount(), 9);
}

TEST_F(PrintFrameTest, WherePagesBreak) {
  struct Case {
    int lines;
    std::vector<std::size_t> bodyLinesPerPage;
  };
  const Case cases[] = {
      {0, {0}},
      {50, {50}},
      // The test does not look ahead: the 51st line as the last still opens
      // a page that holds only the header.
      {51, {51, 0}},
      {52, {51, 1}},
      {102, {51, 51, 0}},
      {103, {51, 51, 1}},
  };
  for (const Case& c : cases) {
    ReportBuilder r(m, p, PageHeaderForm::Dated);
    for (int i = 0; i < c.lines; ++i) {
      r.AddLine("x");
      r.BreakIfFull();
    }
    std::vector<std::size_t> body;
    // Without title lines the head is three lines: blank, header, blank. The 51-line case thus
    // gives sizes 54 and 3, hence {51, 0}.
    for (const auto& page : r.Pages()) body.push_back(page.size() - 3);
    EXPECT_EQ(body, c.bodyLinesPerPage) << c.lines << " lines";
  }
}

TEST_F(PrintFrameTest, UncountedLinesAndOwnCountRules) {
  ReportBuilder r(m, p, PageHeaderForm::Dated);
  r.AddUncountedLine("block head");
  // Counting goes on from the number set, so the next line makes 51. NewReportPage then breaks
  // without BreakIfFull and starts again from 0.
  r.SetLineCount(50);
  r.AddLine("last");
  EXPECT_EQ(r.LineCount(), 51);
  r.NewReportPage();
  EXPECT_EQ(r.LineCount(), 0);
  EXPECT_EQ(r.Pages().size(), 2u);
  EXPECT_EQ(r.Pages()[1][1], "KRX 2.33  Spring Open 19-12-2026 at 00:05:09 Page  2 ");
}

TEST_F(PrintFrameTest, CertificateHasNoHeader) {
  ReportBuilder r(m, p, PageHeaderForm::None);
  r.AddLine("Certificate");
  ASSERT_EQ(r.Pages().size(), 1u);
  // Without a header the blank lines around it go too, so the page starts with the first line
  // added.
  EXPECT_EQ(r.Pages()[0], PrintedPage{"Certificate"});
}

TEST_F(PrintFrameTest, FontDialogAlwaysOpensOnCourierTen) {
  std::vector<std::string> log;
  p.Transcript = &log;
  p.Fonts = {PrinterFont{"Lucida Console", 12, true, true}, PrinterFont{"Courier New", 9}};
  p.Printers = {true, true};
  auto first = SetUpPrinter(p);
  auto second = SetUpPrinter(p);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->Name, "Lucida Console");
  EXPECT_EQ(first->Size, 12);
  // Bold and italic of the dialog are not applied.
  EXPECT_FALSE(first->Bold);
  EXPECT_FALSE(first->Italic);
  EXPECT_EQ(second->Name, "Courier New");
  // Two entries for each call put the font dialogs at 0 and 2. The second opens on Courier 10
  // again, though Lucida Console 12 was chosen before; rfind from position 0 tests the beginning
  // only.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].rfind("font dialog opens on Courier 10 ", 0), 0u);
  EXPECT_EQ(log[2].rfind("font dialog opens on Courier 10 ", 0), 0u);
}

TEST_F(PrintFrameTest, CancelInFontDialogShowsNoPrintDialog) {
  p.Fonts = {std::nullopt};
  // No print dialog is queued: showing one would throw.
  EXPECT_FALSE(SetUpPrinter(p).has_value());
  EXPECT_TRUE(p.Messages.empty());
  EXPECT_EQ(p.Beeps, 0);
}

TEST_F(PrintFrameTest, CancelInPrintDialogEndsSilently) {
  p.Fonts = {PrinterFont{"Courier", 12}};
  p.Printers = {false};
  EXPECT_FALSE(SetUpPrinter(p).has_value());
  // The queued answer is used up, which shows that the print dialog did appear before the cancel.
  EXPECT_TRUE(p.Printers.empty());
  EXPECT_TRUE(p.Messages.empty());
  EXPECT_TRUE(p.PrintJobs.empty());
}

TEST_F(PrintFrameTest, AHalfPointFontSizeIsKept) {
  // 10.5 is exact in binary, so comparing for equality is sound; a size cut to a whole number
  // would fail.
  p.Fonts = {PrinterFont{"Courier New", 10.5}};
  p.Printers = {true};
  auto font = SetUpPrinter(p);
  ASSERT_TRUE(font.has_value());
  EXPECT_EQ(font->Size, 10.5);
}

TEST_F(PrintFrameTest, PagesGoToPrinterInChosenFont) {
  ReportBuilder r(m, p, PageHeaderForm::Undated, {"Title"});
  r.AddLine("one");
  ASSERT_TRUE(FinishReport(m, p, PrinterFont{"Courier New", 12}, r));
  ASSERT_EQ(p.PrintJobs.size(), 1u);
  EXPECT_EQ(p.PrintJobs[0].Font.Name, "Courier New");
  EXPECT_EQ(p.PrintJobs[0].Font.Size, 12);
  EXPECT_EQ(p.PrintJobs[0].Pages, r.Pages());
  EXPECT_TRUE(p.Messages.empty());
}

TEST_F(PrintFrameTest, PrinterErrorIsSaid) {
  p.PrinterError = "The printer is out of paper.";
  ReportBuilder r(m, p, PageHeaderForm::Dated);
  r.AddLine("one");
  p.Expect("The printer is out of paper.");
  EXPECT_FALSE(FinishReport(m, p, DefaultPrinterFont(), r));
  EXPECT_TRUE(p.PrintJobs.empty());
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text, "The printer is out of paper.");
  EXPECT_TRUE(p.Messages[0].Beep);
}

}  // namespace
}  // namespace tavrock
