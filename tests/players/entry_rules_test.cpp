/*
 * Checks the rules behind the player entry as plain functions of a model, box texts or setup
 * record, with no window open. Each test puts the fixture in a phase of the tournament by hand,
 * through the round counters, tables and byes, and compares the decision that comes back. The
 * decisions are only returned here, so a test sets the next state itself; the two placeholder
 * functions are different, as they move the counters of the setup they are given. Most tests run a
 * table of cases on one model, so a case must set every value it depends on.
 */
#include "players/entry_rules.h"

#include <gtest/gtest.h>

#include "entry_fixture.h"

namespace tavrock {

using testing::EntryFixture;

namespace {

class EntryRules : public EntryFixture {};

// One row of the field table: the two setup switches, the boxes in the order number, name, member
// number, rating and byes, then the expected box and beep. A Focus of None means the entry passed.
struct FieldCase {
  bool Sanctioned, Rating;
  EntryBoxes Boxes;
  EntryControl Focus;
  bool Beep;
};

}  // namespace

TEST_F(EntryRules, FieldChecksInOrder) {
  const EntryControl Ok = EntryControl::None, Name = EntryControl::Text2, Member = EntryControl::Text3,
                     Rating = EntryControl::Text4, Byes = EntryControl::Text9;
  // The member number is checked only with Sanctioned set and the rating only with Rating set. An
  // empty or blank member number is refused without a beep, a wrong one with a beep. Byes are
  // rounded before they are compared with the 6 planned rounds: "5.4" becomes 5 and passes, "5.5"
  // becomes 6 and is refused.
  const FieldCase cases[] = {
      {false, false, {"1", "A", "", "", "0"}, Name, false},
      {false, false, {"1", " A  ", "", "", "0"}, Name, false},  // counted once trimmed
      {false, false, {"1", "Al", "", "", "0"}, Ok, false},
      {true, false, {"1", "Al", "", "", "0"}, Member, false},
      {true, false, {"1", "Al", "  ", "", "0"}, Member, false},
      {true, false, {"1", "Al", "0", "", "0"}, Member, true},
      {true, false, {"1", "Al", "A", "", "0"}, Member, true},
      {true, false, {"1", "Al", " 1", "", "0"}, Ok, false},  // " 1" is the code 1
      {true, false, {"1", "Al", "2", "", "0"}, Ok, false},
      {true, false, {"1", "Al", "12", "", "0"}, Ok, false},
      {true, false, {"1", "Al", "123456789", "", "0"}, Member, true},
      {false, true, {"1", "Al", "", "16a0", "0"}, Rating, true},
      {false, true, {"1", "Al", "", "", "0"}, Rating, true},
      {false, true, {"1", "Al", "", "1600.5", "0"}, Rating, true},  // digits only
      {false, true, {"1", "Al", "", " 1600 ", "0"}, Ok, false},
      {false, false, {"1", "Al", "", "", "x"}, Byes, true},
      {false, false, {"1", "Al", "", "", "6"}, Byes, true},  // RoundsPlanned 6
      {false, false, {"1", "Al", "", "", "5"}, Ok, false},
      {false, false, {"1", "Al", "", "", "5.4"}, Ok, false},
      {false, false, {"1", "Al", "", "", "5.5"}, Byes, true},  // rounds to 6
      {false, false, {"1", "Al", "", "", "-1"}, Byes, true},
      {true, true, {"1", "A", "x", "y", "z"}, Name, false},  // the first failure ends the checks
  };
  for (const FieldCase& c : cases) {
    // Both switches are written for every case, also when off, because the model is shared and the
    // case before may have left them on.
    m.T.Setup.Sanctioned = c.Sanctioned ? 1 : 0;
    m.T.Setup.RatingAdjusting = c.Rating ? 1 : 0;
    const BoxRefusal r = CheckEntryFields(m, c.Boxes);
    EXPECT_EQ(r.Focus, c.Focus) << c.Boxes.Text2 << "|" << c.Boxes.Text3 << "|" << c.Boxes.Text4 << "|"
                                << c.Boxes.Text9;
    EXPECT_EQ(r.Beep, c.Beep) << c.Boxes.Text3 << "|" << c.Boxes.Text9;
  }
}

// The player files keep names and member numbers between double quotes with one player to a line,
// so a quote or a line break inside a box would break up the record.
TEST_F(EntryRules, QuotesAndLineBreaksAreRefusedInTheirBox) {
  EXPECT_EQ(CheckForbiddenCharacters({"1", "Jo\"e", "", "", "0"}).Focus, EntryControl::Text2);
  EXPECT_EQ(CheckForbiddenCharacters({"1", "Joe", "1\r", "", "0"}).Focus, EntryControl::Text3);
  EXPECT_EQ(CheckForbiddenCharacters({"1", "Joe", "", "16\n", "0"}).Focus, EntryControl::Text4);
  EXPECT_TRUE(CheckForbiddenCharacters({"1", "Joe", "", "", "0"}).Focus == EntryControl::None);
  EXPECT_TRUE(CheckForbiddenCharacters({"1", "Joe\"", "", "", "0"}).Beep);
}

// The code "1" takes the next JOE number, padded to three digits, and "2" the next TEMP number,
// padded to two. TEMP stops after 99: with the counter at 100, "2" gives JOE007 and moves the JOE
// counter from 7 to 8 instead. Other text is stored trimmed and moves neither counter.
TEST_F(EntryRules, TypedMemberPlaceholders) {
  struct Case {
    int Joe, Temp;
    const char* Entry;
    const char* Stored;
    int JoeAfter, TempAfter;
  };
  const Case cases[] = {
      {1, 1, "1", "JOE001", 2, 1},      {1, 1, " 1 ", "JOE001", 2, 1},      {1, 1, "2", "TEMP01", 1, 2},
      {7, 99, "2", "TEMP99", 7, 100},   {7, 100, "2", "JOE007", 8, 100},    {12, 5, "1", "JOE012", 13, 5},
      {1, 1, " DK123 ", "DK123", 1, 1}, {1000, 1, "1", "JOE1000", 1001, 1},
  };
  for (const Case& c : cases) {
    // A fresh record per case, since the call advances the counters in the record it gets.
    SetupRecord s;
    s.NextJoeNumber = c.Joe;
    s.NextTempNumber = c.Temp;
    EXPECT_EQ(StoreTypedMember(s, c.Entry), c.Stored) << c.Entry;
    EXPECT_EQ(s.NextJoeNumber, c.JoeAfter) << c.Entry;
    EXPECT_EQ(s.NextTempNumber, c.TempAfter) << c.Entry;
  }
}

// Here the number comes from a pre-registration and follows other rules than typing. "1" and "01"
// both mean a JOE number, "12345" is kept, while an empty, a four-digit or a lettered number such
// as "ABC12" is replaced by a TEMP number.
TEST_F(EntryRules, PreRegisteredMemberPlaceholders) {
  struct Case {
    int Temp;
    const char* Member;
    const char* Stored;
  };
  const Case cases[] = {
      {1, "", "TEMP01"},    {1, "ABC12", "TEMP01"}, {1, "1", "JOE001"},    {1, "01", "JOE001"},
      {1, "2", "TEMP01"},   {1, "1234", "TEMP01"},  {1, "12345", "12345"}, {1, "12345678", "12345678"},
      {120, "", "TEMP120"},  // goes on past 99, unlike the keyboard
  };
  for (const Case& c : cases) {
    SetupRecord s;
    s.NextJoeNumber = 1;
    s.NextTempNumber = c.Temp;
    EXPECT_EQ(StorePreRegMember(s, c.Member), c.Stored) << c.Member;
  }
}

// The result is the number of the player who holds the member number, or 0 for nobody. Players 2
// and 4 both carry 22222, but 2 has dropped out, so 4 is found. The optional last argument leaves
// out the player being changed.
TEST_F(EntryRules, DuplicateMemberCountsActivePlayersOnly) {
  AddPlayer("Deleted", StatusDeleted, "11111");
  AddPlayer("Dropped", 2, "22222");
  AddPlayer("Cut", StatusMissedCut, "33333");
  AddPlayer("Active", 0, "22222");
  EXPECT_EQ(FindActiveMember(m, "11111"), 0);
  EXPECT_EQ(FindActiveMember(m, "33333"), 0);
  EXPECT_EQ(FindActiveMember(m, "22222"), 4);
  EXPECT_EQ(FindActiveMember(m, "22222", 4), 0);  // his own number is no duplicate
  EXPECT_EQ(FindActiveMember(m, "2222"), 0);      // exact match only
}

// A change touches the rounds after the lower of the two counts, up to the higher. With 3 rounds
// drawn and 2 complete, 0 to 4 reaches complete round 1 and is refused, 2 to 4 starts at pending
// round 3 and asks, and 3 to 5 starts at round 4 and is stored. Dropped or deleted players are
// refused any real change, yet an equal count is still Unchanged.
TEST_F(EntryRules, UpfrontByesChange) {
  struct Case {
    int Drawn, Completed, Status, Old, New;
    ByesDecision Expected;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 3, ByesDecision::Store},          {3, 2, 0, 0, 4, ByesDecision::Refuse},
      {3, 2, 0, 2, 4, ByesDecision::AskDeleteRound}, {3, 2, 0, 4, 2, ByesDecision::AskDeleteRound},
      {3, 2, 0, 3, 5, ByesDecision::Store},          {3, 2, 0, 1, 1, ByesDecision::Unchanged},
      {3, 3, 0, 2, 4, ByesDecision::Refuse},         {3, 3, 0, 3, 5, ByesDecision::Store},
      {1, 0, 0, 0, 2, ByesDecision::AskDeleteRound}, {3, 3, 2, 0, 1, ByesDecision::Refuse},
      {3, 3, 2, 4, 4, ByesDecision::Unchanged},      {0, 0, StatusDeleted, 0, 1, ByesDecision::Refuse},
  };
  for (const Case& c : cases) {
    Rounds(c.Drawn, c.Completed);
    PlayerRecord rec{1, "A", 1600, c.Status, 0, "", c.Old};
    EXPECT_EQ(DecideByesChange(m, rec, c.New), c.Expected)
        << c.Drawn << "/" << c.Completed << " " << c.Old << "->" << c.New;
  }
}

