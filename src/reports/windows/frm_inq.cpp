/*
 * Runs the queries window: the checked option decides which rows fill the list and whether the
 * number box, prompt, note and Show button are in use. A click and Select both end in OptionClick,
 * which gets its rows from the query functions and passes them to SetList; who met who instead
 * waits for Show and Command1Click. Load sets the captions before it places and sizes the
 * controls, then calls Activate, which runs again when the window becomes active. The tournament
 * is read from the model on each call and not kept here.
 */
#include "reports/windows/frm_inq.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "core/messages.h"
#include "core/model.h"
#include "draw/cut_log.h"
#include "messages/message_names.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/platform.h"
#include "platform/qt/program_fonts.h"
#include "platform/qt/text_convert.h"
#include "reports/queries.h"
#include "widgets/form_names.h"
#include "widgets/twips.h"

using namespace tavrock;

namespace {
// Twips: left, top, width, height.
struct Place {
  int x, y, w, h;
};
constexpr int kOptionLeft = 6600;
// Indexed by option number, so entry 0 is a filler, as in kOptionCaptions and options_. The box
// centres lie 600 twips apart, from 487.5 for Option3 (240 + 495 / 2) to 3487.5 for Option1 (3120
// + 735 / 2), and PlaceControls keeps these centres whatever the height of a box.
const Place kOptions[7] = {{0, 0, 0, 0},
                           {kOptionLeft, 3120, 1335, 735},   // Option1, rounds for reliable results
                           {kOptionLeft, 840, 1215, 495},    // Option2, byes up to now
                           {kOptionLeft, 240, 1215, 495},    // Option3, who met who
                           {kOptionLeft, 1440, 1215, 495},   // Option4, drop-outs
                           {kOptionLeft, 2040, 1215, 495},   // Option5, upfront byes
                           {kOptionLeft, 2640, 1215, 495}};  // Option6, log of cuts
const char* const kOptionCaptions[7] = {"",
                                        "&Rounds for reliable results",
                                        "&Byes up to now",
                                        "&Who met who",
                                        "&Drop-outs ",
                                        "  &Upfront           byes",
                                        "&Log of cuts"};

void PlaceIn(QWidget* w, const Place& p) {
  w->setGeometry(TwipsToPixels(p.x), TwipsToPixels(p.y), TwipsToPixels(p.w), TwipsToPixels(p.h));
}
}  // namespace

frmInq::frmInq(WindowHost& host)
    : ChildForm(host, QString::fromLatin1(FormName::Queries), QStringLiteral("Queries")) {
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  setPalette(grey);
  setAutoFillBackground(true);

  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("List1"));
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setTextElideMode(Qt::ElideNone);
  list_->setFont(FixedFont(8.25));
  PlaceIn(list_, {120, 120, 6255, 3630});

  for (int k = 1; k <= 6; ++k) {
    options_[k] = new QRadioButton(QString::fromLatin1(kOptionCaptions[k]), this);
    options_[k]->setObjectName(QStringLiteral("Option%1").arg(k));
    connect(options_[k], &QRadioButton::clicked, this, [this, k] { OptionClick(k); });
  }
  // setChecked does not emit clicked, so OptionClick does not run here; Activate prepares the
  // fields for option 3 or moves on to option 1.
  options_[3]->setChecked(true);

  auto* command2 = new QPushButton(QStringLiteral("E&xit"), this);
  command2->setObjectName(QStringLiteral("Command2"));
  PlaceIn(command2, {6720, 3960, 1215, 375});
  command1_ = new QPushButton(QStringLiteral("&Show"), this);
  command1_->setObjectName(QStringLiteral("Command1"));
  SetDefaultButton(command1_);
  command1_->setEnabled(false);
  connect(command1_, &QPushButton::clicked, this, &frmInq::Command1Click);
  connect(command2, &QPushButton::clicked, this, &frmInq::Command2Click);

  pic2_ = new QLabel(this);
  pic2_->setObjectName(QStringLiteral("Pic2"));
  QFont bold = pic2_->font();
  bold.setBold(true);
  pic2_->setFont(bold);
  text1_ = new QLineEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  QFont entry = text1_->font();
  entry.setBold(true);
  entry.setPointSizeF(9.75);
  text1_->setFont(entry);
  label1_ = new QLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setWordWrap(true);
  label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceIn(label1_, {120, 4920, 5175, 495});
  // Has to follow the creation of the controls, because it measures the options, both buttons, the
  // prompt and the number box, and finds Command2 by its object name.
  PlaceControls();
  // Top to bottom, left to right.
  SetTabOrder({list_, options_[3], options_[2], options_[4], options_[5], options_[6], options_[1], command2,
               text1_, command1_});
}

