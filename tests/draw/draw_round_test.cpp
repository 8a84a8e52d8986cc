// DrawRound as the draw dialog calls it: what it commits, saves, reports and
// shows, and that a draw that stops leaves nothing behind.

#include "draw/draw_round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "core/files/atomic_file.h"
#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/messages.h"
#include "core/round_bookkeeping.h"
#include "core/standings.h"
#include "draw/draw_engine.h"
#include "draw/draw_report.h"
#include "draw_checker.h"
#include "draw_fixture.h"
#include "messages/message_names.h"
#include "messages/message_table.h"
#include "results/result_recording.h"
#include "scripted_platform.h"
#include "test_dir.h"

namespace tavrock {
namespace {

namespace fs = std::filesystem;
using testing::MakeTournament;
using testing::RecordRound;
using testing::SetStandings;
using Lines = std::vector<std::string>;

class DrawRoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = tavrock::testing::UniqueTestDir("tavrock_draw_");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Make(int players, int planned) {
    MakeTournament(m, players, planned);
    m.DataDir = dir_.string() + "/";
    SetTournamentFilePaths(m);
  }
  std::string M(int n) const { return Msg(m, n); }
  DrawResult Draw(DrawOptions options = {}) {
    return DrawRound(m, p, options, [this](const Lines& lines) { shown.push_back(lines); });
  }
  bool AnyFileWritten() const { return !fs::is_empty(dir_); }

  fs::path dir_;
  Model m;
  ScriptedPlatform p;
  std::vector<Lines> shown;  // each content the report area was given
};

// Everything of the tournament that a draw may change, for a before/after test.
struct RoundsSnapshot {
  explicit RoundsSnapshot(const Tournament& t) {
    for (int r = 1; r <= t.Matches.Rounds(); ++r)
      for (int s = 1; s <= t.Matches.PerRound(); ++s) {
        const MatchSlot& x = t.Matches.at(r, s);
        cells.insert(cells.end(), {x.TableNo, x.PlayerA, x.PlayerB, x.ScoreA, x.ScoreB, x.DrawnDuels});
      }
    for (int r = 1; r <= t.PlayerRounds.Rounds(); ++r)
      for (int q = 1; q <= t.PlayerRounds.PerRound(); ++q) {
        cells.push_back(t.PlayerRounds.at(r, q).Opponent);
        points.push_back(t.PlayerRounds.at(r, q).RoundPoints);
      }
    cells.insert(cells.end(), {t.Round.CurrentRound, t.Round.RoundsCompleted, t.Round.LastResultsRound});
  }
  bool operator==(const RoundsSnapshot&) const = default;
  std::vector<int> cells;
  std::vector<double> points;
};

TEST_F(DrawRoundTest, SuccessfulSplitDrawCommitsSavesAndReports) {
  Make(10, 5);
  m.T.Setup.RatingAdjusting = 1;
  for (int q = 1; q <= 10; ++q) m.T.Players[static_cast<std::size_t>(q)].Rating = 2000 - q;
  p.Expect("");  // the closing box

  DrawResult result = Draw();

  ASSERT_EQ(result.Outcome, DrawOutcome::Success);
  EXPECT_TRUE(result.Saved);
  EXPECT_EQ(m.T.Round.CurrentRound, 1);
  EXPECT_EQ(m.T.Round.RoundsCompleted, 0);
  for (int f = 1; f <= 5; ++f) {
    const MatchSlot& s = m.T.Matches.at(1, f);
    EXPECT_EQ(s.TableNo, f);
    EXPECT_EQ(s.PlayerA, f);
    EXPECT_EQ(s.PlayerB, f + 5);
  }
  EXPECT_EQ(m.T.Matches.at(1, 6).TableNo, 0);
  EXPECT_TRUE(fs::exists(m.T.MatchTablePath));
  EXPECT_TRUE(fs::exists(m.T.PlayerRoundsPath));
  EXPECT_TRUE(fs::exists(m.T.RoundStatePath));

  const Lines expected{"", M(MsgMatchProgramSuccessfullyCompleted), "", M(MsgSplitMethodUsed), "",
                       "", M(MsgUpdatingTables) + M(MsgFinished)};
  EXPECT_EQ(result.ReportLines, expected);
  ASSERT_EQ(shown.size(), 2u);
  // Before the files are written the report does not announce success yet.
  EXPECT_EQ(shown[0], (Lines{"", M(MsgSplitMethodUsed), "", "", M(MsgUpdatingTables)}));
  EXPECT_EQ(shown[1], expected);

  EXPECT_EQ(p.HourglassDepth, 0);
  // The ordinary standings again hold every player.
  for (int k = 1; k <= 10; ++k) EXPECT_GT(m.T.Standings[static_cast<std::size_t>(k)].PlayerNo, 0);
}

TEST_F(DrawRoundTest, ByesAreWrittenWithTheByePoints) {
  Make(9, 4);
  m.T.Players[2].UpfrontByes = 1;
  m.T.ActivePlayers = 9;  // G = 8 after the upfront bye
  p.Expect("");

  DrawResult result = Draw();

  ASSERT_EQ(result.Outcome, DrawOutcome::Success);
  EXPECT_EQ(m.T.PlayerRounds.at(1, 2).Opponent, ByeMarker);
  EXPECT_EQ(m.T.PlayerRounds.at(1, 2).RoundPoints, 3);
  EXPECT_EQ(m.T.Matches.at(1, 4).TableNo, 4);
  EXPECT_EQ(m.T.Matches.at(1, 5).TableNo, 0);
  EXPECT_EQ(result.ReportLines[3], M(MsgRandomDrawUsed));
}

TEST_F(DrawRoundTest, FailedWriteReportsNoSuccess) {
  Make(4, 2);
  m.DataDir = (dir_ / "missing" / "deeper").string() + "/";
  SetTournamentFilePaths(m);
  p.Expect(SystemErrorText(ENOENT));
  p.Expect("");  // the closing box, without a success line in the report

  DrawResult result = Draw();

  ASSERT_EQ(result.Outcome, DrawOutcome::Success);
  EXPECT_FALSE(result.Saved);
  EXPECT_EQ(result.ReportLines, (Lines{"", M(MsgRandomDrawUsed), "", "", M(MsgUpdatingTables)}));
  EXPECT_EQ(m.T.Round.CurrentRound, 1);  // the round stays drawn in memory
}

// Players 1..4 have all met and 5 sits out round 4 with an upfront bye:
// the window of four fails, six would pass the limit.
void MakeExhaustedField(Tournament& t) {
  t.Round.RoundsCompleted = 3;
  t.Round.CurrentRound = 3;
  t.Round.LastResultsRound = 3;
  RecordRound(t, 1, {{1, 2}, {3, 4}});
  RecordRound(t, 2, {{1, 3}, {2, 4}});
  RecordRound(t, 3, {{1, 4}, {2, 3}});
  SetStandings(t, {{1, 9}, {2, 6}, {3, 3}, {4, 0}, {5, 0}});
}

TEST_F(DrawRoundTest, Stop442LeavesNoTraceAndAsksToTryAgainOnlyAboveTheMinimum) {
  for (int planned : {2, 1}) {
    Make(5, planned);
    m.T.Players[5].UpfrontByes = 4;  // gets a bye in round 4, which the stop takes back
    MakeExhaustedField(m.T);
    const RoundsSnapshot before(m.T);
    p.Messages.clear();
    shown.clear();
    const std::string expected =
        planned == 2 ? M(MsgItWasNotPossibleTo) : M(MsgItWasNotPossibleTo) + "\r" + M(MsgPleaseTryAgain);
    p.Expect(expected);

    DrawResult result = Draw();

    EXPECT_EQ(result.Outcome, DrawOutcome::Stop442);
    EXPECT_TRUE(RoundsSnapshot(m.T) == before) << "planned " << planned;
    EXPECT_FALSE(AnyFileWritten());
    ASSERT_EQ(p.Messages.size(), 1u);
    EXPECT_TRUE(p.Messages[0].Beep);
    EXPECT_TRUE(result.ReportLines.empty());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].empty());  // the report area is cleared
    EXPECT_EQ(p.HourglassDepth, 0);
  }
}

