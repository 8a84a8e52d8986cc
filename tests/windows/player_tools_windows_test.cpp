// The player search and the player lists through the main window's menu
// commands, on the offscreen platform with the scripted platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/main_window.h"
#include "core/files/atomic_file.h"
#include "core/files/tournament_files.h"
#include "platform/qt/text_convert.h"
#include "players/windows/search.h"
#include "players/windows/vis_sp.h"
#include "scripted_platform.h"
#include "test_dir.h"
#include "tournament_builder.h"
#include "widgets/grid_view.h"
#include "widgets/twips.h"

namespace tavrock {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

QString Q(const char* text) { return QString::fromLatin1(text); }

// Holds a full main window, so the commands run through the menu as in the program and the child
// windows are then found by name. The model and the platform are declared before the window and
// therefore outlive it.
class PlayerToolsWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testing::UniqueTestDir("tavrock_tools_");
    m.DataDir = dir.string() + "/";
    m.ProgramDir = m.DataDir;
    main = std::make_unique<h1>(m, p);
    main->resize(1200, 900);
  }
  // The window goes first and pending events run while the directory still exists; the files are
  // removed last.
  void TearDown() override {
    main.reset();
    QApplication::processEvents();
    fs::remove_all(dir);
  }
  // Players are numbered from 1 and the number is used as the index directly, so Pl(4) is the
  // fourth player added by the builder.
  PlayerRecord& Pl(int n) { return m.T.Players[static_cast<std::size_t>(n)]; }

  // 4 rounds planned, not sanctioned, rating-adjusting; player 3 deleted.
  void MakeField() {
    // Bo Ek is added without a rating and then marked as deleted, and Anders Holm gets one upfront
    // bye. The lower-case "anna berg" is there to show that sorting and searching ignore case.
    builder = std::make_unique<testing::TournamentBuilder>(m);
    builder->RatingAdjusting().Rounds(4);
    builder->Player("Carl Dahl", 1850).Player("anna berg", 1720).Player("Bo Ek").Player("Anders Holm", 1900);
    builder->Status(3, StatusDeleted);
    Pl(4).UpfrontByes = 1;
  }
  template <typename Form>
  Form* Child(const char* name) const {
    // Gives null when no window of that type and name is open; the tests use this to check that a
    // refused command opened nothing.
    return main->findChild<Form*>(Q(name));
  }
  std::vector<QString> Rows(QListWidget* list, bool selectedOnly = false) const {
    std::vector<QString> rows;
    for (int i = 0; i < list->count(); ++i)
      if (!selectedOnly || list->item(i)->isSelected()) rows.push_back(list->item(i)->text());
    return rows;
  }
  Lines GridRow(GridView* g, int row) const {
    Lines cells;
    for (int c = 0; c < g->Cols(); ++c) cells.push_back(g->Text(row, c));
    return cells;
  }

  fs::path dir;
  Model m;
  ScriptedPlatform p;
  std::unique_ptr<h1> main;
  std::unique_ptr<testing::TournamentBuilder> builder;
};

// There are two refusals in turn: no tournament, and a tournament without players. The second
// round leaves out pmnu_pre, which prints pre-registrations and has a message of its own for an
// empty list.
TEST_F(PlayerToolsWindows, CommandsRefuseWithoutTournamentOrPlayers) {
  for (const char* item : {"mnu_search", "vis_spillere2", "vis_spillere", "mnu_pbr", "mnu_pspil2",
                           "mnu_pspil", "pmnu_pbr", "pmnu_pre"}) {
    p.Expect("No active tournament loaded");
    main->RunMenuItem(Q(item));
  }
  EXPECT_EQ(p.MessageTexts(), Lines(8, "No active tournament loaded"));
  // The builder sets up an active tournament that has no players yet, which moves the commands on
  // to their second check.
  builder = std::make_unique<testing::TournamentBuilder>(m);
  p.Messages.clear();
  for (const char* item :
       {"mnu_search", "vis_spillere2", "vis_spillere", "mnu_pbr", "mnu_pspil2", "mnu_pspil", "pmnu_pbr"}) {
    p.Expect("No players enrolled yet");
    main->RunMenuItem(Q(item));
  }
  EXPECT_EQ(p.MessageTexts(), Lines(7, "No players enrolled yet"));
  EXPECT_EQ(Child<search>("search"), nullptr);
  EXPECT_EQ(Child<vis_sp>("vis_sp"), nullptr);
}

