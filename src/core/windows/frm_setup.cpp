/*
 * Shows the open tournament's setup in a column of boxes, lets the user change it and saves it
 * after checks. Load fills the boxes; the scoring toggles change the setup in memory at once,
 * whereas the other edits stay in the boxes until Command2Click reads them, has them checked into
 * a plan and carries the plan out in one save. scoringSwitched_ marks a switch that memory has but
 * Save has not confirmed, and leaving the window then reads the setup file again. Changing the
 * scoring after round 1 results were entered deletes those results, and that deletion is saved
 * immediately.
 */
#include "core/windows/frm_setup.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <sstream>
#include <variant>

#include "core/files/atomic_file.h"
#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/files/write_file.h"
#include "core/messages.h"
#include "core/round_bookkeeping.h"
#include "core/standings.h"
#include "core/tournament_phase.h"
#include "messages/message_names.h"
#include "messages/windows/catalogue_captions.h"
#include "platform/platform.h"
#include "platform/qt/program_fonts.h"
#include "platform/qt/text_convert.h"
#include "widgets/click_label.h"
#include "widgets/form_names.h"
#include "widgets/text_boxes.h"
#include "widgets/twips.h"
#include "widgets/two_line_caption.h"

using namespace tavrock;

namespace {

// Labels, boxes and toggles share this height and the rows have no spacing. That alone keeps the
// labels, which have a layout of their own in pic1_, level with the boxes in the grid.
constexpr int RowHeight = 20;

// Catalogue entries of the window.

// The 18 rows, top to bottom: the box of each row.
const char* const RowBoxes[] = {"Text1",  "Text2",  "Text3",  "Text4",  "Text5",  "Text6",
                                "Text17", "Text7",  "Text8",  "Text9",  "Text10", "Text15",
                                "Text16", "Text11", "Text12", "Text13", "Text14", "Text19"};
// These boxes lock once a round is completed, and a mouse press on them goes to PointBoxClick.
const char* const PointBoxes[] = {"Text7", "Text8", "Text9", "Text10", "Text15", "Text16"};

QString Name(const char* name) { return QString::fromLatin1(name); }

// The limit also cuts texts set by the code, so it has to leave room for them: "N/A" needs 3 of
// the 20 characters of Text14. Boxes not named here get 32767, the usual limit of a QLineEdit. The
// comparison goes through std::string because comparing two char pointers would compare addresses.
int MaxLengthOf(const char* box) {
  const std::string b = box;
  if (b == "Text1" || b == "Text2") return 4;
  if (b == "Text3") return 30;
  if (b == "Text4" || b == "Text7" || b == "Text10" || b == "Text11") return 2;
  if (b == "Text5" || b == "Text9" || b == "Text16") return 1;
  if (b == "Text8" || b == "Text15") return 3;
  if (b == "Text14") return 20;
  if (b == "Text19") return 11;
  return 32767;
}

// The result-entry window, when it is open, refills its lists and shows or
// hides its drawn-duels box after the late deletion of round 1's results.
void RefreshOpenResultEntry(WindowHost& host, bool pointConversionOn) {
  // The slot is called by its name, so the window's class need not be known here. The direct
  // connection means that the refresh has finished when this returns.
  QWidget* form = host.FindChildForm(QString::fromLatin1(FormName::ResultEntry));
  if (form == nullptr) return;
  QMetaObject::invokeMethod(form, "RefreshAfterScoringSwitch", Qt::DirectConnection,
                            Q_ARG(bool, pointConversionOn));
}

}  // namespace

