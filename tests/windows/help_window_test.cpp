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
#include "widgets/twips.h"

namespace tavrock {
namespace {

constexpr int German = 2;
constexpr int French = 3;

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
  // The list's height for a frame of that height: less 550 twips, inside the
  // window, never below zero.
  int ExpectedListHeight() const {
    return std::max(
        0, std::min(Frame()->height() - TwipsToPixels(550), HelpForm()->height() - TwipsToPixels(120)));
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

  // 7600 by 6435 twips at top 900, centred across the screen; wider only
  // when the platform's font needs it for the longest line.
  EXPECT_GE(Frame()->width(), TwipsToPixels(7600));
  EXPECT_EQ(Frame()->width(), help->MaxFrameWidth());
  EXPECT_EQ(Frame()->height(), TwipsToPixels(6435));
  EXPECT_EQ(Frame()->y(), TwipsToPixels(900));
  EXPECT_EQ(Frame()->x(), (window->screen()->geometry().width() - Frame()->width()) / 2);
  EXPECT_EQ(List()->geometry().topLeft(), QPoint(TwipsToPixels(120), TwipsToPixels(120)));
  EXPECT_GE(List()->width(), TwipsToPixels(7215));
  EXPECT_EQ(List()->height(), ExpectedListHeight());
  EXPECT_GT(List()->height(), 0);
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
  const int widest = HelpForm()->MaxFrameWidth();
  const int listWidth = List()->width();

  Frame()->resize(widest + 150, 700);
  EXPECT_EQ(Frame()->width(), widest);
  EXPECT_EQ(Frame()->height(), 700);
  EXPECT_EQ(List()->height(), ExpectedListHeight());
  EXPECT_GT(List()->height(), 429 - TwipsToPixels(550));

  // Narrower without limit; the list keeps its width and is cut on the right.
  Frame()->resize(200, 300);
  EXPECT_EQ(Frame()->width(), 200);
  EXPECT_EQ(List()->width(), listWidth);
  EXPECT_EQ(List()->height(), ExpectedListHeight());

  // Lower than 550 twips: the list has no room and stays at zero.
  Frame()->resize(200, 20);
  EXPECT_EQ(List()->height(), 0);

  // Minimised nothing changes; restored, the list follows the height again.
  Frame()->resize(400, 500);
  const int restoredHeight = List()->height();
  Frame()->showMinimized();
  QApplication::processEvents();
  EXPECT_EQ(List()->height(), restoredHeight);
  Frame()->showNormal();
  QApplication::processEvents();
  EXPECT_EQ(Frame()->height(), 500);
  EXPECT_EQ(List()->height(), ExpectedListHeight());
}

TEST_F(HelpWindowTest, CopyToClipboardTakesTheSelectedHelpLines) {
  Choose(0);
  // Right after the fill: the twenty headings with their leading blanks.
  window->MenuItem(QStringLiteral("mnu_copyc"))->trigger();
  std::vector<std::string> headings;
  for (int row : ReadMeHeadingRows(english)) headings.push_back(english[static_cast<std::size_t>(row)].Text);
  EXPECT_EQ(platform.Clipboard, ListClipboardText(headings));
  EXPECT_EQ(platform.Clipboard.substr(0, 2 + 40 + 15), "\r\n" + std::string(40, ' ') + "1. Introduction");
  ASSERT_FALSE(platform.Messages.empty());
  EXPECT_EQ(platform.Messages.back().Text, GetMessage(MsgSelectedLinesCopiedToThe, 1));

  // Lines the user chose.
  List()->clearSelection();
  const int row = ReadMeTopRow(english, 23);
  for (int i = row; i < row + 3; ++i) List()->item(i)->setSelected(true);
  window->MenuItem(QStringLiteral("mnu_copyc"))->trigger();
  EXPECT_EQ(platform.Clipboard, ListClipboardText({english[static_cast<std::size_t>(row)].Text,
                                                   english[static_cast<std::size_t>(row) + 1].Text,
                                                   english[static_cast<std::size_t>(row) + 2].Text}));
}

}  // namespace
}  // namespace tavrock
