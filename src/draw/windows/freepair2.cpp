/*
 * Builds the pairings of a round by hand, one table at a time. Load creates the CompleteEntry that
 * holds the state, and the handlers need it, so none of them may run earlier. A handler passes the
 * typed text to the entry and shows what comes back: a verdict for the box, the rows of the list,
 * the cells of a table. Enter, right click and delete change the entry first and then redraw from
 * it, so the grid and the list hold no state of their own.
 */
#include "draw/windows/freepair2.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <string>

#include "core/messages.h"
#include "core/model.h"
#include "draw/windows/grid_fit.h"
#include "messages/message_names.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/qt/program_fonts.h"
#include "platform/qt/text_convert.h"
#include "widgets/form_names.h"
#include "widgets/grid_view.h"
#include "widgets/grid_width.h"
#include "widgets/twips.h"

using namespace tavrock;

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption) {
  auto* label = new QLabel(QString::fromLatin1(caption), parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

QLineEdit* MakeBox(QWidget* parent, const char* name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  // At most three characters can be typed, so 999 is the largest number; the width of five zeros
  // plus 12 pixels leaves room around them.
  box->setMaxLength(3);
  box->setFixedWidth(QFontMetrics(box->font()).horizontalAdvance(QStringLiteral("00000")) + 12);
  return box;
}

}  // namespace

freepair2::freepair2(WindowHost& host)
    : ChildForm(host, QString::fromLatin1(FormName::CompleteEntry),
                QStringLiteral("Ordered Pairing, complete entry")) {
  const QFont fixed = FixedFont(kWindowPoints);
  auto* layout = new QGridLayout(this);
  text1_ = MakeBox(this, "Text1");
  text1_->setReadOnly(true);
  text2_ = MakeBox(this, "Text2");
  text3_ = MakeBox(this, "Text3");
  text4_ = MakeBox(this, "Text4");
  text5_ = MakeBox(this, "Text5");
  label8_ = MakeLabel(this, "Label8", "");
  label6_ = MakeLabel(this, "Label6", "");
  label7_ = MakeLabel(this, "Label7", "");
  // The three name labels start empty. Reserving the width of 23 capital Ms keeps the layout from
  // jumping when a name appears.
  for (QLabel* name : {label6_, label7_, label8_})
    name->setMinimumWidth(QFontMetrics(name->font()).horizontalAdvance(QString(23, QLatin1Char('M'))));

  auto* entries = new QGridLayout;
  // One entry per line of the form. A null name means that the line has no label in column 2, as
  // for the round and the table.
  const struct {
    const char* label;
    const char* caption;
    QLineEdit* box;
    QLabel* name;
  } rows[] = {{"Label1", "Round", text1_, nullptr},
              {"Label2", "Bye", text2_, label8_},
              {"Label3", "Table", text3_, nullptr},
              {"Label4", "Player 1", text4_, label6_},
              {"Label5", "Player 2", text5_, label7_}};
  int r = 0;
  for (const auto& row : rows) {
    entries->addWidget(MakeLabel(this, row.label, row.caption), r, 0);
    entries->addWidget(row.box, r, 1);
    if (row.name != nullptr) entries->addWidget(row.name, r, 2);
    ++r;
  }
  // After the loop r is 5, so the stretch goes to an empty row below the five boxes and keeps them
  // together at the top.
  entries->setRowStretch(r, 1);
  layout->addLayout(entries, 0, 0);

  list1_ = new QListWidget(this);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->setFont(fixed);
  list1_->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(28, QLatin1Char('M'))));
  layout->addWidget(list1_, 1, 0);

  grid1_ = new GridView(this);
  grid1_->setObjectName(QStringLiteral("Grid1"));
  grid1_->SetFixedRows(1);
  grid1_->SetFixedCols(1);
  grid1_->SetCols(5);
  // These are the five column widths that Load sets, 5200 twips in all; a change to one place
  // needs the same change in the other.
  grid1_->setMinimumWidth(TwipsToPixels(500 + 500 + 1850 + 500 + 1850) + 40);
  // Qt delivers the mouse events of a scrolling view to its viewport, so the filter has to sit
  // there and not on the grid itself.
  grid1_->viewport()->installEventFilter(this);
  layout->addWidget(grid1_, 0, 1, 2, 1);

  layout->addWidget(MakeLabel(this, "Label9", "You must close this window before doing anything else"), 2, 0,
                    1, 2);
  layout->addWidget(MakeLabel(this, "Label10", "Select and click right mouse button to remove"), 3, 1);

  auto* buttons = new QHBoxLayout;
  auto* command1 = new QPushButton(QStringLiteral("&Enter"), this);
  command1->setObjectName(QStringLiteral("Command1"));
  SetDefaultButton(command1);
  auto* command2 = new QPushButton(QStringLiteral("&Delete all pairings"), this);
  command2->setObjectName(QStringLiteral("Command2"));
  auto* command3 = new QPushButton(QStringLiteral("Save pairing and E&xit"), this);
  command3->setObjectName(QStringLiteral("Command3"));
  buttons->addWidget(command1);
  buttons->addStretch(1);
  buttons->addWidget(command2);
  buttons->addWidget(command3);
  layout->addLayout(buttons, 4, 0, 1, 2);
  layout->setColumnStretch(1, 1);

  // textEdited reports typing but not setText, so a handler can write a corrected text into its
  // own box without being called again.
  connect(text2_, &QLineEdit::textEdited, this, &freepair2::ByeChanged);
  connect(text3_, &QLineEdit::textEdited, this, &freepair2::TableChanged);
  connect(text4_, &QLineEdit::textEdited, this, [this] { PlayerChanged(text4_, label6_); });
  connect(text5_, &QLineEdit::textEdited, this, [this] { PlayerChanged(text5_, label7_); });
  text3_->installEventFilter(this);
  connect(command1, &QPushButton::clicked, this, &freepair2::Command1Click);
  connect(command2, &QPushButton::clicked, this, &freepair2::Command2Click);
  connect(command3, &QPushButton::clicked, this, &freepair2::Command3Click);
}

