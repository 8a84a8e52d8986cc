/*
 * Takes the result of one table at a time, for the current round or an earlier one, and passes it
 * on to be stored. The round comes from option2_ and text1_, the table from text2_, and the scores
 * from text3_, text4_ and, with point conversion, text5_. Typing in a box triggers its change
 * step, which fills or checks other boxes; code that must not trigger one writes under quiet_.
 * Command1Click checks the complete entry again before storing it, and closing the window runs the
 * recount once.
 */
#include "results/windows/frm_result.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/files/setup_files.h"
#include "core/format_mask.h"
#include "core/messages.h"
#include "messages/message_names.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/qt/program_fonts.h"
#include "platform/qt/text_convert.h"
#include "results/result_entry.h"
#include "results/result_recording.h"
#include "results/result_saving.h"
#include "widgets/form_names.h"

using namespace tavrock;

namespace {

// Twips are 1/1440 inch, so the window is stated as about 5.9 by 4 inches.
constexpr int kWidthTwips = 8490;
constexpr int kHeightTwips = 5800;
const QColor kGrey(0xC0, 0xC0, 0xC0);

// A box's whole number: digits only, at most `length` of them.
std::optional<int> Whole(const QLineEdit* box, int length) {
  return ParseEnteredScore(FromQString(box->text()), length);
}

QString Upper(const QString& s) { return s.toUpper(); }

// Silences the change steps for the length of a scope, early returns included. A counter is used
// rather than a flag because scopes nest: Load holds one while ResetDrawn opens another through
// SetText, so the count goes 1, 2, 1 and the steps stay silent until Load ends. A copy would count
// down twice, hence the deleted copying.
class Quiet {
 public:
  explicit Quiet(int& counter) : counter_(counter) { ++counter_; }
  ~Quiet() { --counter_; }
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;

 private:
  int& counter_;
};

}  // namespace

