// The result entry, standings and tiebreaker windows on a fake host, driven
// by objectName through the scripted platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/files/setup_files.h"
#include "core/messages.h"
#include "core/standings.h"
#include "core/windows/frm_setup.h"
#include "fake_host.h"
#include "messages/message_names.h"
#include "platform/qt/text_convert.h"
#include "results/windows/frm_res_disk.h"
#include "results/windows/frm_result.h"
#include "results/windows/frm_stilling.h"
#include "results/windows/tie.h"
#include "scripted_platform.h"
#include "test_dir.h"
#include "tournament_builder.h"
#include "widgets/form_names.h"
#include "widgets/grid_view.h"

namespace tavrock {
namespace {

namespace fs = std::filesystem;
using testing::FakeHost;
using testing::Scoring;
using testing::TournamentBuilder;

// Puts the result entry, standings, breakdown and diskette windows through whole tasks and checks
// what they leave in the model, in the files, in the scripted messages and in the host's list of
// steps. RoundTwo builds the usual starting point, a complete round 1 and a pending round 2, in
// the scoring system the test asks for. Tests then open a window on the fixture's host and work
// its controls through Find, Type and Press. Find throws when no control of that class and name
// exists, so its result is used without a null check.
template <typename T>
T* Find(QWidget* form, const char* name) {
  T* w = form->findChild<T*>(QString::fromLatin1(name));
  if (w == nullptr) throw std::runtime_error(std::string("no control ") + name);
  return w;
}

// setText emits textChanged, so the box's change handler runs at once on the whole text, without
// focus or a visible window. Setting the text a box already holds emits nothing.
void Type(QWidget* form, const char* box, const char* text) {
  Find<QLineEdit>(form, box)->setText(QString::fromLatin1(text));
}

// Delivers a lone left press straight to the widget, with no release, before returning. sendEvent
// does not take ownership, so the event can live on the stack.
void Press(QWidget* w) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

// Binary mode keeps line ends as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ResultWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = tavrock::testing::UniqueTestDir("tavrock_results_win_");
    // The slash at the end lets tests append names directly, as with the A/ directory that plays
    // the diskette drive.
    m.DataDir = dir.string() + "/";
    m.ProgramDir = m.DataDir;
  }
  void TearDown() override {
    QApplication::processEvents();
    fs::remove_all(dir);
  }
  // Six players; round 1 complete, round 2 pending (1-3, 2-5, 4-6).
  TournamentBuilder& RoundTwo(Scoring scoring) {
    // The builder is a member so that a test can go on changing the tournament after this returns,
    // as the breakdown test does with a player's status.
    builder = std::make_unique<TournamentBuilder>(m, "K417", scoring);
    builder->Rounds(3).Players(6);
    // The same outcomes in two scales. With duels, the tables of round 1 end 2-1, 1-1 with one
    // drawn duel, and 2-0; in point score they end 6-3, 4-4 and 9-0.
    const bool duels = scoring != Scoring::PointScore;
    builder->Table(1, 1, 2, duels ? 2 : 6, duels ? 1 : 3)
        .Table(1, 3, 4, duels ? 1 : 4, duels ? 1 : 4, duels ? 1 : 0);
    builder->Table(1, 5, 6, duels ? 2 : 9, 0);
    builder->PendingTable(2, 1, 3).PendingTable(2, 2, 5).PendingTable(2, 4, 6);
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
    // function returns a reference.
    EXPECT_TRUE(builder->SaveAll(p));
    // Round 1 is ranked here, so tests can rely on the leader at once: in point score that is
    // player 5 with 9 points.
    CalcStandings(m);
    return *builder;
  }
  frmResult* OpenResult() { return host.Open(new frmResult(host)); }

  fs::path dir;
  Model m;
  ScriptedPlatform p;
  // Declared after the model and the platform it is given, so it is destroyed before them.
  FakeHost host{m, p};
  std::unique_ptr<TournamentBuilder> builder;
};

