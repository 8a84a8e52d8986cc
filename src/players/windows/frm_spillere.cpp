/*
 * Puts the player entry form on screen and keeps it in step with a PlayerEntry object, which holds
 * the entry state and carries out the actions. A typical action goes through Run: Pull copies the
 * editable boxes into entry_->Boxes, the step works on the state, and Sync writes the result back
 * to the widgets. While Sync works, syncing_ is true, so that signals caused by its own changes do
 * not start another step. BuildControls makes the widgets once, and Load then fills them and sets
 * the frame's limits. Closing goes through CloseStep, which lets entry_ finish its work a single
 * time.
 */
#include "players/windows/frm_spillere.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "core/format_mask.h"
#include "core/messages.h"
#include "messages/message_names.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/qt/program_fonts.h"
#include "platform/qt/text_convert.h"
#include "widgets/form_names.h"
#include "widgets/text_boxes.h"
#include "widgets/twips.h"

using namespace tavrock;

namespace {

constexpr int kWidth = 10095;  // twips; also the widest the window may be dragged
constexpr int kHeight = 5520;  // twips; also the lowest

// A catalogue text shown in a label: its carriage returns start new lines.
QString LabelText(const std::string& text) {
  QString s = ToQString(text);
  // Carriage returns are replaced one for one, so a text with CR LF pairs would get an empty line
  // at each break.
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

QFont ListFont() { return FixedFont(8.25); }

// The length limit holds for text set by the program as well as for typing: a box limited to 3
// shows 1234 as 123.
QLineEdit* Box(QWidget* parent, const char* name, int maxLength, bool locked = false) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setMaxLength(maxLength);
  box->setReadOnly(locked);
  return box;
}

QLabel* Label(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

void SetTextIfChanged(QLineEdit* box, const std::string& text) {
  const QString q = ToQString(text);
  // setText moves the cursor to the end and drops the selection. Since Sync runs after each edit
  // of the number or the name, writing an equal text would disturb the user's typing.
  if (box->text() != q) box->setText(q);
}

}  // namespace

// The status callback holds the host by reference, so the host must outlive entry_.
frmSpillere::frmSpillere(WindowHost& host)
    : ChildForm(host, QString::fromLatin1(FormName::PlayerEntry), QStringLiteral("Players: Data Entry")),
      entry_(std::make_unique<PlayerEntry>(host.model(), host.platform(),
                                           [&host] { host.ShowTournamentStatus(); })) {
  BuildControls();
}

frmSpillere::~frmSpillere() = default;

void frmSpillere::BuildControls() {
  // The boxes with their labels on the left.
  text1_ = Box(this, "Text1", 3);
  text2_ = Box(this, "Text2", 23);
  text3_ = Box(this, "Text3", 8);
  text4_ = Box(this, "Text4", 4);
  text9_ = Box(this, "Text9", 1);
  pic2_ = Label(this, "Pic2", {});
  pic3_ = Label(this, "Pic3", {});
  pic4_ = Label(this, "Pic4", {});
  pic5_ = Label(this, "Pic5", {});
  pic6_ = Label(this, "Pic6", {});
  pic7_ = Label(this, "Pic7", {});
  for (QLabel* pic : {pic2_, pic3_, pic4_, pic5_, pic6_, pic7_}) pic->setFrameShape(QFrame::Panel);
  command1_ = new QPushButton(QStringLiteral("&Enter"), this);
  command1_->setObjectName(QStringLiteral("Command1"));
  SetDefaultButton(command1_);
  command2_ = new QPushButton(QStringLiteral("Save and E&xit"), this);
  command2_->setObjectName(QStringLiteral("Command2"));

  auto* boxes = new QGridLayout;
  int row = 0;
  for (auto [pic, box] :
       {std::pair{pic2_, text1_}, {pic3_, text2_}, {pic4_, text3_}, {pic5_, text4_}, {pic6_, text9_}}) {
    boxes->addWidget(pic, row, 0);
    boxes->addWidget(box, row, 1);
    ++row;
  }
  // The loop leaves row at 5: this label takes row 5 across both columns, the stretch row 6 and
  // the buttons row 7.
  boxes->addWidget(pic7_, row++, 0, 1, 2);
  boxes->setRowStretch(row++, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(command1_);
  buttons->addWidget(command2_);
  boxes->addLayout(buttons, row, 0, 1, 2);

  // The counters, hints and modes in the middle.
  text5_ = Box(this, "Text5", 3, true);
  text6_ = Box(this, "Text6", 3, true);
  text7_ = Box(this, "Text7", 3, true);
  text8_ = Box(this, "Text8", 4, true);
  for (QLineEdit* counter : {text5_, text6_, text7_, text8_}) {
    counter->setAlignment(Qt::AlignRight);
    // Wide enough for a sign and four digits, since the places left can be negative, plus 12
    // pixels.
    counter->setFixedWidth(QFontMetrics(counter->font()).horizontalAdvance(QStringLiteral("-9999")) + 12);
    // Keeps the read-only counters out of the Tab sequence while they can still be clicked.
    counter->setFocusPolicy(Qt::ClickFocus);
  }
  label5_ = Label(this, "Label5", QStringLiteral("Pre-registered players not yet enrolled"));
  label6_ = Label(this, "Label6", QStringLiteral("Enrolled players"));
  label7_ = Label(this, "Label7", QStringLiteral("Max"));
  label8_ = Label(this, "Label8", QStringLiteral("Left"));
  picture1_ = Label(this, "Picture1", {});
  picture1_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24));
  picture1_->hide();
  label1_ = Label(this, "Label1", {});
  label4_ = Label(this, "Label4", {});
  label9_ = Label(this, "Label9", QStringLiteral("First: select option"));
  label10_ = Label(this, "Label10", QStringLiteral("Auto Save not checked is faster"));
  // The texts of both hints are set anew by Sync. Reserving three lines keeps a short text from
  // taking less height than a wrapped one of up to three.
  for (QLabel* hint : {label1_, label4_}) {
    hint->setWordWrap(true);
    hint->setMinimumHeight(QFontMetrics(hint->font()).lineSpacing() * 3);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  check1_ = new QCheckBox(QStringLiteral("&Auto Save back-up"), this);
  check1_->setObjectName(QStringLiteral("Check1"));
  check2_ = new QCheckBox(QStringLiteral("&Search Pre-Reg"), this);
  check2_->setObjectName(QStringLiteral("Check2"));
  // The six radio buttons share one parent, so Qt makes them exclusive: checking one clears the
  // others, and Sync relies on that when it checks only the button of the current mode.
  option4_ = new QRadioButton(QStringLiteral("En&roll"), this);
  option5_ = new QRadioButton(QStringLiteral("&Pre- Register"), this);
  option1_ = new QRadioButton(QStringLiteral("&Change Enrolled"), this);
  option6_ = new QRadioButton(QStringLiteral("Change Pre-re&g"), this);
  option2_ = new QRadioButton(QStringLiteral("&Delete"), this);
  option3_ = new QRadioButton(QStringLiteral("Re-en&try"), this);
  option1_->setObjectName(QStringLiteral("Option1"));
  option2_->setObjectName(QStringLiteral("Option2"));
  option3_->setObjectName(QStringLiteral("Option3"));
  option4_->setObjectName(QStringLiteral("Option4"));
  option5_->setObjectName(QStringLiteral("Option5"));
  option6_->setObjectName(QStringLiteral("Option6"));

  auto* counters = new QGridLayout;
  counters->addWidget(label5_, 0, 0, 1, 3);
  counters->addWidget(text5_, 0, 3);
  counters->addWidget(label6_, 1, 0, 1, 3);
  counters->addWidget(text6_, 1, 3);
  counters->addWidget(label7_, 2, 1);
  counters->addWidget(label8_, 2, 2);
  counters->addWidget(picture1_, 3, 0, Qt::AlignRight);
  counters->addWidget(text7_, 3, 1);
  counters->addWidget(text8_, 3, 2);
  auto* modes = new QGridLayout;
  modes->addWidget(option4_, 0, 0);
  modes->addWidget(option5_, 0, 1);
  modes->addWidget(option1_, 1, 0);
  modes->addWidget(option6_, 1, 1);
  modes->addWidget(option2_, 2, 0);
  modes->addWidget(option3_, 2, 1);
  auto* middle = new QVBoxLayout;
  middle->addLayout(counters);
  middle->addWidget(label1_);
  middle->addWidget(label4_);
  middle->addStretch(1);
  middle->addWidget(label9_);
  middle->addLayout(modes);
  middle->addWidget(check1_);
  middle->addWidget(check2_);
  middle->addWidget(label10_);

  // The two lists on the right, the pre-registrations above.
  const QFont fixed = ListFont();
  label3_ = Label(this, "Label3", QStringLiteral("Pre-registered players"));
  label2_ = Label(this, "Label2", QStringLiteral("Name                     No  Member Rating Byes"));
  label2_->setFont(fixed);
  list1_ = new QListWidget(this);
  list1_->setObjectName(QStringLiteral("List1"));
  list2_ = new QListWidget(this);
  list2_->setObjectName(QStringLiteral("List2"));
  list2_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Room for 46 characters of the fixed font, measured before the loop adds the frame and a margin
  // of 24 pixels.
  const int rowWidth = QFontMetrics(fixed).horizontalAdvance(QString(46, QLatin1Char('W')));
  for (QListWidget* list : {list1_, list2_}) {
    list->setFont(fixed);
    list->setUniformItemSizes(true);
    list->setTextElideMode(Qt::ElideNone);
    list->setMinimumWidth(rowWidth + 2 * list->frameWidth() + 24);
    list->setMinimumHeight(QFontMetrics(fixed).lineSpacing() * 4);
  }
  // Mouse events of an item view arrive at its viewport; a filter on the list itself would not see
  // the right button.
  list2_->viewport()->installEventFilter(this);
  auto* lists = new QVBoxLayout;
  lists->addWidget(label3_);
  lists->addWidget(list2_, 1);
  lists->addWidget(label2_);
  lists->addWidget(list1_, 2);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(boxes);
  layout->addLayout(middle);
  layout->addLayout(lists, 1);

  // Only the boxes that take input need the character check. Text8 is read-only and gets just the
  // event filter, because a click on it also leads to a step.
  for (QLineEdit* box : {text1_, text2_, text3_, text4_, text9_}) {
    RefuseForbiddenCharacters(box, platform());
    box->installEventFilter(this);
  }
  text8_->installEventFilter(this);
  // textEdited reports changes by the user and not those made with setText, so the texts written
  // by Sync do not come back as input.
  connect(text1_, &QLineEdit::textEdited, this, [this] { Run([this] { entry_->NumberChanged(); }); });
  connect(text2_, &QLineEdit::textEdited, this, [this] { Run([this] { entry_->NameChanged(); }); });
  // The handlers use clicked, which setChecked does not raise, so showing the current mode does
  // not select it a second time. Each handler keeps its own copy of the mode, as this table is
  // gone when BuildControls returns.
  const std::pair<QRadioButton*, EntryMode> options[] = {
      {option4_, EntryMode::EnrollMode},         {option5_, EntryMode::PreRegisterMode},
      {option1_, EntryMode::ChangeEnrolledMode}, {option6_, EntryMode::ChangePreRegMode},
      {option2_, EntryMode::DeleteMode},         {option3_, EntryMode::ReEntryMode}};
  for (const auto& [option, mode] : options)
    connect(option, &QRadioButton::clicked, this,
            [this, mode = mode] { Run([this, mode] { entry_->SelectMode(mode); }); });
  connect(check1_, &QCheckBox::clicked, this, [this](bool on) {
    entry_->AutoSave = on;
    entry_->Focus = EntryControl::Text2;
    Sync();
  });
  connect(check2_, &QCheckBox::clicked, this, [this](bool on) {
    Run([this, on] {
      entry_->SearchPreReg = on;
      entry_->SearchClicked();
    });
  });
  connect(command1_, &QPushButton::clicked, this, [this] { Run([this] { entry_->Enter(); }); });
  connect(command2_, &QPushButton::clicked, this, [this] { close(); });
  // The row is worked out before Run starts: the step may cause the list to be refilled, and the
  // item pointer would then be dead.
  connect(list1_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    Run([this, r = list1_->row(item)] { entry_->List1DoubleClick(r); });
  });
  connect(list2_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    Run([this, r = list2_->row(item)] { entry_->List2DoubleClick(r); });
  });
  // The new row goes straight into the state without Run, as nothing else has to be redrawn.
  // During Sync the signal is ignored, because clearing or refilling the widget moves its current
  // row through values that are not the user's choice.
  connect(list1_, &QListWidget::currentRowChanged, this, [this](int r) {
    if (!syncing_) entry_->List1.SetCurrent(r);
  });
  connect(list2_, &QListWidget::currentRowChanged, this, [this](int r) {
    if (!syncing_) entry_->List2.SetCurrent(r);
  });
  // Column by column: the boxes and the buttons under them, the modes and
  // switches, the lists.
  SetTabOrder({text1_, text2_, text3_, text4_, text9_, command1_, command2_, option4_, option5_, option1_,
               option6_, option2_, option3_, check1_, check2_, list2_, list1_});
}