frmResult::frmResult(WindowHost& host)
    : ChildForm(host, QString::fromLatin1(FormName::ResultEntry), QStringLiteral("Entry of Match Results")) {
  const QFont fixed = FixedFont(kWindowPoints);
  // The width allows one wide letter more than the limit, and at least three: a limit of 1 gives 3
  // letters, a limit of 3 gives 4.
  const auto lineEdit = [this](const char* name, int length) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(length);
    box->setFixedWidth(
        box->fontMetrics().horizontalAdvance(QString(std::max(length, 2) + 1, QLatin1Char('W'))) + 12);
    return box;
  };
  const auto label = [this](const char* name, const QString& text = QString()) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };

  auto* layout = new QVBoxLayout(this);

  // The round and the two switches.
  auto* roundRow = new QHBoxLayout;
  option1_ = new QRadioButton(QStringLiteral("&Current round"), this);
  option1_->setObjectName(QStringLiteral("Option1"));
  option2_ = new QRadioButton(QStringLiteral("&Previous round"), this);
  option2_->setObjectName(QStringLiteral("Option2"));
  option2_->setAutoFillBackground(true);
  text1_ = lineEdit("Text1", 2);
  pic1_ = label("Pic1");
  pic1_->setFrameShape(QFrame::Panel);
  pic1_->setMinimumWidth(pic1_->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 8);
  check2_ = new QCheckBox(QStringLiteral("&Auto Save back-up"), this);
  check2_->setObjectName(QStringLiteral("Check2"));
  check1_ = new QCheckBox(QStringLiteral("&Outstanding results"), this);
  check1_->setObjectName(QStringLiteral("Check1"));
  roundRow->addWidget(pic1_);
  roundRow->addWidget(option1_);
  roundRow->addWidget(option2_);
  roundRow->addWidget(text1_);
  roundRow->addStretch(1);
  roundRow->addWidget(check2_);
  roundRow->addWidget(check1_);
  layout->addLayout(roundRow);

  picture1_ = label("Picture1");
  picture1_->setFrameShape(QFrame::Panel);
  picture1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(picture1_);

  // The table, the name search and the scores.
  auto* entry = new QGridLayout;
  pic2_ = label("Pic2");
  text2_ = lineEdit("Text2", 3);
  text7_ = new QLineEdit(this);
  text7_->setObjectName(QStringLiteral("Text7"));
  // Used as a caption for the search box, so it takes neither typing nor focus.
  text7_->setReadOnly(true);
  text7_->setFocusPolicy(Qt::NoFocus);
  text6_ = lineEdit("Text6", 15);
  check3_ = new QCheckBox(QStringLiteral("Search"), this);
  check3_->setObjectName(QStringLiteral("Check3"));
  // Never shown to the user: its checked state is the flag for a name search in progress, which
  // the score steps read to decide where the focus goes.
  check3_->setVisible(false);
  entry->addWidget(pic2_, 0, 0);
  entry->addWidget(text2_, 0, 1);
  entry->addWidget(text7_, 0, 3);
  entry->addWidget(text6_, 0, 4);
  pic4_ = label("Pic4");
  pic5_ = label("Pic5");
  const int nameWidth = pic4_->fontMetrics().horizontalAdvance(QString(24, QLatin1Char('M')));
  pic4_->setMinimumWidth(nameWidth);
  pic5_->setMinimumWidth(nameWidth);
  pic4_->setFrameShape(QFrame::Panel);
  pic5_->setFrameShape(QFrame::Panel);
  text3_ = lineEdit("Text3", 2);
  text4_ = lineEdit("Text4", 2);
  label2_ = label("Label2", QStringLiteral("D"));
  text5_ = lineEdit("Text5", 1);
  pic8_ = label("Pic8", QStringLiteral("!"));
  pic8_->setStyleSheet(
      QStringLiteral("QLabel { color: white; background: red; font-weight: bold; padding: 0 4px; }"));
  pic8_->setVisible(false);
  auto* scores = new QHBoxLayout;
  scores->addWidget(pic4_);
  scores->addWidget(text3_);
  scores->addWidget(text4_);
  scores->addWidget(pic5_);
  scores->addWidget(label2_);
  scores->addWidget(text5_);
  scores->addStretch(1);
  entry->addLayout(scores, 1, 0, 1, 5);
  layout->addLayout(entry);

  label1_ = label("Label1");
  label1_->setFont(fixed);
  layout->addWidget(label1_);
  auto* lists = new QHBoxLayout;
  list1_ = new QListWidget(this);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->setFont(fixed);
  list2_ = new QListWidget(this);
  list2_->setObjectName(QStringLiteral("List2"));
  list2_->setFont(fixed);
  // A search can match several names, and Text6Change selects them together.
  list2_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lists->addWidget(list1_, 1);
  lists->addWidget(list2_, 2);
  layout->addLayout(lists, 1);

  auto* bottom = new QHBoxLayout;
  label3_ = label("Label3", QStringLiteral(" DblClick for cross reference and transfer of details "));
  command1_ = new QPushButton(QStringLiteral("&Enter"), this);
  command1_->setObjectName(QStringLiteral("Command1"));
  SetDefaultButton(command1_);
  command2_ = new QPushButton(QStringLiteral("Save and E&xit"), this);
  command2_->setObjectName(QStringLiteral("Command2"));
  bottom->addWidget(label3_);
  bottom->addStretch(1);
  bottom->addWidget(pic8_);
  bottom->addWidget(command1_);
  bottom->addWidget(command2_);
  layout->addLayout(bottom);

  // textChanged fires for text set by code as well as for typing, which is why the steps test
  // quiet_.
  connect(text1_, &QLineEdit::textChanged, this, &frmResult::Text1Change);
  connect(text2_, &QLineEdit::textChanged, this, &frmResult::Text2Change);
  connect(text3_, &QLineEdit::textChanged, this, &frmResult::Text3Change);
  connect(text4_, &QLineEdit::textChanged, this, &frmResult::Text4Change);
  connect(text5_, &QLineEdit::textChanged, this, &frmResult::Text5Change);
  connect(text6_, &QLineEdit::textChanged, this, &frmResult::Text6Change);
  // clicked, unlike toggled, is not emitted by setChecked. Load and Option2Click can therefore set
  // a button without running its step, and the event filter has to call Option1Click itself.
  connect(option1_, &QRadioButton::clicked, this, &frmResult::Option1Click);
  connect(option2_, &QRadioButton::clicked, this, &frmResult::Option2Click);
  connect(check1_, &QCheckBox::clicked, this, &frmResult::Check1Click);
  connect(check2_, &QCheckBox::clicked, this, [this] { text2_->setFocus(); });
  connect(list1_, &QListWidget::itemDoubleClicked, this, &frmResult::List1DblClick);
  connect(list2_, &QListWidget::itemDoubleClicked, this, &frmResult::List2DblClick);
  connect(command1_, &QPushButton::clicked, this, &frmResult::Command1Click);
  connect(command2_, &QPushButton::clicked, this, &frmResult::Command2Click);
  // A line edit has no clicked signal, so mouse presses reach the click steps through eventFilter;
  // the same goes for the labels below.
  for (QLineEdit* box : {text1_, text2_, text3_, text4_, text5_}) box->installEventFilter(this);
  // The entry's steps first: table, the two scores, the drawn duels, Enter;
  // then the rest from the top.
  SetTabOrder({text2_, text3_, text4_, text5_, command1_, command2_, option1_, option2_, text1_, check2_,
               check1_, text6_, list1_, list2_});
  for (QLabel* l : {pic1_, pic4_, pic5_}) l->installEventFilter(this);
}

