// The playoff windows frmPlayoff and playoff2, the combined standings window
// frmDouble and the playoff commands, on a fake host.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "core/standings.h"
#include "fake_host.h"
#include "platform/qt/text_convert.h"
#include "results/playoff/double_totals.h"
#include "results/windows/frm_double.h"
#include "results/windows/frm_playoff.h"
#include "results/windows/playoff2.h"
#include "results/windows/playoff_commands.h"
#include "scripted_platform.h"
#include "test_dir.h"
#include "tournament_builder.h"
#include "widgets/form_names.h"
#include "widgets/grid_view.h"

namespace tavrock {
namespace {

namespace fs = std::filesystem;
using testing::FakeHost;
using testing::TournamentBuilder;

// Fixture that gives each test a data directory of its own, a model and a scripted platform. A
// test fills the model with Tournament or a TournamentBuilder, builds a FakeHost on m and p,
// drives a window through its child widgets or runs a command, then checks the recorded messages,
// the files in dir and the model.
class PlayoffWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = tavrock::testing::UniqueTestDir("tavrock_playoffwin_");
    m.DataDir = dir.string() + "/";
    m.ProgramDir = m.DataDir;
  }
  void TearDown() override {
    // Pending window events run while the directory still exists; the files go afterwards.
    QApplication::processEvents();
    fs::remove_all(dir);
  }
  // Six players, three rounds planned, the lower number winning each table:
  // after three rounds 1 has 9 points, 3 and 2 have 6 (3 ahead on
  // resistance, 15 against 12), 4 and 5 have 3 and 6 nothing.
  void Tournament(int completed) {
    // The code K417 is also the start of the pairing file's name, K417elim.dat, which the tests
    // look for or write themselves.
    TournamentBuilder b(m, "K417");
    b.Players(6).Rounds(3);
    b.Table(1, 1, 2, 3, 0).Table(1, 3, 4, 3, 0).Table(1, 5, 6, 3, 0);
    // Round 1 is played whatever the argument. With completed at 2 the third planned round stays
    // open, which makes a playoff pairing provisional.
    if (completed >= 2) b.Table(2, 1, 3, 3, 0).Table(2, 2, 5, 3, 0).Table(2, 4, 6, 3, 0);
    // Resistance adds up the opponents' points: player 3 met 4, 1 and 5, so 3 + 9 + 3 = 15; player
    // 2 met 1, 5 and 6, so 9 + 3 + 0 = 12. Changing a table here changes the ranks that the
    // expected rows below rely on.
    if (completed >= 3) b.Table(3, 1, 4, 3, 0).Table(3, 2, 6, 3, 0).Table(3, 3, 5, 3, 0);
    CalcStandings(m);
  }
  bool Exists(const std::string& name) const { return fs::exists(dir / name); }
  // Finds a child widget by object name and type. It uses EXPECT because ASSERT works only in
  // functions returning void, so a missing widget is reported by name and the null pointer still
  // reaches the caller.
  template <typename T>
  T* Child(QWidget* form, const char* name) {
    auto* w = form->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  static std::vector<std::string> Rows(QListWidget* list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list->count(); ++i) rows.push_back(FromQString(list->item(i)->text()));
    return rows;
  }
  // The button must exist, as the result of findChild is used unchecked. click() runs the
  // connected handlers before it returns and does nothing on a disabled button.
  static void Click(QWidget* form, const char* name) {
    form->findChild<QPushButton*>(QString::fromLatin1(name))->click();
  }

  fs::path dir;
  Model m;
  ScriptedPlatform p;
};

