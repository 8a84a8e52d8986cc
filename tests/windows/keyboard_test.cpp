// The keyboard of every window, in the real main window shown and active on
// the offscreen platform: the control that has the focus when a window
// opens, the buttons Enter and Escape press (and do not press while they are
// disabled), access keys beside the menu bar's, and tab orders. Every key
// goes through Qt's own dispatch, as a real keyboard's: to the main window's
// window, from which Qt routes it to shortcuts, menus and the focused control.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/standings.h"
#include "messages/message_names.h"
#include "platform/qt/text_convert.h"
#include "scripted_platform.h"
#include "test_dir.h"
#include "tournament_builder.h"
#include "widgets/child_form.h"
#include "widgets/form_names.h"

namespace tavrock {
namespace {

namespace fs = std::filesystem;
using testing::Scoring;
using testing::TournamentBuilder;

QString Q(const char* text) { return QString::fromLatin1(text); }

// The tournament a window needs to open. Eight players, three rounds
// planned, point score unless named; players 1-2, 3-4, 5-6, 7-8 meet in
// round 1, 1-3, 2-4, 5-7, 6-8 in round 2, 1-4, 2-3, 5-8, 6-7 in round 3.
enum class State {
  NoTournament,
  NoRound,           // players enrolled, nothing drawn
  RoundOneComplete,  // between rounds 1 and 2
  RoundTwoPending,   // round 2 drawn, no result in it
  Conversion,        // point conversion, win percentage, round 1 complete
  Sanctioned,        // sanctioned, round 1 complete
  SwissComplete,     // all three rounds complete
};

struct WindowCase {
  const char* Form;
  State Tournament;
  // The menu item that opens the window; nullptr: the window of start-up.
  const char* MenuItem;
  // The control that has the focus once the window is open (nullptr: the
  // window itself, which has no control to take it).
  const char* Focus;
  // The button Enter presses from there: the default button, or the focused
  // button itself; nullptr: none.
  const char* Enter;
  // The button Escape presses; nullptr: none.
  const char* Escape;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.Form; }

class Keyboard : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = tavrock::testing::UniqueTestDir("tavrock_keyboard_");
    fs::remove_all(dir);
    fs::create_directories(dir);
    m.DataDir = dir.string() + "/";
    m.ProgramDir = m.DataDir;
    main = std::make_unique<h1>(m, p);
    main->resize(1200, 900);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
  }
  void TearDown() override {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    main.reset();
    QApplication::processEvents();
    fs::remove_all(dir);
  }

  void Make(State state) {
    if (state == State::NoTournament) return;
    const Scoring scoring = state == State::Conversion ? Scoring::PointConversion : Scoring::PointScore;
    TournamentBuilder b(m, "K417", scoring);
    b.Players(8).Rounds(3);
    if (state == State::Sanctioned) b.Sanctioned();
    if (state == State::Conversion) b.Tiebreak(WinPercentage);
    const bool duels = scoring == Scoring::PointConversion;
    const int win = duels ? 2 : 6, lose = duels ? 0 : 3;
    const int pairs[3][4][2] = {
        {{1, 2}, {3, 4}, {5, 6}, {7, 8}}, {{1, 3}, {2, 4}, {5, 7}, {6, 8}}, {{1, 4}, {2, 3}, {5, 8}, {6, 7}}};
    const int complete = state == State::NoRound ? 0 : state == State::SwissComplete ? 3 : 1;
    for (int r = 1; r <= complete; ++r)
      for (const auto& pair : pairs[r - 1]) b.Table(r, pair[0], pair[1], win, lose);
    if (state == State::RoundTwoPending)
      for (const auto& pair : pairs[1]) b.PendingTable(2, pair[0], pair[1]);
    ASSERT_TRUE(b.SaveAll(p));
    // As the opening leaves it.
    if (complete > 0) CalcStandings(m);
  }

  // The box that closes a creation: code N550 when the draw of the code
  // takes 0.5 and 0.5.
  std::string CreatedN550() const {
    return Msg(m, MsgTheDefaultDataFilesAre) + "\r" + Msg(m, MsgTournamentCode_195) + "N550\r\r" +
           Msg(m, MsgImportantCheckTheSetupItem);
  }