frmSetup::frmSetup(WindowHost& host)
    : ChildForm(host, QString::fromLatin1(FormName::Setup), QStringLiteral("Tournament Setup")) {
  auto* grid = new QGridLayout(this);
  grid->setVerticalSpacing(0);
  pic1_ = new QWidget(this);
  pic1_->setObjectName(QStringLiteral("Pic1"));
  auto* picRows = new QVBoxLayout(pic1_);
  picRows->setContentsMargins(0, 0, 0, 0);
  picRows->setSpacing(0);
  const QFont fixed = FixedFont(kWindowPoints);
  int row = 0;
  // Label and box are created in the same pass, so rowLabelControls_[i] belongs to RowBoxes[i];
  // PrintRowLabels relies on that order.
  for (const char* boxName : RowBoxes) {
    auto* label = new QLabel(pic1_);
    label->setFont(fixed);
    label->setFixedHeight(RowHeight);
    picRows->addWidget(label);
    rowLabelControls_.push_back(label);

    auto* box = new QLineEdit(this);
    box->setObjectName(Name(boxName));
    box->setMaxLength(MaxLengthOf(boxName));
    box->setFixedHeight(RowHeight);
    RefuseForbiddenCharacters(box, platform());
    grid->addWidget(box, row, 1);
    ++row;
  }
  // Added after the loop, when row holds the number of rows (18), so the label column spans
  // exactly the boxes. Row 18 itself is then free for the hint and row 19 for the buttons.
  grid->addWidget(pic1_, 0, 0, row, 1);

  auto* text18 = new QLineEdit(this);
  text18->setObjectName(QStringLiteral("Text18"));
  text18->setReadOnly(true);
  text18->setFixedHeight(RowHeight);
  grid->addWidget(text18, 0, 2);

  // Row is the position in RowBoxes, counted from 0: 5 is Text6, 6 is Text17, 14 is Text12 and 15
  // is Text13. A row inserted above them moves these numbers too.
  const struct {
    const char* Label;
    int Row;
    void (frmSetup::*Click)();
  } toggles[] = {{"Label2", 5, &frmSetup::Label2Click},
                 {"Label3", 6, &frmSetup::Label3Click},
                 {"Label4", 14, &frmSetup::Label4Click},
                 {"Label5", 15, &frmSetup::Label5Click}};
  for (const auto& t : toggles) {
    auto* label = new ClickLabel(QStringLiteral(" Toggle "), this);
    label->setObjectName(Name(t.Label));
    label->setFixedHeight(RowHeight);
    grid->addWidget(label, t.Row, 2);
    connect(label, &ClickLabel::clicked, this, t.Click);
  }

  label1_ = new QLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setWordWrap(true);
  grid->addWidget(label1_, row, 0, 1, 3);

  auto* command2 = new QPushButton(this);
  command2->setObjectName(QStringLiteral("Command2"));
  SetTwoLineCaption(command2, QStringLiteral(" &Save and         exit"));
  auto* command1 = new QPushButton(this);
  command1->setObjectName(QStringLiteral("Command1"));
  SetTwoLineCaption(command1, QStringLiteral("E&xit without     saving"));
  grid->addWidget(command2, row + 1, 1);
  grid->addWidget(command1, row + 1, 2);
  connect(command2, &QPushButton::clicked, this, &frmSetup::Command2Click);
  connect(command1, &QPushButton::clicked, this, &frmSetup::Command1Click);

  // QLineEdit has no signal for a click, so the window watches the mouse presses itself. The boxes
  // are looked up by object name and must therefore exist by now.
  for (const char* name : PointBoxes) Box(name)->installEventFilter(this);
  connect(Box("Text4"), &QLineEdit::editingFinished, this, &frmSetup::Text4Left);
  // The second code stands on the code's row.
  SetTabOrder({Box("Text1"), text18, Box("Text2")});

  ApplyCatalogueCaptions(this, model().Language);
}

// Gives nullptr for an unknown name, and the callers use the result unchecked: a name passed here
// must be in RowBoxes or be Text18.
QLineEdit* frmSetup::Box(const char* name) const { return findChild<QLineEdit*>(Name(name)); }

QString frmSetup::HintText() const { return label1_->text(); }

// The press is not swallowed: after PointBoxClick the base class decides, and the box still
// receives its event.
bool frmSetup::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    if (auto* box = qobject_cast<QLineEdit*>(watched)) PointBoxClick(box);
  }
  return QWidget::eventFilter(watched, e);
}

// The state of a Yes/No box is kept beside its text, so that a change of
// the language while the window is open cannot turn a "Ja" into a no.
void frmSetup::SetYesNo(QLineEdit* box, bool yes) {
  box->setText(ToQString(Msg(model(), yes ? MsgYes : MsgNo_179)));
  box->setProperty("yes", yes);
}

bool frmSetup::IsYes(const QLineEdit* box) const { return box->property("yes").toBool(); }

// The name is recorded even if the box is not found or cannot take the focus.
void frmSetup::FocusBox(const QString& name) {
  lastFocus_ = name;
  if (auto* box = findChild<QLineEdit*>(name)) box->setFocus();
}

