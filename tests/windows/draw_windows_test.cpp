// The draw's windows on the offscreen platform, reached through their menu
// commands in the real main window: the draw dialog's options and light,
// the round choice, and the hand-correction windows' own clicks.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>

#include "../draw/draw_fixture.h"
#include "app/main_window.h"
#include "core/files/atomic_file.h"
#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/messages.h"
#include "core/round_bookkeeping.h"
#include "messages/message_names.h"
#include "platform/qt/text_convert.h"
#include "scripted_platform.h"
#include "test_dir.h"
#include "widgets/form_names.h"
#include "widgets/grid_view.h"
#include "widgets/twips.h"

namespace tavrock {
namespace {

namespace fs = std::filesystem;

// Drives the real main window by triggering its menu commands, then finds the opened forms and
// their controls by object name and clicks or types into them. A test first builds a tournament in
// the shared model m, saved under a directory of its own, and afterwards compares the forms, the
// model and what the scripted platform p recorded. The order counts: players and pairings are in
// place before the command that opens a form, and a message the program will show is announced
// with p.Expect before the click or command that brings it up.
class DrawWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = tavrock::testing::UniqueTestDir("tavrock_drawwin_");
    fs::create_directories(dir);
    main = std::make_unique<h1>(m, p);
    main->resize(1200, 900);
    main->show();
  }
  void TearDown() override {
    // The window goes first and its pending events are handled while the model, the platform and
    // the test directory still exist; the directory is removed last.
    main.reset();
    QApplication::processEvents();
    fs::remove_all(dir);
  }
  // The ASSERT macros return from the function they stand in, so this helper must return void, and
  // a failure here ends the helper while the calling test goes on.
  void Make(int players, int planned) {
    testing::MakeTournament(m, players, planned);
    // DataDir is set before SetTournamentFilePaths, so that the saves below write inside the test
    // directory.
    m.DataDir = dir.string() + "/";
    SetTournamentFilePaths(m);
    m.T.Setup.TournamentName = "Window Cup";
    ASSERT_TRUE(RecountRoundsAndSave(m, p));
    ASSERT_TRUE(SavePlayers(m, p));
  }
  // Sixteen players; round 1 complete (1-2, 3-4, ..., 15-16), round 2
  // pending with table s holding s against 17 - s.
  void PendingRoundTwo() {
    Make(16, 8);
    testing::RecordRound(m.T, 1, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}});
    // Table 3 gets players 3 and 14, table 8 gets 8 and 9, so each of the sixteen sits at exactly
    // one table.
    for (int s = 1; s <= 8; ++s) m.T.Matches.at(2, s) = {s, s, 17 - s, 0, 0, 0};
    // Round 1 has results and round 2 only pairings, from which the recount must arrive at round 2
    // as the current one; the assert below checks this.
    m.T.Round.LastResultsRound = 1;
    ASSERT_TRUE(RecountRoundsAndSave(m, p));
    ASSERT_EQ(m.T.Round.CurrentRound, 2);
  }
  // trigger() runs the command before it returns, so a message the command shows must already be
  // expected; the events it posted are handled before the caller looks at the forms.
  void Menu(const char* item) {
    main->MenuItem(QString::fromLatin1(item))->trigger();
    QApplication::processEvents();
  }
  QWidget* Form(const char* name) const { return main->FindChildForm(QString::fromLatin1(name)); }
  // Gives null if the form is missing or has no control of this type and name, so tests assert
  // that the form is shown before they use the result.
  template <typename T>
  T* Control(const char* form, const char* name) const {
    QWidget* f = Form(form);
    return f == nullptr ? nullptr : f->findChild<T*>(QString::fromLatin1(name));
  }
  // False for a missing form as well as for a hidden one.
  bool Shown(const char* form) const {
    QWidget* f = Form(form);
    return f != nullptr && f->isVisible();
  }
  // The frame is never smaller than the stated size.
  void ExpectAtLeast(const char* form, int widthTwips, int heightTwips) {
    QWidget* f = Form(form);
    ASSERT_NE(f, nullptr);
    // The stated size belongs to the frame around the form, which is the form's parent widget, and
    // not to the form itself.
    QWidget* frame = f->parentWidget();
    // The pixel taken off allows for rounding: 4000 twips at 15 twips a pixel are 266.7 pixels.
    EXPECT_GE(frame->width(), TwipsToPixels(widthTwips) - 1) << form;
    EXPECT_GE(frame->height(), TwipsToPixels(heightTwips) - 1) << form;
    // A form narrower than its layout's minimum would cut its controls on the right.
    EXPECT_GE(f->width(), f->minimumSizeHint().width()) << form;
  }

  fs::path dir;
  Model m;
  ScriptedPlatform p;
  // Declared after m and p, which it is built on, so that it is destroyed before them even without
  // TearDown.
  std::unique_ptr<h1> main;
};

