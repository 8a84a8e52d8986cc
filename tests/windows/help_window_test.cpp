// The help window Help on the main window: opened from the ReadMe items at
// their chapter, filled once in English, empty in German and French, its
// snapping width, the list's height, and Edit, Copy to ClipBoard of its lines.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "core/clipboard_copy.h"
#include "core/model.h"
#include "help/readme_text.h"
#include "help/windows/help.h"
#include "messages/message_names.h"
#include "messages/message_table.h"
#include "platform/qt/text_convert.h"
#include "scripted_platform.h"

namespace tavrock {
namespace {

constexpr int German = 2;
constexpr int French = 3;

// The window's sizes in pixels, at 15 twips a pixel (96 dpi), rounded to the
// nearest pixel.
constexpr int kFrameHeight = 429;  // 6435 twips: 6435 / 15 = 429
constexpr int kFrameTop = 60;      // 900 twips: 900 / 15 = 60
constexpr int kListPlace = 8;      // 120 twips: 120 / 15 = 8, both left and top
// The list is the window's height less 550 twips: 550 / 15 = 36.7, so 37.
constexpr int kListHeight = 392;  // 6435 - 550 = 5885 twips: 5885 / 15 = 392.3
// The designed width, 7600 twips (7600 / 15 = 506.7, so 507) with a list of
// 7215 twips (7215 / 15 = 481), is widened by as much as the longest help
// line needs. Under the test fonts (Liberation Sans 9 pt) that line,
// " environment variable TAVROCK_DRIVE_A (by default the directory A inside
// the program directory);", measures 529 pixels (QFontMetrics of the list's
// font, horizontalAdvance, once by hand); the list adds 12 for its items'
// margins, 2 for its frame and 14 for its scroll bar: 529 + 28 = 557. The
// window grows by 557 - 481 = 76 to 507 + 76 = 583.
constexpr int kListWidth = 557;
constexpr int kFrameWidth = 583;

class HelpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    FillMessageTable();
    model.ProgramDir = dir.path().toStdString() + "/";
    window = std::make_unique<h1>(model, platform);
    window->resize(1280, 1000);
    window->show();
    FillReadMe(english, 1);
  }
  void TearDown() override {
    window.reset();
    QApplication::processEvents();
  }

  void Choose(int index) { window->MenuItem(QStringLiteral("rme_%1").arg(index))->trigger(); }
  Help* HelpForm() const { return qobject_cast<Help*>(window->FindChildForm(QStringLiteral("Help"))); }
  QMdiSubWindow* Frame() const { return qobject_cast<QMdiSubWindow*>(HelpForm()->parentWidget()); }
  QListWidget* List() const { return HelpForm()->List1(); }
  // The first visible line of the list.
  int TopRow() const {
    QApplication::processEvents();
    return List()->indexAt(QPoint(2, 2)).row();
  }
  std::vector<int> SelectedRows() const {
    std::vector<int> rows;
    for (int i = 0; i < List()->count(); ++i)
      if (List()->item(i)->isSelected()) rows.push_back(i);
    return rows;
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < List()->count(); ++i) lines.push_back(FromQString(List()->item(i)->text()));
    return lines;
  }
  QTemporaryDir dir;
  Model model;
  ScriptedPlatform platform;
  std::unique_ptr<h1> window;
  ReadMeList english;
};

