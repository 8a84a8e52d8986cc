/*
 * Turns a typed player count into a playoff pairing and lets the user rearrange it before printing
 * it or entering results. Command1Click keeps the rows of a successful pairing in rows_, and
 * ShowRows copies them into the list. Double-clicks hand rows_ to ExchangePlayoffPlayers and
 * redraw from it, so the list widget is just a view and is not read back for names. Whether the
 * pairing file outlives the window depends on IsSwissComplete, which both Command4Click and
 * closeEvent ask.
 */
#include "results/windows/frm_playoff.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/tournament_phase.h"
#include "messages/message_names.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/qt/program_fonts.h"
#include "platform/qt/text_convert.h"
#include "results/playoff/playoff_bracket.h"
#include "results/playoff/playoff_files.h"
#include "results/playoff/playoff_pairing.h"
#include "results/windows/playoff_commands.h"
#include "widgets/form_names.h"
#include "widgets/text_boxes.h"

using namespace tavrock;

namespace {

QFont ListFont() { return FixedFont(kWindowPoints); }

}  // namespace

frmPlayoff::frmPlayoff(WindowHost& host)
    : ChildForm(host, QString::fromLatin1(FormName::Playoff), QStringLiteral("Playoff")) {
  const Model& m = model();
  auto* layout = new QVBoxLayout(this);

  auto* pic1 = new QLabel(ToQString(Msg(m, MsgSingleEliminationPlayoff)), this);
  pic1->setObjectName(QStringLiteral("Pic1"));
  pic1->setAlignment(Qt::AlignCenter);
  pic1->setFrameShape(QFrame::Panel);
  pic1->setFrameShadow(QFrame::Sunken);
  QFont big = pic1->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.25);
  pic1->setFont(big);
  layout->addWidget(pic1);

  auto* sizeRow = new QHBoxLayout;
  auto* pic2 = new QLabel(
      ToQString(Msg(m, MsgNumberOfPlayers)) + QLatin1Char('\n') + QStringLiteral("     ( 4, 8 or 16 )"),
      this);
  pic2->setObjectName(QStringLiteral("Pic2"));
  pic2->setFrameShape(QFrame::Panel);
  pic2->setFrameShadow(QFrame::Sunken);
  sizeRow->addWidget(pic2, 1);
  text1_ = new QLineEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  // Two characters are enough for the largest size, 16; PlayoffSizeEntry judges the number itself
  // later, when Show is pressed.
  text1_->setMaxLength(2);
  text1_->setAlignment(Qt::AlignCenter);
  text1_->setFixedWidth(text1_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
  RefuseForbiddenCharacters(text1_, platform());
  sizeRow->addWidget(text1_);
  layout->addLayout(sizeRow);

  auto* label1 = new QLabel(ToQString(Msg(m, MsgDblClickPlayersToSwap)), this);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setAlignment(Qt::AlignCenter);
  layout->addWidget(label1);

  list1_ = new QListWidget(this);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->setFont(ListFont());
  const QFontMetrics metrics(list1_->font());
  // A player row: 10 characters and a name of 23.
  list1_->setMinimumWidth(metrics.horizontalAdvance(QString(34, QLatin1Char('M'))) + 24);
  list1_->setMinimumHeight(metrics.height() * 14);
  layout->addWidget(list1_, 1);

  auto* buttons = new QHBoxLayout;
  auto* command1 = new QPushButton(QStringLiteral("&Show"), this);
  command1->setObjectName(QStringLiteral("Command1"));
  SetDefaultButton(command1);
  command2_ = new QPushButton(QStringLiteral("&Print"), this);
  command2_->setObjectName(QStringLiteral("Command2"));
  // Print stays off until Command1Click has made a pairing in this window.
  command2_->setEnabled(false);
  auto* command3 = new QPushButton(QStringLiteral("E&xit"), this);
  command3->setObjectName(QStringLiteral("Command3"));
  auto* command4 = new QPushButton(QStringLiteral("Enter &Results"), this);
  command4->setObjectName(QStringLiteral("Command4"));
  for (QPushButton* b : {command1, command2_, command3, command4}) buttons->addWidget(b);
  layout->addLayout(buttons);

  connect(command1, &QPushButton::clicked, this, &frmPlayoff::Command1Click);
  connect(command2_, &QPushButton::clicked, this, &frmPlayoff::Command2Click);
  connect(command3, &QPushButton::clicked, this, &frmPlayoff::Command3Click);
  connect(command4, &QPushButton::clicked, this, &frmPlayoff::Command4Click);
  // The item is turned into its row number because ShowRows adds rows_ in order, so list row i is
  // rows_[i].
  connect(list1_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { List1DblClick(list1_->row(item)); });
}