TEST_F(DrawWindows, DrawDialogOptionsAndTheLight) {
  Make(16, 8);
  // Set before the dialog opens, because Check1 is offered in round 1 only for such a tournament.
  m.T.Setup.RatingAdjusting = 1;
  Menu("the_draw");
  ASSERT_TRUE(Shown(FormName::DrawDialog));
  ExpectAtLeast(FormName::DrawDialog, 4000, 4200);
  // These pointers are used again after the draw, so the test relies on the dialog being hidden
  // and not destroyed between the two menu commands.
  auto* check1 = Control<QCheckBox>(FormName::DrawDialog, "Check1");
  auto* check2 = Control<QCheckBox>(FormName::DrawDialog, "Check2");
  auto* check3 = Control<QCheckBox>(FormName::DrawDialog, "Check3");
  auto* light = Control<QLabel>(FormName::DrawDialog, "Picture1");
  EXPECT_EQ(Control<QGroupBox>(FormName::DrawDialog, "Frame2")->title(), QStringLiteral("Round 1"));
  EXPECT_FALSE(check1->isHidden());  // round 1 of a rating-adjusting tournament
  EXPECT_TRUE(check3->isHidden());   // no point conversion
  EXPECT_TRUE(light->isHidden());
  // Ticking Check1 must clear the tick just put in Check2. The boxes are worked with click(),
  // which emits clicked() as a user's click would; setChecked() would not.
  check2->click();
  check1->click();
  EXPECT_FALSE(check2->isChecked());

  p.Expect("");  // the empty box that marks the end of the draw
  Control<QPushButton>(FormName::DrawDialog, "Command1")->click();
  QApplication::processEvents();

  EXPECT_EQ(m.T.Round.CurrentRound, 1);
  EXPECT_TRUE(light->isHidden());
  EXPECT_FALSE(Shown(FormName::DrawDialog));
  EXPECT_EQ(p.Messages.back().Text, "");

  // Shown again for a new draw of the pending round: the ticks stay.
  p.Expect(Msg(m, MsgPleaseConfirmANEWDRAW) + "1\r" + Msg(m, MsgAnsweringOKWillDeleteCurrent), MsgAnswer::Ok);
  // Round 1 is drawn but has no results, so the command asks before drawing it anew. The Ok queued
  // above lets the dialog appear, still for round 1 and not for round 2.
  Menu("the_draw");
  EXPECT_TRUE(Shown(FormName::DrawDialog));
  EXPECT_TRUE(check1->isChecked());
  EXPECT_EQ(Control<QGroupBox>(FormName::DrawDialog, "Frame2")->title(), QStringLiteral("Round 1"));
}

TEST_F(DrawWindows, ARefusedDrawPutsTheLightOutAndChangesNothing) {
  Make(16, 8);
  Menu("the_draw");
  ASSERT_TRUE(Shown(FormName::DrawDialog));
  // Changed after the dialog opened, so the refusal has to come from a check made at the click: 16
  // - 1 = 15 active players, one below the 16 named in the message.
  m.T.Players[5].StatusCode = 1;  // dropped out while the dialog was open
  // Kept to compare the whole file after the click, so that a draw refused in memory but already
  // written to disk would still fail the test.
  const std::string matchFile = ReadWholeFile(m.T.MatchTablePath).Content;

  p.Expect(Msg(m, MsgTooFewActivePlayersFor) + "\r16" + Msg(m, MsgPlayersIsMinimum));
  Control<QPushButton>(FormName::DrawDialog, "Command1")->click();
  QApplication::processEvents();

  EXPECT_EQ(p.Messages.back().Text, Msg(m, MsgTooFewActivePlayersFor) + "\r16" + Msg(m, MsgPlayersIsMinimum));
  EXPECT_TRUE(Control<QLabel>(FormName::DrawDialog, "Picture1")->isHidden());
  EXPECT_EQ(m.T.Round.CurrentRound, 0);
  EXPECT_EQ(ReadWholeFile(m.T.MatchTablePath).Content, matchFile);
}

