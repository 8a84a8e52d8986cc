// The playoff's results: the list of matches, the advancement and the entry
// of one result, for 4 and 8 players.

#include "results/playoff/playoff_results.h"

#include <gtest/gtest.h>

#include "playoff_fixture.h"
#include "results/playoff/playoff_files.h"
#include "results/playoff/playoff_pairing.h"

namespace tavrock {
namespace {

using testing::PlayoffFixture;

const std::string kSep39(39, '-');
const std::string k13(13, ' ');

// Players 1..n ranked by number, a playoff of `size` seeded from them.
struct Seeded : PlayoffFixture {
  Seeded(int n, int size) : PlayoffFixture(Order(n)) {
    EXPECT_EQ(BuildPlayoffPairing(M, P, std::to_string(size)).Result, PairingResult::Paired);
  }
  static std::vector<int> Order(int n) {
    std::vector<int> o;
    for (int p = 1; p <= n; ++p) o.push_back(p);
    return o;
  }
  PlayoffEntryOutcome Enter(const std::string& match, const std::string& a, const std::string& b) {
    return EnterPlayoffResult(M, P, match, a, b);
  }
  int Player(int slot, int stage) const { return M.T.Playoff.at(slot, PlayerColumn(stage)); }
  int Score(int slot, int stage) const { return M.T.Playoff.at(slot, ScoreColumn(stage)); }
};

TEST(PlayoffResultListTest, FourPlayersBeforeAndAfterAResult) {
  Seeded f(4, 4);  // slots: 1 (seed 1), 4, 3, 2
  EXPECT_EQ(FillPlayoffResultList(f.M, 34),
            (std::vector<std::string>{"  1          Player 1", k13 + "Player 4", "  2          Player 3",
                                      k13 + "Player 2", std::string(34, '-'), "Final:", "  3          ", k13,
                                      "3rd/4th:", "  4          ", k13, std::string(34, '-')}));
  const PlayoffEntryOutcome out = f.Enter("1", "2", "1");
  EXPECT_TRUE(out.ClearBoxes);
  EXPECT_EQ(out.SelectedRow, 0);
  EXPECT_EQ(out.Rows, (std::vector<std::string>{"  1     2 +  Player 1", "        1    Player 4",
                                                "  2          Player 3", k13 + "Player 2", kSep39,
                                                "Final:", "  3          Player 1", k13,
                                                "3rd/4th:", "  4          Player 4", k13, kSep39}));
  // The first player of slot 1 is the final's first, the second of slot 2
  // the first of the match for third place.
  EXPECT_EQ(f.Player(1, 2), 1);
  EXPECT_EQ(f.Player(3, 2), 4);
  EXPECT_EQ(f.PlayoffFile().substr(0, 12), "4\r\n1\r\n1\r\n2\r\n");
}

TEST(PlayoffEntryTest, AWholePlayoffOfFourWithThirdPlaceNotPlayed) {
  Seeded f(4, 4);
  f.Enter("1", "2", "0");
  f.Enter("2", "1", "2");  // seed 2 beats seed 3
  EXPECT_EQ(f.Player(2, 2), 2);
  EXPECT_EQ(f.Player(4, 2), 3);
  f.Enter("3", "0", "2");
  f.Enter("4", "9", "9");
  EXPECT_EQ(f.Score(2, 2), 2);
  EXPECT_EQ(f.Score(3, 2), 9);
  EXPECT_EQ(f.Score(4, 2), 9);
  const std::vector<std::string> rows = FillPlayoffResultList(f.M, 39);
  // The match for third place is no longer listed.
  EXPECT_EQ(rows, (std::vector<std::string>{"  1     2 +  Player 1", "        0    Player 4",
                                            "  2     1    Player 3", "        2 +  Player 2", kSep39,
                                            "Final:", "  3     0    Player 1", "        2 +  Player 2",
                                            "3rd/4th:", kSep39}));
  EXPECT_TRUE(f.P.Messages.empty());
}

TEST(PlayoffEntryTest, WrongEntriesOnlyMoveTheFocus) {
  Seeded f(4, 4);
  const std::string file = f.PlayoffFile();
  struct Case {
    const char *Match, *A, *B;
    PlayoffEntryFocus Focus;
  };
  for (const Case& c : std::vector<Case>{{"x", "1", "0", PlayoffEntryFocus::Match},
                                         {"1", "", "0", PlayoffEntryFocus::FirstScore},
                                         {"1", "1", "a", PlayoffEntryFocus::SecondScore},
                                         {"0", "1", "0", PlayoffEntryFocus::Match},
                                         {"17", "1", "0", PlayoffEntryFocus::Match},
                                         {"1", "1", "1", PlayoffEntryFocus::FirstScore},
                                         {"1", "0", "0", PlayoffEntryFocus::FirstScore},
                                         {"1", "9", "9", PlayoffEntryFocus::FirstScore},
                                         {"3", "9", "9", PlayoffEntryFocus::FirstScore}}) {
    const PlayoffEntryOutcome out = f.Enter(c.Match, c.A, c.B);
    EXPECT_EQ(out.Focus, c.Focus) << c.Match << " " << c.A << "-" << c.B;
    EXPECT_FALSE(out.ListRebuilt);
    EXPECT_FALSE(out.ClearBoxes);
  }
  EXPECT_EQ(f.PlayoffFile(), file);
  EXPECT_EQ(f.P.Beeps, 0);
}

TEST(PlayoffEntryTest, AMatchWithoutBothPlayersOrOfAnotherSizeStoresNothing) {
  Seeded f(8, 8);
  f.Enter("1", "2", "0");
  const PlayoffEntryOutcome final = f.Enter("7", "2", "0");  // the semi-finals have no result
  EXPECT_TRUE(final.ListRebuilt);
  EXPECT_TRUE(final.ClearBoxes);
  EXPECT_EQ(f.Score(1, 3), 0);
  const PlayoffEntryOutcome twelve = f.Enter("12", "2", "0");
  EXPECT_TRUE(twelve.ListRebuilt);
  EXPECT_EQ(twelve.SelectedRow, -1);
  for (int slot = 1; slot <= 16; ++slot) EXPECT_EQ(f.Score(slot, 4), 0);
  EXPECT_TRUE(f.P.Messages.empty());
}

TEST(PlayoffEntryTest, EightPlayersMatchTwoBeforeMatchOne) {
  Seeded f(8, 8);  // slots: seeds 1, 8, 5, 4, 3, 6, 7, 2
  f.Enter("2", "1", "2");
  EXPECT_EQ(f.Player(2, 2), 4);  // the winner of match 2 in slot 2 of stage 2
  EXPECT_EQ(f.Player(1, 2), 0);
  const PlayoffEntryOutcome semi = f.Enter("5", "2", "0");  // match 5 is not complete yet
  EXPECT_EQ(f.Score(1, 2), 0);
  EXPECT_EQ(semi.SelectedRow, 9);  // 8 rows of stage 1, the separator, then match 5
  f.Enter("1", "2", "0");
  f.Enter("5", "2", "1");
  EXPECT_EQ(f.Player(1, 3), 1);  // the final
  EXPECT_EQ(f.Player(3, 3), 4);  // the match for third place
}

TEST(PlayoffEntryTest, ANineAgainstAnotherScoreAdvancesAndIsNoLongerListed) {
  Seeded f(4, 4);
  f.Enter("2", "9", "3");
  EXPECT_EQ(f.Player(2, 2), 3);
  const std::vector<std::string> rows = FillPlayoffResultList(f.M, 39);
  EXPECT_EQ(rows[2], kSep39);  // match 1's two rows, then the separator
}

TEST(PlayoffEntryTest, AChangeAsksFirstAndCancelKeepsTheResult) {
  Seeded f(4, 4);
  f.Enter("1", "2", "0");
  f.P.Answers.push_back(MsgAnswer::Cancel);
  const PlayoffEntryOutcome out = f.Enter("1", "0", "2");
  ASSERT_EQ(f.P.Messages.size(), 1u);
  EXPECT_EQ(f.P.Messages[0].Text, "Please confirm change of result\rNo further validation is done.");
  EXPECT_EQ(f.P.Messages[0].Title, "Change of result");
  EXPECT_EQ(f.P.Messages[0].Icon, MsgIcon::Exclamation);
  EXPECT_EQ(f.P.Messages[0].Buttons, MsgButtons::OkCancel);
  EXPECT_TRUE(f.P.Messages[0].Beep);
  EXPECT_TRUE(out.ClearBoxes);
  EXPECT_FALSE(out.ListRebuilt);
  EXPECT_EQ(f.Score(1, 1), 2);
}

TEST(PlayoffEntryTest, AChangedSemiFinalClearsTheMatchesItFeeds) {
  Seeded f(4, 4);
  f.Enter("1", "2", "0");
  f.Enter("2", "2", "0");
  f.Enter("3", "2", "1");
  f.Enter("4", "2", "1");
  f.P.Answers.push_back(MsgAnswer::Ok);
  f.Enter("1", "1", "2");
  // Player 4 goes to the final and player 1 to the match for third place:
  // neither keeps the scores of a match he did not play.
  EXPECT_EQ(f.Player(1, 2), 4);
  EXPECT_EQ(f.Player(3, 2), 1);
  for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(f.Score(slot, 2), 0) << slot;
  EXPECT_EQ(f.Player(2, 2), 3);
  EXPECT_EQ(f.Player(4, 2), 2);
}

TEST(PlayoffEntryTest, AChangeThatKeepsTheWinnerKeepsTheLaterResults) {
  Seeded f(8, 8);
  for (const char* m : {"1", "2", "3", "4", "5", "6"}) f.Enter(m, "2", "0");
  f.Enter("7", "2", "1");
  f.P.Answers.push_back(MsgAnswer::Ok);
  f.Enter("1", "2", "1");
  EXPECT_EQ(f.Score(1, 3), 2);
  EXPECT_EQ(f.Score(2, 3), 1);
  // A changed quarter-final: a new semi-finalist, the semi-final's and the
  // final's results are cleared, the final's first place is empty again.
  f.P.Answers.push_back(MsgAnswer::Ok);
  f.Enter("1", "0", "2");
  EXPECT_EQ(f.Player(1, 2), 8);
  EXPECT_EQ(f.Score(1, 2), 0);
  EXPECT_EQ(f.Player(1, 3), 0);
  EXPECT_EQ(f.Player(3, 3), 0);
  EXPECT_EQ(f.Score(1, 3), 0);
  EXPECT_EQ(f.Score(2, 3), 0);
}

TEST(PlayoffEntryTest, AFailedWriteTakesTheEntryBack) {
  Seeded f(4, 4);
  std::filesystem::remove(f.Dir.Path() + "P100elim.dat");
  f.Dir.MakeUnreadable("P100elim.dat");
  f.P.Expect(SystemErrorText(EISDIR));
  const PlayoffEntryOutcome out = f.Enter("1", "2", "0");
  EXPECT_EQ(f.Score(1, 1), 0);
  EXPECT_EQ(f.Player(1, 2), 0);
  EXPECT_FALSE(out.ClearBoxes);
  EXPECT_EQ(out.Rows[0], "  1          Player 1");
  ASSERT_EQ(f.P.Messages.size(), 1u);
  EXPECT_TRUE(f.P.Messages[0].Beep);
}

}  // namespace
}  // namespace tavrock