  void Menu(const char* item) {
    QAction* action = main->MenuItem(Q(item));
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
    QApplication::processEvents();
  }
  QWidget* Form(const char* name) const { return main->FindChildForm(Q(name)); }
  template <typename T>
  T* Control(const char* form, const char* name) const {
    QWidget* f = Form(form);
    return f == nullptr ? nullptr : f->findChild<T*>(Q(name));
  }

  // A key of the keyboard, and text typed on it.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWindow* window = QGuiApplication::focusWindow();
    QTest::keyClick(window != nullptr ? window : main->windowHandle(), key, modifiers);
    QApplication::processEvents();
  }
  void Type(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
      QTest::keyClick(QGuiApplication::focusWindow(), *c);
      QApplication::processEvents();
    }
  }

  // The focused control as FORM.CONTROL; the form alone when it has the focus itself.
  static std::string Focus() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return "nothing";
    QWidget* control = focus;
    while (control != nullptr && control->objectName().isEmpty()) control = control->parentWidget();
    QWidget* form = focus;
    while (form != nullptr && qobject_cast<ChildForm*>(form) == nullptr) form = form->parentWidget();
    if (form == nullptr)
      return "outside any window: " + FromQString(control ? control->objectName() : QString());
    if (control == form) return FromQString(form->objectName());
    return FromQString(form->objectName()) + "." + FromQString(control->objectName());
  }

  // The menu open over the windows, or nothing.
  static std::string OpenMenu() {
    QWidget* popup = QApplication::activePopupWidget();
    return popup == nullptr ? std::string() : FromQString(popup->objectName());
  }
  // Escape closes the menu, and a second one leaves the menu bar: the
  // focus is back where it was.
  void CloseMenu() {
    for (int i = 0; i < 2 && (QApplication::activePopupWidget() != nullptr ||
                              qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr);
         ++i)
      Press(Qt::Key_Escape);
  }

  // Replaces what every button of the form does by a count of its presses,
  // so that a key's route is seen apart from what the button would do.
  std::map<std::string, int>& CountPresses(const char* form) {
    presses.clear();
    const QList<QPushButton*> buttons = Form(form)->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
      const std::string name = FromQString(button->objectName());
      if (name.empty()) continue;
      QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
      QObject::connect(button, &QAbstractButton::clicked, [this, name] { ++presses[name]; });
      presses[name] = 0;
    }
    return presses;
  }
  int Presses() const {
    int sum = 0;
    for (const auto& [name, count] : presses) sum += count;
    return sum;
  }

  fs::path dir;
  Model m;
  ScriptedPlatform p;
  std::unique_ptr<h1> main;
  std::map<std::string, int> presses;
};

// ---------------------------------------------------------------- every window

class EveryWindow : public Keyboard, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(EveryWindow, FocusOnOpeningAndTheButtonsOfEnterAndEscape) {
  const WindowCase& c = GetParam();
  Make(c.Tournament);
  if (std::string(c.Form) == FormName::Create) p.Inputs.push_back(std::string("Desk Open"));
  if (std::string(c.Form) == FormName::CompleteEntry) {
    p.Answers.push_back(MsgAnswer::Ok);  // delete the pending round 2
    p.Expect(Msg(m, MsgCurrentMatchProgramSuccessfullyDeleted));
  }
  if (std::string(c.Form) == FormName::Summary) p.Expect(Msg(m, MsgAccordingToSetupTheTournament_48));
  if (c.MenuItem == nullptr)
    ASSERT_TRUE(main->StartUp(false));
  else
    Menu(c.MenuItem);
  if (std::string(c.Form) == FormName::MatchProgramByTable) Press(Qt::Key_Return);  // OK of the round choice
  ASSERT_NE(Form(c.Form), nullptr) << "not open: " << c.Form;
  EXPECT_EQ(Focus(), std::string(c.Form) + (c.Focus != nullptr ? std::string(".") + c.Focus : ""));

  // No two shown controls share an access key.
  std::map<QKeySequence, std::string> keys;
  for (QAbstractButton* button : Form(c.Form)->findChildren<QAbstractButton*>()) {
    const QKeySequence key = QKeySequence::mnemonic(button->text());
    if (key.isEmpty() || !button->isVisibleTo(Form(c.Form))) continue;
    const std::string name = FromQString(button->objectName());
    EXPECT_TRUE(keys.emplace(key, name).second)
        << name << " and " << keys[key] << ": " << FromQString(key.toString());
  }

