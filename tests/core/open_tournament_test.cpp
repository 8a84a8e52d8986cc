/*
 * Opens tournaments from rows of the selection list, against files in temporary directories, and
 * checks the model, the message boxes and the steps asked of the window shell. A test first writes
 * setup and round-state files, adds player and match files where the case needs them, then calls
 * OpenSelectedTournament and looks at the outcome. The cases run from plain openings through
 * refusals and fatal ends to doubles, recounted rounds and the remains of interrupted saves. The
 * reset after an exit and the start-up of the model are tested directly, without an opening.
 */
#include "core/tournament/open_tournament.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/files/atomic_file.h"
#include "core/files/setup_files.h"
#include "core/round_bookkeeping.h"
#include "core/tournament/exit_tournament.h"
#include "core/tournament/startup.h"
#include "draw/draw_round.h"
#include "file_fixture.h"
#include "messages/message_names.h"
#include "messages/message_table.h"
#include "results/result_recording.h"
#include "scripted_platform.h"
#include "tournament_builder.h"

namespace tavrock {
namespace {

// Stands in for the windows: calls are noted as short texts in call order, so a test can compare
// the whole sequence or look for a single step. Repaint is not noted, so extra repaints cannot
// upset a comparison.
class RecordingShell : public ShellSteps {
 public:
  std::vector<std::string> Steps;
  void ShowSelectionWindow() override { Steps.push_back("show selection"); }
  void HideSelectionWindow() override { Steps.push_back("hide selection"); }
  void CloseSelectionWindow() override { Steps.push_back("close selection"); }
  void EnableMenuItem(const std::string& name, bool enabled) override {
    Steps.push_back((enabled ? "enable " : "disable ") + name);
  }
  void UpdateMenusFromSetup(bool enableToo) override {
    Steps.push_back(enableToo ? "menus both ways" : "menus disable only");
  }
  void ShowTournamentStatus() override { Steps.push_back("status"); }
  void Repaint() override {}
  void EndProgram() override { Steps.push_back("end program"); }
  bool Has(const std::string& step) const {
    for (const auto& s : Steps)
      if (s == step) return true;
    return false;
  }
};

// Keeps two directories apart: the program directory, where krxdir is stored, and the data
// directory with the tournament files. A test can therefore tell which of the two a file was
// written to.
class OpenTournamentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m.ProgramDir = program.Path();
    // StartUpModel sets DataDir itself, to the program directory when there is no krxdir, so the
    // test's data directory must be assigned after this call or it would be overwritten.
    StartUpModel(m);
    m.DataDir = data.Path();
  }

  // The setup and round-state files of a tournament created as `code`.
  void WriteTournament(const std::string& code, const std::string& name, int planned, RoundState round) {
    // A separate model writes the files, so m knows nothing of the tournament until it is opened,
    // and what m holds afterwards was read from disk.
    Model files;
    files.DataDir = data.Path();
    testing::TournamentBuilder(files, code).Name(name).Rounds(planned, 8);
    // A round state that names no partner gets the tournament's own code, as a single tournament
    // has; tests of a double set the other tournament's code themselves.
    if (round.PartnerCode == "    ") round.PartnerCode = code;
    files.T.Round = round;
    ScriptedPlatform quiet;
    // A failed ASSERT leaves only this helper: the test is marked as failed, but the caller still
    // runs on.
    ASSERT_TRUE(SaveSetup(files, quiet));
    ASSERT_TRUE(SaveRoundState(files, quiet));
  }

  // The list holds just this row, and its first four characters are the tournament code.
  void Open(const std::string& row) { OpenSelectedTournament(m, p, shell, {row}, 0); }

  testing::TempDir program, data;
  Model m;
  ScriptedPlatform p;
  RecordingShell shell;
};