TEST_F(PlayoffWindows, ShowPairsAndOnlyThenOffersPrint) {
  Tournament(3);
  FakeHost host(m, p);
  auto* form = host.Open(new frmPlayoff(host));
  auto* text1 = Child<QLineEdit>(form, "Text1");
  auto* print = Child<QPushButton>(form, "Command2");
  auto* list = Child<QListWidget>(form, "List1");
  EXPECT_FALSE(print->isEnabled());
  text1->setText(QStringLiteral("ab"));
  Click(form, "Command1");  // no number: nothing
  EXPECT_TRUE(p.Messages.empty());
  text1->setText(QStringLiteral("8"));
  // The expected message is announced before the click that raises it. The tournament has six
  // players, so a playoff of 8 cannot be filled.
  p.Expect("Less than 8 active players left");
  Click(form, "Command1");
  EXPECT_EQ(p.MessageTexts(), std::vector<std::string>{"Less than 8 active players left"});
  EXPECT_FALSE(print->isEnabled());
  text1->setText(QStringLiteral("4"));
  Click(form, "Command1");
  EXPECT_TRUE(print->isEnabled());
  // Each row shows the rank, then the player's number in brackets. Rank 1 meets rank 4 and rank 3
  // meets rank 2; player 3 is ranked 2nd on resistance, hence "2 (  3)". The dashed lines take
  // rows 0, 3 and 6.
  EXPECT_EQ(Rows(list), (std::vector<std::string>{" --------------------------------", "  1 (  1) Player 1",
                                                  "  4 (  4) Player 4", " --------------------------------",
                                                  "  3 (  2) Player 2", "  2 (  3) Player 3",
                                                  " --------------------------------"}));
  EXPECT_TRUE(Exists("K417elim.dat"));
  EXPECT_TRUE(Exists("krxsepo.dat"));

  // Double-clicking two players swaps them: rows 1 and 5 are rank 1 in the first pair and rank 2
  // in the second.
  emit list->itemDoubleClicked(list->item(1));
  emit list->itemDoubleClicked(list->item(5));
  EXPECT_EQ(Rows(list)[1], "  2 (  3) Player 3");
  EXPECT_EQ(Rows(list)[5], "  1 (  1) Player 1");
  // The swap reaches the model too, which stores the player's number 3 and not the rank 2.
  EXPECT_EQ(m.T.Playoff.at(1, 2), 3);
}

TEST_F(PlayoffWindows, ClosingAProvisionalPairingInAnyWayDeletesIt) {
  Tournament(2);
  FakeHost host(m, p);
  auto* form = host.Open(new frmPlayoff(host));
  Child<QLineEdit>(form, "Text1")->setText(QStringLiteral("4"));
  Click(form, "Command1");
  // Without this check the later test for a deleted file would also pass if the file had never
  // been written.
  ASSERT_TRUE(Exists("K417elim.dat"));
  p.Expect("Sorry, this was a provisional pairing");
  Click(form, "Command4");
  EXPECT_EQ(p.MessageTexts(), std::vector<std::string>{"Sorry, this was a provisional pairing"});
  form->close();  // the close box, as Exit
  EXPECT_FALSE(Exists("K417elim.dat"));
  EXPECT_TRUE(Exists("krxsepo.dat"));
}

TEST_F(PlayoffWindows, ClosingOnceTheSwissPartIsCompleteKeepsThePairing) {
  // All three planned rounds are played, so the pairing is final and its file must outlive the
  // window.
  Tournament(3);
  FakeHost host(m, p);
  auto* form = host.Open(new frmPlayoff(host));
  Child<QLineEdit>(form, "Text1")->setText(QStringLiteral("4"));
  Click(form, "Command1");
  Click(form, "Command3");
  EXPECT_TRUE(Exists("K417elim.dat"));
}

TEST_F(PlayoffWindows, EnterResultsWithoutAPairingFile) {
  Tournament(3);
  FakeHost host(m, p);
  auto* form = host.Open(new frmPlayoff(host));
  p.Expect("File of single-elimination pairing not found\rPlease run 'Show' first");
  Click(form, "Command4");
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text, "File of single-elimination pairing not found\rPlease run 'Show' first");
  EXPECT_EQ(p.Messages[0].Title, "Single-elimination");
  EXPECT_EQ(p.Messages[0].Icon, MsgIcon::Exclamation);
  EXPECT_TRUE(p.Messages[0].Beep);
  // The window stays open, so the user can still make the pairing from it.
  EXPECT_NE(host.FindChildForm(QString::fromLatin1(FormName::Playoff)), nullptr);
}

TEST_F(PlayoffWindows, EnterResultsHandsOverToTheResultWindow) {
  Tournament(3);
  FakeHost host(m, p);
  auto* form = host.Open(new frmPlayoff(host));
  Child<QLineEdit>(form, "Text1")->setText(QStringLiteral("4"));
  Click(form, "Command1");
  Click(form, "Command4");
  // The change of windows is checked after the pending events have run.
  QApplication::processEvents();
  EXPECT_EQ(host.FindChildForm(QString::fromLatin1(FormName::Playoff)), nullptr);
  // The cast gives null both for a missing window and for one of another class, so the next check
  // covers both.
  auto* results = qobject_cast<playoff2*>(host.FindChildForm(QString::fromLatin1(FormName::PlayoffResults)));
  ASSERT_NE(results, nullptr);
  results->Activate();
  auto* list = Child<QListWidget>(results, "List1");
  EXPECT_EQ(FromQString(list->item(0)->text()), "  1          Player 1");
  EXPECT_EQ(FromQString(list->item(4)->text()), std::string(34, '-'));

  auto* text1 = Child<QLineEdit>(results, "Text1");
  auto* text2 = Child<QLineEdit>(results, "Text2");
  auto* text3 = Child<QLineEdit>(results, "Text3");
  text1->setText(QStringLiteral("1"));
  text2->setText(QStringLiteral("2"));
  text3->setText(QStringLiteral("0"));
  Click(results, "Command1");
  // Match 1 ended 2-0: the row gains the score and a plus for the winner, the row is selected, and
  // player 1 moves on to the final.
  EXPECT_EQ(FromQString(list->item(0)->text()), "  1     2 +  Player 1");
  EXPECT_EQ(list->currentRow(), 0);
  EXPECT_EQ(FromQString(list->item(4)->text()), std::string(39, '-'));
  EXPECT_TRUE(text1->text().isEmpty());
  EXPECT_TRUE(text2->text().isEmpty());
  EXPECT_EQ(m.T.Playoff.at(1, 5), 1);  // the final's first player

  // The score goes in before the match number, so that there is something for the change of number
  // to clear.
  text2->setText(QStringLiteral("3"));
  text1->setText(QStringLiteral("2"));  // a new match number empties the scores
  EXPECT_TRUE(text2->text().isEmpty());
}