TEST_F(ResultWindowsTest, EntryWithAutoSaveWritesTheRoundStateToo) {
  RoundTwo(Scoring::PointConversion);
  frmResult* form = OpenResult();
  ASSERT_NE(form, nullptr);
  // The table number alone brings up both names: table 2 of round 2 is 2 against 5.
  Type(form, "Text2", "2");
  EXPECT_EQ(FromQString(Find<QLabel>(form, "Pic4")->text()), "Player 2");
  Type(form, "Text3", "2");
  Type(form, "Text4", "0");
  Find<QPushButton>(form, "Command1")->click();
  EXPECT_EQ(m.T.Matches.at(2, 2).ScoreA, 2);
  EXPECT_EQ(m.T.Round.LastResultsRound, 2);
  // Read back from the file, since the model alone would not show that entering the result also
  // saved the round state.
  RoundState saved;
  std::istringstream in(ReadFile(m.T.RoundStatePath));
  ASSERT_TRUE(ReadRoundState(in, saved));
  EXPECT_EQ(saved.LastResultsRound, 2);
  // The table left the outstanding list; the boxes are reset.
  EXPECT_EQ(Find<QListWidget>(form, "List1")->count(), 2);
  EXPECT_TRUE(Find<QLineEdit>(form, "Text2")->text().isEmpty());
  EXPECT_EQ(Find<QLineEdit>(form, "Text5")->text(), QStringLiteral("0"));
}

TEST_F(ResultWindowsTest, ClosingRecountsAndRedrawsTheStatusOnce) {
  RoundTwo(Scoring::PointScore);
  frmResult* form = OpenResult();
  Find<QCheckBox>(form, "Check2")->setChecked(false);
  for (const char* table : {"1", "2", "3"}) {
    Type(form, "Text2", table);
    Type(form, "Text3", "3");
    Type(form, "Text4", "3");
    // The last table is typed but not yet entered, so the next check sees the moment just before
    // the round is complete.
    if (std::string(table) != "3") Find<QPushButton>(form, "Command1")->click();
  }
  EXPECT_EQ(m.T.Round.RoundsCompleted, 1);       // typing completes nothing
  Find<QPushButton>(form, "Command1")->click();  // the last table closes the window
  // Lets the closing of the window finish before the host is asked whether it is still there.
  QApplication::processEvents();
  EXPECT_EQ(m.T.Round.RoundsCompleted, 2);
  // Exactly one redraw for the whole closing; a second "status" step would mean the work was done
  // twice.
  EXPECT_EQ(std::count(host.Steps().begin(), host.Steps().end(), "status"), 1);
  EXPECT_EQ(host.FindChildForm(QString::fromLatin1(FormName::ResultEntry)), nullptr);
}

