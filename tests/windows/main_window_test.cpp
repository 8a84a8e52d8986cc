/*
 * Drives the main window h1 with a model held by the test and a scripted platform that records
 * messages and supplies the answers, so that no real dialog is needed. A test in the fixture
 * builds its own window on a fresh temporary program directory, often runs StartUp, and then
 * triggers menu items by object name or adds small logging forms as children. Results are read
 * back from the model, the recorded messages, the files in the directory and the forms' log.
 * Expected messages and answers have to be set before the step that raises them. The instance
 * guard is tested apart from the window, with a lock file and a second process.
 */
#include "app/main_window.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cerrno>
#include <fstream>

#include "app/instance_guard.h"
#include "core/files/atomic_file.h"
#include "core/files/tournament_files.h"
#include "core/model.h"
#include "core/windows/hovedmenu.h"
#include "messages/message_names.h"
#include "messages/message_table.h"
#include "scripted_platform.h"

namespace {

using tavrock::GetMessage;

// The window is a local variable in each test body, so it is destroyed before the model and the
// platform it was built on, which are members here.
class MainWindowTest : public ::testing::Test {
 protected:
  // ProgramDir must end in a slash, because file names are appended to it directly, as in prog +
  // "krxdir" further down. If the temporary directory could not be made, the failed assertion here
  // keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    model.ProgramDir = dir.path().toStdString() + "/";
  }
  QTemporaryDir dir;
  tavrock::Model model;
  tavrock::ScriptedPlatform platform;
};

// The comparison includes the ampersands, so it fixes the Alt keys as well as the words and their
// order. Perform answers to R because Print has the P.
TEST_F(MainWindowTest, MenuBarCaptions) {
  h1 w(model, platform);
  QStringList captions;
  for (QAction* a : w.menuBar()->actions()) captions << a->text();
  EXPECT_EQ(captions, (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&View"),
                                   QStringLiteral("Pe&rform"), QStringLiteral("&Print"),
                                   QStringLiteral("Read&Me"), QStringLiteral("&About")}));
}