TEST_F(HelpWindowTest, FirstCommandInEnglishOpensTheWholeTextAtItsChapter) {
  Choose(23);  // "Queries"
  Help* help = HelpForm();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->windowTitle(), QStringLiteral("ReadMe"));
  EXPECT_TRUE(Frame()->isVisible());
  EXPECT_EQ(window->mdiArea()->activeSubWindow(), Frame());
  EXPECT_FALSE(Frame()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

  // The whole help text, row for row, the twenty headings highlighted.
  std::vector<std::string> expected;
  for (const ReadMeItem& item : english) expected.push_back(item.Text);
  EXPECT_EQ(Lines(), expected);
  EXPECT_EQ(SelectedRows(), ReadMeHeadingRows(english));
  const int queries = ReadMeTopRow(english, 23);
  EXPECT_EQ(List()->item(queries)->text(), QString(40, QLatin1Char(' ')) + QStringLiteral("16. Queries"));
  EXPECT_EQ(List()->item(queries)->data(Qt::UserRole).toInt(), 24);
  EXPECT_EQ(TopRow(), queries);

  // 7600 (widened for the longest line) by 6435 twips at top 900, centred
  // across the screen; the list at 120,120, 5885 twips high.
  EXPECT_EQ(Frame()->width(), kFrameWidth);
  EXPECT_EQ(Frame()->height(), kFrameHeight);
  EXPECT_EQ(Frame()->y(), kFrameTop);
  EXPECT_EQ(Frame()->x(), (window->screen()->geometry().width() - kFrameWidth) / 2);
  EXPECT_EQ(List()->geometry(), QRect(kListPlace, kListPlace, kListWidth, kListHeight));
  // No help line but the separators' rule of hyphens is cut on the right.
  const QFontMetrics metrics(List()->font());
  for (const ReadMeItem& item : english) {
    if (item.Text.find_first_not_of('-') != std::string::npos) {
      EXPECT_LE(metrics.horizontalAdvance(ToQString(item.Text)), List()->viewport()->width()) << item.Text;
    }
  }
  EXPECT_EQ(List()->selectionMode(), QAbstractItemView::ExtendedSelection);
  EXPECT_EQ(help->focusWidget(), List());
}

TEST_F(HelpWindowTest, LaterCommandOnlyScrollsAndKeepsTheUsersSelection) {
  Choose(0);
  EXPECT_EQ(TopRow(), 0);
  List()->clearSelection();
  List()->item(7)->setSelected(true);
  // Another child window over the help window.
  auto* other = new QWidget;
  other->setObjectName(QStringLiteral("Other"));
  window->AddChild(other);
  QMdiSubWindow* otherFrame = window->mdiArea()->activeSubWindow();
  ASSERT_NE(otherFrame, Frame());

  Choose(10);  // "Entry of Players (Keyboard)"
  EXPECT_EQ(TopRow(), ReadMeTopRow(english, 10));
  EXPECT_EQ(SelectedRows(), std::vector<int>{7});
  EXPECT_EQ(window->mdiArea()->activeSubWindow(), otherFrame);
  EXPECT_EQ(static_cast<std::size_t>(List()->count()), english.size());

  // The last chapter: the list scrolls as far as it can, its heading as high
  // as the remaining lines allow.
  Choose(29);
  const int heading = ReadMeTopRow(english, 29);
  QApplication::processEvents();
  EXPECT_EQ(List()->verticalScrollBar()->value(), List()->verticalScrollBar()->maximum());
  EXPECT_LE(TopRow(), heading);
  EXPECT_TRUE(List()->viewport()->rect().intersects(List()->visualItemRect(List()->item(heading))));
  EXPECT_TRUE(
      List()->viewport()->rect().intersects(List()->visualItemRect(List()->item(List()->count() - 1))));

  // A separator's index scrolls nothing.
  const int before = TopRow();
  Choose(28);
  EXPECT_EQ(TopRow(), before);
}

TEST_F(HelpWindowTest, GermanAndFrenchOpenEmptyWithTheCatalogueCaption) {
  struct Case {
    int language;
    QString caption;
  };
  for (const Case& c : {Case{German, QStringLiteral("ReadMe")}, Case{French, QStringLiteral("Lisez-moi")}}) {
    SCOPED_TRACE(c.language);
    model.Language = c.language;
    Choose(5);
    ASSERT_NE(HelpForm(), nullptr);
    EXPECT_EQ(HelpForm()->windowTitle(), c.caption);
    EXPECT_EQ(HelpForm()->windowTitle(), ToQString(GetMessage(MsgReadMe, c.language)));
    EXPECT_EQ(List()->count(), 0);
    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_EQ(window->mdiArea()->activeSubWindow(), Frame());
    Choose(7);
    EXPECT_EQ(List()->count(), 0);
    Frame()->close();
    QApplication::processEvents();
    EXPECT_EQ(HelpForm(), nullptr);
  }
}

