// Every window of the program, opened through its menu item in the main
// window, in English, German and French: no caption, label or button text
// needs more room than its control has, no control runs outside its window
// and no window outside the main window's area.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "core/files/tournament_files.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/standings.h"
#include "messages/message_names.h"
#include "platform/qt/text_convert.h"
#include "scripted_platform.h"
#include "test_dir.h"
#include "tournament_builder.h"
#include "widgets/grid_view.h"

namespace tavrock {
namespace {

namespace fs = std::filesystem;
using testing::Scoring;
using testing::TournamentBuilder;

// ---- The check -------------------------------------------------------------------

std::string Name(const QWidget* w) {
  const QString name = w->objectName();
  return name.isEmpty() ? FromQString(QString::fromLatin1(w->metaObject()->className())) : FromQString(name);
}

std::string Size(QSize s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); }

// A control that lives inside another control (a list's scroll bars, a
// spin box's line edit) is that control's business.
bool InsideAControl(const QWidget* w, const QWidget* window) {
  for (const QWidget* p = w->parentWidget(); p != nullptr && p != window; p = p->parentWidget())
    if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p) ||
        qobject_cast<const QAbstractSpinBox*>(p))
      return true;
  return false;
}

QString Shown(QString text) { return text.remove(QLatin1Char('&')); }

// The room a control's text needs, or an empty size for a control without
// a text of the window's.
QSize Needed(const QWidget* w) {
  if (auto* push = qobject_cast<const QPushButton*>(w)) {
    if (push->text().isEmpty()) return {};
    // The text and the button's margins and frame; not the style's least
    // width of a button.
    const QFontMetrics fm(push->font());
    const QStyle* style = push->style();
    const int across = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push) / 2 +
                            style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, push));
    QSize text = fm.size(Qt::TextShowMnemonic, push->text());
    return {text.width() + across, text.height() + 4};
  }
  if (auto* button = qobject_cast<const QAbstractButton*>(w))
    return button->text().isEmpty() ? QSize() : button->sizeHint();
  if (auto* label = qobject_cast<const QLabel*>(w)) {
    if (label->text().isEmpty()) return {};
    if (label->wordWrap()) return {label->minimumSizeHint().width(), label->heightForWidth(label->width())};
    return label->sizeHint();
  }
  if (auto* box = qobject_cast<const QGroupBox*>(w)) {
    if (box->title().isEmpty()) return {};
    const QFontMetrics fm(box->font());
    return {fm.horizontalAdvance(Shown(box->title())) + 2 * fm.averageCharWidth(), fm.height()};
  }
  if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
    if (!edit->isReadOnly() || edit->text().isEmpty()) return {};
    const QMargins m = edit->textMargins();
    return {edit->fontMetrics().horizontalAdvance(edit->text()) + m.left() + m.right() + 6,
            edit->fontMetrics().height()};
  }
  return {};
}

// What the title bar of a child window leaves its caption.
int TitleRoom(QMdiSubWindow* frame) {
  QStyleOptionTitleBar option;
  option.initFrom(frame);
  option.text = frame->windowTitle();
  option.titleBarFlags = frame->windowFlags();
  option.subControls = QStyle::SC_All;
  const int height = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, frame);
  option.rect = QRect(0, 0, frame->width(), height);
  return frame->style()
      ->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, frame)
      .width();
}

