// The program's saves of several files, each killed at every moment after
// which a kill leaves the files in a state of their own (after each
// temporary file, after the intent, after each rename, append or removal),
// and the folder then opened again by the program's opening: the tournament
// opens with the whole state of before the command or the whole state after
// it, never a mix, and nothing of the interrupted save is left behind.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/files/atomic_file.h"
#include "core/messages.h"
#include "core/round_bookkeeping.h"
#include "core/standings.h"
#include "core/tournament/open_tournament.h"
#include "core/tournament/startup.h"
#include "draw/cut.h"
#include "draw/draw_command.h"
#include "file_fixture.h"
#include "messages/message_names.h"
#include "players/player_entry.h"
#include "quiet_shell.h"
#include "results/playoff/playoff_pairing.h"
#include "results/result_recording.h"
#include "results/result_saving.h"
#include "scripted_platform.h"
#include "tournament_builder.h"

namespace tavrock {
namespace {

using testing::QuietShell;
using testing::Scoring;
using testing::TempDir;
using testing::TournamentBuilder;

using Files = std::map<std::string, std::string>;

// Every file of the directory, temporaries included; the intent file only
// when it names something.
Files FilesOf(const std::string& dir) {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    const std::string content = ReadWholeFile(dir + name).Content;
    if (name == SaveIntentFileName && content.empty()) continue;
    files[name] = content;
  }
  return files;
}

void PutFiles(const std::string& dir, const Files& files) {
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    std::filesystem::remove_all(entry.path());
  for (const auto& [name, content] : files) ASSERT_EQ(ReplaceFile(dir + name, content), "");
}

// What the openings after the kills at points 1, 2, ... found: 'o' the old
// state, 'n' the new one. The old state up to some point, the new one from
// then on, both seen.
void ExpectOldThenNew(const std::string& states) {
  EXPECT_EQ(states.find('o'), 0u) << states;
  EXPECT_NE(states.find('n'), std::string::npos) << states;
  EXPECT_EQ(states.find('o', states.find('n')), std::string::npos) << states;
}

// One of the program's saves: `make` builds the tournament and writes its
// files; `act` runs the command on the tournament as the opening read it.
struct SaveCase {
  const char* name;
  std::function<void(Model&, ScriptedPlatform&)> make;
  std::function<void(Model&, ScriptedPlatform&)> act;
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

// 12 players, rounds 1 and 2 complete: 1-2, 3-4, ... then 1-3, 2-4, 5-7, ...
// the first named winning each table.
TournamentBuilder TwoRoundsPlayed(Model& m) {
  TournamentBuilder b(m, "K417", Scoring::PointConversion);
  b.Rounds(6, 8).Players(12);
  for (int a = 1; a <= 11; a += 2) b.Table(1, a, a + 1, 2, 0);
  for (int a = 1; a <= 9; a += 4) b.Table(2, a, a + 2, 2, 0).Table(2, a + 1, a + 3, 2, 1);
  return b;
}

const std::vector<SaveCase>& Cases() {
  static const std::vector<SaveCase> cases = {
      {"late enrolment, the bye paired",
       [](Model& m, ScriptedPlatform& p) {
         TournamentBuilder b(m, "K417", Scoring::PointConversion);
         b.Rounds(6, 8).Players(9);
         for (int a = 1; a <= 7; a += 2) b.PendingTable(1, a, a + 1);
         b.Bye(1, 9);
         ASSERT_TRUE(testing::SaveAll(m, p));
       },
       [](Model& m, ScriptedPlatform& p) {
         PlayerEntry entry(m, p, {});
         entry.Load();
         entry.Activate();
         entry.Boxes.Text2 = "Late Comer";
         p.Inputs = {std::string("2")};
         p.Expect(Msg(m, MsgLatePlayerEnrolled));
         entry.Enter();
       }},
      {"enrolment with Auto Save and a placeholder number",
       [](Model& m, ScriptedPlatform& p) {
         TournamentBuilder b(m, "K417", Scoring::PointConversion);
         b.Sanctioned().Rounds(6, 8).Players(3);
         ASSERT_TRUE(testing::SaveAll(m, p));
       },
       [](Model& m, ScriptedPlatform& p) {
         PlayerEntry entry(m, p, {});
         entry.Load();
         entry.Activate();
         entry.Boxes.Text2 = "New Player";
         entry.Boxes.Text3 = "1";  // a JOE number: the setup's counter moves
         entry.Enter();
       }},
      {"the cut",
       [](Model& m, ScriptedPlatform& p) {
         TwoRoundsPlayed(m);
         ASSERT_TRUE(testing::SaveAll(m, p));
       },
       [](Model& m, ScriptedPlatform& p) {
         QuietShell shell;
         p.Inputs = {std::string("8")};
         p.Expect("");  // the cut's closing box
         CutCommand(m, p, shell);
       }},
      {"the cut cancelled",
       [](Model& m, ScriptedPlatform& p) {
         TwoRoundsPlayed(m);
         ASSERT_TRUE(testing::SaveAll(m, p));
         CalcStandings(m);
         ASSERT_TRUE(MakeCut(m, p, 8));
       },
       [](Model& m, ScriptedPlatform& p) {
         QuietShell shell;
         p.Answers = {MsgAnswer::Yes};
         p.Inputs = {std::nullopt};
         CutCommand(m, p, shell);
       }},
      {"the playoff pairing",
       [](Model& m, ScriptedPlatform& p) {
         TournamentBuilder b(m, "K417", Scoring::PointConversion);
         b.Rounds(1, 8).Players(8);
         for (int a = 1; a <= 7; a += 2) b.Table(1, a, a + 1, 2, 0);
         ASSERT_TRUE(testing::SaveAll(m, p));
         ASSERT_EQ(BuildPlayoffPairing(m, p, "8").Result, PairingResult::Paired);
       },
       [](Model& m, ScriptedPlatform& p) { BuildPlayoffPairing(m, p, "4"); }},
      {"the restore of the pairing a new draw replaced",
       [](Model& m, ScriptedPlatform& p) {
         TournamentBuilder b = TwoRoundsPlayed(m);
         b.Counters(2, 1, 1);
         Tournament& t = m.T;
         for (int s = 1; s <= 6; ++s) t.Matches.at(2, s) = MatchSlot{s, 2 * s - 1, 2 * s, 0, 0, 0};
         for (int pl = 1; pl <= 12; ++pl) t.PlayerRounds.at(2, pl) = PlayerRound{};
         ASSERT_TRUE(testing::SaveAll(m, p));
         ASSERT_TRUE(WriteDrawBackups(m, p));  // the first pairing of round 2
         for (int s = 1; s <= 6; ++s) t.Matches.at(2, s) = MatchSlot{s, s, 13 - s, 0, 0, 0};  // the new draw
         ASSERT_TRUE(testing::SaveAll(m, p));
       },
       [](Model& m, ScriptedPlatform& p) {
         p.Answers = {MsgAnswer::Ok};
         p.Expect(Msg(m, MsgRestoreSuccessfullyPerformed));
         RestorePreviousMatchProgram(m, p);
       }},
      {"a new draw of the pending round",
       [](Model& m, ScriptedPlatform& p) {
         TournamentBuilder b = TwoRoundsPlayed(m);
         b.Counters(2, 1, 2);
         Tournament& t = m.T;
         t.Matches.at(2, 6) = MatchSlot{6, 10, 12, 0, 0, 0};  // its last table without a result
         t.PlayerRounds.at(2, 10) = PlayerRound{};
         t.PlayerRounds.at(2, 12) = PlayerRound{};
         ASSERT_TRUE(testing::SaveAll(m, p));
       },
       [](Model& m, ScriptedPlatform& p) {
         p.Answers = {MsgAnswer::Ok};
         p.Expect(Msg(m, MsgOKTheMatchProgramIncluding) + "2" + Msg(m, MsgHasBeenDeleted));
         PrepareSwissDraw(m, p);
       }},
      {"the recount that completes a round",
       [](Model& m, ScriptedPlatform& p) {
         TournamentBuilder b(m, "K417", Scoring::PointConversion);
         b.Rounds(6, 8).Players(10);
         for (int a = 1; a <= 7; a += 2) b.Table(1, a, a + 1, 2, 0);
         b.PendingTable(1, 9, 10);
         ASSERT_TRUE(testing::SaveAll(m, p));
       },
       [](Model& m, ScriptedPlatform& p) {
         ASSERT_TRUE(StoreMatchResult(m.T, 1, 5, 2, 1, 0));
         RecountAfterResults(m, p);
       }},
  };
  return cases;
}

class InterruptedSave : public ::testing::TestWithParam<SaveCase> {
 protected:
  void TearDown() override { SetKillPointForTests({}); }