// Items are looked up by object name and not by caption, since captions repeat: "Standings"
// belongs to both vis_stilling and print_stilling, the first on F6 and the second on F11.
TEST_F(MainWindowTest, EveryMenuItemWithItsCaptionAndFunctionKey) {
  struct Item {
    const char* name;
    const char* caption;
    // A Qt key code, or 0 for an item that must have no shortcut.
    int key;
  };
  const Item items[] = {
      {"mnu_su", "Tournament Setup", 0},
      {"mnu_chtie", "Change Tiebreakers", 0},
      {"mnu_cnt", "Create NewTournament", 0},
      {"mnu_cftd", "Back-up Files to Diskette", 0},
      {"mnu_version", "Version", 0},
      {"mnu_lv1", "English", 0},
      {"mnu_lv2", "Deutsch", 0},
      {"mnu_lv3", "Francais", 0},
      {"mnu_q", "E&xit", 0},
      {"mnu_pln", "Players, Keyboard", Qt::Key_F2},
      {"mnu_pld", "Pre-register Players from File", 0},
      {"mnu_upr", "Update Ratings from File", 0},
      {"kamp_res", "Results, Keyboard", Qt::Key_F3},
      {"R_diskette", "Results, Diskette file", 0},
      {"R_playoff", "Results, Playoff", 0},
      {"mnu_chs", "Members of Staff", 0},
      {"mnu_copyc", "Copy to ClipBoard", 0},
      {"vis_spillere2", "Player Master List", 0},
      {"vis_spillere", "Players by Name", 0},
      {"mnu_pbr", "Players by Rating", 0},
      {"vis_program1", "Match Program by Table", Qt::Key_F4},
      {"vis_program2", "Match Program by Player", Qt::Key_F5},
      {"vis_stilling", "Standings", Qt::Key_F6},
      {"vis_stilling2", "Provisional Standings", 0},
      {"vis_double", "Double Total Standings", 0},
      {"foresp", "Queries", 0},
      {"mnu_tie", "Tiebreakers", 0},
      {"vis_master", "Sanctioned Master List", 0},
      {"vis_tbrapport", "Sanctioned Tournament Report", 0},
      {"vis_ts", "Tournament Summary", 0},
      {"mnu_search", "Current Player Data", Qt::Key_F12},
      {"the_draw", "Swiss-Draw", Qt::Key_F7},
      {"selq", "Cut", 0},
      {"mnu_fp", "Ordered Pairing, re-mix two pairs", 0},
      {"mnu_fp2", "Ordered Pairing, complete entry", 0},
      {"ots", "Ordered Table Assignment", 0},
      {"playoff", "Playoff Pairing (single-elimination)", 0},
      {"tb_file", "Save Sanctioned Reporting as File", 0},
      {"ptk", "Save Results for PTK Ranking System", 0},
      {"mnu_rlp", "Restore Previous Match Program", 0},
      {"mnu_pspil2", "Player Master List", 0},
      {"mnu_pspil", "Players by Name", 0},
      {"pmnu_pbr", "Players by Rating", 0},
      {"pmnu_pre", "Pre-Registrations", 0},
      {"print_program1", "Match Program by Table", Qt::Key_F8},
      {"print_program2", "Match Program by Player", Qt::Key_F9},
      {"print_stilling", "Standings", Qt::Key_F11},
      {"print_double", "Double Total Standings", 0},
      {"print_master", "Sanctioned Master List", 0},
      {"print_tbrapport", "Sanctioned Tournament Report", 0},
      {"mnu_pcer", "Performance Certificate", 0},
      {"tpr", "Progress Report", 0},
      {"mnu_ts", "Tournament Summary", 0},
      {"om", "License and Legal Matters", 0},
  };
  h1 w(model, platform);
  for (const Item& item : items) {
    QAction* action = w.MenuItem(QString::fromLatin1(item.name));
    // A missing item ends the test here, because the next lines dereference the pointer. The name
    // is added to the output to tell which row of the table failed.
    ASSERT_NE(action, nullptr) << item.name;
    EXPECT_EQ(action->text(), QString::fromLatin1(item.caption)) << item.name;
    // Key 0 is compared with an empty sequence, so an item that gains a shortcut by mistake fails
    // too, not just one that loses its own.
    EXPECT_EQ(action->shortcut(), item.key ? QKeySequence(item.key) : QKeySequence()) << item.name;
    EXPECT_TRUE(action->isEnabled()) << item.name;  // every item is enabled at start-up
  }
  // Separators carry object names as well and are found in the same way as commands. The order
  // test below relies on these names to place them.
  for (const char* separator :
       {"fim1", "fim2", "fim3", "fim4", "me1",  "me2",  "me3",  "me4",  "mv1",  "mv2",  "mv3",  "mv4",
        "mv5",  "mv6",  "mpf1", "mpf2", "mpf3", "mpf4", "mpf5", "mpr1", "mpr2", "mpr3", "mpr4", "mpr5"}) {
    QAction* action = w.MenuItem(QString::fromLatin1(separator));
    ASSERT_NE(action, nullptr) << separator;
    EXPECT_TRUE(action->isSeparator()) << separator;
  }
}

// The objectNames of a menu's entries top to bottom, separators included.
QStringList EntryNames(const QMenu* menu) {
  QStringList names;
  for (const QAction* a : menu->actions()) names << a->objectName();
  return names;
}