TEST_F(ResultWindowsTest, TableAndRoundBoxesTakeWholeNumbersOnly) {
  RoundTwo(Scoring::PointScore);
  frmResult* form = OpenResult();
  // Shown and active, so that the boxes take the focus and the keys.
  host.ChildArea()->show();
  // Without an active window QApplication::focusWidget() stays null and the checks on the focus
  // below could not hold.
  ASSERT_TRUE(QTest::qWaitForWindowActive(host.ChildArea()));
  auto* text1 = Find<QLineEdit>(form, "Text1");
  auto* text2 = Find<QLineEdit>(form, "Text2");
  auto* pic4 = Find<QLabel>(form, "Pic4");
  auto* pic5 = Find<QLabel>(form, "Pic5");
  // Key by key into the box that has the focus, over its selected text:
  // each key runs the box's change.
  const auto typeIn = [](QLineEdit* box, const char* text) {
    // A fatal assertion in a lambda leaves only the lambda; the test itself goes on.
    ASSERT_EQ(QApplication::focusWidget(), box);
    box->selectAll();
    // The focus widget is looked up once, so every character goes to the same box even if a key
    // moves the focus.
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text));
  };
  struct Case {
    const char* text;
    const char* first;  // Pic4 and Pic5 afterwards: empty when refused
    const char* second;
  };

  // The table box, in round 2: table 2 holds 2 against 5.
  for (const Case& c : {Case{"x", "", ""}, Case{"+2", "", ""}, Case{"-2", "", ""}, Case{"2.", "", ""},
                        Case{"2e0", "", ""}, Case{"2", "Player 2", "Player 5"}}) {
    SCOPED_TRACE(c.text);
    text2->setFocus();
    typeIn(text2, c.text);
    EXPECT_EQ(FromQString(pic4->text()), c.first);
    EXPECT_EQ(FromQString(pic5->text()), c.second);
    EXPECT_EQ(QApplication::focusWidget(), text2);
  }
  // Enter refuses a table number that is no whole number, scores typed.
  typeIn(text2, "1e0");
  for (const auto& [box, score] : {std::pair{"Text3", "6"}, std::pair{"Text4", "3"}}) {
    Find<QLineEdit>(form, box)->setFocus();
    typeIn(Find<QLineEdit>(form, box), score);
  }
  EXPECT_EQ(Find<QLineEdit>(form, "Text3")->text(), QStringLiteral("6"));
  EXPECT_EQ(Find<QLineEdit>(form, "Text4")->text(), QStringLiteral("3"));
  Find<QPushButton>(form, "Command1")->click();
  EXPECT_FALSE(m.T.Matches.at(2, 1).HasResult());

  // The round box under Previous round: round 1 is the only round before
  // round 2. A round taken shows its tables in the table box (round 1's
  // table 2 holds 3 against 4); a round refused keeps the focus, and the
  // table box shows nothing and sends the focus back to the round box.
  Find<QRadioButton>(form, "Option2")->click();
  // Round 0 does not exist and round 2 is the current one, which leaves 1. With "1." the first key
  // takes round 1 and the dot gives it up again.
  for (const Case& c :
       {Case{"x", "", ""}, Case{"+1", "", ""}, Case{"-1", "", ""}, Case{"1.", "", ""}, Case{".1", "", ""},
        Case{"0", "", ""}, Case{"2", "", ""}, Case{"1", "Player 3", "Player 4"}}) {
    SCOPED_TRACE(c.text);
    typeIn(text1, c.text);
    EXPECT_EQ(QApplication::focusWidget(), text1);
    text2->setFocus();
    typeIn(text2, "2");
    EXPECT_EQ(FromQString(pic4->text()), c.first);
    EXPECT_EQ(FromQString(pic5->text()), c.second);
    // An empty expected name marks a refused round, where the focus must have jumped back to the
    // round box.
    EXPECT_EQ(QApplication::focusWidget(), *c.first == '\0' ? text1 : text2);
    // typeIn insists on the focus, so the next case needs it back in the round box.
    text1->setFocus();
  }
}

TEST_F(ResultWindowsTest, TheWholeResultIsCheckedAgainAtEnter) {
  RoundTwo(Scoring::PointConversion);
  frmResult* form = OpenResult();
  Type(form, "Text2", "1");
  // Each box is acceptable alone; only the sum is wrong: 1 drawn + 2 + 1 won = 4 duels.
  Type(form, "Text5", "1");  // drawn duel typed first
  Type(form, "Text3", "2");
  Type(form, "Text4", "1");  // four duels in all
  // The form itself is not shown, so isVisible() would be false either way. isVisibleTo asks
  // whether the label would appear along with the form.
  EXPECT_TRUE(Find<QLabel>(form, "Pic8")->isVisibleTo(form));
  Find<QPushButton>(form, "Command1")->click();
  EXPECT_FALSE(m.T.Matches.at(2, 1).HasResult());
  // Entering refuses the result and also takes the warning away.
  EXPECT_FALSE(Find<QLabel>(form, "Pic8")->isVisibleTo(form));
}

TEST_F(ResultWindowsTest, NameSearchSelectsEveryNameOfThePrefixWhateverTheCase) {
  RoundTwo(Scoring::PointScore);
  frmResult* form = OpenResult();
  // All six names begin with Player, so the prefix selects the whole list; with the 5 added one
  // name is left.
  Type(form, "Text6", "pLAYER");
  auto* list2 = Find<QListWidget>(form, "List2");
  EXPECT_EQ(list2->selectedItems().size(), 6);
  Type(form, "Text6", "player 5");
  ASSERT_EQ(list2->selectedItems().size(), 1);
  EXPECT_EQ(list2->currentItem()->text(), QStringLiteral("Player 5"));
  // Player 5 is table 2's second player: the focus goes to his score box.
  emit list2->itemDoubleClicked(list2->currentItem());
  EXPECT_EQ(Find<QLineEdit>(form, "Text2")->text(), QStringLiteral("2"));
  EXPECT_TRUE(Find<QLineEdit>(form, "Text6")->text().isEmpty());
}