void frmInq::PlaceControls() {
  // Each option at its place, as wide as the widest caption needs and as
  // high as one line, centred on its designed box (Option1's box was drawn
  // for two lines).
  int optionWidth = TwipsToPixels(1335);
  for (int k = 1; k <= 6; ++k) optionWidth = std::max(optionWidth, options_[k]->sizeHint().width());
  for (int k = 1; k <= 6; ++k) {
    PlaceIn(options_[k], kOptions[k]);
    const QRect box = options_[k]->geometry();
    const int height = options_[k]->sizeHint().height();
    options_[k]->setGeometry(box.x(), box.center().y() - height / 2, optionWidth, height);
  }
  // The buttons as wide as the widest caption needs.
  QPushButton* command2 = findChild<QPushButton*>(QStringLiteral("Command2"));
  // Back to the designed size first, so that a second run measures from there and not from an
  // already widened button.
  PlaceIn(command2, {6720, 3960, 1215, 375});
  PlaceIn(command1_, {6720, 4440, 1215, 375});
  const int buttonWidth =
      std::max({command1_->width(), command1_->sizeHint().width(), command2->sizeHint().width()});
  for (QPushButton* b : {command1_, command2})
    b->resize(buttonWidth, std::max(b->height(), b->sizeHint().height()));
  // The prompt takes what its one text needs; the number box keeps its gap
  // to it.
  PlaceIn(pic2_, {120, 4440, 1695, 375});
  const QString shown = pic2_->text();
  // The label can be blank at this point, so the prompt is put in just for measuring and the shown
  // text is restored afterwards.
  pic2_->setText(ToQString(Msg(model(), MsgEnterPlayerNo)));
  pic2_->resize(std::max(pic2_->width(), pic2_->sizeHint().width()), pic2_->height());
  pic2_->setText(shown);
  PlaceIn(text1_, {2040, 4440, 855, 375});
  // The prompt's designed right edge is 120 + 1695 = 1815, which leaves 225 twips to the box at
  // 2040. QRect::right() is the last pixel inside the rectangle, hence the + 1 below.
  const int gap = TwipsToPixels(2040 - 1815);
  text1_->setGeometry(std::max(text1_->x(), pic2_->geometry().right() + 1 + gap), text1_->y(),
                      text1_->width(), std::max(text1_->height(), text1_->sizeHint().height()));

  // Nothing is clipped: the window takes what its controls need.
  int right = 0, bottom = 0;
  for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    right = std::max(right, w->geometry().right());
    bottom = std::max(bottom, w->geometry().bottom());
  }
  needed_ = QSize(right + TwipsToPixels(120), bottom + TwipsToPixels(120));
  updateGeometry();
}

bool frmInq::Load() {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(Frame())) {
    // A fixed dialog border without minimise and maximise buttons.
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
  }
  // The captions first: the controls and the window take what they need.
  ApplyCatalogueCaptions(this, model().Language);
  // The constructor placed the controls with their built-in captions; those of the model's
  // language can be wider, so everything is measured again before the window gets its size.
  PlaceControls();
  SetStatedSize(8085, 5985);
  CentreInHost();
  label1_->hide();
  list_->clear();
  Activate();
  return true;
}

