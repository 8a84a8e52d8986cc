// The playoff file's one reader and writer, and the seeding list.

#include "results/playoff/playoff_files.h"

#include <gtest/gtest.h>

#include <sstream>

#include "playoff_fixture.h"

namespace tavrock {
namespace {

using testing::PlayoffFileText;
using testing::PlayoffFixture;

// Checks how the playoff grid and the seeding list pass between text and memory, and that memory
// stays as it was when the text is bad. The grid is written and read back through streams, then
// loaded from the tournament's directory, where the outcome is loaded, missing or malformed. The
// playoff's state is worked out from that file and the round counter, so its test changes only
// those two and asks again. The texts to load come from the fixture's own writer, which is
// separate from the code under test.
TEST(PlayoffFileTest, WritesAll193LinesAndReadsThemBack) {
  PlayoffGrid g;
  g.at(1, 1) = 1;
  g.at(1, 2) = 5;
  g.at(16, 12) = 9;
  std::ostringstream out;
  WritePlayoffFile(out, 16, g);
  const std::string text = out.str();
  // One line for the size and 16 slots of 12 columns: 1 + 16 * 12 = 193. Slot 1's columns come
  // first, which is why 1 and 5 follow the size directly.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 193);
  EXPECT_EQ(text.substr(0, 13), "16\r\n1\r\n5\r\n0\r\n");
  EXPECT_EQ(text.substr(text.size() - 3), "9\r\n");

  std::istringstream in(text);
  int size = 0;
  PlayoffGrid read;
  // The 5 is the highest player number accepted. Player 5 in column 2 just fits, and the 9 in
  // column 12 passes because that column holds a score.
  ASSERT_TRUE(ReadPlayoffFile(in, 5, size, read));
  EXPECT_EQ(size, 16);
  EXPECT_EQ(read.cells, g.cells);
}

// Broken files leave PlayoffSize and the grid of memory as they were.
TEST(LoadPlayoffGridTest, BrokenFilesChangeNothing) {
  const std::string good = PlayoffFileText(4, {{1, 1, 1}, {1, 2, 6}, {2, 2, 5}, {1, 3, 2}});
  // Columns run in threes of match number, player and score: (3, 5) is a player, (1, 3) a score
  // and (1, 4) a match number.
  const std::vector<std::pair<const char*, std::string>> table{
      {"cut off", good.substr(0, good.size() / 2)},
      {"no size", ""},
      {"size 5", PlayoffFileText(5, {})},
      {"size 0", PlayoffFileText(0, {})},
      {"size 32", PlayoffFileText(32, {})},
      {"player above N", PlayoffFileText(4, {{1, 2, 7}})},
      {"negative player", PlayoffFileText(4, {{3, 5, -1}})},
      {"score 10", PlayoffFileText(4, {{1, 3, 10}})},
      {"match number 17", PlayoffFileText(4, {{1, 4, 17}})},
      {"a letter", "4\r\nx\r\n" + good.substr(5)},
      {"a fraction", "4\r\n1.5\r\n" + good.substr(5)},
  };
  for (const auto& [name, text] : table) {
    PlayoffFixture f({1, 2, 3, 4, 5, 6});
    f.Dir.Write("P100elim.dat", text);
    // No broken file has size 8 or a 3 in this cell, so a partial load would show.
    f.M.T.PlayoffSize = 8;
    f.M.T.Playoff.at(2, 2) = 3;
    const PlayoffGrid before = f.M.T.Playoff;
    EXPECT_EQ(LoadPlayoffGrid(f.M), PlayoffLoadResult::Malformed) << name;
    EXPECT_EQ(f.M.T.PlayoffSize, 8) << name;
    EXPECT_EQ(f.M.T.Playoff.cells, before.cells) << name;
    EXPECT_EQ(f.PlayoffFile(), text) << name;
  }
}

TEST(LoadPlayoffGridTest, AWholeFileIsTakenOverAMissingOneIsNot) {
  PlayoffFixture f({1, 2, 3, 4, 5, 6});
  f.M.T.PlayoffSize = 8;
  EXPECT_EQ(LoadPlayoffGrid(f.M), PlayoffLoadResult::Missing);
  EXPECT_EQ(f.M.T.PlayoffSize, 8);
  // The name is in upper case here, and the file must still be found.
  f.Dir.Write("P100ELIM.DAT", PlayoffFileText(4, {{1, 1, 1}, {1, 2, 6}, {2, 2, 5}, {1, 3, 2}}));
  EXPECT_EQ(LoadPlayoffGrid(f.M), PlayoffLoadResult::Loaded);
  EXPECT_EQ(f.M.T.PlayoffSize, 4);
  EXPECT_EQ(f.M.T.Playoff.at(1, 2), 6);
  EXPECT_EQ(f.M.T.Playoff.at(1, 3), 2);
  EXPECT_EQ(f.M.T.Playoff.at(2, 2), 5);
}

TEST(PlayoffStateTest, FollowsTheFileAndThePhase) {
  PlayoffFixture f({1, 2, 3, 4});
  EXPECT_EQ(PlayoffStateOf(f.M), PlayoffState::None);
  // A grid of zeros already counts as paired.
  f.Dir.Write("P100elim.dat", PlayoffFileText(4, {}));
  EXPECT_EQ(PlayoffStateOf(f.M), PlayoffState::Paired);
  f.M.T.Round.RoundsCompleted = 2;
  EXPECT_EQ(PlayoffStateOf(f.M), PlayoffState::Provisional);
  DeletePlayoffFile(f.M);
  EXPECT_EQ(PlayoffStateOf(f.M), PlayoffState::None);
  DeletePlayoffFile(f.M);  // a missing file is no error
}

TEST(SeedingListTest, ReadsQuotedAndBareNumbers) {
  // Both forms occur: the pairing writes the numbers in quotes, an exchange writes them bare. The
  // comma inside the quoted name must not split it.
  std::istringstream in("\"By standings\"\r\n\"1\",\"3\",\"Ann, B\"\r\n4,6,\"Cy\"\r\n");
  SeedingList list;
  ASSERT_TRUE(ReadSeedingList(in, list));
  EXPECT_EQ(list.Method, "By standings");
  ASSERT_EQ(list.Entries.size(), 2u);
  EXPECT_EQ(list.Entries[0].Seed, 1);
  EXPECT_EQ(list.Entries[0].PlayerNo, 3);
  EXPECT_EQ(list.Entries[0].Name, "Ann, B");
  EXPECT_EQ(list.Entries[1].Seed, 4);
  EXPECT_EQ(list.Entries[1].PlayerNo, 6);
}

TEST(SeedingListTest, BrokenListsAreRefused) {
  // Seventeen well-formed entries, one more than the largest bracket holds, so only their count is
  // wrong.
  std::string seventeen = "\"By standings\"\r\n";
  for (int i = 1; i <= 17; ++i) seventeen += std::to_string(i) + "," + std::to_string(i) + ",\"P\"\r\n";
  for (const std::string& text :
       {std::string(""), std::string("\"M\"\r\n1,2\r\n"), std::string("\"M\"\r\nx,2,\"P\"\r\n"), seventeen}) {
    std::istringstream in(text);
    SeedingList list;
    // Three of the four texts have a readable method line before the error, so the list may be
    // filled only once everything has been read.
    list.Method = "kept";
    EXPECT_FALSE(ReadSeedingList(in, list)) << text;
    EXPECT_EQ(list.Method, "kept");
  }
}

}  // namespace
}  // namespace tavrock