TEST_F(ResultWindowsTest, ClickCyclesOfTheScoreBoxes) {
  RoundTwo(Scoring::PointConversion);
  frmResult* form = OpenResult();
  Type(form, "Text2", "1");
  auto* text3 = Find<QLineEdit>(form, "Text3");
  std::vector<std::string> seen;
  // The fourth press shows the cycle closing: after 2 comes 0 again.
  for (int i = 0; i < 4; ++i) {
    Press(text3);
    seen.push_back(FromQString(text3->text()));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"0", "1", "2", "0"}));
  auto* text5 = Find<QLineEdit>(form, "Text5");
  // Emptied so that the cycle is seen from its start. Drawn duels go one further than the score
  // box, up to 3, and the fifth press is back at 0.
  text5->clear();
  seen.clear();
  for (int i = 0; i < 5; ++i) {
    Press(text5);
    seen.push_back(FromQString(text5->text()));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"0", "1", "2", "3", "0"}));
}

TEST_F(ResultWindowsTest, EarlierRoundChangeRecomputesTheStandingsAtOnce) {
  RoundTwo(Scoring::PointScore);
  // Player 5 leads after his 9-0 at table 3, the result that is turned round below.
  ASSERT_EQ(m.T.Standings[1].PlayerNo, 5);  // 9 points
  frmResult* form = OpenResult();
  Find<QRadioButton>(form, "Option2")->click();
  Type(form, "Text1", "1");
  EXPECT_FALSE(Find<QCheckBox>(form, "Check1")->isChecked());
  // All three tables of round 1 are listed although each has a result, unlike in the current
  // round, where an entered table leaves the list.
  EXPECT_EQ(Find<QListWidget>(form, "List1")->count(), 3);
  Type(form, "Text2", "3");
  // Table 3 becomes 0-9, so player 6 takes over the 9 points and the lead while the window is
  // still open.
  Type(form, "Text3", "0");
  Type(form, "Text4", "9");
  Find<QPushButton>(form, "Command1")->click();
  EXPECT_TRUE(p.Messages.empty());  // no question
  EXPECT_EQ(m.T.Standings[1].PlayerNo, 6);
  // A change to an earlier round must not move the last round with results on to 2.
  EXPECT_EQ(m.T.Round.LastResultsRound, 1);
}

TEST_F(ResultWindowsTest, PreviousRoundIsRefusedInRoundOne) {
  builder = std::make_unique<TournamentBuilder>(m, "K417", Scoring::PointScore);
  builder->Rounds(3).Players(2).PendingTable(1, 1, 2);
  frmResult* form = OpenResult();
  // Round 1 has no round before it, so the choice springs back to Option1.
  Find<QRadioButton>(form, "Option2")->click();
  EXPECT_TRUE(Find<QRadioButton>(form, "Option1")->isChecked());
}

TEST_F(ResultWindowsTest, SetupRefreshShowsOrHidesTheDrawnDuels) {
  RoundTwo(Scoring::PointScore);
  frmResult* form = OpenResult();
  EXPECT_FALSE(Find<QLineEdit>(form, "Text5")->isVisibleTo(form));
  // Changed in the model behind the open window, which learns of it through the call that follows.
  m.T.Setup.PointConversion = 1;
  // The slot is called by name, and invokeMethod returns false when no slot has that name and
  // argument. The direct connection runs it before the checks below.
  ASSERT_TRUE(
      QMetaObject::invokeMethod(form, "RefreshAfterScoringSwitch", Qt::DirectConnection, Q_ARG(bool, true)));
  EXPECT_TRUE(Find<QLineEdit>(form, "Text5")->isVisibleTo(form));
  EXPECT_TRUE(Find<QLabel>(form, "Label2")->isVisibleTo(form));
  EXPECT_EQ(Find<QLineEdit>(form, "Text5")->text(), QStringLiteral("0"));
}

