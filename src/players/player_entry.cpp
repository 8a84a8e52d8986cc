/*
 * Runs the player entry window as plain state: boxes, lists, captions, focus and mode are members
 * that each user action changes. Enter is the main path. It checks the boxes and hands over to one
 * handler per mode, which asks the decision functions, changes the tournament, writes files and
 * brings lists and boxes up to date. Writes that belong together share a SaveTransaction, and
 * handlers that must be able to step back copy the tournament first and restore it when Commit
 * fails. Activate builds on the lists that Load fills, so Load comes first.
 */
#include "players/player_entry.h"

#include <algorithm>
#include <optional>

#include "core/blanks.h"
#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/files/write_file.h"
#include "core/format_mask.h"
#include "core/messages.h"
#include "core/round_bookkeeping.h"
#include "core/tournament/setup_rules.h"
#include "core/tournament_phase.h"
#include "messages/message_names.h"

namespace tavrock {

namespace {

const std::string RatingReset = "1600";

std::string Cut23(std::string name) {
  // resize would lengthen a shorter name with null characters, so only longer names are touched.
  if (name.size() > static_cast<std::size_t>(MaxNameLength))
    name.resize(static_cast<std::size_t>(MaxNameLength));
  return name;
}

// Only a to z are folded, so accented letters must match exactly. An empty prefix matches every
// text; NameChanged stops before that case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (prefix.size() > text.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char a = text[i], b = prefix[i];
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 32);
    if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 32);
    if (a != b) return false;
  }
  return true;
}

// Adds the record as player PlayerCount + 1.
void AppendPlayerRecord(Tournament& t, PlayerRecord rec) {
  // Element 0 is unused, so the size must be PlayerCount + 1 for the new record to land at its own
  // number. With 12 players the vector is brought to 13 elements and the record goes to index 13,
  // the same as its PlayerNo.
  t.Players.resize(static_cast<std::size_t>(t.PlayerCount) + 1);
  rec.PlayerNo = t.PlayerCount + 1;
  t.Players.push_back(std::move(rec));
  ++t.PlayerCount;
  ++t.ActivePlayers;
}

// Grows a round table to hold `perRound` entries per round, keeping its cells.
template <typename T>
void GrowTable(RoundGrid<T>& grid, int perRound) {
  if (grid.PerRound() >= perRound) return;
  RoundGrid<T> grown;
  // The cells are copied into a second table, so nothing depends on Resize keeping them.
  grown.Resize(grid.Rounds(), perRound);
  for (int r = 1; r <= grid.Rounds(); ++r)
    for (int i = 1; i <= grid.PerRound(); ++i) grown.at(r, i) = grid.at(r, i);
  grid = std::move(grown);
}

}  // namespace

PlayerEntry::PlayerEntry(Model& m, Platform& p, std::function<void()> showStatus)
    : m_(m), p_(p), showStatus_(std::move(showStatus)) {}

// ---------------------------------------------------------------- layout

bool PlayerEntry::PreRegPartShown() const { return !RoundComplete() && !IsSecondOfDouble(m_); }
// The search serves enrolment from the pre-registration list, which EnrolPreRegistered refuses
// once a round is drawn.
bool PlayerEntry::SearchShown() const { return !RoundDrawn(); }
bool PlayerEntry::LeftShown() const { return !RoundComplete(); }
bool PlayerEntry::MemberShown() const { return m_.T.Setup.Sanctioned == 1; }
bool PlayerEntry::RatingShown() const { return m_.T.Setup.RatingAdjusting == 1; }

std::string PlayerEntry::Option2Caption() const { return RoundComplete() ? Msg(m_, MsgDropOut_386) : ""; }
std::string PlayerEntry::Label6Caption() const { return RoundComplete() ? Msg(m_, MsgActivePlayers) : ""; }

bool PlayerEntry::PreRegHintShown() const {
  return !IsSecondOfDouble(m_) && !RoundDrawn() && List2.Count() > 0;
}

// ---------------------------------------------------------------- load, activate

void PlayerEntry::Load() {
  Tournament& t = m_.T;
  // A MaxPlayers of 0 is taken as not yet set and filled from the setup; PlacesLeft counts down
  // from it.
  if (t.Round.MaxPlayers == 0) t.Round.MaxPlayers = t.Setup.Capacity;
  Boxes = {};
  if (!RoundComplete()) Boxes.Text1 = std::to_string(t.PlayerCount + 1);
  // This must come before List2 is filled, because PreRegRows builds its rows from the records in
  // memory.
  if (t.Round.DoubleRole != 2) LoadPreRegistrations(m_, p_);
  // When the part is hidden the list is filled with nothing instead of being skipped, so that rows
  // of an earlier Load do not remain.
  List2.Fill(PreRegPartShown() ? PreRegRows(m_) : std::vector<ListRow>{});
  List1.Fill(EnrolledRows(m_));
  if (!SearchShown()) SearchPreReg = false;
  // The mode is set directly because SelectMode would show its refusal message here once a round
  // is complete; Activate switches to the change mode in that case.
  Mode = EntryMode::EnrollMode;
  Focus = EntryControl::Text2;
}

void PlayerEntry::Activate() {
  const Tournament& t = m_.T;
  if (PreRegHintShown()) {
    Label4 = Msg(m_, MsgDblClickPreRegisteredPlayersTo) + Msg(m_, MsgClickLeftAndThenRight);
    Label4Visible = true;
  } else if (IsSecondOfDouble(m_) || IsFirstRoundPending(m_)) {
    Label4 = Msg(m_, MsgEnrollmentOfPreRegisteredPlayers);
    Label4Visible = true;
  }
  Boxes.Text1.clear();
  Boxes.Text2.clear();
  Label1Visible = false;
  ClearMemberAndRating();
  Boxes.Text9 = "0";
  if (t.PlayerCount >= t.Setup.Capacity) {
    p_.MessageBox(Msg(m_, MsgSorryNoMorePlayers) + LineBreak + "Maximum " + std::to_string(t.Setup.Capacity) +
                      Msg(m_, MsgHasBeenReached),
                  Msg(m_, MsgLimitReached), MsgIcon::Information, MsgButtons::Ok, false);
    // Closing is only requested through a flag here; the remaining set-up is skipped, as nobody
    // could be enrolled.
    CloseRequested = true;
    return;
  }
  {
    Hourglass hourglass(p_);
    List1.SetCurrent(List1.Count() == 0 ? -1 : RoundComplete() ? 0 : List1.Count() - 1);
  }
  if (!RoundComplete()) {
    Boxes.Text1 = std::to_string(t.PlayerCount + 1);
    Focus = EntryControl::Text2;
  } else {
    SelectMode(EntryMode::ChangeEnrolledMode);
    Label1Visible = true;
    Focus = EntryControl::Text1;
  }
}

