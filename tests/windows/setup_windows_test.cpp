// The creation, setup, staff and tiebreaker windows on the offscreen
// platform, driven by objectName through the scripted platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/main_window.h"
#include "core/files/atomic_file.h"
#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/messages.h"
#include "core/windows/cstaff.h"
#include "core/windows/frm_create.h"
#include "core/windows/frm_setup.h"
#include "core/windows/frm_tie.h"
#include "core/windows/hovedmenu.h"
#include "messages/message_names.h"
#include "platform/qt/text_convert.h"
#include "scripted_platform.h"
#include "test_dir.h"
#include "tournament_builder.h"

namespace tavrock {
namespace {

namespace fs = std::filesystem;

// Follows the creation, setup, staff and tiebreaker windows from the menu item that opens them to
// the files they write. The fixture owns a Model, a ScriptedPlatform and the main window h1.
// OpenTournament fills the model and saves it, Run triggers a menu item, and Open finds the child
// window that came up. Answers and expected messages are queued before the action that asks for
// them. Afterwards the tests compare the model with the files, read back by SetupFile and
// FileText, because a change may reach one and not the other. Failed saves are forced by putting a
// directory where a file belongs.
QString Q(const char* text) { return QString::fromLatin1(text); }

// Just enough for the tiebreaker menu item to open its window, which it refuses to do for point
// score.
void UseConversionForCaptions(SetupRecord& s) {
  s.PointConversion = 1;
  s.MatchWonPoints = 3;
  s.MatchDrawnPoints = 1;
}

class SetupWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = tavrock::testing::UniqueTestDir("tavrock_setupwin_");
    // Starts from an empty directory; the creation tests check with is_empty that nothing was
    // written.
    fs::remove_all(dir);
    fs::create_directories(dir);
    m.DataDir = dir.string() + "/";
    m.ProgramDir = m.DataDir;
    // Built last, when the model already has its directories.
    main = std::make_unique<h1>(m, p);
  }
  void TearDown() override {
    // The main window goes first, with its child windows, while the model, the platform and the
    // directory still exist.
    main.reset();
    QApplication::processEvents();
    fs::remove_all(dir);
  }

  // An open single point-score tournament A100 with `players` players, the
  // rounds 1..completed complete and the rounds up to `drawn` drawn. Players
  // 1-2 and 3-4 meet; an odd last player has a bye of 6 points.
  void OpenTournament(int players, int completed, int drawn, const std::string& code = "A100") {
    // OpenTournament(5, 3, 4), for example, gives 6-3 at tables 1-2 and 3-4 in rounds 1 to 3, the
    // same pairings without results in round 4, and a bye for player 5 in all four rounds.
    testing::TournamentBuilder b(m, code);
    b.Name("Winter Open").Players(players).Counters(drawn, completed, completed);
    for (int r = 1; r <= drawn; ++r) {
      // Integer division leaves an odd last player out of the tables; he gets the bye below.
      for (int table = 1; table <= players / 2; ++table) {
        if (r <= completed)
          b.Table(r, 2 * table - 1, 2 * table, 6, 3);
        else
          b.PendingTable(r, 2 * table - 1, 2 * table);
      }
      if (players % 2 == 1) b.Bye(r, players);
    }
    // Saved at once, so that the files agree with the model before a test changes either.
    SaveAll();
  }
  // A fatal failure in a helper ends only the helper; the test that called it goes on.
  void SaveAll() { ASSERT_TRUE(testing::SaveAll(m, p)); }
  // A point-conversion tournament of four (match points 3 and 1) whose
  // pending round 1 has its results.
  void OpenConversionWithRoundOneResults() {
    OpenTournament(4, 0, 1);
    // The flags are set after OpenTournament has saved; EnterRoundOneResults saves again, so the
    // files hold them too.
    m.T.Setup.PointConversion = 1;
    m.T.Setup.MatchWonPoints = 3;
    m.T.Setup.MatchDrawnPoints = 1;
    EnterRoundOneResults();
  }
  // Enters results of round 1 while it is pending.
  void EnterRoundOneResults() {
    for (int table = 1; table <= m.T.PlayerCount / 2; ++table) {
      // A result is stored twice: as scores at the table and as opponent and points in each
      // player's entry for the round. Both must agree, and the deletion tests check both.
      MatchSlot& slot = m.T.Matches.at(1, table);
      slot.ScoreA = 6;
      slot.ScoreB = 3;
      m.T.PlayerRounds.at(1, slot.PlayerA) = {slot.PlayerB, 6};
      m.T.PlayerRounds.at(1, slot.PlayerB) = {slot.PlayerA, 3};
    }
    // Round 1 now has results without being complete. In this state a change of scoring is still
    // possible, but only by deleting the results first.
    m.T.Round.LastResultsRound = 1;
    SaveAll();
  }