TEST_F(ResultWindowsTest, ProvisionalStandingsLeaveTheCompletedRoundsBehind) {
  RoundTwo(Scoring::PointScore);
  m.T.Matches.at(2, 1).ScoreA = 0;
  // Player 1 gets 9 points in the pending round on top of his 6 from round 1. With 15 he leads the
  // provisional list, while the stored leader keeps his 9.
  ASSERT_TRUE(StoreMatchResult(m.T, 2, 1, 9, 0, 0));
  const double before = m.T.Standings[1].Points;
  // Asks for one provisional display; ShowStandings must put the flag back to 0 and leave the
  // stored standings as they were.
  m.T.ProvisionalMode = 1;
  frmStilling::ShowStandings(host);
  EXPECT_EQ(m.T.ProvisionalMode, 0);
  EXPECT_EQ(m.T.Standings[1].Points, before);
  auto* form = host.FindChildForm(QString::fromLatin1(FormName::Standings));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(FromQString(form->windowTitle()), "Provisional Standings in round 2 at 14:30:00");
  auto* grid = Find<GridView>(form, "Grid1");
  // One heading row and six players.
  EXPECT_EQ(grid->Rows(), 7);
  EXPECT_EQ(grid->Text(1, 1), "  1");  // 6 + 9 points
}

TEST_F(ResultWindowsTest, BreakdownRefusesAnInactivePlayer) {
  RoundTwo(Scoring::PointScore);
  builder->Status(4, 2);
  tie* form = host.Open(new tie(host));
  ASSERT_NE(form, nullptr);
  // The name still appears for an inactive player; the refusal comes at the button.
  Type(form, "Text1", "4");
  EXPECT_EQ(FromQString(Find<QLabel>(form, "Label2")->text()), "Player 4");
  p.Expect("This player is deleted or has dropped out");
  Find<QPushButton>(form, "Command1")->click();
  EXPECT_EQ(p.MessageTexts(), (std::vector<std::string>{"This player is deleted or has dropped out"}));
  EXPECT_TRUE(p.Messages[0].Beep);
  // A number with a trailing dot is refused without a word: the count of messages stays at 1.
  Type(form, "Text1", "2.");
  Find<QPushButton>(form, "Command1")->click();
  EXPECT_EQ(p.Messages.size(), 1u);
  // Beyond the six players, so the name of the previous player must go.
  Type(form, "Text1", "7");
  EXPECT_TRUE(Find<QLabel>(form, "Label2")->text().isEmpty());
}

TEST_F(ResultWindowsTest, UpdateProvisionalOnlyBeepsWhenNoRoundIsPending) {
  RoundTwo(Scoring::PointScore);
  frmStilling::ShowStandings(host);
  auto* form = host.FindChildForm(QString::fromLatin1(FormName::Standings));
  ASSERT_NE(form, nullptr);
  // Round 1 is complete, so with one round planned nothing is left to be provisional about. The
  // title checked below stays that of the completed round.
  m.T.Setup.RoundsPlanned = 1;  // the last planned round is complete
  Find<QPushButton>(form, "Command2")->click();
  EXPECT_EQ(p.Beeps, 1);
  EXPECT_TRUE(p.Messages.empty());
  EXPECT_EQ(FromQString(form->windowTitle()), "Standings after round 1 at 14:30:00");
}

TEST_F(ResultWindowsTest, DisketteWindowRefusesUkScoring) {
  builder = std::make_unique<TournamentBuilder>(m, "K417", Scoring::UkScoring);
  builder->Rounds(3).Players(2).PendingTable(1, 1, 2);
  p.Expect("Sorry, the UK scoring system is not supported");
  // The refusal happens while opening: the caller gets no window, only the message with its beep.
  EXPECT_EQ(host.Open(new frmResDisk(host)), nullptr);
  EXPECT_EQ(p.MessageTexts(), (std::vector<std::string>{"Sorry, the UK scoring system is not supported"}));
  EXPECT_TRUE(p.Messages[0].Beep);
}

TEST_F(ResultWindowsTest, DisketteWindowReadsAndCountsTheResults) {
  RoundTwo(Scoring::PointScore);
  const std::string drive = m.DataDir + "A/";
  fs::create_directories(drive);
  // The heading line holds the tournament code and the round, each further line a table and its
  // two scores. 3-3 at table 1 is accepted, 9-9 at table 2 is not. The temporary stream closes at
  // the end of the statement, so the file is complete before the window reads it.
  std::ofstream(drive + "KRXMATCH.DAT", std::ios::binary) << "K417,2\r\n1,3,3\r\n2,9,9\r\n";
  p.DriveA = drive;
  p.DriveAPresentFlag = true;
  frmResDisk* form = host.Open(new frmResDisk(host));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(FromQString(form->windowTitle()), "Diskette input of match results from round 2");
  Find<QPushButton>(form, "Command1")->click();
  auto* list = Find<QListWidget>(form, "List1");
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("Result error 2 9 9"));
  EXPECT_TRUE(FromQString(Find<QLabel>(form, "Label1")->text())
                  .ends_with("\n\n1 match results for round 2 successfully recorded."));
  // One accepted result is enough to make round 2 the last round with results, though two tables
  // are still open.
  EXPECT_EQ(m.T.Round.LastResultsRound, 2);
  EXPECT_EQ(std::count(host.Steps().begin(), host.Steps().end(), "status"), 1);
}