// A grid's heads and cells that need more room than their columns have;
// its columns running past its right edge while the window could still grow
// (the window is narrower than the area); and a band of empty grid right of
// its last column.
void GridCuts(const GridView* grid, bool windowCanGrow, std::vector<std::string>& cuts) {
  const QAbstractItemModel* model = grid->model();
  const QHeaderView* heads = grid->horizontalHeader();
  const QHeaderView* rowHeads = grid->verticalHeader();
  const QStyle* style = grid->style();
  const int headMargins = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, heads);
  const int cellMargins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
  const QFontMetrics headFont(heads->font());
  const QFontMetrics cellFont(grid->font());
  const std::string name = Name(grid);
  auto cut = [&](const std::string& what, const QString& text, int needed, int has) {
    if (needed > has)
      cuts.push_back(name + " " + what + " \"" + FromQString(text) + "\" needs " + std::to_string(needed) +
                     " px, has " + std::to_string(has));
  };
  for (int c = 0; c < model->columnCount(); ++c) {
    const int width = grid->columnWidth(c);
    if (heads->isVisible()) {
      const QString head = model->headerData(c, Qt::Horizontal).toString();
      cut("head of column " + std::to_string(c), head, headFont.size(0, head).width() + headMargins, width);
    }
    for (int r = 0; r < model->rowCount(); ++r) {
      const QString text = model->data(model->index(r, c)).toString();
      cut("cell " + std::to_string(r) + "," + std::to_string(c), text,
          cellFont.horizontalAdvance(text) + cellMargins, width);
    }
  }
  if (rowHeads->isVisible())
    for (int r = 0; r < model->rowCount(); ++r) {
      const QString text = model->headerData(r, Qt::Vertical).toString();
      cut("fixed cell of row " + std::to_string(r), text, headFont.horizontalAdvance(text) + headMargins,
          rowHeads->width());
    }
  const int columns = heads->length();
  const int room = grid->viewport()->width();
  if (windowCanGrow && columns > room)
    cuts.push_back(name + " columns need " + std::to_string(columns) + " px, the grid shows " +
                   std::to_string(room));
  if (columns < room - 1)
    cuts.push_back(name + " has an empty band of " + std::to_string(room - columns) +
                   " px right of its columns");
}

// Every text of the window that needs more room than it has, every control
// outside its window, the window outside the area.
std::vector<std::string> Cuts(QWidget* form, QWidget* area) {
  std::vector<std::string> cuts;
  auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget());
  const bool windowCanGrow = frame == nullptr || frame->width() < area->width();
  for (const GridView* grid : form->findChildren<GridView*>())
    if (grid->isVisibleTo(form)) GridCuts(grid, windowCanGrow, cuts);
  if (frame != nullptr) {
    const int needed = QFontMetrics(frame->font()).horizontalAdvance(frame->windowTitle());
    if (TitleRoom(frame) < needed)
      cuts.push_back("caption \"" + FromQString(frame->windowTitle()) + "\" needs " + std::to_string(needed) +
                     " px, has " + std::to_string(TitleRoom(frame)));
    if (!area->rect().contains(frame->geometry()))
      cuts.push_back("window at " + std::to_string(frame->x()) + "," + std::to_string(frame->y()) + " " +
                     Size(frame->size()) + " outside the area " + Size(area->size()));
  }
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(form) || InsideAControl(w, form)) continue;
    const QSize needed = Needed(w);
    if (needed.isValid() && (needed.width() > w->width() || needed.height() > w->height()))
      cuts.push_back(Name(w) + " \"" + FromQString(Shown(w->property("text").toString())) + "\" needs " +
                     Size(needed) + ", has " + Size(w->size()));
    const QWidget* parent = w->parentWidget();
    if (needed.isValid() && parent != nullptr)
      for (QWidget* other : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (other != w && other->isVisibleTo(form) && !qobject_cast<QGroupBox*>(other) &&
            other->geometry().intersects(w->geometry()))
          cuts.push_back(Name(w) + " overlaps " + Name(other));
    if (parent != nullptr && !parent->rect().contains(w->geometry()))
      cuts.push_back(Name(w) + " at " + std::to_string(w->x()) + "," + std::to_string(w->y()) + " " +
                     Size(w->size()) + " outside " + Name(parent) + " " + Size(parent->size()));
  }
  return cuts;
}

// ---- The desk ---------------------------------------------------------------------

// The tournaments the windows are opened on: 16 players under point
// conversion, sanctioned, three rounds planned.
enum class Stage {
  None,           // no tournament open
  NoRound,        // no round drawn
  Pending,        // round 1 complete, round 2 drawn without results
  PendingWinPct,  // the same under the win-percentage method
  BetweenRounds,  // round 1 complete
  Complete,       // the three rounds complete
  DoubleSecond,   // the second tournament of a double, its three rounds complete
};