  std::map<std::string, int>& counts = CountPresses(c.Form);
  Press(Qt::Key_Return);
  Press(Qt::Key_Enter, Qt::KeypadModifier);
  if (c.Enter != nullptr) {
    EXPECT_EQ(counts[c.Enter], 2) << "Return and the keypad's Enter press " << c.Enter;
  }
  EXPECT_EQ(Presses(), c.Enter != nullptr ? 2 : 0) << "no other button";
  Press(Qt::Key_Escape);
  if (c.Escape != nullptr) {
    EXPECT_EQ(counts[c.Escape], 1) << "Escape presses " << c.Escape;
  }
  EXPECT_EQ(Presses(), (c.Enter != nullptr ? 2 : 0) + (c.Escape != nullptr ? 1 : 0)) << "no other button";

  // A disabled button is not pressed, and no other one is in its place.
  // (A focused button that is disabled hands the focus on, and Enter then
  // presses the button that took it: not that case.)
  if (c.Enter != nullptr && c.Focus != nullptr && std::string(c.Enter) == c.Focus) return;
  for (const char* name : {c.Enter, c.Escape})
    if (name != nullptr) Control<QPushButton>(c.Form, name)->setEnabled(false);
  const int before = Presses();
  Press(Qt::Key_Return);
  Press(Qt::Key_Escape);
  EXPECT_EQ(Presses(), before);
}

// Expected from each window's controls: the control its opening names for
// the focus, or else the first of its tab order that takes an entry (a
// locked box does not; an option group is its chosen option); the default
// button, and the button that has the focus, answer Enter.
const WindowCase kWindows[] = {
    // Enter on the list is the open action (the hidden Command1), as a double-click.
    {FormName::Selection, State::NoTournament, nullptr, "List2", "Command1", nullptr},
    {FormName::Create, State::NoTournament, "mnu_cnt", "Check1", "Command1", "Command2"},
    {FormName::Help, State::NoTournament, "rme_0", "List1", nullptr, nullptr},
    {FormName::Setup, State::NoRound, "mnu_su", "Text2", nullptr, nullptr},
    {FormName::PlayerEntry, State::NoRound, "mnu_pln", "Text2", "Command1", nullptr},
    {"frmSpildisk", State::NoRound, "mnu_pld", "Command1", "Command1", nullptr},
    {FormName::DrawDialog, State::RoundOneComplete, "the_draw", "Check2", nullptr, nullptr},
    {FormName::RoundChoice, State::RoundOneComplete, "vis_program1", "List1", "Command1", nullptr},
    {FormName::MatchProgramByTable, State::RoundOneComplete, "vis_program1", "Grid1", nullptr, nullptr},
    {FormName::ResultEntry, State::RoundOneComplete, "kamp_res", "Text2", "Command1", nullptr},
    {"frmResDisk", State::RoundOneComplete, "R_diskette", "List1", nullptr, nullptr},
    {FormName::Standings, State::RoundOneComplete, "vis_stilling", "Grid1", nullptr, nullptr},
    {FormName::SumOfRatiosBreakdown, State::RoundOneComplete, "mnu_tie", "Text1", "Command1", nullptr},
    {FormName::Queries, State::RoundOneComplete, "foresp", "Text1", "Command1", nullptr},
    {"search", State::RoundOneComplete, "mnu_search", "Text1", nullptr, nullptr},
    {"vis_sp", State::RoundOneComplete, "vis_spillere", "Grid1", nullptr, nullptr},
    {FormName::Summary, State::RoundOneComplete, "vis_ts", "List1", nullptr, nullptr},
    {FormName::Remix, State::RoundTwoPending, "mnu_fp", "List1", "Command1", nullptr},
    {FormName::TableSwap, State::RoundTwoPending, "ots", "List1", nullptr, nullptr},
    {FormName::CompleteEntry, State::RoundTwoPending, "mnu_fp2", "Text3", "Command1", nullptr},
    {FormName::Tiebreakers, State::Conversion, "mnu_chtie", "Option1", "Command1", nullptr},
    {FormName::WinPercentageBreakdown, State::Conversion, "mnu_tie", "Text1", "Command1", nullptr},
    {FormName::Staff, State::Sanctioned, "mnu_chs", "Text1", nullptr, nullptr},
    {FormName::SanctionedFiles, State::Sanctioned, "tb_file", "Command1", "Command1", nullptr},
    {FormName::MasterList, State::Sanctioned, "vis_master", "Grid1", nullptr, nullptr},
    {FormName::SanctionedReport, State::Sanctioned, "vis_tbrapport", "Grid1", nullptr, nullptr},
    {FormName::Playoff, State::SwissComplete, "playoff", "Text1", "Command1", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& row) {
                           return std::string(row.param.Form);
                         });

