/*
 * Imports a file of match results into the current round and shows what was refused. Describe is
 * both the gate and the painter: it turns UK scoring away and otherwise rebuilds the caption and
 * the format text, and it runs on loading and again on each activation. Command1Click does the
 * import, lists the error lines and adds the number of recorded results below the format text.
 */
#include "results/windows/frm_res_disk.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/files/setup_files.h"
#include "core/messages.h"
#include "messages/message_names.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/qt/program_fonts.h"
#include "platform/qt/text_convert.h"
#include "results/results_file.h"

using namespace tavrock;

namespace {
constexpr const char* kObjectName = "frmResDisk";
}

frmResDisk::frmResDisk(WindowHost& host)
    : ChildForm(host, QString::fromLatin1(kObjectName), QStringLiteral("Match results from diskette")) {
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  label1_ = new QLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setFrameShape(QFrame::Box);
  label1_->setMargin(4);
  label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  left->addWidget(label1_, 1);
  layout->addLayout(left, 1);
  auto* right = new QVBoxLayout;
  list1_ = new QListWidget(this);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->setFont(FixedFont(kWindowPoints));
  right->addWidget(list1_, 1);
  check1_ = new QCheckBox(QStringLiteral("Point Conversion"), this);
  check1_->setObjectName(QStringLiteral("Check1"));
  right->addWidget(check1_);
  auto* command1 = new QPushButton(QStringLiteral("&Read diskette"), this);
  command1->setObjectName(QStringLiteral("Command1"));
  auto* command2 = new QPushButton(QStringLiteral("E&xit"), this);
  command2->setObjectName(QStringLiteral("Command2"));
  right->addWidget(command1);
  right->addWidget(command2);
  layout->addLayout(right);
  connect(command1, &QPushButton::clicked, this, &frmResDisk::Command1Click);
  connect(command2, &QPushButton::clicked, this, &frmResDisk::Command2Click);
}

bool frmResDisk::Load() {
  Model& m = model();
  ApplyCatalogueCaptions(this, m.Language);
  // The box starts from the setup but can be changed by the user; Command1Click passes its state
  // on, and ImportResultsFile compares the two.
  check1_->setChecked(m.T.Setup.PointConversion == 1);
  if (!Describe()) return false;
  SetStatedSize(7770, 4785);
  CentreInHost();
  return true;
}

bool frmResDisk::Describe() {
  Model& m = model();
  if (ScoringSystemOf(m.T.Setup) == ScoringSystem::UkScoringSystem) {
    ShowMsg(m, platform(), MsgSorryTheUKScoringSystem, MsgIcon::None, MsgButtons::Ok, true);
    return false;
  }
  setWindowTitle(ToQString(Msg(m, MsgDisketteInputOfMatchResults) + std::to_string(m.T.Round.CurrentRound)));
  // The closing sentence wraps; the lines of the format keep their width.
  QString text;
  int widest = 0;
  const std::vector<std::string> lines = ResultsFileFormatLines(m);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const QString line = ToQString(lines[i]);
    text += line + QLatin1Char('\n');
    // The last line is left out of the measurement because it is the one meant to wrap. Writing i
    // + 1 < size() avoids subtracting from an unsigned size.
    if (i + 1 < lines.size()) widest = std::max(widest, label1_->fontMetrics().horizontalAdvance(line));
  }
  text.chop(1);
  label1_->setWordWrap(true);
  // The text needs room for the margin and frame on both sides: with a widest line of 300 pixels
  // and a frame of 1, this gives 300 + 8 + 2 + 4 = 314.
  label1_->setMinimumWidth(widest + 2 * label1_->margin() + 2 * label1_->frameWidth() + 4);
  // The whole text is replaced, so result lines added by Command1Click vanish at the next
  // activation.
  label1_->setText(text);
  return true;
}

// Closing is put off until control is back in the event loop, so the window does not close in the
// middle of its own activation.
void frmResDisk::Activate() {
  // The scoring system may have changed while the window was open.
  if (!Describe()) QTimer::singleShot(0, this, [this] { close(); });
}

void frmResDisk::Command1Click() {
  Model& m = model();
  const ResultsImport import = ImportResultsFile(m, platform(), check1_->isChecked());
  if (!import.Read && import.Outcome.StopMessage == 0) return;  // the box and the setup disagree
  list1_->clear();
  for (const std::string& line : import.Outcome.ErrorLines) list1_->addItem(ToQString(line));
  // A read that stopped with a message has listed its error lines by now, but it gets no count and
  // no status update.
  if (!import.Read) return;
  label1_->setText(label1_->text() + QStringLiteral("\n\n") +
                   ToQString(ResultsRecordedLine(m, import.Outcome.Recorded)));
  // Lets the label repaint before the host works out the tournament status.
  QApplication::processEvents();
  host().ShowTournamentStatus();
}

void frmResDisk::Command2Click() { close(); }