bool frmSpillere::Load() {
  const Model& m = model();
  PlayerEntry& e = *entry_;
  // Comes first: the captions and Sync below read the state it prepares.
  e.Load();
  ApplyCatalogueCaptions(this, m.Language);
  // A caption supplied by entry_ replaces the catalogue's, so these two lines must follow
  // ApplyCatalogueCaptions. An empty one leaves the catalogue text in place.
  if (!e.Option2Caption().empty()) option2_->setText(ToQString(e.Option2Caption()));
  if (!e.Label6Caption().empty()) label6_->setText(ToQString(e.Label6Caption()));
  pic2_->setText(ToQString(" " + Msg(m, MsgPlayerNumber)));
  pic3_->setText(ToQString(" " + Msg(m, MsgName)));
  pic4_->setText(ToQString(" " + m.T.Setup.NumberSystemName));
  pic5_->setText(ToQString(" " + Msg(m, MsgRating_340)));
  pic6_->setText(ToQString(" " + Msg(m, MsgByesUpfront)));
  pic7_->setText(LabelText(Msg(m, Msg1NumberForgotten) + "\r" + Msg(m, Msg2NoNumberYet)));
  check1_->setChecked(true);
  Sync();
  if (auto* frame = qobject_cast<QMdiSubWindow*>(Frame())) {
    // A sizable border without a maximise button.
    frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
  }
  SetStatedSize(kWidth, kHeight);
  // Never lower than its stated height nor wider than its stated width
  // (or than its content needs in the platform's font).
  QWidget* frame = Frame();
  // The limits are read from the frame just sized, so they must follow SetStatedSize. The lower
  // width limit adds the frame's own border to what the form needs: with a frame of 700 around a
  // form of 690 that needs 600, it is 610. The std::min keeps it from exceeding the upper limit.
  frame->setMinimumHeight(frame->height());
  frame->setMaximumWidth(frame->width());
  // Nor narrower than its content: nothing is clipped.
  frame->setMinimumWidth(std::min(frame->width(), minimumWidth() + frame->width() - width()));
  CentreInHost();
  QApplication::processEvents();
  return true;
}

