/*
 * The window for re-mixing two pairs: parallel lists show the two players of each table, and two
 * boxes take the numbers to be paired. Selecting a row copies its player into the box of that list
 * and shows his points; the Pair button passes both texts to PairTwoPlayers, whose outcome sets
 * the focus or refills the lists. Row k of either list, counted from 0, is table k + 1, so equal
 * rows are current opponents. Refilling blocks the lists' signals, so that the boxes change only
 * on purpose.
 */
#include "draw/windows/freepair.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>

#include "core/messages.h"
#include "draw/ordered_pairing.h"
#include "draw/round_change.h"
#include "messages/message_names.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/qt/program_fonts.h"
#include "platform/qt/text_convert.h"
#include "widgets/form_names.h"
#include "widgets/twips.h"

using namespace tavrock;

freepair::freepair(WindowHost& host)
    : ChildForm(host, QString::fromLatin1(FormName::Remix),
                QStringLiteral("Ordered pairing, re-mixing two pairs")) {
  // The rows are padded with blanks, so they line up only in a font of equal character widths.
  const QFont fixed = FixedFont(kWindowPoints);
  auto* grid = new QGridLayout(this);
  label1_ = new QLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  grid->addWidget(label1_, 0, 0, 1, 2);
  list1_ = new QListWidget(this);
  list1_->setObjectName(QStringLiteral("List1"));
  list2_ = new QListWidget(this);
  list2_->setObjectName(QStringLiteral("List2"));
  for (QListWidget* list : {list1_, list2_}) {
    list->setFont(fixed);
    list->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(28, QLatin1Char('M'))));
  }
  grid->addWidget(list1_, 1, 0);
  grid->addWidget(list2_, 1, 1);
  auto* label2 = new QLabel(QStringLiteral("Player          Points"), this);
  label2->setObjectName(QStringLiteral("Label2"));
  auto* label3 = new QLabel(QStringLiteral("Player          Points"), this);
  label3->setObjectName(QStringLiteral("Label3"));
  grid->addWidget(label2, 2, 0);
  grid->addWidget(label3, 2, 1);
  // edit and shown are references to the members, so both calls must come before the connects that
  // use those members.
  auto entryRow = [&](const char* box, const char* points, QLineEdit*& edit, QLabel*& shown) {
    auto* row = new QHBoxLayout;
    edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(box));
    // Three characters match the width of the player number in the list rows.
    edit->setMaxLength(3);
    edit->setFixedWidth(QFontMetrics(edit->font()).horizontalAdvance(QStringLiteral("00000")) + 12);
    shown = new QLabel(this);
    shown->setObjectName(QString::fromLatin1(points));
    shown->setFrameShape(QFrame::Panel);
    shown->setFrameShadow(QFrame::Sunken);
    shown->setMinimumWidth(QFontMetrics(shown->font()).horizontalAdvance(QStringLiteral(" 000.0 ")) + 8);
    row->addWidget(edit);
    row->addWidget(shown);
    row->addStretch(1);
    return row;
  };
  grid->addLayout(entryRow("Text1", "Picture1", text1_, picture1_), 3, 0);
  grid->addLayout(entryRow("Text2", "Picture2", text2_, picture2_), 3, 1);
  auto* buttons = new QHBoxLayout;
  auto* command1 = new QPushButton(QStringLiteral("&Pair"), this);
  command1->setObjectName(QStringLiteral("Command1"));
  SetDefaultButton(command1);
  auto* command3 = new QPushButton(QStringLiteral("Current &Opponent"), this);
  command3->setObjectName(QStringLiteral("Command3"));
  auto* command2 = new QPushButton(QStringLiteral("E&xit"), this);
  command2->setObjectName(QStringLiteral("Command2"));
  buttons->addWidget(command1);
  buttons->addWidget(command3);
  buttons->addStretch(1);
  buttons->addWidget(command2);
  grid->addLayout(buttons, 4, 0, 1, 2);

  // This signal also comes from the keyboard and from setCurrentRow in code, which is why the
  // filling methods block it.
  connect(list1_, &QListWidget::currentRowChanged, this, &freepair::List1Click);
  connect(list2_, &QListWidget::currentRowChanged, this, &freepair::List2Click);
  // A box changed by hand no longer matches the points shown beside it.
  connect(text1_, &QLineEdit::textEdited, picture1_, &QLabel::clear);
  // textEdited is sent for typing but not for setText, so ShowPoints can fill a box without
  // clearing the points.
  connect(text2_, &QLineEdit::textEdited, picture2_, &QLabel::clear);
  connect(command1, &QPushButton::clicked, this, &freepair::Command1Click);
  connect(command2, &QPushButton::clicked, this, &freepair::Command2Click);
  connect(command3, &QPushButton::clicked, this, &freepair::Command3Click);
}