TEST_F(DrawWindows, RoundChoiceWithoutAChosenLineDoesNothing) {
  Make(16, 8);
  // Written straight into the model, without a recount; with one round played, the choice below
  // has one line.
  m.T.Round.CurrentRound = 1;
  testing::RecordRound(m.T, 1, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}});
  Menu("vis_program1");
  ASSERT_TRUE(Shown(FormName::RoundChoice));
  auto* list = Control<QListWidget>(FormName::RoundChoice, "List1");
  ASSERT_EQ(list->count(), 1);
  list->clearSelection();
  // Clearing the selection leaves the list's current row in place, so that is taken away as well;
  // otherwise the window could still find a line to work on.
  list->setCurrentRow(-1);
  Control<QPushButton>(FormName::RoundChoice, "Command1")->click();
  QApplication::processEvents();
  EXPECT_TRUE(Shown(FormName::RoundChoice));
  EXPECT_EQ(Form(FormName::MatchProgramByTable), nullptr);

  // The same button now works, which shows that the click without a line left the window usable.
  list->setCurrentRow(0);
  Control<QPushButton>(FormName::RoundChoice, "Command1")->click();
  QApplication::processEvents();
  EXPECT_EQ(Form(FormName::RoundChoice), nullptr);
  ASSERT_TRUE(Shown(FormName::MatchProgramByTable));
  ExpectAtLeast(FormName::MatchProgramByTable, 6840, 5400);
  auto* grid = Control<GridView>(FormName::MatchProgramByTable, "Grid1");
  // Grid row 0 holds the heads, so row 1 is the first match, its table number padded to three
  // characters.
  EXPECT_EQ(grid->Text(1, 1), "  1");
  EXPECT_EQ(grid->Text(1, 3), "3-0");
}

TEST_F(DrawWindows, CompleteEntryRightClickGivesTheTableBack) {
  Make(16, 8);
  p.Expect(Msg(m, MsgThisOptionAllowsCompleteEntry) + "\r" + Msg(m, MsgThePurposeOfThisOption));
  Menu("mnu_fp2");
  ASSERT_TRUE(Shown(FormName::CompleteEntry));
  ExpectAtLeast(FormName::CompleteEntry, 10080, 5790);
  auto* text3 = Control<QLineEdit>(FormName::CompleteEntry, "Text3");
  auto* text4 = Control<QLineEdit>(FormName::CompleteEntry, "Text4");
  auto* text5 = Control<QLineEdit>(FormName::CompleteEntry, "Text5");
  auto* list = Control<QListWidget>(FormName::CompleteEntry, "List1");
  EXPECT_TRUE(Control<QLineEdit>(FormName::CompleteEntry, "Text2")->isReadOnly());  // 16: no bye
  text3->setText(QStringLiteral("2"));
  text4->setText(QStringLiteral("1"));
  text5->setText(QStringLiteral("9"));
  // Pairing 1 with 9 at table 2 takes both off the list, 16 - 2 = 14, and fills grid row 2, the
  // row of that table.
  Control<QPushButton>(FormName::CompleteEntry, "Command1")->click();
  EXPECT_EQ(list->count(), 14);
  EXPECT_TRUE(text3->text().isEmpty());
  auto* grid = Control<GridView>(FormName::CompleteEntry, "Grid1");
  EXPECT_EQ(grid->Text(2, 2), "Player 1");

  // Marks columns 1 to 4 of row 2, which gives the right click the row of table 2 to work on.
  grid->SetSelection(2, 1, 2, 4);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::RightButton, Qt::RightButton,
                    Qt::NoModifier);
  // Sent to the viewport, where a Qt item view receives its mouse events. sendEvent returns after
  // the event is handled, so the results can be checked at once.
  QApplication::sendEvent(grid->viewport(), &press);

  EXPECT_EQ(list->count(), 16);
  EXPECT_EQ(grid->Text(2, 1), "");
  // Closing the window books nothing.
  Form(FormName::CompleteEntry)->close();
  QApplication::processEvents();
  EXPECT_EQ(m.T.Round.CurrentRound, 0);
}

