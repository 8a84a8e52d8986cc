// The recount, the two deletions of the pending round and the restore of the
// previous pairing, over a tournament in a temporary data directory.

#include "core/round_bookkeeping.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/files/atomic_file.h"
#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "messages/message_names.h"
#include "messages/message_table.h"
#include "scripted_platform.h"
#include "test_dir.h"
#include "tournament_builder.h"

namespace tavrock {
namespace {

class RoundBookkeeping : public ::testing::Test {
 public:
  void SetUp() override {
    dir_ = testing::UniqueTestDir("tavrock_rounds_").string() + "/";
    m.DataDir = dir_;
    testing::TournamentBuilder(m, "K100", testing::Scoring::PointConversion).Rounds(3).Players(5);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // A fresh tournament for the next case of a table.
  void Restart() {
    TearDown();
    m = Model{};
    p.Reset();
    SetUp();
  }

  void Players(int n) {
    Tournament& t = m.T;
    t.PlayerCount = n;
    t.ActivePlayers = n;
    t.Players.resize(static_cast<std::size_t>(n) + 1);
    for (int pl = 1; pl <= n; ++pl) t.Players[static_cast<std::size_t>(pl)].PlayerNo = pl;
    t.Matches.Resize(8, n / 2 + 1);
    t.PlayerRounds.Resize(8, n);
  }
  void Table(int r, int slot, int a, int b, int sa, int sb, int dd, double pa, double pb) {
    m.T.Matches.at(r, slot) = MatchSlot{slot, a, b, sa, sb, dd};
    m.T.PlayerRounds.at(r, a) = PlayerRound{b, pa};
    m.T.PlayerRounds.at(r, b) = PlayerRound{a, pb};
  }
  void PendingTable(int r, int slot, int a, int b) {
    m.T.Matches.at(r, slot) = MatchSlot{slot, a, b, 0, 0, 0};
  }
  void Bye(int r, int player) { m.T.PlayerRounds.at(r, player) = PlayerRound{ByeMarker, 9}; }

  // Round 1 of five players, complete: 1-2 2-0, 3-4 1-1 with a drawn duel,
  // bye 5.
  void RoundOne() {
    Table(1, 1, 1, 2, 2, 0, 0, 9, 0);
    Table(1, 2, 3, 4, 1, 1, 1, 5, 5);
    Bye(1, 5);
  }
  // Rounds 2 and 3 after RoundOne, complete: 1-3 2-1, 5-2 2-0, bye 4; then
  // 1-5 0-2, 4-2 2-1, bye 3.
  void RoundsTwoAndThree() {
    Table(2, 1, 1, 3, 2, 1, 0, 9, 3);
    Table(2, 2, 5, 2, 2, 0, 0, 9, 0);
    Bye(2, 4);
    Table(3, 1, 1, 5, 0, 2, 0, 0, 9);
    Table(3, 2, 4, 2, 2, 1, 0, 9, 3);
    Bye(3, 3);
  }
  void Counters(int drawn, int completed, int lastResults) {
    m.T.Round.CurrentRound = drawn;
    m.T.Round.RoundsCompleted = completed;
    m.T.Round.LastResultsRound = lastResults;
  }

  std::string File(const std::string& path) const { return ReadWholeFile(path).Content; }
  bool Exists(const std::string& path) const { return std::filesystem::exists(path); }
  void Write(const std::string& path, const std::string& content) {
    ASSERT_EQ(ReplaceFile(path, content), "");
  }
  std::string MatchText(const MatchTable& mt) const {
    std::ostringstream out;
    WriteMatchTable(out, mt, m.T.PlayerCount / 2, m.T.Setup.MaxRounds);
    return out.str();
  }
  std::string PlayerRoundText(const PlayerRoundTable& pr) const {
    std::ostringstream out;
    WritePlayerRoundTable(out, pr, m.T.PlayerCount, m.T.Setup.MaxRounds);
    return out.str();
  }
  RoundState FileRoundState() const {
    std::istringstream in(File(m.T.RoundStatePath));
    RoundState r;
    EXPECT_TRUE(ReadRoundState(in, r));
    return r;
  }
  std::string Text(int n) const { return GetMessage(n, 1); }

  std::string dir_;
  Model m;
  ScriptedPlatform p;
};

// --- Recount -----------------------------------------------------------------

TEST_F(RoundBookkeeping, RecountSetsTheRoundsDrawnAndCompleted) {
  struct Case {
    const char* name;
    int round2Results;  // tables of round 2 with a result (of 2)
    bool round2Drawn;
    int drawn, completed;
  };
  const std::vector<Case> cases = {
      {"round 1 complete", 0, false, 1, 1},
      {"round 2 missing a result", 1, true, 2, 1},
      {"round 2 without results", 0, true, 2, 1},
      {"round 2 complete, one table 0-0", 2, true, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m.T.Matches.Clear();
    m.T.PlayerRounds.Clear();
    RoundOne();
    if (c.round2Drawn) {
      PendingTable(2, 1, 1, 3);
      PendingTable(2, 2, 5, 2);
      Bye(2, 4);
      if (c.round2Results >= 1) Table(2, 1, 1, 3, 2, 1, 0, 9, 3);
      if (c.round2Results >= 2) Table(2, 2, 5, 2, ZeroZeroMark, ZeroZeroMark, 0, 1, 1);
    }
    Counters(0, 0, 0);
    RecountRoundsAndSave(m, p);
    EXPECT_EQ(m.T.Round.CurrentRound, c.drawn);
    EXPECT_EQ(m.T.Round.RoundsCompleted, c.completed);
    const RoundState onFile = FileRoundState();
    EXPECT_EQ(onFile.CurrentRound, c.drawn);
    EXPECT_EQ(onFile.RoundsCompleted, c.completed);
    EXPECT_EQ(File(m.T.MatchTablePath), MatchText(m.T.Matches));
    EXPECT_EQ(File(m.T.PlayerRoundsPath), PlayerRoundText(m.T.PlayerRounds));
  }
  EXPECT_TRUE(p.Messages.empty());
  EXPECT_EQ(p.HourglassDepth, 0);
}

// Tables that no step of the program leaves (made by hand) never make the
// recount save a round state that the round-state reader refuses: the first
// incomplete round is the pending one, and no round after it counts.
TEST_F(RoundBookkeeping, RecountOfDamagedTablesSavesAStateThatOpensAgain) {
  struct Case {
    const char* name;
    int round2Results;  // tables of round 2 with a result (of 2)
  };
  for (const Case c : {Case{"round 2 drawn after an incomplete round 1", 0},
                       Case{"round 2 complete after an incomplete round 1", 2}}) {
    SCOPED_TRACE(c.name);
    m.T.Matches.Clear();
    m.T.PlayerRounds.Clear();
    RoundOne();
    m.T.Matches.at(1, 2) = MatchSlot{2, 3, 4, 0, 0, 0};  // round 1, table 2 without its result
    PendingTable(2, 1, 1, 3);
    PendingTable(2, 2, 5, 2);
    if (c.round2Results >= 2) {
      Table(2, 1, 1, 3, 2, 1, 0, 9, 3);
      Table(2, 2, 5, 2, 2, 0, 0, 9, 0);
    }
    Counters(2, 1, 2);
    RecountRoundsAndSave(m, p);
    EXPECT_EQ(m.T.Round.CurrentRound, 1);
    EXPECT_EQ(m.T.Round.RoundsCompleted, 0);
    const RoundState onFile = FileRoundState();
    EXPECT_EQ(onFile.CurrentRound, 1);
    EXPECT_EQ(onFile.RoundsCompleted, 0);
  }
}

TEST_F(RoundBookkeeping, RecountComputesTheStandingsOnlyWhenARoundCompleted) {
  RoundOne();
  PendingTable(2, 1, 1, 3);
  PendingTable(2, 2, 5, 2);
  Bye(2, 4);
  Counters(2, 0, 1);
  RecountRoundsAndSave(m, p);
  // Round 1 newly complete: ranked 1, 5, 4, 3, 2 (1 and 5 on 9 points, 1
  // with the better match ratios; 3 and 4 fully equal).
  ASSERT_EQ(m.T.Standings.size(), 6u);
  EXPECT_EQ(m.T.Standings[1].PlayerNo, 1);
  EXPECT_EQ(m.T.Standings[2].PlayerNo, 5);
  // The draw's work list is left alone by a recount that completes nothing.
  m.T.Standings[1].PlayerNo = 0;
  RecountRoundsAndSave(m, p);
  EXPECT_EQ(m.T.Standings[1].PlayerNo, 0);
}

// A finished tournament: round points 1: 9+9+0, 2: 0+0+3, 3: 5+3+9, 4: 5+9+9,
// 5: 9+9+9 (the byes of rounds 1, 2 and 3 went to 5, 4 and 3).
TEST_F(RoundBookkeeping, RecountOfAFinishedTournamentRanksItAgain) {
  RoundOne();
  RoundsTwoAndThree();
  Counters(3, 2, 3);  // the recount finds round 3 complete
  const auto ranking = [this] {
    std::vector<std::pair<int, double>> rows;
    for (std::size_t pos = 1; pos < m.T.Standings.size(); ++pos)
      rows.emplace_back(m.T.Standings[pos].PlayerNo, m.T.Standings[pos].Points);
    return rows;
  };
  RecountRoundsAndSave(m, p);
  EXPECT_EQ(ranking(), (std::vector<std::pair<int, double>>{{5, 27}, {4, 23}, {1, 18}, {3, 17}, {2, 3}}));

  // A scoring change after the end (the byes now worth 3) changes no round
  // count, yet the standings must follow it: 5: 21, 1: 18, 4: 17, 3: 11.
  for (int r = 1; r <= 3; ++r)
    for (int pl = 1; pl <= 5; ++pl)
      if (m.T.PlayerRounds.at(r, pl).Opponent == ByeMarker) m.T.PlayerRounds.at(r, pl).RoundPoints = 3;
  RecountRoundsAndSave(m, p);
  EXPECT_EQ(ranking(), (std::vector<std::pair<int, double>>{{5, 21}, {1, 18}, {4, 17}, {3, 11}, {2, 3}}));
}

TEST_F(RoundBookkeeping, LastPlannedRoundRemindsOnceAndRemovesTheBackups) {
  for (int rating : {1, 0}) {
    SCOPED_TRACE(rating);
    p.Messages.clear();
    m.T.Setup.RatingAdjusting = rating;
    RoundOne();
    RoundsTwoAndThree();
    Counters(3, 2, 3);
    Write(MatchBackupPath(m), "x");
    Write(ByeBackupPath(m), "3\r\n");
    Write(RestoreWorkFilePath(m), "4\r\n");
    if (rating == 1) p.Expect(Text(MsgPleaseRememberToMakeThe));
    RecountRoundsAndSave(m, p);
    EXPECT_EQ(m.T.Round.RoundsCompleted, 3);
    if (rating == 1) {
      EXPECT_EQ(p.MessageTexts(), std::vector<std::string>{Text(MsgPleaseRememberToMakeThe)});
    } else {
      EXPECT_TRUE(p.Messages.empty());
    }
    EXPECT_FALSE(Exists(MatchBackupPath(m)));
    EXPECT_FALSE(Exists(ByeBackupPath(m)));
    EXPECT_FALSE(Exists(RestoreWorkFilePath(m)));
    // A later recount with the Swiss part already complete says nothing.
    p.Messages.clear();
    RecountRoundsAndSave(m, p);
    EXPECT_TRUE(p.Messages.empty());
    EXPECT_EQ(p.HourglassDepth, 0);
  }
}

TEST_F(RoundBookkeeping, DoubleTournamentWritesTheStandingsOfTheCompletedRounds) {
  m.T.Round.PartnerCode = "K200";
  RoundOne();
  m.T.Players[2].StatusCode = 1;  // dropped out: not on the file
  PendingTable(2, 1, 1, 3);
  PendingTable(2, 2, 5, 4);
  Counters(2, 0, 1);
  // A match-win draw ranks by wins (5 with his bye before 1); the file must
  // hold the plain standings: 1, 5, 4, 3 (2 left out).
  m.T.MatchWinPairing = 1;
  RecountRoundsAndSave(m, p);
  EXPECT_EQ(m.T.MatchWinPairing, 1);
  EXPECT_EQ(m.T.ProvisionalMode, 0);
  std::istringstream in(File(m.T.FinalStandingsPath));
  std::vector<std::string> first;
  std::string line;
  while (std::getline(in, line)) first.push_back(line.substr(0, line.find(',')));
  EXPECT_EQ(first, (std::vector<std::string>{"1", "5", "4", "3"}));
}

TEST_F(RoundBookkeeping, DoubleTournamentFileAfterADrawHoldsTheStandingsNotTheDrawsList) {
  // Round 1 complete and its standings computed; then round 2 is drawn and
  // the draw leaves its work list behind (the players it left out zeroed).
  // The recount completes nothing, yet the file lists 1, 5, 4, 3 again.
  m.T.Round.PartnerCode = "K200";
  RoundOne();
  m.T.Players[2].StatusCode = 1;
  Counters(1, 0, 1);
  RecountRoundsAndSave(m, p);
  PendingTable(2, 1, 1, 3);
  PendingTable(2, 2, 5, 4);
  for (int k = 1; k <= 5; ++k) m.T.Standings[static_cast<std::size_t>(k)].PlayerNo = k == 1 ? 0 : 6 - k;
  EXPECT_TRUE(RecountRoundsAndSave(m, p));
  EXPECT_EQ(m.T.Round.CurrentRound, 2);
  std::istringstream in(File(m.T.FinalStandingsPath));
  std::vector<std::string> first;
  std::string line;
  while (std::getline(in, line)) first.push_back(line.substr(0, line.find(',')));
  EXPECT_EQ(first, (std::vector<std::string>{"1", "5", "4", "3"}));
}

TEST_F(RoundBookkeeping, SingleTournamentWritesNoDoubleStandings) {
  RoundOne();
  Counters(1, 0, 1);
  RecountRoundsAndSave(m, p);
  EXPECT_FALSE(Exists(m.T.FinalStandingsPath));
}

TEST_F(RoundBookkeeping, RecountTellsWhetherEveryFileWasWritten) {
  RoundOne();
  Counters(1, 0, 1);
  EXPECT_TRUE(RecountRoundsAndSave(m, p));
  EXPECT_TRUE(p.Messages.empty());

  // The match file cannot be written: its error is shown, the other files
  // are still written, and the recount answers false.
  RemoveFileAnyCase(m.T.PlayerRoundsPath);
  RemoveFileAnyCase(m.T.RoundStatePath);
  m.T.MatchTablePath = dir_ + "gone/K100kamp.dat";
  p.Expect(SystemErrorText(ENOENT));
  EXPECT_FALSE(RecountRoundsAndSave(m, p));
  EXPECT_EQ(p.Messages.size(), 1u);
  EXPECT_TRUE(Exists(m.T.PlayerRoundsPath));
  EXPECT_EQ(FileRoundState().RoundsCompleted, 1);

  // The last writer failing alone counts as well.
  SetTournamentFilePaths(m);
  m.T.RoundStatePath = dir_ + "gone/K100rund.dat";
  p.Expect(SystemErrorText(ENOENT));
  EXPECT_FALSE(RecountRoundsAndSave(m, p));

  // So does the double-tournament standings file.
  SetTournamentFilePaths(m);
  m.T.Round.PartnerCode = "K200";
  m.T.FinalStandingsPath = dir_ + "gone/K100slut.dat";
  p.Expect(SystemErrorText(ENOENT));
  EXPECT_FALSE(RecountRoundsAndSave(m, p));
  SetTournamentFilePaths(m);
  EXPECT_TRUE(RecountRoundsAndSave(m, p));
}

TEST_F(RoundBookkeeping, CompletingRoundOneDropsTheUnusedRecords) {
  RoundOne();
  Counters(1, 0, 1);
  m.T.Players.resize(9);
  m.T.Players[5].PlayerName = "Eve";
  m.T.PreRegCount = 2;
  m.T.PreRegs.resize(7);
  m.T.PreRegs[2].PlayerName = "Zoe";
  RecountRoundsAndSave(m, p);
  ASSERT_EQ(m.T.Players.size(), 6u);
  EXPECT_EQ(m.T.Players[5].PlayerName, "Eve");
  ASSERT_EQ(m.T.PreRegs.size(), 3u);
  EXPECT_EQ(m.T.PreRegs[2].PlayerName, "Zoe");
}

// --- Deletions ------------------------------------------------------------

TEST_F(RoundBookkeeping, DeleteCurrentMatchProgramWithdrawsThePendingRound) {
  RoundOne();
  Table(2, 1, 1, 3, 2, 1, 0, 9, 3);
  PendingTable(2, 2, 5, 2);
  Bye(2, 4);
  Counters(2, 1, 2);
  DeleteCurrentMatchProgram(m, p);
  EXPECT_EQ(m.T.Round.CurrentRound, 1);
  EXPECT_EQ(m.T.Round.RoundsCompleted, 1);
  EXPECT_EQ(m.T.Round.LastResultsRound, 1);
  for (int s = 1; s <= 2; ++s) EXPECT_EQ(m.T.Matches.at(2, s).TableNo, 0);
  for (int pl = 1; pl <= 5; ++pl) {
    EXPECT_EQ(m.T.PlayerRounds.at(2, pl).Opponent, 0);
    EXPECT_EQ(m.T.PlayerRounds.at(2, pl).RoundPoints, 0);
  }
  EXPECT_EQ(m.T.Matches.at(1, 2).PlayerA, 3);  // round 1 untouched
  EXPECT_EQ(FileRoundState().LastResultsRound, 1);
  EXPECT_EQ(File(m.T.MatchTablePath), MatchText(m.T.Matches));
  EXPECT_TRUE(p.Messages.empty());
}

// The backups belong to the pending round: withdrawn with it, but for the
// new draw that has just made them of it; a refused deletion keeps them.
TEST_F(RoundBookkeeping, DeleteCurrentMatchProgramTakesTheBackupsWithTheRound) {
  for (const MatchBackups backups : {MatchBackups::Delete, MatchBackups::Keep}) {
    const bool kept = backups == MatchBackups::Keep;
    SCOPED_TRACE(kept ? "kept" : "deleted");
    RoundOne();
    PendingTable(2, 1, 1, 3);
    PendingTable(2, 2, 5, 2);
    Bye(2, 4);
    Counters(2, 1, 1);
    Write(MatchBackupPath(m), "backup\r\n");
    Write(ByeBackupPath(m), "4\r\n");
    EXPECT_TRUE(DeleteCurrentMatchProgram(m, p, backups));
    EXPECT_EQ(Exists(MatchBackupPath(m)), kept);
    EXPECT_EQ(Exists(ByeBackupPath(m)), kept);
  }
  Write(MatchBackupPath(m), "backup\r\n");
  Counters(1, 1, 1);
  p.Expect(
      "A completed round cannot be deleted\rPlease disregard confirmation messages\r\r"
      "This is a safeguard against coding errors");
  EXPECT_FALSE(DeleteCurrentMatchProgram(m, p));
  EXPECT_TRUE(Exists(MatchBackupPath(m)));
}

TEST_F(RoundBookkeeping, DeletionsRefuseACompletedRound) {
  const std::string tail =
      "\rPlease disregard confirmation messages\r\rThis is a safeguard against coding errors";
  RoundOne();
  Counters(1, 1, 1);
  const std::string before = MatchText(m.T.Matches);
  p.Expect("A completed round cannot be deleted" + tail);
  p.Expect("Results in a completed round cannot be deleted" + tail);
  DeleteCurrentMatchProgram(m, p);
  DeleteCurrentRoundResults(m, p);
  EXPECT_EQ(p.MessageTexts(),
            (std::vector<std::string>{"A completed round cannot be deleted" + tail,
                                      "Results in a completed round cannot be deleted" + tail}));
  EXPECT_TRUE(p.Messages[0].Beep);
  EXPECT_TRUE(p.Messages[1].Beep);
  EXPECT_EQ(MatchText(m.T.Matches), before);
  EXPECT_EQ(m.T.Round.CurrentRound, 1);
  EXPECT_FALSE(Exists(m.T.MatchTablePath));
}

TEST_F(RoundBookkeeping, DeleteCurrentMatchProgramWithoutARoundDoesNothing) {
  DeleteCurrentMatchProgram(m, p);
  EXPECT_TRUE(p.Messages.empty());
  EXPECT_FALSE(Exists(m.T.RoundStatePath));
}

TEST_F(RoundBookkeeping, DeleteCurrentRoundResultsKeepsThePairingAndTheByes) {
  RoundOne();
  Table(2, 1, 1, 3, 2, 1, 0, 9, 3);
  Table(2, 2, 5, 2, ZeroZeroMark, ZeroZeroMark, 0, 1, 1);
  m.T.Matches.at(2, 2).ScoreB = 0;  // a half-typed result: still counts as one
  Bye(2, 4);
  Counters(2, 1, 2);
  DeleteCurrentRoundResults(m, p);
  const MatchSlot& t1 = m.T.Matches.at(2, 1);
  EXPECT_EQ((std::vector<int>{t1.TableNo, t1.PlayerA, t1.PlayerB, t1.ScoreA, t1.ScoreB, t1.DrawnDuels}),
            (std::vector<int>{1, 1, 3, 0, 0, 0}));
  EXPECT_FALSE(m.T.Matches.at(2, 2).HasResult());
  EXPECT_EQ(m.T.PlayerRounds.at(2, 4).Opponent, ByeMarker);
  EXPECT_EQ(m.T.PlayerRounds.at(2, 4).RoundPoints, 9);
  for (int pl : {1, 2, 3, 5}) {
    EXPECT_EQ(m.T.PlayerRounds.at(2, pl).Opponent, 0);
    EXPECT_EQ(m.T.PlayerRounds.at(2, pl).RoundPoints, 0);
  }
  EXPECT_EQ(m.T.Round.CurrentRound, 2);
  EXPECT_EQ(m.T.Round.RoundsCompleted, 1);
  EXPECT_EQ(m.T.Round.LastResultsRound, 1);
  EXPECT_EQ(FileRoundState().LastResultsRound, 1);
  EXPECT_EQ(File(m.T.PlayerRoundsPath), PlayerRoundText(m.T.PlayerRounds));
}

// --- Restore --------------------------------------------------------------

// Round 1 complete; round 2 was first drawn as 1-3, 5-2, bye 4 (and 1-3
// already had its 2-1 saved), then drawn again as 1-5, 4-2, bye 3, of which
// 1-5 has its 0-2. The backups hold the first pairing as the draw leaves
// them.
class Restore : public RoundBookkeeping {
 public:
  void SetUp() override {
    RoundBookkeeping::SetUp();
    RoundOne();
    Table(2, 1, 1, 3, 2, 1, 0, 9, 3);
    PendingTable(2, 2, 5, 2);
    Bye(2, 4);
    Counters(2, 1, 2);
    Write(MatchBackupPath(m), MatchText(m.T.Matches));
    Write(ByeBackupPath(m), "4\r\n");
    for (int pl = 1; pl <= 5; ++pl) m.T.PlayerRounds.at(2, pl) = PlayerRound{};
    for (int s = 1; s <= 2; ++s) m.T.Matches.at(2, s) = MatchSlot{};
    Table(2, 1, 1, 5, 0, 2, 0, 0, 9);
    PendingTable(2, 2, 4, 2);
    Bye(2, 3);
    RecountRoundsAndSave(m, p);
    m.T.Round.LastResultsRound = 2;
  }
  void Confirm() { p.Answers.push_back(MsgAnswer::Ok); }

  // Round 2 of the model: the three items of each table, and the byes.
  std::vector<int> RoundTwoTables() const {
    std::vector<int> v;
    for (int s = 1; s <= 2; ++s) {
      const MatchSlot& ms = m.T.Matches.at(2, s);
      v.insert(v.end(), {ms.TableNo, ms.PlayerA, ms.PlayerB});
      EXPECT_FALSE(ms.HasResult());
    }
    return v;
  }
  std::vector<int> RoundTwoByes() const {
    std::vector<int> v;
    for (int pl = 1; pl <= 5; ++pl) {
      const PlayerRound& pr = m.T.PlayerRounds.at(2, pl);
      if (pr.Opponent == ByeMarker) {
        v.push_back(pl);
        EXPECT_EQ(pr.RoundPoints, 9);
      } else {
        EXPECT_EQ(pr.Opponent, 0);
        EXPECT_EQ(pr.RoundPoints, 0);
      }
    }
    return v;
  }
};

TEST_F(Restore, SwapsThePendingPairingWithTheBackupAndBackAgain) {
  Confirm();
  p.Expect(Text(MsgRestoreSuccessfullyPerformed));
  RestorePreviousMatchProgram(m, p);
  ASSERT_EQ(p.Messages.size(), 2u);
  EXPECT_EQ(p.Messages[0].Text,
            Text(MsgPleaseConfirmRestoreOfPrevious) + "2.\r" + Text(MsgYouNeedThisOptionIf));
  EXPECT_EQ(p.Messages[0].Title, Text(MsgRestorePreviousPairing));
  EXPECT_EQ(p.Messages[0].Icon, MsgIcon::Question);
  EXPECT_EQ(p.Messages[0].Buttons, MsgButtons::OkCancel);
  EXPECT_EQ(p.Messages[1].Text, Text(MsgRestoreSuccessfullyPerformed));
  // The first pairing, without its result.
  EXPECT_EQ(RoundTwoTables(), (std::vector<int>{1, 1, 3, 2, 5, 2}));
  EXPECT_EQ(RoundTwoByes(), std::vector<int>{4});
  EXPECT_EQ(m.T.Round.CurrentRound, 2);
  EXPECT_EQ(m.T.Round.RoundsCompleted, 1);
  EXPECT_EQ(m.T.Round.LastResultsRound, 1);
  EXPECT_EQ(FileRoundState().LastResultsRound, 1);
  EXPECT_EQ(File(m.T.MatchTablePath), MatchText(m.T.Matches));
  EXPECT_EQ(File(m.T.PlayerRoundsPath), PlayerRoundText(m.T.PlayerRounds));
  // The replaced pairing (with its result) and its bye are the new backups.
  MatchTable backup;
  backup.Resize(8, 3);
  std::istringstream in(File(MatchBackupPath(m)));
  ASSERT_TRUE(ReadMatchTable(in, backup, 2, 8, 5));
  EXPECT_EQ((std::vector<int>{backup.at(2, 1).PlayerA, backup.at(2, 1).PlayerB, backup.at(2, 1).ScoreB}),
            (std::vector<int>{1, 5, 2}));
  EXPECT_EQ(File(ByeBackupPath(m)), "3\r\n");

  // Again: back to the pairing drawn last, without results.
  Confirm();
  p.Expect(Text(MsgRestoreSuccessfullyPerformed));
  RestorePreviousMatchProgram(m, p);
  EXPECT_EQ(p.Messages.back().Text, Text(MsgRestoreSuccessfullyPerformed));
  EXPECT_EQ(RoundTwoTables(), (std::vector<int>{1, 1, 5, 2, 4, 2}));
  EXPECT_EQ(RoundTwoByes(), std::vector<int>{3});
  EXPECT_EQ(File(ByeBackupPath(m)), "4\r\n");
  EXPECT_FALSE(Exists(RestoreWorkFilePath(m)));
  EXPECT_EQ(p.HourglassDepth, 0);
}

TEST_F(Restore, KeepsTheEarlierRoundsAsTheyAreInMemory) {
  // Round 1's 3-4 was changed to 2-1 after the backup was made.
  Table(1, 2, 3, 4, 2, 1, 0, 9, 3);
  Confirm();
  p.Expect(Text(MsgRestoreSuccessfullyPerformed));
  RestorePreviousMatchProgram(m, p);
  EXPECT_EQ(p.Messages.back().Text, Text(MsgRestoreSuccessfullyPerformed));
  EXPECT_EQ(m.T.Matches.at(1, 2).ScoreA, 2);
  EXPECT_EQ(m.T.PlayerRounds.at(1, 3).RoundPoints, 9);
  EXPECT_EQ(RoundTwoTables(), (std::vector<int>{1, 1, 3, 2, 5, 2}));
}

TEST_F(Restore, ByeNumbersBelowOneAreNoPlayers) {
  Write(ByeBackupPath(m), "0\r\n4\r\n-2\r\n");
  Confirm();
  p.Expect(Text(MsgRestoreSuccessfullyPerformed));
  RestorePreviousMatchProgram(m, p);
  EXPECT_EQ(p.Messages.back().Text, Text(MsgRestoreSuccessfullyPerformed));
  EXPECT_EQ(RoundTwoByes(), std::vector<int>{4});
}

TEST_F(Restore, GatesAndCancel) {
  m.T.TournamentOpen = 0;
  p.Expect(Text(MsgNoActiveTournamentLoaded));
  RestorePreviousMatchProgram(m, p);
  m.T.TournamentOpen = 1;
  m.T.Round.RoundsCompleted = 2;
  p.Expect(Text(MsgNoMatchProgramToRestore));
  RestorePreviousMatchProgram(m, p);
  m.T.Round.RoundsCompleted = 1;
  p.Answers.push_back(MsgAnswer::Cancel);
  RestorePreviousMatchProgram(m, p);
  ASSERT_EQ(p.Messages.size(), 3u);
  EXPECT_EQ(p.Messages[0].Text, Text(MsgNoActiveTournamentLoaded));
  EXPECT_EQ(p.Messages[1].Text, Text(MsgNoMatchProgramToRestore));
  EXPECT_TRUE(p.Messages[1].Beep);
  EXPECT_EQ(p.Messages[2].Answer, MsgAnswer::Cancel);
  EXPECT_EQ(m.T.Matches.at(2, 1).PlayerB, 5);
  EXPECT_EQ(m.T.Matches.at(2, 1).ScoreB, 2);
}

// Each case spoils one thing; the restore must then refuse with MsgBackUpFileForRound and MsgNotFound
// and leave every file and the model as they were.
TEST_F(Restore, RefusesAndChangesNothingWhenAStepFails) {
  struct Case {
    const char* name;
    void (*spoil)(Restore&);
  };
  const std::vector<Case> cases = {
      {"no backup", [](Restore& f) { RemoveFileAnyCase(MatchBackupPath(f.m)); }},
      {"backup of round 1",
       [](Restore& f) {
         MatchTable older = f.m.T.Matches;
         for (int s = 1; s <= 2; ++s) older.at(2, s) = MatchSlot{};
         f.Write(MatchBackupPath(f.m), f.MatchText(older));
       }},
      {"malformed backup", [](Restore& f) { f.Write(MatchBackupPath(f.m), "1,2,x\r\n"); }},
      {"match file cannot be written",
       [](Restore& f) { f.m.T.MatchTablePath = f.dir_ + "gone/K100kamp.dat"; }},
      {"round-state file cannot be written",
       [](Restore& f) { f.m.T.RoundStatePath = f.dir_ + "gone/K100rund.dat"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    c.spoil(*this);
    const std::vector<std::string> paths = {MatchBackupPath(m), ByeBackupPath(m), m.T.MatchTablePath,
                                            m.T.PlayerRoundsPath, m.T.RoundStatePath};
    std::vector<std::string> before;
    for (const std::string& path : paths) before.push_back(File(path));
    const std::string matches = MatchText(m.T.Matches);
    const std::string playerRounds = PlayerRoundText(m.T.PlayerRounds);
    Confirm();
    p.Expect(Text(MsgBackUpFileForRound) + "2" + Text(MsgNotFound));
    RestorePreviousMatchProgram(m, p);
    ASSERT_EQ(p.Messages.size(), 2u);
    EXPECT_EQ(p.Messages[1].Text, Text(MsgBackUpFileForRound) + "2" + Text(MsgNotFound));
    EXPECT_TRUE(p.Messages[1].Beep);
    for (std::size_t i = 0; i < paths.size(); ++i) EXPECT_EQ(File(paths[i]), before[i]) << paths[i];
    EXPECT_EQ(MatchText(m.T.Matches), matches);
    EXPECT_EQ(PlayerRoundText(m.T.PlayerRounds), playerRounds);
    EXPECT_EQ(m.T.Round.LastResultsRound, 2);
    EXPECT_EQ(p.HourglassDepth, 0);
  }
}

TEST_F(RoundBookkeeping, RestoreRefusesABackupFromBeforeAPlayerJoined) {
  // Round 1 of four players drawn as 1-2, 3-4 (the backup), drawn again as
  // 1-3, 2-4; then player 5 enrolled late with a bye. The backup does not
  // know him.
  Players(4);
  PendingTable(1, 1, 1, 2);
  PendingTable(1, 2, 3, 4);
  Counters(1, 0, 0);
  Write(MatchBackupPath(m), MatchText(m.T.Matches));
  Write(ByeBackupPath(m), "");
  PendingTable(1, 1, 1, 3);
  PendingTable(1, 2, 2, 4);
  MatchTable matches = m.T.Matches;
  Players(5);
  for (int s = 1; s <= 2; ++s) m.T.Matches.at(1, s) = matches.at(1, s);
  Bye(1, 5);
  p.Answers.push_back(MsgAnswer::Ok);
  p.Expect(Text(MsgBackUpFileForRound) + "1" + Text(MsgNotFound));
  RestorePreviousMatchProgram(m, p);
  EXPECT_EQ(p.Messages.back().Text, Text(MsgBackUpFileForRound) + "1" + Text(MsgNotFound));
  EXPECT_EQ(m.T.Matches.at(1, 1).PlayerB, 3);
  EXPECT_EQ(m.T.PlayerRounds.at(1, 5).Opponent, ByeMarker);
}

TEST_F(RoundBookkeeping, RestoreWithoutAByeBackupRestoresNoByes) {
  // Four players, no byes in either pairing; the bye backup is missing.
  Players(4);
  PendingTable(1, 1, 1, 2);
  PendingTable(1, 2, 3, 4);
  Counters(1, 0, 0);
  Write(MatchBackupPath(m), MatchText(m.T.Matches));
  PendingTable(1, 1, 1, 3);
  PendingTable(1, 2, 2, 4);
  p.Answers.push_back(MsgAnswer::Ok);
  p.Expect(Text(MsgRestoreSuccessfullyPerformed));
  RestorePreviousMatchProgram(m, p);
  EXPECT_EQ(p.Messages.back().Text, Text(MsgRestoreSuccessfullyPerformed));
  EXPECT_EQ(m.T.Matches.at(1, 1).PlayerB, 2);
  EXPECT_EQ(File(ByeBackupPath(m)), "");
}

// Round 1 of seven players pending as 1-2, 3-4, 5-6, bye 7; the backups hold
// the pairing it replaced, 1-3, 2-5, 4-7, bye 6, as each case leaves them.
// Every spoilt backup still places every player of the current pairing, so
// only the check of the round itself can refuse it.
TEST_F(RoundBookkeeping, RestoreRefusesABackupThatIsNoSoundRound) {
  struct Slot {
    int TableNo, PlayerA, PlayerB;
  };
  struct Case {
    const char* name;
    std::vector<Slot> backup;
    std::string byes;
    int notActive;  // a player who is no longer active now (status 77), 0 = none
    bool restored;
  };
  const std::vector<Slot> sound = {{1, 1, 3}, {2, 2, 5}, {3, 4, 7}};
  const std::vector<Case> cases = {
      {"a sound backup", sound, "6\r\n", 0, true},
      {"a player at two tables", {{1, 1, 3}, {2, 2, 5}, {3, 4, 1}}, "6\r\n7\r\n", 0, false},
      {"a player against himself", {{1, 1, 3}, {2, 2, 5}, {3, 4, 4}}, "6\r\n7\r\n", 0, false},
      {"a bye and a table", sound, "6\r\n7\r\n", 0, false},
      {"a bye twice", sound, "6\r\n6\r\n", 0, false},
      {"an empty slot between tables", {{1, 1, 3}, {0, 0, 0}, {3, 4, 7}}, "6\r\n2\r\n5\r\n", 0, false},
      {"a bye beyond the players", sound, "6\r\n9\r\n", 0, false},
      {"a player who missed a cut since", sound, "6\r\n", 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Players(7);
    Counters(1, 0, 0);
    for (std::size_t i = 0; i < c.backup.size(); ++i) {
      const int slot = static_cast<int>(i) + 1;
      m.T.Matches.at(1, slot) =
          MatchSlot{c.backup[i].TableNo, c.backup[i].PlayerA, c.backup[i].PlayerB, 0, 0, 0};
    }
    Write(MatchBackupPath(m), MatchText(m.T.Matches));
    Write(ByeBackupPath(m), c.byes);
    PendingTable(1, 1, 1, 2);
    PendingTable(1, 2, 3, 4);
    PendingTable(1, 3, 5, 6);
    if (c.notActive == 0) Bye(1, 7);
    if (c.notActive > 0) m.T.Players[static_cast<std::size_t>(c.notActive)].StatusCode = StatusMissedCut;
    RecountRoundsAndSave(m, p);
    const std::vector<std::string> paths = {MatchBackupPath(m), ByeBackupPath(m), m.T.MatchTablePath,
                                            m.T.PlayerRoundsPath};
    std::vector<std::string> before;
    for (const std::string& path : paths) before.push_back(File(path));
    const std::string matches = MatchText(m.T.Matches);

    p.Answers.push_back(MsgAnswer::Ok);
    p.Expect(c.restored ? Text(MsgRestoreSuccessfullyPerformed)
                        : Text(MsgBackUpFileForRound) + "1" + Text(MsgNotFound));
    RestorePreviousMatchProgram(m, p);

    ASSERT_EQ(p.Messages.size(), 2u);
    if (c.restored) {
      EXPECT_EQ(p.Messages[1].Text, Text(MsgRestoreSuccessfullyPerformed));
      EXPECT_EQ(m.T.Matches.at(1, 3).PlayerB, 7);
      EXPECT_EQ(m.T.PlayerRounds.at(1, 6).Opponent, ByeMarker);
      continue;
    }
    EXPECT_EQ(p.Messages[1].Text, Text(MsgBackUpFileForRound) + "1" + Text(MsgNotFound));
    EXPECT_TRUE(p.Messages[1].Beep);
    for (std::size_t i = 0; i < paths.size(); ++i) EXPECT_EQ(File(paths[i]), before[i]) << paths[i];
    EXPECT_EQ(MatchText(m.T.Matches), matches);
    EXPECT_EQ(m.T.PlayerRounds.at(1, 6).Opponent, 0);
  }
}

}  // namespace
}  // namespace tavrock