// ---------------------------------------------------------------- modes

void PlayerEntry::SelectMode(EntryMode mode) {
  // A mode can be refused, so Mode may differ afterwards from the one asked for. Some refusals
  // call SelectMode again; this cannot loop, since ChangeEnrolledMode accepts without a condition
  // and EnrollMode, when refused, sets that mode directly.
  const SetupRecord& s = m_.T.Setup;
  switch (mode) {
    case EntryMode::EnrollMode:
      if (RoundComplete()) {
        ShowMsg(m_, p_, MsgYouCanNotEnrollPlayers_395, MsgIcon::None, MsgButtons::Ok, true);
        Mode = EntryMode::ChangeEnrolledMode;
        Label1Visible = false;
        Label4Visible = false;
        Focus = EntryControl::Text1;
        return;
      }
      Mode = mode;
      Label1Visible = false;
      Label4Visible = PreRegHintShown();
      if (Label4Visible)
        Label4 = Msg(m_, MsgDblClickPreRegisteredPlayersTo) + LineBreak + Msg(m_, MsgClickLeftAndThenRight);
      // The number is shown for information: AppendPlayerRecord takes the real one from
      // PlayerCount and not from the box.
      Boxes.Text1 = std::to_string(m_.T.PlayerCount + 1);
      Boxes.Text2.clear();
      ClearMemberAndRating();
      Boxes.Text9 = "0";
      List2.SetCurrent(-1);
      Focus = EntryControl::Text2;
      return;
    case EntryMode::PreRegisterMode:
      if (RoundDrawn()) {
        // The message appears only while round 1 is the current round; in later rounds the mode
        // changes without a word.
        if (m_.T.Round.CurrentRound == 1)
          ShowMsg(m_, p_, MsgYouCanNotPreRegister_396, MsgIcon::None, MsgButtons::Ok, true);
        SelectMode(EntryMode::ChangeEnrolledMode);
        // SelectMode has just put the focus on the number box, so the focus can only be set after
        // the call.
        Focus = EntryControl::Text2;
        return;
      }
      if (IsSecondOfDouble(m_)) {
        ShowMsg(m_, p_, MsgSorryPreRegistrationForTournament, MsgIcon::None, MsgButtons::Ok, true);
        SelectMode(EntryMode::EnrollMode);
        Focus = EntryControl::Text2;
        return;
      }
      Mode = mode;
      Label1Visible = false;
      Label4Visible = false;
      Boxes.Text1.clear();
      Boxes.Text2.clear();
      ClearMemberAndRating();
      Boxes.Text9 = "0";
      Focus = EntryControl::Text2;
      return;
    case EntryMode::ChangeEnrolledMode:
      Mode = mode;
      Label1 = Msg(m_, MsgDblClickEnrolledTo) + std::string(9, ' ') + Msg(m_, MsgTransferToEditBoxes);
      Label1Visible = true;
      Label4Visible = false;
      Boxes.Text9 = "0";
      List1.SetCurrent(-1);
      // With the number box empty, Enter beeps until a player is picked from the list or his
      // number is typed.
      Boxes.Text1.clear();
      Focus = EntryControl::Text1;
      return;
    case EntryMode::ChangePreRegMode:
      if (RoundDrawn()) {
        SelectMode(EntryMode::ChangeEnrolledMode);
        return;
      }
      Mode = mode;
      Label1Visible = false;
      Label4 = Msg(m_, MsgDblClickPreRegToTransfer);
      if (s.RatingAdjusting == 1) Label4 += Msg(m_, MsgDontEnterANewPre);
      Label4Visible = true;
      Boxes.Text1.clear();
      Boxes.Text2.clear();
      Boxes.Text3.clear();
      Focus = PreRegPartShown() ? EntryControl::List2 : EntryControl::Text2;
      return;
    case EntryMode::DeleteMode:
      Mode = mode;
      Label1 = Msg(m_, MsgDblClickEnrolledToSelectThen);
      Label1Visible = true;
      if (PreRegHintShown()) {
        Label4 = Msg(m_, MsgClickLeftAndThenRight);
        Label4Visible = true;
      }
      AwaitEnrolledPick();
      return;
    case EntryMode::ReEntryMode:
      // The refusal comes before Mode is touched, so the previous mode and its boxes stay usable.
      if (IsSwissComplete(m_)) {
        ShowMsg(m_, p_, MsgTheTournamentIsOver, MsgIcon::None, MsgButtons::Ok, true);
        return;
      }
      Mode = mode;
      Label1 = Msg(m_, MsgDblClickEnrolledTo) + std::string(9, ' ') + Msg(m_, MsgTransferToEditBoxes);
      Label1Visible = true;
      Label4Visible = false;
      AwaitEnrolledPick();
      return;
  }
}

// ---------------------------------------------------------------- Enter

void PlayerEntry::Enter() {
  int number = 0;
  // Pre-registered players have no player number yet, so in these two modes the number box is not
  // checked.
  const bool typed = Mode == EntryMode::PreRegisterMode || Mode == EntryMode::ChangePreRegMode;
  if (!typed && !TypedPlayerNo(Boxes.Text1, number)) {
    p_.Beep();
    Focus = EntryControl::Text1;
    return;
  }
  // Deletion and re-entry need only the number. They leave before the field checks, which would
  // refuse the name box that AwaitEnrolledPick has emptied.
  if (Mode == EntryMode::DeleteMode) return EnterDelete();
  if (Mode == EntryMode::ReEntryMode) return EnterReEntry();

  BoxRefusal refusal = CheckForbiddenCharacters(Boxes);
  if (!refusal.Refused()) refusal = CheckEntryFields(m_, Boxes);
  if (refusal.Refused()) {
    // Some refusals are silent, such as a name that is too short: only the focus moves.
    if (refusal.Beep) p_.Beep();
    Focus = refusal.Focus;
    return;
  }
  switch (Mode) {
    case EntryMode::EnrollMode:
      return EnterEnrol();
    case EntryMode::PreRegisterMode:
      return EnterPreRegister();
    case EntryMode::ChangeEnrolledMode:
      return EnterChangeEnrolled();
    case EntryMode::ChangePreRegMode:
      return EnterChangePreReg();
    default:
      return;
  }
}