bool frmInq::event(QEvent* e) {
  // An activation before the window is visible is passed over here; Load makes its own call of
  // Activate.
  if (e->type() == QEvent::WindowActivate && isVisible()) Activate();
  return ChildForm::event(e);
}

// With a completed round the window goes to who met who, otherwise to option 1. Coming back while
// Option3 is checked keeps the list and the typed number, because Select returns at once; with
// another option checked, Select runs OptionClick(3), which clears both.
void frmInq::Activate() {
  const Model& m = model();
  const int c = m.T.Round.RoundsCompleted;
  if (c > 0) {
    QString note = ToQString(QueriesNote(m));
    note.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    label1_->setText(note);
    // The note may need a third line in the platform's font.
    label1_->resize(label1_->width(), std::max(label1_->height(), label1_->heightForWidth(label1_->width())));
    label1_->show();
    text1_->setEnabled(true);
    text1_->setFocus();
    pic2_->setText(ToQString(Msg(m, MsgEnterPlayerNo)));
    command1_->setEnabled(true);
    Select(3);
  } else {
    Select(1);
  }
}

void frmInq::Select(int option) {
  if (options_[option]->isChecked()) return;
  // No clicked signal comes from setChecked, so the Click step is called by hand. The radio
  // buttons share one parent, so Qt unchecks the previous one.
  options_[option]->setChecked(true);
  OptionClick(option);
}

void frmInq::SetList(const std::vector<std::string>& rows) {
  list_->clear();
  for (const std::string& row : rows) list_->addItem(ToQString(row));
}

void frmInq::OptionClick(int option) {
  const Model& m = model();
  Platform& p = platform();
  const int c = m.T.Round.RoundsCompleted;
  const int d = m.T.Round.CurrentRound;
  // Who met who and drop-outs need a completed round, byes a current round above 0; the other
  // three pass regardless. With CurrentRound 1 and RoundsCompleted 0, option 2 answers, while 3
  // and 4 just beep and leave the list and the fields as they were.
  const bool passes = option == 3 || option == 4 ? c > 0 : option == 2 ? d > 0 : true;
  if (!passes) {
    p.Beep();
    return;
  }
  const bool whoMetWho = option == 3;
  command1_->setEnabled(whoMetWho);
  text1_->clear();
  text1_->setEnabled(whoMetWho || option == 5);
  pic2_->setText(whoMetWho ? ToQString(Msg(m, MsgEnterPlayerNo)) : QString());
  if (option == 1)
    label1_->setText(QString());
  else if (!whoMetWho)
    label1_->hide();
  list_->clear();
  switch (option) {
    case 1:
      SetList(ReliableRoundsLines(m));
      break;
    case 2:
      SetList(ByesUpToNowLines(m));
      break;
    case 3: {
      QString note = ToQString(QueriesNote(m));
      label1_->setText(note.replace(QLatin1Char('\r'), QLatin1Char('\n')));
      label1_->show();
      text1_->setFocus();
      break;
    }
    case 4:
      SetList(DropOutLines(m));
      break;
    case 5:
      SetList(UpfrontByeLines(m));
      break;
    case 6: {
      const CutLog log = ReadCutLog(m);
      // The last argument is true for every status but Ok, so a log that could not be read still
      // gets its rows from CutLogLines.
      SetList(CutLogLines(m, log.Lines, log.Status != ReadStatus::Ok));
      break;
    }
    default:
      break;
  }
}

// The list is emptied before the number is checked, so a rejected entry leaves it blank and
// returns the focus to the box instead of keeping the previous player's rows on show. The typed
// text goes to WhoMetWhoLines together with the player number found from it.
void frmInq::Command1Click() {
  if (options_[1]->isChecked()) return;
  list_->clear();
  const Model& m = model();
  const std::string typed = FromQString(text1_->text());
  const std::optional<int> player = QueriedPlayer(m, typed);
  if (!player) {
    text1_->setFocus();
    return;
  }
  SetList(WhoMetWhoLines(m, typed, *player));
}

void frmInq::Command2Click() { close(); }
