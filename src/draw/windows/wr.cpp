/*
 * Asks for a round and then shows or prints its match program. Prepare fills the list and stores
 * the kind of report in the model, where Command1Click finds it, so it must run before the user
 * can press OK. The window closes before the gates are tested and RunMatchProgramReport starts the
 * report, which needs only the host, the kind and the round.
 */
#include "draw/windows/wr.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/gates.h"
#include "core/model.h"
#include "draw/match_program.h"
#include "draw/windows/frm_match_program.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/qt/text_convert.h"
#include "widgets/form_names.h"
#include "widgets/twips.h"

using namespace tavrock;

wr::wr(WindowHost& host)
    : ChildForm(host, QString::fromLatin1(FormName::RoundChoice), QStringLiteral("Match Programs")) {
  auto* layout = new QVBoxLayout(this);
  auto* frame = new QGroupBox(QStringLiteral("Which Round"), this);
  frame->setObjectName(QStringLiteral("wr"));  // the frame shares the window's name
  auto* frameLayout = new QVBoxLayout(frame);
  list_ = new QListWidget(frame);
  list_->setObjectName(QStringLiteral("List1"));
  frameLayout->addWidget(list_);
  layout->addWidget(frame, 1);
  auto* buttons = new QHBoxLayout;
  auto* command1 = new QPushButton(QStringLiteral("&OK"), this);
  command1->setObjectName(QStringLiteral("Command1"));
  SetDefaultButton(command1);
  auto* command2 = new QPushButton(QStringLiteral("&Cancel"), this);
  command2->setObjectName(QStringLiteral("Command2"));
  buttons->addStretch(1);
  buttons->addWidget(command1);
  buttons->addWidget(command2);
  layout->addLayout(buttons);
  connect(command1, &QPushButton::clicked, this, &wr::Command1Click);
  connect(command2, &QPushButton::clicked, this, &wr::Command2Click);
  // A double click takes the same path as OK.
  connect(list_, &QListWidget::itemDoubleClicked, this, &wr::Command1Click);
}

bool wr::Load() {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(Frame())) {
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  }
  ApplyCatalogueCaptions(this, model().Language);
  SetStatedSize(3000, 3300);
  QWidget* area = host().ChildArea();
  QWidget* frame = Frame();
  // Centres the frame across the area, at 0 if it is wider than the area; without an area it keeps
  // its x.
  const int x = area != nullptr ? std::max(0, (area->width() - frame->width()) / 2) : frame->x();
  frame->move(x, TwipsToPixels(200));
  return true;
}

void wr::Prepare(int report) {
  Model& m = model();
  list_->clear();
  for (const std::string& line : MatchProgramRoundLines(m)) list_->addItem(ToQString(line));
  // The first line is chosen in advance so that OK works at once. An empty list has no current
  // row, and Command1Click then does nothing.
  if (list_->count() > 0) list_->setCurrentRow(0);
  m.T.MatchProgramReport = report;
}

void wr::Command1Click() {
  Model& m = model();
  // The row is -1 when the list has no current line. A current line can also be unselected, which
  // the test below treats as no choice.
  const int line = list_->currentRow();
  // Without a chosen line there is nothing to show.
  if (line < 0 || list_->currentItem() == nullptr || !list_->currentItem()->isSelected()) return;
  // The report, the round and the host are taken before close(), so that nothing after it has to
  // touch this window.
  const int report = m.T.MatchProgramReport;
  const int round = RoundOfLine(m, line);
  WindowHost& host = this->host();
  Frame()->hide();
  // Redraws the area the hidden window covered before a report begins.
  host.Repaint();
  close();
  // The gates are tested first, so they run even for a line that gives no round, that is a number
  // below 1.
  if (!PassesGates(m, host.platform(), MatchProgramGates(report)) || round < 1) return;
  RunMatchProgramReport(host, report, round);
}

void wr::Command2Click() { close(); }

void RunMatchProgramReport(WindowHost& host, int report, int round) {
  Model& m = host.model();
  Platform& p = host.platform();
  // A report of none of the four kinds does nothing.
  if (report == ReportViewByTable || report == ReportViewByPlayer) {
    const bool byTable = report == ReportViewByTable;
    const QString name =
        QString::fromLatin1(byTable ? FormName::MatchProgramByTable : FormName::MatchProgramByPlayer);
    // The two views have separate names, so one of each kind can be open. Fill runs whenever a
    // view comes back, so one opened earlier changes to the chosen round.
    auto* view = host.OpenChildOnce<MatchProgramView>(
        name, [&host, byTable] { return new MatchProgramView(host, byTable); });
    if (view != nullptr) view->Fill(round);
  } else if (report == ReportPrintByTable) {
    PrintMatchProgramByTable(m, p, round);
  } else if (report == ReportPrintByPlayer) {
    PrintMatchProgramByPlayer(m, p, round);
  }
}