bool PlayerEntry::RefuseWhenFull(MsgIcon icon, bool beep) {
  const int capacity = m_.T.Setup.Capacity;
  // PlayerCount also includes deleted and dropped players, since EnterDelete lowers ActivePlayers
  // alone. A deletion therefore does not free a place.
  if (m_.T.PlayerCount < capacity) return false;
  p_.MessageBox(Msg(m_, MsgSorryNoMorePlayers) + LineBreak + "Maximum " + std::to_string(capacity) +
                    Msg(m_, MsgHasBeenReached),
                Msg(m_, MsgLimitReached), icon, MsgButtons::Ok, beep);
  // The players in memory are written here whether or not AutoSave is on.
  SavePlayers(m_, p_);
  return true;
}

bool PlayerEntry::RefuseDuplicateMember(const std::string& member, const std::string& tail) {
  // Only active players are searched, so the number of a deleted or dropped player can be given
  // again.
  const int hit = FindActiveMember(m_, member);
  if (hit == 0) return false;
  // The holder of the number becomes the current row, so the user sees him in the list beside the
  // message.
  List1.SetCurrent(RowOfPlayer(hit));
  const PlayerRecord& rec = m_.T.Players.at(static_cast<std::size_t>(hit));
  ShowText(m_, p_,
           m_.T.Setup.NumberSystemName + " " + member + Msg(m_, MsgIsAlreadyRegisteredFor) + LineBreak +
               Msg(m_, MsgPlayer_362) + std::to_string(hit) + " " + rec.PlayerName + tail,
           MsgIcon::None, MsgButtons::Ok, true);
  Focus = EntryControl::Text3;
  return true;
}

void PlayerEntry::EnterEnrol() {
  Tournament& t = m_.T;
  if (RoundComplete()) {
    ShowMsg(m_, p_, MsgYouCanNotEnrollPlayers_395, MsgIcon::None, MsgButtons::Ok, true);
    return;
  }
  if (RefuseWhenFull(MsgIcon::Exclamation, true)) return;
  // The full test has to come before this branch, because a late enrolment adds a player as well
  // and has no such test of its own.
  if (IsFirstRoundPending(m_)) return EnterLateEnrol();
  const bool sanctioned = t.Setup.Sanctioned == 1;
  if (sanctioned) {
    Boxes.Text3 = std::string(Trim(Boxes.Text3));
    // A single character is a request for a placeholder number and not a number that someone could
    // already hold, hence the size test.
    if (t.PlayerCount >= 1 && Boxes.Text3.size() > 1 && RefuseDuplicateMember(Boxes.Text3, "")) return;
  }
  PlayerRecord rec;
  rec.PlayerName = Cut23(Boxes.Text2);
  rec.Rating = t.Setup.RatingAdjusting == 1 ? TypedRating(Boxes.Text4) : 0;
  // Each call may use up a placeholder number, so it is made only after the last check that can
  // refuse the player.
  rec.MemberNo = sanctioned ? StoreTypedMember(t.Setup, Boxes.Text3) : "";
  rec.UpfrontByes = TypedByes(Boxes.Text9);
  AppendPlayerRecord(t, rec);
  if (AutoSave) {
    // One line added to the player file, and in a sanctioned tournament the
    // setup (which changes only when a placeholder number moved its
    // counters), as one save. A failed write is told and the player stays
    // enrolled for the next save.
    PlayerRecord& added = t.Players.back();
    if (t.Setup.RatingAdjusting == 1 && added.Rating == 0) added.Rating = DefaultRating;  // as a save of all
    const int linesOnFile = t.PlayerLinesOnFile;
    SaveTransaction save(m_, p_);
    AppendPlayer(m_, p_, added);
    if (sanctioned) SaveSetupUnlessOnFile(m_, p_);
    if (!save.Commit()) t.PlayerLinesOnFile = linesOnFile;  // the file as it was
  }
  // The row is built after the save block so that it shows DefaultRating when a rating of 0 was
  // replaced there.
  List1.Add({EnrolledListRow(m_, t.Players.back()), 0});
  RefreshAfterEntry();
}

std::string PlayerEntry::ByePrompt(bool odd) const {
  std::string s = Msg(m_, MsgALateEnrollmentMayBe) + LineBreak + LineBreak +
                  Msg(m_, Msg1DeleteTheMatchProgram) + LineBreak + Msg(m_, MsgAndReDrawRound1) + LineBreak;
  // Choice 2 means pairing with the drawn bye when there is one, and a bye for the newcomer when
  // there is none. The wording has to agree with DecideLatePlacement, which makes the same
  // distinction.
  if (odd)
    s += Msg(m_, Msg2PairTheByeWith) + LineBreak + Msg(m_, Msg3AwardTheLatePlayer) + LineBreak +
         Msg(m_, MsgByesUpfrontField) + LineBreak;
  else
    s += Msg(m_, Msg2AwardTheLatePlayer) + LineBreak;
  return s + LineBreak + Msg(m_, MsgPleaseMakeYourChoice);
}