// List1 holds the names, with the matches selected as the text is typed, and List2 the data of one
// player. The deleted Bo Ek is in the list too, unlike in the lists sorted by name and by rating.
TEST_F(PlayerToolsWindows, SearchSelectsByPrefixAndShowsThePlayerOnDoubleClick) {
  MakeField();
  main->RunMenuItem(Q("mnu_search"));
  auto* form = Child<search>("search");
  ASSERT_NE(form, nullptr);
  auto* list1 = form->findChild<QListWidget*>(Q("List1"));
  auto* list2 = form->findChild<QListWidget*>(Q("List2"));
  auto* text1 = form->findChild<QLineEdit*>(Q("Text1"));
  EXPECT_EQ(form->parentWidget()->windowTitle(), Q("Search Player Data"));
  EXPECT_EQ(Rows(list1),
            (std::vector<QString>{Q("Anders Holm"), Q("anna berg"), Q("Bo Ek"), Q("Carl Dahl")}));
  EXPECT_TRUE(list2->count() == 0);

  // Matching ignores case: "AN" selects both Anders Holm and anna berg.
  text1->setText(Q("AN"));
  EXPECT_EQ(Rows(list1, true), (std::vector<QString>{Q("Anders Holm"), Q("anna berg")}));
  // A double-click that hits no row names no player and leaves the window as it is.
  form->List1DblClick(nullptr);
  EXPECT_EQ(list2->count(), 0);
  form->List1DblClick(list1->item(0));
  EXPECT_EQ(Rows(list2), (std::vector<QString>{Q("Name            Anders Holm"), Q("Player Number   4"),
                                               Q("Status          Active"), Q("Rating          1900"),
                                               Q("PTK System Id   None"), Q("Upfront byes    1"),
                                               Q("Regular byes    0")}));
  text1->setText(Q("Bo"));
  EXPECT_EQ(Rows(list1, true), (std::vector<QString>{Q("Bo Ek")}));
  EXPECT_EQ(list2->count(), 7);  // the data stay while the text is not empty
  // An empty text selects nothing, instead of matching all names as an empty prefix would, and it
  // clears the data as well.
  text1->clear();
  EXPECT_TRUE(Rows(list1, true).empty());
  EXPECT_EQ(list2->count(), 0);

  // A player enrolled while the window is open is not in its list.
  builder->Player("Zed New");
  // The command brings the open window back without filling it again, so the count stays at 4 and
  // not 5.
  main->RunMenuItem(Q("mnu_search"));
  EXPECT_EQ(list1->count(), 4);
}

TEST_F(PlayerToolsWindows, SearchWindowHasItsStatedSizeAndLabelsUnclipped) {
  MakeField();
  main->RunMenuItem(Q("mnu_search"));
  auto* form = Child<search>("search");
  ASSERT_NE(form, nullptr);
  QWidget* frame = form->parentWidget();
  EXPECT_GE(frame->width(), TwipsToPixels(7245));
  EXPECT_GE(frame->height(), TwipsToPixels(3700));
  for (const char* name : {"Label1", "Label2", "Text1", "List1", "List2"}) {
    QWidget* w = form->findChild<QWidget*>(Q(name));
    // Each control must lie wholly within the form, or part of it would be cut off at the smallest
    // size.
    EXPECT_TRUE(form->rect().contains(w->geometry())) << name;
  }
  auto* label1 = form->findChild<QLabel*>(Q("Label1"));
  EXPECT_GE(label1->width(), label1->sizeHint().width());
  // Dragged lower than 3700 twips, it comes back to 3700.
  frame->resize(frame->width(), 100);
  EXPECT_GE(frame->height(), TwipsToPixels(3700));
}