TEST_F(ResultWindowsTest, WinPercentageBreakdownWindow) {
  builder = std::make_unique<TournamentBuilder>(m, "K417", Scoring::PointConversion);
  builder->Rounds(3).Tiebreak(WinPercentage).Players(2).Table(1, 1, 2, 2, 1);
  CalcStandings(m);
  tie2* form = host.Open(new tie2(host));
  ASSERT_NE(form, nullptr);
  Type(form, "Text1", "2");
  Find<QPushButton>(form, "Command1")->click();
  auto* grid = Find<GridView>(form, "Grid1");
  // Eight rows, so row 7 read below is the last one.
  ASSERT_EQ(grid->Rows(), 2 + 1 + 1 + 4);
  // Player 2 lost 1-2: 3 of 9 duel points; his opponent won every match.
  EXPECT_EQ(grid->Text(2, 7), "33.3333");
  EXPECT_EQ(grid->Text(3, 2), " 1/0");
  EXPECT_EQ(grid->Text(7, 2), "100.0000%");
}

TEST_F(ResultWindowsTest, LateDeletionOfRoundOneRefreshesAnOpenResultEntry) {
  builder = std::make_unique<TournamentBuilder>(m, "K417", Scoring::PointScore);
  // One of the two tables has its result, so round 1 is still pending and the entry window lists
  // one table.
  builder->Rounds(3).Players(4).Table(1, 1, 2, 6, 3).PendingTable(1, 3, 4);
  ASSERT_TRUE(builder->SaveAll(p));
  frmResult* result = OpenResult();
  ASSERT_EQ(Find<QListWidget>(result, "List1")->count(), 1);
  EXPECT_FALSE(Find<QLineEdit>(result, "Text5")->isVisibleTo(result));
  frmSetup* setup = host.Open(new frmSetup(host));
  ASSERT_NE(setup, nullptr);
  // The answer is queued for the question, and the expected text is the confirmation after it.
  // Both must be in place before the click.
  p.Answers.push_back(MsgAnswer::Ok);  // the late change of the scoring system
  p.Expect(Msg(m, MsgOKMatchResultsForRound));
  setup->Label2Click();  // point conversion on: round 1's results go
  ASSERT_EQ(m.T.Setup.PointConversion, 1);
  // The deletion in the setup window reaches the entry window without reopening it: both tables
  // are outstanding again, and the box for drawn duels appears.
  EXPECT_EQ(Find<QListWidget>(result, "List1")->count(), 2);
  EXPECT_TRUE(Find<QLineEdit>(result, "Text5")->isVisibleTo(result));
  EXPECT_TRUE(Find<QLabel>(result, "Label2")->isVisibleTo(result));
  EXPECT_EQ(Find<QLineEdit>(result, "Text5")->text(), QStringLiteral("0"));
}

TEST_F(ResultWindowsTest, GermanCaptionsAndTheUnfinishedLabel) {
  RoundTwo(Scoring::PointConversion);
  // Set before the window opens, so that it is built with the German captions.
  m.Language = 2;
  frmResult* form = OpenResult();
  EXPECT_EQ(FromQString(form->windowTitle()), Msg(m, MsgEntryOfMatchResults));
  EXPECT_EQ(FromQString(Find<QPushButton>(form, "Command2")->text()), Msg(m, MsgSaveAndEXit));
  EXPECT_EQ(Find<QLabel>(form, "Label2")->text(), QStringLiteral("U"));
  // Info lines are not indented outside English.
  EXPECT_TRUE(Find<QLabel>(form, "Picture1")
                  ->text()
                  .contains(QStringLiteral("\n") + ToQString(Msg(m, MsgPointConversionIsActive))));
}

}  // namespace
}  // namespace tavrock