void frmSpillere::Activate() {
  if (closed_) return;  // a closed window may still be handed the activation once
  Run([this] { entry_->Activate(); });
  // Tested after Run has returned, so the form is not closed in the middle of a step or of Sync.
  if (entry_->CloseRequested) close();
}

void frmSpillere::CloseStep() {
  if (closed_) return;
  // Set before the work begins, so that an activation or a close event arriving meanwhile returns
  // at once and entry_->Close() is not entered twice.
  closed_ = true;
  Frame()->hide();
  {
    Hourglass hourglass(platform());
    entry_->Close();
  }
  // Called after entry_ has closed, so the status is drawn from the state it leaves behind, and
  // after the hourglass has ended.
  host().ShowTournamentStatus();
}

void frmSpillere::closeEvent(QCloseEvent* event) {
  CloseStep();
  event->accept();
}

bool frmSpillere::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list2_->viewport() && event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
      // The row under the pointer, whatever the list makes current.
      const int r = list2_->indexAt(mouse->position().toPoint()).row();
      Run([this, r] { entry_->List2RightButton(r); });
      // Swallows the press, so the list does not change its own selection or current row on a
      // right click.
      return true;
    }
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    // Text2 and Text9 have no entry and start no step on a click. Text8 stands for Text2, so a
    // click on that counter is handled as one on the name box. The release is not swallowed; the
    // box still gets it.
    const std::pair<QObject*, EntryControl> boxes[] = {{text1_, EntryControl::Text1},
                                                       {text3_, EntryControl::Text3},
                                                       {text4_, EntryControl::Text4},
                                                       {text8_, EntryControl::Text2}};
    for (const auto& [box, control] : boxes) {
      if (watched != box) continue;
      Run([this, control = control] { entry_->BoxClicked(control); });
    }
  }
  return ChildForm::eventFilter(watched, event);
}

