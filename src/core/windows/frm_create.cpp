/*
 * Takes a new tournament through its options and its summary in one window.
 * StartTournamentCreation asks the first questions through the core and shows the options; OK
 * hands the ticked boxes to the core and swaps the first button pair for the summary with Accept
 * and Cancel. The answers gathered so far travel in state_, which is in the end either accepted or
 * abandoned. The ways out share the flag finished_, so that closing the window does not abandon a
 * creation already settled, and they lead back to the selection window.
 */
#include "core/windows/frm_create.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "core/messages.h"
#include "messages/message_names.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/qt/program_fonts.h"
#include "platform/qt/text_convert.h"
#include "widgets/form_names.h"
#include "widgets/twips.h"

using namespace tavrock;

frmCreate::frmCreate(WindowHost& host)
    : ChildForm(host, QString::fromLatin1(FormName::Create), QStringLiteral("Tournament Creation")) {
  auto* grid = new QGridLayout(this);
  frame1_ = new QGroupBox(QStringLiteral("Check options"), this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  auto* frameLayout = new QVBoxLayout(frame1_);
  const char* captions[] = {nullptr,
                            "&Sanctioned Tournament",
                            "&Rating Adjusting Tournament",
                            "&Double Tournament",
                            "&Point Conversion",
                            "&UK Scoring System"};
  // Index 0 stays unused, so the array positions match the numbers in the object names. Boxes 1 to
  // 3 belong to the frame and disappear with it; 4 and 5 sit directly on the window.
  for (int i = 1; i <= 5; ++i) {
    check_[i] =
        new QCheckBox(QString::fromLatin1(captions[i]), i <= 3 ? static_cast<QWidget*>(frame1_) : this);
    check_[i]->setObjectName(QStringLiteral("Check%1").arg(i));
    if (i <= 3) frameLayout->addWidget(check_[i]);
  }
  grid->addWidget(frame1_, 0, 0, 1, 2);
  grid->addWidget(check_[4], 1, 0, 1, 2);
  grid->addWidget(check_[5], 2, 0, 1, 2);

  picture1_ = new QPlainTextEdit(this);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->setReadOnly(true);
  picture1_->setFont(FixedFont(9.75));
  grid->addWidget(picture1_, 3, 0, 1, 2);

  const char* buttons[] = {nullptr, "&OK", "&Cancel", "&Accept", "&Cancel"};
  for (int i = 1; i <= 4; ++i) {
    command_[i] = new QPushButton(QString::fromLatin1(buttons[i]), this);
    command_[i]->setObjectName(QStringLiteral("Command%1").arg(i));
    // Two buttons to a row: Command3 lands in row 4 + 2 / 2 = 5, column 0, right below Command1.
    grid->addWidget(command_[i], 4 + (i - 1) / 2, (i - 1) % 2);
  }
  SetDefaultButton(command_[1]);
  SetCancelButton(command_[2]);

  label1_ =
      new QLabel(QStringLiteral(" If you plan to use half points you must check Point Conversion "), this);
  label1_->setObjectName(QStringLiteral("Label1"));
  grid->addWidget(label1_, 6, 0, 1, 2);

  connect(check_[3], &QCheckBox::clicked, this, &frmCreate::Check3Click);
  connect(command_[1], &QPushButton::clicked, this, &frmCreate::Command1Click);
  connect(command_[2], &QPushButton::clicked, this, &frmCreate::Command2Click);
  connect(command_[3], &QPushButton::clicked, this, &frmCreate::Command3Click);
  connect(command_[4], &QPushButton::clicked, this, &frmCreate::Command4Click);

  // The options and the buttons stay hidden until the stage that needs them shows them.
  frame1_->hide();
  for (int i = 1; i <= 3; ++i) check_[i]->hide();
  for (int i = 1; i <= 4; ++i) command_[i]->hide();
  picture1_->hide();

  ApplyCatalogueCaptions(this, model().Language);
}

frmCreate* frmCreate::StartTournamentCreation(WindowHost& host) {
  auto* form = new frmCreate(host);
  // The qualified name calls the core's function; without it the call would mean this static
  // method itself. On failure the form has not yet been given to the host, so it is deleted here,
  // and the selection window is shown here because no closeEvent will do it.
  if (!tavrock::StartTournamentCreation(host.model(), host.platform(), form->state_)) {
    delete form;
    host.ShowSelectionWindow();
    return nullptr;
  }
  for (int i = 1; i <= 3; ++i) {
    form->check_[i]->setChecked(false);
    form->check_[i]->show();
  }
  form->frame1_->show();
  form->command_[1]->show();
  form->command_[2]->show();
  host.AddChild(form);
  QWidget* frame = form->parentWidget();
  frame->setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint);  // no control box
  form->SetStatedSize(7860, 5820);
  form->CentreInHost();
  // Changing the window flags hides a widget in Qt, so the frame has to be shown after that.
  frame->show();
  form->TakeFocus();
  return form;
}

