// The seeding of the playoff: the seed order, the pairing of a single
// tournament with its files, the refusals, a failed write, the exchange of
// two players, and the winners' rule of the second tournament of a double.

#include "results/playoff/playoff_pairing.h"

#include <gtest/gtest.h>

#include <tuple>

#include "core/files/setup_files.h"
#include "playoff_fixture.h"
#include "row_names.h"

namespace tavrock {
namespace {

using testing::Cell;
using testing::PlayoffFileText;
using testing::PlayoffFixture;

// Follows the seeding of a playoff from the standings to the three places that must agree: the
// grid in memory, the playoff file and the seeding list. Pairing skips dropped players, fills the
// slots in seed order and returns display rows. An exchange takes those rows back and marks the
// first chosen player in them, so it needs two calls on the same rows. Refusals and failed writes
// are checked by planting old values and finding them again. In the second tournament of a double
// the qualifiers come from combined totals, and the winners' rule may bring in others.
const std::string kSep = " --------------------------------";

// Neighbouring slots meet, and their seeds add up to the size plus one: for 8 these are 1 + 8, 5 +
// 4, 3 + 6 and 7 + 2. Seed 1 has the first slot and seed 2 the last, which keeps them in opposite
// halves. A size without a bracket, or a slot past the size, gives 0.
TEST(PlayoffSeedOrderTest, EachSizeInSlotOrder) {
  const std::vector<std::pair<int, std::vector<int>>> table{
      {4, {1, 4, 3, 2}},
      {8, {1, 8, 5, 4, 3, 6, 7, 2}},
      {16, {1, 16, 9, 8, 5, 12, 13, 4, 3, 14, 11, 6, 7, 10, 15, 2}},
  };
  for (const auto& [size, seeds] : table) {
    std::vector<int> actual;
    for (int k = 1; k <= size; ++k) actual.push_back(PlayoffSeedOrder(size, k));
    EXPECT_EQ(actual, seeds) << size;
  }
  EXPECT_EQ(PlayoffSeedOrder(5, 1), 0);
  EXPECT_EQ(PlayoffSeedOrder(4, 5), 0);
}

TEST(PairingRowsTest, SeedNumberAndNameInTheirColumns) {
  EXPECT_EQ(kSep.size(), 33u);
  EXPECT_EQ(PairingSeparatorRow(), kSep);
  // The seed is padded to three columns, as is the number. The blank in column 4 is where an
  // exchange puts its asterisk.
  EXPECT_EQ(PairingPlayerRow(12, 345, "Anna"), " 12 (345) Anna");
  EXPECT_EQ(PairingPlayerRow(1, 7, "Bo"), "  1 (  7) Bo");
}

// Six players ranked 3, 1, 5, 2, 6, 4; player 5 has dropped out.
struct SixPlayers : PlayoffFixture {
  SixPlayers() : PlayoffFixture({3, 1, 5, 2, 6, 4}) { Drop(5); }
};

TEST(BuildPlayoffPairingTest, FourOfAStandingsWithADroppedPlayer) {
  PlayoffFixture f({3, 1, 5, 2, 6, 4});
  f.Drop(5);
  const PairingOutcome out = BuildPlayoffPairing(f.M, f.P, "4");
  ASSERT_EQ(out.Result, PairingResult::Paired);
  // Qualifiers 3, 1, 2, 6 are seeds 1 to 4; slots hold seeds 1, 4, 3, 2.
  EXPECT_EQ(out.ListRows, (std::vector<std::string>{kSep, "  1 (  3) Player 3", "  4 (  6) Player 6", kSep,
                                                    "  3 (  2) Player 2", "  2 (  1) Player 1", kSep}));
  EXPECT_EQ(f.M.T.PlayoffSize, 4);
  // Column 1 numbers matches 1 and 2 at their upper slots 1 and 3, and column 2 holds the players.
  // Column 4 already has the next stage's matches 3 and 4, whose players are still 0.
  EXPECT_EQ(f.PlayoffFile(),
            PlayoffFileText(
                4, {{1, 1, 1}, {1, 2, 3}, {2, 2, 6}, {3, 1, 2}, {3, 2, 2}, {4, 2, 1}, {1, 4, 3}, {3, 4, 4}}));
  // The lines follow the slots, not the seeds, and the pairing writes seed and number in quotes.
  EXPECT_EQ(f.SeedingFile(),
            "\"By standings\"\r\n\"1\",\"3\",\"Player 3\"\r\n\"4\",\"6\",\"Player 6\"\r\n"
            "\"3\",\"2\",\"Player 2\"\r\n\"2\",\"1\",\"Player 1\"\r\n");
  EXPECT_TRUE(f.P.Messages.empty());
  EXPECT_EQ(f.P.Beeps, 0);
}

TEST(BuildPlayoffPairingTest, SixteenSetsTheMatchNumbersOfEveryStage) {
  std::vector<int> order;
  for (int p = 1; p <= 20; ++p) order.push_back(p);
  PlayoffFixture f(order);
  ASSERT_EQ(BuildPlayoffPairing(f.M, f.P, "16").Result, PairingResult::Paired);
  const PlayoffGrid& g = f.M.T.Playoff;
  for (int k = 1; k <= 16; ++k) {
    // A match is numbered at its upper slot only: slot 15 gives (15 + 1) / 2 = 8, and slot 16
    // below it holds 0.
    EXPECT_EQ(g.at(k, 1), k % 2 == 1 ? (k + 1) / 2 : 0) << k;
    EXPECT_EQ(g.at(k, 2), PlayoffSeedOrder(16, k)) << k;  // player p is seed p here
  }
  // Match numbers run on from stage to stage: 1 to 8, 9 to 12, 13 and 14, then 15 and 16. Later
  // stages use the odd slots from the top, so four matches stand at 1, 3, 5 and 7; the zeros check
  // a slot between them and the first one past them.
  EXPECT_EQ((std::vector<int>{g.at(1, 4), g.at(3, 4), g.at(5, 4), g.at(7, 4), g.at(2, 4), g.at(9, 4)}),
            (std::vector<int>{9, 10, 11, 12, 0, 0}));
  EXPECT_EQ((std::vector<int>{g.at(1, 7), g.at(3, 7), g.at(5, 7)}), (std::vector<int>{13, 14, 0}));
  EXPECT_EQ((std::vector<int>{g.at(1, 10), g.at(3, 10), g.at(5, 10)}), (std::vector<int>{15, 16, 0}));
}

TEST(BuildPlayoffPairingTest, EightWithTheEighthActivePlayerOnTheLastPosition) {
  // Players 9 and 10, on positions 4 and 9, drop out. The search for eight qualifiers must
  // therefore run to position 10 to reach player 8; stopping one position early would find only
  // seven.
  PlayoffFixture f({1, 2, 3, 9, 4, 5, 6, 7, 10, 8});
  f.Drop(9);
  f.Drop(10);
  const PairingOutcome out = BuildPlayoffPairing(f.M, f.P, "8");
  ASSERT_EQ(out.Result, PairingResult::Paired);
  EXPECT_EQ(out.ListRows[2], "  8 (  8) Player 8");
  EXPECT_TRUE(f.P.Messages.empty());
}

// The refusals leave memory and both files as they were.
class PairingRefusalTest
    : public ::testing::TestWithParam<std::tuple<std::string, int, PairingResult, std::string>> {};

std::string PairingRefusalRowName(
    const ::testing::TestParamInfo<std::tuple<std::string, int, PairingResult, std::string>>& row) {
  // The typed size alone would not do as a name, since 5 occurs twice and GoogleTest needs unique
  // names; the active count tells the two apart.
  return testing::RowName("Typed" + std::get<0>(row.param) + "_Active" +
                          std::to_string(std::get<1>(row.param)));
}

TEST_P(PairingRefusalTest, ChangesNothing) {
  const auto& [typed, active, result, message] = GetParam();
  std::vector<int> order;
  for (int p = 1; p <= 10; ++p) order.push_back(p);
  PlayoffFixture f(order);
  // Dropping the players from active + 1 upward leaves exactly that many active.
  for (int p = active + 1; p <= 10; ++p) f.Drop(p);
  f.Dir.Write("krxsepo.dat", "old list");
  f.M.T.PlayoffSize = 8;
  f.M.T.Playoff.at(1, 2) = 7;
  // An invalid size gives a beep but no message, so nothing is announced to the platform in that
  // case.
  if (!message.empty()) f.P.Expect(message);
  EXPECT_EQ(BuildPlayoffPairing(f.M, f.P, typed).Result, result);
  EXPECT_EQ(f.P.Beeps, 1);
  EXPECT_EQ(f.P.MessageTexts(),
            message.empty() ? std::vector<std::string>{} : std::vector<std::string>{message});
  EXPECT_EQ(f.M.T.PlayoffSize, 8);
  EXPECT_EQ(f.M.T.Playoff.at(1, 2), 7);
  EXPECT_EQ(f.SeedingFile(), "old list");
  EXPECT_FALSE(f.Dir.Exists("P100elim.dat"));
}

// The active players are counted before the size is judged: 5 typed with 3 active players is too
// few, while 5 with 10 active is an invalid size.
INSTANTIATE_TEST_SUITE_P(
    Cases, PairingRefusalTest,
    ::testing::Values(std::tuple{"5", 3, PairingResult::TooFew, "Less than 5 active players left"},
                      std::tuple{"5", 10, PairingResult::InvalidSize, ""},
                      std::tuple{"8", 6, PairingResult::TooFew, "Less than 8 active players left"},
                      std::tuple{"16", 10, PairingResult::TooFew, "Less than 16 active players left"},
                      std::tuple{"0", 10, PairingResult::InvalidSize, ""},
                      std::tuple{"2", 10, PairingResult::InvalidSize, ""}),
    PairingRefusalRowName);

// A leading blank is accepted. Text that merely begins with digits, such as "4.", gives no value
// instead of the 4 in front.
TEST(PlayoffSizeEntryTest, DigitsOnly) {
  EXPECT_EQ(PlayoffSizeEntry("8"), 8);
  EXPECT_EQ(PlayoffSizeEntry(" 16"), 16);
  EXPECT_EQ(PlayoffSizeEntry("ab"), std::nullopt);
  EXPECT_EQ(PlayoffSizeEntry(""), std::nullopt);
  EXPECT_EQ(PlayoffSizeEntry("4."), std::nullopt);
}

TEST(BuildPlayoffPairingTest, AFailedWriteOfThePlayoffFileChangesNothingAndSaysSo) {
  SixPlayers f;
  f.Dir.Write("krxsepo.dat", "old list");
  f.Dir.MakeUnreadable("P100elim.dat");  // a directory: the new file cannot take its name
  f.M.T.PlayoffSize = 0;
  f.P.Expect(SystemErrorText(EISDIR));
  EXPECT_EQ(BuildPlayoffPairing(f.M, f.P, "4").Result, PairingResult::WriteFailed);
  EXPECT_EQ(f.P.Messages.size(), 1u);
  EXPECT_TRUE(f.P.Messages[0].Beep);
  // If the list were replaced although the playoff file could not be written, the two files would
  // describe different pairings.
  EXPECT_EQ(f.SeedingFile(), "old list");
  EXPECT_EQ(f.M.T.PlayoffSize, 0);
  EXPECT_EQ(f.M.T.Playoff.at(1, 2), 0);
}

TEST(ExchangePlayoffPlayersTest, PlayersOfTwoMatchesChangeThePairs) {
  SixPlayers f;
  PairingOutcome out = BuildPlayoffPairing(f.M, f.P, "4");
  std::vector<std::string>& rows = out.ListRows;
  // Rows 0, 3 and 6 are separators, so rows 1, 2, 4 and 5 stand for slots 1 to 4. Ignored calls
  // leave the mark as it is.
  EXPECT_EQ(ExchangePlayoffPlayers(f.M, f.P, rows, 0), ExchangeResult::Ignored);  // separator
  EXPECT_EQ(ExchangePlayoffPlayers(f.M, f.P, rows, 1), ExchangeResult::Marked);
  EXPECT_EQ(rows[1], "  1*(  3) Player 3");
  EXPECT_EQ(ExchangePlayoffPlayers(f.M, f.P, rows, 1), ExchangeResult::Ignored);  // the marked row
  // Row 5 is slot 4. Players 3 and 1 trade slots and take their seeds along, so seed 2 now stands
  // in the first slot, while the match numbers stay put.
  EXPECT_EQ(ExchangePlayoffPlayers(f.M, f.P, rows, 5), ExchangeResult::Exchanged);
  EXPECT_EQ(rows, (std::vector<std::string>{kSep, "  2 (  1) Player 1", "  4 (  6) Player 6", kSep,
                                            "  3 (  2) Player 2", "  1 (  3) Player 3", kSep}));
  EXPECT_EQ(f.PlayoffFile(),
            PlayoffFileText(
                4, {{1, 1, 1}, {1, 2, 1}, {2, 2, 6}, {3, 1, 2}, {3, 2, 2}, {4, 2, 3}, {1, 4, 3}, {3, 4, 4}}));
  // An exchange also changes the method line and writes seed and number without quotes.
  EXPECT_EQ(f.SeedingFile(),
            "\"By tournament organizers\"\r\n2,1,\"Player 1\"\r\n4,6,\"Player 6\"\r\n3,2,\"Player 2\"\r\n"
            "1,3,\"Player 3\"\r\n");
  EXPECT_EQ(f.M.T.Playoff.at(1, 2), 1);
  EXPECT_EQ(f.M.T.Playoff.at(4, 2), 3);
}

TEST(ExchangePlayoffPlayersTest, PlayersOfOneMatchSwapTheirSlots) {
  SixPlayers f;
  PairingOutcome out = BuildPlayoffPairing(f.M, f.P, "4");
  // The lower row is marked first here. Before the exchange slot 1 holds player 3 and slot 2
  // player 6.
  ExchangePlayoffPlayers(f.M, f.P, out.ListRows, 2);
  EXPECT_EQ(ExchangePlayoffPlayers(f.M, f.P, out.ListRows, 1), ExchangeResult::Exchanged);
  EXPECT_EQ(f.M.T.Playoff.at(1, 2), 6);
  EXPECT_EQ(f.M.T.Playoff.at(2, 2), 3);
  EXPECT_EQ(f.M.T.Playoff.at(1, 1), 1);  // match numbers stay
}

TEST(ExchangePlayoffPlayersTest, RefusedOnceAScoreIsAboveZero) {
  SixPlayers f;
  PairingOutcome out = BuildPlayoffPairing(f.M, f.P, "4");
  // Slot 3 belongs to the second match while the row chosen below is in the first, so a score in
  // another match is enough to refuse. The refusal comes at the first call, before a mark is set.
  f.M.T.Playoff.at(3, 3) = 2;
  const std::string before = f.PlayoffFile();
  EXPECT_EQ(ExchangePlayoffPlayers(f.M, f.P, out.ListRows, 1), ExchangeResult::Refused);
  EXPECT_EQ(f.P.Beeps, 1);
  EXPECT_EQ(out.ListRows[1], "  1 (  3) Player 3");
  EXPECT_EQ(f.PlayoffFile(), before);
}

TEST(ExchangePlayoffPlayersTest, AFailedWriteTakesTheExchangeBack) {
  SixPlayers f;
  PairingOutcome out = BuildPlayoffPairing(f.M, f.P, "4");
  const std::string seeding = f.SeedingFile();
  // The pairing left a regular file under this name, which must go before a directory can take it.
  std::filesystem::remove(f.Dir.Path() + "P100elim.dat");
  f.Dir.MakeUnreadable("P100elim.dat");
  // Marking changes only the row, so the blocked file name does not matter until the second call.
  ExchangePlayoffPlayers(f.M, f.P, out.ListRows, 1);
  const std::vector<std::string> marked = out.ListRows;
  f.P.Expect(SystemErrorText(EISDIR));
  EXPECT_EQ(ExchangePlayoffPlayers(f.M, f.P, out.ListRows, 5), ExchangeResult::Failed);
  // The mark is still there, so the first choice stands after the failure.
  EXPECT_EQ(out.ListRows, marked);
  EXPECT_EQ(f.SeedingFile(), seeding);
  EXPECT_EQ(f.M.T.Playoff.at(1, 2), 3);
  EXPECT_EQ(f.P.Messages.size(), 1u);
}

// The second tournament D200 of a double with D100: six players, its own
// standings 6, 5, 4, 3, 2, 1. In D100 players 1 to 5 have 9 to 5 points and
// resistances 50 to 10, player 6 nothing; in D200 player p has p points and
// no resistance. Combined: 1 to 5 all have 10, ordered by resistance.
struct SecondOfDouble : PlayoffFixture {
  // The base fixture sets points of its own, so they are overwritten to agree with D200slut.dat
  // below: position 1, player 6, gets 7 - 1 = 6. The two tournaments name each other as partner.
  SecondOfDouble() : PlayoffFixture({6, 5, 4, 3, 2, 1}, "D200") {
    M.T.Round.PartnerCode = "D100";
    M.T.Round.DoubleRole = 2;
    for (int pos = 1; pos <= 6; ++pos) M.T.Standings[static_cast<std::size_t>(pos)].Points = 7 - pos;
    // The first tournament exists only as files: a round state with three rounds completed, and
    // standings in which player 6 has no line.
    RoundState first;
    first.CurrentRound = first.RoundsCompleted = 3;
    first.PartnerCode = "D200";
    std::ostringstream out;
    WriteRoundState(out, first);
    Dir.Write("D100rund.dat", out.str());
    Dir.Write("D100slut.dat",
              "1,9,50,0,0,0\r\n2,8,40,0,0,0\r\n3,7,30,0,0,0\r\n4,6,20,0,0,0\r\n5,5,10,0,0,0\r\n");
    Dir.Write("D200slut.dat",
              "6,6,0,0,0,0\r\n5,5,0,0,0,0\r\n4,4,0,0,0,0\r\n3,3,0,0,0,0\r\n2,2,0,0,0,0\r\n1,1,0,0,0,0\r\n");
  }
};

TEST(BuildPlayoffPairingTest, SecondTournamentSkipsInactivePlayersAndBringsInItsWinner) {
  SecondOfDouble f;
  f.Drop(2);
  const PairingOutcome out = BuildPlayoffPairing(f.M, f.P, "4");
  ASSERT_EQ(out.Result, PairingResult::Paired);
  // Places 1, 3, 4, 5 (2 has dropped out); the second tournament's winner 6,
  // without a combined total, takes 5's place and his 6 points put him last.
  EXPECT_EQ(out.ListRows, (std::vector<std::string>{kSep, "  1 (  1) Player 1", "  4 (  6) Player 6", kSep,
                                                    "  3 (  4) Player 4", "  2 (  3) Player 3", kSep}));
  // Player 2 keeps a total although he has dropped out; player 6 has none, being absent from the
  // first standings. The sums 9 + 1 and 8 + 2 both give 10, written with three digits before the
  // point.
  EXPECT_EQ(f.Dir.Read("D200dtot.dat"),
            "1,\"010.0\"\r\n2,\"010.0\"\r\n3,\"010.0\"\r\n4,\"010.0\"\r\n5,\"010.0\"\r\n");
}

TEST(BuildPlayoffPairingTest, SecondTournamentRefusesACombinedOrderShorterThanTheBracket) {
  SecondOfDouble f;
  f.Drop(2);
  f.Drop(3);
  // Players 1, 4, 5 and 6 are active, so the count of four is enough. Player 6 has no combined
  // total, though, which leaves three players for four slots.
  EXPECT_EQ(BuildPlayoffPairing(f.M, f.P, "4").Result, PairingResult::CombinedShort);
  EXPECT_EQ(f.P.Beeps, 1);
  EXPECT_TRUE(f.P.Messages.empty());
  EXPECT_FALSE(f.Dir.Exists("D200elim.dat"));
  EXPECT_FALSE(f.Dir.Exists("krxsepo.dat"));
  EXPECT_EQ(f.M.T.PlayoffSize, 0);
}

// --- The winners' rule of the second tournament ------------------------------

std::vector<CombinedEntry> Combined() {
  // Players 13 and 14, on places 4 and 5, differ only in the digits after 015.0. They stand on
  // either side of the edge of a bracket of four.
  return {{10, "020.0500"}, {11, "018.0500"}, {12, "016.0500"},
          {13, "015.0500"}, {14, "015.0400"}, {15, "012.0500"}};
}

TEST(SecondTournamentSeedsTest, Table) {
  struct Case {
    const char* Name;
    int FirstWinner, SecondWinner;
    double SecondPoints;
    std::vector<int> Seeds;
  };
  // With four slots, 10, 11, 12 and 13 qualify before the winners are considered. In the fifth
  // case 15 takes 13's place, and his 17 points, not his total of 12.05, put him between 11 with
  // 18.05 and 12 with 16.05. In the sixth both winners come from outside, so 12 and 13 both give
  // way.
  const std::vector<Case> cases{
      {"both winners qualify", 10, 11, 0, {10, 11, 12, 13}},
      {"first winner at place N stays", 13, 10, 0, {10, 11, 12, 13}},
      {"first winner at place N+1 takes place N", 14, 10, 0, {10, 11, 12, 14}},
      {"first winner without place: nothing changes", 99, 10, 0, {10, 11, 12, 13}},
      {"second winner by his own points, first unknown", 0, 15, 17, {10, 11, 15, 12}},
      {"both brought in, equal points: the sorter's order", 14, 15, 15, {10, 11, 14, 15}},
      {"second winner's points of 1000 order as a number", 0, 15, 1000, {15, 10, 11, 12}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SecondTournamentSeeds(Combined(), 5, 4, c.FirstWinner, c.SecondWinner, c.SecondPoints), c.Seeds)
        << c.Name;
  // Six combined entries cannot fill eight slots, and the empty list says so.
  EXPECT_TRUE(SecondTournamentSeeds(Combined(), 5, 8, 10, 11, 0).empty());
}

}  // namespace
}  // namespace tavrock