// A playoff file of the given size with player `player` in slot 1 and score
// `score` in slot 2 of the first stage.
std::string ElimFile(int size, int player, int score, int lines = 193) {
  std::string text = std::to_string(size) + "\r\n";
  for (int i = 2; i <= lines; ++i) text += std::to_string(i == 3 ? player : i == 16 ? score : 0) + "\r\n";
  return text;
}

TEST_F(PlayoffWindows, TheResultWindowRefusesABrokenPlayoffFile) {
  // Each entry spoils one thing in an otherwise acceptable file, so a failure names the check that
  // let it through.
  const std::vector<std::pair<const char*, std::string>> table{
      {"cut off", ElimFile(4, 1, 0, 100)},  {"size 6", ElimFile(6, 1, 0)},    {"size 0", ElimFile(0, 1, 0)},
      {"player 7 of 6", ElimFile(4, 7, 0)}, {"score 12", ElimFile(4, 1, 12)}, {"a letter", "4\r\nx\r\n"},
  };
  for (const auto& [name, text] : table) {
    Tournament(3);
    // The values 8 and 5 occur in none of the files, so a load that changed the model before
    // refusing the file would show.
    m.T.PlayoffSize = 8;
    m.T.Playoff.at(1, 2) = 5;
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before the window opens.
    std::ofstream(dir / "K417elim.dat", std::ios::binary) << text;
    // A new platform on each pass lets the message count start from zero.
    ScriptedPlatform quiet;
    quiet.Expect("File of single-elimination pairing not found\r\rDid you make the pairing?");
    FakeHost host(m, quiet);
    auto* results = host.Open(new playoff2(host));
    results->Activate();
    ASSERT_EQ(quiet.Messages.size(), 1u) << name;
    EXPECT_EQ(quiet.Messages[0].Text,
              "File of single-elimination pairing not found\r\rDid you make the pairing?")
        << name;
    EXPECT_EQ(quiet.Messages[0].Icon, MsgIcon::Exclamation) << name;
    EXPECT_TRUE(quiet.Messages[0].Beep) << name;
    QApplication::processEvents();
    EXPECT_EQ(host.FindChildForm(QString::fromLatin1(FormName::PlayoffResults)), nullptr) << name;
    EXPECT_NE(host.FindChildForm(QString::fromLatin1(FormName::Playoff)), nullptr) << name;
    EXPECT_EQ(m.T.PlayoffSize, 8) << name;
    EXPECT_EQ(m.T.Playoff.at(1, 2), 5) << name;
    // The refused file must stay as it was, byte for byte; binary mode keeps the line ends from
    // being translated.
    std::ifstream in(dir / "K417elim.dat", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text) << name;
  }
}

TEST_F(PlayoffWindows, DoubleTotalsGridTakesTheRowsAndTheCaption) {
  TournamentBuilder b(m, "B200");
  b.Players(2).Rounds(3).SecondOfDouble("A100");
  FakeHost host(m, p);
  auto* form = host.Open(new frmDouble(host));
  DoubleTotalsGrid g;
  g.Caption = "Combined standings";
  g.Cols = 9;
  g.WidthsTwips.assign(9, 700);
  g.HeadCentred.assign(9, true);
  g.CellCentred.assign(9, true);
  // The first two rows are the heading, which become the grid's fixed rows. Rows may hold fewer
  // texts than there are columns, here three of nine.
  g.Rows = {{"Rank", "No.", "Name"}, {"", "", ""}, {"  1", "  2", "Player 2"}};
  form->Fill(g);
  auto* grid = Child<GridView>(form, "Grid1");
  EXPECT_EQ(grid->Rows(), 3);
  EXPECT_EQ(grid->Cols(), 9);
  EXPECT_EQ(grid->FixedRows(), 2);
  EXPECT_EQ(grid->Text(2, 2), "Player 2");
  EXPECT_EQ(FromQString(form->windowTitle()), "Combined standings");
  // The nine columns take 9 x 700 = 6300 twips; the form must be wider than that, with 40 pixels
  // of tolerance below 7600 twips.
  EXPECT_GE(form->width(), TwipsToPixels(7600) - 40);
}

