// The status window's lines and its rating average.

#include "core/tournament/status_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model.h"
#include "tournament_builder.h"

namespace tavrock {
namespace {

// Ten players, one deleted and two dropped out after round 1. Round 2
// pending: table 1 has a result, table 2 a 0-0, tables 3 to 5 none.
Model TenPlayers() {
  // The counts expected below follow from these calls: 10 enrolled less 1 deleted and 2 dropped
  // out leaves 7 active. The data directory is 45 characters long, 10 more than the status text
  // shows of it.
  Model m;
  m.DataDir = "/home/Organiser/Tournaments/Spring Open 2026/";
  testing::TournamentBuilder b(m, "K100", testing::Scoring::PointConversion);
  b.Name("Spring Open").Players(10).Status(8, 1).Status(9, 1).Status(10, StatusDeleted);
  b.Counters(2, 1, 0).Table(2, 1, 2, 2, 0).Table(2, 3, 4, 0, 0);
  for (int s = 3; s <= 5; ++s) b.PendingTable(2, 2 * s - 1, 2 * s);
  return m;
}

TEST(StatusLines, PendingRoundOfAPointConversionTournament) {
  Model m = TenPlayers();
  const StatusText s = BuildStatusText(m);
  EXPECT_TRUE(s.Redraw);
  EXPECT_EQ(s.DirectoryIndent, "   ");
  // The last 35 characters, in their own case.
  EXPECT_EQ(s.Directory, "niser/Tournaments/Spring Open 2026/");
  EXPECT_EQ(s.Directory.size(), 35u);
  // Lines that end in a number are 27 characters wide with the number right-aligned, so the 7 of
  // Active and the 10 of Enrolled end in the same column.
  const std::vector<std::string> expected = {
      " Spring Open",
      " Tournament Code       K100",
      " Tiebreakers: Sum of ratios",
      " Number of rounds         8",
      " Current round " + std::string(9, ' ') + "  2",
      " Latest  round completed  1",
      " Results not entered      3",
      " Players (max 998):",
      "  Active                  7",
      "  Enrolled               10",
      "  Deleted                 1",
      "  Dropped Out/Removed     2",
  };
  EXPECT_EQ(s.Lines, expected);
  EXPECT_TRUE(s.RestoreEnabled);
}

TEST(StatusLines, OptionalLines) {
  struct Case {
    const char* name;
    void (*change)(Model&);
    std::vector<std::string> tail;  // the lines after "Dropped Out/Removed"
    const char* tiebreakLine;       // nullptr: no tiebreak line
    bool restore;
  };
  const std::vector<Case> cases = {
      {"win percentage",
       [](Model& m) { m.T.Setup.TiebreakSystem = WinPercentage; },
       {},
       " Tiebreakers          Win %",
       true},
      {"point score", [](Model& m) { m.T.Setup.PointConversion = 0; }, {}, nullptr, true},
      {"cut in force",
       [](Model& m) { m.T.Setup.CutSize = 8; },
       {"  Latest cut              8"},
       " Tiebreakers: Sum of ratios",
       true},
      {"rating average",
       [](Model& m) {
         // Both values are needed for the line: the next two cases set just one of them and expect
         // no extra line.
         m.T.Setup.RatingAdjusting = 1;
         m.T.RatingAverage = 1650;
       },
       {"  Rating Average       1650"},
       " Tiebreakers: Sum of ratios",
       true},
      {"rating-adjusting without an average",
       [](Model& m) { m.T.Setup.RatingAdjusting = 1; },
       {},
       " Tiebreakers: Sum of ratios",
       true},
      {"an average outside a rating-adjusting tournament",
       [](Model& m) { m.T.RatingAverage = 1650; },
       {},
       " Tiebreakers: Sum of ratios",
       true},
      {"Swiss part over",
       [](Model& m) {
         // The round drawn stays 2 from TenPlayers, so both planned rounds are drawn and
         // completed; the closing line appears and RestoreEnabled goes false.
         m.T.Setup.RoundsPlanned = 2;
         m.T.Round.RoundsCompleted = 2;
       },
       {" The Swiss-Draw is over"},
       " Tiebreakers: Sum of ratios",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model m = TenPlayers();
    c.change(m);
    const StatusText s = BuildStatusText(m);
    std::vector<std::string> tiebreak;
    for (const std::string& line : s.Lines) {
      if (line.rfind(" Tiebreakers", 0) == 0) tiebreak.push_back(line);
    }
    if (c.tiebreakLine) {
      EXPECT_EQ(tiebreak, std::vector<std::string>{c.tiebreakLine});
    } else {
      EXPECT_TRUE(tiebreak.empty());
    }
    std::size_t dropped = 0;
    while (dropped < s.Lines.size() && s.Lines[dropped].rfind("  Dropped", 0) != 0) ++dropped;
    // Stops the test before the iterator below is formed when the line is absent. When it is the
    // last line, begin plus dropped plus 1 equals end and the tail is empty.
    ASSERT_LT(dropped, s.Lines.size());
    EXPECT_EQ(std::vector<std::string>(s.Lines.begin() + static_cast<long>(dropped) + 1, s.Lines.end()),
              c.tail);
    EXPECT_EQ(s.RestoreEnabled, c.restore);
  }
}

TEST(StatusLines, ShortDirectoryWideNumbersAndNoRound) {
  Model m = TenPlayers();
  m.DataDir = "/Data/";
  // Blank counters give 0 results missing although the tables of round 2 are still in the model.
  m.T.Round = RoundState{};
  m.T.PlayerCount = 1000;  // a wider number widens its line
  const StatusText s = BuildStatusText(m);
  EXPECT_EQ(s.Directory, "/Data/");
  // The fixed indices 5, 6 and 9 count on the tiebreak line at index 2, which a point-conversion
  // tournament has; without it they would all be one lower.
  EXPECT_EQ(s.Lines[5], " Latest  round completed  0");
  EXPECT_EQ(s.Lines[6], " Results not entered      0");
  EXPECT_EQ(s.Lines[9], "  Enrolled              1000");
  EXPECT_FALSE(s.RestoreEnabled);
}

TEST(StatusLines, NoTournamentOpenKeepsTheWindowAsItIs) {
  Model m;
  const StatusText s = BuildStatusText(m);
  EXPECT_FALSE(s.Redraw);
  EXPECT_TRUE(s.Lines.empty());
  EXPECT_FALSE(s.RestoreEnabled);
}

TEST(StatusLines, RatingAverage) {
  struct Case {
    const char* name;
    int drawn, completed, before;
    int expected;
  };
  // Ratings 1500, 1601, 1700 and a deleted 2400: (1500 + 1601 + 1700) / 3 = 1600.33.
  const std::vector<Case> cases = {
      {"not yet computed", 0, 0, 0, 1600},          {"round 1 pending: recomputed", 1, 0, 1234, 1600},
      {"before round 1: frozen", 0, 0, 1234, 1234}, {"round 1 complete: frozen", 1, 1, 1234, 1234},
      {"later, never computed", 3, 2, 0, 1600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model m = TenPlayers();
    Tournament& t = m.T;
    t.Setup.RatingAdjusting = 1;
    t.PlayerCount = 4;
    // Index 0 is unused so that a player's number is his index; four players need five records.
    t.Players.assign(5, PlayerRecord{});
    const int ratings[] = {0, 1500, 1601, 1700, 2400};
    for (int p = 1; p <= 4; ++p) t.Players[static_cast<std::size_t>(p)].Rating = ratings[p];
    // Counting the deleted player would give 7201 / 4 = 1800.25 instead of 1600.33.
    t.Players[4].StatusCode = StatusDeleted;
    t.Players[2].StatusCode = 3;  // dropped out: still counted
    t.Round.CurrentRound = c.drawn;
    t.Round.RoundsCompleted = c.completed;
    t.RatingAverage = c.before;
    // The average is brought up to date in the model before the text is built, which is why the
    // last line can already show it.
    const StatusText s = PrepareTournamentStatus(m);
    EXPECT_EQ(t.RatingAverage, c.expected);
    // A new average is expected when none was stored, or with one round drawn and none completed,
    // the one way here for the counters to add up to 1. A completed round 1 gives 1 + 1 = 2 and
    // the stored value stays.
    if (c.before == 0 || c.drawn + c.completed == 1) {
      EXPECT_DOUBLE_EQ(t.RatingSum, 4801);
    }
    EXPECT_EQ(s.Lines.back(), "  Rating Average       " + std::to_string(c.expected));
  }
}

// Each call takes away one precondition: a player who counts, a rating-adjusting tournament, a
// player count above 0. The average stays 0, and the last call shows that PlayerCount decides, not
// the 11 records still in Players.
TEST(StatusLines, RatingAverageNotComputed) {
  Model m = TenPlayers();
  m.T.Players.assign(11, PlayerRecord{1, "", 1800, StatusDeleted, 0, "", 0});
  m.T.Setup.RatingAdjusting = 1;
  UpdateRatingAverage(m.T);  // every player deleted
  EXPECT_EQ(m.T.RatingAverage, 0);
  m.T.Players.assign(11, PlayerRecord{1, "", 1800, 0, 0, "", 0});
  m.T.Setup.RatingAdjusting = 0;
  UpdateRatingAverage(m.T);  // not rating-adjusting
  EXPECT_EQ(m.T.RatingAverage, 0);
  m.T.Setup.RatingAdjusting = 1;
  m.T.PlayerCount = 0;
  UpdateRatingAverage(m.T);  // no players
  EXPECT_EQ(m.T.RatingAverage, 0);
}

}  // namespace
}  // namespace tavrock