bool frmSetup::Load() {
  Model& m = model();
  Tournament& t = m.T;
  const bool second = t.Round.DoubleRole == 2;
  // There is no flag for the first half of a double here: it is recognized by a partner code that
  // differs from its own code while its role is not 2.
  const bool firstOfDouble = t.Round.PartnerCode != t.TournamentCode && !second;
  // A limit out of range, such as 0, is replaced in memory before it is shown. The second
  // tournament is left alone, because its box does not show this number.
  if (!second && (t.Round.MaxPlayers < 1 || t.Round.MaxPlayers > PlayerCapacity))
    t.Round.MaxPlayers = PlayerCapacity;

  QLineEdit* text1 = Box("Text1");
  text1->setText(ToQString(t.TournamentCode).toUpper());
  text1->setEnabled(false);
  QLineEdit* text18 = Box("Text18");
  text18->setVisible(firstOfDouble);
  if (firstOfDouble) text18->setText(ToQString(Msg(m, MsgCode2)) + ToQString(t.Round.PartnerCode).toUpper());

  QLineEdit* text2 = Box("Text2");
  // In the second tournament of a double this box shows the partner's code instead of the player
  // limit and is locked. The save must not take it for a number, which is why Command2Click tells
  // the check about the role.
  if (second) {
    text2->setText(ToQString(t.Round.PartnerCode).toUpper());
    text2->setEnabled(false);
    text2->setReadOnly(true);
    text2->setStyleSheet(QStringLiteral("background-color: #e0e0e0;"));
  } else {
    text2->setText(QString::number(t.Round.MaxPlayers));
  }
  Box("Text3")->setText(ToQString(t.Setup.TournamentName));
  Box("Text4")->setText(QString::number(t.Setup.RoundsPlanned));
  Box("Text5")->setText(QString::number(t.Setup.MaxDuels));
  // These four hold Yes or No and change only through their Toggle labels; typed text would not
  // change the stored property.
  for (const char* locked : {"Text6", "Text17", "Text12", "Text13"}) Box(locked)->setReadOnly(true);
  Box("Text11")->setText(QString::number(t.Setup.ByePoints));
  SetYesNo(Box("Text12"), t.Setup.RatingAdjusting == 1);
  SetYesNo(Box("Text13"), t.Setup.Sanctioned == 1);
  if (t.Setup.Sanctioned == 1) {
    Box("Text14")->setText(ToQString(t.Setup.EventId));
    Box("Text19")->setText(ToQString(t.Setup.NumberSystemName));
  } else {
    // Label5Click looks for exactly this text when the tournament becomes sanctioned, so the two
    // places must agree.
    Box("Text14")->setText(QStringLiteral("N/A"));
    Box("Text19")->setText(QStringLiteral("N/A"));
  }
  // Completed rounds were scored with these values. A read-only box still gets mouse presses, so
  // PointBoxClick can explain the lock.
  if (t.Round.RoundsCompleted >= 1)
    for (const char* name : PointBoxes) Box(name)->setReadOnly(true);

  ShowScoring(ScoringStateOf(t.Setup));
  SetStatedSize(5895, 4665);
  CentreInHost();
  return true;
}

// The one place that assigns scoring_. It comes first because PrintRowLabels reads it at the end.
// Hidden point boxes are filled as well, since ReadBoxes reads them whether visible or not.
void frmSetup::ShowScoring(const ScoringState& state) {
  scoring_ = state;
  SetYesNo(Box("Text6"), state.PointConversionOn);
  SetYesNo(Box("Text17"), state.UkScoringOn);
  Box("Text7")->setText(ToQString(PointValueText(state.DuelWon)));
  Box("Text8")->setText(ToQString(PointValueText(state.DuelDrawn)));
  Box("Text9")->setText(ToQString(PointValueText(state.DuelUnfinished)));
  Box("Text10")->setText(ToQString(PointValueText(state.MatchWon)));
  Box("Text15")->setText(ToQString(PointValueText(state.MatchDrawn)));
  Box("Text16")->setText(ToQString(PointValueText(state.MatchUnfinished)));
  for (const char* name : {"Text7", "Text8", "Text9"}) Box(name)->setVisible(state.DuelBoxesVisible);
  for (const char* name : {"Text10", "Text15", "Text16"}) Box(name)->setVisible(state.MatchBoxesVisible);
  PrintRowLabels();
}

