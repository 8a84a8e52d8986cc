/*
 * Lets the user pair a round by hand, table by table, with a bye when the field is odd.
 * PrepareCompleteEntry first deletes a pending match program, and the constructor then takes the
 * round after the last completed one. During entry tables_ holds the pairs, list_ the players
 * still to place and bye_ the chosen bye, while the tournament's rounds stay untouched. Enter and
 * Save go through ButtonGates each time, and Save checks the pairing as a whole before it books
 * the round inside one SaveTransaction.
 */
#include "draw/complete_entry.h"

#include <algorithm>
#include <cstddef>

#include "core/files/tournament_files.h"
#include "core/files/write_file.h"
#include "core/format_mask.h"
#include "core/gen_sort.h"
#include "core/messages.h"
#include "core/round_bookkeeping.h"
#include "core/round_slots.h"
#include "core/tournament_phase.h"
#include "draw/round_change.h"
#include "messages/message_names.h"

namespace tavrock {

namespace {

// The byes count from round 1: a player with UpfrontByes of 2 sits out rounds 1 and 2 and is
// placed from round 3. A number without a record gives false.
bool HasUpfrontBye(const Tournament& t, int n, int round) {
  const PlayerRecord* r = PlayerRecordOf(t, n);
  return r != nullptr && r->StatusCode == StatusActive && r->UpfrontByes >= round;
}

// The first completed round in which a met b, 0 when never.
int FirstMeeting(const Tournament& t, int a, int b) {
  if (a < 1 || a > t.PlayerRounds.PerRound()) return 0;
  // Bounded by the completed rounds and by the rounds the table holds, so a pending round does not
  // count as a meeting.
  const int last = std::min(t.Round.RoundsCompleted, t.PlayerRounds.Rounds());
  for (int r = 1; r <= last; ++r)
    if (static_cast<int>(t.PlayerRounds.at(r, a).Opponent) == b) return r;
  return 0;
}

// An earlier upfront bye counts too, since Save writes the same ByeMarker for it as for the chosen
// bye.
bool HadBye(const Tournament& t, int n) {
  if (n < 1 || n > t.PlayerRounds.PerRound()) return false;
  const int last = std::min(t.Round.RoundsCompleted, t.PlayerRounds.Rounds());
  for (int r = 1; r <= last; ++r)
    if (t.PlayerRounds.at(r, n).Opponent == ByeMarker) return true;
  return false;
}

// Player 7 gives "  7 " and the name; LeadingNumber relies on the number filling the first three
// characters.
std::string RowText(const Tournament& t, int n) {
  return FormatMask(std::to_string(n), "@@@") + " " + PlayerNameOf(t, n);
}

// A row that does not begin with a number gives 0, which is no player's number.
int LeadingNumber(const std::string& row) {
  return EntryNumber(row.substr(0, std::min<std::size_t>(3, row.size()))).value_or(0);
}

std::string NumberText(int n) { return n > 0 ? std::to_string(n) : std::string(); }

}  // namespace

std::vector<int> PlayersToPlace(const Tournament& t, int round) {
  std::vector<int> players;
  for (int n = 1; n <= t.PlayerCount; ++n)
    if (IsActivePlayer(t, n) && !HasUpfrontBye(t, n, round)) players.push_back(n);
  return players;
}

std::vector<int> UpfrontByePlayers(const Tournament& t, int round) {
  std::vector<int> players;
  for (int n = 1; n <= t.PlayerCount; ++n)
    if (HasUpfrontBye(t, n, round)) players.push_back(n);
  return players;
}

Gates CompleteEntryGates() {
  // The last gate has 0 for a message number and builds its text with a function, because the 2
  // has to stand between two messages. It counts the players for the coming round, so upfront byes
  // do not help to reach the minimum.
  return {
      TournamentOpenGate(),
      PlayersEnrolledGate(),
      {[](const Model& m) { return !IsSwissComplete(m); }, MsgTheTournamentIsOver},
      {[](const Model& m) { return PlayersToPlace(m.T, m.T.Round.RoundsCompleted + 1).size() >= 2; }, 0,
       MsgIcon::None, false,
       [](const Model& m) {
         return Msg(m, MsgTooFewActivePlayersFor) + LineBreak + "2" + Msg(m, MsgPlayersIsMinimum);
       }},
  };
}

// True means that entry may begin: either no round was pending, or the user agreed and the
// deletion was saved. Cancelling returns false before anything is changed.
bool PrepareCompleteEntry(Model& m, Platform& p, ShellSteps& shell) {
  Tournament& t = m.T;
  if (!IsRoundPending(m)) {
    ShowText(m, p, Msg(m, MsgThisOptionAllowsCompleteEntry) + LineBreak + Msg(m, MsgThePurposeOfThisOption));
    return true;
  }
  std::string text = Msg(m, MsgThisOptionAllowsCompleteEntry) + LineBreak + LineBreak +
                     Msg(m, MsgPleaseConfirmDeletionOfMatch_69) + std::to_string(t.Round.CurrentRound);
  if (t.Round.LastResultsRound == t.Round.CurrentRound) text += LineBreak + Msg(m, MsgAndTheResultsEntered);
  if (p.MessageBox(text, Msg(m, MsgDeleteCurrentMatchProgram), MsgIcon::Question, MsgButtons::OkCancel,
                   false) != MsgAnswer::Ok)
    return false;
  bool deleted = false;
  {
    Hourglass hourglass(p);
    SaveTransaction save(m, p);
    deleted = DeleteCurrentMatchProgram(m, p) && RecountRoundsAndSave(m, p);
    // Commit stands first in the && so that it is called even when a step before it failed. The
    // block then ends, which closes the transaction and the hourglass before the next message is
    // shown.
    deleted = save.Commit() && deleted;
  }
  shell.ShowTournamentStatus();
  if (!deleted) return false;
  ShowMsg(m, p, MsgCurrentMatchProgramSuccessfullyDeleted);
  return true;
}

CompleteEntry::CompleteEntry(const Model& m) {
  const Tournament& t = m.T;
  // Kept for the life of the object; ButtonGates compares it with the tournament to notice that
  // another round has come in between.
  round_ = t.Round.RoundsCompleted + 1;
  const int c = static_cast<int>(PlayersToPlace(t, round_).size());
  // An even field leaves nobody over, so there is no bye to choose.
  byeLocked_ = c % 2 == 0;
  // Index 0 is unused so that table n sits at index n: 9 players give 4 tables and a vector of 5.
  tables_.assign(static_cast<std::size_t>(c / 2) + 1, TableRow{});
  FillList(m);
}

void CompleteEntry::FillList(const Model& m) {
  list_.clear();
  for (int n : PlayersToPlace(m.T, round_)) AddToList(m, n);
}

void CompleteEntry::AddToList(const Model& m, int player) { InsertSorted(RowText(m.T, player)); }

// The list is a sorted list box: numbers right-aligned in 3 sort by value,
// and the line of MsgPairingComplete comes after them.
void CompleteEntry::InsertSorted(const std::string& row) {
  // Inserting at the upper bound keeps the list sorted only while all its rows are ordered by
  // SortKeyLess, so new rows should come in through here.
  list_.insert(std::upper_bound(list_.begin(), list_.end(), row, SortKeyLess), row);
}

void CompleteEntry::RemoveFromList(int player) {
  const auto it = std::find_if(list_.begin(), list_.end(),
                               [&](const std::string& row) { return LeadingNumber(row) == player; });
  if (it != list_.end()) list_.erase(it);
}

void CompleteEntry::UpdateCompleteLine(const Model& m) {
  const std::string& line = Msg(m, MsgPairingComplete);
  // The line is taken out before the test, which counts rows; this also keeps it from appearing
  // twice.
  list_.erase(std::remove(list_.begin(), list_.end(), line), list_.end());
  // With 9 players and 4 tables entered, one row is left and the line appears if a bye is chosen.
  // Whether that row is the chosen player is checked in Save.
  if ((list_.empty() && bye_ == 0) || (list_.size() == 1 && bye_ > 0)) InsertSorted(line);
}

bool CompleteEntry::InGrid(int player, int exceptTable) const {
  // A player seated at exceptTable counts as free.
  return TableOf(player) != 0 && TableOf(player) != exceptTable;
}

int CompleteEntry::TableOf(int player) const {
  // Empty seats hold 0, so a search for 0 would find the first empty table.
  if (player <= 0) return 0;
  for (std::size_t i = 1; i < tables_.size(); ++i)
    if (tables_[i].Player1 == player || tables_[i].Player2 == player) return static_cast<int>(i);
  return 0;
}

std::vector<std::string> CompleteEntry::GridHeadings(const Model& m) const {
  return {Msg(m, MsgTable), Msg(m, MsgNo_33), Msg(m, MsgPlayer_157), Msg(m, MsgNo_33), Msg(m, MsgPlayer_157)};
}

std::vector<std::string> CompleteEntry::GridCells(const Model& m, int table) const {
  const TableRow& row = Table(table);
  // An empty seat gives blank cells, not a 0.
  return {std::to_string(table), NumberText(row.Player1),
          row.Player1 ? PlayerNameOf(m.T, row.Player1) : std::string(), NumberText(row.Player2),
          row.Player2 ? PlayerNameOf(m.T, row.Player2) : std::string()};
}

CompleteEntry::BoxVerdict CompleteEntry::ByeChanged(const Model& m, Platform& p, const std::string& text) {
  const Tournament& t = m.T;
  BoxVerdict v;
  v.Text = text;
  const std::optional<int> n = EntryNumber(text);
  if (!n) {
    // Text that is no number is turned into "0", which stands for no bye.
    v.Text = "0";
    bye_ = 0;
    return v;
  }
  // Set before the checks, so bye_ follows the box even when the number is refused; Save tests the
  // bye again.
  bye_ = *n;
  if (*n == 0) return v;
  if (!IsActivePlayer(t, *n) || HasUpfrontBye(t, *n, round_)) {
    v.KeepFocus = true;
    return v;
  }
  if (HadBye(t, *n)) {
    ShowMsg(m, p, MsgThisPlayerHasAlreadyBeen, MsgIcon::None, MsgButtons::Ok, true);
    v.KeepFocus = true;
    return v;
  }
  // The table where the player sits is returned along with the message, so that the caller can
  // select it.
  if (const int table = TableOf(*n); table != 0) {
    v.SelectTable = table;
    ShowMsg(m, p, MsgThisPlayerIsPaired, MsgIcon::None, MsgButtons::Ok, true);
    v.KeepFocus = true;
    return v;
  }
  v.Label = PlayerNameOf(t, *n);
  return v;
}

namespace {
// A box that takes a number 1..max, its verdict in `v`: a text that is no
// number keeps the focus, a number out of range beeps too. The number when
// it is in range.
std::optional<int> NumberInBox(Platform& p, const std::string& text, int max, CompleteEntry::BoxVerdict& v) {
  v.Text = text;
  const std::optional<int> n = EntryNumber(text);
  if (n && *n >= 1 && *n <= max) return n;
  if (n) p.Beep();
  v.KeepFocus = true;
  return std::nullopt;
}
}  // namespace

CompleteEntry::BoxVerdict CompleteEntry::TableChanged(const Model&, Platform& p,
                                                      const std::string& text) const {
  BoxVerdict v;
  // Only the verdict matters here, so the number returned is dropped.
  NumberInBox(p, text, Tables(), v);
  return v;
}

CompleteEntry::BoxVerdict CompleteEntry::PlayerChanged(const Model& m, Platform& p,
                                                       const std::string& text) const {
  BoxVerdict v;
  // Only the range is checked at this point; whether the player is active, free or already met is
  // left to Enter.
  if (const std::optional<int> n = NumberInBox(p, text, m.T.PlayerCount, v)) v.Label = PlayerNameOf(m.T, *n);
  return v;
}

Gates CompleteEntry::ButtonGates() const {
  // The window stays open: the tournament may have changed since it was
  // shown (a round drawn, a player enrolled or dropped).
  Gates gates = CompleteEntryGates();
  // Copied so that the gate holds the number itself and does not depend on this object.
  const int round = round_;
  gates.push_back(
      {[round](const Model& m) { return !IsRoundPending(m) && m.T.Round.RoundsCompleted + 1 == round; },
       MsgANewRoundHasBeen, MsgIcon::None, true});
  return gates;
}

// The first failed check ends the call with Focus on the box to correct. tables_ and list_ are
// changed only after all checks have passed, so a refusal leaves the pairing as it was.
CompleteEntry::EnterOutcome CompleteEntry::Enter(const Model& m, Platform& p, const std::string& tableText,
                                                 const std::string& text1, const std::string& text2) {
  const Tournament& t = m.T;
  EnterOutcome out;
  if (!PassesGates(m, p, ButtonGates())) return out;
  const std::optional<int> table = EntryNumber(tableText);
  const std::optional<int> p1 = EntryNumber(text1);
  const std::optional<int> p2 = EntryNumber(text2);
  // A message number goes before a fixed text, and a bare beep comes only when neither is given.
  // Boxes without a number are refused with no sound or text at all.
  const auto refuse = [&](EntryBox box, bool beep, int message = 0, const std::string& fixed = {}) {
    if (message != 0)
      ShowMsg(m, p, message, MsgIcon::None, MsgButtons::Ok, beep);
    else if (!fixed.empty())
      ShowText(m, p, fixed, MsgIcon::None, MsgButtons::Ok, beep);
    else if (beep)
      p.Beep();
    out.Focus = box;
    return out;
  };
  if (!table) return refuse(EntryBox::Table, false);
  if (!p1) return refuse(EntryBox::Player1, false);
  if (!p2) return refuse(EntryBox::Player2, false);
  if (*table < 1 || *table > Tables()) return refuse(EntryBox::Table, true);
  const auto notActive = [&](int n, EntryBox box) {
    ShowText(m, p, Msg(m, MsgPlayer_134) + std::to_string(n) + Msg(m, MsgIsNotActive), MsgIcon::None,
             MsgButtons::Ok, true);
    out.Focus = box;
    return out;
  };
  if (!IsActivePlayer(t, *p1)) return notActive(*p1, EntryBox::Player1);
  if (!IsActivePlayer(t, *p2)) return notActive(*p2, EntryBox::Player2);
  // The same in every language for the first player.
  if (HasUpfrontBye(t, *p1, round_))
    return refuse(EntryBox::Player1, true, 0, "This player is awarded an upfront bye");
  if (HasUpfrontBye(t, *p2, round_)) return refuse(EntryBox::Player2, true, MsgThisPlayerIsAwardedAn);
  if (bye_ > 0 && *p1 == bye_) return refuse(EntryBox::Player1, true, MsgThisPlayerIsYourChosen);
  if (bye_ > 0 && *p2 == bye_) return refuse(EntryBox::Player2, true, MsgThisPlayerIsYourChosen);
  if (*p1 == *p2) return refuse(EntryBox::Player2, true, MsgPlayingWithHimself);
  // Each player can sit at one table only; Save relies on this when it counts who is left over.
  if (InGrid(*p1)) return refuse(EntryBox::Player1, true);
  if (InGrid(*p2)) return refuse(EntryBox::Player2, true);
  // A table in use is not overwritten; RemoveTable has to free it first, which puts its players
  // back on the list.
  if (Table(*table).Player1 != 0) return refuse(EntryBox::Table, true);
  if (const int met = FirstMeeting(t, *p1, *p2); met > 0) {
    ShowText(m, p, Msg(m, MsgThesePlayersMetInRound_147) + std::to_string(met), MsgIcon::None, MsgButtons::Ok,
             true);
    out.Focus = EntryBox::Player1;
    return out;
  }
  // The players leave the list before UpdateCompleteLine, which judges by the rows that remain.
  tables_[static_cast<std::size_t>(*table)] = {*p1, *p2};
  RemoveFromList(*p1);
  RemoveFromList(*p2);
  UpdateCompleteLine(m);
  out.Entered = true;
  out.Focus = EntryBox::Table;
  out.Table = *table;
  return out;
}

void CompleteEntry::RemoveTable(const Model& m, int table) {
  if (table < 1 || table > Tables()) return;
  TableRow& row = tables_[static_cast<std::size_t>(table)];
  // Enter fills both seats together, so an empty first seat means an empty table.
  if (row.Player1 == 0) return;
  // row is a reference into tables_, so the pair is copied before the table is cleared.
  const TableRow removed = row;
  row = TableRow{};
  const std::string& line = Msg(m, MsgPairingComplete);
  // Two players are about to come back, so the pairing is no longer complete.
  list_.erase(std::remove(list_.begin(), list_.end(), line), list_.end());
  AddToList(m, removed.Player1);
  if (removed.Player2 != 0) AddToList(m, removed.Player2);
}

void CompleteEntry::DeleteAll(const Model& m) {
  for (TableRow& row : tables_) row = TableRow{};
  bye_ = 0;
  // The list is built anew from the tournament as it stands, so a player dropped meanwhile does
  // not return to it.
  FillList(m);
}

// Nothing is booked until the gates, the seated players, the completeness and the bye have been
// checked in that order. An early return leaves the entered tables as they are, so the user can
// correct them.
CompleteEntry::SaveOutcome CompleteEntry::Save(Model& m, Platform& p, ShellSteps& shell) {
  Tournament& t = m.T;
  SaveOutcome out;
  if (!PassesGates(m, p, ButtonGates())) return out;
  RecountPlayerCounters(m);

  // A player placed at a table who may no longer play (dropped meanwhile).
  for (std::size_t i = 1; i < tables_.size(); ++i) {
    for (int n : {tables_[i].Player1, tables_[i].Player2}) {
      if (n == 0 || (IsActivePlayer(t, n) && !HasUpfrontBye(t, n, round_))) continue;
      ShowText(m, p, Msg(m, MsgPlayer_134) + std::to_string(n) + Msg(m, MsgIsNotActive), MsgIcon::None,
               MsgButtons::Ok, true);
      return out;
    }
  }
  // Completeness from the tournament as it stands: every player to place at
  // a table, but for the bye of an odd field.
  const std::vector<int> toPlace = PlayersToPlace(t, round_);
  std::vector<int> unplaced;
  for (int n : toPlace)
    if (TableOf(n) == 0) unplaced.push_back(n);
  const bool odd = toPlace.size() % 2 == 1;
  // With 9 players and 4 full tables one is left over, which is allowed; with 8 players and 3 full
  // tables two are left, and the question follows. Either answer saves nothing; Yes only closes
  // the window.
  if (unplaced.size() > (odd ? 1u : 0u)) {
    const std::string text = Msg(m, MsgPairingIsNotComplete) + LineBreak + Msg(m, MsgDoYouWantToExit);
    if (p.MessageBox(text, Msg(m, MsgExitOrderedPairing), MsgIcon::Question, MsgButtons::YesNo, true) ==
        MsgAnswer::Yes)
      out.Close = true;
    return out;
  }
  int bye = 0;
  if (odd) {
    // Seated players are distinct and all belong to toPlace by now, and tables hold pairs, so an
    // odd field leaves exactly one player here.
    bye = unplaced.front();
    // The player left over must be the one entered as bye and must not have had a bye in a
    // completed round.
    if (bye_ != bye || HadBye(t, bye)) {
      ShowMsg(m, p, MsgTheByeIsInvalid, MsgIcon::None, MsgButtons::Ok, true);
      out.Focus = EntryBox::Bye;
      return out;
    }
  }

  bool booked = false;
  {
    Hourglass hourglass(p);
    SaveTransaction save(m, p);
    // Taken before the first slot is cleared: SaveRoundChange needs the state before the change,
    // and so does the way back after a failure. The round state is kept in a copy of its own
    // beside it.
    const RoundChangeSnapshot before(t);
    const RoundState roundBefore = t.Round;
    const int slots = HeldSlots(t);
    // The whole round is cleared first, so that a pairing with fewer tables leaves no old match or
    // opponent behind.
    ForEachTableSlot(t, round_, [](int, MatchSlot& s) { s = MatchSlot{}; });
    ForEachPlayerRound(t, round_, [](int, PlayerRound& pr) { pr = PlayerRound{}; });
    std::vector<int> byes = UpfrontByePlayers(t, round_);
    if (bye > 0) byes.push_back(bye);
    // Upfront byes and the chosen bye are booked alike, with ByeMarker as the opponent and the
    // tournament's bye points as the score.
    for (int n : byes) t.PlayerRounds.at(round_, n) = {ByeMarker, static_cast<double>(t.Setup.ByePoints)};
    // The entered tables fill the slots from 1 without a gap, as a drawn
    // round does.
    int slot = 0;
    for (std::size_t i = 1; i < tables_.size() && slot < slots; ++i) {
      const TableRow& row = tables_[i];
      if (row.Player1 == 0 || row.Player2 == 0) continue;
      ++slot;
      t.Matches.at(round_, slot) = {slot, row.Player1, row.Player2, 0, 0, 0};
      // Both players' rows are set, because FirstMeeting looks only at the row of the first player
      // it is given.
      t.PlayerRounds.at(round_, row.Player1).Opponent = row.Player2;
      t.PlayerRounds.at(round_, row.Player2).Opponent = row.Player1;
    }
    ++t.Setup.OrderedPairingCount;
    // No pairing made before this one is to be restored over it.
    DeleteMatchBackups(m);
    booked = SaveRoundChange(m, p, before, true, true) && RecountRoundsAndSave(m, p);
    // Commit is called first here as well, so a failed step does not skip it, and booked stays
    // true only if everything succeeded.
    booked = save.Commit() && booked;
    // Restoring Setup also takes back the OrderedPairingCount raised above.
    if (!booked) {
      // No file has changed: memory goes back to match them.
      t.Matches = before.Matches;
      t.PlayerRounds = before.PlayerRounds;
      t.Setup = before.Setup;
      t.Round = roundBefore;
    }
  }
  // Close is not set on this path, so the entered tables remain for another attempt.
  if (!booked) {
    shell.ShowTournamentStatus();
    ShowMsg(m, p, MsgErrorSavingThePairingPlease, MsgIcon::None, MsgButtons::Ok, true);
    return out;
  }
  ShowMsg(m, p, MsgOrderedPairingSuccessfullySaved);
  shell.ShowTournamentStatus();
  out.Saved = true;
  out.Close = true;
  return out;
}

}  // namespace tavrock
