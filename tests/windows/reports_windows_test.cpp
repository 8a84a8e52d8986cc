// The report windows on the offscreen platform, on a fake host, driven by
// objectName through the scripted platform; and the printed reports on a
// PDF printer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>

#include "core/standings.h"
#include "fake_host.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/text_convert.h"
#include "reports/master_list.h"
#include "reports/progress_report.h"
#include "reports/sanctioned_report.h"
#include "reports/tournament_summary.h"
#include "reports/windows/frm_inq.h"
#include "reports/windows/frm_master.h"
#include "reports/windows/frm_tb_file.h"
#include "reports/windows/frm_tbreport.h"
#include "reports/windows/tsummary.h"
#include "scripted_platform.h"
#include "test_dir.h"
#include "tournament_builder.h"
#include "widgets/grid_view.h"
#include "widgets/twips.h"

namespace tavrock {
namespace {

using testing::FakeHost;
using testing::TournamentBuilder;

// Checks the report windows and the printed pages against a small tournament built in memory. The
// ReportWindows fixture gives each test its own directory and Model; Field or a TournamentBuilder
// fills the model first, then a FakeHost opens the window on it. The tests look controls up by
// objectName, click or fill them, and read lists, grids and labels back as std::string, while
// ScriptedPlatform supplies dialog answers and records beeps and messages. The last test opens no
// window: it hands finished pages to a QtPlatform and counts the pages of each PDF.
std::vector<std::string> Rows(const QListWidget* list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list->count(); ++i) rows.push_back(FromQString(list->item(i)->text()));
  return rows;
}

// The model and the platform are members, while the FakeHost is a local of the tests that need
// one, so the host goes before the objects it was given.
class ReportWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    // The path ends in a slash because the tests join it to bare file names, as in dir +
    // "TRP_EV-7".
    dir = tavrock::testing::UniqueTestDir("tavrock_reportwin_").string() + "/";
    m.DataDir = dir;
  }
  void TearDown() override {
    // Events still posted are handled while the model, the platform and the directory exist.
    QApplication::processEvents();
    std::filesystem::remove_all(dir);
  }
  // Eight players, `rounds` completed of three planned.
  TournamentBuilder Field(int completed) {
    TournamentBuilder b(m);
    b.Sanctioned("EV-7").Rounds(3).Players(8);
    // Every round repeats the pairings 1-2, 3-4, 5-6 and 7-8 at tables 1 to 4. All results are 2-0
    // for the lower number, except 1-1 between players 1 and 2 in round 2. The tests below count
    // on both facts.
    for (int r = 1; r <= completed; ++r)
      for (int t = 0; t < 4; ++t)
        b.Table(r, 2 * t + 1, 2 * t + 2, r == 2 && t == 0 ? 1 : 2, r == 2 && t == 0 ? 1 : 0);
    return b;
  }
  std::string dir;
  Model m;
  ScriptedPlatform p;
};