bool frmResult::Converts() const { return model().T.Setup.PointConversion == 1; }

bool frmResult::Load() {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  Model& m = model();
  // Held to the end of Load, because the boxes are cleared directly below and their steps would
  // act on a half-filled window.
  Quiet quiet(quiet_);
  QString info;
  for (const std::string& line : ResultEntryInfoLines(m)) info += ToQString(line) + QLatin1Char('\n');
  info.chop(1);
  picture1_->setText(info);
  text5_->setVisible(Converts());
  label2_->setVisible(Converts());
  pic2_->setText(ToQString("    " + Msg(m, MsgTable)));
  text7_->setText(ToQString(Msg(m, MsgSearchName)));
  QFont searchFont = text7_->font();
  searchFont.setBold(m.Language != 3);
  text7_->setFont(searchFont);
  // Measured after the font is set, since bold text is wider.
  text7_->setFixedWidth(text7_->fontMetrics().horizontalAdvance(text7_->text()) + 16);
  label1_->setText(ToQString(" " + Msg(m, MsgTablePointsPlayers)));
  // The round buttons and the outstanding box must be set before FillResultEntryLists, which reads
  // them to choose the round and the tables.
  option1_->setChecked(true);
  check2_->setChecked(true);
  check1_->setChecked(true);
  FillResultEntryLists();
  list1_->setCurrentRow(-1);
  pic1_->setText(QString::number(m.T.Round.CurrentRound));
  text3_->clear();
  text4_->clear();
  ResetDrawn();
  // The boxes were built for two characters; the limit that applies depends on the tournament's
  // scoring.
  const int length = ScoreBoxLength(m.T);
  text3_->setMaxLength(length);
  text4_->setMaxLength(length);
  ApplyCatalogueCaptions(this, m.Language);
  SetStatedSize(kWidthTwips, kHeightTwips);
  CentreInHost();
  text2_->setFocus();
  return true;
}

void frmResult::Activate() {
  host().HideStatusWindow();
  text2_->setFocus();
}

void frmResult::RefreshAfterScoringSwitch(bool pointConversionOn) {
  FillResultEntryLists();
  Quiet quiet(quiet_);
  // Set directly rather than through ResetDrawn, which does nothing while conversion is off. Quiet
  // also covers the lines below, where a smaller limit may cut text that is already in a score
  // box.
  text5_->setText(QStringLiteral("0"));
  const int length = ScoreBoxLength(model().T);
  text3_->setMaxLength(length);
  text4_->setMaxLength(length);
  text5_->setVisible(pointConversionOn);
  label2_->setVisible(pointConversionOn);
}

// ---------------------------------------------------------------- lists