class Desk {
 public:
  // mainSize: the main window's outer size.
  Desk(Stage stage, int language, QSize mainSize = QSize(1024, 768))
      : dir_(testing::UniqueTestDir("tavrock_texts_")) {
    m_.ProgramDir = dir_.string() + "/";
    m_.DataDir = m_.ProgramDir;
    m_.Language = language;
    // The tournament keeps the language it is built in; opening switches to it.
    if (stage != Stage::None) Build(stage);
    w_ = std::make_unique<h1>(m_, p_);
    w_->resize(mainSize);
    w_->StartUp(false);
    w_->SetLanguage(language);
    w_->show();
    if (stage != Stage::None) {
      w_->OpenSelectedTournament({code_ + " Test Open"}, 0);
      EXPECT_EQ(m_.T.TournamentOpen, 1) << "the tournament did not open";
    }
    QApplication::processEvents();
  }
  ~Desk() {
    w_.reset();
    QApplication::processEvents();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  h1& Main() { return *w_; }
  Model& M() { return m_; }
  ScriptedPlatform& P() { return p_; }
  void Run(const char* item) {
    w_->RunMenuItem(QString::fromLatin1(item));
    QApplication::processEvents();
  }
  QWidget* Form(const char* name) const { return w_->FindChildForm(QString::fromLatin1(name)); }
  void Click(const char* window, const char* button) {
    QWidget* form = Form(window);
    ASSERT_NE(form, nullptr) << window;
    auto* b = form->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    b->click();
    QApplication::processEvents();
  }

 private:
  void Build(Stage stage) {
    code_ = stage == Stage::DoubleSecond ? "B201" : "K417";
    if (stage == Stage::DoubleSecond) {
      // The first tournament, complete, as the second's partner.
      TournamentBuilder first(m_, "B200", Scoring::PointConversion);
      first.Sanctioned("EV-7").Rounds(3).Players(16).FirstOfDouble("B201");
      Rounds(first, 3, false);
      ASSERT_TRUE(first.SaveAll(p_));
      // Its final standings, as its last round's recount leaves them.
      CalcStandings(m_);
      ASSERT_TRUE(SaveFinalStandings(m_, p_));
    }
    TournamentBuilder b(m_, code_, Scoring::PointConversion);
    b.Sanctioned("EV-7").Rounds(3).Players(16);
    if (stage == Stage::PendingWinPct) b.Tiebreak(WinPercentage);
    if (stage == Stage::DoubleSecond) b.SecondOfDouble("B200");
    const int complete = stage == Stage::NoRound                                    ? 0
                         : stage == Stage::Complete || stage == Stage::DoubleSecond ? 3
                                                                                    : 1;
    Rounds(b, complete, stage == Stage::Pending || stage == Stage::PendingWinPct);
    ASSERT_TRUE(b.SaveAll(p_));
    if (stage == Stage::DoubleSecond) {
      CalcStandings(m_);
      ASSERT_TRUE(SaveFinalStandings(m_, p_));
    }
  }
  // `complete` rounds with results, then one drawn without them when
  // `pending`. In each block of four players, round 1 pairs 1-2 and 3-4,
  // round 2 1-3 and 2-4, round 3 1-4 and 2-3: no rematch.
  static void Rounds(TournamentBuilder& b, int complete, bool pending) {
    static const int pairs[3][2][2] = {{{1, 2}, {3, 4}}, {{1, 3}, {2, 4}}, {{1, 4}, {2, 3}}};
    for (int r = 1; r <= complete + (pending ? 1 : 0); ++r)
      for (int block = 0; block < 4; ++block)
        for (const auto& pair : pairs[r - 1]) {
          const int a = 4 * block + pair[0], c = 4 * block + pair[1];
          if (r <= complete)
            b.Table(r, a, c, 2, block % 2);
          else
            b.PendingTable(r, a, c);
        }
  }

  fs::path dir_;
  Model m_;
  ScriptedPlatform p_;
  std::unique_ptr<h1> w_;
  std::string code_;
};

// ---- The windows ------------------------------------------------------------------

struct WindowCase {
  const char* Label;   // the case's name
  const char* Window;  // objectName of the window checked
  Stage On;
  std::function<void(Desk&)> Open;
};

std::function<void(Desk&)> Item(const char* item) {
  return [item](Desk& d) { d.Run(item); };
}

const std::vector<WindowCase>& Cases() {
  static const std::vector<WindowCase> cases = {
      {"Selection", "hovedmenu", Stage::None, [](Desk&) {}},
      {"Creation", "frmCreate", Stage::None,
       [](Desk& d) {
         d.P().Inputs.push_back("Test Open");
         d.Run("mnu_cnt");
       }},
      {"CreationSummary", "frmCreate", Stage::None,
       [](Desk& d) {
         d.P().Inputs = {"Test Open", "8", ""};
         d.Run("mnu_cnt");
         d.Click("frmCreate", "Command1");
       }},
      {"Status", "Status", Stage::Pending, [](Desk&) {}},
      {"Setup", "frmSetup", Stage::Pending, Item("mnu_su")},
      {"Staff", "cstaff", Stage::Pending, Item("mnu_chs")},
      {"TiebreakMethod", "frmTie", Stage::BetweenRounds, Item("mnu_chtie")},
      {"PlayerEntry", "frmSpillere", Stage::Pending, Item("mnu_pln")},
      {"PreRegistrationFile", "frmSpildisk", Stage::NoRound, Item("mnu_pld")},
      {"PlayerSearch", "search", Stage::Pending, Item("mnu_search")},
      {"PlayerList", "vis_sp", Stage::Pending, Item("vis_spillere")},
      {"FirstDraw", "frmRunde", Stage::NoRound, Item("the_draw")},
      {"Draw", "frmRunde", Stage::BetweenRounds, Item("the_draw")},
      {"RoundChoice", "wr", Stage::Pending, Item("vis_program1")},
      {"MatchProgramByTable", "frmM1", Stage::Pending,
       [](Desk& d) {
         d.Run("vis_program1");
         d.Click("wr", "Command1");
       }},
      {"MatchProgramByPlayer", "frmM2", Stage::Pending,
       [](Desk& d) {
         d.Run("vis_program2");
         d.Click("wr", "Command1");
       }},
      {"Remix", "freepair", Stage::Pending, Item("mnu_fp")},
      {"CompleteEntry", "freepair2", Stage::BetweenRounds,
       [](Desk& d) {
         d.P().Expect(Msg(d.M(), MsgThisOptionAllowsCompleteEntry) + "\r" +
                      Msg(d.M(), MsgThePurposeOfThisOption));
         d.Run("mnu_fp2");
       }},
      {"TableSwap", "switch", Stage::Pending, Item("ots")},
      {"Results", "frmResult", Stage::Pending, Item("kamp_res")},
      {"ResultsFile", "frmResDisk", Stage::Pending, Item("R_diskette")},
      {"Standings", "frmStilling", Stage::Pending, Item("vis_stilling")},
      {"SumOfRatios", "tie", Stage::Pending, Item("mnu_tie")},
      {"WinPercentage", "tie2", Stage::PendingWinPct, Item("mnu_tie")},
      {"Queries", "frmInq", Stage::Pending, Item("foresp")},
      {"MasterList", "frmMaster", Stage::Pending, Item("vis_master")},
      {"SanctionedReport", "frmTBreport", Stage::Complete, Item("vis_tbrapport")},
      {"Summary", "tsummary", Stage::Complete, Item("vis_ts")},
      {"SanctionedFiles", "frmTBFile", Stage::Complete, Item("tb_file")},
      {"Playoff", "frmPlayoff", Stage::Complete, Item("playoff")},
      {"PlayoffResults", "playoff2", Stage::Complete,
       [](Desk& d) {
         d.Run("playoff");
         QWidget* form = d.Form("frmPlayoff");
         ASSERT_NE(form, nullptr);
         form->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("4"));
         d.Click("frmPlayoff", "Command1");
         d.Click("frmPlayoff", "Command4");
       }},
      {"DoubleTotals", "frmDouble", Stage::DoubleSecond, Item("vis_double")},
      {"Help", "Help", Stage::Pending, Item("rme_1")},
  };
  return cases;
}

