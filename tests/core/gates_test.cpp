/*
 * Checks that a gate list is tested in order, stops at the first gate that fails and shows that
 * gate's message. The model and the scripted platform are shared by the calls within a test, so
 * message and test counts add up from one call to the next.
 */
#include "core/gates.h"

#include <gtest/gtest.h>

#include "core/messages.h"
#include "core/tournament_phase.h"
#include "messages/message_names.h"
#include "messages/message_table.h"
#include "scripted_platform.h"

namespace tavrock {
namespace {

TEST(Gates, TheFirstFailingGateIsShownAndTheRestAreNotTested) {
  Model m;
  ScriptedPlatform p;
  int laterTests = 0;
  // The second gate always passes and counts its own runs, which reveals whether it was reached.
  const Gates gates = {
      TournamentOpenGate(),
      {[&laterTests](const Model&) { return ++laterTests > 0; }, MsgThisTournamentIsNotRegistered}};
  p.Expect(GetMessage(MsgNoActiveTournamentLoaded, 1));
  EXPECT_FALSE(PassesGates(m, p, gates));
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text, GetMessage(MsgNoActiveTournamentLoaded, 1));
  EXPECT_EQ(laterTests, 0);
  m.T.TournamentOpen = 1;
  EXPECT_TRUE(PassesGates(m, p, gates));
  EXPECT_EQ(laterTests, 1);
  EXPECT_EQ(p.Messages.size(), 1u);
  // This call runs the counting gate once more, so laterTests has to be checked before it.
  EXPECT_EQ(FirstFailingGate(m, gates), nullptr);
}

TEST(Gates, AComposedRefusalWithItsBeepAndTheCurrentLanguage) {
  Model m;
  m.Language = 2;
  ScriptedPlatform p;
  // The message number is 0 here; the text comes from the last function, which reads the language
  // from the model it is given.
  const Gate composed{[](const Model&) { return false; }, 0, MsgIcon::Exclamation, true,
                      [](const Model& model) {
                        return Msg(model, MsgTooFewActivePlayersFor) + "16" + Msg(model, MsgPlayersIsMinimum);
                      }};
  p.Expect(GetMessage(MsgTooFewActivePlayersFor, 2) + "16" + GetMessage(MsgPlayersIsMinimum, 2));
  EXPECT_FALSE(PassesGates(m, p, {composed}));
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text,
            GetMessage(MsgTooFewActivePlayersFor, 2) + "16" + GetMessage(MsgPlayersIsMinimum, 2));
  EXPECT_TRUE(p.Messages[0].Beep);
  EXPECT_EQ(p.Messages[0].Icon, MsgIcon::Exclamation);
}

}  // namespace
}  // namespace tavrock
