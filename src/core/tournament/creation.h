#pragma once
// Tournament creation: the code draw, the chain of input boxes, the summary
// and the writing of the new tournament's setup and round-state files (both
// tournaments' for a double). The creation window frmCreate calls these in
// its three stages; the new tournament is not opened.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/model.h"
#include "core/tournament/setup_rules.h"
#include "platform/platform.h"

namespace tavrock {

// What creation has gathered so far.
struct CreationState {
  std::string Code;                  // the tournament code
  std::string PartnerCode = "    ";  // the second code of a double; the code itself when single
  bool Double = false;
  int MaxPlayers = 0;
  CreationOptions Options;
};

// The codes of `dir` (ending in "/") that have a round-state file, upper case.
std::set<std::string> UsedTournamentCodes(const std::string& dir);

// Draws a code: a letter Int(26r + 65) and a number Int(900r' + 100), again
// while the code is in `used` or equals `avoid`. After many draws in a full
// directory it takes the first free code in order; nullopt when every code
// is used.
std::optional<std::string> DrawFreeTournamentCode(Platform& p, const std::set<std::string>& used,
                                                  const std::string& avoid);

// Seeds the random generator, draws the code, blanks the tournament and asks
// the name. False when creation was abandoned (an empty name, or no free
// code: the message was shown); the caller shows the selection window.
bool StartTournamentCreation(Model& m, Platform& p, CreationState& c);

// The window's check boxes at OK.
struct CreationChecks {
  bool Sanctioned = false;
  bool RatingAdjusting = false;
  bool Double = false;
  bool PointConversion = false;
  bool UkScoring = false;
};

// OK: the options, the second code, maximum rounds, the sanctioned event and
// staff, maximum players. False when creation was abandoned.
bool TakeCreationOptions(Model& m, Platform& p, CreationState& c, const CreationChecks& checks);

// The summary lines printed after OK.
std::vector<std::string> CreationSummaryLines(const Model& m, const CreationState& c);

// Accept: asks the number system name and the tiebreaker method, then writes
// the setup files before the round-state files (a round-state file marks its
// code as used). A failed write has shown the system's error text; what was
// written for the new codes is removed again and false is returned. On
// success the completion message is shown and true returned.
bool AcceptTournamentCreation(Model& m, Platform& p, CreationState& c);

// Abandoning: the name is emptied; nothing has been written.
void AbandonTournamentCreation(Model& m, CreationState& c);

}  // namespace tavrock