void frmSetup::PrintRowLabels() {
  const Model& m = model();
  rowLabels_ = SetupRowLabels(m, scoring_.PointConversionOn, scoring_.UkScoringOn);
  int widest = 0;
  // Stops at the shorter of the two lists, so a differing number of texts cannot run past either
  // end.
  for (std::size_t i = 0; i < rowLabelControls_.size() && i < rowLabels_.size(); ++i) {
    QLabel* label = rowLabelControls_[i];
    label->setText(ToQString(rowLabels_[i]));
    // Text width plus both margins and 2 spare pixels: 240 with a margin of 0 gives 242. The
    // widest row sets the column.
    widest =
        std::max(widest, label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin() + 2);
  }
  // The whole of every row label, in whatever fixed-pitch font stands in
  // for Courier.
  if (auto* grid = qobject_cast<QGridLayout*>(layout())) grid->setColumnMinimumWidth(0, widest);
  label1_->setText(ToQString(SetupHint(m, scoring_.PointConversionOn, scoring_.UkScoringOn)));
}

// ---------------------------------------------------------------- the switches

void frmSetup::SwitchScoring(ScoringSwitch which) {
  // Runs in three steps: refuse, ask for the deletion of results if any is needed, then apply.
  // Leaving at one of the first two keeps the old scoring in the boxes and in memory.
  Model& m = model();
  Platform& p = platform();
  const SwitchRefusal refusal = CheckScoringSwitch(which, m.T);
  if (refusal != SwitchRefusal::None) {
    std::string text;
    if (refusal == SwitchRefusal::DoubleTournament)
      text = Msg(m, MsgYouCanNotChangeThe_296) + LineBreak + Msg(m, MsgInADoubleTournament);
    else if (refusal == SwitchRefusal::MiddleOfTournament)
      text = Msg(m, MsgYouCanNotChangeThe_296) + LineBreak + Msg(m, MsgInTheMiddleOfA);
    else
      text = Msg(m, MsgYouCanNotChangeThe_304);
    ShowText(m, p, text, MsgIcon::Exclamation, MsgButtons::Ok, true);
    return;
  }
  // The new state is held apart; scoring_ keeps the old one until ShowScoring at the end, so each
  // return before that needs no undoing.
  const ScoringState switched =
      which == ScoringSwitch::PointConversion ? SwitchPointConversion(scoring_) : SwitchUkScoring(scoring_);
  if (SwitchNeedsLateDeletion(m.T)) {
    p.Beep();
    if (which == ScoringSwitch::PointConversion) p.Beep();
    const std::string text =
        LateChangeIntro(m) + Msg(m, MsgTheOnlyWayToChange) + LineBreak + LineBreak + Msg(m, MsgDoYouAccept);
    if (p.MessageBox(text, Msg(m, MsgLateChangeOfScoringSystem), MsgIcon::Question, MsgButtons::OkCancel,
                     false) != MsgAnswer::Ok)
      return;
    // On failure the tournament has already been put back, and scoringSwitched_ is not set by this
    // attempt.
    if (!LateDeleteRoundOneResults(switched)) return;
  }
  // The switched flags and the point values they show go into the setup in
  // memory together; Save or Exit without saving decides what is kept.
  ApplyScoringState(switched, m.T.Setup);
  DeriveSetupValues(m.T);
  // From here on, closing without Save has something to undo.
  scoringSwitched_ = true;
  ShowScoring(switched);
}

// The setup as its file holds it (memory's when the file cannot be read).
SetupRecord frmSetup::SavedSetup() const {
  const Tournament& t = model().T;
  const FileReadResult read = ReadWholeFile(ResolvePathAnyCase(t.SetupPath));
  // The file goes into a fresh record, so the unsaved changes in the model's setup are not touched
  // by reading it.
  if (read.Status != ReadStatus::Ok) return t.Setup;
  SetupRecord saved;
  std::istringstream in(read.Content);
  ReadSetup(in, saved);
  return saved;
}

