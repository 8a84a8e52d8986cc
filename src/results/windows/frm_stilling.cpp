/*
 * Shows the ranking in a grid with a note beneath it, for the completed rounds or with the pending
 * round counted in. Both buttons here end in the static ShowStandings, which composes the whole
 * view from the model, finds or opens the window, then copies in the caption, grid and note.
 * ProvisionalMode in the model carries the choice between the two kinds of standings, so it has to
 * be set before that call. Load prepares the frame, the first note and the size; Activate puts the
 * width back in step with the tournament.
 */
#include "results/windows/frm_stilling.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/standings.h"
#include "core/tournament_phase.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/qt/text_convert.h"
#include "results/standings_view.h"
#include "results/windows/view_grid_fill.h"
#include "widgets/form_names.h"
#include "widgets/grid_view.h"
#include "widgets/twips.h"

using namespace tavrock;

namespace {
constexpr int kHeightTwips = 5880;

// Puts the break before each line but the first, so nothing trails at the end. An empty list gives
// an empty text, which Load takes as the sign to hide the label.
QString Lines(const std::vector<std::string>& lines) {
  QString text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += QLatin1Char('\n');
    text += ToQString(lines[i]);
  }
  return text;
}
}  // namespace

frmStilling::frmStilling(WindowHost& host)
    : ChildForm(host, QString::fromLatin1(FormName::Standings), QStringLiteral("The standings")) {
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
  setPalette(pal);

  auto* layout = new QVBoxLayout(this);
  grid1_ = new GridView(this);
  grid1_->setObjectName(QStringLiteral("Grid1"));
  grid1_->SetSelectWholeRows(false);
  layout->addWidget(grid1_, 1);

  auto* bottom = new QHBoxLayout;
  auto* buttons = new QVBoxLayout;
  command1_ = new QPushButton(QStringLiteral("Update &Current"), this);
  command1_->setObjectName(QStringLiteral("Command1"));
  command2_ = new QPushButton(QStringLiteral("Update &Provisional"), this);
  command2_->setObjectName(QStringLiteral("Command2"));
  buttons->addWidget(command1_);
  buttons->addWidget(command2_);
  bottom->addLayout(buttons);
  label1_ = new QLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setFrameShape(QFrame::Box);
  // A child widget takes over its parent's palette, so without these two lines the note would
  // stand on the window's dark grey.
  label1_->setAutoFillBackground(true);
  label1_->setPalette(QApplication::palette());
  bottom->addWidget(label1_);
  bottom->addStretch(1);
  layout->addLayout(bottom);

  connect(command1_, &QPushButton::clicked, this, &frmStilling::Command1Click);
  connect(command2_, &QPushButton::clicked, this, &frmStilling::Command2Click);
}

bool frmStilling::Load() {
  // The flags leave out the maximise button. A parent that is no QMdiSubWindow gives null here and
  // keeps its flags.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
  ApplyCatalogueCaptions(this, model().Language);
  label1_->setText(Lines(StandingsNoteLines(model())));
  label1_->setVisible(!label1_->text().isEmpty());
  ApplyWidth();
  CentreInHost();
  return true;
}

void frmStilling::ApplyWidth() { SetStatedSize(StandingsWindowWidthTwips(model().T), kHeightTwips); }

void frmStilling::Activate() {
  // A maximised or minimised frame keeps its state; only a window at normal size gets the stated
  // one again.
  if (!Frame()->isMaximized() && !Frame()->isMinimized()) ApplyWidth();
}

void frmStilling::ShowStandings(WindowHost& host) {
  Model& m = host.model();
  Platform& p = host.platform();
  Hourglass busy(p);
  // Composed first: the provisional standings are undone before anything
  // that could fail touches the window.
  const StandingsView view = ComposeStandingsView(m, p);
  auto* form = host.OpenChildOnce<frmStilling>(QString::fromLatin1(FormName::Standings),
                                               [&host] { return new frmStilling(host); });
  if (form == nullptr) return;
  form->setWindowTitle(ToQString(view.Caption));
  form->grid1_->SetWaitPointer(true);
  FillGridView(*form->grid1_, view.Grid);
  form->label1_->setText(Lines(view.Note));
  form->label1_->setVisible(!view.Note.empty());
  form->grid1_->SetWaitPointer(false);
  if (!form->Frame()->isMaximized() && !form->Frame()->isMinimized()) form->ApplyWidth();
  form->show();
}

// Leaves ProvisionalMode as it is, so it relies on the flag having been cleared after the last
// provisional view.
void frmStilling::Command1Click() { ShowStandings(host()); }

void frmStilling::Command2Click() {
  Model& m = model();
  // With no completed round, or with the Swiss finished, the button only beeps, and the flag and
  // the grid stay as they were.
  if (!HasCompletedRound(m) || IsSwissComplete(m)) {
    platform().Beep();
    return;
  }
  // Must come before the call, since ShowStandings takes no argument for the mode and composes
  // from the model.
  m.T.ProvisionalMode = 1;
  ShowStandings(host());
}