TEST_F(EntryRules, DeletionBeforeTheFirstDrawDeletes) {
  AddPlayers(4);
  // Players are indexed by player number from 1, so entry 0 is not a player.
  const DeletionPlan plan = PlanDeletion(m, m.T.Players[2]);
  EXPECT_FALSE(plan.AskRedraw || plan.AskSwissComplete || plan.PendingResult || plan.AlreadyGone);
  EXPECT_EQ(StatusAfterDeletion(m, plan.PendingResult), StatusDeleted);
}

// Player 1 has his result at table 1, so he may go without a new draw, and his status becomes the
// pending round, 1, instead of deleted. Players 3 and 5 have no table with a result, so removing
// them means drawing the round again.
TEST_F(EntryRules, DeletionWhileRoundOneIsPending) {
  AddPlayers(5);
  Table(1, 1, 1, 2, 2, 0);  // has a result
  Table(1, 2, 3, 4);        // has none
  Bye(1, 5);
  Rounds(1, 0);
  DeletionPlan plan = PlanDeletion(m, m.T.Players[1]);
  EXPECT_TRUE(plan.PendingResult);
  EXPECT_FALSE(plan.AskRedraw);
  EXPECT_EQ(StatusAfterDeletion(m, plan.PendingResult), 1);  // drops out after round 1
  EXPECT_TRUE(PlanDeletion(m, m.T.Players[3]).AskRedraw);
  EXPECT_TRUE(PlanDeletion(m, m.T.Players[5]).AskRedraw);  // the bye sits at no table
}