  SetupRecord SetupFile(const std::string& code = "A100") const {
    // Reads the saved record rather than the model. The code can name the other tournament of a
    // double.
    std::ifstream in(dir / (code + "fast.dat"), std::ios::binary);
    SetupRecord s;
    ReadSetup(in, s);
    return s;
  }
  std::string FileText(const std::string& name) const {
    // Binary mode keeps the carriage returns, which some comparisons include.
    std::ifstream in(dir / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

  // A missing menu item is reported by name instead of being dereferenced.
  void Run(const char* item) {
    QAction* action = main->MenuItem(Q(item));
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
  }
  // Gives null both when no window of that name is open and when it is of another class, so the
  // tests can use it to show that a menu item was refused.
  template <typename Form>
  Form* Open(const char* name) {
    return qobject_cast<Form*>(main->FindChildForm(Q(name)));
  }
  frmSetup* OpenSetup() {
    Run("mnu_su");
    return Open<frmSetup>("frmSetup");
  }
  // setText emits textChanged but not textEdited, so a handler that waits for real typing does not
  // run here.
  static void Type(QLineEdit* box, const char* text) { box->setText(Q(text)); }
  std::string LastMessage() const { return p.Messages.empty() ? std::string() : p.Messages.back().Text; }
  bool Closed(const char* name) {
    // Pending events are handled first, so that a window on its way out is no longer found.
    QApplication::processEvents();
    return main->FindChildForm(Q(name)) == nullptr;
  }

  fs::path dir;
  Model m;
  ScriptedPlatform p;
  // Declared after the model and the platform it is given, so it would be destroyed before them
  // even without TearDown.
  std::unique_ptr<h1> main;
};

// ---------------------------------------------------------------- setup window

TEST_F(SetupWindows, SetupNeedsAnOpenTournament) {
  // The refusal is queued first, because the menu item shows its message before Run returns.
  p.Expect(Msg(m, MsgNoActiveTournamentLoaded));
  Run("mnu_su");
  EXPECT_EQ(LastMessage(), Msg(m, MsgNoActiveTournamentLoaded));
  EXPECT_EQ(Open<frmSetup>("frmSetup"), nullptr);
}

TEST_F(SetupWindows, LoadShowsTheSetup) {
  OpenTournament(0, 0, 0);
  // Changed in memory after saving, so the window must correct it while loading: the box shows
  // 998.
  m.T.Round.MaxPlayers = 0;  // out of range: becomes the capacity
  frmSetup* form = OpenSetup();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Box("Text1")->text(), Q("A100"));
  EXPECT_FALSE(form->Box("Text1")->isEnabled());
  EXPECT_EQ(form->Box("Text2")->text(), Q("998"));
  EXPECT_EQ(form->Box("Text3")->text(), Q("Winter Open"));
  EXPECT_EQ(form->Box("Text6")->text(), Q("No "));
  EXPECT_TRUE(form->Box("Text6")->isReadOnly());
  // Text7 and Text8 are the points for a duel won and a duel drawn, 3 and 1 by default.
  EXPECT_EQ(form->Box("Text7")->text(), Q("3"));
  EXPECT_EQ(form->Box("Text8")->text(), Q("1"));
  // The points for a match won have no use in point score, so their box is hidden and their row
  // label is blank.
  EXPECT_TRUE(form->Box("Text10")->isHidden());
  EXPECT_EQ(form->Box("Text14")->text(), Q("N/A"));
  EXPECT_EQ(form->RowLabels().size(), 18u);
  // The highest number of rounds, 8, is added to the caption; the next test has 12 corrected to
  // it.
  EXPECT_EQ(form->RowLabels()[3], Msg(m, MsgNumberOfRoundsMax) + "8)");
  EXPECT_EQ(form->RowLabels()[10], "");  // point score: no match rows
  EXPECT_EQ(FromQString(form->HintText()),
            Msg(m, MsgChangePointValueForDuel));  // 3-1-0: result validation is on
}

TEST_F(SetupWindows, SaveTakesTheBoxesAndWritesTheFiles) {
  OpenTournament(0, 0, 0);
  frmSetup* form = OpenSetup();
  ASSERT_NE(form, nullptr);
  Type(form->Box("Text3"), "Winter Open II");
  Type(form->Box("Text4"), "12");  // above MaxRounds 8: corrected when the box is left
  // Setting the text does not move the focus, so the step for leaving the box is called by hand.
  form->Text4Left();
  EXPECT_EQ(form->Box("Text4")->text(), Q("8"));
  Type(form->Box("Text4"), "6");
  Type(form->Box("Text11"), "8");
  // The maximum number of players belongs to the round state, hence the look into A100rund.dat
  // below instead of the setup record.
  Type(form->Box("Text2"), "64");
  p.Expect(Msg(m, MsgSetupSuccessfullySaved));
  form->Command2Click();
  const SetupRecord s = SetupFile();
  EXPECT_EQ(s.TournamentName, "Winter Open II");
  EXPECT_EQ(s.RoundsPlanned, 6);
  EXPECT_EQ(s.ByePoints, 8);
  // A tournament that is not sanctioned is stored with a single blank as its event id.
  EXPECT_EQ(s.EventId, " ");
  EXPECT_NE(FileText("A100rund.dat").find("64"), std::string::npos);
  EXPECT_TRUE(Closed("frmSetup"));
}

TEST_F(SetupWindows, RefusedSaveChangesNothing) {
  OpenTournament(0, 0, 0);
  const std::string before = FileText("A100fast.dat");
  frmSetup* form = OpenSetup();
  // A valid change beside an invalid one: the name must not reach the model when Text7 is refused,
  // so all boxes have to be checked before anything is taken over.
  Type(form->Box("Text3"), "Changed");
  Type(form->Box("Text7"), "x");
  // Counted relative to this point, so beeps from opening or typing do not matter.
  const int beeps = p.Beeps;
  form->Command2Click();
  EXPECT_EQ(p.Beeps, beeps + 1);
  EXPECT_EQ(form->LastFocus(), Q("Text7"));
  EXPECT_EQ(m.T.Setup.TournamentName, "Winter Open");  // nothing taken before the refusal
  EXPECT_EQ(FileText("A100fast.dat"), before);
  EXPECT_FALSE(Closed("frmSetup"));
}

// "Setup successfully saved" only after the files are written: a failed
// write shows the system's error text and leaves the window open.
TEST_F(SetupWindows, FailedWriteIsNotReportedAsSaved) {
  OpenTournament(0, 0, 0);
  frmSetup* form = OpenSetup();
  // The file has to go first, since a directory cannot be created under a name that a file already
  // holds.
  fs::remove(dir / "A100fast.dat");
  fs::create_directory(dir / "A100fast.dat");  // where the setup file goes: the write fails
  Type(form->Box("Text3"), "Changed");
  p.Expect(SystemErrorText(EISDIR));  // and no "successfully saved" after it
  form->Command2Click();
  EXPECT_FALSE(Closed("frmSetup"));
}

TEST_F(SetupWindows, HalfPointWithoutConversionShowsMessage270) {
  OpenTournament(0, 0, 0);
  frmSetup* form = OpenSetup();
  // The comma is accepted as a decimal sign; what is refused is the half point itself while point
  // conversion is off.
  Type(form->Box("Text8"), "0,5");
  p.Expect(Msg(m, MsgHalfPointsAreSupportedIn));
  form->Command2Click();
  EXPECT_TRUE(p.Messages.back().Beep);
  EXPECT_EQ(form->LastFocus(), Q("Text8"));
}

TEST_F(SetupWindows, BoxesRefuseADoubleQuote) {
  OpenTournament(0, 0, 0);
  frmSetup* form = OpenSetup();
  QLineEdit* name = form->Box("Text3");
  name->setText(Q("Big \"Open"));
  // setText does not emit textEdited, so the signal is raised as if the user had typed. The
  // handler takes the quote out and beeps.
  emit name->textEdited(name->text());
  EXPECT_EQ(name->text(), Q("Big Open"));
  EXPECT_GE(p.Beeps, 1);
}

TEST_F(SetupWindows, SwitchingPointConversionThenExitWithoutSavingUndoesIt) {
  OpenTournament(0, 0, 0);
  frmSetup* form = OpenSetup();
  // The toggle changes the model at once, not just the boxes: conversion on, 2 points for a duel
  // and for a match won, win percentage as tiebreaker. Leaving without saving therefore has to put
  // the old values back.
  form->Label2Click();
  EXPECT_EQ(form->Box("Text6")->text(), Q("Yes"));
  EXPECT_EQ(form->Box("Text7")->text(), Q("2"));
  EXPECT_EQ(form->Box("Text10")->text(), Q("2"));
  EXPECT_FALSE(form->Box("Text10")->isHidden());
  EXPECT_EQ(m.T.Setup.PointConversion, 1);
  EXPECT_EQ(m.T.Setup.TiebreakSystem, WinPercentage);
  EXPECT_EQ(form->RowLabels()[10], Msg(m, MsgPointsForMatchWon));
  form->Command1Click();
  EXPECT_EQ(m.T.Setup.PointConversion, 0);
  // Back to 3 points and the sum of ratios, the values from before the toggle.
  EXPECT_EQ(m.T.Setup.DuelWonPoints, 3);
  EXPECT_EQ(m.T.Setup.TiebreakSystem, SumOfRatios);
  EXPECT_TRUE(Closed("frmSetup"));
}

TEST_F(SetupWindows, ClosingAfterASwitchUndoesItToo) {
  OpenTournament(0, 0, 0);
  frmSetup* form = OpenSetup();
  form->Label2Click();
  ASSERT_EQ(m.T.Setup.PointConversion, 1);
  // The close of the frame takes another way out than Command1 and must undo the switch just the
  // same.
  form->close();
  EXPECT_EQ(m.T.Setup.PointConversion, 0);
  EXPECT_EQ(m.T.Setup.DuelWonPoints, 3);
}

TEST_F(SetupWindows, YesNoBoxesSurviveALanguageChange) {
  OpenTournament(0, 0, 0);
  // The box is filled with the German word for yes and saved under English. The setting must
  // survive although the text no longer matches the current language.
  m.Language = 2;
  frmSetup* form = OpenSetup();
  form->Label2Click();
  m.Language = 1;
  // Msg uses the model's current language, so the expected text has to be made after the change to
  // English.
  p.Expect(Msg(m, MsgSetupSuccessfullySaved));
  form->Command2Click();
  EXPECT_EQ(SetupFile().PointConversion, 1);
}

TEST_F(SetupWindows, SwitchingPointConversionThenSave) {
  OpenTournament(0, 0, 0);
  frmSetup* form = OpenSetup();
  form->Label2Click();
  p.Expect(Msg(m, MsgSetupSuccessfullySaved));
  form->Command2Click();
  const SetupRecord s = SetupFile();
  EXPECT_EQ(s.PointConversion, 1);
  EXPECT_EQ(s.DuelWonPoints, 2);
  EXPECT_EQ(s.MatchWonPoints, 2);
  EXPECT_EQ(s.MatchDrawnPoints, 1);
  EXPECT_EQ(s.TiebreakSystem, WinPercentage);
  // The tiebreaker menu item is refused for point score, so it must become available once
  // conversion is saved.
  EXPECT_TRUE(main->MenuItem(Q("mnu_chtie"))->isEnabled());
}

TEST_F(SetupWindows, UkScoringSwitchHidesThePointBoxes) {
  OpenTournament(0, 0, 0);
  frmSetup* form = OpenSetup();
  // UK scoring brings point conversion with it, so both boxes change to Yes. The scores then
  // follow the fixed table named in the row label, and the boxes for points are hidden.
  form->Label3Click();
  EXPECT_EQ(form->Box("Text6")->text(), Q("Yes"));
  EXPECT_EQ(form->Box("Text17")->text(), Q("Yes"));
  EXPECT_TRUE(form->Box("Text7")->isHidden());
  EXPECT_TRUE(form->Box("Text10")->isHidden());
  EXPECT_EQ(form->RowLabels()[7], Msg(m, Msg100For20));
  p.Expect(Msg(m, MsgSetupSuccessfullySaved));
  form->Command2Click();
  const SetupRecord s = SetupFile();
  EXPECT_EQ(s.UkScoring, 1);
  EXPECT_EQ(s.PointConversion, 1);
  EXPECT_EQ(s.DuelWonPoints, 0);  // no old point values beside the new flags
  EXPECT_EQ(s.TiebreakSystem, 0);
}

TEST_F(SetupWindows, SwitchesRefusedInADoubleAndAfterARound) {
  OpenTournament(0, 0, 0);
  // A partner code is what makes the tournament one of a double.
  m.T.Round.PartnerCode = "B200";
  frmSetup* form = OpenSetup();
  p.Expect(Msg(m, MsgYouCanNotChangeThe_296) + "\r" + Msg(m, MsgInADoubleTournament));
  form->Label2Click();
  EXPECT_EQ(p.Messages.back().Icon, MsgIcon::Exclamation);
  EXPECT_EQ(m.T.Setup.PointConversion, 0);
  // The window must really be gone before the next OpenSetup, which is to load the new tournament
  // into a fresh one.
  form->close();
  QApplication::processEvents();

  OpenTournament(4, 1, 1);
  form = OpenSetup();
  // Both refusals are queued in the order of the two clicks below: first point conversion, then UK
  // scoring.
  p.Expect(Msg(m, MsgYouCanNotChangeThe_296) + "\r" + Msg(m, MsgInTheMiddleOfA));
  p.Expect(Msg(m, MsgYouCanNotChangeThe_304));
  form->Label2Click();
  form->Label3Click();
}

TEST_F(SetupWindows, LateDeletionOfRoundOneResults) {
  // Five players, so player 5 has a bye in the round whose results are deleted.
  OpenTournament(5, 0, 1);
  EnterRoundOneResults();
  frmSetup* form = OpenSetup();

  // Cancel comes first: the question appears, but the flag and the results stay.
  p.Answers.push_back(MsgAnswer::Cancel);
  form->Label2Click();
  EXPECT_EQ(p.Messages.back().Title, Msg(m, MsgLateChangeOfScoringSystem));
  EXPECT_EQ(p.Messages.back().Text, Msg(m, MsgMatchResultsHaveBeenEntered) + "1\r" +
                                        Msg(m, MsgTheOnlyWayToChange) + "\r\r" + Msg(m, MsgDoYouAccept));
  EXPECT_EQ(m.T.Setup.PointConversion, 0);
  EXPECT_TRUE(m.T.Matches.at(1, 1).HasResult());

  p.Answers.push_back(MsgAnswer::Ok);
  p.Expect(Msg(m, MsgOKMatchResultsForRound));
  // This time the question is accepted. The results go and the scoring switches in one step, which
  // is saved at once.
  form->Label2Click();
  EXPECT_FALSE(m.T.Matches.at(1, 1).HasResult());
  EXPECT_EQ(m.T.Matches.at(1, 1).PlayerB, 2);  // the pairing stays
  EXPECT_EQ(m.T.PlayerRounds.at(1, 1).RoundPoints, 0);
  EXPECT_EQ(m.T.PlayerRounds.at(1, 5).RoundPoints, 6);  // the bye keeps its points
  EXPECT_EQ(m.T.Round.LastResultsRound, 0);
  // The file holds the switched flags at once, but the point values saved
  // before: those the boxes show reach it only through Save.
  const SetupRecord s = SetupFile();
  EXPECT_EQ(s.PointConversion, 1);
  EXPECT_EQ(s.DuelWonPoints, 3);
  EXPECT_EQ(s.DuelDrawnPoints, 1);
  EXPECT_EQ(s.MatchWonPoints, 0);
  EXPECT_EQ(form->Box("Text6")->text(), Q("Yes"));
  EXPECT_EQ(form->Box("Text7")->text(), Q("2"));
  // Exit without saving: the saved values are back, the switch stays.
  form->Command1Click();
  // Without results an exit undoes the switch. Here the flag is already on file and the results
  // are gone, so only the point values return.
  EXPECT_EQ(m.T.Setup.PointConversion, 1);
  EXPECT_EQ(m.T.Setup.DuelWonPoints, 3);
  EXPECT_EQ(m.T.Setup.MatchWonPoints, 0);
}

// The late change of the scoring system cannot save: the error shows, not
// "OK, match results deleted"; the results, the scoring and every file stay
// as they were.
TEST_F(SetupWindows, LateDeletionThatCannotBeSavedChangesNothing) {
  OpenTournament(5, 0, 1);
  EnterRoundOneResults();
  SaveAll();
  frmSetup* form = OpenSetup();
  // Two of the files are kept as text. The save fails at a third, the match file, and neither may
  // differ afterwards.
  const std::string setup = FileText("A100fast.dat");
  const std::string rounds = FileText("A100skem.dat");
  fs::remove(dir / "A100kamp.dat");
  fs::create_directory(dir / "A100kamp.dat");  // where the match file goes: the save fails
  p.Answers.push_back(MsgAnswer::Ok);          // the question
  p.Expect(SystemErrorText(EISDIR));
  const std::size_t shown = p.Messages.size();
  // A real mouse click on the label, so the whole way from the event to the handler is covered.
  QTest::mouseClick(form->findChild<QWidget*>(Q("Label2")), Qt::LeftButton);
  // The question and the error, and nothing else: a third message would be a false report of
  // success.
  ASSERT_EQ(p.Messages.size(), shown + 2);
  EXPECT_TRUE(m.T.Matches.at(1, 1).HasResult());
  EXPECT_EQ(m.T.PlayerRounds.at(1, 1).RoundPoints, 6);
  EXPECT_EQ(m.T.Round.LastResultsRound, 1);
  EXPECT_EQ(m.T.Setup.PointConversion, 0);
  // The text for no is "No " with a blank at the end, hence the trimming.
  EXPECT_EQ(form->Box("Text6")->text().trimmed(), Q("No"));
  EXPECT_EQ(FileText("A100fast.dat"), setup);
  EXPECT_EQ(FileText("A100skem.dat"), rounds);
}

TEST_F(SetupWindows, LateDeletionKeepsTheSavedMatchPointsInTheFile) {
  OpenConversionWithRoundOneResults();
  frmSetup* form = OpenSetup();
  p.Answers.push_back(MsgAnswer::Ok);
  p.Expect(Msg(m, MsgOKMatchResultsForRound));
  form->Label2Click();  // point conversion off: the match boxes show 0 and 0
  // The same rule as in the other direction: the flag is written at once, the point values wait
  // for Save. The file therefore keeps 3 and 1 while the boxes show 0.
  const SetupRecord s = SetupFile();
  EXPECT_EQ(s.PointConversion, 0);
  EXPECT_EQ(s.MatchWonPoints, 3);
  EXPECT_EQ(s.MatchDrawnPoints, 1);
}

TEST_F(SetupWindows, PointBoxClickWithRoundOneResults) {
  OpenConversionWithRoundOneResults();
  frmSetup* form = OpenSetup();
  p.Answers.push_back(MsgAnswer::Ok);
  p.Expect(Msg(m, MsgResultsDeleted));
  // In a conversion tournament with results in round 1, the click itself asks the question, before
  // any value is changed.
  form->PointBoxClick(form->Box("Text7"));
  // The last message is the confirmation, so the question is the one before it.
  EXPECT_EQ(p.Messages[p.Messages.size() - 2].Title, Msg(m, MsgLateChangeOfPointValues));
  EXPECT_FALSE(m.T.Matches.at(1, 1).HasResult());
  EXPECT_EQ(m.T.Round.LastResultsRound, 0);
}

// The deletion of round 1's results that a click in a point box asks for
// cannot save: the error shows, not "Results deleted"; the results stay in
// memory and on file.
TEST_F(SetupWindows, PointBoxClickWhoseDeletionCannotBeSavedKeepsTheResults) {
  OpenConversionWithRoundOneResults();
  SaveAll();
  frmSetup* form = OpenSetup();
  // Taken before the failure is set up, to compare the player rounds and the round state
  // afterwards.
  const std::string rounds = FileText("A100skem.dat");
  const std::string state = FileText("A100rund.dat");
  fs::remove(dir / "A100kamp.dat");
  fs::create_directory(dir / "A100kamp.dat");  // where the match file goes: the save fails
  p.Answers.push_back(MsgAnswer::Ok);          // the question
  p.Expect(SystemErrorText(EISDIR));
  const std::size_t shown = p.Messages.size();
  QTest::mouseClick(form->Box("Text7"), Qt::LeftButton);
  // Again exactly two messages, the question at index shown and the error after it.
  ASSERT_EQ(p.Messages.size(), shown + 2);
  EXPECT_EQ(p.Messages[shown].Title, Msg(m, MsgLateChangeOfPointValues));
  EXPECT_TRUE(m.T.Matches.at(1, 1).HasResult());
  EXPECT_EQ(m.T.PlayerRounds.at(1, 1).RoundPoints, 6);
  EXPECT_EQ(m.T.Round.LastResultsRound, 1);
  EXPECT_EQ(FileText("A100skem.dat"), rounds);
  EXPECT_EQ(FileText("A100rund.dat"), state);
}

TEST_F(SetupWindows, PointBoxClickInTheMiddleOfAConversionTournament) {
  // One round complete and one pending. From here on the point values are fixed, because completed
  // results rest on them.
  OpenTournament(4, 1, 2);
  m.T.Setup.PointConversion = 1;
  frmSetup* form = OpenSetup();
  EXPECT_TRUE(form->Box("Text7")->isReadOnly());  // locked once a round is complete
  p.Expect(Msg(m, MsgYouCanNotChangePoint));
  form->PointBoxClick(form->Box("Text7"));
  // The focus is sent on, so that it does not stay in the locked box.
  EXPECT_EQ(form->LastFocus(), Q("Text5"));
}

TEST_F(SetupWindows, LoweringRoundsWithARoundPendingDeletesIt) {
  // Three rounds complete and round 4 drawn, with 8 planned. Planning only 3 leaves no place for
  // round 4.
  OpenTournament(4, 3, 4);
  frmSetup* form = OpenSetup();
  Type(form->Box("Text4"), "3");
  // Three messages in a fixed order: the question with its answer, the deletion, and the save. The
  // success text may come only after the files are written.
  p.Expect(Msg(m, MsgPleaseConfirmThatTheMatch) + "4\r" + Msg(m, MsgIsNoLongerValidBecause), MsgAnswer::Ok);
  p.Expect(Msg(m, MsgMatchProgramForRound) + "4" + Msg(m, MsgHasBeenDeleted));
  p.Expect(Msg(m, MsgSetupSuccessfullySaved));
  form->Command2Click();
  EXPECT_EQ(m.T.Round.CurrentRound, 3);
  EXPECT_EQ(m.T.Setup.RoundsPlanned, 3);
  EXPECT_EQ(SetupFile().RoundsPlanned, 3);
  // The first six characters are two lines that both hold 3: after the deletion no round is
  // pending.
  EXPECT_EQ(FileText("A100rund.dat").substr(0, 6), "3\r\n3\r\n");
}

// Lowering the planned rounds below a pending round cannot save: neither
// "has been deleted" nor "successfully saved" shows; the round stays pending
// in memory and on file, and the window stays open.
TEST_F(SetupWindows, LoweringRoundsThatCannotBeSavedKeepsThePendingRound) {
  OpenTournament(4, 3, 4);
  frmSetup* form = OpenSetup();
  // The match file and the round state must still hold round 4 after the failed save, so both are
  // kept for comparison.
  const std::string matches = FileText("A100kamp.dat");
  const std::string state = FileText("A100rund.dat");
  const int planned = m.T.Setup.RoundsPlanned;
  fs::remove(dir / "A100fast.dat");
  // The setup file is the one that cannot be written; the deletion in the other files must not go
  // ahead without it.
  fs::create_directory(dir / "A100fast.dat");  // where the setup file goes: the save fails
  Type(form->Box("Text4"), "3");
  p.Expect(Msg(m, MsgPleaseConfirmThatTheMatch) + "4\r" + Msg(m, MsgIsNoLongerValidBecause), MsgAnswer::Ok);
  p.Expect(SystemErrorText(EISDIR));
  form->findChild<QPushButton*>(Q("Command2"))->click();
  EXPECT_EQ(m.T.Round.CurrentRound, 4);
  EXPECT_EQ(m.T.Setup.RoundsPlanned, planned);
  // The pairing of round 4 is back in memory as well: player 2 is still at table 1.
  EXPECT_EQ(m.T.Matches.at(4, 1).PlayerB, 2);
  EXPECT_EQ(FileText("A100kamp.dat"), matches);
  EXPECT_EQ(FileText("A100rund.dat"), state);
  EXPECT_FALSE(Closed("frmSetup"));
}

TEST_F(SetupWindows, LoweringRoundsRefusedKeepsThePendingRound) {
  OpenTournament(4, 3, 4);
  frmSetup* form = OpenSetup();
  Type(form->Box("Text4"), "3");
  p.Expect(Msg(m, MsgPleaseConfirmThatTheMatch) + "4\r" + Msg(m, MsgIsNoLongerValidBecause),
           MsgAnswer::Cancel);
  // Declining keeps the old number of rounds but does not stop the save: the other values are
  // still written, and the file shows 8 rounds.
  p.Expect(Msg(m, MsgSetupSuccessfullySaved));
  form->Command2Click();
  EXPECT_EQ(m.T.Round.CurrentRound, 4);
  EXPECT_EQ(SetupFile().RoundsPlanned, 8);
}

TEST_F(SetupWindows, ByePointsAfterRoundThree) {
  // Player 5 has a bye in each of the four rounds, three complete and one pending.
  OpenTournament(5, 3, 4);
  frmSetup* form = OpenSetup();
  Type(form->Box("Text11"), "8");
  p.Expect(Msg(m, MsgSetupSuccessfullySaved));
  form->Command2Click();
  // The new value reaches back into the completed rounds: 6 becomes 8 in rounds 1 to 3.
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(m.T.PlayerRounds.at(r, 5).RoundPoints, 8) << r;
  EXPECT_EQ(m.T.PlayerRounds.at(4, 5).RoundPoints, 6);  // the pending round's bye keeps its points
  EXPECT_EQ(SetupFile().ByePoints, 8);
  // The player-round file was written: player 5's points line of round 1..3.
  EXPECT_NE(FileText("A100skem.dat").find("8,8,8,6"), std::string::npos);
}

TEST_F(SetupWindows, CompletedTournamentAsksTwiceWhenByePointsChange) {
  OpenTournament(5, 3, 3);
  // As many rounds planned as are complete, so the tournament counts as finished and the change
  // needs a second confirmation.
  m.T.Setup.RoundsPlanned = 3;
  SaveAll();
  frmSetup* form = OpenSetup();
  Type(form->Box("Text4"), "3");
  Type(form->Box("Text11"), "7");
  // Ok to the first question, Cancel to the second. The second is decisive: the box and the model
  // go back to 6 points.
  p.Answers.push_back(MsgAnswer::Ok);
  p.Answers.push_back(MsgAnswer::Cancel);
  form->Command2Click();
  const auto texts = p.MessageTexts();
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[texts.size() - 1],
            Msg(m, MsgPleaseConfirmChangeOfBye) + "\r" + Msg(m, MsgAccordingToSetupTheTournament_261));
  EXPECT_EQ(form->Box("Text11")->text(), Q("6"));
  EXPECT_EQ(m.T.Setup.ByePoints, 6);
}