void PlayerEntry::EnterLateEnrol() {
  Tournament& t = m_.T;
  // The boxes are copied as well, because the member number is trimmed further down and a failed
  // save must give back exactly what was typed.
  const EntryBoxes boxesBefore = Boxes;
  bool odd = false;
  {
    Hourglass hourglass(p_);
    odd = RoundOneByePlayer(m_) > 0;
  }
  const auto answer = p_.InputBox(ByePrompt(odd), Msg(m_, MsgLateEnrollment), "");
  // A cancelled input box and an empty answer are treated alike: no beep, and the entry is
  // dropped. Any text other than 1, 2 or 3 gets a beep as well.
  const std::string choice = answer ? std::string(Trim(*answer)) : "";
  const bool sanctioned = t.Setup.Sanctioned == 1;
  if (choice.empty() || (choice != "1" && choice != "2" && choice != "3")) {
    if (!choice.empty()) p_.Beep();
    Boxes.Text2.clear();
    if (sanctioned) Boxes.Text3.clear();
    Focus = EntryControl::Text2;
    return;
  }
  const int byes = TypedByes(Boxes.Text9);
  // Choice 3 takes its byes from the byes box. With 0 there, the focus moves to that box and the
  // user has to press Enter again.
  if (choice == "3" && byes == 0) {
    Focus = EntryControl::Text9;
    return;
  }
  if (choice == "1") {
    // The round deletion and the two counters below change memory before the outcome of the save
    // is known, so the whole tournament is copied first.
    const Tournament before = t;
    SaveTransaction save(m_, p_);
    DeleteCurrentMatchProgram(m_, p_);
    t.Round.CurrentRound = 0;
    t.Round.LastResultsRound = 0;
    SaveRoundState(m_, p_);
    if (!save.Commit()) {
      t = before;  // no file changed: the round stays drawn
      return;
    }
    // Choice 1 only withdraws the round; the late player is not enrolled yet. His data stay in the
    // boxes, and with no round pending the next Enter takes the ordinary path through EnterEnrol.
    ShowText(m_, p_, Msg(m_, MsgMatchProgramForRound1) + LineBreak + Msg(m_, MsgPleaseEnrollTheLatePlayer));
    return;
  }
  if (sanctioned) {
    Boxes.Text3 = std::string(Trim(Boxes.Text3));
    if (t.PlayerCount >= 1 && Boxes.Text3.size() > 1 && RefuseDuplicateMember(Boxes.Text3, "")) return;
  }
  // The decision comes before the player is appended, so a refusal has nothing to undo. That is
  // why the newcomer is added to the count by hand.
  const LatePlacement place = DecideLatePlacement(m_, choice == "2" ? 2 : 3, byes, t.PlayerCount + 1);
  if (place.Kind == LatePlacementKind::Refuse) {
    ShowMsg(m_, p_, MsgError, MsgIcon::None, MsgButtons::Ok, true);
    Focus = byes > 0 ? EntryControl::Text9 : EntryControl::Text2;
    return;
  }
  // The copy is made before StoreTypedMember runs, so restoring it takes back a used placeholder
  // number along with the player.
  const Tournament before = t;
  PlayerRecord rec;
  rec.PlayerName = Cut23(std::string(Trim(Boxes.Text2)));
  rec.Rating = t.Setup.RatingAdjusting == 1 ? TypedRating(Boxes.Text4) : 0;
  rec.UpfrontByes = byes;
  rec.MemberNo = sanctioned ? StoreTypedMember(t.Setup, Boxes.Text3) : "";
  AppendPlayerRecord(t, rec);
  const int newcomer = t.PlayerCount;
  GrowTable(t.PlayerRounds, newcomer);
  // Both tables need room before their cells are written. For newcomer 8 the player table gets at
  // least 8 entries per round and the match table at least 5 slots.
  GrowTable(t.Matches, newcomer / 2 + 1);
  if (place.Kind == LatePlacementKind::PairWithBye) {
    // The pairing is stored three times and must agree: each player's entry names the other as
    // opponent, and the slot names both. The second value, which takes ByePoints in the bye case
    // below, starts at 0.
    t.PlayerRounds.at(1, place.ByePlayer) = {newcomer, 0};
    t.PlayerRounds.at(1, newcomer) = {place.ByePlayer, 0};
    MatchSlot& slot = t.Matches.at(1, place.Slot);
    // Assigning a fresh slot clears whatever else it held before the table and the players are
    // entered.
    slot = MatchSlot{};
    slot.TableNo = place.Slot;
    slot.PlayerA = place.ByePlayer;
    slot.PlayerB = newcomer;
  } else {
    t.PlayerRounds.at(1, newcomer) = {ByeMarker, static_cast<double>(t.Setup.ByePoints)};
  }
  bool saved = false;
  {
    Hourglass hourglass(p_);
    // The round files name the newcomer: the player file goes with them, in
    // one save.
    SaveTransaction save(m_, p_);
    // The chain stops at the first write that fails; Commit then gives the result for the group as
    // a whole.
    if (SavePlayers(m_, p_) && SavePlayerRoundTable(m_, p_)) SaveMatchTable(m_, p_);
    saved = save.Commit();
  }
  if (!saved) {
    // The error is shown and no file changed: the tournament and the boxes
    // are as before the Enter.
    t = before;
    Boxes = boxesBefore;
    Focus = EntryControl::Text2;
    return;
  }
  List1.Add({EnrolledListRow(m_, t.Players.back(), true), 0});
  ShowMsg(m_, p_, MsgLatePlayerEnrolled);
  RefreshAfterEntry();
}

void PlayerEntry::EnterPreRegister() {
  const Tournament& t = m_.T;
  if (t.Setup.Sanctioned == 1) {
    const std::string member(Trim(Boxes.Text3));
    const std::string& system = t.Setup.NumberSystemName;
    for (int i = 0; i < List2.Count(); ++i) {
      // Pre-registrations are compared through the member column of the rows, since the list is
      // the working copy. Enrolled players are checked afterwards through the records.
      if (PreRegRowMember(List2.At(i).Text) != member) continue;
      List2.SetCurrent(i);
      ShowText(m_, p_,
               system + " " + member + Msg(m_, MsgIsAlreadyPreRegisteredFor) + LineBreak + List2.At(i).Text +
                   LineBreak + LineBreak + Msg(m_, MsgPleaseDeleteThePreRegistration) + system,
               MsgIcon::None, MsgButtons::Ok, true);
      return;
    }
    if (List1.Count() > 0 &&
        RefuseDuplicateMember(
            member, std::string(LineBreak) + LineBreak + Msg(m_, MsgEitherChangeTheRegistrationOr) + system))
      return;
  }
  // The file holds at most Capacity pre-registrations: more would be lost
  // when it is read again.
  if (List2.Count() >= t.Setup.Capacity) {
    p_.MessageBox(Msg(m_, MsgSorryNoMorePlayers) + LineBreak + "Maximum " + std::to_string(t.Setup.Capacity) +
                      Msg(m_, MsgHasBeenReached),
                  Msg(m_, MsgLimitReached), MsgIcon::Exclamation, MsgButtons::Ok, true);
    return;
  }
  // TypedByes makes a whole number of the typed text before it enters the row, 1.5 becoming 2,
  // because the row is read back by its last two characters only.
  const int position = List2.Add(
      {PreRegListRow(m_, Boxes.Text2, Boxes.Text3, Boxes.Text4, std::to_string(TypedByes(Boxes.Text9))), 0});
  // The file is written from the list, so the row has to be in it before the save. A failed save
  // takes it out again at the position that Add returned.
  if (!SavePreRegistrationsFromList(m_, p_, List2)) List2.Remove(position);
  Focus = EntryControl::Text2;
}