TEST_F(DrawRoundTest, TooFewPlayersShowsTheMinimumAndChangesNothing) {
  Make(16, 8);
  m.T.Players[4].UpfrontByes = 1;
  const RoundsSnapshot before(m.T);
  p.Expect(M(MsgTooFewActivePlayersFor) + "\r" + M(MsgMinimumNumberIs) + "16");

  DrawResult result = Draw();

  EXPECT_EQ(result.Outcome, DrawOutcome::TooFewPlayers);
  EXPECT_TRUE(RoundsSnapshot(m.T) == before);
  EXPECT_FALSE(AnyFileWritten());
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text, M(MsgTooFewActivePlayersFor) + "\r" + M(MsgMinimumNumberIs) + "16");
  EXPECT_TRUE(p.Messages[0].Beep);
}

TEST_F(DrawRoundTest, Stop444ShowsTheSystemErrorMessage) {
  Make(6, 3);
  m.T.Players[6].StatusCode = 1;  // ActivePlayers still counts him
  p.Expect(M(MsgStop3SystemErrorOr));

  DrawResult result = Draw();

  EXPECT_EQ(result.Outcome, DrawOutcome::Stop444);
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text, M(MsgStop3SystemErrorOr));
  EXPECT_EQ(m.T.Round.CurrentRound, 0);
  EXPECT_FALSE(AnyFileWritten());
}