// This only warns: the tick stays. The clicked signal comes from the user, so setChecked in the
// code brings up no message.
void frmCreate::Check3Click() {
  // A double tournament is never cut.
  if (check_[3]->isChecked()) ShowMsg(model(), platform(), MsgNotForTournamentsUsingCut);
}

void frmCreate::Command1Click() {
  CreationChecks checks;
  checks.Sanctioned = check_[1]->isChecked();
  checks.RatingAdjusting = check_[2]->isChecked();
  checks.Double = check_[3]->isChecked();
  checks.PointConversion = check_[4]->isChecked();
  checks.UkScoring = check_[5]->isChecked();
  // A refusal here ends the whole creation; the user does not return to the options.
  if (!TakeCreationOptions(model(), platform(), state_, checks)) {
    Abandon();
    return;
  }
  // Only the display follows: UK scoring is shown with point conversion ticked, while the options
  // were already taken from checks above.
  if (checks.UkScoring) check_[4]->setChecked(true);
  command_[1]->hide();
  command_[2]->hide();
  summary_ = CreationSummaryLines(model(), state_);
  QStringList lines;
  for (const std::string& line : summary_) lines << ToQString(line);
  picture1_->setPlainText(lines.join(QLatin1Char('\n')));
  // Room for the whole summary, without scrolling.
  const QFontMetrics metrics(picture1_->font());
  int widest = 0;
  // The lines are counted in the text as shown, because one summary entry may itself contain line
  // breaks. The pair \r\n stands first in the pattern so that it counts as one break, not two.
  const QStringList shown = picture1_->toPlainText().split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  for (const QString& line : shown) widest = std::max(widest, metrics.horizontalAdvance(line));
  const int frameWidth =
      2 * (picture1_->frameWidth() + static_cast<int>(picture1_->document()->documentMargin()));
  // With 10 lines, a line spacing of 16 and a frameWidth of 10, the height is 12 * 16 + 10 = 202;
  // the two extra lines are slack.
  picture1_->setMinimumSize(widest + frameWidth + 4,
                            static_cast<int>(shown.size() + 2) * metrics.lineSpacing() + frameWidth);
  picture1_->show();
  command_[3]->show();
  command_[4]->show();
  // The options are already in state_, so a later tick could no longer count.
  for (int i = 1; i <= 5; ++i) check_[i]->setEnabled(false);
  SetStatedSize(7860, 5820);
  // The next step is Accept: Enter presses the focused button.
  command_[3]->setFocus();
}

void frmCreate::Command2Click() { Abandon(); }
void frmCreate::Command4Click() { Abandon(); }

void frmCreate::Command3Click() {
  AcceptTournamentCreation(model(), platform(), state_);
  picture1_->hide();
  Finish();
}

void frmCreate::Abandon() {
  AbandonTournamentCreation(model(), state_);
  Finish();
}

void frmCreate::Finish() {
  // Must be set before close(), which runs closeEvent at once: otherwise an accepted tournament
  // would be abandoned there.
  finished_ = true;
  // Showing the selection window refills its file and tournament lists.
  host().ShowSelectionWindow();
  close();
}

void frmCreate::closeEvent(QCloseEvent* e) {
  // Closed otherwise than by its buttons (the frame's close box, File, Exit):
  // creation is abandoned and the selection window comes back.
  if (!finished_) {
    finished_ = true;
    AbandonTournamentCreation(model(), state_);
    host().ShowSelectionWindow();
  }
  QWidget::closeEvent(e);
}