TEST_F(EntryRules, DeletionBetweenRoundsAndAfterTheSwissPart) {
  AddPlayers(4);
  AddPlayer("Cut", StatusMissedCut);
  Rounds(3, 3);
  DeletionPlan plan = PlanDeletion(m, m.T.Players[2]);
  EXPECT_FALSE(plan.AskRedraw || plan.AskSwissComplete);
  // The status of a player who leaves is the number of complete rounds: 3 here, and 6 further down
  // once all planned rounds are played.
  EXPECT_EQ(StatusAfterDeletion(m, false), 3);
  Rounds(4, 3);  // a player below the cut sits in no pending round: no redraw
  EXPECT_FALSE(PlanDeletion(m, m.T.Players[5]).AskRedraw);
  Rounds(6, 6);
  plan = PlanDeletion(m, m.T.Players[2]);
  EXPECT_TRUE(plan.AskSwissComplete);
  EXPECT_EQ(StatusAfterDeletion(m, false), 6);
  m.T.Players[2].StatusCode = StatusDeleted;
  EXPECT_TRUE(PlanDeletion(m, m.T.Players[2]).AlreadyGone);
  // A drop-out round marks a player as gone just as StatusDeleted does.
  m.T.Players[2].StatusCode = 3;
  EXPECT_TRUE(PlanDeletion(m, m.T.Players[2]).AlreadyGone);
}

