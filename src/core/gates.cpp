/*
 * Runs a list of preconditions against the model and turns the first failure into a message box.
 * PassesGates leaves the verdict to FirstFailingGate and adds only the display, so both agree on
 * the same list and model. The functions at the end build ready-made gates for such lists.
 */
#include "core/gates.h"

#include "core/messages.h"
#include "core/tournament_phase.h"
#include "messages/message_names.h"

namespace tavrock {

const Gate* FirstFailingGate(const Model& m, const Gates& gates) {
  // A gate without a test counts as passed. The result points into the caller's vector, so it must
  // not outlive or survive a resize of it.
  for (const Gate& gate : gates)
    if (gate.Passes && !gate.Passes(m)) return &gate;
  return nullptr;
}

bool PassesGates(const Model& m, Platform& p, const Gates& gates) {
  const Gate* failed = FirstFailingGate(m, gates);
  if (failed == nullptr) return true;
  if (failed->Text)
    ShowText(m, p, failed->Text(m), failed->Icon, MsgButtons::Ok, failed->Beep);
  else
    ShowMsg(m, p, failed->Message, failed->Icon, MsgButtons::Ok, failed->Beep);
  return false;
}

Gate TournamentOpenGate() { return {IsTournamentOpen, MsgNoActiveTournamentLoaded}; }
Gate PlayersEnrolledGate() { return {HasPlayers, MsgNoPlayersEnrolledYet}; }
Gate SanctionedGate() { return {IsSanctioned, MsgThisTournamentIsNotRegistered}; }
Gate PointConversionGate() { return {UsesPointConversion, MsgNotApplicableForPointScore}; }
Gate MatchProgramGate() {
  return {[](const Model& m) { return IsTournamentOpen(m) && HasMatchProgram(m); }, MsgNoMatchProgramYet};
}
Gate MatchProgramViewGate() {
  return {[](const Model& m) { return IsTournamentOpen(m) && HasMatchProgram(m); }, MsgThereIsNoMatchProgram};
}
Gate RoundCompletedGate() {
  return {[](const Model& m) { return IsTournamentOpen(m) && HasCompletedRound(m); },
          MsgNoRoundsCompletedYet};
}

}  // namespace tavrock
