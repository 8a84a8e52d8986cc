// The player entry window and the pre-registration import window on the
// offscreen platform, built on a fake host and driven by objectName.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/files/atomic_file.h"
#include "fake_host.h"
#include "messages/message_names.h"
#include "messages/message_table.h"
#include "platform/qt/text_convert.h"
#include "players/windows/frm_spildisk.h"
#include "players/windows/frm_spillere.h"
#include "players/windows/players_commands.h"
#include "scripted_platform.h"
#include "test_dir.h"
#include "tournament_builder.h"
#include "widgets/twips.h"

namespace tavrock {
namespace {

namespace fs = std::filesystem;
using testing::FakeHost;
using testing::TournamentBuilder;

// Throws when the control is missing, so the test fails with the control's name instead of
// crashing on a null pointer. The type has to match as well as the name.
template <typename T>
T* Find(QWidget* form, const char* name) {
  T* control = form->findChild<T*>(QString::fromLatin1(name));
  if (control == nullptr) throw std::runtime_error(std::string("no control ") + name);
  return control;
}

// Types text as a user would. setText alone does not emit textEdited, so the signal is sent by
// hand to run the form's check of the input.
void Type(QWidget* form, const char* box, const std::string& text) {
  auto* edit = Find<QLineEdit>(form, box);
  edit->setText(ToQString(text));
  emit edit->textEdited(edit->text());
}

// sendEvent delivers the key at once, so its effect can be checked on the next line without
// running the event loop.
void PressReturn(QWidget* control) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(control, &press);
}

// The windows are built on a fake host in place of the main window, which lets a test look at the
// steps that a form asks of its host. The host is declared last and so goes before the model and
// the platform.
class PlayerWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = tavrock::testing::UniqueTestDir("tavrock_playerwin_");
    m.DataDir = dir.string() + "/";
  }
  void TearDown() override {
    host.reset();
    QApplication::processEvents();
    fs::remove_all(dir);
  }
  // The tournament must be in the model before this call, since the form takes its first contents
  // from there. Activate is called directly, as no main window is there to do it.
  frmSpillere* OpenEntry() {
    host = std::make_unique<FakeHost>(m, p);
    auto* form = host->Open(new frmSpillere(*host));
    form->Activate();
    return form;
  }
  // Gives an empty string when the file does not exist. Binary mode keeps the \r\n line ends,
  // which the comparisons include.
  std::string Read(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void Write(const std::string& name, const std::string& content) const {
    std::ofstream out(dir / name, std::ios::binary);
    out << content;
  }

  fs::path dir;
  Model m;
  ScriptedPlatform p;
  std::unique_ptr<FakeHost> host;
};

TEST_F(PlayerWindows, OpensUnderItsNameAtLeastItsStatedSize) {
  TournamentBuilder b(m, "K417");
  frmSpillere* form = OpenEntry();
  EXPECT_EQ(form->objectName(), QStringLiteral("frmSpillere"));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Players: Data Entry"));
  EXPECT_GE(form->width(), TwipsToPixels(10095) - 20);
  EXPECT_GE(form->height(), TwipsToPixels(5520) - 40);
  EXPECT_TRUE(Find<QRadioButton>(form, "Option4")->isChecked());
  EXPECT_TRUE(Find<QCheckBox>(form, "Check1")->isChecked());
  EXPECT_EQ(Find<QLineEdit>(form, "Text1")->text(), QStringLiteral("1"));
  EXPECT_TRUE(Find<QLineEdit>(form, "Text3")->isHidden());  // not sanctioned
  EXPECT_TRUE(Find<QLineEdit>(form, "Text4")->isHidden());  // not rating-adjusting
  for (const char* name : {"Text2", "Text9", "List1", "List2", "Command1", "Command2", "Option1", "Option2",
                           "Option3", "Option5", "Option6", "Check2", "Label2", "Label9", "Label10"})
    EXPECT_FALSE(Find<QWidget>(form, name)->isHidden()) << name;
}

