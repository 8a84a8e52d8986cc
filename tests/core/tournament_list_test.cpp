/*
 * Checks how a directory of files becomes the rows and hint of the tournament list. The file name
 * test comes first, since it decides which files yield a row. The other tests each fill a
 * temporary directory, or name a missing one, and compare the resulting list with the expected
 * texts for the language number passed in.
 */
#include "core/tournament/tournament_list.h"

#include <gtest/gtest.h>

#include "file_fixture.h"
#include "messages/message_names.h"
#include "messages/message_table.h"

namespace tavrock {
namespace {

TEST(TournamentList, SetupFileNames) {
  struct Case {
    const char* name;
    bool setup;
  };
  // A match is one letter, three digits, then "fast.dat", in either case and with nothing after
  // it. "AB12fast.dat" fails at its second character, "K4171fast.dat" has one digit too many.
  const Case cases[] = {
      {"K417fast.dat", true},
      {"k417FAST.DAT", true},
      {"Z999Fast.Dat", true},
      {"K417delt.dat", false},
      {"AB12fast.dat", false},
      {"1234fast.dat", false},
      {"K4171fast.dat", false},
      {"K41fast.dat", false},
      {"K417fast.dat~", false},
      {"K417fast.da", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSetupFileName(c.name), c.setup) << c.name;
}

TEST(TournamentList, OneRowPerCodeInNameOrderAmongStrayFiles) {
  testing::TempDir dir;
  dir.Write("K417fast.dat", "\"Summer Open\"\r\n\" \"\r\n8\r\n");
  dir.Write("k100FAST.DAT", "\"Winter Cup\"\r\n");
  dir.Write("K417FAST.DAT", "\"Same code, other case\"\r\n");
  dir.Write("K417delt.dat", "1,\"A player\"\r\n");
  dir.Write("AB12fast.dat", "\"Not a code\"\r\n");
  dir.Write("K4171fast.dat", "\"Too long\"\r\n");
  dir.Write("notes.txt", "x");
  dir.MakeUnreadable("B200fast.dat");  // a directory: not a file, not listed

  TournamentList list = BuildTournamentList(dir.Path(), 1);
  // ASSERT stops the test here, so a short list is never indexed out of range below.
  ASSERT_EQ(list.Rows.size(), 2u);
  EXPECT_EQ(list.Rows[0], "K100 Winter Cup");
  // The exact name sorts before its other-case twin when names are equal
  // without regard to case: "K417FAST.DAT" < "K417fast.dat".
  EXPECT_EQ(list.Rows[1], "K417 Same code, other case");
  EXPECT_TRUE(list.HasTournaments);
  EXPECT_TRUE(list.HintVisible);
  // With tournaments listed, the hint is indented by ten spaces and set at size 10; without any,
  // it is unindented at size 8.
  EXPECT_EQ(list.Hint, std::string(10, ' ') + GetMessage(MsgDblClickToOpenATournament, 1));
  EXPECT_EQ(list.HintFontSize, 10);
}

TEST(TournamentList, UnreadableNameGivesTheCodeAlone) {
  testing::TempDir dir;
  dir.Write("C300fast.dat", "");
  TournamentList list = BuildTournamentList(dir.Path(), 1);
  ASSERT_EQ(list.Rows.size(), 1u);
  // A row is code, space, name, so an empty file still leaves the trailing space.
  EXPECT_EQ(list.Rows[0], "C300 ");
}

TEST(TournamentList, FilesButNoTournament) {
  testing::TempDir dir;
  dir.Write("readme.txt", "x");
  TournamentList list = BuildTournamentList(dir.Path(), 2);
  ASSERT_EQ(list.Rows.size(), 1u);
  EXPECT_EQ(list.Rows[0], GetMessage(MsgNoTournamentFiles, 2));
  EXPECT_FALSE(list.HasTournaments);
  EXPECT_TRUE(list.HintVisible);
  EXPECT_EQ(list.Hint, GetMessage(MsgCreateANewTournamentFrom, 2));
  EXPECT_EQ(list.HintFontSize, 8);
}

TEST(TournamentList, NoFilesAtAll) {
  testing::TempDir dir;
  // A subdirectory does not count as a file, so the result is "No files" and not the row for files
  // without a tournament.
  dir.MakeUnreadable("subdirectory");
  TournamentList list = BuildTournamentList(dir.Path(), 1);
  ASSERT_EQ(list.Rows.size(), 1u);
  EXPECT_EQ(list.Rows[0], "No files");
  EXPECT_FALSE(list.HintVisible);
}

TEST(TournamentList, MissingDirectoryIsADirectoryWithoutFiles) {
  TournamentList list = BuildTournamentList("/nonexistent-tavrock-directory/", 1);
  ASSERT_EQ(list.Rows.size(), 1u);
  EXPECT_EQ(list.Rows[0], GetMessage(MsgNoFiles, 1));
}

}  // namespace
}  // namespace tavrock