// Compares the object names in each menu with a fixed list, so an item that is moved, added or
// left out shows up even when its caption and shortcut are right.
TEST_F(MainWindowTest, EachMenuHoldsItsItemsInOrder) {
  h1 w(model, platform);
  struct Menu {
    const char* name;
    std::vector<const char*> entries;
  };
  // mnu_version stands in this table twice: as an entry of the File menu, where its action is
  // meant, and as a menu of its own with the three languages.
  const Menu menus[] = {
      {"mnu_file",
       {"mnu_su", "mnu_chtie", "fim3", "mnu_cnt", "fim2", "mnu_cftd", "fim1", "mnu_version", "fim4",
        "mnu_q"}},
      {"mnu_version", {"mnu_lv1", "mnu_lv2", "mnu_lv3"}},
      {"mnu_edit",
       {"mnu_pln", "mnu_pld", "mnu_upr", "me1", "kamp_res", "R_diskette", "me2", "R_playoff", "me3",
        "mnu_chs", "me4", "mnu_copyc"}},
      {"mnu_view",
       {"vis_spillere2", "vis_spillere",  "mnu_pbr",    "mv1",    "vis_program1", "vis_program2", "mv2",
        "vis_stilling",  "vis_stilling2", "vis_double", "mv3",    "foresp",       "mnu_tie",      "mv4",
        "vis_master",    "vis_tbrapport", "mv5",        "vis_ts", "mv6",          "mnu_search"}},
      {"mnu_perf",
       {"the_draw", "mpf5", "selq", "mnu_fp", "mnu_fp2", "ots", "mpf3", "playoff", "mpf1", "tb_file", "mpf2",
        "ptk", "mpf4", "mnu_rlp"}},
      {"mnu_pr",
       {"mnu_pspil2", "mnu_pspil", "pmnu_pbr", "mpr5", "pmnu_pre", "mpr1", "print_program1", "print_program2",
        "mpr2", "print_stilling", "print_double", "mpr3", "print_master", "print_tbrapport", "mpr4",
        "mnu_pcer", "tpr", "mnu_ts"}},
      {"mnuab", {"om"}},
  };
  for (const Menu& menu : menus) {
    // The search is limited to QMenu objects, so an action with the same object name, such as
    // mnu_version, is not returned in place of the menu.
    const auto* qmenu = w.findChild<QMenu*>(QString::fromLatin1(menu.name));
    ASSERT_NE(qmenu, nullptr) << menu.name;
    QStringList expected;
    for (const char* entry : menu.entries) expected << QString::fromLatin1(entry);
    QStringList names = EntryNames(qmenu);
    // The File menu goes on with the window list, whose entries have no name.
    if (QLatin1String(menu.name) == QLatin1String("mnu_file")) {
      // The File menu has 10 fixed entries, so from index 10 on each name must be empty. If the
      // menu were shorter than that, the loop would do nothing and the comparison below would
      // fail.
      for (qsizetype i = expected.size(); i < names.size(); ++i) EXPECT_TRUE(names[i].isEmpty()) << i;
      // Cuts the window list off, which leaves the fixed part to be compared exactly.
      names = names.mid(0, expected.size());
    }
    EXPECT_EQ(names, expected) << menu.name;
  }
  QStringList readMe;
  // The names run from rme_0 to rme_29 without a gap, and the separators use up numbers too.
  for (int i = 0; i < 30; ++i) readMe << QStringLiteral("rme_%1").arg(i);
  const auto* readMeMenu = w.findChild<QMenu*>(QStringLiteral("readme"));
  ASSERT_NE(readMeMenu, nullptr);
  EXPECT_EQ(EntryNames(readMeMenu), readMe);
}

// The index handed to the command is the number in the item's name, separators counted. Item
// rme_27 therefore gives 27, although nine of the entries before it are separators. Adding or
// removing a separator would shift the index of the texts after it.
TEST_F(MainWindowTest, ReadMeItemsShareOneCommandThatGetsTheIndex) {
  h1 w(model, platform);
  std::vector<int> chosen;
  w.SetReadMeCommand([&](int index) { chosen.push_back(index); });
  for (int separator : {2, 6, 9, 13, 15, 17, 20, 22, 24, 28})
    EXPECT_TRUE(w.MenuItem(QStringLiteral("rme_%1").arg(separator))->isSeparator()) << separator;
  EXPECT_EQ(w.MenuItem(QStringLiteral("rme_5"))->text(), QStringLiteral("Breaking Ties"));
  EXPECT_EQ(w.MenuItem(QStringLiteral("rme_29"))->text(), QStringLiteral("Program Design"));
  // The first item checks that index 0 is passed on like the others and not taken for "no choice".
  w.MenuItem(QStringLiteral("rme_0"))->trigger();
  w.MenuItem(QStringLiteral("rme_27"))->trigger();
  EXPECT_EQ(chosen, (std::vector<int>{0, 27}));
}

TEST_F(MainWindowTest, ACommandRunsOnItsItemAndAnItemWithoutOneDoesNothing) {
  h1 w(model, platform);
  int runs = 0;
  w.SetCommand(QStringLiteral("mnu_ts"), {});  // an item without a command
  w.SetCommand(QStringLiteral("vis_ts"), [&] { ++runs; });
  w.MenuItem(QStringLiteral("vis_ts"))->trigger();
  w.MenuItem(QStringLiteral("mnu_ts"))->trigger();
  EXPECT_EQ(runs, 1);
  // A second SetCommand replaces the first command. The count goes from 1 to 11; had the old
  // command stayed connected, it would have reached 12.
  w.SetCommand(QStringLiteral("vis_ts"), [&] { runs += 10; });
  w.MenuItem(QStringLiteral("vis_ts"))->trigger();
  EXPECT_EQ(runs, 11);
  EXPECT_TRUE(platform.Messages.empty());
}