// Looks a command up by its menu item and returns a copy. An unknown name throws, which fails the
// test instead of running nothing.
Command Find(const char* item) {
  for (const Command& c : PlayoffCommands())
    if (c.MenuItem == item) return c;
  throw std::logic_error(item);
}

TEST_F(PlayoffWindows, PlayoffCommandAsksBeforeAProvisionalAndANewPairing) {
  Tournament(2);
  FakeHost host(m, p);
  // Cancel answers the question about a provisional pairing, asked because two of three rounds are
  // played; no window may open.
  p.Answers.push_back(MsgAnswer::Cancel);
  RunCommand(Find("playoff"), host);
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Title, "Single-elimination pairing");
  EXPECT_EQ(host.FindChildForm(QString::fromLatin1(FormName::Playoff)), nullptr);

  // With the Swiss part complete that first question falls away, and the existing pairing file
  // raises the other one. Messages keeps counting, so the new one is at index 1.
  Tournament(3);
  std::ofstream(dir / "K417elim.dat") << "4\r\n";
  p.Answers.push_back(MsgAnswer::Ok);
  RunCommand(Find("playoff"), host);
  ASSERT_EQ(p.Messages.size(), 2u);
  EXPECT_EQ(p.Messages[1].Title, "New single-elimination pairing");
  EXPECT_TRUE(p.Messages[1].Beep);
  EXPECT_NE(host.FindChildForm(QString::fromLatin1(FormName::Playoff)), nullptr);
}

TEST_F(PlayoffWindows, PlayoffCommandNeedsACompletedRound) {
  // Players are entered but no table is played, so there are no standings to pair from.
  TournamentBuilder b(m, "K417");
  b.Players(6).Rounds(3);
  FakeHost host(m, p);
  p.Expect("No rounds completed yet");
  RunCommand(Find("playoff"), host);
  EXPECT_EQ(p.MessageTexts(), std::vector<std::string>{"No rounds completed yet"});
}

TEST_F(PlayoffWindows, ResultCommandWithoutAPairing) {
  Tournament(2);
  FakeHost host(m, p);
  p.Expect("Please make the pairing first\rfrom menu 'Perform'");
  RunCommand(Find("R_playoff"), host);
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text, "Please make the pairing first\rfrom menu 'Perform'");
  EXPECT_EQ(p.Messages[0].Title, "No players for playoff");
  EXPECT_EQ(p.Messages[0].Icon, MsgIcon::Information);
  EXPECT_EQ(host.FindChildForm(QString::fromLatin1(FormName::Playoff)), nullptr);

  // Once all rounds are played the same command still reports the lack of a pairing, but then
  // opens the pairing window.
  Tournament(3);
  p.Expect("Please make the pairing first");
  RunCommand(Find("R_playoff"), host);
  ASSERT_EQ(p.Messages.size(), 2u);
  EXPECT_NE(host.FindChildForm(QString::fromLatin1(FormName::Playoff)), nullptr);

  // Now the file exists, and setting the completed rounds back to 2 of 3 leaves the unfinished
  // tournament as the reason to refuse.
  std::ofstream(dir / "K417elim.dat") << "4\r\n";
  m.T.Round.RoundsCompleted = 2;
  p.Expect("According to Setup the tournament is not completed yet");
  RunCommand(Find("R_playoff"), host);
  EXPECT_EQ(p.Messages.size(), 3u);
}

TEST_F(PlayoffWindows, DoubleTotalCommandsGates) {
  Tournament(3);
  FakeHost host(m, p);
  p.Expect("This is not the second tournament of a double tournament");
  p.Expect("This is not the second tournament of a double tournament");
  p.Expect("This printout is available from round 3");
  RunCommand(Find("vis_double"), host);
  RunCommand(Find("print_double"), host);
  // As the second of a double tournament the first check is passed, and two completed rounds then
  // fall short of the three that the printout needs.
  m.T.Round.DoubleRole = 2;
  m.T.Round.PartnerCode = "A100";
  m.T.Round.RoundsCompleted = 2;
  RunCommand(Find("print_double"), host);
  EXPECT_EQ(p.MessageTexts(),
            (std::vector<std::string>{"This is not the second tournament of a double tournament",
                                      "This is not the second tournament of a double tournament",
                                      "This printout is available from round 3"}));
}

}  // namespace
}  // namespace tavrock