bool freepair::Load() {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(Frame())) {
    // With CustomizeWindowHint the frame gets just the listed parts: title, system menu and close
    // button, but no minimise or maximise.
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  }
  const Model& m = model();
  ApplyCatalogueCaptions(this, m.Language);
  // Set after the catalogue captions, so that this text with the round number is the one that
  // stays.
  label1_->setText(ToQString(Msg(m, MsgThisOptionAllowsOrderedPairing) +
                             std::to_string(m.T.Round.CurrentRound) + "\n" +
                             Msg(m, MsgMustBeDoneBeforeAnnouncement_141)));
  FillLists();
  SetStatedSize(6090, 5280);
  CentreInHost();
  return true;
}

void freepair::FillRows() {
  // Without the blockers a change of the current row during the refill would run ShowPoints and
  // overwrite the boxes. The selection is not restored here; that is left to the callers.
  QSignalBlocker block1(list1_);
  QSignalBlocker block2(list2_);
  list1_->clear();
  list2_->clear();
  for (const RemixRow& row : RemixRows(model().T)) {
    list1_->addItem(ToQString(row.First));
    list2_->addItem(ToQString(row.Second));
  }
}

void freepair::FillLists() {
  FillRows();
  // With no tables there is no row to select, and the boxes keep their texts.
  if (list1_->count() == 0) return;
  // The blockers in FillRows ended with that call, so new ones are needed. As the signals are off,
  // ShowPoints is called directly below.
  QSignalBlocker block1(list1_);
  QSignalBlocker block2(list2_);
  list1_->setCurrentRow(0);
  list2_->setCurrentRow(0);
  ShowPoints(list1_, text1_, picture1_);
  ShowPoints(list2_, text2_, picture2_);
}

void freepair::Activate() {
  // A table swap made meanwhile moved players between the tables: the lists
  // show the round as it stands. The boxes hold players, not tables, and
  // keep what they hold; the selected rows stay where they were.
  const int row1 = list1_->currentRow();
  // Both rows must be read before FillRows clears the lists.
  const int row2 = list2_->currentRow();
  FillRows();
  QSignalBlocker block1(list1_);
  QSignalBlocker block2(list2_);
  // The round may have fewer tables by now; a row that no longer exists is not selected again.
  if (row1 >= 0 && row1 < list1_->count()) list1_->setCurrentRow(row1);
  if (row2 >= 0 && row2 < list2_->count()) list2_->setCurrentRow(row2);
}

void freepair::ShowPoints(QListWidget* list, QLineEdit* box, QLabel* points) {
  QListWidgetItem* item = list->currentItem();
  if (item == nullptr) return;
  // Undoes the layout of PlayerRowText: from two blanks, "7", a blank and a name, the first three
  // characters trimmed give "7".
  const std::string number = FromQString(item->text().left(3).trimmed());
  box->setText(ToQString(number));
  points->setText(ToQString(RemixPointsText(model(), platform(), EntryNumber(number).value_or(0))));
}

void freepair::List1Click() { ShowPoints(list1_, text1_, picture1_); }
void freepair::List2Click() { ShowPoints(list2_, text2_, picture2_); }

void freepair::Command3Click() {
  const int row = list1_->currentRow();
  if (row < 0) return;
  // Brings the second list to the same scroll position, so that the opponents stand side by side.
  list2_->verticalScrollBar()->setValue(list1_->verticalScrollBar()->value());
  list2_->setCurrentRow(row);
  // Needed even after setCurrentRow: if that row was already current no signal comes, yet the box
  // may have been edited by hand.
  ShowPoints(list2_, text2_, picture2_);
}

void freepair::Command1Click() {
  const RemixOutcome out =
      PairTwoPlayers(model(), platform(), FromQString(text1_->text()), FromQString(text2_->text()));
  // An outcome that ended with a message or a cancelled question names no box, so the focus and
  // both entries stay as they are.
  if (out.Focus == RemixFocus::Text1) text1_->setFocus();
  if (out.Focus == RemixFocus::Text2) text2_->setFocus();
  if (!out.Saved) return;
  FillLists();
  host().Repaint();
  // The rows of A's table, now A against B.
  const int row = std::max(0, out.Slot - 1);
  if (row < list1_->count()) {
    // The signals are live here, so these calls also load A and B into the boxes: slot 3 selects
    // row 2. For slot 1 row 0 is already current, and FillLists has filled the boxes from it.
    list1_->setCurrentRow(row);
    list2_->setCurrentRow(row);
  }
  // The save changed who meets whom and at which table, so open views of the match program are
  // closed rather than left with the earlier pairs.
  host().CloseChildForm(QString::fromLatin1(FormName::MatchProgramByTable));
  host().CloseChildForm(QString::fromLatin1(FormName::MatchProgramByPlayer));
}

void freepair::Command2Click() { close(); }