void frmSpillere::Pull() {
  // Copies only the five boxes the user can edit. The counters are output and are worked out anew
  // in Sync.
  EntryBoxes& b = entry_->Boxes;
  b.Text1 = FromQString(text1_->text());
  b.Text2 = FromQString(text2_->text());
  b.Text3 = FromQString(text3_->text());
  b.Text4 = FromQString(text4_->text());
  b.Text9 = FromQString(text9_->text());
}

void frmSpillere::Run(const std::function<void()>& step) {
  // A step started from within Sync would make Pull read boxes that are only partly up to date and
  // write them over the state.
  if (syncing_) return;
  Pull();
  step();
  Sync();
}

void frmSpillere::SyncList(QListWidget* list, RowList& rows) {
  const bool selection = rows.SelectionChanged();
  // A reset fills the widget from the rows as they are now, with later changes already in them.
  // Replaying those would apply them twice: after a reset and one insert giving 11 rows, the
  // widget would show 12.
  bool refilled = false;
  for (const RowList::Change& change : rows.TakeChanges()) {
    switch (change.Kind) {
      case RowList::ChangeKind::Reset: {
        list->clear();
        QStringList texts;
        texts.reserve(rows.Count());
        for (const ListRow& row : rows.Rows()) texts.push_back(ToQString(row.Text));
        list->addItems(texts);
        refilled = true;
        break;
      }
      case RowList::ChangeKind::Insert:
        if (!refilled) list->insertItem(change.Position, ToQString(rows.At(change.Position).Text));
        break;
      case RowList::ChangeKind::Remove:
        // takeItem removes the item from the list and hands over its ownership, so it has to be
        // deleted here.
        if (!refilled) delete list->takeItem(change.Position);
        break;
    }
  }
  if (refilled && list->count() != rows.Count()) {
    list->clear();
    for (const ListRow& row : rows.Rows()) list->addItem(ToQString(row.Text));
  }
  if (selection) {
    // NoUpdate moves the current row without touching the selection, which is then set row by row.
    // An ordinary setCurrentRow would select that row whatever the state says.
    list->setCurrentRow(rows.Current(), QItemSelectionModel::NoUpdate);
    for (int i = 0; i < rows.Count(); ++i) list->item(i)->setSelected(rows.IsSelected(i));
  } else if (list->currentRow() != rows.Current()) {
    // Having no current row does not by itself empty the selection, so it is cleared explicitly.
    if (rows.Current() < 0) {
      list->setCurrentRow(-1);
      list->clearSelection();
    } else {
      list->setCurrentRow(rows.Current());
    }
  }
  if (rows.Current() >= 0) list->scrollToItem(list->item(rows.Current()));
}