// One Return enrols the player, writes the file, moves the number box from 1 to 2 and empties the
// name box for the next entry. The file is written at once because Auto Save is on when the window
// opens.
TEST_F(PlayerWindows, ReturnInTheNameBoxEnrolsAndTheListShowsTheRow) {
  TournamentBuilder b(m, "K417");
  frmSpillere* form = OpenEntry();
  Type(form, "Text2", "Anne Hansen");
  PressReturn(Find<QLineEdit>(form, "Text2"));
  auto* list = Find<QListWidget>(form, "List1");
  ASSERT_EQ(list->count(), 1);
  // The name is padded to 23 characters, 11 letters and 12 spaces here, so that the numbers line
  // up in the list.
  EXPECT_EQ(FromQString(list->item(0)->text()),
            "Anne Hansen" + std::string(12, ' ') + "   1" + std::string(13, ' ') + "    0");
  EXPECT_EQ(list->currentRow(), 0);
  EXPECT_EQ(Find<QLineEdit>(form, "Text1")->text(), QStringLiteral("2"));
  EXPECT_EQ(Find<QLineEdit>(form, "Text2")->text(), QString());
  EXPECT_EQ(Find<QLineEdit>(form, "Text6")->text(), QStringLiteral("1"));
  EXPECT_EQ(Read("K417delt.dat"), "1,\"Anne Hansen\",0,0,0,\"\",0\r\n");
}

// A late enrolment that cannot be saved (a directory where the player-round
// file goes): the error shows, not "Late player enrolled"; the window shows
// the field as before the Return, the name still typed, and no file changed.
TEST_F(PlayerWindows, ALateEnrolmentThatCannotBeSavedLeavesTheWindowAsBefore) {
  TournamentBuilder b(m, "K417");
  b.Players(9);
  // Round 1 is paired but not played: 1-2, 3-4, 5-6 and 7-8, with player 9 left over for the bye.
  // A new player is therefore a late one.
  for (int a = 1; a <= 7; a += 2) b.PendingTable(1, a, a + 1);
  b.Bye(1, 9);
  ASSERT_TRUE(testing::SaveAll(m, p));
  // The directory takes the file's place after the save, so the other files exist with known
  // contents while a write to this one fails.
  fs::remove(dir / "K417skem.dat");
  fs::create_directory(dir / "K417skem.dat");
  const std::string players = Read("K417delt.dat");
  const std::string matches = Read("K417kamp.dat");
  frmSpillere* form = OpenEntry();
  auto* list = Find<QListWidget>(form, "List1");
  const int rows = list->count();
  const QString number = Find<QLineEdit>(form, "Text1")->text();
  Type(form, "Text2", "Late Comer");
  // Answers the question that a late enrolment asks before it is carried out.
  p.Inputs = {std::string("2")};
  p.Messages.clear();
  p.Expect(SystemErrorText(EISDIR));
  PressReturn(Find<QLineEdit>(form, "Text2"));
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text, SystemErrorText(EISDIR));
  EXPECT_EQ(m.T.PlayerCount, 9);
  EXPECT_EQ(list->count(), rows);
  EXPECT_EQ(Find<QLineEdit>(form, "Text1")->text(), number);
  EXPECT_EQ(Find<QLineEdit>(form, "Text2")->text(), QStringLiteral("Late Comer"));
  EXPECT_EQ(Find<QLineEdit>(form, "Text6")->text(), QStringLiteral("9"));
  EXPECT_EQ(Read("K417delt.dat"), players);
  EXPECT_EQ(Read("K417kamp.dat"), matches);
}

