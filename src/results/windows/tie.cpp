/*
 * Shows how one player's tiebreakers come about. The classes tie and tie2 share all of
 * BreakdownForm and differ only in form name and the winPercentage_ flag. Load picks the grid's
 * layout and keeps it in layout_; typing a number shows the player's name, and Enter fills the
 * grid for that player in the kept layout. The explanation above the grid is worked out
 * separately, again at each activation, from the scoring system then in force.
 */
#include "results/windows/tie.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "messages/message_names.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/qt/text_convert.h"
#include "results/result_entry.h"
#include "results/windows/view_grid_fill.h"
#include "widgets/form_names.h"
#include "widgets/grid_view.h"

using namespace tavrock;

BreakdownForm::BreakdownForm(WindowHost& host, const char* objectName, bool winPercentage)
    : ChildForm(host, QString::fromLatin1(objectName), QStringLiteral("Tiebreakers")),
      winPercentage_(winPercentage) {
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  text1_ = new QLineEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  // Three characters allow player numbers up to 999; the box is made four digits wide to leave
  // some air.
  text1_->setMaxLength(3);
  QFont bold = text1_->font();
  bold.setBold(true);
  bold.setPointSize(12);
  text1_->setFont(bold);
  text1_->setFixedWidth(text1_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
  QPalette grey = text1_->palette();
  grey.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
  text1_->setPalette(grey);
  label2_ = new QLabel(this);
  label2_->setObjectName(QStringLiteral("Label2"));
  label2_->setMinimumWidth(label2_->fontMetrics().horizontalAdvance(QString(24, QLatin1Char('W'))));
  auto* command1 = new QPushButton(QStringLiteral("&Enter"), this);
  command1->setObjectName(QStringLiteral("Command1"));
  SetDefaultButton(command1);
  auto* command2 = new QPushButton(QStringLiteral("E&xit"), this);
  command2->setObjectName(QStringLiteral("Command2"));
  top->addWidget(text1_);
  top->addWidget(label2_, 1);
  top->addWidget(command1);
  top->addWidget(command2);
  layout->addLayout(top);
  label1_ = new QLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setWordWrap(true);
  layout->addWidget(label1_);
  grid1_ = new GridView(this);
  grid1_->setObjectName(QStringLiteral("Grid1"));
  layout->addWidget(grid1_, 1);

  // Connected last, when the name label that Text1Change writes to already exists.
  connect(text1_, &QLineEdit::textChanged, this, &BreakdownForm::Text1Change);
  connect(command1, &QPushButton::clicked, this, &BreakdownForm::Command1Click);
  connect(command2, &QPushButton::clicked, this, &BreakdownForm::Command2Click);
}

tie::tie(WindowHost& host) : BreakdownForm(host, FormName::SumOfRatiosBreakdown, false) {}
tie2::tie2(WindowHost& host) : BreakdownForm(host, FormName::WinPercentageBreakdown, true) {}

// The flag decides first: tie2 gets WinPercent whatever the setup says. For tie, PointConversion 1
// gives Ratio and any other value Resistance.
BreakdownLayout BreakdownForm::LoadLayout() const {
  if (winPercentage_) return BreakdownLayout::WinPercent;
  return model().T.Setup.PointConversion == 1 ? BreakdownLayout::Ratio : BreakdownLayout::Resistance;
}

bool BreakdownForm::Load() {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  Model& m = model();
  ApplyCatalogueCaptions(this, m.Language);
  // Must come before the grid is filled, and is set only here: Command1Click builds its grids with
  // the same value later.
  layout_ = LoadLayout();
  label2_->clear();
  FillGridView(*grid1_, BreakdownGridAtLoad(m, layout_));
  SetExplanation();
  ApplySize();
  CentreInHost();
  text1_->setFocus();
  return true;
}

void BreakdownForm::ApplySize() {
  if (winPercentage_)
    SetStatedSize(9630, 4900);
  else
    SetStatedSize(9465, 5160);
}

void BreakdownForm::SetExplanation() {
  // A window opened before the scoring system changed explains what the
  // system now is.
  const bool converts = model().T.Setup.PointConversion == 1;
  // Unlike LoadLayout, this looks at the conversion first. A tie2 window with PointConversion at 0
  // therefore explains Resistance, where LoadLayout would give WinPercent.
  const BreakdownLayout shown = !converts
                                    ? BreakdownLayout::Resistance
                                    : (winPercentage_ ? BreakdownLayout::WinPercent : BreakdownLayout::Ratio);
  QString text;
  for (const std::string& part : BreakdownExplanation(model(), shown)) {
    // Puts an empty line between the parts, with none before the first.
    if (!text.isEmpty()) text += QStringLiteral("\n\n");
    text += ToQString(part);
  }
  label1_->setText(text);
}

void BreakdownForm::Activate() {
  SetExplanation();
  text1_->setFocus();
}

// Runs at each change of the box and only keeps the name beside it up to date; the grid waits for
// Enter. Emptying the box leaves the last name standing, as the test below asks for a text that is
// not empty.
void BreakdownForm::Text1Change() {
  const Tournament& t = model().T;
  const std::string text = FromQString(text1_->text());
  // With 40 players, a refused 41 consists of digits only and clears the name, while a refused 4x
  // contains a letter and leaves it.
  const std::optional<int> player = ParseBreakdownPlayer(text, t.PlayerCount);
  if (player) {
    label2_->setText(ToQString(PlayerNameOf(t, *player)));
    return;
  }
  // A number out of range empties the name; any other text leaves it.
  if (!text.empty() && text.find_first_not_of("0123456789 ") == std::string::npos) label2_->clear();
  text1_->setFocus();
}

void BreakdownForm::Command1Click() {
  Model& m = model();
  // Parsed afresh, since the name label may still show an earlier player. Text that gives no
  // number just returns the focus, without a message.
  const std::optional<int> player = ParseBreakdownPlayer(FromQString(text1_->text()), m.T.PlayerCount);
  if (!player) {
    text1_->setFocus();
    return;
  }
  // A number within range can still belong to a player who is not active. The message is shown and
  // the grid keeps its former contents.
  if (!IsActivePlayer(m.T, *player)) {
    ShowMsg(m, platform(), MsgThisPlayerIsDeletedOr, MsgIcon::None, MsgButtons::Ok, true);
    return;
  }
  FillGridView(*grid1_, BuildBreakdown(m, layout_, *player, platform().DecimalSign()));
  // Brings the window back to its stated size after each fill, also when the user has resized it.
  ApplySize();
}

void BreakdownForm::Command2Click() { close(); }
