/*
 * Exchanges the pairs of two tables in the current round. The table numbers come from typing or
 * from clicks in the list, and Swap reads nothing but the two boxes. After a successful swap the
 * list is filled again and both match program views are closed, as they would still show the old
 * tables.
 */
#include "draw/windows/switch_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>

#include "core/messages.h"
#include "draw/table_swap.h"
#include "messages/message_names.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/qt/program_fonts.h"
#include "platform/qt/text_convert.h"
#include "widgets/form_names.h"
#include "widgets/twips.h"

using namespace tavrock;

SwitchWindow::SwitchWindow(WindowHost& host)
    : ChildForm(host, QString::fromLatin1(FormName::TableSwap), QStringLiteral("Ordered table assignment")) {
  const QFont fixed = FixedFont(kWindowPoints);
  auto* grid = new QGridLayout(this);
  label1_ = new QLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  grid->addWidget(label1_, 0, 0, 1, 4);
  list1_ = new QListWidget(this);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->setFont(fixed);
  // The font has a fixed pitch, so the width of 54 Ms holds 54 characters of any kind.
  list1_->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(54, QLatin1Char('M'))) + 24);
  grid->addWidget(list1_, 1, 0, 1, 4);
  auto* label2 = new QLabel(QStringLiteral(" Matches to swap:"), this);
  label2->setObjectName(QStringLiteral("Label2"));
  grid->addWidget(label2, 2, 0);
  text1_ = new QLineEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text2_ = new QLineEdit(this);
  text2_->setObjectName(QStringLiteral("Text2"));
  for (QLineEdit* box : {text1_, text2_}) {
    box->setMaxLength(3);
    box->setFixedWidth(QFontMetrics(box->font()).horizontalAdvance(QStringLiteral("00000")) + 12);
  }
  grid->addWidget(text1_, 2, 1);
  grid->addWidget(text2_, 2, 2);
  auto* buttons = new QHBoxLayout;
  auto* command1 = new QPushButton(QStringLiteral("&Swap"), this);
  command1->setObjectName(QStringLiteral("Command1"));
  auto* command2 = new QPushButton(QStringLiteral("E&xit"), this);
  command2->setObjectName(QStringLiteral("Command2"));
  buttons->addStretch(1);
  buttons->addWidget(command1);
  buttons->addWidget(command2);
  grid->addLayout(buttons, 3, 0, 1, 4);
  grid->setColumnStretch(3, 1);

  // A click that selects a row; the current row that the focus alone sets
  // fills no box.
  connect(list1_, &QListWidget::itemSelectionChanged, this, [this] {
    // The signal also comes when a selection is removed, so the list may be empty here. Rows count
    // from 0 but List1Click from 1: the first row passes 1. Clicking a row that is already
    // selected changes nothing and sends no signal.
    const QList<QListWidgetItem*> selected = list1_->selectedItems();
    if (!selected.isEmpty()) List1Click(list1_->row(selected.front()) + 1);
  });
  connect(command1, &QPushButton::clicked, this, &SwitchWindow::Command1Click);
  connect(command2, &QPushButton::clicked, this, &SwitchWindow::Command2Click);
}

bool SwitchWindow::Load() {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(Frame())) {
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  }
  const Model& m = model();
  ApplyCatalogueCaptions(this, m.Language);
  // The round number is put in here only; Activate refills the list but leaves this text.
  label1_->setText(
      ToQString(Msg(m, MsgThisOptionAllowsTableSwapping) + std::to_string(m.T.Round.CurrentRound) + "\n" +
                Msg(m, MsgClickOrEnterTableNumbers) + "\n" + Msg(m, MsgMustBeDoneBeforeAnnouncement_402)));
  FillList();
  SetStatedSize(6630, 5985);
  CentreInHost();
  return true;
}

// The round may have changed while another window was active, so the rows are read again. The two
// boxes keep their texts.
void SwitchWindow::Activate() { FillList(); }

void SwitchWindow::FillList() {
  // Holds back the list's signals until the function returns, so refilling can't reach List1Click
  // and alter the boxes.
  const QSignalBlocker block(list1_);
  list1_->clear();
  for (const std::string& row : TableSwapRows(model().T)) list1_->addItem(ToQString(row));
}

void SwitchWindow::List1Click(int row) {
  // Both present texts go in with the clicked row, and both boxes are written from the answer, so
  // the choice of the box to fill rests with ClickSwapRow.
  const SwapBoxes next = ClickSwapRow({FromQString(text1_->text()), FromQString(text2_->text())}, row);
  text1_->setText(ToQString(next.First));
  text2_->setText(ToQString(next.Second));
}

void SwitchWindow::Command1Click() {
  // After a refusal the list and both boxes stay as they are, so the numbers can be corrected.
  if (!SwapTables(model(), platform(), FromQString(text1_->text()), FromQString(text2_->text()))) return;
  FillList();
  text1_->clear();
  text2_->clear();
  // The views are filled once for a round and nothing here refreshes them, so they are closed and
  // have to be opened again.
  host().CloseChildForm(QString::fromLatin1(FormName::MatchProgramByTable));
  host().CloseChildForm(QString::fromLatin1(FormName::MatchProgramByPlayer));
}

void SwitchWindow::Command2Click() { close(); }