TEST_F(SetupWindows, UntickingAndTickingSanctioned) {
  OpenTournament(0, 0, 0);
  // Set before the window opens, so that it starts with the boxes of a sanctioned tournament
  // filled.
  m.T.Setup.Sanctioned = 1;
  m.T.Setup.EventId = "EV-1";
  m.T.Setup.NumberSystemName = "DCI";
  frmSetup* form = OpenSetup();
  EXPECT_EQ(form->Box("Text19")->text(), Q("DCI"));
  form->Label5Click();
  EXPECT_EQ(form->Box("Text13")->text(), Q("No "));
  EXPECT_EQ(form->Box("Text14")->text(), Q("N/A"));
  // Ticking again does not bring everything back: the number system returns as DCI, while the
  // event id has to be typed anew.
  form->Label5Click();
  EXPECT_EQ(form->Box("Text13")->text(), Q("Yes"));
  EXPECT_EQ(form->Box("Text14")->text(), QString());
  EXPECT_EQ(form->Box("Text19")->text(), Q("DCI"));
  form->Label5Click();
  p.Expect(Msg(m, MsgSetupSuccessfullySaved));
  form->Command2Click();
  const SetupRecord s = SetupFile();
  EXPECT_EQ(s.Sanctioned, 0);
  // Once unticked, both fields are saved as a single blank, not as the N/A of the box.
  EXPECT_EQ(s.EventId, " ");
  EXPECT_EQ(s.NumberSystemName, " ");
  // The staff window is refused for such a tournament, so its menu item is switched off with the
  // save.
  EXPECT_FALSE(main->MenuItem(Q("mnu_chs"))->isEnabled());
}