void PlayerEntry::EnterChangeEnrolled() {
  Tournament& t = m_.T;
  int no = 0;
  if (!NumberInRangeOrBeep(no)) return;
  const bool sanctioned = t.Setup.Sanctioned == 1;
  if (sanctioned) Boxes.Text3 = std::string(Trim(Boxes.Text3));
  if (sanctioned && t.PlayerCount >= 2) {
    // The player himself is left out of the search; otherwise every change that keeps his number
    // would be refused as a duplicate.
    const int hit = FindActiveMember(m_, Boxes.Text3, no);
    if (hit > 0) {
      ShowText(m_, p_,
               "This " + t.Setup.NumberSystemName + Msg(m_, MsgIsAlreadyRegisteredFor) + LineBreak +
                   Msg(m_, MsgPlayer_362) + std::to_string(hit) + " " +
                   t.Players.at(static_cast<std::size_t>(hit)).PlayerName,
               MsgIcon::None, MsgButtons::Ok, true);
      Focus = EntryControl::Text3;
      return;
    }
  }
  // Every check comes before anything is stored: a refused byes change
  // leaves the player as he was.
  const int newByes = TypedByes(Boxes.Text9);
  const ByesDecision byes = DecideByesChange(m_, t.Players.at(static_cast<std::size_t>(no)), newByes);
  if (byes == ByesDecision::Refuse) {
    p_.Beep();
    Focus = EntryControl::Text9;
    return;
  }
  if (byes == ByesDecision::AskDeleteRound) {
    std::string text = Msg(m_, MsgPleaseConfirmDeletionOfCurrent_368);
    if (PendingRoundHasResults(m_)) text += std::string(LineBreak) + "and the results entered.";
    if (p_.MessageBox(text, Msg(m_, MsgDeleteCurrentMatchProgram), MsgIcon::Question, MsgButtons::OkCancel,
                      false) != MsgAnswer::Ok) {
      Focus = EntryControl::Text9;
      return;
    }
    bool deleted = false;
    {
      Hourglass hourglass(p_);
      deleted = DeleteCurrentMatchProgram(m_, p_);
    }
    if (!deleted) {
      // The error is shown; the round stays drawn, and so do the byes.
      Focus = EntryControl::Text9;
      return;
    }
    // The callback may be empty, and calling an empty std::function throws.
    if (showStatus_) showStatus_();
  }
  PlayerRecord& rec = t.Players.at(static_cast<std::size_t>(no));
  rec.PlayerName = Cut23(Boxes.Text2);
  // Typing 1 or 2 here gives the player a new placeholder number, while a JOE or TEMP number
  // already in the box is stored again unchanged.
  if (sanctioned) rec.MemberNo = StoreTypedMember(t.Setup, Boxes.Text3);
  if (t.Setup.RatingAdjusting == 1) rec.Rating = TypedRating(Boxes.Text4);
  if (byes != ByesDecision::Unchanged) rec.UpfrontByes = newByes;
  // The row is found by player number and not by name, so a renamed player's old row is replaced
  // and the new one moves to its sorted place.
  ShowPlayerRow(rec);
  {
    Hourglass hourglass(p_);
    SaveTransaction save(m_, p_);
    SaveSetup(m_, p_);
    // The setup is written in either case, as a placeholder number may have moved its counters.
    // Without AutoSave the player records wait in memory until a later save, at the latest the one
    // in Close.
    if (AutoSave) SavePlayers(m_, p_);
    save.Commit();
  }
  RefreshAfterEntry();
}

void PlayerEntry::EnterChangePreReg() {
  const int current = List2.Current();
  if (current < 0) {
    Focus = EntryControl::List2;
    return;
  }
  // This has to be a copy: Replace removes the row from the list, and a reference to it would no
  // longer be valid.
  const ListRow old = List2.At(current);
  // The ranking-system id is not part of the row text, so it is carried over through the row data;
  // otherwise a change of name would lose it.
  const int position = List2.Replace(current, {PreRegListRow(m_, Boxes.Text2, Boxes.Text3, Boxes.Text4,
                                                             std::to_string(TypedByes(Boxes.Text9))),
                                               old.Data});
  if (!SavePreRegistrationsFromList(m_, p_, List2)) {
    List2.Replace(position, old);  // the list keeps what the file holds
    return;
  }
  if (LoadPreRegistrations(m_, p_) == TableLoadResult::Loaded) {
    // The refill leaves no current row, so another Enter sends the user to the list to pick a row
    // first.
    List2.Fill(PreRegRows(m_));
  } else {
    // The file was written but cannot be read back: the list stays the
    // working copy, and memory follows it.
    std::vector<PreRegRecord> recs(1);
    for (const ListRow& row : List2.Rows()) recs.push_back(PreRegFromRow(m_, row));
    m_.T.PreRegs = std::move(recs);
    m_.T.PreRegCount = List2.Count();
  }
  Focus = EntryControl::Text2;
}