TEST_F(ReportWindows, QueriesOpenOnTheRoundsAnswerBeforeAnyRoundIsComplete) {
  Field(0);
  FakeHost host(m, p);
  auto* form = host.Open(new frmInq(host));
  ASSERT_NE(form, nullptr);
  auto* option1 = form->findChild<QRadioButton*>(QStringLiteral("Option1"));
  EXPECT_TRUE(option1->isChecked());
  EXPECT_EQ(Rows(form->List1()).front(), "Using the formula: R = log2(N) + log2(P)");
  EXPECT_FALSE(form->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
  // Who met who, Byes up to now and Drop-outs only beep.
  for (const char* name : {"Option3", "Option2", "Option4"}) {
    form->findChild<QRadioButton*>(QString::fromLatin1(name))->click();
    EXPECT_EQ(Rows(form->List1()).front(), "Using the formula: R = log2(N) + log2(P)") << name;
  }
  // One beep for each of the three clicks, which also shows that opening the window made none.
  EXPECT_EQ(p.Beeps, 3);
  EXPECT_TRUE(p.Messages.empty());
}

TEST_F(ReportWindows, WhoMetWhoAnswersOnShowAndRefusesAWrongNumberSilently) {
  Field(2);
  FakeHost host(m, p);
  auto* form = host.Open(new frmInq(host));
  auto* text1 = form->findChild<QLineEdit*>(QStringLiteral("Text1"));
  auto* show = form->findChild<QPushButton*>(QStringLiteral("Command1"));
  // With a round complete the window opens on Who met who, and the list stays empty until Show is
  // pressed.
  EXPECT_TRUE(show->isEnabled());
  EXPECT_TRUE(form->List1()->count() == 0);
  EXPECT_EQ(FromQString(form->findChild<QLabel*>(QStringLiteral("Pic2"))->text()), " Enter player no.");
  // The number is rounded to find the player while the heading repeats it as typed: 2.6 gives
  // player 3. He appears with player 4 twice because Field repeats the pairings.
  text1->setText(QStringLiteral("2.6"));
  show->click();
  EXPECT_EQ(Rows(form->List1()),
            (std::vector<std::string>{"(2.6) Player 3 has met:", " ", " 1 2-0 (  4) Player 4",
                                      " 2 2-0 (  4) Player 4"}));
  // Beyond the eight players: the previous answer is cleared from the list, and no message
  // appears.
  text1->setText(QStringLiteral("9"));
  show->click();
  EXPECT_EQ(form->List1()->count(), 0);
  EXPECT_TRUE(p.Messages.empty());
  form->findChild<QRadioButton*>(QStringLiteral("Option5"))->click();
  EXPECT_EQ(Rows(form->List1()), (std::vector<std::string>{"Players receiving upfront byes:", " ", " None"}));
  EXPECT_FALSE(show->isEnabled());
  form->findChild<QRadioButton*>(QStringLiteral("Option6"))->click();
  EXPECT_EQ(Rows(form->List1()), (std::vector<std::string>{"Log of cuts:", " ", " Nothing to report"}));
}

TEST_F(ReportWindows, TheQueriesWindowIsAtLeastItsSizeAndHoldsItsControls) {
  Field(1);
  FakeHost host(m, p);
  auto* form = host.Open(new frmInq(host));
  EXPECT_GE(form->width(), TwipsToPixels(8085) - 20);
  // Geometry is relative to the parent, so only direct children can be measured against the form.
  // QRect::right() is left + width - 1; a control flush with the edge gives width() - 1.
  for (QWidget* w : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    EXPECT_LE(w->geometry().right(), form->width()) << FromQString(w->objectName());
    EXPECT_LE(w->geometry().bottom(), form->height()) << FromQString(w->objectName());
    if (auto* option = qobject_cast<QRadioButton*>(w)) {
      // An option narrower than its size hint would have its caption cut off in the platform's
      // font.
      EXPECT_GE(option->width(), option->sizeHint().width()) << FromQString(w->objectName());
    }
  }
}

TEST_F(ReportWindows, TheFilesWindowDescribesTheFormatsOfTheOpenTournament) {
  Field(1);
  // The name set here must come back as a column of the Master list format in the label.
  m.T.Setup.NumberSystemName = "DCI";
  FakeHost host(m, p);
  auto* form = host.Open(new frmTBFile(host));
  ASSERT_NE(form, nullptr);
  const std::string text = FromQString(form->Label1()->text());
  EXPECT_EQ(text.substr(0, 36), "The Tournament Report File: TRP_EV-7");
  EXPECT_NE(text.find("MAL: Number, Name, DCI, Upfront Byes"), std::string::npos);
  // Answers for the two save dialogs in the order they open: the report file, then the Master
  // list. One round of four tables gives the 4 results in the message.
  p.Files = {dir + "TRP_EV-7", dir + "MAL_EV-7"};
  p.Expect("The files are ready.\r4 match results were saved.");
  form->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  EXPECT_TRUE(std::filesystem::exists(dir + "MAL_EV-7"));
  // An event id shortened in the setup meanwhile is refused as the menu item would.
  m.T.Setup.EventId = "EV";
  p.Expect("Please update Setup with correct Event Id");
  form->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  EXPECT_EQ(p.MessageTexts(), (std::vector<std::string>{"The files are ready.\r4 match results were saved.",
                                                        "Please update Setup with correct Event Id"}));
  // Both scripted answers were used up by the first click.
  EXPECT_TRUE(p.Files.empty());
}

TEST_F(ReportWindows, TheFilesWindowNamesTheFilesAsTheSaveDialogsOfferThem) {
  Field(1);
  // The slash and the colon are dropped in file names, so E/V:7 becomes EV7 in the label and in
  // the dialog's default alike.
  m.T.Setup.EventId = "E/V:7";
  FakeHost host(m, p);
  auto* form = host.Open(new frmTBFile(host));
  ASSERT_NE(form, nullptr);
  const std::string text = FromQString(form->Label1()->text());
  EXPECT_EQ(text.substr(0, text.find("\n\n")),
            "The Tournament Report File: TRP_EV7\nThe Master list: MAL_EV7");
  std::vector<std::string> shown;
  p.Transcript = &shown;
  // No value means Cancel. The single transcript entry below shows that cancelling the first
  // dialog also skips the second.
  p.Files = {std::nullopt};
  form->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  // The local vector is destroyed before the host and the platform, so the platform must stop
  // writing to it here.
  p.Transcript = nullptr;
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find(" default TRP_EV7 -> Cancel"), std::string::npos) << shown[0];
}

