// The scripted platform the tests run on is strict: a box no test scripted,
// or an answer queued and never asked for, fails the running test with the
// box's text. These tests catch those failures to show they happen.
#include "scripted_platform.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tavrock {
namespace {

MsgAnswer Ask(ScriptedPlatform& p, const std::string& text, MsgButtons buttons = MsgButtons::Ok) {
  return p.MessageBox(text, "Title", MsgIcon::None, buttons, false);
}

TEST(ScriptedPlatform, AScriptedBoxPassesWithItsAnswer) {
  ScriptedPlatform p;
  p.Expect("Setup successfully saved");
  p.Expect("Delete the round?", MsgAnswer::No);
  p.Answers.push_back(MsgAnswer::Cancel);  // a bare answer fits any box
  EXPECT_EQ(Ask(p, "Setup successfully saved"), MsgAnswer::Ok);
  EXPECT_EQ(Ask(p, "Delete the round?", MsgButtons::YesNo), MsgAnswer::No);
  EXPECT_EQ(Ask(p, "Anything", MsgButtons::OkCancel), MsgAnswer::Cancel);
  EXPECT_EQ(p.MessageTexts(),
            (std::vector<std::string>{"Setup successfully saved", "Delete the round?", "Anything"}));
  EXPECT_TRUE(p.Unused().empty());
}

// An OK box the test did not script fails it, with the text on one line;
// the code goes on as if OK was pressed.
TEST(ScriptedPlatform, AnUnscriptedOkBoxFailsWithItsText) {
  ScriptedPlatform p;
  MsgAnswer answer = MsgAnswer::Cancel;
  EXPECT_NONFATAL_FAILURE(answer = Ask(p, "Results deleted\rRound 1"),
                          "unscripted message box: Results deleted\\rRound 1");
  EXPECT_EQ(answer, MsgAnswer::Ok);
  EXPECT_EQ(p.MessageTexts(), std::vector<std::string>{"Results deleted\rRound 1"});
}

// A question nobody answered has no answer to go on with: the test fails and
// the code is stopped.
TEST(ScriptedPlatform, AnUnscriptedQuestionFailsAndStopsTheCode) {
  ScriptedPlatform p;
  EXPECT_NONFATAL_FAILURE(EXPECT_THROW(Ask(p, "Delete the round?", MsgButtons::YesNo), UnscriptedInteraction),
                          "unscripted message box: Delete the round?");
  EXPECT_NONFATAL_FAILURE(EXPECT_THROW(p.InputBox("Number of rounds", "", ""), UnscriptedInteraction),
                          "unscripted input box: Number of rounds");
}

TEST(ScriptedPlatform, AnAnswerQueuedForAnotherQuestionFailsWithBothTexts) {
  ScriptedPlatform p;
  p.Expect("Please confirm a NEW DRAW of round 2", MsgAnswer::Ok);
  EXPECT_NONFATAL_FAILURE(Ask(p, "Too few active players", MsgButtons::OkCancel),
                          "message box \"Too few active players\" took the answer queued for \"Please "
                          "confirm a NEW DRAW of round 2\"");
}

// What is still queued when the platform goes fails the test, each item with
// the question it was meant for; Reset checks the same for a table of cases.
TEST(ScriptedPlatform, WhatIsLeftQueuedFailsAtTearDown) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedPlatform p;
        p.Expect("Setup successfully saved");
      },
      "queued but never asked for: answer OK to \"Setup successfully saved\"");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedPlatform p;
        p.Inputs.push_back(std::string("8"));
      },
      "queued but never asked for: input \"8\"");
  ScriptedPlatform p;
  p.Expect("Delete the round?", MsgAnswer::Yes);
  EXPECT_NONFATAL_FAILURE(p.Reset(), "queued but never asked for: answer Yes to \"Delete the round?\"");
  EXPECT_TRUE(p.Unused().empty());  // afresh: the destructor finds nothing more
}

// A test cut short by an exception leaves its later answers unused: that
// says nothing new, so the platform adds no failure of its own.
TEST(ScriptedPlatform, AnExceptionOnItsWayOutAddsNoFailure) {
  EXPECT_THROW(
      {
        ScriptedPlatform p;
        p.Expect("Setup successfully saved");
        throw std::runtime_error("cut short");
      },
      std::runtime_error);
}

}  // namespace
}  // namespace tavrock