// ---------------------------------------------------------------- access keys

TEST_F(Keyboard, MenuBarCaptionsHaveAnAccessKeyEachAndAltFOpensFile) {
  std::vector<QKeySequence> keys;
  for (QAction* a : main->menuBar()->actions()) {
    const QKeySequence key = QKeySequence::mnemonic(a->text());
    ASSERT_FALSE(key.isEmpty()) << FromQString(a->text());
    for (const QKeySequence& other : keys) EXPECT_NE(key, other) << FromQString(a->text());
    keys.push_back(key);
  }
  // Qt takes turns between two menus with the same key: each press opens File.
  for (int i = 0; i < 3; ++i) {
    Press(Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(OpenMenu(), "mnu_file") << "press " << i + 1;
    CloseMenu();
  }
  Press(Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(OpenMenu(), "mnu_perf");
  CloseMenu();
}

TEST_F(Keyboard, CreationWindowsAccessKeysWinOverTheMenuBars) {
  ASSERT_TRUE(main->StartUp(false));
  p.RandomNumbers = {0.5, 0.5};
  p.Inputs.push_back(std::string("Desk Open"));
  Menu("mnu_cnt");
  ASSERT_NE(Form(FormName::Create), nullptr);
  struct Key {
    Qt::Key Letter;
    const char* Check;  // the box it ticks, and the menu of that letter it is not
    const char* Menu;
  };
  // Print, Perform and ReadMe share P, R and ... with the boxes; S, D and U only the boxes have.
  const Key boxes[] = {{Qt::Key_P, "Check4", "&Print"},
                       {Qt::Key_R, "Check2", "Pe&rform"},
                       {Qt::Key_S, "Check1", nullptr},
                       {Qt::Key_U, "Check5", nullptr}};
  for (const Key& k : boxes) {
    auto* box = Control<QCheckBox>(FormName::Create, k.Check);
    for (bool ticked : {true, false}) {
      Press(k.Letter, Qt::AltModifier);
      EXPECT_EQ(OpenMenu(), "") << k.Check;
      CloseMenu();
      EXPECT_EQ(box->isChecked(), ticked) << k.Check;
      EXPECT_EQ(Focus(), std::string("frmCreate.") + k.Check);
    }
  }
  // A key of no shown control is the menu bar's: Accept is hidden before OK.
  Press(Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(OpenMenu(), "mnuab");
  CloseMenu();
  Press(Qt::Key_F, Qt::AltModifier);
  EXPECT_EQ(OpenMenu(), "mnu_file");
  CloseMenu();

  // Alt+O presses OK; then Alt+A is Accept's.
  Press(Qt::Key_P, Qt::AltModifier);
  p.Inputs.push_back(std::string("8"));
  p.Inputs.push_back(std::string(""));
  Press(Qt::Key_O, Qt::AltModifier);
  ASSERT_TRUE(Control<QPushButton>(FormName::Create, "Command3")->isVisible());
  EXPECT_EQ(Focus(), "frmCreate.Command3");
  p.Inputs.push_back(std::string("1"));
  p.Expect(CreatedN550());
  Press(Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(OpenMenu(), "");
  QApplication::processEvents();
  EXPECT_EQ(Form(FormName::Create), nullptr);
  EXPECT_TRUE(fs::exists(dir / "N550fast.dat"));
  EXPECT_EQ(Focus(), "hovedmenu.List2");
}

TEST_F(Keyboard, EscapeAbandonsCreationAndEnterGoesOnToAccept) {
  ASSERT_TRUE(main->StartUp(false));
  p.Inputs.push_back(std::string("Desk Open"));
  Menu("mnu_cnt");
  Press(Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(Form(FormName::Create), nullptr);
  EXPECT_TRUE(fs::is_empty(dir)) << "nothing written";
  EXPECT_EQ(Focus(), "hovedmenu.List2");

  p.Inputs.push_back(std::string("Desk Open"));
  p.RandomNumbers = {0.5, 0.5};
  Menu("mnu_cnt");
  p.Inputs.push_back(std::string("8"));
  p.Inputs.push_back(std::string(""));
  Press(Qt::Key_Return);  // OK, from the first box
  EXPECT_EQ(Focus(), "frmCreate.Command3");
  // After OK, Escape's button is hidden: it does nothing.
  Press(Qt::Key_Escape);
  ASSERT_NE(Form(FormName::Create), nullptr);
  p.Expect(CreatedN550());
  Press(Qt::Key_Return);  // Accept, the focused button
  QApplication::processEvents();
  EXPECT_EQ(Form(FormName::Create), nullptr);
  EXPECT_TRUE(fs::exists(dir / "N550fast.dat"));
}

TEST_F(Keyboard, SetupWindowsAccessKeysWorkFromItsOpening) {
  Make(State::NoRound);
  Menu("mnu_su");
  ASSERT_EQ(Focus(), "frmSetup.Text2");
  Press(Qt::Key_Tab);
  ASSERT_EQ(Focus(), "frmSetup.Text3");
  Type(" II");  // Tab selected the name: it is replaced
  EXPECT_EQ(Control<QLineEdit>(FormName::Setup, "Text3")->text(), QStringLiteral(" II"));
  Press(Qt::Key_X, Qt::AltModifier);  // E&xit without saving
  QApplication::processEvents();
  EXPECT_EQ(Form(FormName::Setup), nullptr);
  EXPECT_EQ(m.T.Setup.TournamentName, "Test Open");
  EXPECT_EQ(OpenMenu(), "");

  Menu("mnu_su");
  Press(Qt::Key_Tab);
  Type("Desk Open");
  p.Expect(Msg(m, MsgSetupSuccessfullySaved));
  Press(Qt::Key_S, Qt::AltModifier);  // &Save and exit
  QApplication::processEvents();
  EXPECT_EQ(Form(FormName::Setup), nullptr);
  EXPECT_EQ(m.T.Setup.TournamentName, "Desk Open");
}

// ---------------------------------------------------------------- Enter in a box

TEST_F(Keyboard, EnterInTheNameBoxEnrolsOnePlayer) {
  Make(State::NoRound);
  Menu("mnu_pln");
  ASSERT_EQ(Focus(), "frmSpillere.Text2");
  Type("Zoe Zimmer");
  Press(Qt::Key_Return);
  EXPECT_EQ(m.T.PlayerCount, 9);
  EXPECT_EQ(m.T.Players.at(9).PlayerName, "Zoe Zimmer");
  EXPECT_EQ(Focus(), "frmSpillere.Text2");
  Type("Yan Young");
  Press(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(m.T.PlayerCount, 10);
}

TEST_F(Keyboard, QueriesEnterDoesNotShowWhoMetWhoWhileShowIsDisabled) {
  Make(State::RoundOneComplete);
  Menu("foresp");
  ASSERT_EQ(Focus(), "frmInq.Text1");
  auto* list = Control<QListWidget>(FormName::Queries, "List1");
  auto* show = Control<QPushButton>(FormName::Queries, "Command1");
  // Who met who: a number and Enter answers it.
  Type("3");
  Press(Qt::Key_Return);
  ASSERT_GT(list->count(), 0);
  EXPECT_EQ(FromQString(list->item(0)->text()).rfind("(3) ", 0), 0u) << FromQString(list->item(0)->text());
  // Upfront byes leaves the number box enabled and Show disabled.
  Press(Qt::Key_U, Qt::AltModifier);
  ASSERT_FALSE(show->isEnabled());
  const QString answer = list->item(0)->text();
  ASSERT_NE(answer.left(4), QStringLiteral("(3) "));
  Control<QLineEdit>(FormName::Queries, "Text1")->setFocus();
  Type("3");
  Press(Qt::Key_Return);
  EXPECT_EQ(list->item(0)->text(), answer) << "Enter answered Who met who";
}

// ---------------------------------------------------------------- tab order

TEST_F(Keyboard, ResultWindowTabsThroughTheEntrySteps) {
  Make(State::Conversion);
  m.T.Round.CurrentRound = 1;  // round 1 shown again: its results are there
  Menu("kamp_res");
  ASSERT_EQ(Focus(), "frmResult.Text2");
  Type("1");
  const char* steps[] = {"Text3", "Text4", "Text5", "Command1", "Command2"};
  for (const char* step : steps) {
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), std::string("frmResult.") + step);
  }
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focus(), "frmResult.Command1");
  // The table box keeps its number: the search box was never passed.
  EXPECT_EQ(Control<QLineEdit>(FormName::ResultEntry, "Text2")->text(), QStringLiteral("1"));
}

struct TabCase {
  const char* Form;
  State Tournament;
  const char* MenuItem;
  // The focus after each Tab from the opening focus, once round the window.
  std::vector<const char*> Stops;
};

void PrintTo(const TabCase& c, std::ostream* os) { *os << c.Form; }

class TabOrder : public Keyboard, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabOrder, FollowsTheLayout) {
  const TabCase& c = GetParam();
  Make(c.Tournament);
  Menu(c.MenuItem);
  ASSERT_NE(Form(c.Form), nullptr);
  for (const char* stop : c.Stops) {
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), std::string(c.Form) + "." + stop);
  }
}