bool frmSetup::LateDeleteRoundOneResults(const ScoringState& switched) {
  Model& m = model();
  Platform& p = platform();
  // The whole tournament is copied, because results and setup both change below and have to come
  // back together if the save fails.
  const Tournament before = m.T;
  {
    Hourglass hourglass(p);
    // The file gets the switched flags at once, but keeps the point values
    // saved before: those reach it only through Save, so "Exit without
    // saving" brings them back.
    SetupRecord forFile = SavedSetup();
    forFile.PointConversion = switched.PointConversionOn ? 1 : 0;
    forFile.UkScoring = switched.UkScoringOn ? 1 : 0;
    forFile.TiebreakSystem = switched.TiebreakSystem;
    ApplyTiebreakInvariant(forFile);
    ClearRoundOneResults(m.T);
    ApplyScoringState(switched, m.T.Setup);
    // The round files and the setup: one save.
    SaveTransaction save(m, p);
    SaveRoundState(m, p);
    // SaveSetup writes the setup held by the model, so the file's version is swapped in for that
    // one call and memory's version straight back. If the file has 3 for a point value and the
    // switch made it 2 in memory, the file keeps 3 with the new flags while the window goes on
    // with 2.
    std::swap(m.T.Setup, forFile);
    SaveSetup(m, p);
    std::swap(m.T.Setup, forFile);
    SaveMatchTable(m, p);
    SavePlayerRoundTable(m, p);
    if (!save.Commit()) {
      m.T = before;
      return false;
    }
    // Comes after the second swap, so the derived values follow the setup in memory and not the
    // one written to the file.
    DeriveSetupValues(m.T);
    RefreshOpenResultEntry(host(), switched.PointConversionOn);
    activateWindow();
  }
  ShowMsg(m, p, MsgOKMatchResultsForRound);
  return true;
}

void frmSetup::Label2Click() { SwitchScoring(ScoringSwitch::PointConversion); }
void frmSetup::Label3Click() { SwitchScoring(ScoringSwitch::UkScoring); }

// Changes the box alone; the setup gets the answer at Save.
void frmSetup::Label4Click() { SetYesNo(Box("Text12"), !IsYes(Box("Text12"))); }

void frmSetup::Label5Click() {
  Model& m = model();
  QLineEdit* text13 = Box("Text13");
  QLineEdit* text14 = Box("Text14");
  QLineEdit* text19 = Box("Text19");
  const bool wasYes = IsYes(text13);
  // A notice only: the switch to sanctioned goes ahead after it.
  if (!wasYes && m.T.PlayerCount > 0)
    ShowMsg(m, platform(), MsgPlayersHaveBeenEnteredPlease, MsgIcon::None, MsgButtons::Ok, true);
  if (wasYes) {
    SetYesNo(text13, false);
    // This overwrites what was typed. An event number entered, switched to No and back to Yes,
    // leaves Text14 empty, while Text19 gets the name from the setup in memory again.
    text14->setText(QStringLiteral("N/A"));
    text19->setText(QStringLiteral("N/A"));
  } else {
    SetYesNo(text13, true);
    if (text14->text() == QStringLiteral("N/A")) text14->clear();
    if (text19->text() == QStringLiteral("N/A")) text19->setText(ToQString(m.T.Setup.NumberSystemName));
    FocusBox(QStringLiteral("Text14"));
  }
}

void frmSetup::PointBoxClick(QLineEdit* /*box*/) {
  Model& m = model();
  Platform& p = platform();
  const RoundState& r = m.T.Round;
  // Taken from the setup in memory, so a switch not yet saved already counts.
  const bool converted = m.T.Setup.PointConversion == 1;
  // Round 1 is under way but has no results: no points have been given, so the values may be
  // edited freely.
  if (r.CurrentRound == 1 && r.LastResultsRound == 0) return;
  // Results of round 1 exist but the round is not completed, for example CurrentRound 1,
  // LastResultsRound 1, RoundsCompleted 0. The values can still change if the user gives up those
  // results.
  if (r.CurrentRound == 1 && r.RoundsCompleted == 0 && r.LastResultsRound == 1 && converted) {
    const std::string text = LateChangeIntro(m) + Msg(m, MsgPleaseAcceptDeletionOfThe);
    if (p.MessageBox(text, Msg(m, MsgLateChangeOfPointValues), MsgIcon::Exclamation, MsgButtons::OkCancel,
                     false) == MsgAnswer::Ok) {
      bool deleted = false;
      {
        Hourglass hourglass(p);
        deleted = DeleteCurrentRoundResults(m, p);
      }
      // The status is shown again whether or not the deletion succeeded.
      host().ShowTournamentStatus();
      if (!deleted) {
        FocusBox(QStringLiteral("Text5"));  // the results stay, and so do their points
        return;
      }
      ShowMsg(m, p, MsgResultsDeleted);
    } else {
      // The results stay, so the points they were scored with stay too.
      FocusBox(QStringLiteral("Text5"));
    }
    return;
  }
  // Any later stage, say round 3: the focus is moved away after the message. Without point
  // conversion, or before round 1, the click has no effect here.
  if (r.CurrentRound > 0 && converted) {
    ShowMsg(m, p, MsgYouCanNotChangePoint, MsgIcon::None, MsgButtons::Ok, true);
    FocusBox(QStringLiteral("Text5"));
  }
}