// StartUp gets false when no other instance is running. The caption can be compared to the second
// because the date and time are fixed in the test setting. No krxdir file exists in the fresh
// directory, and the data directory ends up equal to the program directory.
TEST_F(MainWindowTest, StartUpShowsTheSelectionWindowAndTheDatedCaption) {
  h1 w(model, platform);
  ASSERT_TRUE(w.StartUp(false));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Tavrock 2.33   20-12-2026          14:30:00"));
  EXPECT_EQ(model.DataDir, model.ProgramDir);
  EXPECT_EQ(model.Language, 1);
  ASSERT_NE(w.SelectionWindow(), nullptr);
  EXPECT_EQ(w.SelectionWindow()->windowTitle(), QStringLiteral("Select Tournament "));
  EXPECT_FALSE(w.ProgramEnded());
  EXPECT_TRUE(platform.Messages.empty());
}

// A deep data directory: the tree shows it with the levels above it and its
// subfolders below it, none of them cut.
TEST_F(MainWindowTest, TheDirectoryTreeShowsTheLevelsAboveAndBelowADeepDataDirectory) {
  // Seven levels below the temporary directory, so the tree has more to show than the last folder
  // and its parent.
  const QString deep = dir.path() + QStringLiteral("/club/2026/spring/open/finals/day1/tables");
  for (const char* sub : {"backup", "exports", "rounds"})
    ASSERT_TRUE(QDir().mkpath(deep + QLatin1Char('/') + QString::fromLatin1(sub)));
  h1 w(model, platform);
  // Size and visibility are settled before the tree is filled, because the item rectangles
  // measured below depend on a real layout of a known size.
  w.resize(1024, 768);
  w.show();
  ASSERT_TRUE(w.StartUp(false));
  hovedmenu* selection = w.SelectionWindow();
  ASSERT_TRUE(selection->ChangeDirectory(deep));
  QTreeWidget* tree = selection->DirectoryTree();
  QTreeWidgetItem* current = tree->currentItem();
  ASSERT_EQ(current->text(0), QStringLiteral("tables"));
  ASSERT_EQ(current->childCount(), 3);
  // True when the item's whole rectangle lies inside the visible part of the tree; a row cut by
  // the edge counts as not shown.
  auto whole = [tree](QTreeWidgetItem* item) {
    return tree->viewport()->rect().contains(tree->visualItemRect(item));
  };
  EXPECT_TRUE(whole(current));
  QTreeWidgetItem* above = current;
  // Climbs from "tables" to day1, finals and open.
  for (int level = 1; level <= 3; ++level) {
    above = above->parent();
    EXPECT_TRUE(whole(above)) << above->text(0).toStdString();
  }
  for (int i = 0; i < current->childCount(); ++i) EXPECT_TRUE(whole(current->child(i))) << i;
}

// StartUp gets true when another instance holds the program. It must then give the message, mark
// the program as ended and return false before the selection window is made.
TEST_F(MainWindowTest, SecondInstanceIsRefusedWithMessage58) {
  h1 w(model, platform);
  platform.Expect(GetMessage(tavrock::MsgThisApplicationIsAlreadyRunning, 1));
  EXPECT_FALSE(w.StartUp(true));
  ASSERT_EQ(platform.Messages.size(), 1u);
  EXPECT_EQ(platform.Messages[0].Text, "This application is already running!");
  EXPECT_TRUE(platform.Messages[0].Beep);
  EXPECT_TRUE(w.ProgramEnded());
  EXPECT_EQ(w.SelectionWindow(), nullptr);
}

