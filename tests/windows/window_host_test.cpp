// Forms on a fake host, and the command tables against the main window's
// menu items.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "app/command_registry.h"
#include "app/main_window.h"
#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/gates.h"
#include "core/tournament_phase.h"
#include "core/windows/frm_tie.h"
#include "fake_host.h"
#include "messages/message_names.h"
#include "messages/message_table.h"
#include "scripted_platform.h"
#include "test_dir.h"

namespace tavrock {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh directory, a Model pointing at it and a ScriptedPlatform that answers and
// records messages. Hosts, windows and forms are made in the test bodies, so they are gone before
// TearDown deletes the directory, while m and p outlive them.
class WindowHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = tavrock::testing::UniqueTestDir("tavrock_host_");
    // Clears whatever is already at that path, so each test starts with no files; a path that does
    // not exist is no error here.
    fs::remove_all(dir);
    fs::create_directories(dir);
    m.DataDir = dir.string() + "/";
    m.ProgramDir = m.DataDir;
  }
  void TearDown() override {
    // Lets events the test left queued run while the directory still exists.
    QApplication::processEvents();
    fs::remove_all(dir);
  }
  // An open single point-conversion tournament A100, no round drawn.
  void OpenConversionTournament(double matchDrawnPoints) {
    Tournament& t = m.T;
    // SetTournamentFilePaths gets nothing but the model, so the code has to be in it before the
    // call.
    t.TournamentCode = "A100";
    SetTournamentFilePaths(m);
    t.Setup.TournamentName = "Winter Open";
    t.Setup.RoundsPlanned = 8;
    t.Setup.MaxRounds = 8;
    t.Setup.PointConversion = 1;
    t.Setup.DuelWonPoints = 3;
    t.Setup.DuelDrawnPoints = 1;
    t.Setup.MatchWonPoints = 3;
    // The one value the callers vary: 1 lets the change to win percentage through, 0 makes the
    // form refuse it. Setup.Sanctioned and Setup.TiebreakSystem are left as the model has them,
    // and tests rely on both.
    t.Setup.MatchDrawnPoints = matchDrawnPoints;
    t.Setup.Capacity = PlayerCapacity;
    t.Round.PartnerCode = "A100";
    t.TournamentOpen = 1;
    // A failed ASSERT here leaves only this helper: the test is marked failed, but its body goes
    // on.
    ASSERT_TRUE(SaveSetup(m, p));
    ASSERT_TRUE(SaveRoundState(m, p));
  }

  fs::path dir;
  Model m;
  ScriptedPlatform p;
};

TEST_F(WindowHostTest, TiebreakerFormOnAFakeHostSavesAndAsksForTheStatus) {
  OpenConversionTournament(1);
  tavrock::testing::FakeHost host(m, p);
  frmTie* form = host.Open(new frmTie(host));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(host.FindChildForm(QStringLiteral("frmTie")), form);
  form->findChild<QRadioButton*>(QStringLiteral("Option1"))->setChecked(true);
  form->Command1Click();
  EXPECT_EQ(m.T.Setup.TiebreakSystem, WinPercentage);
  // The whole list is compared, so the accepted change must ask for the status once and run no
  // menu item.
  EXPECT_EQ(host.Steps(), (std::vector<std::string>{"status"}));
  // The form leaves the host only through queued events, so the lookup comes after them; the form
  // pointer must not be used from here on.
  QApplication::processEvents();
  EXPECT_EQ(host.FindChildForm(QStringLiteral("frmTie")), nullptr);
}

TEST_F(WindowHostTest, RefusedTiebreakerChangeRunsTheSetupMenuItemThroughTheHost) {
  OpenConversionTournament(0);  // win percentage needs a drawn match's points
  tavrock::testing::FakeHost host(m, p);
  frmTie* form = host.Open(new frmTie(host));
  form->findChild<QRadioButton*>(QStringLiteral("Option1"))->setChecked(true);
  // The message comes up during the click, so it has to be expected beforehand.
  p.Expect(GetMessage(MsgMatchWinDrawAndDuel, 1));
  form->Command1Click();
  // Still the value the model had before the click: the refused choice was not stored.
  EXPECT_EQ(m.T.Setup.TiebreakSystem, SumOfRatios);
  EXPECT_EQ(host.Steps(), (std::vector<std::string>{"menu mnu_su"}));
  EXPECT_EQ(p.Messages.size(), 1u);
}

// A form whose stated size is too small for its one long label.
class SmallForm : public ChildForm {
 public:
  explicit SmallForm(WindowHost& host) : ChildForm(host, QStringLiteral("Small"), QStringLiteral("Small")) {
    auto* layout = new QVBoxLayout(this);
    label = new QLabel(QStringLiteral("A label far wider than the stated width of its window"), this);
    layout->addWidget(label);
  }
  bool Load() override {
    // The stated size is in twips, 15 to a pixel: 1500 / 15 = 100 and 3000 / 15 = 200.
    SetStatedSize(1500, 3000);  // 100 x 200 pixels
    CentreInHost();
    return true;
  }
  QLabel* label = nullptr;
};

TEST_F(WindowHostTest, AFormIsAtLeastItsStatedSizeAndNeverSmallerThanItsContent) {
  tavrock::testing::FakeHost host(m, p);
  SmallForm* form = host.Open(new SmallForm(host));
  // The label does not wrap, so its hint is the width of the whole text on one line; that, not the
  // stated 100 pixels, decides the width. For the height the stated 200 is the lower bound.
  EXPECT_GE(form->width(), form->label->sizeHint().width());
  EXPECT_GE(form->height(), 200);
  // Centred in the host's area.
  EXPECT_EQ(form->x(), (host.ChildArea()->width() - form->width()) / 2);
  EXPECT_EQ(form->y(), (host.ChildArea()->height() - form->height()) / 2);
}