void PlayerEntry::EnterDelete() {
  Tournament& t = m_.T;
  int no = 0;
  if (!NumberInRangeOrBeep(no)) return;
  // A copy is kept because the status from before the change is needed again below, after the
  // record has been overwritten.
  const PlayerRecord before = t.Players.at(static_cast<std::size_t>(no));
  const DeletionPlan plan = PlanDeletion(m_, before);
  if (plan.AlreadyGone) {
    ShowMsg(m_, p_, MsgThisPlayerIsDeletedAlready);
    ResetEntryBoxes();
    return;
  }
  const std::string title = Msg(m_, MsgDeletionOfPlayer);
  if (plan.AskRedraw) {
    const std::string text = Msg(m_, MsgYouWillHaveToRe) + std::to_string(t.Round.CurrentRound) + LineBreak +
                             Msg(m_, MsgMatchResultsWillBeDeleted) + LineBreak + Msg(m_, MsgPleaseConfirm);
    if (p_.MessageBox(text, title, MsgIcon::Question, MsgButtons::OkCancel, true) != MsgAnswer::Ok) {
      ResetEntryBoxes();
      return;
    }
    // The round is deleted before the player's record is touched, so a failure here leaves him as
    // he was.
    if (!DeleteCurrentMatchProgram(m_, p_)) {
      // The error is shown; the round stays drawn, and the player in it.
      ResetEntryBoxes();
      return;
    }
  }
  if (plan.AskSwissComplete) {
    const std::string text = Msg(m_, MsgAccordingToSetupTheTournament_261) + LineBreak +
                             Msg(m_, MsgADeletionNowWillRemove) + Msg(m_, MsgPleaseConfirm);
    if (p_.MessageBox(text, title, MsgIcon::Question, MsgButtons::OkCancel, false) != MsgAnswer::Ok) {
      Focus = EntryControl::Text1;
      return;
    }
  }
  PlayerRecord& rec = t.Players.at(static_cast<std::size_t>(no));
  // The status records where the player stopped. With 3 rounds completed he gets 3, or 4 if he
  // already has a result in the pending round 4; before the first completed round, and without a
  // result, he gets StatusDeleted.
  rec.StatusCode = StatusAfterDeletion(m_, plan.PendingResult);
  // An active player moves from ActivePlayers to exactly one of the two counts. EnterReEntry
  // chooses the count to lower by the same test on StatusDeleted, so the two places must stay in
  // step.
  if (before.StatusCode == StatusActive) {
    --t.ActivePlayers;
    if (rec.StatusCode == StatusDeleted)
      ++t.Setup.DeletedCount;
    else
      ++t.Setup.DroppedCount;
  }
  if (AutoSave) SavePlayers(m_, p_);
  ShowPlayerRow(rec, false, StatusTexts::Fixed);
  RefreshAfterEntry();
}

void PlayerEntry::EnterReEntry() {
  Tournament& t = m_.T;
  int no = 0;
  if (!NumberInRange(no)) {
    Focus = EntryControl::Text1;
    return;
  }
  const ReEntryCase entry = DecideReEntry(m_, t.Players.at(static_cast<std::size_t>(no)));
  if (entry == ReEntryCase::NotDeleted) {
    ShowMsg(m_, p_, MsgThisPlayerIsNotDeleted, MsgIcon::None, MsgButtons::Ok, true);
    Boxes.Text1.clear();
    Boxes.Text2.clear();
    Boxes.Text3.clear();
    if (RatingShown()) Boxes.Text4 = RatingReset;
    Focus = EntryControl::Text1;
    return;
  }
  std::string question;
  if (RoundDrawn()) {
    question = Msg(m_, MsgYouCanMakeReEntry) + LineBreak;
    // A player with a result in the pending round comes back into it: the
    // round stays, and the question does not ask for a new draw.
    if (IsRoundPending(m_) && entry != ReEntryCase::KeepsPendingRound)
      question += std::string(LineBreak) + Msg(m_, MsgAndYouReDrawCurrent);
  }
  question += std::string(LineBreak) + Msg(m_, MsgPleaseConfirm);
  if (p_.MessageBox(question, Msg(m_, MsgReEntryOfPlayer), MsgIcon::Question, MsgButtons::OkCancel, false) !=
      MsgAnswer::Ok) {
    ResetEntryBoxes();
    return;
  }
  // Status, counters and round may all change before the save is known to have worked, so the
  // whole tournament is copied and not just the player.
  const Tournament before = t;
  const int row = RowOfPlayer(no);
  // List1 holds text of its own that restoring the tournament does not touch, so the old row is
  // kept too. It stays empty when the player has no row.
  const std::optional<ListRow> rowBefore = row >= 0 ? std::optional<ListRow>(List1.At(row)) : std::nullopt;
  PlayerRecord& rec = t.Players.at(static_cast<std::size_t>(no));
  std::string confirmation = Msg(m_, MsgOKReEntryImplemented);
  bool deleteRound = false;
  switch (entry) {
    case ReEntryCase::NoRoundComplete:
      confirmation += LineBreak;
      if (IsFirstRoundPending(m_)) {
        deleteRound = true;
        confirmation += std::string(LineBreak) + Msg(m_, MsgMatchProgramForRound1);
      }
      break;
    case ReEntryCase::RoundPending:
      confirmation += std::string(LineBreak) + Msg(m_, MsgMatchProgramForRound) +
                      std::to_string(t.Round.CurrentRound) + Msg(m_, MsgHasBeenDeleted);
      deleteRound = true;
      break;
    case ReEntryCase::NotPossible:
      ShowMsg(m_, p_, MsgReEntryNOTPossible, MsgIcon::None, MsgButtons::Ok, true);
      // Nothing has been changed up to this point, so leaving here needs no restore.
      return;
    // BetweenRounds and KeepsPendingRound end here: the player becomes active again and no round
    // is deleted.
    default:
      break;
  }
  // The old status tells which count he was in, so this must run before it is overwritten with
  // StatusActive.
  if (rec.StatusCode == StatusDeleted)
    --t.Setup.DeletedCount;
  else
    --t.Setup.DroppedCount;
  rec.StatusCode = StatusActive;
  ++t.ActivePlayers;
  ShowPlayerRow(rec);
  bool saved = false;
  {
    // The withdrawn round, the player and the setup: one save.
    SaveTransaction save(m_, p_);
    // The round is deleted inside the transaction, so that a failed save does not leave the round
    // gone and the player still out.
    if (deleteRound) DeleteCurrentMatchProgram(m_, p_);
    Hourglass hourglass(p_);
    if (AutoSave) SavePlayers(m_, p_);
    SaveSetup(m_, p_);
    saved = save.Commit();
  }
  if (!saved) {
    // The error is shown and no file changed: neither did the player.
    t = before;
    // The position is looked up anew, because ShowPlayerRow may have moved the row when its text
    // changed.
    if (rowBefore) List1.Replace(RowOfPlayer(no), *rowBefore);
    Focus = EntryControl::Text1;
    return;
  }
  ShowText(m_, p_, confirmation);
  RefreshAfterEntry();
}