  // The program's opening of the tournament in the data directory, on a
  // model of its own.
  void Open(Model& m, ScriptedPlatform& p) {
    m.ProgramDir = program.Path();
    StartUpModel(m);
    m.DataDir = data.Path();
    OpenSelectedTournament(m, p, shell, {"K417 Test Open"}, 0);
    ASSERT_EQ(m.T.TournamentOpen, 1);
  }
  // The files after the opening of a directory that holds `files`.
  Files OpenedFrom(const Files& files) {
    PutFiles(data.Path(), files);
    Model m;
    ScriptedPlatform p;
    Open(m, p);
    EXPECT_TRUE(p.Messages.empty()) << p.Messages.front().Text;
    return FilesOf(data.Path());
  }
  // Runs the command on the opened `files`, killed at kill point k (0: not
  // killed). False when the command ended before its k-th kill point.
  bool RunKilledAt(const Files& files, int k) {
    PutFiles(data.Path(), files);
    Model m;
    ScriptedPlatform p;
    Open(m, p);
    int points = 0;
    if (k > 0) SetKillPointForTests([&points, k] { return ++points == k; });
    bool killed = false;
    try {
      GetParam().act(m, p);
    } catch (const SimulatedKill&) {
      killed = true;
      // Cut short: what the command would have asked later stays unasked.
      p.Answers.clear();
      p.Inputs.clear();
    }
    SetKillPointForTests({});
    return killed;
  }