// Top to bottom and left to right, column by column where the window has
// columns; an option group is one stop, on its chosen option; hidden and
// disabled boxes (member number and rating outside sanctioned and
// rating-adjusting tournaments, the match points under point score, the
// code) are passed over, locked ones are not.
const TabCase kTabOrders[] = {
    {FormName::PlayerEntry,
     State::NoRound,
     "mnu_pln",
     {"Text9", "Command1", "Command2", "Option4", "Check1", "Check2", "List2", "List1", "Text1", "Text2"}},
    {FormName::Queries,
     State::RoundOneComplete,
     "foresp",
     {"Command1", "List1", "Option3", "Command2", "Text1"}},
    {FormName::Setup,
     State::NoRound,
     "mnu_su",
     {"Text3", "Text4", "Text5", "Text6", "Text17", "Text7", "Text8", "Text9", "Text11", "Text12", "Text13",
      "Text14", "Text19", "Command2", "Command1", "Text2"}},
};

INSTANTIATE_TEST_SUITE_P(Windows, TabOrder, ::testing::ValuesIn(kTabOrders),
                         [](const ::testing::TestParamInfo<TabCase>& row) {
                           return std::string(row.param.Form);
                         });

// ---------------------------------------------------------------- the focus

TEST_F(Keyboard, AWindowBackInFrontHasTheFocusWhereItWasLeft) {
  Make(State::RoundOneComplete);
  Menu("kamp_res");
  Type("2");
  Press(Qt::Key_Tab);
  ASSERT_EQ(Focus(), "frmResult.Text3");
  Menu("vis_stilling");
  ASSERT_EQ(Focus(), "frmStilling.Grid1");
  main->mdiArea()->setActiveSubWindow(
      qobject_cast<QMdiSubWindow*>(Form(FormName::ResultEntry)->parentWidget()));
  QApplication::processEvents();
  // The result window's activation puts the focus in the table box.
  EXPECT_EQ(Focus(), "frmResult.Text2");
  main->mdiArea()->setActiveSubWindow(
      qobject_cast<QMdiSubWindow*>(Form(FormName::Standings)->parentWidget()));
  QApplication::processEvents();
  EXPECT_EQ(Focus(), "frmStilling.Grid1");
}

