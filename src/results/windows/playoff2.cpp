/*
 * Lists the playoff matches and takes one result at a time, as a match number and two scores.
 * Activate loads the playoff into the model and fills the list from it; when the load fails it
 * reports this, opens the pairing window and closes itself. Command1Click hands the three texts to
 * EnterPlayoffResult and then carries out what the outcome asks for: new rows, emptied boxes or a
 * move of the focus. The rules for a valid result are therefore not found in this window, which
 * only limits the length and characters of what is typed.
 */
#include "results/windows/playoff2.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "messages/message_names.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/qt/program_fonts.h"
#include "platform/qt/text_convert.h"
#include "results/playoff/playoff_files.h"
#include "results/playoff/playoff_results.h"
#include "results/windows/playoff_commands.h"
#include "widgets/form_names.h"
#include "widgets/text_boxes.h"

using namespace tavrock;

namespace {

// A catalogue text for a label: its carriage returns start new lines.
QString LabelText(const std::string& text) {
  QString q = ToQString(text);
  q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return q;
}

}  // namespace

playoff2::playoff2(WindowHost& host)
    : ChildForm(host, QString::fromLatin1(FormName::PlayoffResults), QStringLiteral("Playoff Results")) {
  auto* outer = new QVBoxLayout(this);
  label4_ = new QLabel(this);
  label4_->setObjectName(QStringLiteral("Label4"));
  outer->addWidget(label4_);
  auto* layout = new QHBoxLayout;
  outer->addLayout(layout, 1);

  auto* left = new QVBoxLayout;
  auto* label3 = new QLabel(QStringLiteral("Match Result Players"), this);
  label3->setObjectName(QStringLiteral("Label3"));
  label3->setFont(FixedFont(kWindowPoints));
  left->addWidget(label3);
  list1_ = new QListWidget(this);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->setFont(FixedFont(kWindowPoints));
  // Measured in the list's own font, so it must follow setFont. Of the 40 characters, 13 and 23
  // make 36, which leaves 4 for the separator; the 24 pixels on top are for the frame and scroll
  // bar.
  const QFontMetrics metrics(list1_->font());
  // The widest row: 13 characters, a name of 23 and room for the separator.
  list1_->setMinimumWidth(metrics.horizontalAdvance(QString(40, QLatin1Char('M'))) + 24);
  list1_->setMinimumHeight(metrics.height() * 12);
  left->addWidget(list1_, 1);
  layout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  // Moves the boxes down by the height of the heading on the left, so that they start about level
  // with the list.
  right->addSpacing(label3->sizeHint().height());
  auto* boxes = new QGridLayout;
  auto* label1 = new QLabel(QStringLiteral("Match"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  text1_ = new QLineEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  // Two characters allow match numbers up to 99; the score boxes take one character, so a score is
  // at most 9.
  text1_->setMaxLength(2);
  auto* label2 = new QLabel(QStringLiteral("Result"), this);
  label2->setObjectName(QStringLiteral("Label2"));
  text2_ = new QLineEdit(this);
  text2_->setObjectName(QStringLiteral("Text2"));
  text2_->setMaxLength(1);
  text3_ = new QLineEdit(this);
  text3_->setObjectName(QStringLiteral("Text3"));
  text3_->setMaxLength(1);
  const int boxWidth = text1_->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16;
  for (QLineEdit* box : {text1_, text2_, text3_}) {
    box->setFixedWidth(boxWidth);
    box->setAlignment(Qt::AlignCenter);
    RefuseForbiddenCharacters(box, platform());
  }
  boxes->addWidget(label1, 0, 0);
  boxes->addWidget(text1_, 0, 1);
  boxes->addWidget(label2, 1, 0);
  boxes->addWidget(text2_, 1, 1);
  boxes->addWidget(text3_, 1, 2);
  boxes->setColumnStretch(3, 1);
  right->addLayout(boxes);
  right->addStretch(1);
  auto* buttons = new QHBoxLayout;
  auto* command1 = new QPushButton(QStringLiteral("&Enter"), this);
  command1->setObjectName(QStringLiteral("Command1"));
  SetDefaultButton(command1);
  auto* command2 = new QPushButton(QStringLiteral("E&xit"), this);
  command2->setObjectName(QStringLiteral("Command2"));
  buttons->addWidget(command1);
  buttons->addWidget(command2);
  right->addLayout(buttons);
  layout->addLayout(right);

  connect(command1, &QPushButton::clicked, this, &playoff2::Command1Click);
  connect(command2, &QPushButton::clicked, this, &playoff2::Command2Click);
  // Scores belong to the match they were typed for, so any change of the number empties them.
  // textChanged also fires when the program changes the text, so clearing Text1 in Command1Click
  // runs this too.
  connect(text1_, &QLineEdit::textChanged, this, [this] {
    text2_->clear();
    text3_->clear();
  });
  // textEdited fires only for the user's own edits. With textChanged instead, the clearing above
  // would pull the focus to the second score while the match number is still being typed.
  connect(text2_, &QLineEdit::textEdited, this, [this] { text3_->setFocus(); });
}

bool playoff2::Load() {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(Frame())) {
    // A fixed border without a minimise or maximise button.
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
  }
  ApplyCatalogueCaptions(this, model().Language);
  SetStatedSize(7245, 5775);
  // Freezes whatever size the line above came to, so the stated size has to be set first.
  Frame()->setFixedSize(Frame()->size());
  CentreInHost();
  return true;
}

void playoff2::Activate() {
  Model& m = model();
  Platform& p = platform();
  // Emptied before the load, so a failed load leaves no rows of an earlier one on show.
  list1_->clear();
  if (LoadPlayoffGrid(m) != PlayoffLoadResult::Loaded) {
    p.MessageBox(
        Msg(m, MsgFileOfSingleEliminationPairing) + LineBreak + LineBreak + Msg(m, MsgDidYouMakeThePairing),
        m.ProgramTitle, MsgIcon::Exclamation, MsgButtons::Ok, true);
    // The pairing window is opened first and this one closed after it; the return then keeps the
    // rest from filling a window that is closing.
    OpenPlayoffPairingWindow(host());
    close();
    return;
  }
  for (const std::string& row : FillPlayoffResultList(m, ActivationSeparatorLength))
    list1_->addItem(ToQString(row));
  label4_->setText(LabelText(Msg(m, MsgEnterTheResultsOfThe) + LineBreak +
                             Msg(m, MsgEliminationPlayoffMatches) + LineBreak + LineBreak +
                             Msg(m, MsgWhenAllResultsHaveBeen) + LineBreak + LineBreak +
                             Msg(m, MsgPleaseEnterTheResult9)));
  text1_->setFocus();
}

void playoff2::Command1Click() {
  // The texts go over as typed, without any conversion to numbers here, so empty boxes reach
  // EnterPlayoffResult as empty strings.
  const PlayoffEntryOutcome out =
      EnterPlayoffResult(model(), platform(), FromQString(text1_->text()), FromQString(text2_->text()),
                         FromQString(text3_->text()));
  // The old rows stay unless the outcome brings new ones. A negative SelectedRow leaves the
  // rebuilt list without a current row.
  if (out.ListRebuilt) {
    list1_->clear();
    for (const std::string& row : out.Rows) list1_->addItem(ToQString(row));
    if (out.SelectedRow >= 0) list1_->setCurrentRow(out.SelectedRow);
  }
  // Takes precedence over Focus: the boxes are emptied for the next match and the switch below is
  // not reached. The scores are cleared by name because Text1 sends no textChanged when it is
  // already empty.
  if (out.ClearBoxes) {
    text1_->clear();
    text2_->clear();
    text3_->clear();
    text1_->setFocus();
    return;
  }
  // Here the typed texts stay in place, and only the cursor moves to the box the outcome names.
  // With SecondScore, for instance, the match number and first score need not be typed again.
  switch (out.Focus) {
    case PlayoffEntryFocus::Match:
      text1_->setFocus();
      break;
    case PlayoffEntryFocus::FirstScore:
      text2_->setFocus();
      break;
    case PlayoffEntryFocus::SecondScore:
      text3_->setFocus();
      break;
  }
}

void playoff2::Command2Click() { close(); }