struct Param {
  std::size_t Case;
  int Language;
};

class WindowTexts : public ::testing::TestWithParam<Param> {};

// TAVROCK_WINDOW_PICTURES names a directory that keeps a picture of the main
// window with each case's window, for a look (run under Xvfb with
// QT_QPA_PLATFORM=xcb for the real platform's drawing).
TEST_P(WindowTexts, EveryTextHasTheRoomItNeeds) {
  const WindowCase& c = Cases()[GetParam().Case];
  Desk desk(c.On, GetParam().Language);
  c.Open(desk);
  QWidget* form = desk.Form(c.Window);
  ASSERT_NE(form, nullptr) << c.Window << " did not open; messages: "
                           << ::testing::PrintToString(desk.P().MessageTexts());
  const std::vector<std::string> cuts = Cuts(form, desk.Main().mdiArea()->viewport());
  EXPECT_TRUE(cuts.empty()) << ::testing::PrintToString(cuts);
  if (const char* keep = std::getenv("TAVROCK_WINDOW_PICTURES"))
    desk.Main().grab().save(
        QString::fromLocal8Bit(keep) + QLatin1Char('/') +
        QString::fromStdString(::testing::UnitTest::GetInstance()->current_test_info()->name())
            .section(QLatin1Char('/'), -1) +
        QStringLiteral(".png"));
}