// Exit asks whether to open another tournament. Cancel leaves the program running with the
// selection window still open, while No ends it. With no tournament loaded there is nothing to
// save on the way out.
TEST_F(MainWindowTest, ExitCancelLeavesEverythingAndNoWithoutTournamentEnds) {
  h1 w(model, platform);
  w.StartUp(false);
  platform.Answers = {tavrock::MsgAnswer::Cancel};
  w.MenuItem(QStringLiteral("mnu_q"))->trigger();
  ASSERT_EQ(platform.Messages.size(), 1u);
  EXPECT_EQ(platform.Messages[0].Title, "Exit");
  EXPECT_EQ(platform.Messages[0].Text, GetMessage(tavrock::MsgOpenAnotherTournament, 1));
  EXPECT_EQ(platform.Messages[0].Buttons, tavrock::MsgButtons::YesNoCancel);
  EXPECT_EQ(platform.Messages[0].Icon, tavrock::MsgIcon::Question);
  EXPECT_FALSE(w.ProgramEnded());
  EXPECT_NE(w.FindChildForm(QStringLiteral("hovedmenu")), nullptr);

  // The answer is set again for the second question; the first one was given to the Cancel case.
  platform.Answers = {tavrock::MsgAnswer::No};
  w.MenuItem(QStringLiteral("mnu_q"))->trigger();
  EXPECT_TRUE(w.ProgramEnded());
  // The directory was empty when the test began, so a file found here would have been written by
  // start-up or exit.
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// With no tournament open the switch touches the model's language and nothing on disk. With one
// open it also writes the setup file, which the next test uses to make it fail.
TEST_F(MainWindowTest, LanguageSwitchWithoutTournamentChangesOnlyTheLanguage) {
  h1 w(model, platform);
  w.StartUp(false);
  w.MenuItem(QStringLiteral("mnu_lv2"))->trigger();
  EXPECT_EQ(model.Language, 2);
  // The names of the languages stay in their own language after the switch.
  EXPECT_EQ(w.MenuItem(QStringLiteral("mnu_lv2"))->text(), QStringLiteral("Deutsch"));
  EXPECT_EQ(w.StatusWindow(), nullptr);
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
  w.MenuItem(QStringLiteral("mnu_lv1"))->trigger();
  EXPECT_EQ(model.Language, 1);
}

// The language is kept in two places, the model and the tournament setup. When the setup file
// cannot be written both must still be 1, or the program would show a language that the stored
// tournament does not have.
TEST_F(MainWindowTest, LanguageSwitchWhoseSetupWriteFailsChangesNothing) {
  h1 w(model, platform);
  w.StartUp(false);
  tavrock::Tournament& t = model.T;
  t.TournamentCode = "A100";
  model.DataDir = model.ProgramDir;
  // The paths are built from the data directory and the tournament code, so both have to be set
  // before this call.
  tavrock::SetTournamentFilePaths(model);
  t.TournamentOpen = 1;
  t.Setup.TournamentLanguage = 1;
  // Where the setup file goes stands a directory: the write fails.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("A100fast.dat")));
  platform.Expect(tavrock::SystemErrorText(EISDIR));
  w.MenuItem(QStringLiteral("mnu_lv3"))->trigger();
  EXPECT_EQ(model.Language, 1);
  EXPECT_EQ(t.Setup.TournamentLanguage, 1);
  ASSERT_EQ(platform.Messages.size(), 1u);  // the system's error text
  EXPECT_TRUE(platform.Messages.back().Beep);
}

// A child window that records what the host does to it: its name when activated, and "close" with
// its name when closed. Tests compare the log to check the order of these steps.
class Form : public ChildForm {
 public:
  Form(WindowHost& host, const char* name, std::vector<std::string>* log)
      : ChildForm(host, QString::fromLatin1(name), QString()), log_(log) {}
  void Activate() override { log_->push_back(objectName().toStdString()); }

 protected:
  // Accepting the event lets the close go ahead; the entry is written first, while the form still
  // exists.
  void closeEvent(QCloseEvent* e) override {
    log_->push_back("close " + objectName().toStdString());
    e->accept();
  }

  // Lets a derived form pass the same log on to a form that it opens itself.
  std::vector<std::string>* Log() const { return log_; }

 private:
  // Borrowed from the test and not owned. It must stay valid as long as the form can still be
  // activated or closed.
  std::vector<std::string>* log_;
};

// The signals are emitted by hand, so the order does not depend on a window system. The sequence
// a, b, none, b, a must give A, B, A: the window remembers B across the gap, and its return is not
// a new activation.
TEST_F(MainWindowTest, ActivateRunsOnlyWhenAnotherChildBecomesActive) {
  h1 w(model, platform);
  std::vector<std::string> log;
  auto* formA = new Form(w, "A", &log);
  auto* formB = new Form(w, "B", &log);
  w.AddChild(formA, false);
  w.AddChild(formB, false);
  // AddChild wraps the form in a sub-window, which is the form's parent and the object that the
  // signal carries.
  auto* a = qobject_cast<QMdiSubWindow*>(formA->parentWidget());
  auto* b = qobject_cast<QMdiSubWindow*>(formB->parentWidget());
  QMdiArea* mdi = w.mdiArea();
  emit mdi->subWindowActivated(a);
  emit mdi->subWindowActivated(b);
  // A message box over B takes the activation away and gives it back.
  emit mdi->subWindowActivated(nullptr);
  emit mdi->subWindowActivated(b);
  emit mdi->subWindowActivated(a);
  EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "A"}));
}