void frmSetup::Text4Left() {
  const Tournament& t = model().T;
  QLineEdit* text4 = Box("Text4");
  const auto corrected =
      CorrectPlannedRounds(FromQString(text4->text()), t.Setup.MaxRounds, t.Round.RoundsCompleted);
  // No usable number came back, so the user is returned to the box.
  if (!corrected) {
    FocusBox(QStringLiteral("Text4"));
    return;
  }
  const QString text = QString::number(*corrected);
  // Written only if it differs: "07" corrected to 7 becomes "7", while a matching text is left
  // untouched.
  if (text4->text() != text) text4->setText(text);
}

// ---------------------------------------------------------------- exit and save

void frmSetup::Command1Click() {
  // Reading the setup file again undoes every change made in memory since
  // the last save, the scoring switches included.
  scoringSwitched_ = false;
  // The flag is cleared before this, otherwise close() would make closeEvent read the file a
  // second time.
  if (LoadSetup(model(), platform()) == SetupLoadResult::MustStop) {
    host().EndProgram();
    return;
  }
  close();
}

void frmSetup::closeEvent(QCloseEvent* e) {
  // Closed by its close box (or with every window at File, Exit) after a
  // scoring switch: the unsaved switch is undone as by Exit without saving,
  // so no later save of the setup writes it unasked.
  if (scoringSwitched_) {
    // Cleared first, so that a further close event does not load the setup again.
    scoringSwitched_ = false;
    if (LoadSetup(model(), platform()) == SetupLoadResult::MustStop) host().EndProgram();
  }
  QWidget::closeEvent(e);
}

// Hands the texts over as typed; turning them into numbers and judging them is left to
// CheckSetupSave. The Yes/No answers come from the property, not from the translated text.
SetupBoxes frmSetup::ReadBoxes() const {
  SetupBoxes b;
  b.Text2 = FromQString(Box("Text2")->text());
  b.Text3 = FromQString(Box("Text3")->text());
  b.Text4 = FromQString(Box("Text4")->text());
  b.Text5 = FromQString(Box("Text5")->text());
  b.Text6Yes = IsYes(Box("Text6"));
  b.Text7 = FromQString(Box("Text7")->text());
  b.Text8 = FromQString(Box("Text8")->text());
  b.Text9 = FromQString(Box("Text9")->text());
  b.Text10 = FromQString(Box("Text10")->text());
  b.Text15 = FromQString(Box("Text15")->text());
  b.Text16 = FromQString(Box("Text16")->text());
  b.Text11 = FromQString(Box("Text11")->text());
  b.Text12Yes = IsYes(Box("Text12"));
  b.Text13Yes = IsYes(Box("Text13"));
  b.Text14 = FromQString(Box("Text14")->text());
  b.Text19 = FromQString(Box("Text19")->text());
  return b;
}