// A window that fills its background (the grey report and view windows)
// shows it up to its right edge as the screen has it, not only as a fresh
// drawing of it would: a strip it grew by after it was first shown is
// painted too.
TEST_P(WindowTexts, TheWindowIsPaintedToItsRightEdge) {
  const WindowCase& c = Cases()[GetParam().Case];
  Desk desk(c.On, GetParam().Language);
  c.Open(desk);
  QWidget* form = desk.Form(c.Window);
  ASSERT_NE(form, nullptr) << c.Window;
  if (!form->autoFillBackground()) return;
  QApplication::processEvents();
  const QImage screen = desk.Main().screen()->grabWindow(desk.Main().winId()).toImage();
  const QColor background = form->palette().color(QPalette::Window);
  const int x = form->width() - 2;
  int unpainted = 0;
  for (int y = 0; y < form->height(); ++y) {
    if (form->childAt(x, y) != nullptr) continue;
    const QPoint at = form->mapTo(&desk.Main(), QPoint(x, y));
    if (screen.pixelColor(at) != background) ++unpainted;
  }
  EXPECT_EQ(unpainted, 0) << "pixels of the right edge not in the window's colour";
}

// On a main window narrower than a grid window's columns the window stays
// inside the main window's area and its grid scrolls; the columns keep the
// widths their texts need.
TEST(GridWindows, InANarrowMainWindowTheWindowStaysInsideAndItsGridScrolls) {
  for (const char* label :
       {"SanctionedReport", "MasterList", "MatchProgramByTable", "PlayerList", "DoubleTotals"}) {
    SCOPED_TRACE(label);
    const auto found = std::find_if(Cases().begin(), Cases().end(),
                                    [label](const WindowCase& c) { return std::string(c.Label) == label; });
    ASSERT_NE(found, Cases().end());
    std::vector<int> widths;
    for (const QSize main : {QSize(1024, 768), QSize(400, 600)}) {
      Desk desk(found->On, 2, main);
      found->Open(desk);
      QWidget* form = desk.Form(found->Window);
      ASSERT_NE(form, nullptr);
      QApplication::processEvents();
      const QWidget* area = desk.Main().mdiArea()->viewport();
      EXPECT_TRUE(area->rect().contains(form->parentWidget()->geometry()))
          << main.width() << ": " << form->parentWidget()->x() << " + " << form->parentWidget()->width()
          << " in " << area->width();
      auto* grid = form->findChild<GridView*>(QStringLiteral("Grid1"));
      ASSERT_NE(grid, nullptr);
      if (main.width() < 1024) {
        EXPECT_GT(grid->horizontalScrollBar()->maximum(), 0);
        std::vector<int> narrow;
        for (int c = 0; c < grid->Cols(); ++c) narrow.push_back(grid->ColWidthTwips(c));
        EXPECT_EQ(narrow, widths);
      } else {
        for (int c = 0; c < grid->Cols(); ++c) widths.push_back(grid->ColWidthTwips(c));
      }
    }
  }
}

std::vector<Param> AllParams() {
  std::vector<Param> params;
  for (std::size_t i = 0; i < Cases().size(); ++i)
    for (int language = 1; language <= 3; ++language) params.push_back({i, language});
  return params;
}

std::string ParamName(const ::testing::TestParamInfo<Param>& param) {
  static const char* const languages[] = {"", "English", "German", "French"};
  return std::string(Cases()[param.param.Case].Label) + "_" + languages[param.param.Language];
}

INSTANTIATE_TEST_SUITE_P(AllWindows, WindowTexts, ::testing::ValuesIn(AllParams()), ParamName);

}  // namespace
}  // namespace tavrock
