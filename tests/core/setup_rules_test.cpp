/*
 * Checks the rules that turn typed text into setup values, without files or windows. Answers given
 * at creation are parsed into abandon, skip, ask again or accept, and MakeCreatedSetup builds a
 * record from the collected options. The setup window takes another way: CheckSetupSave weighs its
 * boxes against the current setup and round state and returns either a plan or a refusal naming
 * the box at fault. Scoring switches work on a ScoringState, which ApplyScoringState writes into
 * the setup. In all these ways win percentage as the tiebreak system depends on point conversion
 * and on points for wins.
 */
#include "core/tournament/setup_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "messages/message_names.h"

namespace tavrock {
namespace {

using Answer = std::optional<std::string>;

// ---------------------------------------------------------------- numbers

struct NumberCase {
  const char* Text;
  // Empty where the text must not count as a number.
  std::optional<double> Value;
};

// Point and comma both work as the decimal sign, and blanks around the number are ignored.
// Exponents are refused, and so is length: nine nines pass, ten do not. The byte \xBD is no number
// here, though the boxes for drawn points read it as 0.5.
TEST(TypedNumber, ParsesOnlyShortPlainNumbers) {
  const NumberCase cases[] = {
      {"12", 12},
      {" 12 ", 12},
      {"12.7", 12.7},
      {"12,5", 12.5},
      {".5", 0.5},
      {"-3", -3},
      {"+4", 4},
      {"0", 0},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"1e3", std::nullopt},
      {"12a", std::nullopt},
      {".", std::nullopt},
      {"1.2.3", std::nullopt},
      {"999999999", 999999999},
      {"9999999999", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"\xBD", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    const auto v = ParseTypedNumber(c.Text);
    // Ends the test on a mismatch, so the comparison below never reads an empty expected value.
    ASSERT_EQ(v.has_value(), c.Value.has_value());
    if (v) {
      EXPECT_DOUBLE_EQ(*v, *c.Value);
    }
  }
}

// Setup files put texts in double quotes, one item to a line, so these characters would break an
// item apart. An apostrophe or a comma does no harm there.
TEST(TypedNumber, ForbiddenCharactersAreQuotesAndLineBreaks) {
  EXPECT_TRUE(HoldsForbiddenCharacter("Open \"A\""));
  EXPECT_TRUE(HoldsForbiddenCharacter("a\rb"));
  EXPECT_TRUE(HoldsForbiddenCharacter("a\nb"));
  EXPECT_FALSE(HoldsForbiddenCharacter("O'Neill, Jr."));
}

// ---------------------------------------------------------------- creation answers

TEST(CreationAnswers, TournamentName) {
  // Cancel and an empty answer both end the creation. Two characters only lead to the question
  // again, and three are the shortest name accepted.
  EXPECT_EQ(ParseTournamentNameAnswer(std::nullopt).Kind, AnswerKind::Abandon);
  EXPECT_EQ(ParseTournamentNameAnswer(Answer("")).Kind, AnswerKind::Abandon);
  EXPECT_EQ(ParseTournamentNameAnswer(Answer("ab")).Kind, AnswerKind::AskAgain);
  const auto three = ParseTournamentNameAnswer(Answer("abc"));
  EXPECT_EQ(three.Kind, AnswerKind::Accept);
  EXPECT_EQ(three.Value, "abc");
  // The 34 characters are cut to 30 without asking again, whereas a double quote is never removed
  // silently.
  const auto longName = ParseTournamentNameAnswer(Answer("1234567890123456789012345678901234"));
  EXPECT_EQ(longName.Kind, AnswerKind::Accept);
  EXPECT_EQ(longName.Value, "123456789012345678901234567890");
  const auto quoted = ParseTournamentNameAnswer(Answer("The \"Big\" Open"));
  EXPECT_EQ(quoted.Kind, AnswerKind::AskAgain);
  EXPECT_TRUE(quoted.Beep);
}

// Any number is accepted and brought into 8 to 20, so 3 and -5 give 8 and 25 gives 20. Decimals
// are dropped, not rounded: 12.7 gives 12. Only text that is no number leads to the question
// again.
TEST(CreationAnswers, MaxRounds) {
  struct Case {
    Answer In;
    AnswerKind Kind;
    int Value;
  };
  const Case cases[] = {
      {std::nullopt, AnswerKind::Abandon, 0},
      {Answer(""), AnswerKind::Abandon, 0},
      {Answer("25"), AnswerKind::Accept, 20},
      {Answer("3"), AnswerKind::Accept, 8},
      {Answer("12.7"), AnswerKind::Accept, 12},
      {Answer("8"), AnswerKind::Accept, 8},
      {Answer("20"), AnswerKind::Accept, 20},
      {Answer("ten"), AnswerKind::AskAgain, 0},
      {Answer("99999999999999"), AnswerKind::AskAgain, 0},
      {Answer("-5"), AnswerKind::Accept, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.In.value_or("<cancel>"));
    const auto a = ParseMaxRoundsAnswer(c.In);
    EXPECT_EQ(a.Kind, c.Kind);
    // Value means something only for an accepted answer; the zeros in the other rows are fillers.
    if (c.Kind == AnswerKind::Accept) {
      EXPECT_EQ(a.Value, c.Value);
    }
  }
}

// Here cancel means the full capacity and does not end the creation. Numbers outside 1 to the
// capacity are asked again, unlike the number of rounds, which is moved into its range.
TEST(CreationAnswers, MaxPlayers) {
  EXPECT_EQ(ParseMaxPlayersAnswer(std::nullopt, 998).Value, 998);
  EXPECT_EQ(ParseMaxPlayersAnswer(Answer(""), 998).Kind, AnswerKind::Accept);
  EXPECT_EQ(ParseMaxPlayersAnswer(Answer(""), 998).Value, 998);
  EXPECT_EQ(ParseMaxPlayersAnswer(Answer("0"), 998).Kind, AnswerKind::AskAgain);
  EXPECT_EQ(ParseMaxPlayersAnswer(Answer("999"), 998).Kind, AnswerKind::AskAgain);
  EXPECT_EQ(ParseMaxPlayersAnswer(Answer("x"), 998).Kind, AnswerKind::AskAgain);
  EXPECT_EQ(ParseMaxPlayersAnswer(Answer("1"), 998).Value, 1);
  EXPECT_EQ(ParseMaxPlayersAnswer(Answer("998"), 998).Value, 998);
  EXPECT_EQ(ParseMaxPlayersAnswer(Answer("64"), 998).Value, 64);
}

// Blanks at both ends go, and 24 characters are cut to 20. No id at all ends the creation, since
// empty and cancel give Abandon.
TEST(CreationAnswers, EventIdIsTrimmedAndCut) {
  EXPECT_EQ(ParseEventIdAnswer(std::nullopt).Kind, AnswerKind::Abandon);
  EXPECT_EQ(ParseEventIdAnswer(Answer("")).Kind, AnswerKind::Abandon);
  EXPECT_EQ(ParseEventIdAnswer(Answer("  EV-1  ")).Value, "EV-1");
  EXPECT_EQ(ParseEventIdAnswer(Answer("123456789012345678901234")).Value, "12345678901234567890");
}

// Staff may be left out, so empty and cancel mean Skip. One character is too short for the head
// judge and the organizer but is accepted for a judge.
TEST(CreationAnswers, Staff) {
  EXPECT_EQ(ParseHeadJudgeAnswer(std::nullopt).Kind, AnswerKind::Skip);
  EXPECT_EQ(ParseHeadJudgeAnswer(Answer("")).Kind, AnswerKind::Skip);
  EXPECT_EQ(ParseHeadJudgeAnswer(Answer("x")).Kind, AnswerKind::AskAgain);
  EXPECT_EQ(ParseHeadJudgeAnswer(Answer("12 Ann")).Value, "12 Ann");
  EXPECT_EQ(ParseJudgeAnswer(Answer("")).Kind, AnswerKind::Skip);
  EXPECT_EQ(ParseJudgeAnswer(Answer("x")).Kind, AnswerKind::Accept);
  EXPECT_EQ(ParseOrganizerAnswer(Answer("x")).Kind, AnswerKind::AskAgain);
  EXPECT_EQ(ParseOrganizerAnswer(Answer("")).Kind, AnswerKind::Skip);
  EXPECT_EQ(ParseOrganizerAnswer(Answer("  7 Bo")).Value, "  7 Bo");  // stored as typed
  EXPECT_EQ(ParseJudgeAnswer(Answer("a\"b")).Kind, AnswerKind::AskAgain);
}

// Cancel and empty give the default name. Ten characters still fit; the eleventh leads to the
// question again with its own message, where a long tournament name or event id would be cut.
TEST(CreationAnswers, NumberSystemName) {
  EXPECT_EQ(ParseNumberSystemAnswer(std::nullopt).Value, "TSB-Number");
  EXPECT_EQ(ParseNumberSystemAnswer(Answer("")).Value, "TSB-Number");
  EXPECT_EQ(ParseNumberSystemAnswer(Answer("  DCI")).Value, "DCI");
  EXPECT_EQ(ParseNumberSystemAnswer(Answer("1234567890")).Value, "1234567890");
  const auto tooLong = ParseNumberSystemAnswer(Answer("12345678901"));
  EXPECT_EQ(tooLong.Kind, AnswerKind::AskAgain);
  EXPECT_TRUE(tooLong.Beep);
  EXPECT_EQ(tooLong.Message, MsgTooLongMax10Characters);
}

// The typed choices 1 and 2 are not the stored values: a setup file holds win percentage as 1. No
// answer chooses win percentage, which MakeCreatedSetup may still replace.
TEST(CreationAnswers, Tiebreak) {
  EXPECT_EQ(ParseTiebreakAnswer(Answer("1")).Value, SumOfRatios);
  EXPECT_EQ(ParseTiebreakAnswer(Answer("2")).Value, WinPercentage);
  EXPECT_EQ(ParseTiebreakAnswer(Answer("")).Value, WinPercentage);
  EXPECT_EQ(ParseTiebreakAnswer(std::nullopt).Value, WinPercentage);
  EXPECT_EQ(ParseTiebreakAnswer(Answer("3")).Kind, AnswerKind::AskAgain);
  EXPECT_EQ(ParseTiebreakAnswer(Answer("x")).Kind, AnswerKind::AskAgain);
}

// ---------------------------------------------------------------- created setup

TEST(CreatedSetup, DefaultsOfEachScoringSystem) {
  CreationOptions o;
  o.TournamentName = "Spring";
  o.MaxRounds = 10;
  // Asked for in all three setups below, so each result shows whether the scoring system lets it
  // stand.
  o.TiebreakSystem = WinPercentage;

  const SetupRecord points = MakeCreatedSetup(o);
  EXPECT_EQ(points.PointConversion, 0);
  EXPECT_EQ(points.DuelWonPoints, 3);
  EXPECT_EQ(points.DuelDrawnPoints, 1.0);
  EXPECT_EQ(points.MatchWonPoints, 0);
  EXPECT_EQ(points.ByePoints, 6);
  EXPECT_EQ(points.TiebreakSystem, SumOfRatios);  // never without point conversion
  EXPECT_EQ(points.RoundsPlanned, 8);
  EXPECT_EQ(points.MaxRounds, 10);
  EXPECT_EQ(points.MaxDuels, 3);
  EXPECT_EQ(points.Capacity, 998);
  EXPECT_EQ(points.NextJoeNumber, 1);
  EXPECT_EQ(points.NextTempNumber, 1);
  EXPECT_EQ(points.TournamentLanguage, 0);
  EXPECT_EQ(points.HeadJudge, "");
  EXPECT_EQ(points.NumberSystemName, "");

  // The other options are unchanged, so the new match points 3 and 1, the 9 for a bye and the
  // granted win percentage come from this flag alone.
  o.PointConversion = 1;
  const SetupRecord converted = MakeCreatedSetup(o);
  EXPECT_EQ(converted.PointConversion, 1);
  EXPECT_EQ(converted.MatchWonPoints, 3);
  EXPECT_EQ(converted.MatchDrawnPoints, 1.0);
  EXPECT_EQ(converted.ByePoints, 9);
  EXPECT_EQ(converted.TiebreakSystem, WinPercentage);

  // Taken back to 0 so that the 1 expected below can only come from UK scoring.
  o.PointConversion = 0;
  o.UkScoring = 1;
  const SetupRecord uk = MakeCreatedSetup(o);
  EXPECT_EQ(uk.PointConversion, 1);  // UK scoring implies point conversion
  EXPECT_EQ(uk.UkScoring, 1);
  EXPECT_EQ(uk.DuelWonPoints, 0);
  EXPECT_EQ(uk.DuelDrawnPoints, 0);
  EXPECT_EQ(uk.MatchWonPoints, 0);
  EXPECT_EQ(uk.MatchDrawnPoints, 0);
  EXPECT_EQ(uk.ByePoints, 9);
  // No points to divide by: the method is sum of ratios whatever was asked,
  // as it will be when the setup is read back.
  EXPECT_EQ(uk.TiebreakSystem, SumOfRatios);
}

// The same options are used twice. While Sanctioned is 0 the typed texts are dropped; once it is 1
// they are taken as they are, down to the single blank for the head judge, which is not the same
// as an empty text.
TEST(CreatedSetup, SanctionedItemsOnlyWhenSanctioned) {
  CreationOptions o;
  o.EventId = "EV";
  o.HeadJudge = " ";
  o.NumberSystemName = "TSB-Number";
  EXPECT_EQ(MakeCreatedSetup(o).EventId, "");
  EXPECT_EQ(MakeCreatedSetup(o).HeadJudge, "");
  o.Sanctioned = 1;
  EXPECT_EQ(MakeCreatedSetup(o).EventId, "EV");
  EXPECT_EQ(MakeCreatedSetup(o).HeadJudge, " ");
  EXPECT_EQ(MakeCreatedSetup(o).NumberSystemName, "TSB-Number");
}

// ---------------------------------------------------------------- tiebreak invariant

TEST(TiebreakInvariant, HoldsWhereverTheMethodIsSet) {
  struct Case {
    int PointConversion, MatchWon, DuelWon, Wanted, Expected;
  };
  // The first row has everything win percentage needs and the second simply asks for the other
  // method. The next three each lack one condition: point conversion, points for a won match,
  // points for a won duel. The last row asks for 7, which is no method, and gets 0.
  const Case cases[] = {
      {1, 3, 3, 1, 1}, {1, 3, 3, 0, 0}, {0, 3, 3, 1, 0}, {1, 0, 3, 1, 0}, {1, 3, 0, 1, 0}, {1, 3, 3, 7, 0},
  };
  for (const auto& c : cases) {
    SetupRecord s;
    s.PointConversion = c.PointConversion;
    s.MatchWonPoints = c.MatchWon;
    s.DuelWonPoints = c.DuelWon;
    EXPECT_EQ(AllowedTiebreakSystem(s, c.Wanted), c.Expected);
  }
}

// The window is stricter than AllowedTiebreakSystem, which asks for points for wins only. Both
// drawn values must be above zero here.
TEST(TiebreakInvariant, WindowAlsoNeedsDrawnPoints) {
  SetupRecord s;
  s.PointConversion = 1;
  s.MatchWonPoints = 3;
  s.MatchDrawnPoints = 1;
  s.DuelWonPoints = 3;
  s.DuelDrawnPoints = 1;
  EXPECT_TRUE(WinPercentageAllowedInWindow(s));
  s.MatchDrawnPoints = 0;
  EXPECT_FALSE(WinPercentageAllowedInWindow(s));
  // Above zero again, so the refusal below is due to the drawn duel and not to the drawn match.
  s.MatchDrawnPoints = 0.5;
  s.DuelDrawnPoints = 0;
  EXPECT_FALSE(WinPercentageAllowedInWindow(s));
}

// ---------------------------------------------------------------- staff line

TEST(StaffLine, FormatRightAlignsTheNumber) {
  // The number is trimmed and set right in eight columns, followed by one blank and the name: 123
  // gets five blanks in front. With neither number nor name the line is nine blanks, not empty.
  EXPECT_EQ(FormatStaffLine("123", "A"), "     123 A");
  EXPECT_EQ(FormatStaffLine("  123 ", "Ann Lee"), "     123 Ann Lee");
  EXPECT_EQ(FormatStaffLine("", ""), "         ");
  EXPECT_EQ(FormatStaffLine("00042", "Bo"), "   00042 Bo");
  EXPECT_EQ(FormatStaffLine("AB12", "Cy"), "    AB12 Cy");
}

TEST(StaffLine, SplitKeepsTheNumberAsText) {
  struct Case {
    const char* Item;
    const char* Number;
    const char* Name;
    // True just for the item of one blank. Nine blanks also name nobody but give false, so the two
    // must not be treated as the same.
    bool KeepName;
  };
  // Both the aligned form and free text such as 123 John Smith have to split: the number ends at
  // the first blank after it, and later blanks belong to the name. Where there is no number the
  // field is one blank, never empty.
  const Case cases[] = {
      {"     123 A", "123", "A", false},
      {"   00042 Bo", "00042", "Bo", false},  // leading zeros survive
      {"    AB12 Cy", "AB12", "Cy", false},   // letters survive
      {"         Dee", " ", "Dee", false},    // no number
      {"         ", " ", "", false},          // nobody
      {" ", " ", "", true},                   // the blank of creation
      {"12345678 Eve", "12345678", "Eve", false},
      {"123 John Smith", "123", "John Smith", false},  // free form typed at creation
      {"", " ", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Item);
    const StaffFields f = SplitStaffLine(c.Item);
    EXPECT_EQ(f.Number, c.Number);
    EXPECT_EQ(f.Name, c.Name);
    EXPECT_EQ(f.KeepName, c.KeepName);
  }
}

// 007 and X9 would not survive a conversion to a number on the way, and 12345678 fills the eight
// columns with no padding.
TEST(StaffLine, SaveAndShowRoundTrip) {
  for (const char* number : {"123", "007", "X9", "12345678"}) {
    const StaffFields f = SplitStaffLine(FormatStaffLine(number, "Name Here"));
    EXPECT_EQ(f.Number, number);
    EXPECT_EQ(f.Name, "Name Here");
  }
}

// ---------------------------------------------------------------- scoring switches

Tournament SingleTournament(int drawn, int completed, int lastResults) {
  // Equal tournament and partner codes make this a single tournament. A test gets a double one by
  // changing PartnerCode afterwards.
  Tournament t;
  t.TournamentCode = "K417";
  t.Round.PartnerCode = "K417";
  t.Round.CurrentRound = drawn;
  t.Round.RoundsCompleted = completed;
  t.Round.LastResultsRound = lastResults;
  return t;
}

TEST(ScoringSwitch, RefusedInDoubleOrAfterARoundIsComplete) {
  Tournament t = SingleTournament(0, 0, 0);
  EXPECT_EQ(CheckScoringSwitch(ScoringSwitch::PointConversion, t), SwitchRefusal::None);
  // A round that is drawn but not complete does not stop the switch; only the completed round set
  // further down does. The two switches then give different refusals for the same state.
  t.Round.CurrentRound = 1;
  EXPECT_EQ(CheckScoringSwitch(ScoringSwitch::UkScoring, t), SwitchRefusal::None);
  t.Round.RoundsCompleted = 1;
  EXPECT_EQ(CheckScoringSwitch(ScoringSwitch::PointConversion, t), SwitchRefusal::MiddleOfTournament);
  EXPECT_EQ(CheckScoringSwitch(ScoringSwitch::UkScoring, t), SwitchRefusal::NotNow);
  // No round is drawn here, so the different partner code is the sole reason for the refusal.
  Tournament d = SingleTournament(0, 0, 0);
  d.Round.PartnerCode = "B200";
  EXPECT_EQ(CheckScoringSwitch(ScoringSwitch::PointConversion, d), SwitchRefusal::DoubleTournament);
  EXPECT_EQ(CheckScoringSwitch(ScoringSwitch::UkScoring, d), SwitchRefusal::DoubleTournament);
}

// A drawn round is not enough. Results must have been entered while no round is complete, which is
// the state that ClearRoundOneResults undoes.
TEST(ScoringSwitch, LateDeletionOnlyWithResultsOfAPendingRoundOne) {
  EXPECT_FALSE(SwitchNeedsLateDeletion(SingleTournament(0, 0, 0)));
  EXPECT_FALSE(SwitchNeedsLateDeletion(SingleTournament(1, 0, 0)));
  EXPECT_TRUE(SwitchNeedsLateDeletion(SingleTournament(1, 0, 1)));
}

TEST(ScoringSwitch, PointConversionOnAndOff) {
  SetupRecord points;
  points.DuelWonPoints = 3;
  points.DuelDrawnPoints = 1;
  // Switching on replaces 3 points for a won duel by 2 and makes win percentage the method,
  // whatever the setup had before.
  const ScoringState on = SwitchPointConversion(ScoringStateOf(points));
  EXPECT_TRUE(on.PointConversionOn);
  EXPECT_FALSE(on.UkScoringOn);
  EXPECT_EQ(on.TiebreakSystem, WinPercentage);
  EXPECT_EQ(on.DuelWon, 2);
  EXPECT_EQ(on.DuelDrawn, 1);
  EXPECT_EQ(on.DuelUnfinished, 0);
  EXPECT_EQ(on.MatchWon, 2);
  EXPECT_EQ(on.MatchDrawn, 1);
  EXPECT_TRUE(on.DuelBoxesVisible);
  EXPECT_TRUE(on.MatchBoxesVisible);

  // The state passed in holds 2 for a won duel, so the 3 expected below is the default of the
  // point score system.
  const ScoringState off = SwitchPointConversion(on);
  EXPECT_FALSE(off.PointConversionOn);
  EXPECT_EQ(off.TiebreakSystem, SumOfRatios);
  EXPECT_EQ(off.DuelWon, 3);
  EXPECT_EQ(off.DuelDrawn, 1);
  EXPECT_EQ(off.MatchWon, 0);
  EXPECT_TRUE(off.DuelBoxesVisible);
  EXPECT_FALSE(off.MatchBoxesVisible);
}

// UK scoring brings point conversion with it, but its point values are zero and both groups of
// boxes are hidden. Without points for wins the method has to be sum of ratios.
TEST(ScoringSwitch, UkScoringOnAndOff) {
  SetupRecord points;
  points.DuelWonPoints = 3;
  const ScoringState on = SwitchUkScoring(ScoringStateOf(points));
  EXPECT_TRUE(on.UkScoringOn);
  EXPECT_TRUE(on.PointConversionOn);
  EXPECT_FALSE(on.DuelBoxesVisible);
  EXPECT_FALSE(on.MatchBoxesVisible);
  EXPECT_EQ(on.DuelWon, 0);
  EXPECT_EQ(on.MatchWon, 0);
  EXPECT_EQ(on.TiebreakSystem, SumOfRatios);

  // This does not lead back to plain point conversion: the match boxes stay hidden and a won duel
  // is worth 3 again.
  const ScoringState off = SwitchUkScoring(on);
  EXPECT_FALSE(off.UkScoringOn);
  EXPECT_FALSE(off.PointConversionOn);  // turning UK scoring off turns conversion off too
  EXPECT_TRUE(off.DuelBoxesVisible);
  EXPECT_FALSE(off.MatchBoxesVisible);
  EXPECT_EQ(off.DuelWon, 3);
}

TEST(ScoringSwitch, SetupGetsTheFlagsAndTheirValuesTogether) {
  SetupRecord s;
  s.DuelWonPoints = 3;
  s.DuelDrawnPoints = 1;
  s.ByePoints = 6;
  ApplyScoringState(SwitchPointConversion(ScoringStateOf(s)), s);
  EXPECT_EQ(s.PointConversion, 1);
  EXPECT_EQ(s.DuelWonPoints, 2);
  EXPECT_EQ(s.MatchWonPoints, 2);
  EXPECT_EQ(s.MatchDrawnPoints, 1);
  EXPECT_EQ(s.TiebreakSystem, WinPercentage);
  EXPECT_EQ(s.ByePoints, 6);  // the switch touches only the scoring items
  // Starts from the setup written just above, where conversion is already on with 2 for a won
  // duel. Those points and win percentage must be gone afterwards, or the record would mix two
  // systems.
  ApplyScoringState(SwitchUkScoring(ScoringStateOf(s)), s);
  EXPECT_EQ(s.UkScoring, 1);
  EXPECT_EQ(s.DuelWonPoints, 0);
  EXPECT_EQ(s.MatchWonPoints, 0);
  EXPECT_EQ(s.TiebreakSystem, SumOfRatios);
}

// Five players make two tables and one bye. Pairings have to stay because round one is already
// drawn; only what the results gave is removed.
TEST(ScoringSwitch, ClearRoundOneResultsKeepsPairingsAndByes) {
  Tournament t = SingleTournament(1, 0, 1);
  t.PlayerCount = 5;
  t.Matches.Resize(8, 3);
  t.PlayerRounds.Resize(8, 5);
  t.Matches.at(1, 1) = {1, 1, 2, 2, 1, 0};
  t.Matches.at(1, 2) = {2, 3, 4, 1, 1, 1};
  t.PlayerRounds.at(1, 1) = {2, 6};
  t.PlayerRounds.at(1, 2) = {1, 3};
  // The bye player's points do not come from an entered result, so the 9 must outlast the clearing
  // while player 1 falls from 6 to 0.
  t.PlayerRounds.at(1, 5) = {ByeMarker, 9};
  ClearRoundOneResults(t);
  EXPECT_EQ(t.Matches.at(1, 1).TableNo, 1);
  EXPECT_EQ(t.Matches.at(1, 1).PlayerA, 1);
  EXPECT_EQ(t.Matches.at(1, 1).PlayerB, 2);
  EXPECT_FALSE(t.Matches.at(1, 1).HasResult());
  EXPECT_FALSE(t.Matches.at(1, 2).HasResult());
  EXPECT_EQ(t.PlayerRounds.at(1, 1).Opponent, 2);
  EXPECT_EQ(t.PlayerRounds.at(1, 1).RoundPoints, 0);
  EXPECT_EQ(t.PlayerRounds.at(1, 5).Opponent, ByeMarker);
  EXPECT_EQ(t.PlayerRounds.at(1, 5).RoundPoints, 9);
  // With this back at 0, SwitchNeedsLateDeletion no longer asks for a deletion.
  EXPECT_EQ(t.Round.LastResultsRound, 0);
}

// ---------------------------------------------------------------- the setup window's Save

TEST(PlannedRounds, CorrectedWhenTheBoxIsLeft) {
  struct Case {
    const char* Text;
    std::optional<int> Result;
  };
  // The limits passed are 16 above and 3 below. 25 comes down to 16 and 1 is raised to 3, but 0
  // goes to the upper limit, not the lower. Text that is no number gives no correction.
  const Case cases[] = {{"12", 12},          {"1", 3},           {"0", 16},  {"25", 16},
                        {"x", std::nullopt}, {"", std::nullopt}, {"16", 16}, {"3", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(CorrectPlannedRounds(c.Text, 16, 3), c.Result);
  }
}

// Starts each test from boxes that agree with the setup, so that a changed box alone causes what
// the test sees. Plan and Refused run the check and fail the test when the outcome is of the other
// kind.
class SetupSave : public ::testing::Test {
 protected:
  void SetUp() override {
    setup.TournamentName = "Spring";
    setup.RoundsPlanned = 8;
    setup.MaxRounds = 12;
    setup.MaxDuels = 3;
    setup.DuelWonPoints = 3;
    setup.DuelDrawnPoints = 1;
    setup.ByePoints = 6;
    round.MaxPlayers = 998;
    round.PartnerCode = "K417";
    // The boxes, as the tests use them: Text2 maximum players, Text3 name, Text4 planned rounds,
    // Text5 duels per match, Text7 to Text9 points for a duel won, drawn and unfinished, Text10,
    // Text15 and Text16 the same for a match, Text11 bye points, Text14 event id and Text19 number
    // system. The Yes flags are Text6 for point conversion, Text12 for rating adjusting and Text13
    // for sanctioned.
    boxes.Text2 = "998";
    boxes.Text3 = "Spring";
    boxes.Text4 = "8";
    boxes.Text5 = "3";
    boxes.Text7 = "3";
    boxes.Text8 = "1";
    boxes.Text9 = "0";
    boxes.Text10 = "0";
    boxes.Text15 = "0";
    boxes.Text16 = "0";
    boxes.Text11 = "6";
    boxes.Text14 = "N/A";
    boxes.Text19 = "N/A";
  }
  // Changes the record and the boxes together. Before a round is complete the scoring system is
  // taken from the box, so changing the record alone would not be enough.
  void UsePointConversion() {
    setup.PointConversion = 1;
    setup.MatchWonPoints = 3;
    setup.MatchDrawnPoints = 1;
    setup.TiebreakSystem = WinPercentage;
    setup.ByePoints = 9;
    boxes.Text6Yes = true;
    boxes.Text10 = "3";
    boxes.Text15 = "1";
    boxes.Text11 = "9";
  }
  // 998 is the capacity. The last argument is true for the second tournament of a double, which
  // SecondOfDoubleKeepsMaxPlayers passes itself.
  SetupSaveCheck Check() { return CheckSetupSave(boxes, setup, round, 998, false); }
  SetupSavePlan Plan() {
    auto c = Check();
    // Records the box at fault first, because std::get then throws for a refusal and ends the test
    // without naming it.
    if (auto* r = std::get_if<SetupSaveRefusal>(&c)) ADD_FAILURE() << "refused at " << r->FocusBox;
    return std::get<SetupSavePlan>(c);
  }
  SetupSaveRefusal Refused() {
    auto c = Check();
    if (!std::holds_alternative<SetupSaveRefusal>(c)) ADD_FAILURE() << "accepted";
    // An accepted check gives an empty refusal, so the test goes on after the failure instead of
    // throwing.
    return std::holds_alternative<SetupSaveRefusal>(c) ? std::get<SetupSaveRefusal>(c) : SetupSaveRefusal{};
  }

  SetupRecord setup;
  RoundState round;
  SetupBoxes boxes;
};

TEST_F(SetupSave, UnchangedBoxesKeepTheSetup) {
  const SetupSavePlan plan = Plan();
  EXPECT_EQ(plan.NewSetup.TournamentName, "Spring");
  EXPECT_EQ(plan.NewSetup.RoundsPlanned, 8);
  EXPECT_EQ(plan.NewSetup.ByePoints, 6);
  EXPECT_FALSE(plan.ByePointsChange);
  EXPECT_FALSE(plan.EndsTournamentNow);
  // The window stores one blank for items of a tournament that is not sanctioned, where
  // MakeCreatedSetup leaves them empty.
  EXPECT_EQ(plan.NewSetup.EventId, " ");  // not sanctioned
  EXPECT_EQ(plan.NewSetup.NumberSystemName, " ");
  EXPECT_TRUE(plan.ClearSanctionBoxes);
}

// A bad value goes to the capacity, not to the nearest limit: -3 gives 998, not 1. The plan also
// carries the corrected text for the box, and the save is not refused.
TEST_F(SetupSave, MaxPlayersOutOfRangeBecomesTheCapacity) {
  // "0.5" is above 0 but holds no whole player: it must not give 0.
  for (const char* text : {"0", "999", "abc", "", "0.5", "-3"}) {
    SCOPED_TRACE(text);
    boxes.Text2 = text;
    const SetupSavePlan plan = Plan();
    EXPECT_EQ(plan.Text2, "998");
    EXPECT_EQ(plan.MaxPlayers, 998);
  }
  boxes.Text2 = "64";
  EXPECT_EQ(Plan().MaxPlayers, 64);
}

TEST_F(SetupSave, SecondOfDoubleKeepsMaxPlayers) {
  boxes.Text2 = "K417";  // the box shows the first tournament's code
  // The code in Text2 is no number. A result of 100, and not the capacity 998, shows that the
  // value was taken from the round state.
  round.MaxPlayers = 100;
  const auto c = CheckSetupSave(boxes, setup, round, 998, true);
  ASSERT_TRUE(std::holds_alternative<SetupSavePlan>(c));
  EXPECT_EQ(std::get<SetupSavePlan>(c).MaxPlayers, 100);
}

TEST_F(SetupSave, PlannedRounds) {
  boxes.Text4 = "12";
  EXPECT_EQ(Plan().NewSetup.RoundsPlanned, 12);
  boxes.Text4 = "14";  // above MaxRounds 12 never reaches the setup
  EXPECT_EQ(Plan().NewSetup.RoundsPlanned, 12);
  // With three rounds complete, a plan of two is raised to three; completed rounds cannot be
  // planned away.
  round.CurrentRound = 3;
  round.RoundsCompleted = 3;
  boxes.Text4 = "2";
  EXPECT_EQ(Plan().NewSetup.RoundsPlanned, 3);
  boxes.Text4 = "x";
  const SetupSaveRefusal r = Refused();
  EXPECT_EQ(r.FocusBox, "Text4");
  // Refused silently, unlike the boxes for points, where DrawnPointsWithPointConversion expects a
  // beep.
  EXPECT_FALSE(r.Beep);
}

// Round 4 is drawn but not complete, and the new plan stops at the three completed rounds, so
// saving would end the Swiss rounds at once. KeepPlannedRounds is the way back when that is not
// wanted.
TEST_F(SetupSave, LoweringToTheCompletedRoundsWithARoundPendingEndsTheTournament) {
  round.CurrentRound = 4;
  round.RoundsCompleted = 3;
  boxes.Text4 = "3";
  SetupSavePlan plan = Plan();
  EXPECT_TRUE(plan.EndsTournamentNow);
  EXPECT_EQ(plan.NewSetup.RoundsPlanned, 3);
  EXPECT_TRUE(plan.SwissCompleteAfter);
  // Restores the 8 rounds of the old setup and must clear both flags with them, or the plan would
  // still end the tournament.
  KeepPlannedRounds(plan, round);
  EXPECT_FALSE(plan.EndsTournamentNow);
  EXPECT_EQ(plan.NewSetup.RoundsPlanned, 8);
  EXPECT_FALSE(plan.SwissCompleteAfter);
}

TEST_F(SetupSave, DuelsPerMatchOutOfRangeIsKept) {
  boxes.Text5 = "2";
  EXPECT_EQ(Plan().NewSetup.MaxDuels, 2);
  // An unusable number leaves the setup's 3 in place without refusing the save, which differs from
  // how the boxes for points are treated.
  for (const char* text : {"0", "4", "x"}) {
    boxes.Text5 = text;
    EXPECT_EQ(Plan().NewSetup.MaxDuels, 3);
  }
}

TEST_F(SetupSave, DrawnPointsWithPointConversion) {
  UsePointConversion();
  struct Case {
    const char* Text;
    std::optional<double> Value;  // nullopt: refused at Text8
  };
  // A half may be written with comma, point or the single byte \xBD. It is the one fraction
  // allowed: 1.5 and 0.7 are refused even though both lie below the 3 for a won duel.
  const Case cases[] = {{"0,5", 0.5},          {"\xBD", 0.5},         {".5", 0.5},
                        {"0.5", 0.5},          {",5", 0.5},           {"1", 1},
                        {"1.5", std::nullopt}, {"0.7", std::nullopt}, {"x", std::nullopt},
                        {"4", std::nullopt},   // above duel won
                        {"0", std::nullopt}};  // below 0.5 under win percentage
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    boxes.Text8 = c.Text;
    const auto r = Check();
    if (c.Value) {
      ASSERT_TRUE(std::holds_alternative<SetupSavePlan>(r));
      EXPECT_EQ(std::get<SetupSavePlan>(r).NewSetup.DuelDrawnPoints, *c.Value);
    } else {
      ASSERT_TRUE(std::holds_alternative<SetupSaveRefusal>(r));
      EXPECT_EQ(std::get<SetupSaveRefusal>(r).FocusBox, "Text8");
      EXPECT_TRUE(std::get<SetupSaveRefusal>(r).Beep);
      // No message text goes with this refusal, just the beep.
      EXPECT_EQ(std::get<SetupSaveRefusal>(r).Message, 0);
    }
  }
  // The zero refused in the table becomes valid once the method no longer depends on it. The
  // method is changed in the record because the boxes do not hold it.
  setup.TiebreakSystem = SumOfRatios;
  boxes.Text8 = "0";
  EXPECT_EQ(Plan().NewSetup.DuelDrawnPoints, 0);
}

TEST_F(SetupSave, HalfPointsWithoutPointConversionShowMessage270) {
  // 1.5 gets the message here as well, while with point conversion on it is refused with a beep
  // alone.
  for (const char* text : {"0.5", "\xBD", "1.5"}) {
    boxes.Text8 = text;
    const SetupSaveRefusal r = Refused();
    EXPECT_EQ(r.FocusBox, "Text8");
    EXPECT_EQ(r.Message, MsgHalfPointsAreSupportedIn);
  }
  boxes.Text8 = "4";  // above duel won
  EXPECT_EQ(Refused().Message, 0);
  boxes.Text8 = "2";
  EXPECT_EQ(Plan().NewSetup.DuelDrawnPoints, 2);
}

TEST_F(SetupSave, DuelWonPoints) {
  // Keeps the drawn points out of the way while the won points change. The limit tried here is 20;
  // with point conversion it is 10, which is why 11 is refused further down.
  boxes.Text8 = "0";
  boxes.Text7 = "20";
  EXPECT_EQ(Plan().NewSetup.DuelWonPoints, 20);
  boxes.Text7 = "21";
  EXPECT_EQ(Refused().FocusBox, "Text7");
  boxes.Text7 = "x";
  EXPECT_EQ(Refused().FocusBox, "Text7");
  // Typed round counts at creation drop their decimals instead, so 2.5 shows that the two ways of
  // reading a number differ.
  boxes.Text7 = "2.5";  // rounded half away from zero
  EXPECT_EQ(Plan().NewSetup.DuelWonPoints, 3);

  UsePointConversion();
  boxes.Text8 = "1";
  boxes.Text7 = "11";
  EXPECT_EQ(Refused().FocusBox, "Text7");
  boxes.Text7 = "0";  // refused under win percentage
  EXPECT_EQ(Refused().FocusBox, "Text7");
  setup.TiebreakSystem = SumOfRatios;
  // Drawn points may not exceed won points, so they go to zero together with the won duel.
  boxes.Text8 = "0";
  EXPECT_EQ(Plan().NewSetup.DuelWonPoints, 0);
}

// Match points follow the same pattern as duel points: at most 10 for a win, a draw no higher than
// the win, and neither of them zero under win percentage. 0,5 is a valid draw.
TEST_F(SetupSave, MatchPoints) {
  UsePointConversion();
  boxes.Text10 = "10";
  boxes.Text15 = "2";
  const SetupSavePlan plan = Plan();
  EXPECT_EQ(plan.NewSetup.MatchWonPoints, 10);
  EXPECT_EQ(plan.NewSetup.MatchDrawnPoints, 2);
  boxes.Text10 = "11";
  EXPECT_EQ(Refused().FocusBox, "Text10");
  boxes.Text10 = "0";
  EXPECT_EQ(Refused().FocusBox, "Text10");
  boxes.Text10 = "3";
  boxes.Text15 = "4";
  EXPECT_EQ(Refused().FocusBox, "Text15");
  boxes.Text15 = "0";
  EXPECT_EQ(Refused().FocusBox, "Text15");
  boxes.Text15 = "0,5";
  EXPECT_EQ(Plan().NewSetup.MatchDrawnPoints, 0.5);
  boxes.Text16 = "1";
  EXPECT_EQ(Refused().FocusBox, "Text16");
}

TEST_F(SetupSave, UnfinishedPointsMustBeZero) {
  boxes.Text9 = "1";
  EXPECT_EQ(Refused().FocusBox, "Text9");
  // An empty box does not count as zero.
  boxes.Text9 = "";
  EXPECT_EQ(Refused().FocusBox, "Text9");
}

TEST_F(SetupSave, UkScoringReadsNoPointBoxes) {
  setup.PointConversion = 1;
  setup.UkScoring = 1;
  setup.DuelWonPoints = 0;
  setup.DuelDrawnPoints = 0;
  boxes.Text6Yes = true;
  // Text that would be refused in these boxes under any other scoring shows that they are not read
  // at all.
  boxes.Text7 = "garbage";
  boxes.Text10 = "garbage";
  const SetupSavePlan plan = Plan();
  EXPECT_EQ(plan.NewSetup.UkScoring, 1);
  EXPECT_EQ(plan.NewSetup.DuelWonPoints, 0);
}

TEST_F(SetupSave, ScoringSystemTakenOnlyBeforeARoundIsComplete) {
  boxes.Text6Yes = true;
  boxes.Text10 = "3";
  boxes.Text15 = "1";
  EXPECT_EQ(Plan().NewSetup.PointConversion, 1);
  // Once a round is complete the box is ignored, not refused: the save goes through and the setup
  // keeps its system.
  round.CurrentRound = 1;
  round.RoundsCompleted = 1;
  EXPECT_EQ(Plan().NewSetup.PointConversion, 0);
}

TEST_F(SetupSave, ByePoints) {
  boxes.Text11 = "x";
  EXPECT_EQ(Refused().FocusBox, "Text11");
  // A number outside 1 to 20 keeps the old 6 and reports no change, while text that is no number
  // refuses the save.
  boxes.Text11 = "21";
  EXPECT_EQ(Plan().NewSetup.ByePoints, 6);
  EXPECT_FALSE(Plan().ByePointsChange);
  boxes.Text11 = "0";
  EXPECT_EQ(Plan().NewSetup.ByePoints, 6);
  boxes.Text11 = "20";
  EXPECT_EQ(Plan().NewSetup.ByePoints, 20);
  // Set when the accepted value differs from the setup; rounds already completed then hold byes
  // with the old points, which RewriteByePoints can bring up to date.
  EXPECT_TRUE(Plan().ByePointsChange);
}

TEST_F(SetupSave, RatingAdjustingOnlyBeforeARoundIsComplete) {
  boxes.Text12Yes = true;
  EXPECT_EQ(Plan().NewSetup.RatingAdjusting, 1);
  round.CurrentRound = 2;
  round.RoundsCompleted = 2;
  EXPECT_EQ(Plan().NewSetup.RatingAdjusting, 0);
}

TEST_F(SetupSave, SanctionedItems) {
  boxes.Text13Yes = true;
  boxes.Text14 = "EV-9";
  boxes.Text19 = "DCI";
  SetupSavePlan plan = Plan();
  EXPECT_EQ(plan.NewSetup.Sanctioned, 1);
  EXPECT_EQ(plan.NewSetup.EventId, "EV-9");
  EXPECT_EQ(plan.NewSetup.NumberSystemName, "DCI");
  EXPECT_FALSE(plan.ClearSanctionBoxes);
  // N/A is the window's filler, not a name. It keeps the stored number system, but for the event
  // id it means there is none, and the sanction boxes are then cleared.
  boxes.Text19 = "N/A";
  setup.NumberSystemName = "TSB-Number";
  EXPECT_EQ(Plan().NewSetup.NumberSystemName, "TSB-Number");
  boxes.Text14 = "N/A";  // sanctioned without an event id
  plan = Plan();
  EXPECT_EQ(plan.NewSetup.EventId, " ");
  EXPECT_TRUE(plan.ClearSanctionBoxes);
}

TEST_F(SetupSave, TextsWithADoubleQuoteAreRefused) {
  boxes.Text3 = "The \"Big\" Open";
  EXPECT_EQ(Refused().FocusBox, "Text3");
  boxes.Text3 = "Spring";
  // The window shows these two texts for a sanctioned tournament, so the flag is set before they
  // are tried.
  boxes.Text13Yes = true;
  boxes.Text14 = "E\"V";
  EXPECT_EQ(Refused().FocusBox, "Text14");
  boxes.Text14 = "EV";
  boxes.Text19 = "\"";
  EXPECT_EQ(Refused().FocusBox, "Text19");
}

// Three boxes are wrong at once and a refusal names just one. Correcting them in turn brings out
// the order Text4, Text7, Text11.
TEST_F(SetupSave, RefusalsComeInTheWindowsOrder) {
  boxes.Text4 = "x";
  boxes.Text7 = "x";
  boxes.Text11 = "x";
  EXPECT_EQ(Refused().FocusBox, "Text4");
  boxes.Text4 = "8";
  EXPECT_EQ(Refused().FocusBox, "Text7");
  boxes.Text7 = "3";
  EXPECT_EQ(Refused().FocusBox, "Text11");
}

TEST(ByePoints, RewrittenInCompletedRoundsOnly) {
  Tournament t;
  t.PlayerCount = 3;
  t.Round.CurrentRound = 4;
  t.Round.RoundsCompleted = 3;
  t.PlayerRounds.Resize(8, 3);
  // Player r has the bye in round r. Round 4 goes back to player 1, as there are three players, so
  // the same player has one bye to rewrite and one to leave.
  for (int r = 1; r <= 4; ++r) t.PlayerRounds.at(r, r == 4 ? 1 : r) = {ByeMarker, 6};
  // An ordinary result in a completed round; its 4 points must not be taken for a bye's.
  t.PlayerRounds.at(1, 2) = {3, 4};
  RewriteByePoints(t, 8);
  EXPECT_EQ(t.PlayerRounds.at(1, 1).RoundPoints, 8);
  EXPECT_EQ(t.PlayerRounds.at(2, 2).RoundPoints, 8);
  EXPECT_EQ(t.PlayerRounds.at(3, 3).RoundPoints, 8);
  EXPECT_EQ(t.PlayerRounds.at(4, 1).RoundPoints, 6);  // the pending round keeps its points
  EXPECT_EQ(t.PlayerRounds.at(1, 2).RoundPoints, 4);
}

}  // namespace
}  // namespace tavrock