// Re-entry depends on how the drop-out round compares with the counters. With 4 drawn and 3
// complete, status 3 means round 4 was drawn without him, while status 4 means he left with his
// result in it. Once round 4 is complete, status 3 has missed a round and cannot return.
TEST_F(EntryRules, ReEntryCases) {
  AddPlayers(6);
  // Results for player 1 in rounds 4 and 1, the two rounds that are pending in some of the cases.
  Table(4, 1, 1, 2, 2, 0);
  Table(1, 1, 1, 2, 2, 0);
  struct Case {
    int Drawn, Completed, Status;
    ReEntryCase Expected;
  };
  const Case cases[] = {
      {0, 0, StatusDeleted, ReEntryCase::NoRoundComplete},
      {1, 0, StatusDeleted, ReEntryCase::NoRoundComplete},
      {1, 0, 1, ReEntryCase::KeepsPendingRound},  // dropped after round 1 with his result there
      {3, 3, 3, ReEntryCase::BetweenRounds},
      {4, 3, 3, ReEntryCase::RoundPending},
      {4, 3, 4, ReEntryCase::KeepsPendingRound},
      {4, 4, 3, ReEntryCase::NotPossible},
      {3, 3, 2, ReEntryCase::NotPossible},
      {3, 3, StatusDeleted, ReEntryCase::NotPossible},
      {3, 3, StatusActive, ReEntryCase::NotDeleted},
      {3, 3, StatusMissedCut, ReEntryCase::NotDeleted},
  };
  for (const Case& c : cases) {
    Rounds(c.Drawn, c.Completed);
    m.T.Players[1].StatusCode = c.Status;
    EXPECT_EQ(DecideReEntry(m, m.T.Players[1]), c.Expected)
        << c.Drawn << "/" << c.Completed << " " << c.Status;
  }
}

TEST_F(EntryRules, LatePlacementInAnOddRound) {
  AddPlayers(9);
  DrawRound(1, 9, false);
  Rounds(1, 0);
  EXPECT_EQ(RoundOneByePlayer(m), 9);
  // The arguments are the answer to the late enrolment question, his upfront byes and his new
  // number. Eight players fill tables 1 to 4, so the pair of 9 and 10 gets slot 5. Answer 2
  // requires no upfront byes, answer 3 requires some.
  LatePlacement place = DecideLatePlacement(m, 2, 0, 10);
  EXPECT_EQ(place.Kind, LatePlacementKind::PairWithBye);
  EXPECT_EQ(place.ByePlayer, 9);
  EXPECT_EQ(place.Slot, 5);
  EXPECT_EQ(DecideLatePlacement(m, 2, 1, 10).Kind, LatePlacementKind::Refuse);
  EXPECT_EQ(DecideLatePlacement(m, 3, 2, 10).Kind, LatePlacementKind::Bye);
  EXPECT_EQ(DecideLatePlacement(m, 3, 0, 10).Kind, LatePlacementKind::Refuse);
  // No free table within the round's tables: refused, not reported as done.
  m.T.Matches.Resize(8, 4);
  // Tables 1 to 4 are filled again in the smaller table, which leaves no fifth for the new pair.
  DrawRound(1, 9, false);
  EXPECT_EQ(DecideLatePlacement(m, 2, 0, 10).Kind, LatePlacementKind::Refuse);
}

TEST_F(EntryRules, LatePlacementInAnEvenRoundAndByUpfrontByes) {
  AddPlayers(10);
  DrawRound(1, 10, false);
  Rounds(1, 0);
  EXPECT_EQ(RoundOneByePlayer(m), 0);
  EXPECT_EQ(DecideLatePlacement(m, 2, 0, 11).Kind, LatePlacementKind::Bye);

  // Ten enrolled, one with upfront byes: the drawn field of nine had a bye.
  m.T.Matches.Clear();
  // Both tables are emptied first, or the earlier pairing of 9 and 10 would still occupy table 5.
  m.T.PlayerRounds.Clear();
  m.T.Players[10].UpfrontByes = 1;
  m.T.PlayerRounds.at(1, 10) = {ByeMarker, 3};
  DrawRound(1, 9, false);
  EXPECT_EQ(RoundOneByePlayer(m), 9);  // the upfront bye of 10 is no drawn bye
  EXPECT_EQ(DecideLatePlacement(m, 2, 0, 11).Slot, 5);

  // A deleted player's bye does not count.
  m.T.Players[9].StatusCode = StatusDeleted;
  EXPECT_EQ(RoundOneByePlayer(m), 0);
}

}  // namespace tavrock