TEST_F(Keyboard, AfterTheDrawTheHiddenDialogTakesNoKeys) {
  Make(State::RoundOneComplete);
  main->ShowTournamentStatus();
  Press(Qt::Key_F7);
  ASSERT_EQ(Focus(), "frmRunde.Check2");
  p.Expect("");  // the box that ends the draw
  Press(Qt::Key_D, Qt::AltModifier);
  QApplication::processEvents();
  ASSERT_EQ(m.T.Round.CurrentRound, 2);
  ASSERT_FALSE(Form(FormName::DrawDialog)->isVisible());
  const std::size_t shown = p.Messages.size();
  // The status window in front has the keys; the dialog's Draw gets none.
  EXPECT_EQ(Focus(), "Status");
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) Press(key);
  Press(Qt::Key_D, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(p.Messages.size(), shown) << p.Messages.back().Text;
  EXPECT_EQ(m.T.Round.CurrentRound, 2);
}

TEST_F(Keyboard, TheDrawDialogShownAgainTakesTheFocusOnItsFirstBox) {
  Make(State::RoundOneComplete);
  Press(Qt::Key_F7);
  Control<QPushButton>(FormName::DrawDialog, "Command1")->setFocus();
  p.Expect("");          // the box that ends the draw
  Press(Qt::Key_Space);  // Draw
  ASSERT_EQ(m.T.Round.CurrentRound, 2);
  // Round 2's results (the boxes move on by themselves), then the dialog for round 3.
  Menu("kamp_res");
  for (int table = 1; table <= 4; ++table) {
    Type(std::to_string(table).c_str());
    Press(Qt::Key_Tab);
    Type("63");
    Press(Qt::Key_Return);
  }
  QApplication::processEvents();
  ASSERT_EQ(m.T.Round.RoundsCompleted, 2);
  Press(Qt::Key_F7);
  EXPECT_EQ(Focus(), "frmRunde.Check2");
}

