#pragma once
// The rules that decide in tournament creation and in the setup, staff and
// tiebreaker windows: parsers of typed answers, the checks of the setup
// window's Save, the scoring-system switches, the tiebreaker invariant and the
// staff line format. Plain procedures without I/O; the windows call them.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/model.h"

namespace tavrock {

// ---------------------------------------------------------------- numbers

// A number as the user types it: blanks around it, an optional sign, at most
// nine digits before and nine after a point or comma. Anything else (letters,
// exponents, more digits, which could only overflow) is no number.
std::optional<double> ParseTypedNumber(std::string_view text);
// The same without the limit on the digits, for an answer that is only
// compared with a bound before it is used: a run of digits too long for an
// int is a number too large, not something else.
std::optional<double> ParseTypedValue(std::string_view text);
// The whole part (towards minus infinity) of a typed number.
std::optional<int> ParseTypedWholePart(std::string_view text);

// True when a typed text holds a character that the tournament files cannot
// carry inside a quoted text (a double quote or a line break).
bool HoldsForbiddenCharacter(std::string_view text);

// ---------------------------------------------------------------- tiebreaker

// The win-percentage method divides by the match-won points and floors with
// the duel-won points: without them it cannot rank.
bool HasWinPercentageValues(const SetupRecord& setup);
// The method that `wanted` becomes under the invariant: 0 without point
// conversion, 0 when the win-percentage values are missing, else `wanted`
// (any value other than 1 reads as 0).
int AllowedTiebreakSystem(const SetupRecord& setup, int wanted);
void ApplyTiebreakInvariant(SetupRecord& setup);
// What the tiebreaker window checks before it takes the win-percentage
// method; stricter than the invariant (the drawn points count too).
bool WinPercentageAllowedInWindow(const SetupRecord& setup);

// ---------------------------------------------------------------- creation answers

enum class AnswerKind { Accept, AskAgain, Abandon, Skip };

struct TextAnswer {
  AnswerKind Kind = AnswerKind::Accept;
  std::string Value;
  bool Beep = false;  // the answer was refused with a beep
  int Message = 0;    // message shown before asking again, 0 = none
};

struct NumberAnswer {
  AnswerKind Kind = AnswerKind::Accept;
  int Value = 0;
  bool Beep = false;
};

// A cancelled input box reads as an empty answer.
TextAnswer ParseTournamentNameAnswer(const std::optional<std::string>& answer);
NumberAnswer ParseMaxRoundsAnswer(const std::optional<std::string>& answer);
TextAnswer ParseEventIdAnswer(const std::optional<std::string>& answer);
// Head judge and organizer: an empty answer skips (Skip), one character asks
// again. Judges 2 and 3: an empty answer skips, anything else is taken.
TextAnswer ParseHeadJudgeAnswer(const std::optional<std::string>& answer);
TextAnswer ParseJudgeAnswer(const std::optional<std::string>& answer);
TextAnswer ParseOrganizerAnswer(const std::optional<std::string>& answer);
NumberAnswer ParseMaxPlayersAnswer(const std::optional<std::string>& answer, int capacity);
// MsgTooLongMax10Characters when longer than 10 characters; empty gives "TSB-Number".
TextAnswer ParseNumberSystemAnswer(const std::optional<std::string>& answer);
// "1" gives 0 (sum of ratios), "2", empty or Cancel give 1 (win percentage).
NumberAnswer ParseTiebreakAnswer(const std::optional<std::string>& answer);

inline constexpr int NumberSystemNameLength = 10;
inline constexpr const char* DefaultNumberSystemName = "TSB-Number";

// The blank setup of a new tournament with the options of the creation
// window and the defaults of its scoring system. TiebreakSystem is the
// asked method under the invariant.
struct CreationOptions {
  std::string TournamentName;
  int MaxRounds = MinMaxRounds;
  int Sanctioned = 0;
  int RatingAdjusting = 0;
  int PointConversion = 0;
  int UkScoring = 0;
  std::string EventId;
  std::string HeadJudge, Judge2, Judge3, Organizer;
  std::string NumberSystemName;
  int TiebreakSystem = 0;
};
SetupRecord MakeCreatedSetup(const CreationOptions& options);

// ---------------------------------------------------------------- staff line

// The staff item as the staff window stores it: the number trimmed and
// right-aligned in 8 columns, a blank, the name. Nobody: 9 blanks.
std::string FormatStaffLine(std::string_view number, std::string_view name);

struct StaffFields {
  std::string Number;  // as text, trimmed; " " when there is none
  std::string Name;
  bool KeepName = false;  // the item is the one blank of creation: leave the name box as it is
};
// Splits an item in the staff line format by its columns; an item still in
// the free form typed at creation ("number blank name") is split at its
// first blank.
StaffFields SplitStaffLine(std::string_view item);

// ---------------------------------------------------------------- scoring switches

// What the scoring part of the setup window shows: the two locked boxes,
// the duel and match point boxes, and the three scoring items.
struct ScoringState {
  bool PointConversionOn = false;  // Text6 "Yes"
  bool UkScoringOn = false;        // Text17 "Yes"
  int TiebreakSystem = 0;
  int DuelWon = 0;
  double DuelDrawn = 0;
  int DuelUnfinished = 0;
  bool DuelBoxesVisible = true;
  int MatchWon = 0;
  double MatchDrawn = 0;
  int MatchUnfinished = 0;
  bool MatchBoxesVisible = false;
};

ScoringState ScoringStateOf(const SetupRecord& setup);

enum class SwitchRefusal {
  None,
  DoubleTournament,    // MsgYouCanNotChangeThe_296, MsgInADoubleTournament
  MiddleOfTournament,  // MsgYouCanNotChangeThe_296, MsgInTheMiddleOfA (point conversion switch)
  NotNow,              // MsgYouCanNotChangeThe_304 (UK scoring switch)
};
enum class ScoringSwitch { PointConversion, UkScoring };

SwitchRefusal CheckScoringSwitch(ScoringSwitch which, const Tournament& t);
// Round 1 pending with results: the switch must delete them first.
bool SwitchNeedsLateDeletion(const Tournament& t);
ScoringState SwitchPointConversion(const ScoringState& state);
ScoringState SwitchUkScoring(const ScoringState& state);
// Puts the switched flags and the point values they show into the setup
// together, so the setup never mixes new flags with old values.
void ApplyScoringState(const ScoringState& state, SetupRecord& setup);

// Clears the results of a pending round 1: scores and drawn duels of every
// table, the round points of every player without a bye; the pairings and
// the byes stay. LastResultsRound becomes 0.
void ClearRoundOneResults(Tournament& t);

// ---------------------------------------------------------------- the setup window

// The corrected text of the planned-rounds box when it is left: a number
// below 1 or above MaxRounds becomes MaxRounds, one below RoundsCompleted
// becomes RoundsCompleted. nullopt when the text is no number.
std::optional<int> CorrectPlannedRounds(std::string_view text, int maxRounds, int roundsCompleted);

// The setup window's boxes as typed, by control name.
struct SetupBoxes {
  std::string Text2;                   // maximum players
  std::string Text3;                   // name
  std::string Text4;                   // planned rounds
  std::string Text5;                   // duels per match
  bool Text6Yes = false;               // point conversion (the UK scoring flag is the one in memory)
  std::string Text7, Text8, Text9;     // duel won, drawn, unfinished
  std::string Text10, Text15, Text16;  // match won, drawn, unfinished
  std::string Text11;                  // bye points
  bool Text12Yes = false;              // rating adjusting
  bool Text13Yes = false;              // sanctioned
  std::string Text14;                  // event id, "N/A" when not sanctioned
  std::string Text19;                  // number-system name, "N/A" when not sanctioned
};

struct SetupSaveRefusal {
  std::string FocusBox;  // objectName of the box that gets the focus
  bool Beep = true;
  int Message = 0;  // 0 = none
};

struct SetupSavePlan {
  SetupRecord NewSetup;
  int MaxPlayers = 0;
  std::string Text2;               // the box after the maximum-players correction
  bool EndsTournamentNow = false;  // the pending round must be deleted (needs the user's OK)
  int OldRoundsPlanned = 0;
  bool ByePointsChange = false;     // the bye points will change
  bool SwissCompleteAfter = false;  // C = P with the new planned rounds
  bool ClearSanctionBoxes = false;  // event id and number system emptied
};

using SetupSaveCheck = std::variant<SetupSaveRefusal, SetupSavePlan>;

// Checks every box in the window's order and builds what Save will take.
// `setup` is the setup in memory (with the switches already applied).
SetupSaveCheck CheckSetupSave(const SetupBoxes& boxes, const SetupRecord& setup, const RoundState& round,
                              int capacity, bool secondOfDouble);

// The planned rounds if the user refuses to end the tournament now.
void KeepPlannedRounds(SetupSavePlan& plan, const RoundState& round);

// The row labels that the setup window prints beside its 18 rows of boxes
// (code, players, name, rounds, duels, the two scoring boxes, three duel,
// three match rows, bye, rating adjusting, sanctioned, event id, number
// system), in the current language.
std::vector<std::string> SetupRowLabels(const Model& m, bool pointConversion, bool ukScoring);
// The hint along the bottom of the setup window (from ResultValidation).
std::string SetupHint(const Model& m, bool pointConversion, bool ukScoring);
// "Match results have been entered for round 1" and a line break (in German
// with its fixed second line): the start of both late-change questions.
std::string LateChangeIntro(const Model& m);

// Gives every bye of rounds 1..RoundsCompleted the bye points.
void RewriteByePoints(Tournament& t, int byePoints);

}  // namespace tavrock
