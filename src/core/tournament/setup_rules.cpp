/*
 * Checks and derives the values of a tournament's setup at three points: the creation questions,
 * the scoring switches and the save from the setup window. Typed text goes through one number
 * parser and comes out as an answer, a plan or a refusal; dialogs, focus and file writing are left
 * to the caller. MakeCreatedSetup, ApplyScoringState and CheckSetupSave settle the tiebreaker
 * after the point values, because the values decide which method is allowed. A change to the
 * points elsewhere needs ApplyTiebreakInvariant afterwards for the same reason.
 */
#include "core/tournament/setup_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/blanks.h"
#include "core/messages.h"
#include "core/round_slots.h"
#include "core/rounding.h"
#include "messages/message_names.h"

namespace tavrock {

namespace {

constexpr int MaxTypedDigits = 9;  // before and after the decimal sign; keeps every value inside int

// Rounds before the cast, which alone would cut the fraction off.
int WholeNumber(double value) { return static_cast<int>(RoundHalfAway(value, 0)); }

// A plain range test, since std::isdigit is undefined for negative char values, which Windows-1252
// letters can be.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// No value and an empty string count the same; a string of blanks does not, and goes on to the
// checks of each parser.
bool IsEmptyAnswer(const std::optional<std::string>& answer) { return !answer || answer->empty(); }

// The ways of typing one half; "\xBD" is the one-half sign of Windows-1252.
bool IsHalfText(std::string_view text) {
  // Only these spellings count. "0.50" is not one of them, so ParseConvertedDrawnPoints refuses it
  // for its decimal sign.
  const std::string_view t = Trim(text);
  return t == ".5" || t == "0.5" || t == ",5" || t == "0,5" || t == "\xBD";
}

bool HasDecimalSign(std::string_view text) {
  return text.find('.') != std::string_view::npos || text.find(',') != std::string_view::npos;
}

// For refusals that beep; the silent ones are built in place by the parsers.
TextAnswer Refused(AnswerKind kind, int message = 0) {
  TextAnswer a;
  a.Kind = kind;
  a.Beep = true;
  a.Message = message;
  return a;
}

// A drawn-points box with point conversion: one half, or a whole number.
std::optional<double> ParseConvertedDrawnPoints(std::string_view text) {
  if (IsHalfText(text)) return 0.5;
  // Refuses "1.0" as well, although ParseTypedNumber would read it as 1.
  if (HasDecimalSign(text)) return std::nullopt;
  return ParseTypedNumber(text);
}

// Returned in place of the plan, so the half-built plan is dropped and the caller gets only the
// box to focus.
SetupSaveRefusal Refusal(const char* box, bool beep = true, int message = 0) {
  SetupSaveRefusal r;
  r.FocusBox = box;
  r.Beep = beep;
  r.Message = message;
  return r;
}

}  // namespace

namespace {

// A typed number with at most maxDigits digits before and after the sign.
std::optional<double> ParseNumber(std::string_view text, int maxDigits) {
  // Reads an optional sign, digits, an optional point or comma, and more digits: "-1,5" gives
  // whole 1 and fraction 0.5, so -1.5.
  std::string_view t = Trim(text);
  bool negative = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  double whole = 0;
  int wholeDigits = 0;
  while (!t.empty() && IsDigit(t.front())) {
    // Leading zeros count as digits too: with a limit of 9, "0000000001" is refused.
    if (++wholeDigits > maxDigits) return std::nullopt;
    whole = whole * 10 + (t.front() - '0');
    t.remove_prefix(1);
  }
  double fraction = 0;
  int fractionDigits = 0;
  if (!t.empty() && (t.front() == '.' || t.front() == ',')) {
    t.remove_prefix(1);
    double scale = 0.1;
    while (!t.empty() && IsDigit(t.front())) {
      if (++fractionDigits > maxDigits) return std::nullopt;
      // Each digit has a tenth of the weight before it: "25" adds 2 * 0.1 and 5 * 0.01, about 0.25
      // in binary floating point.
      fraction += (t.front() - '0') * scale;
      scale /= 10;
      t.remove_prefix(1);
    }
  }
  // Leftover text or no digit at all is refused: "3a", "1.2.3", "-" and ".". Both "5." and ".5"
  // pass.
  if (!t.empty() || wholeDigits + fractionDigits == 0) return std::nullopt;
  const double value = whole + fraction;
  return negative ? -value : value;
}

}  // namespace

std::optional<double> ParseTypedNumber(std::string_view text) { return ParseNumber(text, MaxTypedDigits); }

// Has no practical digit limit, so the result can lie outside int and must be range-checked before
// a cast.
std::optional<double> ParseTypedValue(std::string_view text) {
  return ParseNumber(text, std::numeric_limits<int>::max());
}

std::optional<int> ParseTypedWholePart(std::string_view text) {
  const auto value = ParseTypedNumber(text);
  if (!value) return std::nullopt;
  // Floor, not truncation: "2.9" gives 2 and "-0.5" gives -1, so a small negative number does not
  // turn into 0.
  return static_cast<int>(std::floor(*value));
}

bool HoldsForbiddenCharacter(std::string_view text) {
  return text.find_first_of("\"\r\n") != std::string_view::npos;
}

// ---------------------------------------------------------------- tiebreaker

bool HasWinPercentageValues(const SetupRecord& setup) {
  return setup.MatchWonPoints >= 1 && setup.DuelWonPoints >= 1;
}

// Whatever is not WinPercentage comes back as SumOfRatios, unknown numbers included. WinPercentage
// needs point conversion and at least 1 point for both a won duel and a won match; 2 for the duel
// and 0 for the match give SumOfRatios.
int AllowedTiebreakSystem(const SetupRecord& setup, int wanted) {
  if (wanted != WinPercentage) return SumOfRatios;
  if (setup.PointConversion != 1 || !HasWinPercentageValues(setup)) return SumOfRatios;
  return WinPercentage;
}

// Run this after the point values and PointConversion have their final values, since it judges by
// them.
void ApplyTiebreakInvariant(SetupRecord& setup) {
  setup.TiebreakSystem = AllowedTiebreakSystem(setup, setup.TiebreakSystem);
}

bool WinPercentageAllowedInWindow(const SetupRecord& setup) {
  // Looks at the drawn values too, which AllowedTiebreakSystem ignores, but not at
  // PointConversion. With 3 points for a win and 0 for a draw this says no where the other can say
  // yes.
  return setup.MatchWonPoints > 0 && setup.MatchDrawnPoints >= 0.5 && setup.DuelWonPoints > 0 &&
         setup.DuelDrawnPoints >= 0.5;
}

// ---------------------------------------------------------------- creation answers

TextAnswer ParseTournamentNameAnswer(const std::optional<std::string>& answer) {
  if (IsEmptyAnswer(answer)) return {AnswerKind::Abandon, {}, false, 0};
  if (HoldsForbiddenCharacter(*answer)) return Refused(AnswerKind::AskAgain);
  // Too short asks again without a beep, unlike a forbidden character. The length includes blanks,
  // as the name is not trimmed.
  if (answer->size() < 3) return {AnswerKind::AskAgain, {}, false, 0};
  // A longer name is cut to 30 characters, not refused.
  return {AnswerKind::Accept, answer->substr(0, 30), false, 0};
}

NumberAnswer ParseMaxRoundsAnswer(const std::optional<std::string>& answer) {
  if (IsEmptyAnswer(answer)) return {AnswerKind::Abandon, 0, false};
  const auto whole = ParseTypedWholePart(*answer);
  if (!whole) return {AnswerKind::AskAgain, 0, false};
  int rounds = *whole;
  // Numbers out of range are moved to the nearest limit without asking; only text that is no
  // number asks again.
  if (rounds < MinMaxRounds) rounds = MinMaxRounds;
  if (rounds > MaxMaxRounds) rounds = MaxMaxRounds;
  return {AnswerKind::Accept, rounds, false};
}

TextAnswer ParseEventIdAnswer(const std::optional<std::string>& answer) {
  if (IsEmptyAnswer(answer)) return {AnswerKind::Abandon, {}, false, 0};
  if (HoldsForbiddenCharacter(*answer)) return Refused(AnswerKind::AskAgain);
  // Trimmed before the cut, so outer blanks do not use up the 20 characters.
  return {AnswerKind::Accept, std::string(Trim(*answer).substr(0, 20)), false, 0};
}

TextAnswer ParseHeadJudgeAnswer(const std::optional<std::string>& answer) {
  // Skip, not Abandon: creation can go on without this name.
  if (IsEmptyAnswer(answer)) return {AnswerKind::Skip, {}, false, 0};
  if (HoldsForbiddenCharacter(*answer)) return Refused(AnswerKind::AskAgain);
  // A single character asks again here; ParseJudgeAnswer accepts it.
  if (answer->size() == 1) return {AnswerKind::AskAgain, {}, false, 0};
  return {AnswerKind::Accept, *answer, false, 0};
}

TextAnswer ParseJudgeAnswer(const std::optional<std::string>& answer) {
  if (IsEmptyAnswer(answer)) return {AnswerKind::Skip, {}, false, 0};
  if (HoldsForbiddenCharacter(*answer)) return Refused(AnswerKind::AskAgain);
  return {AnswerKind::Accept, *answer, false, 0};
}

TextAnswer ParseOrganizerAnswer(const std::optional<std::string>& answer) {
  return ParseHeadJudgeAnswer(answer);
}

NumberAnswer ParseMaxPlayersAnswer(const std::optional<std::string>& answer, int capacity) {
  if (IsEmptyAnswer(answer)) return {AnswerKind::Accept, capacity, false};
  const auto value = ParseTypedNumber(*answer);
  // The range is tested before the fraction is dropped: with a capacity of 200, "12.7" gives 12,
  // but "0.5" and "200.5" ask again.
  if (!value || *value < 1 || *value > capacity) return {AnswerKind::AskAgain, 0, false};
  return {AnswerKind::Accept, static_cast<int>(std::floor(*value)), false};
}

TextAnswer ParseNumberSystemAnswer(const std::optional<std::string>& answer) {
  if (IsEmptyAnswer(answer)) return {AnswerKind::Accept, DefaultNumberSystemName, false, 0};
  // Counted with leading blanks, which are removed only further down.
  if (answer->size() > static_cast<std::size_t>(NumberSystemNameLength))
    return Refused(AnswerKind::AskAgain, MsgTooLongMax10Characters);
  if (HoldsForbiddenCharacter(*answer)) return Refused(AnswerKind::AskAgain);
  std::string_view t = *answer;
  while (!t.empty() && IsBlank(t.front())) t.remove_prefix(1);
  // Only blanks were typed: the same default as for an empty answer.
  if (t.empty()) return {AnswerKind::Accept, DefaultNumberSystemName, false, 0};
  return {AnswerKind::Accept, std::string(t), false, 0};
}

NumberAnswer ParseTiebreakAnswer(const std::optional<std::string>& answer) {
  // Only a wish: MakeCreatedSetup turns it into SumOfRatios when the point values do not allow it.
  if (IsEmptyAnswer(answer)) return {AnswerKind::Accept, WinPercentage, false};
  const std::string t(Trim(*answer));
  // Compared as text, so "02" or "2.0" asks again.
  if (t == "1") return {AnswerKind::Accept, SumOfRatios, false};
  if (t == "2") return {AnswerKind::Accept, WinPercentage, false};
  return {AnswerKind::AskAgain, 0, false};
}

// Builds the first setup from the collected answers. Fields not set here keep the defaults of
// SetupRecord.
SetupRecord MakeCreatedSetup(const CreationOptions& o) {
  SetupRecord s;
  s.TournamentName = o.TournamentName;
  s.MaxRounds = o.MaxRounds;
  s.Sanctioned = o.Sanctioned;
  s.RatingAdjusting = o.RatingAdjusting;
  s.UkScoring = o.UkScoring;
  // UK scoring implies point conversion, even when that option was answered with no.
  s.PointConversion = (o.PointConversion != 0 || o.UkScoring != 0) ? 1 : 0;
  // Without sanctioning, answers for the event, the staff and the number system are not taken
  // over.
  if (o.Sanctioned) {
    s.EventId = o.EventId;
    s.HeadJudge = o.HeadJudge;
    s.Judge2 = o.Judge2;
    s.Judge3 = o.Judge3;
    s.Organizer = o.Organizer;
    s.NumberSystemName = o.NumberSystemName;
  }
  s.RoundsPlanned = 8;
  s.MaxDuels = 3;
  s.NextJoeNumber = 1;
  s.NextTempNumber = 1;
  s.Capacity = PlayerCapacity;
  // UK scoring sets only the bye points here; the duel and match values stay at their defaults.
  if (s.UkScoring) {
    s.ByePoints = 9;
  } else if (s.PointConversion) {
    s.DuelWonPoints = 3;
    s.DuelDrawnPoints = 1.0;
    s.MatchWonPoints = 3;
    s.MatchDrawnPoints = 1.0;
    s.ByePoints = 9;
  } else {
    s.DuelWonPoints = 3;
    s.DuelDrawnPoints = 1.0;
    s.ByePoints = 6;
  }
  // Has to follow the point values above. Without conversion, a wanted WinPercentage ends as
  // SumOfRatios.
  s.TiebreakSystem = AllowedTiebreakSystem(s, o.TiebreakSystem);
  return s;
}

// ---------------------------------------------------------------- staff line

std::string FormatStaffLine(std::string_view number, std::string_view name) {
  // "1234" and "Ann" become four blanks, "1234", a blank and "Ann". A number over 8 characters is
  // not cut; SplitStaffLine then finds it by its first blank, as column 9 is not blank.
  std::string n(Trim(number));
  if (n.size() < 8) n.insert(0, 8 - n.size(), ' ');
  return n + " " + std::string(name);
}

namespace {
// The number columns of the staff line format: blanks, then one word that
// ends in column 8, then a blank in column 9.
bool InStaffLineFormat(std::string_view item) {
  if (item.size() < 9 || item[8] != ' ') return false;
  // Eight blanks pass as well: that is a line with an empty number.
  std::size_t i = 0;
  while (i < 8 && item[i] == ' ') ++i;
  for (; i < 8; ++i)
    if (item[i] == ' ') return false;
  return true;
}
}  // namespace

StaffFields SplitStaffLine(std::string_view item) {
  StaffFields f;
  // A lone blank carries no name; KeepName tells the caller not to take the empty Name as one.
  if (item == " ") {
    f.Number = " ";
    f.KeepName = true;
    return f;
  }
  if (InStaffLineFormat(item)) {
    f.Number = std::string(Trim(item.substr(0, 8)));
    f.Name = std::string(item.substr(9));
  } else {
    // Free text splits at its first blank: "1234 Ann Lee" gives "1234" and "Ann Lee". Without a
    // blank, the whole text is the number and the name stays empty.
    const std::string_view t = Trim(item);
    const std::size_t blank = t.find(' ');
    f.Number = std::string(t.substr(0, blank));
    if (blank != std::string_view::npos) f.Name = std::string(Trim(t.substr(blank + 1)));
  }
  // Number is never returned empty; one blank stands for none.
  if (f.Number.empty()) f.Number = " ";
  return f;
}

// ---------------------------------------------------------------- scoring switches

ScoringState ScoringStateOf(const SetupRecord& setup) {
  ScoringState s;
  s.PointConversionOn = setup.PointConversion == 1;
  s.UkScoringOn = setup.UkScoring == 1;
  s.TiebreakSystem = setup.TiebreakSystem;
  s.DuelWon = setup.DuelWonPoints;
  s.DuelDrawn = setup.DuelDrawnPoints;
  s.DuelUnfinished = setup.DuelUnfinishedPoints;
  s.MatchWon = setup.MatchWonPoints;
  s.MatchDrawn = setup.MatchDrawnPoints;
  s.MatchUnfinished = setup.MatchUnfinishedPoints;
  // Visibility follows from the switches: UK scoring hides both groups, and the match boxes also
  // need point conversion.
  s.DuelBoxesVisible = !s.UkScoringOn;
  s.MatchBoxesVisible = s.PointConversionOn && !s.UkScoringOn;
  return s;
}

// The double is tested first, so it is the reason given even when rounds are completed. After
// that, one completed round is enough to refuse either switch; only the reason differs.
SwitchRefusal CheckScoringSwitch(ScoringSwitch which, const Tournament& t) {
  if (t.Round.PartnerCode != t.TournamentCode) return SwitchRefusal::DoubleTournament;
  if (t.Round.RoundsCompleted > 0)
    return which == ScoringSwitch::PointConversion ? SwitchRefusal::MiddleOfTournament
                                                   : SwitchRefusal::NotNow;
  return SwitchRefusal::None;
}

bool SwitchNeedsLateDeletion(const Tournament& t) {
  // Round 1 has results but is not completed. ClearRoundOneResults sets LastResultsRound to 0,
  // after which this is false.
  return t.Round.CurrentRound == 1 && t.Round.RoundsCompleted == 0 && t.Round.LastResultsRound == 1;
}

namespace {
// Unfinished points go to 0, the only value CheckSetupSave accepts for them.
void SetDuelBoxes(ScoringState& s, int won, double drawn, bool visible) {
  s.DuelWon = won;
  s.DuelDrawn = drawn;
  s.DuelUnfinished = 0;
  s.DuelBoxesVisible = visible;
}
void SetMatchBoxes(ScoringState& s, int won, double drawn, bool visible) {
  s.MatchWon = won;
  s.MatchDrawn = drawn;
  s.MatchUnfinished = 0;
  s.MatchBoxesVisible = visible;
}
}  // namespace

// Works on a copy and sets fixed values, so typed points are lost: duel points of 5 become 2 when
// conversion goes on and 3 when it goes off again.
ScoringState SwitchPointConversion(const ScoringState& state) {
  ScoringState s = state;
  if (state.PointConversionOn) {
    s.PointConversionOn = false;
    s.UkScoringOn = false;
    s.TiebreakSystem = SumOfRatios;
    SetDuelBoxes(s, 3, 1, true);
    SetMatchBoxes(s, 0, 0, false);
  } else {
    s.PointConversionOn = true;
    s.UkScoringOn = false;
    // Allowed because the 2 points set below for a won duel and a won match meet the minimum of 1.
    s.TiebreakSystem = WinPercentage;
    SetDuelBoxes(s, 2, 1, true);
    SetMatchBoxes(s, 2, 1, true);
  }
  return s;
}

ScoringState SwitchUkScoring(const ScoringState& state) {
  ScoringState s = state;
  if (state.UkScoringOn) {
    s.UkScoringOn = false;
    // Leaving UK scoring also ends point conversion, whatever it was before UK scoring was
    // switched on.
    s.PointConversionOn = false;
    s.TiebreakSystem = SumOfRatios;
    SetDuelBoxes(s, 3, 1, true);
  } else {
    s.UkScoringOn = true;
    s.PointConversionOn = true;
    // Every point value is 0 under UK scoring, so the win-percentage method
    // has nothing to divide by: the invariant keeps sum of ratios.
    s.TiebreakSystem = SumOfRatios;
    SetDuelBoxes(s, 0, 0, false);
  }
  // Both directions end without match points: UK scoring hides the boxes, and without conversion
  // they do not apply.
  SetMatchBoxes(s, 0, 0, false);
  return s;
}

void ApplyScoringState(const ScoringState& state, SetupRecord& setup) {
  setup.PointConversion = state.PointConversionOn ? 1 : 0;
  setup.UkScoring = state.UkScoringOn ? 1 : 0;
  setup.DuelWonPoints = state.DuelWon;
  setup.DuelDrawnPoints = state.DuelDrawn;
  setup.DuelUnfinishedPoints = state.DuelUnfinished;
  setup.MatchWonPoints = state.MatchWon;
  setup.MatchDrawnPoints = state.MatchDrawn;
  setup.MatchUnfinishedPoints = state.MatchUnfinished;
  setup.TiebreakSystem = state.TiebreakSystem;
  // Comes last because it judges the values just copied; a state with WinPercentage but a won
  // match at 0 is stored as SumOfRatios.
  ApplyTiebreakInvariant(setup);
}

void ClearRoundOneResults(Tournament& t) {
  ForEachTableSlot(t, 1, [](int, MatchSlot& m) {
    m.ScoreA = 0;
    m.ScoreB = 0;
    m.DrawnDuels = 0;
  });
  ForEachPlayerRound(t, 1, [](int, PlayerRound& pr) {
    // Points from a bye do not depend on an entered result, so they stay.
    if (pr.Opponent != ByeMarker) pr.RoundPoints = 0;
  });
  t.Round.LastResultsRound = 0;
}

// ---------------------------------------------------------------- the setup window

std::optional<int> CorrectPlannedRounds(std::string_view text, int maxRounds, int roundsCompleted) {
  const auto whole = ParseTypedWholePart(text);
  if (!whole) return std::nullopt;
  int rounds = *whole;
  // With a maximum of 10 and 4 completed rounds, "12" and "0" both give 10, and "3" gives 4. The
  // completed rounds are applied last, so they win over the maximum.
  if (rounds < 1 || rounds > maxRounds) rounds = maxRounds;
  if (rounds < roundsCompleted) rounds = roundsCompleted;
  return rounds;
}

// Goes through the boxes in order and stops at the first refusal. The changes go into a copy
// inside the plan; the setup and round state passed in stay as they are, so a refused save has
// nothing to undo.
SetupSaveCheck CheckSetupSave(const SetupBoxes& b, const SetupRecord& setup, const RoundState& round,
                              int capacity, bool secondOfDouble) {
  SetupSavePlan plan;
  SetupRecord& s = plan.NewSetup;
  s = setup;
  const int completed = round.RoundsCompleted;
  plan.OldRoundsPlanned = setup.RoundsPlanned;

  // Maximum players: a wrong value becomes the capacity.
  plan.MaxPlayers = round.MaxPlayers;
  plan.Text2 = b.Text2;
  // In the second tournament of a double this row shows the first one's code (see SetupRowLabels),
  // so its text is not read as a number and MaxPlayers stays.
  if (!secondOfDouble) {
    // A fraction below 1 would leave no whole player: it counts as out of range.
    const auto players = ParseTypedNumber(b.Text2);
    if (!players || *players < 1 || *players > capacity) plan.Text2 = std::to_string(capacity);
    // Text2 holds a number by now, typed or replaced by the capacity, so the optional has a value.
    plan.MaxPlayers = *ParseTypedWholePart(plan.Text2);
  }

  if (HoldsForbiddenCharacter(b.Text3)) return Refusal("Text3");
  s.TournamentName = b.Text3;

  // Planned rounds: no number keeps the focus there without a beep.
  const auto planned = CorrectPlannedRounds(b.Text4, setup.MaxRounds, completed);
  if (!planned) return Refusal("Text4", false);
  // Example: round 6 is drawn, 5 are completed and 5 is typed. The drawn round would lie beyond
  // the plan; KeepPlannedRounds takes this back.
  if (round.CurrentRound > *planned && *planned == completed) plan.EndsTournamentNow = true;
  // If more rounds are completed than MaxRounds allows, the corrected number exceeds the maximum
  // and the old plan stays.
  if (*planned >= completed && *planned <= setup.MaxRounds && *planned > 0) s.RoundsPlanned = *planned;

  // A wrong entry is no refusal here: the old value stays. "3.9" counts as 3.
  if (const auto duels = ParseTypedWholePart(b.Text5); duels && *duels > 0 && *duels < 4) s.MaxDuels = *duels;

  // The scoring type is fixed once a round is completed. Switching conversion off takes UK scoring
  // with it, which cannot stand without it.
  if (completed == 0) {
    s.PointConversion = b.Text6Yes ? 1 : 0;
    if (!b.Text6Yes) s.UkScoring = 0;
  }
  const bool converted = s.PointConversion == 1;
  // Taken from the stored setup: a tournament ranked by win percentage must keep values it can
  // divide by, so the boxes below get stricter lower limits.
  const bool winPercentage = setup.TiebreakSystem == WinPercentage;

  if (s.UkScoring != 1) {
    const auto won = ParseTypedNumber(b.Text7);
    if (!won) return Refusal("Text7");
    if (converted) {
      if (*won < 1 && winPercentage) return Refusal("Text7");
      if (*won < 0 || *won > 10) return Refusal("Text7");
    } else if (*won < 0 || *won > 20) {
      return Refusal("Text7");
    }
    // Stored before the drawn points are checked, because their upper limit is this rounded value.
    s.DuelWonPoints = WholeNumber(*won);

    if (converted) {
      const auto drawn = ParseConvertedDrawnPoints(b.Text8);
      if (!drawn) return Refusal("Text8");
      if ((winPercentage && *drawn < 0.5) || *drawn < 0 || *drawn > s.DuelWonPoints) return Refusal("Text8");
      s.DuelDrawnPoints = *drawn;
    } else {
      const auto drawn = ParseTypedNumber(b.Text8);
      // The half is tested before the missing number, since the one-half sign does not parse and
      // would otherwise be refused without the message. "1.5" gets the message too; "1.0" passes
      // here, unlike with conversion.
      if (IsHalfText(b.Text8) || (drawn && *drawn != std::floor(*drawn)))
        return Refusal("Text8", true, MsgHalfPointsAreSupportedIn);
      if (!drawn) return Refusal("Text8");
      if (*drawn < 0 || *drawn > s.DuelWonPoints) return Refusal("Text8");
      s.DuelDrawnPoints = *drawn;
    }

    const auto unfinished = ParseTypedNumber(b.Text9);
    // Only zero is accepted, in any spelling such as "0,0"; an empty box is refused.
    if (!unfinished || *unfinished != 0) return Refusal("Text9");
    s.DuelUnfinishedPoints = 0;
  }

  // Otherwise the match values stay as copied from the old setup.
  if (converted && s.UkScoring != 1) {
    const auto won = ParseTypedNumber(b.Text10);
    if (!won || *won < 1 || *won >= 11) return Refusal("Text10");
    s.MatchWonPoints = WholeNumber(*won);

    const auto drawn = ParseConvertedDrawnPoints(b.Text15);
    // At least one half whatever the tiebreaker, while Text8 asks for that only under win
    // percentage.
    if (!drawn || *drawn < 0.5 || *drawn > s.MatchWonPoints) return Refusal("Text15");
    s.MatchDrawnPoints = *drawn;

    const auto unfinished = ParseTypedNumber(b.Text16);
    if (!unfinished || *unfinished != 0) return Refusal("Text16");
    s.MatchUnfinishedPoints = 0;
  }

  const auto bye = ParseTypedNumber(b.Text11);
  if (!bye) return Refusal("Text11");
  // Text that is no number was refused above, but a number out of range, such as 25, just leaves
  // the old bye points.
  if (*bye > 0 && *bye < 21) s.ByePoints = WholeNumber(*bye);
  plan.ByePointsChange = s.ByePoints != setup.ByePoints;

  if (completed == 0) s.RatingAdjusting = b.Text12Yes ? 1 : 0;
  s.Sanctioned = b.Text13Yes ? 1 : 0;
  // "N/A" in Text14 takes the same path as an unsanctioned tournament: both items become one
  // blank, though Sanctioned keeps the value of its box.
  if (s.Sanctioned == 1 && b.Text14 != "N/A") {
    if (HoldsForbiddenCharacter(b.Text14)) return Refusal("Text14");
    if (HoldsForbiddenCharacter(b.Text19)) return Refusal("Text19");
    s.EventId = b.Text14;
    if (b.Text19 != "N/A") s.NumberSystemName = b.Text19;
  } else {
    s.EventId = " ";
    s.NumberSystemName = " ";
    plan.ClearSanctionBoxes = true;
  }

  // Runs after the point boxes and the conversion switch, either of which can rule out win
  // percentage.
  ApplyTiebreakInvariant(s);
  plan.SwissCompleteAfter = completed == s.RoundsPlanned;
  return plan;
}

// Takes back only the change of planned rounds; the plan's other changes stay. SwissCompleteAfter
// depends on that number and is worked out again: with 5 completed, a typed 5 made it true, and
// going back to 8 makes it false.
void KeepPlannedRounds(SetupSavePlan& plan, const RoundState& round) {
  plan.EndsTournamentNow = false;
  plan.NewSetup.RoundsPlanned = plan.OldRoundsPlanned;
  plan.SwissCompleteAfter = round.RoundsCompleted == plan.NewSetup.RoundsPlanned;
}

// Gives 18 rows in each mode: 7 at the top, 6 for scoring and 5 at the end. Empty strings fill
// unused scoring rows, so the last five keep their positions.
std::vector<std::string> SetupRowLabels(const Model& m, bool pointConversion, bool ukScoring) {
  const Tournament& t = m.T;
  std::vector<std::string> rows;
  rows.push_back(Msg(m, MsgTournamentCode_273));
  rows.push_back(t.Round.DoubleRole == 2 ? Msg(m, MsgTournamentCode_273) + " 1"
                                         : Msg(m, MsgMaximumNumberOfPlayers));
  rows.push_back(Msg(m, MsgTournamentName));
  rows.push_back(Msg(m, MsgNumberOfRoundsMax) + std::to_string(t.Setup.MaxRounds) + ")");
  rows.push_back(Msg(m, MsgMaxDuelsPerMatch));
  rows.push_back(Msg(m, MsgPointConversion_276));
  rows.push_back(Msg(m, MsgUKScoringSystem_277));
  if (ukScoring) {
    rows.push_back(Msg(m, Msg100For20));
    rows.push_back(Msg(m, Msg91For20));
    rows.push_back(Msg(m, Msg82For21));
    rows.push_back("   7-3 " + Msg(m, MsgForIncompleteVictory));
    rows.push_back("   5-5 " + Msg(m, MsgForAnyMatchDraw));
    rows.emplace_back();
  } else {
    rows.push_back(Msg(m, MsgPointsForDuelWon));
    rows.push_back(Msg(m, MsgPointsForDuelDrawn));
    rows.push_back(Msg(m, MsgPointsForDuelUnfinished));
    if (pointConversion) {
      rows.push_back(Msg(m, MsgPointsForMatchWon));
      rows.push_back(Msg(m, MsgPointsForMatchDrawn));
      rows.push_back(Msg(m, MsgPointsForMatchUnfinished));
    } else {
      rows.insert(rows.end(), 3, std::string());
    }
  }
  for (int n : {MsgPointsForBye, MsgRatingAdjustingTournament_290, MsgSanctionedTournament_291, MsgEventID,
                MsgNameOfNumberSystem_293})
    rows.push_back(Msg(m, n));
  return rows;
}

std::string SetupHint(const Model& m, bool pointConversion, bool ukScoring) {
  // The hint concerns duel points without conversion, so the other modes get an empty string.
  if (pointConversion || ukScoring) return {};
  return Msg(m, m.T.ResultValidation == 1 ? MsgChangePointValueForDuel : MsgMatchResultValidationIsOnly);
}

std::string LateChangeIntro(const Model& m) {
  std::string text = Msg(m, MsgMatchResultsHaveBeenEntered) + "1" + LineBreak;
  // The German sentence has its verb after the round number, so this language needs a second part.
  if (m.Language == 2) text += std::string("sind schon eingegeben!") + LineBreak;
  return text;
}

void RewriteByePoints(Tournament& t, int byePoints) {
  // Completed rounds only; a round still pending keeps its bye points.
  for (int r = 1; r <= t.Round.RoundsCompleted; ++r)
    ForEachPlayerRound(t, r, [byePoints](int, PlayerRound& pr) {
      // Points from played matches stay; only bye entries take the new value.
      if (pr.Opponent == ByeMarker) pr.RoundPoints = byePoints;
    });
}

}  // namespace tavrock