// The three lists use one window and one grid, so title, rows and columns must be set anew each
// time. The master list has 5 rows, the heads and four players; the other two have 4, because the
// deleted player is left out.
TEST_F(PlayerToolsWindows, ListsShareOneGridWindowAndReplaceItsContent) {
  MakeField();
  main->RunMenuItem(Q("vis_spillere2"));
  auto* form = Child<vis_sp>("vis_sp");
  ASSERT_NE(form, nullptr);
  GridView* grid = form->Grid1();
  EXPECT_EQ(grid->objectName(), Q("Grid1"));
  EXPECT_EQ(form->parentWidget()->windowTitle(), Q("Master List for event Test Open at 14:30:00"));
  EXPECT_EQ(grid->Rows(), 5);
  EXPECT_EQ(grid->Cols(), 6);
  EXPECT_EQ(GridRow(grid, 0), (Lines{"No.", "Name", "Rating", "Member No.", "Byes", "Remarks"}));
  // A deleted player stays in the master list with a remark. The rating 1600 stands in for the one
  // that Bo Ek was not given.
  EXPECT_EQ(GridRow(grid, 3), (Lines{"  3", "Bo Ek                  ", "1600", "      ", " ", "Deleted"}));
  EXPECT_EQ(grid->ColWidthTwips(1), 2100);

  main->RunMenuItem(Q("vis_spillere"));
  // The same pointer as before: the second list took over the open window.
  EXPECT_EQ(Child<vis_sp>("vis_sp"), form);
  EXPECT_EQ(main->mdiArea()->subWindowList().count(), 1);
  EXPECT_EQ(form->parentWidget()->windowTitle(), Q("Players sorted by name at 14:30:00"));
  EXPECT_EQ(grid->Rows(), 4);
  EXPECT_EQ(GridRow(grid, 1), (Lines{"  4", "Anders Holm            ", "1900", "        ", "1", " "}));
  EXPECT_EQ(GridRow(grid, 2)[1], "anna berg              ");

  main->RunMenuItem(Q("mnu_pbr"));
  EXPECT_EQ(form->parentWidget()->windowTitle(), Q("Players by Rating at 14:30:00"));
  EXPECT_EQ(grid->Cols(), 5);
  EXPECT_EQ(grid->Rows(), 4);
  // The order is by falling rating, 1900, 1850 and 1720, which puts anna berg in row 3. The column
  // with the remarks is gone, so 5 columns remain.
  EXPECT_EQ(GridRow(grid, 1), (Lines{"  4", "Anders Holm            ", "1900", "      ", "1"}));
  EXPECT_EQ(GridRow(grid, 3), (Lines{"  2", "anna berg              ", "1720", "      ", " "}));

  QWidget* frame = form->parentWidget();
  EXPECT_GE(frame->width(), TwipsToPixels(7000));
  EXPECT_GE(frame->height(), TwipsToPixels(5640));
  EXPECT_TRUE(form->rect().contains(grid->geometry()));
  // Dragged wider than 7000 twips, it is cut back.
  frame->resize(TwipsToPixels(9000), frame->height());
  // The width is held at exactly 7000 twips, so it is a largest as well as a smallest width.
  EXPECT_EQ(frame->width(), TwipsToPixels(7000));
}

TEST_F(PlayerToolsWindows, CopyToClipboardTakesTheHeadsAndTheSelection) {
  MakeField();
  main->RunMenuItem(Q("vis_spillere"));
  auto* form = Child<vis_sp>("vis_sp");
  ASSERT_NE(form, nullptr);
  main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
  // Rows 2 to 3 and columns 1 to 2, that is anna berg and Carl Dahl with name and rating. The
  // copied text starts with rows 0 and 1 and an empty line, then gives the two selected rows. The
  // number column comes along although the selection starts to the right of it.
  form->Grid1()->SetSelection(2, 1, 3, 2);
  form->Grid1()->setFocus();
  p.Expect("Selected lines copied to the ClipBoard");
  main->RunMenuItem(Q("mnu_copyc"));
  EXPECT_EQ(p.Clipboard,
            "No. Name Rating\r\n  4 Anders Holm             1900\r\n\r\n  2 anna berg               1720\r\n "
            " 1 Carl Dahl               "
            "1850\r\n");
  EXPECT_EQ(p.MessageTexts(), Lines{"Selected lines copied to the ClipBoard"});
}