TEST_F(SetupWindows, SecondOfADoubleShowsTheFirstCode) {
  OpenTournament(0, 0, 0, "B200");
  m.T.Round.PartnerCode = "A100";
  // Role 2 marks the second tournament of the double. Its Text2 shows the code of the first
  // instead of the maximum number of players.
  m.T.Round.DoubleRole = 2;
  m.T.Round.MaxPlayers = 50;
  frmSetup* form = OpenSetup();
  EXPECT_EQ(form->Box("Text2")->text(), Q("A100"));
  EXPECT_FALSE(form->Box("Text2")->isEnabled());
  EXPECT_EQ(form->RowLabels()[1], Msg(m, MsgTournamentCode_273) + " 1");
  EXPECT_TRUE(form->Box("Text18")->isHidden());
  p.Expect(Msg(m, MsgSetupSuccessfullySaved));
  form->Command2Click();
  // The box holds a code, so saving must not take its text as the maximum; 50 stays.
  EXPECT_EQ(m.T.Round.MaxPlayers, 50);
}

// The code's row of the first tournament names the second code after
// MsgCode2; only the code is put in capitals.
TEST_F(SetupWindows, FirstOfADoubleShowsTheSecondCode) {
  OpenTournament(0, 0, 0);
  // In small letters on purpose: the code appears as B200, while the text in front of it keeps its
  // own letters.
  m.T.Round.PartnerCode = "b200";
  frmSetup* form = OpenSetup();
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(form->Box("Text18")->isHidden());
  EXPECT_EQ(FromQString(form->Box("Text18")->text()), Msg(m, MsgCode2) + "B200");
  EXPECT_EQ(form->Box("Text2")->text(), Q("998"));  // the first tournament keeps its maximum players
}