// ---------------------------------------------------------------- lists

int PlayerEntry::RowOfPlayer(int playerNo) const {
  // The list is sorted by text, so a player's position says nothing about his number; the number
  // is read from each row until it matches.
  for (int i = 0; i < List1.Count(); ++i)
    if (EnrolledRowPlayerNo(List1.At(i).Text) == playerNo) return i;
  return -1;
}

void PlayerEntry::ShowPlayerRow(const PlayerRecord& rec, bool fillColumns, StatusTexts texts) {
  ListRow row{EnrolledListRow(m_, rec, fillColumns, texts), 0};
  const int position = RowOfPlayer(rec.PlayerNo);
  if (position < 0)
    List1.Add(std::move(row));
  else
    List1.Replace(position, std::move(row));
}

void PlayerEntry::LoadPlayerIntoBoxes(const PlayerRecord& rec) {
  Boxes.Text2 = std::string(Trim(rec.PlayerName));
  // A box that the setup hides is left alone, so its old content stays and must not be relied on.
  if (MemberShown()) Boxes.Text3 = rec.MemberNo;
  if (RatingShown()) Boxes.Text4 = std::to_string(rec.Rating);
  Boxes.Text9 = std::to_string(rec.UpfrontByes);
}

void PlayerEntry::List1DoubleClick(int row) {
  // While enrolling or pre-registering, the boxes hold a new player, whom loading an enrolled one
  // would overwrite. The click only returns the focus to the name.
  if (Mode == EntryMode::EnrollMode || Mode == EntryMode::PreRegisterMode || row < 0 ||
      row >= List1.Count()) {
    Focus = EntryControl::Text2;
    return;
  }
  List1.SetCurrent(row);
  const int no = EnrolledRowPlayerNo(List1.At(row).Text);
  if (no < 1 || no > m_.T.PlayerCount) return;
  Boxes.Text1 = std::to_string(no);
  LoadPlayerIntoBoxes(m_.T.Players.at(static_cast<std::size_t>(no)));
  // In the change mode typing goes on in the name box; in the other modes that get here the focus
  // stays on the list.
  Focus = Mode == EntryMode::ChangeEnrolledMode ? EntryControl::Text2 : EntryControl::List1;
}

void PlayerEntry::List2DoubleClick(int row) {
  // In every mode but ChangePreRegMode a double click enrols the player at once.
  if (Mode != EntryMode::ChangePreRegMode) return EnrolPreRegistered(row);
  if (row < 0 || row >= List2.Count()) return;
  List2.SetCurrent(row);
  const std::string& text = List2.At(row).Text;
  Boxes.Text1.clear();
  Boxes.Text2 = PreRegRowName(text);
  if (MemberShown()) Boxes.Text3 = PreRegRowMember(text);
  // Offset 36 with length 4 is columns 37-40, the same columns that PreRegRowRating reads. The
  // size test keeps substr from throwing on a short row.
  if (RatingShown()) Boxes.Text4 = std::string(Trim(text.size() >= 37 ? text.substr(36, 4) : ""));
  Boxes.Text9 = std::string(Trim(text.size() >= 2 ? text.substr(text.size() - 2) : text));
  Focus = EntryControl::Text2;
}

void PlayerEntry::EnrolPreRegistered(int row) {
  Tournament& t = m_.T;
  if (RoundDrawn()) {
    ShowMsg(m_, p_, MsgYouCanNotEnrollPlayers_390, MsgIcon::None, MsgButtons::Ok, true);
    SelectMode(EntryMode::EnrollMode);
    Focus = EntryControl::Text2;
    return;
  }
  if (row < 0 || row >= List2.Count()) return;
  List2.SetCurrent(row);
  if (RefuseWhenFull(MsgIcon::Exclamation, true)) return;
  const ListRow pre = List2.At(row);
  const bool sanctioned = t.Setup.Sanctioned == 1;
  const std::string member = PreRegRowMember(pre.Text);
  // Only an all-digit number of 5 or more characters can be stored as it stands by
  // StorePreRegMember. Anything else is replaced by a placeholder, so it is not checked for
  // duplicates.
  if (sanctioned && IsMemberNumeric(member) && member.size() > 4 && t.PlayerCount >= 1 &&
      RefuseDuplicateMember(
          member, std::string(LineBreak) + LineBreak + Msg(m_, MsgPleaseCorrectTheWrongRegistration))) {
    Focus = EntryControl::List2;
    return;
  }
  // The copy precedes StorePreRegMember, so a failed save also takes back the placeholder number.
  // PreRegs and PreRegCount, which the save of the list replaces, return with it.
  const Tournament before = t;
  PlayerRecord rec;
  rec.PlayerName = PreRegRowName(pre.Text);
  if (sanctioned) rec.MemberNo = StorePreRegMember(t.Setup, member);
  if (t.Setup.RatingAdjusting == 1) {
    rec.Rating = PreRegRowRating(pre.Text);
    if (rec.Rating == 0) rec.Rating = DefaultRating;
    rec.RankingId = pre.Data;
  }
  rec.UpfrontByes = std::max(0, PreRegRowByes(pre.Text));
  AppendPlayerRecord(t, rec);
  // The player file gains his line as the pre-registration file loses him,
  // with the setup in a sanctioned tournament: one save.
  bool saved = false;
  {
    SaveTransaction save(m_, p_);
    if (AppendPlayer(m_, p_, t.Players.back()) && (!sanctioned || SaveSetupUnlessOnFile(m_, p_))) {
      // The file is written from a list, so a copy without this row is used. List2 itself loses
      // the row only after the commit, and a failure leaves it untouched.
      RowList rest = List2;
      rest.Remove(row);
      SavePreRegistrationsFromList(m_, p_, rest);
    }
    saved = save.Commit();
  }
  if (!saved) {
    t = before;  // the lines on file too
    return;
  }
  List2.Remove(row);
  List1.Add({EnrolledListRow(m_, t.Players.back(), true), 0});
  Boxes.Text1 = std::to_string(t.PlayerCount + 1);
  Boxes.Text2.clear();
  if (Mode != EntryMode::EnrollMode) SelectMode(EntryMode::EnrollMode);
  if (SearchShown()) SearchPreReg = false;
  Focus = EntryControl::Text2;
}