QWidget* frmSpillere::ControlOf(EntryControl control) const {
  switch (control) {
    case EntryControl::Text1:
      return text1_;
    case EntryControl::Text2:
      return text2_;
    case EntryControl::Text3:
      return text3_;
    case EntryControl::Text4:
      return text4_;
    case EntryControl::Text9:
      return text9_;
    case EntryControl::List1:
      return list1_;
    case EntryControl::List2:
      return list2_;
    // Any other value gives null, and Sync then leaves the focus where it is.
    default:
      return nullptr;
  }
}

void frmSpillere::Sync() {
  // Stays true until the last line, past the focus change. An early return added in between would
  // leave the form deaf to input, since Run would then refuse every step.
  syncing_ = true;
  const Model& m = model();
  PlayerEntry& e = *entry_;
  SetTextIfChanged(text1_, e.Boxes.Text1);
  SetTextIfChanged(text2_, e.Boxes.Text2);
  SetTextIfChanged(text3_, e.Boxes.Text3);
  SetTextIfChanged(text4_, e.Boxes.Text4);
  SetTextIfChanged(text9_, e.Boxes.Text9);
  SyncList(list1_, e.List1);
  SyncList(list2_, e.List2);

  // The same pairs as in BuildControls: a mode added to one table has to be added to the other, or
  // its button would not show the mode it selects.
  const std::pair<QRadioButton*, EntryMode> options[] = {
      {option4_, EntryMode::EnrollMode},         {option5_, EntryMode::PreRegisterMode},
      {option1_, EntryMode::ChangeEnrolledMode}, {option6_, EntryMode::ChangePreRegMode},
      {option2_, EntryMode::DeleteMode},         {option3_, EntryMode::ReEntryMode}};
  for (const auto& [option, mode] : options)
    if (mode == e.Mode && !option->isChecked()) option->setChecked(true);
  check1_->setChecked(e.AutoSave);
  check2_->setChecked(e.SearchPreReg);
  label1_->setText(LabelText(e.Label1));
  label1_->setVisible(e.Label1Visible);
  label4_->setText(LabelText(e.Label4));

  const bool preRegs = e.PreRegPartShown();
  for (QWidget* w : std::initializer_list<QWidget*>{list2_, label3_, label5_, text5_}) w->setVisible(preRegs);
  // The hint needs both conditions: its own flag, and the pre-registration part being shown. The
  // same part decides about the list, its heading and its counter.
  label4_->setVisible(preRegs && e.Label4Visible);
  check2_->setVisible(e.SearchShown());
  text8_->setVisible(e.LeftShown());
  label8_->setVisible(e.LeftShown());
  for (QWidget* w : std::initializer_list<QWidget*>{text3_, pic4_, pic7_}) w->setVisible(e.MemberShown());
  text4_->setVisible(e.RatingShown());
  pic5_->setVisible(e.RatingShown());

  SetTextIfChanged(text5_, std::to_string(e.List2.Count()));
  SetTextIfChanged(text6_, std::to_string(m.T.ActivePlayers));
  SetTextIfChanged(text7_, std::to_string(m.T.Round.MaxPlayers));
  SetTextIfChanged(text8_, FormatMask(e.PlacesLeftNow(), "@@@"));
  // The warning appears from -1 down; with exactly 0 places left it stays hidden.
  picture1_->setVisible(e.LeftShown() && e.PlacesLeftNow() < 0);

  // Comes after the visibility changes, because a control hidden above must not receive the focus.
  // isVisible is also false while the form itself is not on screen, so a Sync at that time moves
  // no focus.
  if (QWidget* focus = ControlOf(e.Focus); focus != nullptr && focus->isVisible()) focus->setFocus();
  syncing_ = false;
}