void frmResult::FillResultEntryLists() {
  const Tournament& t = model().T;
  Hourglass busy(platform());
  list1_->clear();
  list2_->clear();
  const bool earlier = option2_->isChecked();
  // An earlier round is listed without the outstanding filter. The box must be cleared before the
  // call below reads it.
  if (earlier) {
    Quiet quiet(quiet_);
    check1_->setChecked(false);
  }
  // Gives 0 when an earlier round is chosen but its number is missing or out of range.
  const int round = RoundShown();
  // The namespace is needed because this method hides the free function of the same name.
  const ResultEntryLists lists = tavrock::FillResultEntryLists(t, round, check1_->isChecked());
  for (const ResultEntryItem& line : lists.Tables) {
    // Passing the list to the constructor appends the item and makes the list its owner, so the
    // next clear() deletes it. Item pointers must not be kept across a refill.
    auto* item = new QListWidgetItem(ToQString(line.Text), list1_);
    // The table number travels with the item because the row cannot stand in for it: with tables
    // filtered out, row 0 may be table 7.
    item->setData(Qt::UserRole, line.Table);
  }
  for (const ResultEntryItem& name : lists.Names) {
    auto* item = new QListWidgetItem(ToQString(name.Text), list2_);
    item->setData(Qt::UserRole, name.Table);
  }
}

// Returns null when the table is not listed, for example because the outstanding filter has
// dropped it.
QListWidgetItem* frmResult::TableLine(int table) const {
  for (int i = 0; i < list1_->count(); ++i)
    if (list1_->item(i)->data(Qt::UserRole).toInt() == table) return list1_->item(i);
  return nullptr;
}

void frmResult::SetCurrentTableLine(int table) {
  QListWidgetItem* line = TableLine(table);
  if (line != nullptr)
    list1_->setCurrentItem(line);
  else
    list1_->setCurrentRow(-1);
}

void frmResult::ClearNames() {
  list2_->clearSelection();
  // NoUpdate moves the current row without touching the selection.
  list2_->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
}

// ---------------------------------------------------------------- the round

std::optional<int> frmResult::EarlierRound() const {
  // Valid numbers run from 1 to the round before the current one: in round 5 that is 1 to 4, and
  // in round 1 no number passes.
  const std::optional<int> round = Whole(text1_, 2);
  if (!round || *round < 1 || *round > model().T.Round.CurrentRound - 1) return std::nullopt;
  return round;
}

int frmResult::RoundShown() const {
  if (option2_->isChecked()) return EarlierRound().value_or(0);
  return model().T.Round.CurrentRound;
}

void frmResult::ResetDrawn() {
  if (Converts()) SetText(text5_, QStringLiteral("0"));
}

void frmResult::SetText(QLineEdit* box, const QString& text) {
  Quiet quiet(quiet_);
  box->setText(text);
}

void frmResult::Option2Click() {
  const Tournament& t = model().T;
  // The first round has no earlier one, so the choice jumps back. Checking option1_ unchecks
  // option2_, as radio buttons with the same parent exclude each other.
  if (t.Round.CurrentRound <= 1) {
    option1_->setChecked(true);
    return;
  }
  QPalette red = option2_->palette();
  red.setColor(QPalette::Window, Qt::red);
  option2_->setPalette(red);
  // Emptied quietly, so no change step runs in between. The lists are not refilled here; that
  // waits until Text1Change sees a valid round.
  for (QLineEdit* box : {text1_, text2_, text3_, text4_, text6_}) SetText(box, QString());
  ResetDrawn();
  pic1_->clear();
  pic4_->clear();
  pic5_->clear();
  text1_->setFocus();
}

void frmResult::Text1Change() {
  if (quiet_ > 0) return;
  // A round number has no meaning while the current round is chosen, so the typed text is removed.
  if (!option2_->isChecked()) {
    SetText(text1_, QString());
    text2_->setFocus();
    return;
  }
  // Runs at each keystroke: typing 12 in round 14 fills the lists for round 1 and then for round
  // 12.
  if (EarlierRound()) {
    FillResultEntryLists();
  } else {
    text1_->setFocus();
  }
}