TEST_F(PlayerToolsWindows, PrintCommandsPrintAndCancelSilently) {
  MakeField();
  // No font means that the dialog was cancelled. The command then ends without a print job and
  // without a message, which is why one job is counted after two commands.
  p.Fonts.push_back(std::nullopt);
  main->RunMenuItem(Q("mnu_pspil2"));
  p.Fonts.push_back(PrinterFont{});
  p.Printers.push_back(true);
  main->RunMenuItem(Q("mnu_pspil"));
  ASSERT_EQ(p.PrintJobs.size(), 1u);
  EXPECT_EQ(p.PrintJobs[0].Pages.at(0).at(3), "Players sorted by name");
  EXPECT_EQ(p.PrintJobs[0].Pages.at(0).size(), 10u);  // 7 header lines and 3 players
  EXPECT_TRUE(p.Messages.empty());
  p.Expect("Sorry, no pre-registed players found");
  main->RunMenuItem(Q("pmnu_pre"));
  EXPECT_EQ(p.MessageTexts(), Lines{"Sorry, no pre-registed players found"});
}

// The ratings update closes the entry window first: its close writes its
// pre-registration list, and the update then writes the ratings over it.
TEST_F(PlayerToolsWindows, RatingsUpdateClosesTheEntryWindowBeforeItWrites) {
  builder = std::make_unique<testing::TournamentBuilder>(m);
  builder->Sanctioned().Rounds(4).Players(2);
  Pl(1).MemberNo = "12345";
  Pl(2).MemberNo = "54321";
  ASSERT_TRUE(builder->SaveAll(p));
  // Slot 0 is a filler, as records count from 1. The vector therefore has two elements while the
  // count passed to the save is 1.
  std::vector<PreRegRecord> regs(1);
  regs.push_back({"Pre One", 0, 0, "99999", 0});
  ASSERT_TRUE(SavePreRegistrations(m, p, regs, 1));
  LoadPreRegistrations(m, p);
  // The entry window is open with the old rating 0 in its list when the update starts, which is
  // the case that the order of steps has to get right.
  main->RunMenuItem(Q("mnu_pln"));
  ASSERT_NE(main->findChild<QWidget*>(Q("frmSpillere")), nullptr);
  main->RunMenuItem(Q("vis_spillere"));
  p.Messages.clear();

  const fs::path ratings = dir / "ratings.txt";
  // The first line matches enrolled player 1 and the second the pre-registration. Number 54321 of
  // player 2 is not in the file, so one rating is updated in each group.
  std::ofstream(ratings, std::ios::binary) << "12345,2100\r\n99999,1900\r\n";
  p.Files.push_back(ratings.string());
  p.Expect(
      "This option allows update of player ratings\rby an ascii file of this record "
      "format:\r\r\r\rTSB-Number, "
      "Rating (comma-delimited).");
  p.Expect("Updating player ratings to default rating\rand changing tournament setup to rating adjusting");
  p.Expect("Enrolled: 1 ratings updated\rPre-regs: 1 ratings updated");
  main->RunMenuItem(Q("mnu_upr"));
  QApplication::processEvents();
  EXPECT_EQ(main->FindChildForm(Q("frmSpillere")), nullptr);
  EXPECT_EQ(main->FindChildForm(Q("vis_sp")), nullptr);
  // Had the window closed after the update, its own write would have put the rating back to 0.
  EXPECT_EQ(ReadWholeFile(m.T.PreRegPath).Content, "\"Pre One\",1900,0,\"99999\",0\r\n");
  EXPECT_NE(ReadWholeFile(m.T.PlayersPath).Content.find("1,\"Player 1\",2100,"), std::string::npos);
  EXPECT_TRUE(main->MenuItem(Q("mnu_pbr"))->isEnabled());
  EXPECT_TRUE(main->MenuItem(Q("pmnu_pbr"))->isEnabled());
  EXPECT_NE(main->findChild<QWidget*>(Q("Status")), nullptr);
}

}  // namespace
}  // namespace tavrock
