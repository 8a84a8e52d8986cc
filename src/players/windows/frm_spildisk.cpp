/*
 * Shows the instructions for importing pre-registrations in a child window and starts the import
 * from a file the user picks. The constructor builds the controls, Load fits the frame and fills
 * in the texts, and Command1Click tests the conditions again before it asks for a path. Closing
 * hands the screen back to the tournament status.
 */
#include "players/windows/frm_spildisk.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/gates.h"
#include "core/messages.h"
#include "messages/message_names.h"
#include "messages/own_texts.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/qt/program_fonts.h"
#include "platform/qt/text_convert.h"
#include "players/preregistration_file.h"
#include "widgets/form_names.h"

using namespace tavrock;

frmSpildisk::frmSpildisk(WindowHost& host)
    : ChildForm(host, QStringLiteral("frmSpildisk"),
                QStringLiteral("Pre-registration of players from file")) {
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  setPalette(grey);
  // A child widget does not paint its palette's window colour by itself; without this the grey
  // would not show.
  setAutoFillBackground(true);

  label2_ = new QLabel(this);
  label2_->setObjectName(QStringLiteral("Label2"));
  label2_->setFrameShape(QFrame::Box);
  label2_->setFont(FixedFont(8.25));
  label2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label2_->setMargin(4);
  auto* label1 = new QLabel(this);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->hide();
  auto* command1 = new QPushButton(QStringLiteral("&Select File"), this);
  command1->setObjectName(QStringLiteral("Command1"));
  SetDefaultButton(command1);
  auto* command2 = new QPushButton(QStringLiteral("E&xit"), this);
  command2->setObjectName(QStringLiteral("Command2"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label2_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(command1);
  buttons->addWidget(command2);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  connect(command1, &QPushButton::clicked, this, &frmSpildisk::Command1Click);
  connect(command2, &QPushButton::clicked, this, [this] { close(); });
}

bool frmSpildisk::Load() {
  // The cast gives null when the frame is no MDI subwindow, and its flags then stay as they are.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(Frame())) {
    // A fixed border without a minimise or maximise button.
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
  }
  ApplyCatalogueCaptions(this, model().Language);
  Activate();
  SetStatedSize(5655, 4890);
  // Freezes the size the frame has at this moment, so it must follow SetStatedSize.
  Frame()->setFixedSize(Frame()->size());
  CentreInHost();
  return true;
}

void frmSpildisk::Activate() {
  QString text;
  for (const std::string& line : PreRegImportInstructions(model()))
    text += ToQString(line) + QLatin1Char('\n');
  // Each line was added with a line break; the last one would show as an empty line. With no lines
  // at all, chop does nothing.
  text.chop(1);
  label2_->setText(text);
  QApplication::processEvents();
}

bool frmSpildisk::RefuseWhileEntryIsOpen(WindowHost& host) {
  // False means that nothing stands in the way and no message was shown; true means the user has
  // been told and the caller must stop.
  if (host.FindChildForm(QString::fromLatin1(FormName::PlayerEntry)) == nullptr) return false;
  const Model& m = host.model();
  ShowText(m, host.platform(),
           GetOwnText(OwnText::CloseWindowFirst, m.Language) + Msg(m, MsgPlayersDataEntry) +
               GetOwnText(OwnText::CloseWindowFirstEnd, m.Language),
           MsgIcon::None, MsgButtons::Ok, true);
  return true;
}

void frmSpildisk::Command1Click() {
  Model& m = model();
  Platform& p = platform();
  // The window is not modal: the state may have changed since it opened.
  if (!PassesGates(m, p, PreRegImportGates()) || RefuseWhileEntryIsOpen(host())) return;
  const auto path = p.OpenFileDialog("", "", "");
  // A cancelled dialog leaves the window open for another try.
  if (!path) return;
  ImportPreRegistrations(m, p, *path);
}

void frmSpildisk::closeEvent(QCloseEvent* event) {
  // A further close event is accepted but does not hide the frame or call for the status again.
  if (!closed_) {
    closed_ = true;
    Frame()->hide();
    host().ShowTournamentStatus();
  }
  event->accept();
}