TEST_F(OpenTournamentTest, OpensASingleTournament) {
  WriteTournament("K417", "Summer Open", 8, {});
  Open("K417 Summer Open");

  EXPECT_EQ(m.T.TournamentOpen, 1);
  EXPECT_EQ(m.T.TournamentCode, "K417");
  EXPECT_EQ(m.T.Setup.TournamentName, "Summer Open");
  EXPECT_TRUE(p.Messages.empty());
  EXPECT_EQ(m.T.PageHeader, "KRX 2.33  Summer Open 20-12-2026 at ");
  EXPECT_EQ(m.LinesPerPage, 50);
  // The whole sequence is compared, so order counts: the selection window is hidden first and
  // closed only after the status is shown. The two items for double totals are disabled because
  // this tournament stands alone.
  EXPECT_EQ(shell.Steps,
            (std::vector<std::string>{"hide selection", "disable vis_double", "disable print_double",
                                      "menus disable only", "status", "close selection"}));
  // A successful opening stores the data directory in the program directory's krxdir, which is
  // where StartUpModel takes it from at the next start.
  std::optional<std::string> krxdir = ReadDataDirFile(m.ProgramDir);
  ASSERT_TRUE(krxdir);
  EXPECT_EQ(*krxdir, data.Path());
}

TEST_F(OpenTournamentTest, CodeIsTakenInUpperCaseFromTheRow) {
  WriteTournament("K417", "Summer Open", 8, {});
  // Only the first four characters matter: k417 is raised to K417, and the rest of the row need
  // not agree with the tournament's name.
  Open("k417 whatever the row says");
  EXPECT_EQ(m.T.TournamentOpen, 1);
  EXPECT_EQ(m.T.TournamentCode, "K417");
}

TEST_F(OpenTournamentTest, TheNoTournamentRowDoesNothing) {
  // This row is recognised by its text, and the call returns before any shell step. The next test
  // shows a different placeholder text being taken for a code.
  OpenSelectedTournament(m, p, shell, {GetMessage(MsgNoTournamentFiles, 1)}, 0);
  EXPECT_TRUE(shell.Steps.empty());
  EXPECT_TRUE(p.Messages.empty());
  EXPECT_FALSE(data.Exists("krxdir"));
}

TEST_F(OpenTournamentTest, UnknownCodeAnswers445AndKeepsTheSelection) {
  p.Expect(GetMessage(MsgUnknownTournamentCodeOrWrong, 1));
  OpenSelectedTournament(m, p, shell, {GetMessage(MsgNoFiles, 1)}, 0);  // "No files": code "No f"
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text, GetMessage(MsgUnknownTournamentCodeOrWrong, 1));
  EXPECT_EQ(p.Messages[0].Icon, MsgIcon::Critical);
  EXPECT_EQ(m.T.TournamentOpen, 0);
  // The selection is not hidden on this path, and krxdir is not written either, so a failed choice
  // does not change the directory used at the next start.
  EXPECT_EQ(shell.Steps, std::vector<std::string>{"show selection"});
  EXPECT_FALSE(program.Exists("krxdir"));
}

TEST_F(OpenTournamentTest, SecondOfDoubleIsRefusedUntilTheFirstIsComplete) {
  RoundState first;
  first.CurrentRound = 6;
  // Complete means that the completed rounds have reached the planned ones: 6 of 8 here, so the
  // second tournament stays shut.
  first.RoundsCompleted = 6;
  first.PartnerCode = "B200";
  WriteTournament("A100", "Day One", 8, first);
  RoundState second;
  second.PartnerCode = "A100";
  second.DoubleRole = 2;
  WriteTournament("B200", "Day Two", 8, second);

  p.Expect("You do not have access to B200 Day One\runtil tournament A100 is completed");
  Open("B200 Day Two");
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text, "You do not have access to B200 Day One\runtil tournament A100 is completed");
  EXPECT_EQ(p.Messages[0].Icon, MsgIcon::Information);
  EXPECT_TRUE(p.Messages[0].Beep);
  EXPECT_EQ(m.T.TournamentOpen, 0);
  // A refusal ends with the selection window shown again, so another row can be chosen; the
  // program goes on.
  EXPECT_EQ(shell.Steps.back(), "show selection");
  EXPECT_FALSE(shell.Has("status"));
}