TEST_F(SetupWindows, WindowsTakeTheirGermanCaptions) {
  OpenTournament(0, 0, 0);
  // Conversion and the sanctioned flag are needed for the tiebreaker and staff menu items to open
  // their windows at all.
  UseConversionForCaptions(m.T.Setup);
  m.T.Setup.Sanctioned = 1;
  m.Language = 2;
  frmSetup* setup = OpenSetup();
  EXPECT_EQ(FromQString(setup->windowTitle()), Msg(m, MsgTournamentSetup));
  EXPECT_EQ(FromQString(setup->findChild<QLabel*>(Q("Label2"))->text()), Msg(m, MsgToggle));
  Run("mnu_chtie");
  frmTie* tie = Open<frmTie>("frmTie");
  ASSERT_NE(tie, nullptr);
  EXPECT_EQ(FromQString(tie->windowTitle()), Msg(m, MsgChangeTiebreakers));
  Run("mnu_chs");
  cstaff* staff = Open<cstaff>("cstaff");
  ASSERT_NE(staff, nullptr);
  EXPECT_EQ(FromQString(staff->windowTitle()), Msg(m, MsgTournamentStaff));
}

TEST_F(SetupWindows, EnglishCaptionsOfTheSetupWindow) {
  OpenTournament(0, 0, 0);
  frmSetup* form = OpenSetup();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), Q("Tournament Setup"));
  for (const char* label : {"Label2", "Label3", "Label4", "Label5"})
    EXPECT_EQ(form->findChild<QLabel*>(Q(label))->text(), Q(" Toggle ")) << label;
  // text() returns the caption with its ampersand, so this also checks the shortcut letters, S
  // here and x in the next line.
  EXPECT_EQ(form->findChild<QPushButton*>(Q("Command2"))->text(), Q("&Save and\nexit"));
  EXPECT_EQ(form->findChild<QPushButton*>(Q("Command1"))->text(), Q("E&xit without\nsaving"));
}