// A form that, in its activation step, hands over to another form and
// closes itself (as the playoff result window does with a broken playoff
// file) is activated once: its frame, still there until the form is gone, is
// not activated again.
class HandOverForm : public Form {
 public:
  HandOverForm(WindowHost& host, std::vector<std::string>* log) : Form(host, "A", log) {}
  void Activate() override {
    // Logs "A" before the hand-over, so a second activation would leave a second "A" in the log.
    Form::Activate();
    // B is opened while A is still there, and A closes only afterwards. That order gives the log
    // A, B, close A.
    host().OpenChildOnce(QStringLiteral("B"), [this]() -> QWidget* { return new Form(host(), "B", Log()); });
    close();
  }
};

TEST_F(MainWindowTest, AFormThatClosesItselfOnActivationIsActivatedOnce) {
  h1 w(model, platform);
  w.show();
  std::vector<std::string> log;
  w.OpenChildOnce(QStringLiteral("A"), [&]() -> QWidget* { return new HandOverForm(w, &log); });
  // Lets pending events run before the log is read, so that a late second activation of A would be
  // caught as well.
  QApplication::processEvents();
  EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "close A"}));
  EXPECT_EQ(w.FindChildForm(QStringLiteral("A")), nullptr);
  ASSERT_NE(w.FindChildForm(QStringLiteral("B")), nullptr);
}

// The open child is found by its object name, so the name passed in must be the one the form gives
// itself. The factory runs only when no such child is open: two calls, one form made, one
// sub-window.
TEST_F(MainWindowTest, OpenChildOnceBringsTheOpenChildBack) {
  h1 w(model, platform);
  std::vector<std::string> log;
  int made = 0;
  auto make = [&]() -> QWidget* {
    ++made;
    return new Form(w, "frmM1", &log);
  };
  QWidget* first = w.OpenChildOnce(QStringLiteral("frmM1"), make);
  QWidget* second = w.OpenChildOnce(QStringLiteral("frmM1"), make);
  EXPECT_EQ(first, second);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(w.mdiArea()->subWindowList().size(), 1);
}

TEST_F(MainWindowTest, UnloadChildFormsRunsEachFormsCloseStep) {
  h1 w(model, platform);
  w.StartUp(false);
  std::vector<std::string> log;
  w.OpenChildOnce(QStringLiteral("frmSpillere"),
                  [&]() -> QWidget* { return new Form(w, "frmSpillere", &log); });
  w.UnloadChildForms();
  // The log also holds activation entries, so the close entry is searched for and not expected at
  // a fixed place.
  EXPECT_NE(std::find(log.begin(), log.end(), "close frmSpillere"), log.end());
  EXPECT_EQ(w.FindChildForm(QStringLiteral("frmSpillere")), nullptr);
  EXPECT_EQ(w.FindChildForm(QStringLiteral("hovedmenu")), nullptr);
  // A closed form is not found again: the next command builds a new one.
  int made = 0;
  // Called straight after the unload without running events in between, so a form that is closed
  // but not yet deleted must not count as open.
  w.OpenChildOnce(QStringLiteral("frmSpillere"), [&]() -> QWidget* {
    ++made;
    return new Form(w, "frmSpillere", &log);
  });
  EXPECT_EQ(made, 1);
}