void frmResult::Option1Click() {
  const Tournament& t = model().T;
  option2_->setChecked(false);
  QPalette grey = option2_->palette();
  grey.setColor(QPalette::Window, kGrey);
  option2_->setPalette(grey);
  pic1_->setText(QString::number(t.Round.CurrentRound));
  for (QLineEdit* box : {text1_, text2_, text3_, text4_}) SetText(box, QString());
  ResetDrawn();
  pic4_->clear();
  pic5_->clear();
  // Has to follow the change of buttons, because the round listed is taken from them.
  FillResultEntryLists();
  if (list1_->count() > 0) list1_->setCurrentRow(0);
  text2_->setFocus();
}

void frmResult::Check1Click() {
  // The outstanding filter applies to the current round alone.
  if (option2_->isChecked()) return;
  FillResultEntryLists();
  if (list1_->count() > 0) list1_->setCurrentRow(0);
  text2_->setFocus();
}

// ---------------------------------------------------------------- the table

void frmResult::Text2Change() {
  if (quiet_ > 0) return;
  const Tournament& t = model().T;
  // Old names and scores go before the number is checked, so an unknown table leaves blanks rather
  // than another table's result. As this runs at each keystroke, typing 12 looks up table 1 first
  // and then table 12.
  pic4_->clear();
  pic5_->clear();
  SetText(text3_, QString());
  SetText(text4_, QString());
  ResetDrawn();
  if (text2_->text().isEmpty()) {
    list2_->clearSelection();
    return;
  }
  if (option2_->isChecked() && !EarlierRound()) {
    text1_->setFocus();
    return;
  }
  const std::optional<int> slot = Whole(text2_, 3);
  const MatchSlot* table = slot ? UsedResultTable(t, RoundShown(), *slot) : nullptr;
  if (table == nullptr) {
    text2_->setFocus();
    return;
  }
  pic4_->setText(ToQString(PlayerNameOf(t, table->PlayerA)));
  pic5_->setText(ToQString(PlayerNameOf(t, table->PlayerB)));
  if (table->HasResult()) {
    // A result of 0-0 is stored as ZeroZeroMark in both scores, which keeps it distinct from other
    // results; the boxes show it as 0 and 0.
    const bool zeroZero = table->ScoreA == ZeroZeroMark && table->ScoreB == ZeroZeroMark;
    SetText(text3_, QString::number(zeroZero ? 0 : table->ScoreA));
    SetText(text4_, QString::number(zeroZero ? 0 : table->ScoreB));
    if (Converts()) SetText(text5_, QString::number(table->DrawnDuels));
  }
  if (check1_->isChecked())
    list1_->setCurrentRow(-1);
  else
    SetCurrentTableLine(*slot);
  list2_->clearSelection();
  text2_->setFocus();
}

void frmResult::Text2Click() {
  // The boxes are emptied quietly, so Text2Change does not run and the names have to be cleared
  // here as well.
  for (QLineEdit* box : {text2_, text3_, text4_, text6_}) SetText(box, QString());
  ResetDrawn();
  check3_->setChecked(false);
  list1_->setCurrentRow(-1);
  pic4_->clear();
  pic5_->clear();
  text2_->setFocus();
}

// ---------------------------------------------------------------- the scores

bool frmResult::ScoresBreakRule() const {
  // An empty box is passed on as a missing value, so a half-filled entry can be judged by what is
  // there. The drawn duels stay missing without point conversion.
  const int length = ScoreBoxLength(model().T);
  EnteredScores s{Whole(text3_, length), Whole(text4_, length), std::nullopt};
  if (Converts()) s.Drawn = Whole(text5_, 1);
  return EnteredScoresBreakRule(model().T, s);
}

// The mark is state as well as a signal: while it shows, the next Enter clears the scores instead
// of storing them.
void frmResult::ShowMark() {
  pic8_->setVisible(true);
  platform().Beep();
}

void frmResult::HideMark() { pic8_->setVisible(false); }

