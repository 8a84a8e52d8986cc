#include "players/preregistration_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/gates.h"
#include "entry_fixture.h"
#include "messages/message_names.h"
#include "messages/message_table.h"
#include "platform/code_page.h"

namespace tavrock {

using testing::EntryFixture;

namespace {

class PreRegImportTest : public EntryFixture {
 protected:
  // Imports `content` written to a file of its own. Every import ends with
  // one box, which the tests read with LastMessage().
  bool Import(const std::string& content) {
    dir.Write("club.txt", content);
    p.Answers.push_back(MsgAnswer::Ok);
    return ImportPreRegistrations(m, p, dir.Path() + "club.txt");
  }
  std::string LastMessage() const { return p.Messages.empty() ? "" : p.Messages.back().Text; }
};

const std::string Old = "\"Old One\",0,0,\" \",0\r\n";

}  // namespace

TEST_F(PreRegImportTest, InstructionsFollowTheSetup) {
  using Lines = std::vector<std::string>;
  RatingAdjusting();
  EXPECT_EQ(PreRegImportInstructions(m),
            (Lines{"", "The tournament is NOT sanctioned", "EXISTING PRE-REGISTERED PLAYERS WILL BE ERASED",
                   "", "The file must be comma-delimited", "Player record:    Name, Rating", "",
                   "The EOR character must be a Carriage Return (Chr(13))."}));
  m.T.Setup.RatingAdjusting = 0;
  Sanctioned();
  EXPECT_EQ(PreRegImportInstructions(m),
            (Lines{"", "The tournament is sanctioned", "EXISTING PRE-REGISTERED PLAYERS WILL BE ERASED", "",
                   "The file must be comma-delimited", "Player record:    Name, DCI",
                   "The EOR character must be a Carriage Return (Chr(13))."}));
  m.T.Setup.Sanctioned = 0;
  EXPECT_EQ(PreRegImportInstructions(m)[4], "Player record:    Name");
}

TEST_F(PreRegImportTest, AcceptsAndBypassesRecordByRecord) {
  Sanctioned();
  RatingAdjusting();
  dir.Write("K417delt.pre", Old);
  ASSERT_TRUE(
      Import("\"Anne Hansen\",\"12345678\",1650\r\n"
             "Bo Berg,00123,1500\r\n"          // unquoted: read as the number 123
             "\"Cy\",\"00123\",1500\r\n"       // quoted: kept as typed
             "\"Dee\",\"123456789\",1600\r\n"  // member too long
             "\"Eve\",\"12\",160\r\n"          // rating of three digits
             "\"Fay\",\"12\",16a0\r\n"         // rating not a number
             "\" A \",\"12\",1600\r\n"         // three characters as read
             "\"Gus\",\"12\"\r\n"              // one item short: passed over, not read into the next record
             "\"Hal\",\"13\",1600\r\n"));
  EXPECT_EQ(Read("delt.pre"),
            "\"Anne Hansen\",1650,0,\"12345678\",0\r\n\"Bo Berg\",1500,0,\"123\",0\r\n"
            "\"Cy\",1500,0,\"00123\",0\r\n\"A\",1600,0,\"12\",0\r\n\"Hal\",1600,0,\"13\",0\r\n");
  EXPECT_EQ(m.T.PreRegCount, 5);
  EXPECT_EQ(m.T.PreRegs[5].PlayerName, "Hal");
  EXPECT_EQ(LastMessage(),
            "5 Players successfully pre-registered\r4 records bypassed\rLine 8: \"Gus\",\"12\"\r"
            "Please check list of pre-registered players");
  EXPECT_EQ(p.Beeps, 0);
}

TEST_F(PreRegImportTest, TheRatingIsTestedAsRead) {
  RatingAdjusting();
  ASSERT_TRUE(
      Import("\"Ann\",0123\r\n"     // unquoted: read as 123, three characters
             "\"Bo\",\"0123\"\r\n"  // quoted: four digits as typed
             "\"Cy\",1600.0\r\n"    // read as 1600
             "\"Di\",016.5\r\n"     // read as 16.5: four characters, not four digits
             "\"Ed\",1600\r\n"));
  EXPECT_EQ(Read("delt.pre"), "\"Bo\",123,0,\" \",0\r\n\"Cy\",1600,0,\" \",0\r\n\"Ed\",1600,0,\" \",0\r\n");
  EXPECT_EQ(LastMessage(),
            "3 Players successfully pre-registered\r2 records bypassed\rPlease check list of pre-registered "
            "players");
}

// A control character in an item bypasses its record and names its line,
// shown with a "?" for each control character; blanks and tabs around an
// unquoted item are no part of it.
TEST_F(PreRegImportTest, ControlCharactersBypassTheirRecord) {
  std::string content = "\"An";
  content += '\0';
  content += "n\"\r\n";            // NUL
  content += "Bo\x01 Berg\r\n";    // 0x01
  content += "\"Cy\tDahl\"\r\n";   // a tab inside the name
  content += "Di\x7F\r\n";         // DEL
  content += "\tEd Frisk \t\r\n";  // tabs around it: Ed Frisk
  content += "Fay\x1F\r\n";        // 0x1F
  content += "\"Gus\"\x02\r\n";    // after the closing quote: no part of the item
  ASSERT_TRUE(Import(content));
  EXPECT_EQ(Read("delt.pre"), "\"Ed Frisk\",0,0,\" \",0\r\n\"Gus\",0,0,\" \",0\r\n");
  EXPECT_EQ(m.T.PreRegCount, 2);
  EXPECT_EQ(LastMessage(),
            "2 Players successfully pre-registered\r5 records bypassed\r"
            "Line 1: \"An?n\"\rLine 2: Bo? Berg\rLine 3: \"Cy?Dahl\"\rLine 4: Di?\rLine 6: Fay?\r"
            "Please check list of pre-registered players");
}

// The closing message quotes at most 60 characters of a named line, and at
// most ten lines.
TEST_F(PreRegImportTest, NamedLinesAreQuotedShort) {
  const std::string sixty = "\"Sixty\"," + std::string(52, 'x');
  ASSERT_EQ(sixty.size(), 60u);
  const std::string content =
      "Anne\r\n" + sixty + "\r\n" + sixty + "y\r\n\"Long\"," + std::string(5000, 'z') + "\r\n";
  ASSERT_TRUE(Import(content));
  EXPECT_EQ(LastMessage(), "1 Players successfully pre-registered\r3 records bypassed\rLine 2: " + sixty +
                               "\rLine 3: " + sixty + "...\rLine 4: \"Long\"," + std::string(53, 'z') +
                               "...\rPlease check list of pre-registered players");

  // A binary file: every line shown short, without its control characters.
  std::string binary;
  for (int line = 0; line < 12; ++line) {
    for (int i = 0; i < 300; ++i)
      binary += static_cast<char>((line * 300 + i) % 256 == 13 ? 0 : (line * 300 + i) % 256);
    binary += "\r\n";
  }
  EXPECT_FALSE(Import(binary));
  const std::string text = LastMessage();
  std::size_t lines = 0;
  for (std::size_t at = text.find("\rLine "); at != std::string::npos; at = text.find("\rLine ", at + 1)) {
    const std::size_t end = text.find('\r', at + 1);
    const std::string quoted = text.substr(at + 1, end - at - 1);
    EXPECT_LE(quoted.size(), std::string("Line 10: ").size() + 60 + 3) << quoted;
    EXPECT_EQ(std::count_if(quoted.begin(), quoted.end(), IsControlCharacter), 0) << quoted;
    ++lines;
  }
  EXPECT_EQ(lines, 10u);
  EXPECT_EQ(text.substr(text.size() - 4), "\r...");
}

TEST_F(PreRegImportTest, NamesOnlyWithLineFeedsAndBlankLines) {
  ASSERT_TRUE(Import("Anne\nBo\nX\n\n   \nCy"));
  EXPECT_EQ(Read("delt.pre"), "\"Anne\",0,0,\" \",0\r\n\"Bo\",0,0,\" \",0\r\n\"Cy\",0,0,\" \",0\r\n");
  EXPECT_EQ(LastMessage(),
            "3 Players successfully pre-registered\r1 records bypassed\rPlease check list of pre-registered "
            "players");
}

TEST_F(PreRegImportTest, ANameTooLongIsCut) {
  ASSERT_TRUE(Import("Abcdefghij Klmnopqrst Uvwxyz1234\r\n"));
  EXPECT_EQ(m.T.PreRegs[1].PlayerName, "Abcdefghij Klmnopqrst U");
}

TEST_F(PreRegImportTest, TextIsReadAsUtf8WhenItIsUtf8) {
  ASSERT_TRUE(Import("J\xC3\xBCrgen M\xC3\xBCller\r\n\xC5\x81ukasz\r\n"));
  EXPECT_EQ(m.T.PreRegs[1].PlayerName, "J\xFCrgen M\xFCller");
  EXPECT_EQ(m.T.PreRegs[2].PlayerName, "?ukasz");  // no such letter in the code page
  ASSERT_TRUE(Import("J\xFCrgen\r\n"));            // Windows-1252 as it stands
  EXPECT_EQ(m.T.PreRegs[1].PlayerName, "J\xFCrgen");
  EXPECT_EQ(Read("delt.pre"), "\"J\xFCrgen\",0,0,\" \",0\r\n");
}

TEST_F(PreRegImportTest, AtMostCapacityRecords) {
  std::string content;
  for (int i = 1; i <= 1000; ++i) content += "\"Player " + std::to_string(i) + "\"\r\n";
  ASSERT_TRUE(Import(content));
  EXPECT_EQ(m.T.PreRegCount, 998);
  EXPECT_EQ(LastMessage(),
            "998 Players successfully pre-registered\r2 records bypassed\r"
            "Please check list of pre-registered players");
  content.clear();
  for (int i = 1; i <= 998; ++i) content += "\"Player " + std::to_string(i) + "\"\r\n";
  ASSERT_TRUE(Import(content));
  EXPECT_EQ(LastMessage(),
            "998 Players successfully pre-registered\rPlease check list of pre-registered players");
}

TEST_F(PreRegImportTest, AnEmptyFileChangesNothing) {
  dir.Write("K417delt.pre", Old);
  m.T.PreRegCount = 1;
  EXPECT_FALSE(Import(""));
  EXPECT_EQ(LastMessage(), "\rNo records pre-registered, 0 records bypassed");
  EXPECT_EQ(Read("delt.pre"), Old);
  EXPECT_EQ(m.T.PreRegCount, 1);
  EXPECT_FALSE(Import("X\r\n"));
  EXPECT_EQ(LastMessage(), "\rNo records pre-registered, 1 records bypassed");
}

TEST_F(PreRegImportTest, AMissingFileChangesNothing) {
  dir.Write("K417delt.pre", Old);
  p.Expect(GetMessage(MsgFileNotFoundOrDrive, 1));
  EXPECT_FALSE(ImportPreRegistrations(m, p, dir.Path() + "nothing.txt"));
  EXPECT_EQ(LastMessage(), GetMessage(MsgFileNotFoundOrDrive, 1));
  EXPECT_TRUE(p.Messages.back().Beep);
  EXPECT_EQ(Read("delt.pre"), Old);
}

TEST_F(PreRegImportTest, GatesOfTheMenuCommand) {
  const Gates gates = PreRegImportGates();
  EXPECT_EQ(FirstFailingGate(m, gates), nullptr);
  m.T.Round.CurrentRound = 1;
  ASSERT_NE(FirstFailingGate(m, gates), nullptr);
  EXPECT_EQ(FirstFailingGate(m, gates)->Message, MsgYouCanNotPreRegister_107);
  EXPECT_FALSE(FirstFailingGate(m, gates)->Beep);
  m.T.Round.CurrentRound = 0;
  m.T.Round.DoubleRole = 2;
  EXPECT_EQ(FirstFailingGate(m, gates)->Message, MsgSorryPreRegistrationForTournament);
  m.T.TournamentOpen = 0;
  EXPECT_EQ(FirstFailingGate(m, gates)->Message, MsgNoActiveTournamentLoaded);
}

}  // namespace tavrock