// Names are stored between quote marks, as in 1,"Anne Hansen", so a quote inside one would end the
// field too early. It is taken out while typing, with a beep and no message.
TEST_F(PlayerWindows, AQuoteTypedInABoxIsRefusedAtOnce) {
  TournamentBuilder b(m, "K417");
  frmSpillere* form = OpenEntry();
  Type(form, "Text2", "Jo\"e");
  EXPECT_EQ(Find<QLineEdit>(form, "Text2")->text(), QStringLiteral("Joe"));
  EXPECT_EQ(p.Beeps, 1);
}

TEST_F(PlayerWindows, RightButtonDeletesThePreRegistrationUnderThePointer) {
  TournamentBuilder b(m, "K417");
  Write("K417delt.pre", "\"Al\",0,0,\" \",0\r\n\"Bo\",0,0,\" \",0\r\n\"Cy\",0,0,\" \",0\r\n");
  frmSpillere* form = OpenEntry();
  auto* list = Find<QListWidget>(form, "List2");
  ASSERT_EQ(list->count(), 3);
  // The current row is Al while the pointer will be over Cy. That shows that the row under the
  // pointer is deleted and not the selected one.
  list->setCurrentRow(0);
  const QPoint over = list->visualItemRect(list->item(2)).center();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(over), QPointF(list->viewport()->mapToGlobal(over)),
                    Qt::RightButton, Qt::RightButton, Qt::NoModifier);
  // A list view gets its mouse events through its viewport, so the event is sent there and uses
  // the viewport's coordinates.
  QApplication::sendEvent(list->viewport(), &press);
  ASSERT_EQ(list->count(), 2);
  EXPECT_TRUE(list->item(1)->text().startsWith(QStringLiteral("Bo")));
  EXPECT_EQ(Read("K417delt.pre"), "\"Al\",0,0,\" \",0\r\n\"Bo\",0,0,\" \",0\r\n");
  EXPECT_EQ(Find<QLineEdit>(form, "Text5")->text(), QStringLiteral("2"));
}

// With Auto Save off, Enter changes the model alone and no player file appears. Closing the window
// must then write it, or the entry would be lost.
TEST_F(PlayerWindows, TheCloseStepWritesAndShowsTheStatusWindow) {
  TournamentBuilder b(m, "K417");
  b.Players(2);
  frmSpillere* form = OpenEntry();
  Find<QCheckBox>(form, "Check1")->click();  // Auto Save off
  Type(form, "Text2", "Cy");
  Find<QPushButton>(form, "Command1")->click();
  EXPECT_FALSE(fs::exists(dir / "K417delt.dat"));
  Find<QPushButton>(form, "Command2")->click();
  QApplication::processEvents();
  EXPECT_NE(Read("K417delt.dat").find("3,\"Cy\""), std::string::npos);
  const auto& steps = host->Steps();
  EXPECT_NE(std::find(steps.begin(), steps.end(), "status"), steps.end());
  EXPECT_EQ(host->FindChildForm(QStringLiteral("frmSpillere")), nullptr);
}

TEST_F(PlayerWindows, OnceARoundIsCompleteThePreRegistrationPartIsHidden) {
  TournamentBuilder b(m, "K417", testing::Scoring::PointConversion);
  // Four players with results at both tables, so round 1 is complete. From then on nobody can be
  // enrolled, and the option for it jumps back to Option1 with a message.
  b.Players(4).Table(1, 1, 2, 2, 0).Table(1, 3, 4, 2, 1);
  frmSpillere* form = OpenEntry();
  EXPECT_TRUE(Find<QListWidget>(form, "List2")->isHidden());
  EXPECT_TRUE(Find<QLineEdit>(form, "Text8")->isHidden());
  EXPECT_TRUE(Find<QCheckBox>(form, "Check2")->isHidden());
  EXPECT_TRUE(Find<QRadioButton>(form, "Option1")->isChecked());
  EXPECT_EQ(Find<QRadioButton>(form, "Option2")->text(), QStringLiteral("&Drop-Out"));
  EXPECT_EQ(Find<QLabel>(form, "Label6")->text(), QStringLiteral(" Active players"));
  p.Expect(GetMessage(MsgYouCanNotEnrollPlayers_395, 1));
  Find<QRadioButton>(form, "Option4")->click();
  EXPECT_EQ(p.MessageTexts(), std::vector<std::string>{GetMessage(MsgYouCanNotEnrollPlayers_395, 1)});
  EXPECT_TRUE(Find<QRadioButton>(form, "Option1")->isChecked());
}