void frmResult::Text3Change() {
  if (quiet_ > 0) return;
  const int length = ScoreBoxLength(model().T);
  // An empty box ends the step before the mark is touched, so deleting a wrong score does not by
  // itself take the mark away.
  if (!Whole(text3_, length)) return;
  HideMark();
  if (ScoresBreakRule()) {
    ShowMark();
    text3_->setFocus();
    return;
  }
  // With one-digit scores the entry is finished after one key, so the focus moves on. With longer
  // boxes a second digit may follow, and during a search the focus stays put.
  if (length == 1 && !check3_->isChecked()) text4_->setFocus();
}

void frmResult::Text4Change() {
  if (quiet_ > 0) return;
  const int length = ScoreBoxLength(model().T);
  if (!Whole(text4_, length)) return;
  HideMark();
  if (!Whole(text3_, length)) {
    // Only the range of the one score can be judged yet.
    if (ScoresBreakRule()) {
      ShowMark();
      text4_->setFocus();
      return;
    }
    text3_->setFocus();
    return;
  }
  if (ScoresBreakRule()) {
    ShowMark();
    text4_->setFocus();
    return;
  }
  // During a name search the focus returns to the search text once both scores are in and agree.
  if (!text6_->text().isEmpty() && check3_->isChecked()) text6_->setFocus();
}

void frmResult::Text5Change() {
  if (quiet_ > 0) return;
  HideMark();
  if (ScoresBreakRule()) {
    ShowMark();
    text5_->setFocus();
  }
}

void frmResult::ScoreBoxClick(QLineEdit* box) {
  // Without point conversion a click does not change the score; it just sends the user to the
  // table box if no table number is there.
  if (!Converts()) {
    if (!Whole(text2_, 3)) text2_->setFocus();
    return;
  }
  const std::optional<int> value = Whole(box, 1);
  // Each click steps through empty, 0, 1, 2 and back to 0.
  const int next = !value ? 0 : (*value + 1 > 2 ? 0 : *value + 1);
  box->setText(QString::number(next));  // runs the box's change step
  const QLineEdit* other = box == text3_ ? text4_ : text3_;
  const std::optional<int> o = Whole(other, 1);
  const std::optional<int> d = Whole(text5_, 1);
  // With MaxDuels 3, a click to 2 against 1 with 1 drawn makes 4, so the focus goes to the drawn
  // duels. The change step run by setText may already have shown the mark; testing for that avoids
  // a second beep.
  if (next >= 1 && o && d && next + *o + *d > model().T.Setup.MaxDuels) {
    if (pic8_->isHidden()) ShowMark();
    text5_->setFocus();
  }
}

void frmResult::DrawnBoxClick() {
  if (!Converts()) return;
  const std::optional<int> value = Whole(text5_, 1);
  // Steps through empty, 0, 1, 2, 3 and back to 0; setText then runs Text5Change, which checks the
  // new total.
  const int next = !value ? 0 : (*value == 0 ? 1 : (*value + 1 > 3 ? 0 : *value + 1));
  text5_->setText(QString::number(next));
}

// ---------------------------------------------------------------- the name search

void frmResult::Text6Change() {
  if (quiet_ > 0) return;
  const QString search = text6_->text();
  // The first letter of a search drops the table entered so far. Once check3_ is set, further
  // letters skip this and leave the table and scores alone.
  if (!check3_->isChecked()) {
    list1_->setCurrentRow(-1);
    text2_->clear();  // runs the table box's steps: the names and scores go
    if (search.isEmpty()) {
      ClearNames();
      return;
    }
  }
  // From here on the search counts as running; erasing the text does not end it, but Enter, a
  // double-click in a list or a click in the table box does.
  if (!search.isEmpty()) check3_->setChecked(true);
  if (search.isEmpty()) {
    // The search text was erased: the names are deselected, the current one stays.
    const int current = std::max(list2_->currentRow(), 0);
    list2_->clearSelection();
    if (list2_->count() > 0) list2_->setCurrentRow(current, QItemSelectionModel::NoUpdate);
    text6_->setFocus();
    return;
  }
  list2_->clearSelection();
  const QString wanted = Upper(search);
  QListWidgetItem* last = nullptr;
  for (int i = 0; i < list2_->count(); ++i) {
    QListWidgetItem* item = list2_->item(i);
    // Matches the start of the name regardless of case: "sm" finds both "Smith" and "SMYTH". A
    // name shorter than the search text cannot match.
    if (Upper(item->text().left(static_cast<int>(search.size()))) == wanted) {
      item->setSelected(true);
      last = item;
    }
  }
  if (last != nullptr) {
    // The last match becomes current; Select adds it without dropping the other matches.
    list2_->setCurrentItem(last, QItemSelectionModel::Select);
  } else {
    list2_->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    list1_->setCurrentRow(-1);
    text2_->clear();
  }
  text6_->setFocus();
}