TEST_F(OpenTournamentTest, SecondOfDoubleOpensOnceTheFirstIsComplete) {
  RoundState first;
  first.CurrentRound = 8;
  // 8 of 8 planned rounds are completed, which is the least that gives access to B200.
  first.RoundsCompleted = 8;
  first.PartnerCode = "B200";
  WriteTournament("A100", "Day One", 8, first);
  RoundState second;
  second.PartnerCode = "A100";
  second.DoubleRole = 2;
  WriteTournament("B200", "Day Two", 8, second);

  Open("B200 Day Two");
  EXPECT_TRUE(p.Messages.empty());
  EXPECT_EQ(m.T.TournamentOpen, 1);
  EXPECT_EQ(m.T.Round.DoubleRole, 2);
  // The double totals stay enabled for the second tournament.
  EXPECT_FALSE(shell.Has("disable vis_double"));
  EXPECT_TRUE(shell.Has("status"));
  EXPECT_EQ(shell.Steps.back(), "close selection");
}

TEST_F(OpenTournamentTest, RaisingTheFirstTournamentsPlannedRoundsClosesTheAccessAgain) {
  RoundState first;
  first.CurrentRound = 8;
  first.RoundsCompleted = 8;
  first.PartnerCode = "B200";
  // Nine rounds are planned and 8 completed. Access is worked out from the first tournament's
  // files at each opening, so the counters that were enough with 8 planned rounds no longer are.
  WriteTournament("A100", "Day One", 9, first);
  RoundState second;
  second.PartnerCode = "A100";
  second.DoubleRole = 2;
  WriteTournament("B200", "Day Two", 8, second);
  p.Expect("You do not have access to B200 Day One\runtil tournament A100 is completed");
  Open("B200 Day Two");
  EXPECT_EQ(m.T.TournamentOpen, 0);
}

TEST_F(OpenTournamentTest, SecondOfDoubleWithoutTheFirstsFilesEndsTheProgram) {
  RoundState second;
  second.PartnerCode = "A100";
  second.DoubleRole = 2;
  // Only B200 is written, so the partner A100 named in its round state has no files. Whether the
  // first tournament is complete cannot be decided then, and this ends the program, where an
  // unfinished first tournament gives just an information box.
  WriteTournament("B200", "Day Two", 8, second);
  p.Expect(GetMessage(MsgDataForTournament1Not, 1) + "\r" + GetMessage(MsgTheProgramMustStop, 1));
  Open("B200 Day Two");
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text,
            GetMessage(MsgDataForTournament1Not, 1) + "\r" + GetMessage(MsgTheProgramMustStop, 1));
  EXPECT_EQ(p.Messages[0].Icon, MsgIcon::Critical);
  EXPECT_EQ(m.T.TournamentOpen, 0);
  EXPECT_TRUE(shell.Has("end program"));
}

TEST_F(OpenTournamentTest, MissingSetupEndsTheProgram) {
  WriteTournament("K417", "Summer Open", 8, {});
  // K417rund.dat stays behind, and the code is not answered as unknown: a tournament with its
  // setup gone is a fatal error, not a wrong choice in the list.
  std::filesystem::remove(data.Path() + "K417fast.dat");
  p.Expect(GetMessage(MsgTournamentSetupNotFound, 1) + "\r" + GetMessage(MsgTheProgramMustStop, 1));
  Open("K417 Summer Open");
  // Guards the access to the first box below; how many boxes may follow it is left open.
  ASSERT_FALSE(p.Messages.empty());
  EXPECT_EQ(p.Messages[0].Text,
            GetMessage(MsgTournamentSetupNotFound, 1) + "\r" + GetMessage(MsgTheProgramMustStop, 1));
  EXPECT_EQ(m.T.TournamentOpen, 0);
  EXPECT_TRUE(shell.Has("end program"));
  EXPECT_FALSE(shell.Has("status"));
}

TEST_F(OpenTournamentTest, OpeningADoubleTournamentRewritesItsStandingsFile) {
  RoundState round;
  round.CurrentRound = 1;
  round.RoundsCompleted = 1;
  round.PartnerCode = "B200";  // the first tournament of a double
  WriteTournament("A100", "Day One", 3, round);
  data.Write("A100delt.dat", "1,\"Anna\",0,0,0,\"\",0\r\n2,\"Bo\",0,0,0,\"\",0\r\n");
  // Round 1: table 1, player 1 beat player 2 by 2-0.
  const std::string zeros = ",0,0,0,0,0,0,0\r\n";
  // Six lines make up one table: the table number, the two players, their points 2 and 0, and a
  // last value of 0. The first column belongs to round 1, and zeros fills the other seven.
  data.Write("A100kamp.dat",
             "1" + zeros + "1" + zeros + "2" + zeros + "2" + zeros + "0" + zeros + "0" + zeros);
  data.Write("A100skem.dat", "2" + zeros + "6" + zeros + "1" + zeros + "0" + zeros);
  // No A100slut.dat exists yet, so one found afterwards was made by the opening. B200 has no files
  // either: the first tournament of a double opens without its partner's.
  Open("A100 Day One");
  ASSERT_EQ(m.T.TournamentOpen, 1);
  ASSERT_TRUE(data.Exists("A100slut.dat"));
  std::string standings = data.Read("A100slut.dat");
  // Player 1 ranks first.
  EXPECT_EQ(standings.substr(0, 2), "1,");
}

