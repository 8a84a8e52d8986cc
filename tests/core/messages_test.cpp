/*
 * Checks what the message functions hand to the platform, as ScriptedPlatform records it: text,
 * title, icon and beep, and the answer that comes back. Tests announce boxes with Expect before
 * the call and queue the reply to a question in Answers.
 */
#include "core/messages.h"

#include <gtest/gtest.h>

#include "messages/message_names.h"
#include "messages/message_table.h"
#include "scripted_platform.h"

namespace tavrock {

TEST(Messages, ShowInTheCurrentLanguageWithTheGivenTitle) {
  Model m;
  // A new model has language 1, so 2 shows that text and title both follow the model.
  m.Language = 2;
  ScriptedPlatform p;
  p.Expect(GetMessage(MsgFileOfPlayersNotFound, 2));
  p.Expect(GetMessage(MsgNoActiveTournamentLoaded, 2));
  ShowMsg(m, p, MsgFileOfPlayersNotFound, MsgIcon::Critical, MsgButtons::Ok, true, MsgCantOpenTournament);
  ShowMsg(m, p, MsgNoActiveTournamentLoaded);
  ASSERT_EQ(p.Messages.size(), 2u);
  EXPECT_EQ(p.Messages[0].Text, GetMessage(MsgFileOfPlayersNotFound, 2));
  EXPECT_EQ(p.Messages[0].Title, GetMessage(MsgCantOpenTournament, 2));
  EXPECT_EQ(p.Messages[0].Icon, MsgIcon::Critical);
  EXPECT_TRUE(p.Messages[0].Beep);
  // With the optional arguments left out, the box carries the program title and stays silent.
  EXPECT_EQ(p.Messages[1].Title, "Tavrock 2.33");
  EXPECT_FALSE(p.Messages[1].Beep);
  EXPECT_EQ(Msg(m, MsgNoActiveTournamentLoaded), GetMessage(MsgNoActiveTournamentLoaded, 2));
}

TEST(Messages, SystemErrorBeepsAndShowsTheText) {
  Model m;
  ScriptedPlatform p;
  p.Expect("No space left on device");
  ShowSystemError(m, p, "No space left on device");
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text, "No space left on device");
  EXPECT_TRUE(p.Messages[0].Beep);
  EXPECT_EQ(p.Beeps, 1);
}

TEST(Messages, QuestionReturnsTheAnswer) {
  Model m;
  ScriptedPlatform p;
  p.Answers.push_back(MsgAnswer::No);
  EXPECT_EQ(ShowText(m, p, "Open another tournament?", MsgIcon::Question, MsgButtons::YesNoCancel),
            MsgAnswer::No);
}

}  // namespace tavrock