// ---------------------------------------------------------------- double-clicks

void frmResult::List1DblClick(QListWidgetItem* item) {
  if (item == nullptr) return;
  const int table = item->data(Qt::UserRole).toInt();
  check3_->setChecked(false);
  list2_->clearSelection();
  // Must be quiet: with check3_ now off, Text6Change would start by clearing the table box and the
  // current line.
  SetText(text6_, QString());
  // Deliberately not quiet, so that Text2Change fetches the names and any stored result. That step
  // ends with the focus on the table box, so the move to the score has to come after it.
  text2_->setText(QString::number(table));
  text3_->setFocus();
}

void frmResult::List2DblClick(QListWidgetItem* item) {
  if (item == nullptr) return;
  const Tournament& t = model().T;
  const int table = item->data(Qt::UserRole).toInt();
  const QString name = item->text();
  SetCurrentTableLine(table);
  check3_->setChecked(false);
  SetText(text6_, QString());
  text2_->setText(QString::number(table));
  const MatchSlot* slot = UsedResultTable(t, RoundShown(), table);
  // Puts the focus on the score of the player who was double-clicked. A name that is not player
  // A's, or a table that is not in use, leads to the second box.
  const bool isA = slot != nullptr && Upper(name) == Upper(ToQString(PlayerNameOf(t, slot->PlayerA)));
  (isA ? text3_ : text4_)->setFocus();
}

// ---------------------------------------------------------------- Enter