TEST_F(OpenTournamentTest, ExitResetKeepsTheSetupAndClearsTheCounters) {
  RoundState round;
  round.CurrentRound = 1;
  round.LastResultsRound = 1;
  WriteTournament("K417", "Summer Open", 8, round);
  m.T.TournamentCode = "K417";
  m.T.TournamentOpen = 1;
  m.T.PlayerCount = 4;
  m.T.ActivePlayers = 4;
  m.T.RatingAverage = 1650;
  m.T.Round = round;
  m.T.Setup.TournamentName = "Summer Open";
  // Two things outlive the reset: the setup record and LastResultsRound. Codes go back to four
  // blanks and the counters to 0.
  ResetTournamentAfterExit(m);
  EXPECT_EQ(m.T.TournamentOpen, 0);
  EXPECT_EQ(m.T.TournamentCode, "    ");
  EXPECT_EQ(m.T.Round.PartnerCode, "    ");
  EXPECT_EQ(m.T.Round.CurrentRound, 0);
  EXPECT_EQ(m.T.PlayerCount, 0);
  EXPECT_EQ(m.T.ActivePlayers, 0);
  EXPECT_EQ(m.T.RatingAverage, 0);
  // Player numbers begin at 1, so the one remaining record is the unused entry at index 0, not a
  // player.
  EXPECT_EQ(m.T.Players.size(), 1u);
  EXPECT_EQ(m.T.Setup.TournamentName, "Summer Open");
  EXPECT_EQ(m.T.Round.LastResultsRound, 1);
}

// Four players, round 1 drawn at two tables without results, while the
// round-state file counts round 1 complete: a draw of round 2 on those
// counters would save a round state that no opening reads. The rounds are
// counted from the tables instead, and every state saved afterwards opens.
TEST_F(OpenTournamentTest, CountersBeyondTheTablesAreCountedAgainAndTheTournamentOpensAfterADraw) {
  RoundState round;
  round.CurrentRound = 1;
  round.RoundsCompleted = 1;
  WriteTournament("K417", "Summer Open", 2, round);
  data.Write("K417delt.dat",
             "1,\"Anna\",0,0,0,\"\",0\r\n2,\"Bo\",0,0,0,\"\",0\r\n3,\"Cy\",0,0,0,\"\",0\r\n"
             "4,\"Di\",0,0,0,\"\",0\r\n");
  std::string matches;
  // Two tables of six lines each: table number, two players, then three zeros. Neither table has a
  // result, which contradicts the RoundsCompleted of 1 written above.
  for (const char* line : {"1", "1", "2", "0", "0", "0", "2", "3", "4", "0", "0", "0"})
    matches += std::string(line) + ",0,0,0,0,0,0,0\r\n";
  data.Write("K417kamp.dat", matches);
  std::string rounds;
  for (int line = 0; line < 8; ++line) rounds += "0,0,0,0,0,0,0,0\r\n";
  data.Write("K417skem.dat", rounds);

  p.Expect(
      "The rounds of this tournament have been counted again from its match file.\r"
      "Rounds drawn: 1, rounds completed: 0.");
  Open("K417 Summer Open");
  ASSERT_EQ(m.T.TournamentOpen, 1);
  EXPECT_EQ(m.T.Round.CurrentRound, 1);
  EXPECT_EQ(m.T.Round.RoundsCompleted, 0);
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text,
            "The rounds of this tournament have been counted again from its match file.\r"
            "Rounds drawn: 1, rounds completed: 0.");
  EXPECT_EQ(p.Messages[0].Icon, MsgIcon::Information);
  // The corrected counters must be on file as well as in the model: the opening saves them at
  // once, so ending the program now would not bring the old ones back.
  std::istringstream state(data.Read("K417rund.dat"));
  RoundState onFile;
  ASSERT_TRUE(ReadRoundState(state, onFile));
  EXPECT_EQ(onFile.CurrentRound, 1);
  EXPECT_EQ(onFile.RoundsCompleted, 0);

  // Round 1 is played and round 2 drawn.
  const PointPair win = AllowedPointPairs().back();
  ASSERT_EQ(EnterCurrentRoundResult(m, p, 1, win.First, win.Second, 0), EntryOutcome::Stored);
  ASSERT_EQ(EnterCurrentRoundResult(m, p, 2, win.Second, win.First, 0), EntryOutcome::Stored);
  // RoundsCompleted was 0 after the opening. With results at both tables the recount raises it to
  // 1 and saves it, before round 2 is drawn.
  ASSERT_TRUE(RecountRoundsAndSave(m, p));
  ASSERT_EQ(m.T.Round.RoundsCompleted, 1);
  p.Expect("");  // the draw's closing box
  ASSERT_EQ(DrawRound(m, p, DrawOptions{}).Outcome, DrawOutcome::Success);
  EXPECT_EQ(m.T.Round.CurrentRound, 2);

  // Boxes and steps pile up over the calls; the recount box of the first opening would otherwise
  // fail the check that this one is silent.
  p.Messages.clear();
  shell.Steps.clear();
  Open("K417 Summer Open");
  EXPECT_EQ(m.T.TournamentOpen, 1);
  EXPECT_TRUE(p.Messages.empty());
  EXPECT_EQ(m.T.Round.CurrentRound, 2);
  EXPECT_EQ(m.T.Round.RoundsCompleted, 1);
}

