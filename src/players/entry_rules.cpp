/*
 * Answers the questions that player entry asks before it acts: whether the typed boxes can be
 * stored, which member number results, and what a byes change, a deletion, a re-entry or a late
 * arrival does to the pending round. The functions leave the model as it is, except the two that
 * store a member number, which raise placeholder counters in the setup. A round counts as pending
 * while CurrentRound is greater than RoundsCompleted. Players, rounds and slots are numbered from
 * 1, so 0 can stand for none.
 */
#include "players/entry_rules.h"

#include <algorithm>

#include "core/blanks.h"
#include "core/format_mask.h"
#include "core/rounding.h"
#include "core/tournament/setup_rules.h"
#include "core/tournament_phase.h"

namespace tavrock {

namespace {

constexpr int MaxMemberLength = 8;
constexpr int LastTempNumber = 99;  // TEMP01..TEMP99; the keyboard goes on with JOE numbers after

std::string ZeroPadded(int value, std::string_view mask) { return FormatMask(value, mask); }

// The counter holds the number about to be given: at 7 it gives 7 and is left at 8.
std::string NextJoe(SetupRecord& s) { return "JOE" + ZeroPadded(s.NextJoeNumber++, "000"); }
std::string NextTemp(SetupRecord& s) { return "TEMP" + ZeroPadded(s.NextTempNumber++, "00"); }

bool AllDigits(std::string_view s) {
  // all_of is true for an empty range, so the empty text has to be ruled out first.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

const PlayerRecord& Player(const Model& m, int no) { return m.T.Players.at(static_cast<std::size_t>(no)); }

}  // namespace

BoxRefusal CheckForbiddenCharacters(const EntryBoxes& b) {
  const std::pair<const std::string*, EntryControl> boxes[] = {{&b.Text1, EntryControl::Text1},
                                                               {&b.Text2, EntryControl::Text2},
                                                               {&b.Text3, EntryControl::Text3},
                                                               {&b.Text4, EntryControl::Text4},
                                                               {&b.Text9, EntryControl::Text9}};
  for (const auto& [text, control] : boxes)
    if (HoldsForbiddenCharacter(*text)) return {control, true};
  return {};
}

BoxRefusal CheckEntryFields(const Model& m, const EntryBoxes& b) {
  const SetupRecord& s = m.T.Setup;
  if (Trim(b.Text2).size() < 2) return {EntryControl::Text2, false};
  if (s.Sanctioned == 1) {
    const std::string member(Trim(b.Text3));
    if (member.empty()) return {EntryControl::Text3, false};
    // A single character asks for a placeholder number, so it must be one of the two that
    // StoreTypedMember turns into one.
    if (member.size() == 1 && member != "1" && member != "2") return {EntryControl::Text3, true};
    if (member.size() > static_cast<std::size_t>(MaxMemberLength)) return {EntryControl::Text3, true};
  }
  if (s.RatingAdjusting == 1 && !AllDigits(Trim(b.Text4))) return {EntryControl::Text4, true};
  const auto byes = ParseTypedNumber(b.Text9);
  if (!byes) return {EntryControl::Text9, true};
  const double whole = RoundHalfAway(*byes, 0);
  // The range is tested after rounding: with 5 rounds planned, 4.4 becomes 4 and passes, while 4.5
  // becomes 5 and is refused.
  if (whole < 0 || whole >= s.RoundsPlanned) return {EntryControl::Text9, true};
  return {};
}

int TypedByes(std::string_view text) {
  const auto v = ParseTypedNumber(text);
  if (!v) return 0;
  const double whole = RoundHalfAway(*v, 0);
  // The range is tested while the value is still a double, because converting one that does not
  // fit an int is undefined.
  return whole < 0 || whole > MaxMaxRounds ? 0 : static_cast<int>(whole);
}

int TypedRating(std::string_view text) {
  const std::string t(Trim(text));
  // At most five digits reach stoi, so it cannot throw; 32768 to 99999 end as 0 one step later.
  if (!AllDigits(t) || t.size() > 5) return 0;
  const int v = std::stoi(t);
  return v > 32767 ? 0 : v;
}

bool TypedPlayerNo(std::string_view text, int& number) {
  const auto v = ParseTypedNumber(text);
  if (!v || *v < -32768 || *v > 32767) return false;
  number = static_cast<int>(RoundHalfAway(*v, 0));
  return true;
}

std::string StoreTypedMember(SetupRecord& s, std::string_view entry) {
  const std::string member(Trim(entry));
  if (member == "1") return NextJoe(s);
  if (member == "2") return s.NextTempNumber <= LastTempNumber ? NextTemp(s) : NextJoe(s);
  return member;
}

bool IsMemberNumeric(std::string_view member) { return AllDigits(member); }

std::string StorePreRegMember(SetupRecord& s, std::string_view member) {
  const std::string m(Trim(member));
  if (!AllDigits(m)) return NextTemp(s);
  // Leading zeros are dropped for the comparison only: 0001 counts as 1 and gets a JOE number,
  // while 00123 is stored with its zeros. The test for 1 comes before the length test, so 00001
  // gets a JOE number too.
  const auto first = m.find_first_not_of('0');
  const std::string_view value =
      first == std::string::npos ? std::string_view("0") : std::string_view(m).substr(first);
  if (value == "1") return NextJoe(s);
  if (m.size() >= 5 && m.size() <= 8) return m;
  return NextTemp(s);
}

int FindActiveMember(const Model& m, std::string_view member, int except) {
  for (int i = 1; i <= m.T.PlayerCount; ++i) {
    const PlayerRecord& rec = Player(m, i);
    if (i != except && rec.StatusCode == StatusActive && rec.MemberNo == member) return i;
  }
  return 0;
}

ByesDecision DecideByesChange(const Model& m, const PlayerRecord& rec, int newByes) {
  const int old = rec.UpfrontByes;
  if (newByes == old) return ByesDecision::Unchanged;
  if (rec.StatusCode != StatusActive) return ByesDecision::Refuse;
  const int d = m.T.Round.CurrentRound;
  const int c = m.T.Round.RoundsCompleted;
  // The rounds affected start after the lower of the two counts, so that one decides. With 2
  // rounds completed and round 3 drawn, a change from 3 to 4 is stored, from 2 to 4 asks for
  // deletion of the round, and from 1 to 4 is refused.
  const int lo = std::min(old, newByes);
  if (lo >= d) return ByesDecision::Store;
  if (lo == c && c < d) return ByesDecision::AskDeleteRound;
  return ByesDecision::Refuse;
}

int TableOfPlayer(const Model& m, int round, int playerNo) {
  const MatchTable& t = m.T.Matches;
  if (round < 1 || round > t.Rounds()) return 0;
  const int slots = std::min(m.T.PlayerCount / 2, t.PerRound());
  for (int s = 1; s <= slots; ++s) {
    const MatchSlot& slot = t.at(round, s);
    if (slot.PlayerA == playerNo || slot.PlayerB == playerNo) return s;
  }
  return 0;
}

DeletionPlan PlanDeletion(const Model& m, const PlayerRecord& rec) {
  DeletionPlan plan;
  if (rec.StatusCode != StatusActive && rec.StatusCode != StatusMissedCut) {
    plan.AlreadyGone = true;
    return plan;
  }
  const RoundState& r = m.T.Round;
  // A player below the cut plays in no pending round: only his status changes.
  if (r.RoundsCompleted < r.CurrentRound && rec.StatusCode == StatusActive) {
    const int slot = TableOfPlayer(m, r.CurrentRound, rec.PlayerNo);
    // A player with a bye has slot 0; the slot test comes first so that the table is not read
    // there, and the round must then be redrawn.
    plan.PendingResult = slot > 0 && m.T.Matches.at(r.CurrentRound, slot).HasResult();
    plan.AskRedraw = !plan.PendingResult;
  }
  plan.AskSwissComplete = IsSwissComplete(m);
  return plan;
}

int StatusAfterDeletion(const Model& m, bool pendingResult) {
  // Storing the pending round's number lets DecideReEntry recognise later that the player still
  // sits in that round.
  if (pendingResult) return m.T.Round.CurrentRound;
  if (m.T.Round.RoundsCompleted == 0) return StatusDeleted;
  return m.T.Round.RoundsCompleted;
}

ReEntryCase DecideReEntry(const Model& m, const PlayerRecord& rec) {
  const int status = rec.StatusCode;
  if (status == StatusActive || status == StatusMissedCut) return ReEntryCase::NotDeleted;
  const int d = m.T.Round.CurrentRound;
  const int c = m.T.Round.RoundsCompleted;
  // Dropped after the pending round with a result there: he still sits at
  // his table, so the round stands.
  if (c < d && status == d && TableOfPlayer(m, d, rec.PlayerNo) > 0) return ReEntryCase::KeepsPendingRound;
  // This must follow the test above: placed first, it would also catch a player who dropped out
  // with a result in round 1, and his re-entry would then delete that round.
  if (c == 0) return ReEntryCase::NoRoundComplete;
  if (d == c && status == c) return ReEntryCase::BetweenRounds;
  // With 3 rounds completed and round 4 drawn, status 3 can return here, while status 2 falls
  // through to NotPossible.
  if (d == c + 1 && status == c) return ReEntryCase::RoundPending;
  return ReEntryCase::NotPossible;
}

int RoundOneByePlayer(const Model& m) {
  const PlayerRoundTable& t = m.T.PlayerRounds;
  if (t.Rounds() < 1) return 0;
  const int last = std::min(m.T.PlayerCount, t.PerRound());
  for (int i = 1; i <= last; ++i) {
    const PlayerRecord& rec = Player(m, i);
    if (t.at(1, i).Opponent == ByeMarker && rec.StatusCode == StatusActive && rec.UpfrontByes == 0) return i;
  }
  return 0;
}

int FreeRoundOneSlot(const Model& m, int playerCount) {
  const MatchTable& t = m.T.Matches;
  if (t.Rounds() < 1) return 0;
  const int slots = std::min(playerCount / 2, t.PerRound());
  for (int s = 1; s <= slots; ++s)
    if (t.at(1, s).TableNo == 0) return s;
  return 0;
}

LatePlacement DecideLatePlacement(const Model& m, int choice, int upfrontByes, int playerCountAfter) {
  LatePlacement out;
  if (choice == 3) {
    if (upfrontByes > 0) out.Kind = LatePlacementKind::Bye;
    return out;
  }
  if (choice != 2 || upfrontByes > 0) return out;
  const int byePlayer = RoundOneByePlayer(m);
  // Without a drawn bye there is nobody to pair with, so choice 2 gives the newcomer a bye, as
  // ByePrompt words it in that case.
  if (byePlayer == 0) {
    out.Kind = LatePlacementKind::Bye;
    return out;
  }
  // The count with the newcomer opens the extra slot: 7 players have 3 slots, 8 have 4.
  const int slot = FreeRoundOneSlot(m, playerCountAfter);
  if (slot == 0) return out;
  out.Kind = LatePlacementKind::PairWithBye;
  out.ByePlayer = byePlayer;
  out.Slot = slot;
  return out;
}

}  // namespace tavrock