// The creation window in German and French; rating adjusting has a fixed
// French caption of its own.
TEST_F(SetupWindows, CreationWindowTakesItsCatalogueCaptions) {
  for (int language : {2, 3}) {
    SCOPED_TRACE(language);
    m.Language = language;
    // Built directly on the main window instead of through the menu, so no questions come first. A
    // new form for each language, since the captions are checked right after it is built.
    frmCreate form(*main);
    auto caption = [&form](const char* name) {
      QWidget* w = form.findChild<QWidget*>(Q(name));
      // Push buttons and check boxes are both abstract buttons; labels and group boxes keep their
      // text elsewhere. A missing control gives "?", which fails the comparison without a crash.
      if (auto* b = qobject_cast<QAbstractButton*>(w)) return FromQString(b->text());
      if (auto* l = qobject_cast<QLabel*>(w)) return FromQString(l->text());
      if (auto* g = qobject_cast<QGroupBox*>(w)) return FromQString(g->title());
      return std::string("?");
    };
    EXPECT_EQ(FromQString(form.windowTitle()), Msg(m, MsgTournamentCreation));
    EXPECT_EQ(caption("Label1"), Msg(m, MsgIfYouPlanToUse));
    EXPECT_EQ(caption("Command1"), Msg(m, MsgOK));
    EXPECT_EQ(caption("Command2"), Msg(m, MsgCancel));
    EXPECT_EQ(caption("Command3"), Msg(m, MsgAccept));
    EXPECT_EQ(caption("Command4"), Msg(m, MsgCancel));
    EXPECT_EQ(caption("Check1"), Msg(m, MsgSanctionedTournament_269));
    EXPECT_EQ(caption("Check2"), language == 3 ? std::string("Ajustement de ratings")
                                               : Msg(m, MsgRatingAdjustingTournament_369));
    EXPECT_EQ(caption("Check3"), Msg(m, MsgDoubleTournament));
    EXPECT_EQ(caption("Check4"), Msg(m, MsgPointConversion_331));
    EXPECT_EQ(caption("Check5"), Msg(m, MsgUKScoringSystem_335));
    EXPECT_EQ(caption("Frame1"), Msg(m, MsgCheckOptions));
  }
}