// A save cut short leaves its temporary file beside the whole old file; the
// next opening of the tournament removes those of its own file names.
TEST_F(OpenTournamentTest, OpeningRemovesTheTournamentsStaleTemporaryFiles) {
  WriteTournament("K417", "Summer Open", 8, {});
  WriteTournament("A100", "Day One", 8, {});
  const std::string setup = data.Read("K417fast.dat");
  const std::string otherSetup = data.Read("A100fast.dat");
  // A temporary name is a dot, the target's file name, a dot and six more characters. The third
  // file has the same shape but is another tournament's, so it must stay.
  data.Write(".K417kamp.dat.Ab12Cd", std::string(180000, '0'));
  data.Write(".K417rund.dat.x9Y8z7", "1\r\n");
  data.Write(".A100kamp.dat.Ab12Cd", "another tournament's save");
  Open("K417 Summer Open");
  ASSERT_EQ(m.T.TournamentOpen, 1);
  EXPECT_FALSE(data.Exists(".K417kamp.dat.Ab12Cd"));
  EXPECT_FALSE(data.Exists(".K417rund.dat.x9Y8z7"));
  EXPECT_EQ(data.Read(".A100kamp.dat.Ab12Cd"), "another tournament's save");
  EXPECT_EQ(data.Read("K417fast.dat"), setup);
  EXPECT_EQ(data.Read("A100fast.dat"), otherSetup);
  EXPECT_TRUE(data.Exists("K417rund.dat"));
}

// The program writes more files into the data directory than those that
// begin with the tournament's code: the seeding list, the tournament's
// ranking-system file and the office's files. The opening removes what
// their writes left too; other tournaments' and other files' stay.
TEST_F(OpenTournamentTest, OpeningRemovesTheStaleTemporariesOfEveryFileTheProgramWrites) {
  WriteTournament("K417", "Summer Open", 8, {});
  // The last name shows that letter case is ignored when a temporary file is matched to the
  // tournament's files.
  const std::vector<std::string> stale = {".krxsepo.dat.Zz9999", ".RKRXK417.dat.abcdef",
                                          ".TRP_EVENT-1.qwerty", ".MAL_EVENT-1.QWERTY",
                                          ".k417DELT.PRE.000000"};
  // Each name is kept for a different reason: the first is another tournament's ranking file, the
  // second is no file the program writes, and the third ends in five characters instead of six.
  const std::vector<std::string> kept = {".RKRXA100.dat.abcdef", ".notes.txt.abcdef", ".krxsepo.dat.Zz999"};
  for (const auto& name : stale) data.Write(name, "cut short");
  for (const auto& name : kept) data.Write(name, "keep");
  Open("K417 Summer Open");
  ASSERT_EQ(m.T.TournamentOpen, 1);
  for (const auto& name : stale) EXPECT_FALSE(data.Exists(name)) << name;
  for (const auto& name : kept) EXPECT_EQ(data.Read(name), "keep") << name;
}