void frmSetup::Command2Click() {
  Model& m = model();
  Platform& p = platform();
  Tournament& t = m.T;

  // With all planned Swiss rounds played the user is asked first; any answer but OK leaves the
  // window open and nothing changed.
  if (IsSwissComplete(m)) {
    const std::string text = Msg(m, MsgAccordingToSetupTheTournament_261) + LineBreak +
                             Msg(m, MsgChangeOfSetupNowShould) + LineBreak + Msg(m, Msg1YouIncreaseNumberOf) +
                             LineBreak + Msg(m, Msg2YouJustChangeName);
    if (ShowText(m, p, text, MsgIcon::Information, MsgButtons::OkCancel) != MsgAnswer::Ok) return;
  }

  // Every box is checked before anything is changed.
  SetupSaveCheck check =
      CheckSetupSave(ReadBoxes(), t.Setup, t.Round, PlayerCapacity, t.Round.DoubleRole == 2);
  // The check yields either a refusal or a plan. A refusal with message 0 has no text and at most
  // beeps; in both cases the focus goes to the box it names.
  if (const auto* refusal = std::get_if<SetupSaveRefusal>(&check)) {
    if (refusal->Message != 0)
      ShowMsg(m, p, refusal->Message, MsgIcon::None, MsgButtons::Ok, refusal->Beep);
    else if (refusal->Beep)
      p.Beep();
    FocusBox(ToQString(refusal->FocusBox));
    return;
  }
  SetupSavePlan plan = std::get<SetupSavePlan>(check);
  Box("Text2")->setText(ToQString(plan.Text2));

  if (plan.EndsTournamentNow) {
    const std::string text = Msg(m, MsgPleaseConfirmThatTheMatch) + std::to_string(t.Round.CurrentRound) +
                             LineBreak + Msg(m, MsgIsNoLongerValidBecause);
    if (p.MessageBox(text, Msg(m, MsgTheTournamentEndsNow), MsgIcon::Question, MsgButtons::OkCancel, false) !=
        MsgAnswer::Ok) {
      // Declining does not stop the save: the plan goes back to the planned rounds it can keep,
      // the box follows, and the remaining changes are still saved.
      KeepPlannedRounds(plan, t.Round);
      Box("Text4")->setText(QString::number(plan.NewSetup.RoundsPlanned));
    }
  }
  if (plan.ByePointsChange && plan.SwissCompleteAfter) {
    const std::string text =
        Msg(m, MsgPleaseConfirmChangeOfBye) + LineBreak + Msg(m, MsgAccordingToSetupTheTournament_261);
    // Unlike the question before, declining this one ends the save. The box gets the old bye
    // points back and the window stays open.
    if (ShowText(m, p, text, MsgIcon::Exclamation, MsgButtons::OkCancel, true) != MsgAnswer::Ok) {
      Box("Text11")->setText(QString::number(t.Setup.ByePoints));
      return;
    }
  }

  // Only now the tournament changes, in one save: when it fails (the writer
  // has shown why) memory goes back to match the files and the window stays
  // open.
  const Tournament before = t;
  // The number of the round whose match program is deleted, 0 for none. It is noted before the
  // deletion and used for the message after the commit.
  int deleted = 0;
  {
    SaveTransaction save(m, p);
    // The new setup has to be in place first, because the steps below work with it, such as the
    // rewriting of bye points.
    t.Setup = plan.NewSetup;
    // The second tournament keeps its player limit, since its Text2 held a code.
    if (t.Round.DoubleRole != 2) t.Round.MaxPlayers = plan.MaxPlayers;
    if (plan.EndsTournamentNow) {
      deleted = t.Round.CurrentRound;
      DeleteCurrentMatchProgram(m, p);
    }
    // Before the first completed round no standings depend on bye points. After it the points
    // already given are rewritten and the standings recalculated; a complete Swiss part takes the
    // recount, which does its own saving.
    if (plan.ByePointsChange && t.Round.RoundsCompleted >= 1) {
      RewriteByePoints(t, t.Setup.ByePoints);
      if (IsSwissComplete(m)) {
        RecountRoundsAndSave(m, p);
      } else {
        Hourglass hourglass(p);
        CalcStandings(m);
        SavePlayerRoundTable(m, p);
      }
    }
    DeriveSetupValues(t);
    SaveSetup(m, p);
    SaveRoundState(m, p);
    if (!save.Commit()) {
      t = before;
      return;
    }
  }
  // Reported only after the commit, so a failed save never announces a deletion.
  if (deleted > 0)
    ShowText(m, p, Msg(m, MsgMatchProgramForRound) + std::to_string(deleted) + Msg(m, MsgHasBeenDeleted));
  if (plan.ClearSanctionBoxes) {
    Box("Text14")->clear();
    Box("Text19")->clear();
  }
  host().UpdateMenusFromSetup(true);
  // The switch is now in the file. If the flag stayed set, close() would load the setup again.
  scoringSwitched_ = false;
  ShowMsg(m, p, MsgSetupSuccessfullySaved);
  // Result and player entry are closed, so that they are opened anew under the saved setup.
  host().CloseChildForm(QString::fromLatin1(FormName::ResultEntry));
  host().CloseChildForm(QString::fromLatin1(FormName::PlayerEntry));
  close();
}