void PlayerEntry::List2RightButton(int row) {
  if (row < 0 || row >= List2.Count()) return;
  const ListRow old = List2.At(row);
  List2.Remove(row);
  Boxes.Text2.clear();
  // Add looks up the sorted place again, so the row returns to its order, though after any rows
  // with the same text.
  if (!SavePreRegistrationsFromList(m_, p_, List2)) List2.Add(old);
}

// ---------------------------------------------------------------- typing and clicks

bool PlayerEntry::NumberInRange(int& number) const {
  // The number is written before it is compared, so after a false result it may hold a value out
  // of range and must not be used as an index.
  return TypedPlayerNo(Boxes.Text1, number) && number >= 1 && number <= m_.T.PlayerCount;
}

bool PlayerEntry::NumberInRangeOrBeep(int& number) {
  if (NumberInRange(number)) return true;
  p_.Beep();
  Focus = EntryControl::Text1;
  return false;
}

void PlayerEntry::NumberChanged() {
  // In these modes the number box does not name an enrolled player: it shows the next free number
  // or is empty.
  if (Mode == EntryMode::EnrollMode || Mode == EntryMode::PreRegisterMode) return;
  int no = 0;
  if (!TypedPlayerNo(Boxes.Text1, no)) return;
  if (no >= 1 && no <= m_.T.PlayerCount) {
    LoadPlayerIntoBoxes(m_.T.Players.at(static_cast<std::size_t>(no)));
    const int row = RowOfPlayer(no);
    List1.SetCurrent(row >= 0 ? row : 0);
  } else {
    Boxes.Text2.clear();
    Boxes.Text3.clear();
    Boxes.Text4.clear();
    Focus = EntryControl::Text1;
  }
}

void PlayerEntry::NameChanged() {
  // The rest runs on typing in the name box and marks the rows whose name starts with the typed
  // text.
  if (RoundDrawn() || !SearchPreReg) return;
  List2.ClearSelection();
  // An empty text would count as the start of every row and select the whole list.
  if (Boxes.Text2.empty()) return;
  int last = -1;
  for (int i = 0; i < List2.Count(); ++i) {
    // The name fills the first columns of a row, so the row text can be compared directly without
    // cutting the name out.
    if (!StartsWithNoCase(List2.At(i).Text, Boxes.Text2)) continue;
    List2.SetSelected(i, true);
    last = i;
  }
  // All matches are selected but only the last becomes current; with no match the value is still
  // -1, which leaves no current row.
  List2.SetCurrent(last);
  Focus = EntryControl::Text2;
}

void PlayerEntry::SearchClicked() {
  if (RoundDrawn() || List2.Count() == 0) {
    SearchPreReg = false;
    return;
  }
  // Searching works on the name of a player about to be enrolled, so the mode is switched first;
  // the focus is set after it, as a mode may choose its own.
  SelectMode(EntryMode::EnrollMode);
  if (SearchPreReg) Boxes.Text2.clear();
  Focus = EntryControl::Text2;
}

void PlayerEntry::BoxClicked(EntryControl box) {
  // Needed only as the output of NumberInRange below; its value is not used.
  int no = 0;
  switch (box) {
    case EntryControl::Text1:
      if (Mode == EntryMode::EnrollMode || Mode == EntryMode::PreRegisterMode ||
          Mode == EntryMode::ChangePreRegMode)
        Focus = EntryControl::Text2;
      else
        Focus = box;
      return;
    case EntryControl::Text3:
      if (MemberShown() && (Mode == EntryMode::ChangePreRegMode ||
                            (Mode == EntryMode::ChangeEnrolledMode && NumberInRange(no))))
        Focus = box;
      else
        Focus = EntryControl::Text2;
      return;
    default:
      Focus = box;
      return;
  }
}

// ---------------------------------------------------------------- refresh, close

void PlayerEntry::AwaitEnrolledPick() {
  // Deletion and re-entry share this start: no row is current and no number is set, so the player
  // must be chosen anew and cannot be left over from an earlier action.
  List1.SetCurrent(-1);
  Boxes.Text1.clear();
  Boxes.Text2.clear();
  Boxes.Text3.clear();
  Focus = EntryControl::Text1;
}

void PlayerEntry::ClearMemberAndRating() {
  if (MemberShown()) Boxes.Text3.clear();
  if (RatingShown()) Boxes.Text4 = RatingReset;
}

void PlayerEntry::RefreshAfterEntry() {
  Boxes.Text2.clear();
  ClearMemberAndRating();
  // Enrolling and pre-registering keep their mode so that several players can be entered in a row,
  // while a change, deletion or re-entry leads back to enrolling. After a completed round the mode
  // stays, because enrolling would be refused.
  if (!RoundComplete() && Mode != EntryMode::PreRegisterMode && Mode != EntryMode::EnrollMode)
    SelectMode(EntryMode::EnrollMode);
  Boxes.Text9 = "0";
  if (RoundComplete()) {
    Boxes.Text1.clear();
    Focus = EntryControl::Text1;
  } else {
    Boxes.Text1 = std::to_string(m_.T.PlayerCount + 1);
    Focus = EntryControl::Text2;
  }
}

void PlayerEntry::ResetEntryBoxes() {
  // Used when an action is called off or does not apply. Unlike RefreshAfterEntry it keeps the
  // mode and the byes box, so the user can choose another player at once.
  Boxes.Text1 = RoundComplete() ? "" : std::to_string(m_.T.PlayerCount + 1);
  Boxes.Text2.clear();
  ClearMemberAndRating();
  Focus = RoundComplete() ? EntryControl::Text1 : EntryControl::Text2;
}

void PlayerEntry::Close() {
  Hourglass hourglass(p_);
  SaveTransaction save(m_, p_);
  if (m_.T.PlayerCount > 0) SavePlayers(m_, p_);
  SaveSetup(m_, p_);
  // List2 is also empty when Load left it so because the part is hidden; writing it then would
  // replace the stored pre-registrations with none. A list emptied by the user needs no write
  // here, since each removal has already saved the rest.
  if (List2.Count() > 0) SavePreRegistrationsFromList(m_, p_, List2);
  save.Commit();
}

}  // namespace tavrock