TEST_F(HelpWindowTest, EnglishTextStaysUntilTheWindowIsClosed) {
  Choose(3);
  window->SetLanguage(French);
  Choose(4);
  EXPECT_EQ(static_cast<std::size_t>(List()->count()), english.size());
  EXPECT_EQ(HelpForm()->windowTitle(), QStringLiteral("ReadMe"));
  EXPECT_EQ(TopRow(), ReadMeTopRow(english, 4));

  Frame()->close();
  QApplication::processEvents();
  Choose(4);
  ASSERT_NE(HelpForm(), nullptr);
  EXPECT_EQ(List()->count(), 0);
  EXPECT_EQ(HelpForm()->windowTitle(), QStringLiteral("Lisez-moi"));

  // The empty window is filled by the language current at the next command.
  window->SetLanguage(1);
  Choose(4);
  EXPECT_EQ(static_cast<std::size_t>(List()->count()), english.size());
  EXPECT_EQ(TopRow(), ReadMeTopRow(english, 4));
  EXPECT_EQ(SelectedRows().size(), 20u);
}

TEST_F(HelpWindowTest, WidthSnapsBackAndTheListFollowsTheHeight) {
  Choose(0);
  // Dragged wider and taller: the width snaps back, the list grows with the
  // height, 550 twips less (700 - 37).
  Frame()->resize(kFrameWidth + 150, 700);
  EXPECT_EQ(Frame()->width(), kFrameWidth);
  EXPECT_EQ(Frame()->height(), 700);
  EXPECT_EQ(List()->height(), 663);

  // Narrower without limit; the list keeps its width and is cut on the right.
  Frame()->resize(200, 300);
  EXPECT_EQ(Frame()->width(), 200);
  EXPECT_EQ(List()->width(), kListWidth);
  EXPECT_EQ(List()->height(), 263);  // 300 - 37

  // Lower than 550 twips: the list has no room and stays at zero.
  Frame()->resize(200, 20);
  EXPECT_EQ(List()->height(), 0);

  // Minimised nothing changes; restored, the list follows the height again.
  Frame()->resize(400, 500);
  EXPECT_EQ(List()->height(), 463);  // 500 - 37
  Frame()->showMinimized();
  QApplication::processEvents();
  EXPECT_EQ(List()->height(), 463);
  Frame()->showNormal();
  QApplication::processEvents();
  EXPECT_EQ(Frame()->height(), 500);
  EXPECT_EQ(List()->height(), 463);
}

TEST_F(HelpWindowTest, CopyToClipboardTakesTheSelectedHelpLines) {
  Choose(0);
  // Right after the fill: the twenty headings with their leading blanks.
  platform.Expect(GetMessage(MsgSelectedLinesCopiedToThe, 1));
  window->MenuItem(QStringLiteral("mnu_copyc"))->trigger();
  std::vector<std::string> headings;
  for (int row : ReadMeHeadingRows(english)) headings.push_back(english[static_cast<std::size_t>(row)].Text);
  EXPECT_EQ(platform.Clipboard, ListClipboardText(headings));
  EXPECT_EQ(platform.Clipboard.substr(0, 2 + 40 + 15), "\r\n" + std::string(40, ' ') + "1. Introduction");
  EXPECT_EQ(platform.MessageTexts(), std::vector<std::string>{GetMessage(MsgSelectedLinesCopiedToThe, 1)});

  // Lines the user chose.
  List()->clearSelection();
  const int row = ReadMeTopRow(english, 23);
  for (int i = row; i < row + 3; ++i) List()->item(i)->setSelected(true);
  platform.Expect(GetMessage(MsgSelectedLinesCopiedToThe, 1));
  window->MenuItem(QStringLiteral("mnu_copyc"))->trigger();
  EXPECT_EQ(platform.Clipboard, ListClipboardText({english[static_cast<std::size_t>(row)].Text,
                                                   english[static_cast<std::size_t>(row) + 1].Text,
                                                   english[static_cast<std::size_t>(row) + 2].Text}));
}

}  // namespace
}  // namespace tavrock