TEST_F(DrawRoundTest, MatchWinDrawRanksByWinsAndRestoresTheOrdinaryStandings) {
  Make(8, 4);
  m.T.Setup.PointConversion = 1;
  m.T.Setup.DuelWonPoints = 3;
  m.T.Setup.MatchWonPoints = 3;
  RecordRound(m.T, 1, {{1, 2}, {3, 4}, {5, 6}, {7, 8}});
  m.T.Round.CurrentRound = 1;
  m.T.Round.RoundsCompleted = 1;

  DrawOptions options;
  options.MatchWinPairing = true;
  p.Expect("");
  DrawResult result = Draw(options);

  ASSERT_EQ(result.Outcome, DrawOutcome::Success);
  EXPECT_EQ(result.Plan.Method, DrawMethod::MatchWin);
  EXPECT_EQ(result.ReportLines[3], M(MsgMatchWinPairingUsed));
  EXPECT_EQ(m.T.MatchWinPairing, 0);
  EXPECT_EQ(m.T.Round.CurrentRound, 2);
  // The winners of round 1 meet each other, as do the losers.
  for (int f = 1; f <= 4; ++f) {
    const MatchSlot& s = m.T.Matches.at(2, f);
    EXPECT_EQ(s.PlayerA % 2, s.PlayerB % 2) << s.PlayerA << "-" << s.PlayerB;
  }
}

TEST_F(DrawRoundTest, WholeTournamentThroughTheDrawTheResultEntryAndTheRecount) {
  Make(21, 8);  // an odd field: a bye in every round; duels 3-1-0 as created
  ASSERT_EQ(m.T.ResultValidation, 1);
  CalcStandings(m);
  const auto& pairs = AllowedPointPairs();
  std::vector<int> byes(22, 0);

  for (int h = 1; h <= 8; ++h) {
    p.Expect("");  // the closing box; the fixed seed draws every round at the first try
    DrawResult result = Draw();
    for (int retry = 0; retry < 10 && result.Outcome == DrawOutcome::Stop442; ++retry) result = Draw();
    ASSERT_EQ(result.Outcome, DrawOutcome::Success) << "round " << h;
    EXPECT_TRUE(result.Saved);
    EXPECT_EQ(m.T.Round.CurrentRound, h);
    EXPECT_EQ(m.T.Round.RoundsCompleted, h - 1);
    EXPECT_EQ(testing::CheckDrawnRound(m.T), "") << "round " << h;
    ++byes[static_cast<std::size_t>(result.Plan.DrawnBye)];

    for (int f = 1; f <= 10; ++f) {
      const PointPair pp = pairs[static_cast<std::size_t>((h * 7 + f * 3) % 19)];
      ASSERT_EQ(EnterCurrentRoundResult(m, p, f, pp.First, pp.Second, 0), EntryOutcome::Stored);
    }
    EXPECT_EQ(m.T.Round.LastResultsRound, h);
    RecountRoundsAndSave(m, p);  // the result window's close
    EXPECT_EQ(m.T.Round.RoundsCompleted, h);
  }
  EXPECT_EQ(std::count(byes.begin() + 1, byes.end(), 1), 8);  // eight byes, eight players
}

// Notes when the generator is seeded, and how many numbers were drawn by then.
class SeedWatchPlatform : public ScriptedPlatform {
 public:
  void Randomize() override { seededAfter.push_back(RandomCalls); }
  std::vector<int> seededAfter;
};

TEST_F(DrawRoundTest, EachDrawSeedsTheGeneratorBeforeItsFirstPick) {
  Make(5, 2);  // a random round 1 with a bye: picks from the first step on
  SeedWatchPlatform seeded;
  seeded.Expect("");

  ASSERT_EQ(DrawRound(m, seeded, DrawOptions{}).Outcome, DrawOutcome::Success);
  ASSERT_GT(seeded.RandomCalls, 0);
  EXPECT_EQ(seeded.seededAfter, std::vector<int>{0});

  // A draw that stops seeds as well (round 1 is pending now: stop 444).
  const int before = seeded.RandomCalls;
  seeded.Expect(M(MsgStop3SystemErrorOr));
  EXPECT_EQ(DrawRound(m, seeded, DrawOptions{}).Outcome, DrawOutcome::Stop444);
  EXPECT_EQ(seeded.seededAfter, (std::vector<int>{0, before}));
}

TEST(DrawReportLinesTest, ClassicSwissWithRandomTablesAndIterationLevel) {
  DrawPlan plan;
  plan.Method = DrawMethod::ClassicSwiss;
  plan.IterationLevel = 3;
  DrawOptions options;
  options.RandomTables = true;
  auto g = [](int n) { return GetMessage(n, 1); };

  EXPECT_EQ(DrawReportLines(plan, options, true, 1),
            (Lines{"", g(MsgMatchProgramSuccessfullyCompleted), "", g(MsgClassicSwissMethodUsed),
                   g(MsgTablesAssignedRandomly), "", g(MsgIterationLevel) + "3", "",
                   g(MsgUpdatingTables) + g(MsgFinished)}));
  plan.IterationLevel = 1;
  options.RandomTables = false;
  EXPECT_EQ(DrawReportLines(plan, options, true, 1),
            (Lines{"", g(MsgMatchProgramSuccessfullyCompleted), "", g(MsgClassicSwissMethodUsed), "",
                   g(MsgUpdatingTables) + g(MsgFinished)}));
}

}  // namespace
}  // namespace tavrock