// A text set after the window took its size: the window grows with it (a
// fixed window keeps a fixed size, the larger one) and stays inside the
// host's area, and never shrinks for a shorter text.
TEST_F(WindowHostTest, AWindowGrowsWithATextSetAfterItsLoadAndStaysInsideTheArea) {
  // Each pass has its own host and form, so the size grown in the first does not carry over to the
  // second.
  for (const bool fixed : {false, true}) {
    SCOPED_TRACE(fixed ? "fixed" : "sizable");
    tavrock::testing::FakeHost host(m, p);
    host.ChildArea()->show();  // layouts run in shown windows only
    SmallForm* form = host.Open(new SmallForm(host));
    if (fixed) form->setFixedSize(form->size());
    // With no room left on the right, growth has to shift the window to the left; elsewhere it
    // could spread into free space and the edge check below would prove little.
    form->move(host.ChildArea()->width() - form->width(), 0);  // against the right edge
    const QString longer = form->label->text() + QStringLiteral(", and then some more words after it");
    form->label->setText(longer);
    QApplication::processEvents();
    EXPECT_GE(form->label->width(), form->label->sizeHint().width());
    EXPECT_LE(form->x() + form->width(), host.ChildArea()->width());
    if (fixed) {
      // Equal minimum and maximum mean the window is still fixed, now at the larger size.
      EXPECT_EQ(form->minimumSize(), form->maximumSize());
    }
    const int grown = form->width();
    form->label->setText(QStringLiteral("Short"));
    QApplication::processEvents();
    EXPECT_EQ(form->width(), grown);
  }
}

TEST_F(WindowHostTest, EveryCommandNamesAMenuItemAndNoItemHasTwo) {
  h1 w(m, p);
  EXPECT_EQ(CommandTableProblems(AllCommandTables(), w.MenuItemNames()), std::vector<std::string>{});
}

TEST_F(WindowHostTest, TablesWithAMissingItemOrAnItemTwiceAreRefused) {
  h1 w(m, p);
  // These tables are judged by their item names alone, so the action can be empty.
  const auto nothing = [](WindowHost&) {};
  const std::vector<CommandTable> missing = {{{"mnu_nowhere", {}, nothing}}};
  // The repeat is spread over two tables, so the check has to look across all of them and not
  // within each one.
  const std::vector<CommandTable> twice = {{{"vis_ts", {}, nothing}}, {{"vis_ts", {}, nothing}}};
  // CommandTableProblems sees only the tables and the item names, so it cannot know of this clash;
  // only RegisterCommandTables can refuse it.
  const std::vector<CommandTable> ownItem = {{{"mnu_q", {}, nothing}}};  // the main window's own command
  EXPECT_EQ(CommandTableProblems(missing, w.MenuItemNames()),
            std::vector<std::string>{"no menu item \"mnu_nowhere\" for its command"});
  EXPECT_EQ(CommandTableProblems(twice, w.MenuItemNames()),
            std::vector<std::string>{"menu item \"vis_ts\" has two commands"});
  EXPECT_THROW(w.RegisterCommandTables(missing), std::logic_error);
  EXPECT_THROW(w.RegisterCommandTables(twice), std::logic_error);
  EXPECT_THROW(w.RegisterCommandTables(ownItem), std::logic_error);
}

TEST_F(WindowHostTest, AMenuCommandRunsItsActionOnlyWhenEveryGatePasses) {
  h1 w(m, p);
  // The action holds this counter by reference, so it shows how often the command got past its
  // gates.
  int runs = 0;
  const Gate open = TournamentOpenGate();
  const Gate sanctioned = SanctionedGate();
  // Without this the registration below would throw, as it does for an item that already has a
  // command.
  w.SetCommand(QStringLiteral("vis_ts"), {});  // free the item for this table
  w.RegisterCommandTables({{{"vis_ts", {open, sanctioned}, [&runs](WindowHost&) { ++runs; }}}});
  // Both refusals are expected up front, in the order of the gates: the first trigger uses one,
  // the second the other, and the third must show none.
  p.Expect(GetMessage(MsgNoActiveTournamentLoaded, 1));
  p.Expect(GetMessage(MsgThisTournamentIsNotRegistered, 1));
  w.MenuItem(QStringLiteral("vis_ts"))->trigger();  // no tournament: the first gate refuses
  // ASSERT rather than EXPECT, since back() on an empty list is undefined.
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages.back().Text, GetMessage(MsgNoActiveTournamentLoaded, 1));
  // Changes the model the window was built on, so the next trigger passes the first gate without a
  // new registration.
  OpenConversionTournament(1);
  w.MenuItem(QStringLiteral("vis_ts"))->trigger();  // open, not sanctioned: the second refuses
  ASSERT_EQ(p.Messages.size(), 2u);
  EXPECT_EQ(p.Messages.back().Text, GetMessage(MsgThisTournamentIsNotRegistered, 1));
  EXPECT_EQ(runs, 0);
  // Set in memory only and not saved: the gates are evaluated at each trigger against the current
  // model.
  m.T.Setup.Sanctioned = 1;
  w.MenuItem(QStringLiteral("vis_ts"))->trigger();
  EXPECT_EQ(runs, 1);
  // Still the two refusals: a command whose gates pass shows no message.
  EXPECT_EQ(p.Messages.size(), 2u);
}

}  // namespace
}  // namespace tavrock