TEST_F(Keyboard, PlayoffPairingAndItsFirstResultByKeys) {
  Make(State::SwissComplete);
  Menu("playoff");
  ASSERT_EQ(Focus(), "frmPlayoff.Text1");
  Type("4");
  Press(Qt::Key_Return);  // Show
  ASSERT_TRUE(Control<QPushButton>(FormName::Playoff, "Command2")->isEnabled()) << "no pairing";
  Press(Qt::Key_R, Qt::AltModifier);  // Enter &Results
  QApplication::processEvents();
  EXPECT_EQ(Form(FormName::Playoff), nullptr);
  ASSERT_NE(Form(FormName::PlayoffResults), nullptr);
  EXPECT_EQ(Focus(), "playoff2.Text1");
  auto* list = Control<QListWidget>(FormName::PlayoffResults, "List1");
  QStringList before;
  for (int i = 0; i < list->count(); ++i) before << list->item(i)->text();
  Type("1");
  Press(Qt::Key_Tab);
  Type("2");  // the first score moves the focus on to the second
  EXPECT_EQ(Focus(), "playoff2.Text3");
  Type("0");
  Press(Qt::Key_Return);
  QStringList after;
  for (int i = 0; i < list->count(); ++i) after << list->item(i)->text();
  EXPECT_NE(after, before) << "the result is in the list";
  EXPECT_EQ(Control<QLineEdit>(FormName::PlayoffResults, "Text1")->text(), QString());
  EXPECT_EQ(Focus(), "playoff2.Text1");
}

TEST_F(Keyboard, EnterOpensTheTournamentTheListIsOn) {
  Make(State::RoundOneComplete);
  m.T = Tournament{};  // closed again: only its files are there
  ASSERT_TRUE(main->StartUp(false));
  auto* list = Control<QListWidget>(FormName::Selection, "List2");
  ASSERT_EQ(list->count(), 1);
  ASSERT_EQ(Focus(), "hovedmenu.List2");
  // A list that takes the focus makes its first row current, not selected.
  list->clearSelection();
  list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  Press(Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(m.T.TournamentOpen, 1);
  EXPECT_EQ(m.T.TournamentCode, "K417");
  EXPECT_TRUE(p.Messages.empty()) << p.Messages.front().Text;
}

TEST_F(Keyboard, AnOpenedWindowShowsWhichControlHasTheFocus) {
  Make(State::NoRound);
  main->setAttribute(Qt::WA_KeyboardFocusChange, false);
  Menu("mnu_su");
  // Qt marks the focused control only in a window so flagged.
  EXPECT_TRUE(main->testAttribute(Qt::WA_KeyboardFocusChange));
}

}  // namespace
}  // namespace tavrock
