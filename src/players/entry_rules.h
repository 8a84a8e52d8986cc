#pragma once
// The decisions of player entry, as plain functions of the model: the checks
// of the typed boxes, placeholder member numbers, duplicate member numbers,
// upfront-byes changes, deletion and drop-out, re-entry, and the placement
// of a late player in a pending round 1. They change nothing but what they
// say they change; the entry form (player_entry.h) acts on their answers.

#include <string>
#include <string_view>

#include "core/model.h"

namespace tavrock {

// The boxes and lists of the player entry window, by their control names.
enum class EntryControl { None, Text1, Text2, Text3, Text4, Text9, List1, List2 };

// The five typed boxes: number, name, member number, rating, upfront byes.
struct EntryBoxes {
  std::string Text1, Text2, Text3, Text4, Text9;
};

// A refused entry: the box that gets the focus and whether it beeps.
struct BoxRefusal {
  EntryControl Focus = EntryControl::None;
  bool Beep = false;
  bool Refused() const { return Focus != EntryControl::None; }
};

// A text the files cannot carry (a double quote or a line break) in any box
// is refused with a beep in that box.
BoxRefusal CheckForbiddenCharacters(const EntryBoxes& b);

// The checks of an enrolment, pre-registration or change, in order: the
// name at least 2 characters once trimmed (silent); in a sanctioned
// tournament a member entry (silent when empty; one character must be "1" or
// "2", at most 8); in a rating-adjusting tournament a rating of digits only;
// byes a number whose whole value is 0 up to RoundsPlanned - 1.
BoxRefusal CheckEntryFields(const Model& m, const EntryBoxes& b);

// The byes box as a whole number (rounded half away); 0 when no number.
int TypedByes(std::string_view text);
// The rating box as a number; 0 when it is no number.
int TypedRating(std::string_view text);
// A number typed in the number box, rounded to a whole number; false when
// the box holds no number.
bool TypedPlayerNo(std::string_view text, int& number);

// The member number stored for a typed entry of an enrolled player: the
// entry trimmed, or for "1" the next JOE number and for "2" the next TEMP
// number (JOE once the TEMP numbers passed 99); the counter is raised.
std::string StoreTypedMember(SetupRecord& s, std::string_view entry);
// The member number of a pre-registered player at his enrolment: a number
// of 5 to 8 characters stays, 1 gives a JOE number, anything else a TEMP
// number (TEMP numbers here go on past 99).
std::string StorePreRegMember(SetupRecord& s, std::string_view member);
// True when a member number is all digits (and not empty).
bool IsMemberNumeric(std::string_view member);

// The first active player (number order) holding exactly this member
// number, other than `except`; 0 when none.
int FindActiveMember(const Model& m, std::string_view member, int except = 0);

// ---------------------------------------------------------------- byes

enum class ByesDecision {
  Unchanged,       // new = old
  Store,           // the change touches no drawn round
  AskDeleteRound,  // it begins at the pending round: delete that round first
  Refuse,          // it reaches into a completed round, or the player is not active
};
ByesDecision DecideByesChange(const Model& m, const PlayerRecord& rec, int newByes);

// ---------------------------------------------------------------- deletion

// The slot of round `round` (1..PlayerCount/2, within the table) where the
// player sits; 0 when he sits at none (a bye or no table).
int TableOfPlayer(const Model& m, int round, int playerNo);

struct DeletionPlan {
  bool AlreadyGone = false;       // status neither 0 nor 77: MsgThisPlayerIsDeletedAlready
  bool PendingResult = false;     // his table in the pending round has a result
  bool AskRedraw = false;         // the pending round must be drawn again (MsgYouWillHaveToRe)
  bool AskSwissComplete = false;  // the Swiss part is complete (MsgAccordingToSetupTheTournament_261)
};
DeletionPlan PlanDeletion(const Model& m, const PlayerRecord& rec);
// The status after a deletion as the round counters stand when it is made.
int StatusAfterDeletion(const Model& m, bool pendingResult);

// ---------------------------------------------------------------- re-entry

enum class ReEntryCase {
  NotDeleted,         // status 0 or 77: MsgThisPlayerIsNotDeleted
  NoRoundComplete,    // a: before the first completed round (round 1 pending too)
  BetweenRounds,      // b: dropped after the last completed round, none pending
  RoundPending,       // c: dropped after the last completed round, the next drawn
  KeepsPendingRound,  // dropped after the pending round, in which he has a result
  NotPossible,        // d: MsgReEntryNOTPossible
};
ReEntryCase DecideReEntry(const Model& m, const PlayerRecord& rec);

// ---------------------------------------------------------------- late enrolment

// The first player (number order, 1..PlayerCount) with the drawn bye of
// round 1: opponent 999, active, no upfront byes; 0 when none.
int RoundOneByePlayer(const Model& m);
// The first slot of round 1 without a table, among the slots that the match
// file holds once `playerCount` players are enrolled; 0 when none.
int FreeRoundOneSlot(const Model& m, int playerCount);

enum class LatePlacementKind { PairWithBye, Bye, Refuse };
struct LatePlacement {
  LatePlacementKind Kind = LatePlacementKind::Refuse;
  int ByePlayer = 0;
  int Slot = 0;
};
// Choice 2 or 3 with the newcomer's upfront byes; `playerCountAfter` counts
// the newcomer.
LatePlacement DecideLatePlacement(const Model& m, int choice, int upfrontByes, int playerCountAfter);

}  // namespace tavrock
