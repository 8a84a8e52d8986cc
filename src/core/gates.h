#pragma once
// The preconditions of a command as data: each gate is a test of the model
// and the refusal that is shown when the test fails. A menu command and the
// buttons of its window check the same list, so a button that acts on a
// state which may have changed while the window was open refuses as the
// command would.

#include <functional>
#include <string>
#include <vector>

#include "core/model.h"
#include "platform/platform.h"

namespace tavrock {

struct Gate {
  std::function<bool(const Model&)> Passes = {};
  int Message = 0;  // the catalogue entry shown when the test fails
  MsgIcon Icon = MsgIcon::None;
  bool Beep = false;
  // When set, the refusal's text is composed from the model instead (a
  // message with a number in it, two entries on two lines, ...).
  std::function<std::string(const Model&)> Text = {};
};
using Gates = std::vector<Gate>;

// Tests the gates in order. The first that fails shows its refusal and the
// answer is false; true when every gate passes (nothing is shown).
bool PassesGates(const Model& m, Platform& p, const Gates& gates);

// The first failing gate, or nullptr: for tests and for callers that refuse
// in their own way.
const Gate* FirstFailingGate(const Model& m, const Gates& gates);

// The gates most commands share. The last three refuse with their own
// message also when no tournament is open.
Gate TournamentOpenGate();    // "No active tournament loaded"
Gate PlayersEnrolledGate();   // "No players enrolled yet"
Gate SanctionedGate();        // "This tournament is not registered as sanctioned"
Gate PointConversionGate();   // "Not applicable for Point Score Systems"
Gate MatchProgramGate();      // "No match program yet" (prints, result entry)
Gate MatchProgramViewGate();  // "There is no match program yet" (views)
Gate RoundCompletedGate();    // "No rounds completed yet"

}  // namespace tavrock