bool freepair2::Load() {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(Frame())) {
    // CustomizeWindowHint replaces the default title bar by the parts named here: a close button,
    // but none to minimise or maximise.
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  }
  const Model& m = model();
  ApplyCatalogueCaptions(this, m.Language);
  entry_ = std::make_unique<CompleteEntry>(m);
  text1_->setText(QString::number(entry_->Round()));
  text2_->setText(QStringLiteral("0"));
  // A locked bye stays 0 and its message stays in label8_. ByeChanged and Command2Click test the
  // same flag so that they don't overwrite it.
  if (entry_->ByeLocked()) {
    text2_->setReadOnly(true);
    label8_->setText(ToQString(Msg(m, MsgNoBye)));
  }
  // Row 0 holds the headings, so table t stands in grid row t. ShowTable, the selections and the
  // right click all use table numbers as row numbers.
  grid1_->SetRows(entry_->Tables() + 1);
  const std::vector<std::string> heads = entry_->GridHeadings(m);
  const int widths[] = {500, 500, 1850, 500, 1850};
  for (int c = 0; c < 5; ++c) {
    grid1_->SetColWidthTwips(c, widths[c]);
    grid1_->SetText(0, c, heads[static_cast<std::size_t>(c)]);
    const bool centred = c == 0 || c == 1 || c == 3;
    // The heading of column 0 is centred while its cells, set in the next line, are left aligned;
    // columns 1 and 3 are centred in both.
    grid1_->SetFixedAlignment(c, centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    grid1_->SetColAlignment(c, c == 1 || c == 3 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
  }
  for (int t = 1; t <= entry_->Tables(); ++t) ShowTable(t);
  // Every name may come: the columns fit the longest one of the list.
  std::string longest;
  // Skips the first four characters of a list row and keeps the longest rest: a row of 20
  // characters counts as 16. A shorter row gives an empty text, since substr would throw for a
  // start past the end. Length is counted in chars, not in pixels.
  for (const std::string& row : entry_->ListRows())
    longest = std::max(longest, row.substr(std::min<std::size_t>(4, row.size())),
                       [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
  // The longest name stands in both name columns of row 1 just while FitColumnsToTexts measures
  // the grid. ShowTable(1) below puts the real cells back, so it has to come after the fitting.
  grid1_->SetText(1, 2, longest);
  grid1_->SetText(1, 4, longest);
  FitColumnsToTexts(grid1_, {500, 500, 1850, 500, 1850});
  HoldToColumns(*grid1_);
  ShowTable(1);
  ShowList();
  SetStatedSize(10080, 5790);
  CentreInHost();
  return true;
}

// Rebuilds the whole list from the entry, so a selected row does not stay selected.
void freepair2::ShowList() {
  list1_->clear();
  for (const std::string& row : entry_->ListRows()) list1_->addItem(ToQString(row));
}

// Redraws one grid row from the entry. The table must lie between 1 and Tables(), because row 0
// holds the headings.
void freepair2::ShowTable(int table) {
  const std::vector<std::string> cells = entry_->GridCells(model(), table);
  for (int c = 0; c < 5; ++c) grid1_->SetText(table, c, cells[static_cast<std::size_t>(c)]);
}

void freepair2::Focus(EntryBox box) {
  switch (box) {
    case EntryBox::Bye:
      text2_->setFocus();
      break;
    case EntryBox::Table:
      text3_->setFocus();
      break;
    case EntryBox::Player1:
      text4_->setFocus();
      break;
    case EntryBox::Player2:
      text5_->setFocus();
      break;
    // None leaves the focus where it is.
    case EntryBox::None:
      break;
  }
}

void freepair2::ByeChanged() {
  if (entry_->ByeLocked()) return;
  const CompleteEntry::BoxVerdict v = entry_->ByeChanged(model(), platform(), FromQString(text2_->text()));
  // Writes the text only when the entry changed it, because setText moves the cursor to the end
  // and drops the undo history even for an equal text.
  if (ToQString(v.Text) != text2_->text()) text2_->setText(ToQString(v.Text));
  label8_->setText(ToQString(v.Label));
  // A table number above 0 marks that table's row from column 1 to 4, leaving out the fixed column
  // 0.
  if (v.SelectTable > 0) grid1_->SetSelection(v.SelectTable, 1, v.SelectTable, 4);
  if (v.KeepFocus) text2_->setFocus();
  // The list is refilled whatever the verdict, as the entry alone knows whether the players still
  // to be placed have changed.
  ShowList();
}

// Uses just the focus part of the verdict; neither the grid nor the list changes before Enter.
void freepair2::TableChanged() {
  const CompleteEntry::BoxVerdict v = entry_->TableChanged(model(), platform(), FromQString(text3_->text()));
  if (v.KeepFocus) text3_->setFocus();
}

// Serves both player boxes. The caller must pass the name label that belongs to the box: label6_
// with text4_, label7_ with text5_.
void freepair2::PlayerChanged(QLineEdit* box, QLabel* name) {
  const CompleteEntry::BoxVerdict v = entry_->PlayerChanged(model(), platform(), FromQString(box->text()));
  name->setText(ToQString(v.Label));
  if (v.KeepFocus) box->setFocus();
}

void freepair2::Command1Click() {
  const CompleteEntry::EnterOutcome out =
      entry_->Enter(model(), platform(), FromQString(text3_->text()), FromQString(text4_->text()),
                    FromQString(text5_->text()));
  // When the entry refuses, the boxes keep their texts for correction and only the focus moves.
  if (out.Entered) {
    ShowTable(out.Table);
    ShowList();
    grid1_->SetSelection(out.Table, 1, out.Table, 4);
    grid1_->SetHighlight(true);
    // Scrolls down so that a late table comes into view: table 25 sets the bar to 6, while tables
    // up to 19 leave it as it is.
    if (out.Table > 19) grid1_->verticalScrollBar()->setValue(out.Table - 19);
    for (QLineEdit* box : {text3_, text4_, text5_}) box->clear();
    label6_->clear();
    label7_->clear();
  }
  Focus(out.Focus);
}

void freepair2::Command2Click() {
  // The entry is emptied first, since the loop and ShowList read their texts from it.
  entry_->DeleteAll(model());
  for (int t = 1; t <= entry_->Tables(); ++t) ShowTable(t);
  ShowList();
  // Setting the text from code does not run ByeChanged, so the name beside the bye has to be
  // cleared separately, unless it holds the locked message.
  text2_->setText(QStringLiteral("0"));
  if (!entry_->ByeLocked()) label8_->clear();
  text3_->setFocus();
}

// The entry decides whether the window may close. If not, it stays open with the focus on the box
// named in the outcome.
void freepair2::Command3Click() {
  const CompleteEntry::SaveOutcome out = entry_->Save(model(), platform(), host());
  Focus(out.Focus);
  if (out.Close) close();
}

void freepair2::Grid1RightClick() {
  const int table = grid1_->CurrentSelection().FirstRow;
  // The range is tested before Table() is called, which keeps the heading row and rows past the
  // last table out. Player1 of 0 marks a table with nothing to remove.
  if (table < 1 || table > entry_->Tables() || entry_->Table(table).Player1 == 0) return;
  entry_->RemoveTable(model(), table);
  ShowTable(table);
  ShowList();
}

bool freepair2::eventFilter(QObject* watched, QEvent* event) {
  // The type is checked before the cast, because only mouse events may be treated as QMouseEvent.
  if (event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (watched == grid1_->viewport() && mouse->button() == Qt::RightButton) {
      Grid1RightClick();
      // Returning true keeps the right press from the grid, so the selection that names the table
      // is not changed by it.
      return true;
    }
    // There is no return here: the box still receives the press and takes the focus as usual.
    if (watched == text3_) text3_->clear();  // a click in the table box empties it
  }
  return ChildForm::eventFilter(watched, event);
}
