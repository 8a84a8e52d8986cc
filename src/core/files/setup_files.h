#pragma once
// The setup file (code + "fast.dat"), the round-state file (code +
// "rund.dat") and the data-directory file "krxdir" beside the program.

#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

inline constexpr const char* DataDirFileName = "krxdir";

// --- Formats on streams ---------------------------------------------------

// The 30 setup lines, one item each, CR LF.
void WriteSetup(std::ostream& out, const SetupRecord& s);
// Reads the 30 items in order, each on its own: an item that cannot be read
// (the stream ends early, a number item is not a number) leaves its field as
// it was and the reading goes on.
void ReadSetup(std::istream& in, SetupRecord& s);

// The 7 round-state lines.
void WriteRoundState(std::ostream& out, const RoundState& r);
// Reads the 7 items; the last two are optional (left as they were when the
// stream ends before them). False when one of the first five is missing or
// not a number, or when a counter is out of range: 0 <= RoundsCompleted <=
// CurrentRound <= RoundsCompleted + 1, CurrentRound <= 20, MaxPlayers 0..998,
// DoubleRole 0 or 2, LastResultsRound and CutRound 0..20. On false `r` is
// unchanged. The partner code is padded or cut to four characters.
bool ReadRoundState(std::istream& in, RoundState& r);

// --- Derived values -------------------------------------------------------

ScoringSystem ScoringSystemOf(const SetupRecord& s);
// Sets ResultValidation and HalfPoints from the setup.
void DeriveSetupValues(Tournament& t);
// The normalisation that every read of the setup applies (PointConversion
// above 1 becomes 0, no tiebreak method or UK scoring without conversion,
// win percentage needs points for won matches and duels, language 1..3,
// Capacity 998) and makes the tournament's language the current one.
void NormaliseSetup(Model& m);

// True when the round counters and the setup agree: MaxRounds 8..20,
// CurrentRound <= MaxRounds, RoundsCompleted <= RoundsPlanned <= MaxRounds.
bool RoundCountersFitSetup(const Tournament& t);

// --- Operations on the open tournament ------------------------------------

// Writes the setup to SetupPath. On failure: beep and the system's error
// text; memory unchanged; returns false.
bool SaveSetup(Model& m, Platform& p);

// SaveSetup, unless the setup file holds these very bytes already; then
// nothing is written (an enrolment saves the setup after each Enter, and
// most Enters change nothing in it). True when the file holds the setup.
bool SaveSetupUnlessOnFile(Model& m, Platform& p);

enum class SetupLoadResult {
  Loaded,
  AccessDenied,  // the system's error text was shown; Setup is unchanged
  MustStop,      // MsgTournamentSetupNotFound + MsgTheProgramMustStop shown; the caller ends the program
};
// Reads SetupPath into Setup, normalises it and derives the flags. A missing
// or unreadable file, or one whose MaxRounds is outside 8..20 or whose
// RoundsPlanned is outside 1..MaxRounds, shows MsgTournamentSetupNotFound, a line break and
// MsgTheProgramMustStop (critical, beep) and returns MustStop. Whether the round counters fit the setup is
// checked by LoadTournamentData (RoundCountersFitSetup).
SetupLoadResult LoadSetup(Model& m, Platform& p);

// Writes the round state to RoundStatePath; failure as SaveSetup.
bool SaveRoundState(Model& m, Platform& p);

// Reads RoundStatePath. Success sets TournamentOpen 1. Failure (missing,
// unreadable, malformed, out of range) beeps, shows MsgUnknownTournamentCodeOrWrong with the critical
// icon, sets TournamentOpen 0 and returns false.
bool LoadRoundState(Model& m, Platform& p);

// The partner code read from a file is a tournament code (a letter A to Z
// and 100 to 999).
bool IsTournamentCode(const std::string& code);

// --- The data-directory file ------------------------------------------------

// The data directory named in ProgramDir + "krxdir", or nullopt when the
// file is missing, unreadable or empty. Not otherwise validated.
std::optional<std::string> ReadDataDirFile(const std::string& programDir);
// Writes DataDir to ProgramDir + "krxdir". Returns "" or the system's error
// text; shows nothing (the caller decides).
std::string WriteDataDirFile(const Model& m);

}  // namespace tavrock