// A lock held by a living process must be refused, while one left behind by a dead process must be
// taken over. Otherwise a crash would keep the program from starting until someone removed the
// file by hand.
TEST(InstanceGuard, ARunningInstanceBlocksAndACrashedOneDoesNot) {
  QTemporaryDir dir;
  QString lock = dir.path() + QStringLiteral("/tavrock.lock");
  {
    InstanceGuard first(lock);
    ASSERT_TRUE(first.Acquired());
    // Even within one process a second guard on the same file is refused. Both guards go at the
    // end of the block, which frees the lock for the next part.
    InstanceGuard second(lock);
    EXPECT_FALSE(second.Acquired());
  }
  // A process that takes the lock and dies without releasing it.
  pid_t child = fork();
  if (child == 0) {
    QLockFile crashed(lock);
    // With 0 the lock does not go stale through age, so what is tested is the check for a dead
    // owner and not a timeout.
    crashed.setStaleLockTime(0);
    // _exit skips the destructors, and the one of QLockFile would have removed the file. It also
    // keeps the child from running on into the rest of the tests. The exit code tells the parent
    // whether the lock was taken.
    _exit(crashed.tryLock(0) ? 0 : 1);
  }
  ASSERT_GT(child, 0);
  int status = 0;
  // Waits until the child is gone and collected. Before that its process number still exists, and
  // the lock would look as if its owner were alive.
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  // Without the leftover file the last check would prove nothing, as a free lock can always be
  // taken.
  ASSERT_TRUE(QFile::exists(lock));
  InstanceGuard next(lock);
  EXPECT_TRUE(next.Acquired());
}

}  // namespace

namespace {

// The window list is filled in when the menu is about to open, so the signal is emitted here
// instead of popping the menu up. Entries are numbered from 1 with the digit as the Alt key, and
// the title is taken as it is, trailing space included.
TEST_F(MainWindowTest, FileMenuEndsWithTheOpenWindows) {
  h1 w(model, platform);
  w.StartUp(false);
  std::vector<std::string> log;
  auto* form = new Form(w, "frmM1", &log);
  form->setWindowTitle(QStringLiteral("Match Program"));
  w.AddChild(form);
  auto* file = w.findChild<QMenu*>(QStringLiteral("mnu_file"));
  ASSERT_NE(file, nullptr);
  emit file->aboutToShow();
  QStringList tail;
  // A copy of the list, so its size can still be compared after the menu has been built a second
  // time.
  const QList<QAction*> actions = file->actions();
  for (auto it = actions.end() - 2; it != actions.end(); ++it) tail << (*it)->text();
  EXPECT_EQ(tail, (QStringList{QStringLiteral("&1 Select Tournament "), QStringLiteral("&2 Match Program")}));
  // Opened again, the list is built anew, not appended to.
  emit file->aboutToShow();
  EXPECT_EQ(file->actions().size(), actions.size());
}

}  // namespace

namespace {

// The data directory must end in exactly one slash, since file names are appended to it. Adding
// one blindly would turn "/" into "//".
TEST_F(MainWindowTest, RootDirectoryGivesASingleTrailingSlash) {
  h1 w(model, platform);
  w.StartUp(false);
  ASSERT_NE(w.SelectionWindow(), nullptr);
  ASSERT_TRUE(w.SelectionWindow()->ChangeDirectory(QStringLiteral("/")));
  EXPECT_EQ(model.DataDir, "/");
  ASSERT_TRUE(w.SelectionWindow()->ChangeDirectory(dir.path() + QStringLiteral("/")));
  EXPECT_EQ(model.DataDir, dir.path().toStdString() + "/");
  // A directory that cannot be reached changes nothing.
  EXPECT_FALSE(w.SelectionWindow()->ChangeDirectory(dir.path() + QStringLiteral("/gone")));
  EXPECT_EQ(model.DataDir, dir.path().toStdString() + "/");
}

// The data directory of "krxdir" is on drive A: however it is written: the
// selection window puts the program's directory in its place.
TEST_F(MainWindowTest, DataDirectoryOnDriveAIsReplacedWhateverItsSpelling) {
  const std::string prog = model.ProgramDir;
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("A/sub")));
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("other")));
  // A symbolic link to the A directory, so the path of the third case does not contain the drive's
  // name at all.
  ASSERT_TRUE(QFile::link(dir.path() + QStringLiteral("/A"), dir.path() + QStringLiteral("/floppy")));
  platform.DriveA = prog + "A/";
  // Three spellings of a place on the drive: a folder below it, a detour through "..", and a link.
  // Comparing the text of the paths would catch the first one only.
  for (const std::string& krxdir : {prog + "A/sub/", prog + "other/../A/", prog + "floppy/"}) {
    {
      // Written anew for each spelling and closed before the window starts up and reads it.
      std::ofstream out(prog + "krxdir", std::ios::binary | std::ios::trunc);
      out << '"' << krxdir << "\"\r\n";
    }
    h1 w(model, platform);
    w.StartUp(false);
    EXPECT_EQ(model.DataDir, prog) << krxdir;
  }
}

}  // namespace