  // The files that the tournament's making leaves, as the opening finds
  // them, and as the command without a kill leaves them.
  void MakeBeforeAndAfter(Files& before, Files& after) {
    Files made;
    {
      Model m;
      m.DataDir = data.Path();
      ScriptedPlatform p;
      GetParam().make(m, p);
      made = FilesOf(data.Path());
    }
    before = OpenedFrom(made);
    ASSERT_FALSE(RunKilledAt(before, 0));
    after = OpenedFrom(FilesOf(data.Path()));
    ASSERT_NE(before, after);
  }
  // What the opening finds after a kill: 'o' the whole old state, 'n' the
  // whole new one, '?' a mix (a failure).
  char StateOpened(const Files& before, const Files& after) {
    const Files opened = OpenedFrom(FilesOf(data.Path()));
    EXPECT_TRUE(opened == before || opened == after);
    return opened == before ? 'o' : opened == after ? 'n' : '?';
  }
  testing::TempDir program, data;
  QuietShell shell;
};

TEST_P(InterruptedSave, AnOpeningAfterAKillFindsTheWholeOldStateOrTheWholeNewOne) {
  Files before, after;
  MakeBeforeAndAfter(before, after);
  std::string states;
  for (int k = 1; k <= 100; ++k) {
    SCOPED_TRACE("killed at point " + std::to_string(k));
    if (!RunKilledAt(before, k)) break;
    states += StateOpened(before, after);
  }
  ExpectOldThenNew(states);
}

// The same with a real kill: a child process runs the command and sends
// itself SIGKILL at the kill point, with its files open and nothing cleaned
// up; the test opens what it left.
TEST_P(InterruptedSave, ARealKillLeavesTheSame) {
  Files before, after;
  MakeBeforeAndAfter(before, after);
  std::string states;
  for (int k = 1; k <= 100; ++k) {
    SCOPED_TRACE("killed at point " + std::to_string(k));
    PutFiles(data.Path(), before);
    Model m;
    ScriptedPlatform p;
    Open(m, p);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int points = 0;
      SetKillPointForTests([&points, k] {
        if (++points == k) ::kill(::getpid(), SIGKILL);
        return false;
      });
      GetParam().act(m, p);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (WIFEXITED(status)) {
      ASSERT_EQ(WEXITSTATUS(status), 0);
      break;  // the command ended before its k-th kill point
    }
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    states += StateOpened(before, after);
  }
  ExpectOldThenNew(states);
}

// The opening saves too: the second tournament of a double takes the first
// one's players (once it is complete) before its own first draw and writes them with its setup,
// whose counters change (one of them is deleted). Killed at each point, and
// the intent then dealt with as the next opening does first, the folder
// holds the files as they were or as the whole opening leaves them.
TEST(InterruptedOpening, TheOpeningsOwnSaveIsOneToo) {
  testing::TempDir program, data;
  QuietShell shell;
  {
    Model m;
    m.DataDir = data.Path();
    ScriptedPlatform p;
    TournamentBuilder b(m, "A100", Scoring::PointConversion);
    b.FirstOfDouble("K417").Rounds(1, 8).Players(4).Table(1, 1, 2, 2, 0).Table(1, 3, 4, 2, 0);
    b.Status(4, StatusDeleted);  // the first one complete, its players taken with their states
    ASSERT_TRUE(testing::SaveAll(m, p));
  }
  {
    Model m;
    m.DataDir = data.Path();
    ScriptedPlatform p;
    TournamentBuilder b(m, "K417", Scoring::PointConversion);
    b.SecondOfDouble("A100").Rounds(6, 8);
    ASSERT_TRUE(testing::SaveAll(m, p));
  }
  const Files made = FilesOf(data.Path());
  const auto open = [&] {
    Model m;
    ScriptedPlatform p;
    m.ProgramDir = program.Path();
    StartUpModel(m);
    m.DataDir = data.Path();
    OpenSelectedTournament(m, p, shell, {"K417 Test Open"}, 0);
    EXPECT_TRUE(p.Messages.empty()) << p.Messages.front().Text;
    return m.T.TournamentOpen == 1;
  };
  ASSERT_TRUE(open());
  const Files opened = FilesOf(data.Path());
  ASSERT_NE(opened.at("K417fast.dat"), made.at("K417fast.dat"));
  ASSERT_EQ(opened.count("K417delt.dat"), 1u);

  std::string states;
  for (int k = 1; k <= 100; ++k) {
    SCOPED_TRACE("killed at point " + std::to_string(k));
    PutFiles(data.Path(), made);
    int points = 0;
    SetKillPointForTests([&points, k] { return ++points == k; });
    bool killed = false;
    try {
      open();
    } catch (const SimulatedKill&) {
      killed = true;
    }
    SetKillPointForTests({});
    if (!killed) break;
    ASSERT_EQ(CompleteInterruptedSave(data.Path()), "");
    Files left;
    for (const auto& [name, content] : FilesOf(data.Path()))
      if (name.front() != '.') left[name] = content;  // temporaries: the opening removes them
    EXPECT_TRUE(left == made || left == opened);
    states += left == made ? 'o' : left == opened ? 'n' : '?';
  }
  ExpectOldThenNew(states);
}

INSTANTIATE_TEST_SUITE_P(Saves, InterruptedSave, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<SaveCase>& param) {
                           std::string name;
                           bool upper = true;
                           for (const char c : std::string(param.param.name)) {
                             if (std::isalnum(static_cast<unsigned char>(c))) {
                               name +=
                                   upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
                               upper = false;
                             } else {
                               upper = true;
                             }
                           }
                           return name;
                         });

}  // namespace
}  // namespace tavrock
