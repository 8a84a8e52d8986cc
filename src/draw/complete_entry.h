#pragma once
// Perform, Ordered Pairing, complete entry: the organiser types the whole
// match program of the next round (the bye and each table's two players);
// Save books it as a drawn round.
//
// CompleteEntry is the window's working state (its list of players not yet
// placed, its grid of tables, its bye) and the rules of each box and button;
// the window only mirrors it and moves the focus.

#include <optional>
#include <string>
#include <vector>

#include "core/gates.h"
#include "core/model.h"
#include "core/shell_steps.h"
#include "platform/platform.h"

namespace tavrock {

// Players of round `round` whom the entry places: active, without an upfront
// bye in that round; ascending.
std::vector<int> PlayersToPlace(const Tournament& t, int round);
// Active players with an upfront bye in `round`; ascending.
std::vector<int> UpfrontByePlayers(const Tournament& t, int round);

// The command's gates: no tournament (MsgNoActiveTournamentLoaded), no player enrolled
// (MsgNoPlayersEnrolledYet), the Swiss part complete (MsgTheTournamentIsOver), fewer than two players to
// place (MsgTooFewActivePlayersFor, the minimum 2 and MsgPlayersIsMinimum).
Gates CompleteEntryGates();

// The menu command after its gates, up to the window: the explanation (MsgThisOptionAllowsCompleteEntry,
// MsgThePurposeOfThisOption) or, with a round pending, its deletion after the user's OK. True when the window
// is to be shown.
bool PrepareCompleteEntry(Model& m, Platform& p, ShellSteps& shell);

enum class EntryBox { None, Bye, Table, Player1, Player2 };

class CompleteEntry {
 public:
  struct TableRow {
    int Player1 = 0;  // 0: the table is empty
    int Player2 = 0;
  };

  // The state at Load: round RoundsCompleted + 1, the players to place in
  // the list, every table empty, the bye box "0".
  explicit CompleteEntry(const Model& m);

  int Round() const { return round_; }
  int Tables() const { return static_cast<int>(tables_.size()) - 1; }
  bool ByeLocked() const { return byeLocked_; }
  // The list's rows in their sorted order: "@@@" number, a blank and the
  // name; the line of MsgPairingComplete once the pairing is complete.
  const std::vector<std::string>& ListRows() const { return list_; }
  const TableRow& Table(int table) const { return tables_.at(static_cast<std::size_t>(table)); }
  // The grid's five cells of table i: its number, the first player's number
  // and name, the second's.
  std::vector<std::string> GridCells(const Model& m, int table) const;
  std::vector<std::string> GridHeadings(const Model& m) const;

  // What a box shows after its text changed, and whether the focus stays.
  struct BoxVerdict {
    std::string Text;   // the box's text (a bye that is no number becomes "0")
    std::string Label;  // the name beside the box
    bool KeepFocus = false;
    int SelectTable = 0;  // a table row to select (a bye already paired)
  };
  // The bye box (unless locked); MsgThisPlayerHasAlreadyBeen or MsgThisPlayerIsPaired where they apply.
  BoxVerdict ByeChanged(const Model& m, Platform& p, const std::string& text);
  BoxVerdict TableChanged(const Model& m, Platform& p, const std::string& text) const;
  BoxVerdict PlayerChanged(const Model& m, Platform& p, const std::string& text) const;

  struct EnterOutcome {
    bool Entered = false;
    EntryBox Focus = EntryBox::None;  // after a refusal; Table after an entry
    int Table = 0;                    // the table entered
  };
  // Enter with the texts of the table, player 1 and player 2 boxes.
  EnterOutcome Enter(const Model& m, Platform& p, const std::string& table, const std::string& player1,
                     const std::string& player2);
  // The right mouse click on a table row: its two players back to the list.
  void RemoveTable(const Model& m, int table);
  // Delete all pairings.
  void DeleteAll(const Model& m);

  struct SaveOutcome {
    bool Close = false;               // the window is to be unloaded
    bool Saved = false;               // the round was booked and written
    EntryBox Focus = EntryBox::None;  // after a refusal
  };
  // Save pairing and Exit. The command's gates again (and a round drawn
  // meanwhile, 118); an incomplete pairing asks whether to leave without
  // saving (No: back to the window; Yes: nothing booked); an odd field needs
  // a valid bye (MsgTheByeIsInvalid). A complete pairing is booked with the upfront byes,
  // the bye and the tables, the files written together, the count of ordered
  // pairings raised, the rounds recounted; then 153.
  SaveOutcome Save(Model& m, Platform& p, ShellSteps& shell);

 private:
  void FillList(const Model& m);
  void RemoveFromList(int player);
  void AddToList(const Model& m, int player);
  void InsertSorted(const std::string& row);
  void UpdateCompleteLine(const Model& m);
  bool InGrid(int player, int exceptTable = 0) const;
  int TableOf(int player) const;
  Gates ButtonGates() const;

  int round_ = 1;
  bool byeLocked_ = false;
  int bye_ = 0;  // the bye box's number, 0 for none
  std::vector<std::string> list_;
  std::vector<TableRow> tables_;  // index 0 unused
};

}  // namespace tavrock