// ---------------------------------------------------------------- staff window

TEST_F(SetupWindows, StaffWindowGates) {
  // Two gates in order: first a tournament must be open, then it must be sanctioned.
  p.Expect(Msg(m, MsgNoActiveTournamentLoaded));
  Run("mnu_chs");
  OpenTournament(0, 0, 0);
  p.Expect(Msg(m, MsgThisTournamentIsNotRegistered));
  Run("mnu_chs");
  EXPECT_EQ(Open<cstaff>("cstaff"), nullptr);
}

TEST_F(SetupWindows, StaffSavedAndShownAgain) {
  OpenTournament(0, 0, 0);
  m.T.Setup.Sanctioned = 1;
  m.T.Setup.HeadJudge = " ";
  // Number and name share one field and are split at the first blank: 456 goes to Text3 and Bea
  // Long to Text4.
  m.T.Setup.Judge2 = "456 Bea Long";  // as typed at creation
  m.T.Setup.Judge3 = " ";
  m.T.Setup.Organizer = " ";
  Run("mnu_chs");
  cstaff* form = Open<cstaff>("cstaff");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Box("Text3")->text(), Q("456"));
  EXPECT_EQ(form->Box("Text4")->text(), Q("Bea Long"));
  Type(form->Box("Text1"), "123");
  Type(form->Box("Text2"), "A");
  Type(form->Box("Text5"), "007");
  Type(form->Box("text6"), "Cy");
  Type(form->Box("Text7"), "X12");
  Type(form->Box("Text8"), "Dee");
  form->Command2Click();
  const SetupRecord s = SetupFile();
  // The number is set right in eight places, followed by a blank and the name: five blanks, 123, a
  // blank, A. The entry typed at creation gets the same form when it is saved.
  EXPECT_EQ(s.HeadJudge, "     123 A");
  EXPECT_EQ(s.Judge2, "     456 Bea Long");
  EXPECT_EQ(s.Judge3, "     007 Cy");      // leading zeros survive
  EXPECT_EQ(s.Organizer, "     X12 Dee");  // letters survive
  EXPECT_TRUE(Closed("cstaff"));

  // Opened once more from the saved fields, to show that the padding is taken off again for
  // display.
  Run("mnu_chs");
  form = Open<cstaff>("cstaff");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Box("Text1")->text(), Q("123"));
  EXPECT_EQ(form->Box("Text2")->text(), Q("A"));
  EXPECT_EQ(form->Box("Text5")->text(), Q("007"));
  EXPECT_EQ(form->Box("Text7")->text(), Q("X12"));
  Type(form->Box("Text1"), "999");
  form->Activate();  // coming back to the window replaces unsaved typing
  EXPECT_EQ(form->Box("Text1")->text(), Q("123"));
}

// ---------------------------------------------------------------- tiebreaker window

void UseConversion(SetupRecord& s) {
  s.PointConversion = 1;
  s.DuelWonPoints = 3;
  s.DuelDrawnPoints = 1;
  s.MatchWonPoints = 3;
  s.MatchDrawnPoints = 1;
  s.ByePoints = 9;
}

TEST_F(SetupWindows, TiebreakerWindowGates) {
  p.Expect(Msg(m, MsgNoActiveTournamentLoaded));
  Run("mnu_chtie");
  // Open now, but in point score, which is the second reason to refuse.
  OpenTournament(0, 0, 0);
  p.Expect(Msg(m, MsgNotApplicableForPointScore));
  Run("mnu_chtie");
  UseConversion(m.T.Setup);
  m.T.Round.PartnerCode = "B200";
  // In a double the tiebreaker is changed from the first tournament, so the second one refuses
  // even with conversion on.
  m.T.Round.DoubleRole = 2;
  p.Expect(Msg(m, MsgYouCannotChangeTiebreakersIn));
  Run("mnu_chtie");
  EXPECT_TRUE(p.Messages.back().Beep);
  EXPECT_EQ(Open<frmTie>("frmTie"), nullptr);
}

TEST_F(SetupWindows, TiebreakerChangeInASingleTournament) {
  OpenTournament(4, 1, 1);
  UseConversion(m.T.Setup);
  SaveAll();
  Run("mnu_chtie");
  frmTie* form = Open<frmTie>("frmTie");
  ASSERT_NE(form, nullptr);
  // Option2 is the sum of ratios, the setting so far; Option1 is win percentage.
  EXPECT_TRUE(form->findChild<QRadioButton*>(Q("Option2"))->isChecked());
  form->findChild<QRadioButton*>(Q("Option1"))->setChecked(true);
  form->Command1Click();
  EXPECT_EQ(m.T.Setup.TiebreakSystem, WinPercentage);
  EXPECT_EQ(SetupFile().TiebreakSystem, WinPercentage);
  EXPECT_TRUE(Closed("frmTie"));
}

TEST_F(SetupWindows, RefusedWinPercentageChangesNothing) {
  OpenTournament(4, 1, 1);
  UseConversion(m.T.Setup);
  // One missing value is enough: without points for a drawn match, win percentage cannot be
  // chosen.
  m.T.Setup.MatchDrawnPoints = 0;
  SaveAll();
  const std::string before = FileText("A100fast.dat");
  Run("mnu_chtie");
  frmTie* form = Open<frmTie>("frmTie");
  form->findChild<QRadioButton*>(Q("Option1"))->setChecked(true);
  p.Expect(Msg(m, MsgMatchWinDrawAndDuel));
  form->Command1Click();
  EXPECT_EQ(m.T.Setup.TiebreakSystem, SumOfRatios);
  // The choice returns to the system still in force, and the window stays open for another try.
  EXPECT_TRUE(form->findChild<QRadioButton*>(Q("Option2"))->isChecked());
  EXPECT_EQ(FileText("A100fast.dat"), before);
  EXPECT_FALSE(Closed("frmTie"));
}

