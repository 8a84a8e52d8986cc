// Windows loading in German or French take their captions from the
// catalogue; in English they keep their designed ones.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <memory>

#include "messages/message_names.h"
#include "messages/message_table.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/qt/text_convert.h"

namespace tavrock {
namespace {

void EnsureApplication() {
  // Qt allows one application object per process and needs it before the first widget, so an
  // existing one is reused.
  if (QApplication::instance() != nullptr) return;
  // QApplication keeps references to argc and argv, so they are static and live as long as the
  // application.
  static int argc = 1;
  static char name[] = "windows_tests";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
}

// The parent owns the new control and deletes it; the returned pointer is only for further use,
// such as nesting or changing a font.
template <typename T>
T* Add(QWidget* parent, const char* name, const char* designed) {
  auto* control = new T(parent);
  control->setObjectName(QString::fromLatin1(name));
  // Must be decided at compile time: QGroupBox has setTitle but no setText, and the other control
  // types are the reverse, so an ordinary if would not compile.
  if constexpr (std::is_same_v<T, QGroupBox>)
    control->setTitle(QString::fromLatin1(designed));
  else
    control->setText(QString::fromLatin1(designed));
  return control;
}

QString Text(QWidget* window, const char* name) {
  // Searches all descendants, so a check box inside Frame1 is found from the window. The window
  // itself is not searched, which matters when a child has the same name.
  QWidget* control = window->findChild<QWidget*>(QString::fromLatin1(name));
  // A cast of a null pointer gives null, so a control that was not found drops through to the
  // missing text and fails the comparison instead of crashing.
  if (auto* box = qobject_cast<QGroupBox*>(control)) return box->title();
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  return QStringLiteral("<missing>");
}

// A stand-in for the creation window with the controls the rule names.
std::unique_ptr<QWidget> CreationWindow() {
  // Owning the window is enough, since its children are deleted with it.
  auto window = std::make_unique<QWidget>();
  window->setObjectName(QStringLiteral("frmCreate"));
  window->setWindowTitle(QStringLiteral("Create a Tournament"));
  auto* frame = Add<QGroupBox>(window.get(), "Frame1", "Options");
  Add<QLabel>(window.get(), "Label1", "Half points need Point Conversion");
  Add<QPushButton>(window.get(), "Command1", "OK");
  Add<QPushButton>(window.get(), "Command2", "Cancel");
  Add<QCheckBox>(frame, "Check2", "Rating adjusting");  // nested in the frame
  Add<QCheckBox>(frame, "Check5", "UK Scoring");
  return window;
}

class CaptionsTest : public ::testing::Test {
 protected:
  // Runs before each test body, so the application exists before any widget is built; after the
  // first time it does nothing.
  void SetUp() override { EnsureApplication(); }
};

TEST_F(CaptionsTest, EnglishKeepsTheDesignedCaptions) {
  auto window = CreationWindow();
  // The number is the language: 1 English, 2 German, 3 French.
  ApplyCatalogueCaptions(window.get(), 1);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Create a Tournament"));
  EXPECT_EQ(Text(window.get(), "Check2"), QStringLiteral("Rating adjusting"));
  EXPECT_EQ(Text(window.get(), "Frame1"), QStringLiteral("Options"));
}

// Each expected text differs from the designed one, if only by an ampersand as in OK and &OK, so a
// caption left untouched fails. Qt returns the ampersand that marks the shortcut key as part of
// the text.
TEST_F(CaptionsTest, GermanTakesTheEntriesOfTheRule) {
  auto window = CreationWindow();
  ApplyCatalogueCaptions(window.get(), 2);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Tournament Creation"));
  EXPECT_EQ(Text(window.get(), "Frame1"), QStringLiteral("Check options"));
  EXPECT_EQ(Text(window.get(), "Label1"),
            QStringLiteral("If you plan to use half points you must check Point Conversion"));
  EXPECT_EQ(Text(window.get(), "Command1"), QStringLiteral("&OK"));
  EXPECT_EQ(Text(window.get(), "Command2"), QStringLiteral("&Cancel"));
  EXPECT_EQ(Text(window.get(), "Check2"), QStringLiteral("Rating Adjusting Tournament"));
  EXPECT_EQ(Text(window.get(), "Check5"), QStringLiteral("UK Scoring System"));
}

TEST_F(CaptionsTest, FrenchTakesItsOwnTextsAndTheFixedCheckBoxCaption) {
  auto window = CreationWindow();
  ApplyCatalogueCaptions(window.get(), 3);
  // Compared with the catalogue's own entry, so this check follows a change of wording there,
  // while the literals below do not.
  EXPECT_EQ(window->windowTitle(), ToQString(GetMessage(MsgTournamentCreation, 3)));
  EXPECT_EQ(Text(window.get(), "Command2"), QStringLiteral("&Annuler"));
  EXPECT_EQ(Text(window.get(), "Check2"), QStringLiteral("Ajustement de ratings"));
}

TEST_F(CaptionsTest, GermanOwnTextsAndTheFixedUnfinishedMark) {
  QWidget window;
  window.setObjectName(QStringLiteral("frmDouble"));
  // The window had no title, so the one checked next can only come from this call.
  ApplyCatalogueCaptions(&window, 2);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Doppel Turnier"));
  QWidget result;
  result.setObjectName(QStringLiteral("frmResult"));
  Add<QLabel>(&result, "Label2", "D");
  Add<QCheckBox>(&result, "Check1", "Outstanding");
  ApplyCatalogueCaptions(&result, 2);
  EXPECT_EQ(Text(&result, "Label2"), QStringLiteral("U"));
  EXPECT_EQ(Text(&result, "Check1"), QStringLiteral("&Outstanding Results"));
  // Applied on top of the German captions: U afterwards shows that French neither writes a text
  // for this label nor brings back the designed D.
  ApplyCatalogueCaptions(&result, 3);
  EXPECT_EQ(Text(&result, "Label2"), QStringLiteral("U"));  // French leaves it as it was
}

TEST_F(CaptionsTest, FrameSharingTheWindowsNameAndFontSize) {
  QWidget wr;
  wr.setObjectName(QStringLiteral("wr"));
  wr.setWindowTitle(QStringLiteral("Programs"));
  // Window and frame share the name wr, so the test tells whether each gets its own text: the
  // window its title, the frame its caption.
  Add<QGroupBox>(&wr, "wr", "Round?");
  ApplyCatalogueCaptions(&wr, 2);
  EXPECT_EQ(wr.windowTitle(), QStringLiteral("Match Programs"));
  EXPECT_EQ(Text(&wr, "wr"), QStringLiteral("Which round?"));

  QWidget selection;
  selection.setObjectName(QStringLiteral("hovedmenu"));
  auto* frame = Add<QGroupBox>(&selection, "Frame1", "Welcome");
  QFont font = frame->font();
  // Starts away from the expected 10, since a default font that already had that size would let
  // the check pass without any change.
  font.setPointSize(14);
  frame->setFont(font);
  ApplyCatalogueCaptions(&selection, 3);
  EXPECT_EQ(frame->font().pointSize(), 10);
  EXPECT_EQ(frame->title(), ToQString(GetMessage(MsgWelcomeToTavrock, 3)));
  EXPECT_EQ(selection.windowTitle(), ToQString(GetMessage(MsgSelectTournament, 3)));
}

TEST_F(CaptionsTest, MissingControlsAndUnknownWindowsArePassedOver) {
  QWidget window;
  window.setObjectName(QStringLiteral("frmInq"));
  // The only control in this window, so any other that the rule for frmInq names is absent and
  // must not stop the title and this caption from being set.
  auto* option = Add<QRadioButton>(&window, "Option4", "Drop-outs");
  ApplyCatalogueCaptions(&window, 2);
  EXPECT_EQ(option->text(), QStringLiteral("&Drop-outs"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Queries"));

  QWidget main;
  main.setObjectName(QStringLiteral("h1"));
  main.setWindowTitle(QStringLiteral("Tavrock"));
  // No rule applies to the name h1, so the title has to stay as set above.
  ApplyCatalogueCaptions(&main, 2);
  EXPECT_EQ(main.windowTitle(), QStringLiteral("Tavrock"));
  // Nothing is compared here; the test passes if a null window is tolerated without a crash.
  ApplyCatalogueCaptions(nullptr, 2);
}

}  // namespace
}  // namespace tavrock
