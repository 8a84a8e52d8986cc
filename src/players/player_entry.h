#pragma once
// The player entry form as plain state and procedures: its boxes, its two
// lists, its mode, its hints and where the focus goes. The window
// (windows/frm_spillere) copies what the user typed into the boxes, calls one
// of these procedures and shows the state again; every decision lies here.

#include <functional>
#include <string>

#include "core/model.h"
#include "core/tournament_phase.h"
#include "platform/platform.h"
#include "players/entry_rules.h"
#include "players/list_rows.h"

namespace tavrock {

// The six modes, one option button each.
enum class EntryMode {
  EnrollMode,          // Option4
  PreRegisterMode,     // Option5
  ChangeEnrolledMode,  // Option1
  ChangePreRegMode,    // Option6
  DeleteMode,          // Option2
  ReEntryMode,         // Option3
};

class PlayerEntry {
 public:
  // `showStatus` redraws the status window (after a deletion of the
  // pending round caused by a byes change).
  PlayerEntry(Model& m, Platform& p, std::function<void()> showStatus = {});

  // ---- what the window shows
  EntryBoxes Boxes;
  RowList List1;  // enrolled players
  RowList List2;  // pre-registered players not yet enrolled
  EntryMode Mode = EntryMode::EnrollMode;
  EntryControl Focus = EntryControl::Text2;
  bool AutoSave = true;       // Check1
  bool SearchPreReg = false;  // Check2
  bool Label1Visible = false;
  std::string Label1;
  bool Label4Visible = false;
  std::string Label4;
  // Set by Activate when the field is full: the window closes (and saves).
  bool CloseRequested = false;

  // ---- layout by the phase
  bool PreRegPartShown() const;        // List2, Label3, Label4, Label5, Text5
  bool SearchShown() const;            // Check2: no round drawn
  bool LeftShown() const;              // Text8, Label8: no round complete
  bool MemberShown() const;            // Text3, Pic4, Pic7: sanctioned
  bool RatingShown() const;            // Text4, Pic5: rating-adjusting
  std::string Option2Caption() const;  // "&Delete", or MsgDropOut_386 once a round is complete
  std::string Label6Caption() const;   // "Enrolled players", or MsgActivePlayers
  int PlacesLeftNow() const { return PlacesLeft(m_, List2.Count()); }

  // ---- steps of the window
  void Load();
  void Activate();
  // The option's click; the mode that ends up selected may differ.
  void SelectMode(EntryMode mode);
  // Command1.
  void Enter();
  void List1DoubleClick(int row);
  void List2DoubleClick(int row);
  // The right button pressed over `row` of List2 (-1: over no row).
  void List2RightButton(int row);
  // Text1's Change.
  void NumberChanged();
  // Text2's Change: the search of the pre-registration list.
  void NameChanged();
  // Check2's click, with SearchPreReg already toggled.
  void SearchClicked();
  // A click in a box: where the focus goes.
  void BoxClicked(EntryControl box);
  // The close step (after the window hid itself): players, setup and the
  // pre-registrations written.
  void Close();

  void RefreshAfterEntry();
  void ResetEntryBoxes();

  // ---- procedures that issue 16 and others call on their own
  // Enrols the pre-registered player of List2's row (the double-click
  // outside ChangePreRegMode).
  void EnrolPreRegistered(int row);

 private:
  void EnterEnrol();
  void EnterLateEnrol();
  void EnterPreRegister();
  void EnterChangeEnrolled();
  void EnterChangePreReg();
  void EnterDelete();
  void EnterReEntry();
  bool RefuseWhenFull(MsgIcon icon, bool beep);
  bool RefuseDuplicateMember(const std::string& member, const std::string& tail);
  // The List1 row of a player, found by his number; -1 when none.
  int RowOfPlayer(int playerNo) const;
  void ShowPlayerRow(const PlayerRecord& rec, bool fillColumns = false,
                     StatusTexts texts = StatusTexts::Catalogue);
  void LoadPlayerIntoBoxes(const PlayerRecord& rec);
  bool NumberInRange(int& number) const;
  // NumberInRange; when it fails, a beep and the focus back on the number box.
  bool NumberInRangeOrBeep(int& number);
  // The deletion and the re-entry: no enrolled row selected, the number,
  // name and member boxes empty, the focus on the number box.
  void AwaitEnrolledPick();
  void ClearMemberAndRating();
  bool RoundComplete() const { return HasCompletedRound(m_); }
  bool RoundDrawn() const { return HasMatchProgram(m_); }
  bool PreRegHintShown() const;
  std::string ByePrompt(bool odd) const;

  Model& m_;
  Platform& p_;
  std::function<void()> showStatus_;
};

}  // namespace tavrock
