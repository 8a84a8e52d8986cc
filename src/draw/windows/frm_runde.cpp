/*
 * Collects the options of a draw, starts it and shows its progress. Activate fits the visible
 * options to the state of the tournament, and Command1Click turns the ticks into DrawOptions and
 * passes ShowReport along for the report lines. After a draw the frame is hidden, not closed;
 * ShowAgain brings it back and runs Activate, so the options match the new state.
 */
#include "draw/windows/frm_runde.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "draw/draw_command.h"
#include "messages/message_names.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/qt/text_convert.h"
#include "widgets/form_names.h"
#include "widgets/twips.h"

using namespace tavrock;

namespace {

// The green light: a lamp drawn once.
QPixmap GreenLight() {
  // The size equals the fixed size of picture1_. The circle starts at 2 and is 24 wide, which
  // leaves a margin for its outline.
  QPixmap pixmap(28, 28);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The gradient's centre lies up and left of the circle's centre at 14, 14, which puts the bright
  // spot off the middle.
  QRadialGradient glow(11, 11, 14);
  glow.setColorAt(0, QColor(0xC8, 0xFF, 0xC8));
  glow.setColorAt(1, QColor(0x00, 0xA0, 0x00));
  painter.setBrush(glow);
  painter.setPen(QPen(QColor(0x00, 0x60, 0x00), 1.5));
  painter.drawEllipse(2, 2, 24, 24);
  return pixmap;
}

}  // namespace

frmRunde::frmRunde(WindowHost& host)
    : ChildForm(host, QString::fromLatin1(FormName::DrawDialog), QStringLiteral("Perform Swiss-Draw")) {
  auto* layout = new QVBoxLayout(this);
  check3_ = new QCheckBox(QStringLiteral("&Match Win Pairing"), this);
  check3_->setObjectName(QStringLiteral("Check3"));
  check2_ = new QCheckBox(QStringLiteral("Random &Tables"), this);
  check2_->setObjectName(QStringLiteral("Check2"));
  check1_ = new QCheckBox(QStringLiteral("&Forced Random Pairing"), this);
  check1_->setObjectName(QStringLiteral("Check1"));
  layout->addWidget(check3_);
  layout->addWidget(check2_);
  layout->addWidget(check1_);

  frame2_ = new QGroupBox(this);
  frame2_->setObjectName(QStringLiteral("Frame2"));
  auto* frameLayout = new QVBoxLayout(frame2_);
  picture2_ = new QPlainTextEdit(frame2_);
  picture2_->setObjectName(QStringLiteral("Picture2"));
  picture2_->setReadOnly(true);
  // Keeps the Tab key from stopping at the report area, which takes no input.
  picture2_->setFocusPolicy(Qt::NoFocus);
  picture2_->setLineWrapMode(QPlainTextEdit::NoWrap);
  picture2_->setMinimumHeight(TwipsToPixels(1500));
  frameLayout->addWidget(picture2_);
  layout->addWidget(frame2_, 1);

  auto* buttons = new QHBoxLayout;
  picture1_ = new QLabel(this);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->setPixmap(GreenLight());
  picture1_->setFixedSize(28, 28);
  auto* command1 = new QPushButton(QStringLiteral("&Draw"), this);
  command1->setObjectName(QStringLiteral("Command1"));
  auto* command2 = new QPushButton(QStringLiteral("E&xit"), this);
  command2->setObjectName(QStringLiteral("Command2"));
  buttons->addWidget(picture1_);
  buttons->addStretch(1);
  buttons->addWidget(command1);
  buttons->addWidget(command2);
  layout->addLayout(buttons);
  // The light keeps its place while it is off.
  QSizePolicy keep = picture1_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  picture1_->setSizePolicy(keep);

  // clicked comes from the user only, so the setChecked call in Activate does not run Check1Click.
  connect(check1_, &QCheckBox::clicked, this, &frmRunde::Check1Click);
  connect(command1, &QPushButton::clicked, this, &frmRunde::Command1Click);
  connect(command2, &QPushButton::clicked, this, &frmRunde::Command2Click);
}