TEST_F(PlayerWindows, GermanCaptions) {
  TournamentBuilder b(m, "K417");
  // The language is set before the form is built, because the captions are chosen while it is set
  // up.
  m.Language = 2;
  frmSpillere* form = OpenEntry();
  EXPECT_EQ(FromQString(form->windowTitle()), GetMessage(MsgPlayersDataEntry, 2));
  EXPECT_EQ(FromQString(Find<QPushButton>(form, "Command1")->text()), GetMessage(MsgEnter, 2));
}

TEST_F(PlayerWindows, ImportFromAFileAndItsRefusalWhileTheEntryWindowIsOpen) {
  TournamentBuilder b(m, "K417");
  Write("club.txt", "Anne\r\nBo\r\n");
  host = std::make_unique<FakeHost>(m, p);
  auto* disk = host->Open(new frmSpildisk(*host));
  EXPECT_TRUE(Find<QLabel>(disk, "Label2")->text().contains(QStringLiteral("Player record:    Name")));
  p.Files.push_back((dir / "club.txt").string());
  p.Expect("2 Players successfully pre-registered\rPlease check list of pre-registered players");
  Find<QPushButton>(disk, "Command1")->click();
  // A line with just a name becomes a full record, with 0 for the missing numbers and a blank for
  // the member number.
  EXPECT_EQ(Read("K417delt.pre"), "\"Anne\",0,0,\" \",0\r\n\"Bo\",0,0,\" \",0\r\n");

  p.Files.push_back(std::nullopt);  // Cancel: nothing happens
  const std::size_t shown = p.Messages.size();
  Find<QPushButton>(disk, "Command1")->click();
  EXPECT_EQ(p.Messages.size(), shown);

  // The entry window keeps its own copy of the pre-registrations and writes it when it closes, so
  // an import done meanwhile would be overwritten. The import therefore refuses while that window
  // is open.
  host->Open(new frmSpillere(*host));
  p.Expect("Please close the window \"Players: Data Entry\" first.");
  Find<QPushButton>(disk, "Command1")->click();  // refused before the dialog
  EXPECT_EQ(p.Messages.size(), shown + 1);
  EXPECT_TRUE(p.Files.empty());
}

TEST_F(PlayerWindows, CommandGates) {
  TournamentBuilder b(m, "K417");
  const CommandTable table = PlayerCommands();
  const auto pln =
      std::find_if(table.begin(), table.end(), [](const Command& c) { return c.MenuItem == "mnu_pln"; });
  const auto pld =
      std::find_if(table.begin(), table.end(), [](const Command& c) { return c.MenuItem == "mnu_pld"; });
  ASSERT_NE(pln, table.end());
  ASSERT_NE(pld, table.end());
  m.T.Round.CurrentRound = 1;
  // The gates are checked in order and the first one that fails supplies the message; null means
  // that the command may run. With round 1 under way pre-registration is refused while the entry
  // window still opens.
  EXPECT_EQ(FirstFailingGate(m, pld->Gates)->Message, MsgYouCanNotPreRegister_107);
  EXPECT_EQ(FirstFailingGate(m, pln->Gates), nullptr);
  // Without an open tournament the entry window is refused too, this time with a beep.
  m.T.TournamentOpen = 0;
  ASSERT_NE(FirstFailingGate(m, pln->Gates), nullptr);
  EXPECT_TRUE(FirstFailingGate(m, pln->Gates)->Beep);
}

}  // namespace
}  // namespace tavrock