void frmResult::Command1Click() {
  Model& m = model();
  Platform& p = platform();
  const Tournament& t = m.T;
  const bool earlier = option2_->isChecked();

  // Enter on a marked entry is taken as giving up those scores: they are emptied and nothing is
  // stored. isHidden looks at the label's own state, whether or not the window is on screen.
  if (!pic8_->isHidden()) {
    HideMark();
    SetText(text3_, QString());
    SetText(text4_, QString());
    ResetDrawn();
    text3_->setFocus();
    return;
  }
  if (check3_->isChecked()) {
    SetText(text6_, QString());
    check3_->setChecked(false);
  }
  int round = t.Round.CurrentRound;
  if (earlier) {
    // A missing number just moves the focus, while a number outside the earlier rounds also beeps:
    // in round 5, an empty box is silent and 7 beeps.
    if (!Whole(text1_, 2)) {
      text1_->setFocus();
      return;
    }
    const std::optional<int> r = EarlierRound();
    if (!r) {
      p.Beep();
      text1_->setFocus();
      return;
    }
    round = *r;
  }
  const std::optional<int> slot = Whole(text2_, 3);
  if (!slot) {
    text2_->setFocus();
    return;
  }
  if (UsedResultTable(t, round, *slot) == nullptr) {
    p.Beep();
    text2_->setFocus();
    return;
  }
  const int length = ScoreBoxLength(t);
  const std::optional<int> a = Whole(text3_, length);
  if (!a) {
    text3_->setFocus();
    return;
  }
  const std::optional<int> b = Whole(text4_, length);
  if (!b) {
    text4_->setFocus();
    return;
  }
  // An empty drawn box counts as 0 and is shown as such. Without conversion the hidden box is
  // ignored and 0 is passed on.
  if (Converts() && !Whole(text5_, 1)) SetText(text5_, QStringLiteral("0"));
  const int d = Converts() ? Whole(text5_, 1).value_or(0) : 0;
  const ScoringSystem system = ScoringSystemOf(t.Setup);
  if (system == ScoringSystem::UkScoringSystem) {
    // Under UK scoring a single score above 2 is caught here, so the focus can go to the box at
    // fault; the check of the whole result below cannot tell which one it was.
    if (*a > 2) {
      p.Beep();
      text3_->setFocus();
      return;
    }
    if (*b > 2) {
      p.Beep();
      text4_->setFocus();
      return;
    }
  }
  // The whole result once more, whatever order the boxes were filled in.
  if (!IsValidKeyboardResult(t, *a, *b, d)) {
    ShowMark();
    return;
  }

  const EntryOutcome outcome = earlier ? EnterEarlierRoundResult(m, p, round, *slot, *a, *b, d)
                                       : EnterCurrentRoundResult(m, p, *slot, *a, *b, d);
  if (outcome == EntryOutcome::Refused) {
    ShowMark();
    return;
  }
  if (outcome == EntryOutcome::Stored) {
    // With the outstanding filter on, refilling takes the finished table off the list. An empty
    // list means that no result is outstanding, so the window closes.
    if (!earlier && check1_->isChecked()) {
      FillResultEntryLists();
      if (list1_->count() == 0) {
        close();
        return;
      }
    } else if (QListWidgetItem* line = TableLine(*slot)) {
      // The line is rewritten in place, which keeps its row and its table number. If it holds
      // nothing beyond the table number, five blanks are added.
      std::string text = ResultEntryTableLine(t, round, *slot, false);
      if (text == FormatMask(static_cast<double>(*slot), "@@@") + " ") text += "     ";
      line->setText(ToQString(text));
      // Keeps up to 21 lines visible above the one just entered: row 30 scrolls to 9, row 10 to 0.
      if (!earlier) list1_->verticalScrollBar()->setValue(std::max(0, list1_->row(line) - 21));
    }
  }
  if (check2_->isChecked()) AutoSaveResults(m, p);

  pic4_->clear();
  pic5_->clear();
  // The number of an earlier round stays, so that more results of that round can follow.
  if (!earlier) SetText(text1_, QString());
  // Uses the slot read at the start, which stays valid when the table box is emptied below.
  if (!check1_->isChecked()) SetCurrentTableLine(*slot);
  QApplication::processEvents();
  // Emptied quietly, ready for the next table; otherwise each box would run its change step.
  for (QLineEdit* box : {text2_, text3_, text4_}) SetText(box, QString());
  ResetDrawn();
  if (QListWidgetItem* current = list2_->currentItem()) current->setSelected(false);
  text2_->setFocus();
}

void frmResult::Command2Click() { close(); }

void frmResult::closeEvent(QCloseEvent* e) {
  // A close event can arrive more than once, and closed_ keeps the recount to the first. The
  // window and its frame are hidden beforehand, so they are off the screen while the recount runs.
  // The status is shown last because it should reflect the recounted results.
  if (!closed_) {
    closed_ = true;
    hide();
    if (QWidget* frame = Frame(); frame != this) frame->hide();
    RecountAfterResults(model(), platform());
    host().ShowTournamentStatus();
  }
  QWidget::closeEvent(e);
}

// Acts on the press before the box sees it, then passes the event on, so the box still handles the
// click in the usual way.
bool frmResult::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    if (watched == text2_) {
      Text2Click();
    } else if (watched == text3_ || watched == text4_) {
      ScoreBoxClick(static_cast<QLineEdit*>(watched));
    } else if (watched == text5_) {
      DrawnBoxClick();
    } else if (watched == text1_) {
      if (!option2_->isChecked()) text2_->setFocus();
    } else if (watched == pic1_) {
      SetText(text1_, QString());
      option1_->setChecked(true);
      Option1Click();
    } else if (watched == pic4_ || watched == pic5_) {
      text2_->setFocus();
    }
  } else if (event->type() == QEvent::FocusIn && (watched == text3_ || watched == text4_)) {
    // Scores need a table first. The focus change is queued because this one is still in progress.
    if (!Whole(text2_, 3)) QMetaObject::invokeMethod(text2_, "setFocus", Qt::QueuedConnection);
  }
  return ChildForm::eventFilter(watched, event);
}