// A save of several files killed in the middle leaves its intent: the
// opening deals with it before it reads anything. A whole intent is carried
// out and the tournament opens with the new files; one cut short while it
// was written is dropped and the old files stand.
TEST_F(OpenTournamentTest, OpeningCarriesOutOrDropsTheIntentOfASaveCutShort) {
  for (const bool whole : {true, false}) {
    SCOPED_TRACE(whole ? "whole" : "cut short");
    // Both passes share one directory, so the old files are written anew each time; without this
    // the second pass would start from the Winter Open left by the first.
    WriteTournament("K417", "Summer Open", 8, {});
    // Each new file differs from the old one in a value that is checked below, the name in the
    // setup and MaxPlayers in the round state, so a save carried out by half would show.
    std::string newSetup = data.Read("K417fast.dat");
    newSetup.replace(newSetup.find("Summer"), 6, "Winter");
    RoundState round;
    round.PartnerCode = "K417";
    round.MaxPlayers = 100;
    std::ostringstream newRound;
    WriteRoundState(newRound, round);
    data.Write(".K417fast.dat.aaaaaa", newSetup);
    data.Write(".K417rund.dat.bbbbbb", newRound.str());
    // The first line gives the number of files, each replace line names a temporary file and its
    // target, and the end line repeats the number.
    const std::string intent =
        "\"save\",2\r\n"
        "\"replace\",\".K417fast.dat.aaaaaa\",\"K417fast.dat\"\r\n"
        "\"replace\",\".K417rund.dat.bbbbbb\",\"K417rund.dat\"\r\n"
        "\"end\",2\r\n";
    // The last 9 characters are exactly the end line: 5 for the quoted word, a comma, the digit
    // and the two of the line end. Both replace lines stay whole, so the missing end line alone
    // marks the intent as cut short.
    data.Write(SaveIntentFileName, whole ? intent : intent.substr(0, intent.size() - 9));
    p.Messages.clear();

    Open("K417 Summer Open");

    ASSERT_EQ(m.T.TournamentOpen, 1);
    EXPECT_TRUE(p.Messages.empty());
    EXPECT_EQ(m.T.Setup.TournamentName, whole ? "Winter Open" : "Summer Open");
    EXPECT_EQ(m.T.Round.MaxPlayers, whole ? 100 : 0);
    EXPECT_FALSE(data.Exists(".K417fast.dat.aaaaaa"));
    EXPECT_FALSE(data.Exists(".K417rund.dat.bbbbbb"));
    // Nothing may be left to read in either case, or a later opening would find the same save
    // again.
    EXPECT_EQ(data.Read(SaveIntentFileName), "");
  }
}

TEST(StartUp, TakesTheDataDirectoryFromKrxdir) {
  testing::TempDir program;
  Model m;
  m.ProgramDir = program.Path();
  m.Language = 3;
  // With no krxdir in place the data directory falls back to the program directory, and the
  // language set just before returns to 1.
  StartUpModel(m);
  EXPECT_EQ(m.DataDir, program.Path());
  EXPECT_EQ(m.Language, 1);
  EXPECT_EQ(m.ProgramTitle, "Tavrock 2.33");
  EXPECT_EQ(m.HeaderTitle, "KRX 2.33");
  EXPECT_EQ(m.T.TournamentOpen, 0);

  // The path is stored as one quoted item. Starting up again on the same model replaces the
  // directory that the first call chose.
  program.Write("krxdir", "\"/no/such/directory/\"\r\n");
  StartUpModel(m);
  EXPECT_EQ(m.DataDir, "/no/such/directory/");  // not checked here
}

}  // namespace
}  // namespace tavrock