TEST_F(ReportWindows, TheMasterListIsRefilledFromTheCurrentPlayers) {
  // The builder is kept because it works on the same model: a status changed through it later
  // shows up at the next ShowMasterList.
  TournamentBuilder b = Field(1);
  b.Status(2, 1);
  FakeHost host(m, p);
  auto* form = host.Open(new frmMaster(host));
  form->ShowMasterList();
  // One heading row and eight players, so row 2 is player 2.
  EXPECT_EQ(form->Grid1()->Rows(), 9);
  EXPECT_EQ(form->Grid1()->Text(2, 4), "Drop-out / 1");
  EXPECT_EQ(FromQString(form->windowTitle()), "Master List for event EV-7 at 14:30:00");
  b.Status(2, StatusActive);
  form->ShowMasterList();
  EXPECT_EQ(form->Grid1()->Text(2, 4), "");
}

TEST_F(ReportWindows, TheScreenReportShowsThePendingRoundsResults) {
  TournamentBuilder b = Field(2);
  // Round 3 is half entered: 1-3 has its 2-0, 2-4 has no result yet.
  b.Table(3, 1, 3, 2, 0).PendingTable(3, 2, 4);
  FakeHost host(m, p);
  auto* form = host.Open(new frmTBreport(host));
  form->ShowSanctionedTournamentReport();
  GridView* grid = form->Grid1();
  EXPECT_EQ(grid->Text(5, 0), " 3");
  EXPECT_EQ(grid->Text(5, 3), " ");
  EXPECT_EQ(grid->Text(5, 4), "");
  EXPECT_EQ(grid->Text(3, 3), "X");        // round 2's 1-1
  EXPECT_GE(grid->ColWidthTwips(3), 500);  // wider when "Draw" needs more in the platform's font
}

TEST_F(ReportWindows, TheSummaryListStartsOnItsTitleLine) {
  Field(3);
  FakeHost host(m, p);
  auto* form = host.Open(new tsummary(host));
  form->Fill(ShowTournamentSummary(m));
  // Row 0 is the line above the title.
  EXPECT_EQ(form->List1()->currentRow(), 1);
  EXPECT_EQ(FromQString(form->List1()->item(1)->text()), "          Tournament Summary for Event  EV-7");
  EXPECT_EQ(form->List1()->selectionMode(), QAbstractItemView::ExtendedSelection);
  // The title is placed with leading blanks, so the layout needs characters of equal width.
  EXPECT_TRUE(form->List1()->font().fixedPitch());
}

int PdfPages(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  // Latin-1 turns each byte into one character, so binary parts of the PDF cannot upset the
  // search.
  const QString content = QString::fromLatin1(f.readAll());
  // The character after /Page must not be an s; otherwise the /Pages tree node would count as a
  // page too.
  return static_cast<int>(content.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

// TAVROCK_REPORT_PDF_DIR keeps the PDFs there for a look.
TEST_F(ReportWindows, PrintedReportsGoOnePageASheetToAPdfPrinter) {
  TournamentBuilder b(m);
  b.Sanctioned("EV-7").Rounds(2).Players(120);
  for (int r = 1; r <= 2; ++r)
    for (int t = 0; t < 60; ++t) b.Table(r, 2 * t + 1, 2 * t + 2, 2, r == 1 ? 0 : 1);
  // The standings must cover both rounds before the pages are built from the model.
  CalcStandings(m);
  m.T.PageHeader = "KRX 2.33  Test Open 19-12-2026 at ";
  QTemporaryDir tmp;
  const char* keep = std::getenv("TAVROCK_REPORT_PDF_DIR");
  // The temporary directory goes with its files when the test ends; a directory from the
  // environment stays.
  const QString out = keep != nullptr ? QString::fromLocal8Bit(keep) : tmp.path();
  QtPlatform qt("/nowhere/");
  struct Job {
    const char* name;
    std::vector<PrintedPage> pages;
  };
  // The pages are built for the same platform that prints them below.
  const std::vector<Job> jobs = {
      {"master_list", MasterListPages(m, qt).Pages()},
      {"report_one_column", SanctionedReportPages(m, qt, SanctionedLayout::OneColumnFormat, false).Pages()},
      {"report_compressed", SanctionedReportPages(m, qt, SanctionedLayout::CompressedFormat, false).Pages()},
      {"progress", ProgressReportPages(m, qt).Pages()},
      {"summary", TournamentSummaryPages(m, qt, false).Pages()},
  };
  for (const Job& job : jobs) {
    const QString pdf = out + QStringLiteral("/%1.pdf").arg(QString::fromLatin1(job.name));
    // The target is set anew for each job, before PrintPages, so that every report gets its own
    // PDF.
    qt.PrintToFile(QFile::encodeName(pdf).toStdString());
    ASSERT_EQ(qt.PrintPages(PrinterFont{"Courier", 10}, job.pages), "") << job.name;
    EXPECT_EQ(PdfPages(pdf), static_cast<int>(job.pages.size())) << job.name;
  }
}

}  // namespace
}  // namespace tavrock
