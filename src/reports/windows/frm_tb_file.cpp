/*
 * Shows a description of the sanctioned files beside two buttons and makes the files on request.
 * Load sets the captions and calls Activate for the first text before it sizes the window, and
 * later activations rebuild that text from the model. Making the files goes through the gates,
 * then the playoff read, then MakeSanctionedFiles, which is told whether the playoff was read.
 */
#include "reports/windows/frm_tb_file.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/gates.h"
#include "core/model.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/qt/text_convert.h"
#include "reports/match_outcomes.h"
#include "reports/sanctioned_files.h"
#include "widgets/form_names.h"
#include "widgets/twips.h"

using namespace tavrock;

frmTBFile::frmTBFile(WindowHost& host)
    : ChildForm(host, QString::fromLatin1(FormName::SanctionedFiles),
                QStringLiteral("Save Sanctioned Tournament Reports as Files")) {
  QPalette olive = palette();
  olive.setColor(QPalette::Window, QColor(0x80, 0x80, 0x00));
  setPalette(olive);
  setAutoFillBackground(true);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(TwipsToPixels(240), TwipsToPixels(120), TwipsToPixels(240), TwipsToPixels(120));
  label_ = new QLabel(this);
  label_->setObjectName(QStringLiteral("Label1"));
  label_->setFrameShape(QFrame::Box);
  label_->setAutoFillBackground(true);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label_->setMargin(3);
  layout->addWidget(label_, 1);

  auto* buttons = new QVBoxLayout;
  // This gap lowers the buttons beside the description, and the stretch at the end takes up the
  // height left over, so the buttons keep their spacing in a higher window.
  buttons->addSpacing(TwipsToPixels(960));
  auto* command1 = new QPushButton(QStringLiteral("&Make file"), this);
  command1->setObjectName(QStringLiteral("Command1"));
  auto* command2 = new QPushButton(QStringLiteral("E&xit"), this);
  command2->setObjectName(QStringLiteral("Command2"));
  for (QPushButton* b : {command1, command2}) {
    b->setMinimumSize(TwipsToPixels(1215), TwipsToPixels(495));
    buttons->addWidget(b);
    buttons->addSpacing(TwipsToPixels(105));
  }
  buttons->addStretch(1);
  layout->addLayout(buttons);
  connect(command1, &QPushButton::clicked, this, &frmTBFile::Command1Click);
  connect(command2, &QPushButton::clicked, this, &frmTBFile::Command2Click);
}

bool frmTBFile::Load() {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(Frame())) {
    // A fixed dialog border without minimise and maximise buttons.
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
  }
  // The captions and the description first: the window takes what they need.
  ApplyCatalogueCaptions(this, model().Language);
  Activate();
  SetStatedSize(6765, 2655);
  CentreInHost();
  return true;
}

bool frmTBFile::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Activate();
  return ChildForm::event(e);
}

// The label has no word wrap, so its size hint covers its longest line. The minimum is the larger
// of that hint and 4815 by 2055 twips, in each direction separately; it starts from the designed
// size on each call, so a shorter description lowers it again.
void frmTBFile::Activate() {
  label_->setText(
      ToQString(SanctionedFilesDescription(model())).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  // The description is never cut: the label takes what its lines need.
  label_->setMinimumSize(QSize(TwipsToPixels(4815), TwipsToPixels(2055)).expandedTo(label_->sizeHint()));
}

void frmTBFile::Command1Click() {
  Model& m = model();
  // The setup may have changed while the window was open.
  if (!PassesGates(m, platform(), SanctionedFilesGates())) return;
  const bool withPlayoff = ReadPlayoffForReport(m);
  MakeSanctionedFiles(m, platform(), withPlayoff);
}

void frmTBFile::Command2Click() { close(); }