TEST_F(DrawWindows, SwapAndRemixWindowsCloseTheMatchProgramViews) {
  PendingRoundTwo();

  Menu("vis_program2");
  // No line is picked here, so the window must open with one already chosen; without one this
  // button does nothing.
  Control<QPushButton>(FormName::RoundChoice, "Command1")->click();
  QApplication::processEvents();
  ASSERT_TRUE(Shown(FormName::MatchProgramByPlayer));
  ExpectAtLeast(FormName::MatchProgramByPlayer, 6480, 5430);

  Menu("ots");
  ASSERT_TRUE(Shown(FormName::TableSwap));
  ExpectAtLeast(FormName::TableSwap, 6630, 5985);
  auto* list = Control<QListWidget>(FormName::TableSwap, "List1");
  ASSERT_EQ(list->count(), 8);
  // List rows count from 0 and tables from 1: item(3) is table 4, item(7) is table 8. The first
  // choice must stay in Text1 when the selection is cleared, and the second must go to Text2.
  list->item(3)->setSelected(true);
  list->clearSelection();
  list->item(8 - 1)->setSelected(true);
  EXPECT_EQ(Control<QLineEdit>(FormName::TableSwap, "Text1")->text(), QStringLiteral("4"));
  EXPECT_EQ(Control<QLineEdit>(FormName::TableSwap, "Text2")->text(), QStringLiteral("8"));
  p.Expect(Msg(m, MsgSwapOfTablesSaved));
  Control<QPushButton>(FormName::TableSwap, "Command1")->click();
  QApplication::processEvents();
  // Before the swap table 4 held 4 against 13 and table 8 held 8 against 9, so player 8 at table 4
  // proves the exchange.
  EXPECT_EQ(m.T.Matches.at(2, 4).PlayerA, 8);
  // The view was filled before the swap and would still show the old tables, so it must be gone.
  EXPECT_EQ(Form(FormName::MatchProgramByPlayer), nullptr);
  EXPECT_TRUE(Control<QLineEdit>(FormName::TableSwap, "Text1")->text().isEmpty());

  Menu("mnu_fp");
  ASSERT_TRUE(Shown(FormName::Remix));
  ExpectAtLeast(FormName::Remix, 6090, 5280);
  // The boxes open with the pair of table 1, 1 against 17 - 1 = 16, which the swap of tables 4 and
  // 8 did not touch.
  EXPECT_EQ(Control<QLineEdit>(FormName::Remix, "Text1")->text(), QStringLiteral("1"));
  EXPECT_EQ(Control<QLineEdit>(FormName::Remix, "Text2")->text(), QStringLiteral("16"));
  EXPECT_EQ(Control<QLabel>(FormName::Remix, "Picture1")->text(), QStringLiteral(" 3"));
}

// Each wrong entry of the re-mix is refused with a beep and no message, and
// the focus goes back to the box at fault, which keeps what was typed.
TEST_F(DrawWindows, RemixRefusalBeepsAndPutsTheFocusInTheBoxAtFault) {
  PendingRoundTwo();
  m.T.Players[5].StatusCode = 1;  // dropped out; he still sits at table 5 against 12
  Menu("mnu_fp");
  ASSERT_TRUE(Shown(FormName::Remix));
  // QApplication::focusWidget() is null while none of the program's windows is active, so the
  // focus checks below need the main window active first.
  ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
  auto* text1 = Control<QLineEdit>(FormName::Remix, "Text1");
  auto* text2 = Control<QLineEdit>(FormName::Remix, "Text2");
  auto* list1 = Control<QListWidget>(FormName::Remix, "List1");
  auto* pair = Control<QPushButton>(FormName::Remix, "Command1");
  // selectAll makes the typed text replace what the case before left in the box. A failed ASSERT
  // leaves only this lambda.
  const auto typeInto = [](QLineEdit* box, const char* text) {
    box->setFocus();
    box->selectAll();
    ASSERT_EQ(QApplication::focusWidget(), box);
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text));
  };
  struct Case {
    const char* a;
    const char* b;
    QLineEdit* box;  // where the focus goes
  };
  // The cases run one after another in the same window and on the same model, so each relies on
  // the refusals before it having changed nothing.
  const Case cases[] = {
      {"x", "9", text1},   // A is no number
      {"1", "x", text2},   // B is no number
      {"0", "9", text1},   // A below the first player
      {"17", "9", text1},  // A past the sixteenth
      {"1", "17", text2},  // B past the sixteenth
      {"5", "9", text1},   // A dropped out
      {"9", "5", text2},   // B dropped out
      {"1", "1", text2},   // a player with himself
      {"1", "16", text2},  // two players who already play each other
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " " + c.b);
    typeInto(text1, c.a);
    typeInto(text2, c.b);
    list1->setFocus();  // the focus away from both boxes before Pair
    // The count runs on through all cases, so each one is measured by the difference.
    const int beeps = p.Beeps;
    pair->click();
    QApplication::processEvents();
    EXPECT_EQ(p.Beeps, beeps + 1);
    EXPECT_EQ(QApplication::focusWidget(), c.box);
    EXPECT_EQ(text1->text(), QString::fromLatin1(c.a));
    EXPECT_EQ(text2->text(), QString::fromLatin1(c.b));
    EXPECT_TRUE(p.Messages.empty());
    // Round 2 must keep its pairings: table 1 still has 1 against 16, table 5 still has 5 against
    // 17 - 5 = 12, and no ordered pairing is noted.
    EXPECT_EQ(m.T.Matches.at(2, 1).PlayerB, 16);
    EXPECT_EQ(m.T.Matches.at(2, 5).PlayerB, 12);
    EXPECT_EQ(m.T.Setup.OrderedPairingCount, 0);
  }
}

}  // namespace
}  // namespace tavrock