bool frmPlayoff::Load() {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(Frame())) {
    // A fixed border without a minimise or maximise button.
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
  }
  ApplyCatalogueCaptions(this, model().Language);
  // The size is set first and then frozen; fixing the frame earlier would lock it at its old size.
  // Centring comes last because it needs the final size.
  SetStatedSize(5400, 7200);
  Frame()->setFixedSize(Frame()->size());
  CentreInHost();
  return true;
}

void frmPlayoff::Activate() { text1_->setFocus(); }

// Clearing the list also drops its current row, so a caller that wants to keep the selection has
// to save it first and put it back.
void frmPlayoff::ShowRows() {
  list1_->clear();
  for (const std::string& row : rows_) list1_->addItem(ToQString(row));
}

void frmPlayoff::Command1Click() {
  const std::string typed = FromQString(text1_->text());
  // An entry that PlayoffSizeEntry turns down leaves the old rows and the state of Print as they
  // were.
  if (!PlayoffSizeEntry(typed)) return;
  PairingOutcome out = BuildPlayoffPairing(model(), platform(), typed);
  if (out.Result == PairingResult::Paired) {
    rows_ = std::move(out.ListRows);
    ShowRows();
    // Print only after a pairing of this tournament, never a list that
    // another tournament of the directory left.
    command2_->setEnabled(true);
  }
  text1_->setFocus();
}

void frmPlayoff::Command2Click() {
  if (!PrintPlayoffBracket(model(), platform())) text1_->setFocus();
}

void frmPlayoff::Command3Click() { close(); }

void frmPlayoff::closeEvent(QCloseEvent* e) {
  // This runs for Exit and for the close at the end of Command4Click too. Command4Click gets that
  // far only when the Swiss part is complete, so the file that the result window works on is not
  // deleted here.
  if (!IsSwissComplete(model())) DeletePlayoffFile(model());
  ChildForm::closeEvent(e);
}

void frmPlayoff::Command4Click() {
  Model& m = model();
  Platform& p = platform();
  if (!IsSwissComplete(m)) {
    ShowMsg(m, p, MsgSorryThisWasAProvisional, MsgIcon::None, MsgButtons::Ok, true);
    return;
  }
  // With the Swiss part complete there may still be no pairing on disk, and the result window
  // would have nothing to work on, so the user is sent back to Show.
  if (!PlayoffExists(m)) {
    p.MessageBox(Msg(m, MsgFileOfSingleEliminationPairing) + LineBreak + Msg(m, MsgPleaseRunShowFirst),
                 Msg(m, MsgSingleElimination), MsgIcon::Exclamation, MsgButtons::Ok, true);
    return;
  }
  OpenPlayoffResultWindow(host());
  close();
}

void frmPlayoff::List1DblClick(int row) {
  // ShowRows empties the list, so the current row is read before the exchange and restored
  // afterwards. An ignored double-click skips the redraw; other outcomes show the rows as
  // ExchangePlayoffPlayers left them.
  const int selected = list1_->currentRow();
  if (ExchangePlayoffPlayers(model(), platform(), rows_, row) == ExchangeResult::Ignored) return;
  ShowRows();
  list1_->setCurrentRow(selected);
}