bool frmRunde::Load() {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(Frame())) {
    // A fixed border without minimise and maximise buttons.
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  }
  picture1_->hide();
  check1_->hide();
  ApplyCatalogueCaptions(this, model().Language);
  SetStatedSize(4000, 4200);
  // Freezes the size just set, so SetStatedSize has to come first. When Frame() is the dialog
  // itself, nothing is frozen.
  if (QWidget* frame = Frame(); frame != this) frame->setFixedSize(frame->size());
  Frame()->move(TwipsToPixels(2000), Frame()->y());
  return true;
}

void frmRunde::Activate() {
  const Model& m = model();
  const Tournament& t = m.T;
  // The title names the round about to be drawn: with CurrentRound at 3 it shows 4.
  frame2_->setTitle(ToQString(Msg(m, MsgRound_41) + std::to_string(t.Round.CurrentRound + 1)));
  // Replaces whatever report an earlier draw left in the area.
  ShowReport({"", Msg(m, MsgAsLongAsGreenLight), Msg(m, MsgModuleIsWorking)});
  // Random Tables starts unticked at every activation, while a tick in check3_ is kept, even when
  // the next line hides that box.
  check2_->setChecked(false);
  check3_->setVisible(t.Round.RoundsCompleted > 0 && t.Setup.PointConversion != 0);
  // Forced pairing is offered only before any round is completed and with RatingAdjusting at 1.
  // Otherwise the tick is removed as well as the box.
  const bool forced = t.Setup.RatingAdjusting == 1 && t.Round.RoundsCompleted == 0;
  if (!forced) check1_->setChecked(false);
  check1_->setVisible(forced);
  host().Repaint();
}

void frmRunde::ShowAgain() {
  QWidget* frame = Frame();
  frame->show();
  show();
  // The frame may be no MDI window or belong to no area; then it is shown without being made the
  // active one.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub != nullptr && sub->mdiArea() != nullptr)
    sub->mdiArea()->setActiveSubWindow(sub);
  // Called after showing, so the visibility of the options is settled on a visible window.
  Activate();
  FocusFirstControl();
}

void frmRunde::ShowReport(const std::vector<std::string>& lines) {
  QString text;
  // The break goes between lines only, so no empty line follows the last one.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += QLatin1Char('\n');
    text += ToQString(lines[i]);
  }
  picture2_->setPlainText(text);
  // Paints at once, because during a draw control has not yet returned to the event loop.
  picture2_->repaint();
}

// A click on forced pairing, on or off, removes the tick from Random Tables. Ticking check2_
// afterwards leaves check1_ as it is.
void frmRunde::Check1Click() { check2_->setChecked(false); }

void frmRunde::Command1Click() {
  picture1_->show();
  // The lamp must be on screen before the draw starts, as this handler does not return until the
  // draw is over.
  picture1_->repaint();
  QApplication::processEvents();
  DrawOptions options;
  // A hidden box can still carry a tick, so it counts only while visible. This has to be read
  // before the frame is hidden, when isVisible turns false for every control.
  options.ForcedRandomPairing = check1_->isVisible() && check1_->isChecked();
  options.RandomTables = check2_->isChecked();
  options.MatchWinPairing = check3_->isVisible() && check3_->isChecked();
  DrawFromDialog(model(), platform(), options,
                 [this](const std::vector<std::string>& lines) { ShowReport(lines); });
  // The light goes off whatever the draw's outcome.
  picture1_->hide();
  host().ShowTournamentStatus();
  // Stays hidden until the next Activate decides whether the option applies.
  check1_->hide();
  Frame()->hide();
}

void frmRunde::Command2Click() {
  host().ShowTournamentStatus();
  close();
}