TEST_F(SetupWindows, TiebreakerChangeReachesTheSecondTournament) {
  // The second tournament B200, with its own name and language.
  OpenTournament(0, 0, 0, "B200");
  UseConversion(m.T.Setup);
  m.T.Setup.TournamentName = "Second";
  m.T.Setup.TournamentLanguage = 3;
  m.T.Round.PartnerCode = "A100";
  m.T.Round.DoubleRole = 2;
  SaveAll();

  OpenTournament(4, 1, 1);
  UseConversion(m.T.Setup);
  // Each tournament names the other, and this one keeps the first role, from which the change is
  // allowed.
  m.T.Round.PartnerCode = "B200";
  SaveAll();
  Run("mnu_chtie");
  frmTie* form = Open<frmTie>("frmTie");
  ASSERT_NE(form, nullptr);
  form->findChild<QRadioButton*>(Q("Option1"))->setChecked(true);
  form->Command1Click();
  EXPECT_EQ(SetupFile("B200").TiebreakSystem, WinPercentage);
  // Only the tiebreaker may change in the other setup; its name shows that the record was not
  // overwritten with that of A100.
  EXPECT_EQ(SetupFile("B200").TournamentName, "Second");
  EXPECT_EQ(SetupFile("A100").TiebreakSystem, WinPercentage);
  EXPECT_EQ(m.T.Setup.TournamentName, "Winter Open");  // the open tournament's model is its own
  // B200 has language 3 of its own. Reading its setup must not switch the language of the program.
  EXPECT_EQ(m.Language, 1);
  EXPECT_TRUE(fs::exists(dir / "A100slut.dat"));
}

TEST_F(SetupWindows, MissingSecondSetupIsRefused) {
  OpenTournament(4, 1, 1);
  UseConversion(m.T.Setup);
  // Names a partner for which no setup file was saved.
  m.T.Round.PartnerCode = "B200";
  SaveAll();
  Run("mnu_chtie");
  frmTie* form = Open<frmTie>("frmTie");
  form->findChild<QRadioButton*>(Q("Option1"))->setChecked(true);
  p.Expect(Msg(m, MsgTournamentSetupNotFound));
  form->Command1Click();
  // The partner is checked before anything is changed, so the open tournament keeps its system in
  // memory and on file.
  EXPECT_EQ(m.T.Setup.TiebreakSystem, SumOfRatios);
  EXPECT_EQ(SetupFile().TiebreakSystem, SumOfRatios);
  EXPECT_FALSE(main->ProgramEnded());
}

// ---------------------------------------------------------------- creation window

TEST_F(SetupWindows, CreationRefusedWhileATournamentIsOpen) {
  OpenTournament(0, 0, 0);
  p.Expect(Msg(m, MsgPleaseWaitUntilTheActive));
  Run("mnu_cnt");
  EXPECT_TRUE(p.Messages.back().Beep);
}

TEST_F(SetupWindows, CreationThroughTheWindow) {
  // Fixed random numbers make the tournament code predictable, and with it the file names checked
  // at the end.
  p.RandomNumbers = {0.5, 0.5};  // N550
  p.Inputs = {std::string("Window Open"), std::string("10"), std::string("")};
  Run("mnu_cnt");
  frmCreate* form = Open<frmCreate>("frmCreate");
  ASSERT_NE(form, nullptr);
  // The window works in two stages: OK is offered first, and Accept appears only after the options
  // have been taken.
  EXPECT_FALSE(form->findChild<QPushButton*>(Q("Command1"))->isHidden());
  EXPECT_TRUE(form->findChild<QPushButton*>(Q("Command3"))->isHidden());
  form->findChild<QCheckBox*>(Q("Check5"))->setChecked(true);
  // The inputs are used in order, so this one comes up after the three queued above.
  p.Inputs.push_back(std::string("2"));  // the tiebreaker question at Accept
  form->Command1Click();
  // UK scoring includes point conversion, so that option is ticked by itself and locked against
  // unticking.
  EXPECT_TRUE(form->findChild<QCheckBox*>(Q("Check4"))->isChecked());
  EXPECT_FALSE(form->findChild<QCheckBox*>(Q("Check4"))->isEnabled());
  EXPECT_EQ(form->SummaryLines().front(), Msg(m, MsgTournamentCode_172) + "N550");
  EXPECT_EQ(form->SummaryLines().back(), Msg(m, MsgUKScoringSystem_186) + Msg(m, MsgYes));
  p.Expect(Msg(m, MsgTheDefaultDataFilesAre) + "\r" + Msg(m, MsgTournamentCode_195) + "N550\r\r" +
           Msg(m, MsgImportantCheckTheSetupItem));
  // The files are written at this step. The two creation tests below leave before it and find the
  // directory empty.
  form->Command3Click();
  EXPECT_EQ(p.Messages.back().Title, Msg(m, MsgTournamentCreationComplete));
  EXPECT_TRUE(fs::exists(dir / "N550fast.dat"));
  EXPECT_TRUE(fs::exists(dir / "N550rund.dat"));
  EXPECT_TRUE(Closed("frmCreate"));
  // With the creation finished, the selection window is there again.
  EXPECT_NE(main->SelectionWindow(), nullptr);
}

TEST_F(SetupWindows, CreationWindowClosedByItsFrameAbandons) {
  p.RandomNumbers = {0.5, 0.5};
  p.Inputs = {std::string("Window Open")};
  Run("mnu_cnt");
  frmCreate* form = Open<frmCreate>("frmCreate");
  ASSERT_NE(form, nullptr);
  // Closing by the frame must count as cancelling; otherwise the user would be left without any
  // window.
  form->close();
  EXPECT_TRUE(Closed("frmCreate"));
  EXPECT_NE(main->SelectionWindow(), nullptr);
  // The frame around the selection window is a widget of its own, so that is where being hidden
  // has to be checked.
  EXPECT_FALSE(main->SelectionWindow()->parentWidget()->isHidden());
  EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(SetupWindows, CreationCancelledInTheWindowWritesNothing) {
  p.RandomNumbers = {0.5, 0.5};
  p.Inputs = {std::string("Window Open")};
  Run("mnu_cnt");
  frmCreate* form = Open<frmCreate>("frmCreate");
  ASSERT_NE(form, nullptr);
  form->findChild<QCheckBox*>(Q("Check3"))->setChecked(true);
  p.Expect(Msg(m, MsgNotForTournamentsUsingCut));
  // setChecked does not emit clicked, so the handler for the click is called by hand to get the
  // refusal.
  form->Check3Click();
  form->Command2Click();
  EXPECT_TRUE(Closed("frmCreate"));
  EXPECT_TRUE(fs::is_empty(dir));
}

}  // namespace
}  // namespace tavrock
