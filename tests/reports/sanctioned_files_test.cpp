/*
 * Checks the two files made for a sanctioned tournament, the match report and the master list,
 * together with their default names, gates and description. Each test reads the same golden case
 * afresh and alters its own copy. MakeSanctionedFiles asks for and writes the report first and the
 * list second, so a cancel or failure at the second step leaves the report in place. The
 * ScriptedPlatform hands out the queued file names in that order, and an empty entry stands for a
 * cancelled dialog.
 */
#include "reports/sanctioned_files.h"

#include <gtest/gtest.h>

#include "../core/file_fixture.h"
#include "core/messages.h"
#include "messages/message_names.h"
#include "report_case.h"
#include "scripted_platform.h"

namespace tavrock {
namespace {

testing::ReportCase Sanctioned() {
  return testing::ReadReportCase(std::string(TAVROCK_TEST_DATA) + "/single_sanctioned/tournament.txt");
}

TEST(SanctionedFiles, DefaultNamesKeepOnlyWhatAFileNameCanHold) {
  EXPECT_EQ(DefaultReportFileName("TRP_", "ABC"), "TRP_ABC");
  EXPECT_EQ(DefaultReportFileName("MAL_", "EV-2026/17"), "MAL_EV-202617");
  // Path separators, wildcards, quotes and the control character vanish without a substitute,
  // while dots stay.
  EXPECT_EQ(DefaultReportFileName("TRP_", "..\\a:b*c?\"d<e>f|g\x01"), "TRP_..abcdefg");
}

TEST(SanctionedFiles, Gates) {
  testing::ReportCase c = Sanctioned();
  const Gates gates = SanctionedFilesGates();
  // Gives the message number of the first gate that fails, or 0 when the model passes them all.
  auto refusal = [&c, &gates] {
    const Gate* g = FirstFailingGate(c.M, gates);
    return g ? g->Message : 0;
  };
  EXPECT_EQ(refusal(), 0);
  c.M.T.Setup.EventId = "AB";
  EXPECT_EQ(refusal(), MsgPleaseUpdateSetupWithCorrect);
  c.M.T.Setup.EventId = "ABC";
  // From here on each broken condition stays broken. The next refusal therefore also proves the
  // order: an open tournament is checked before the sanction, and the sanction before the
  // completed rounds.
  c.M.T.Round.RoundsCompleted = 0;
  EXPECT_EQ(refusal(), MsgNoRoundsCompletedYet);
  c.M.T.Setup.Sanctioned = 0;
  EXPECT_EQ(refusal(), MsgThisTournamentIsNotRegistered);
  c.M.T.TournamentOpen = 0;
  EXPECT_EQ(refusal(), MsgNoActiveTournamentLoaded);
}

TEST(SanctionedFiles, ANameCannotForgeAField) {
  testing::ReportCase c = Sanctioned();
  // Quotes and line ends are dropped from the name. The comma may stay because the field is
  // quoted, so the record keeps its five fields on one line.
  c.M.T.Players[1].PlayerName = "Ann\",\"99\r\nX";
  const std::string content = BuildMasterListFile(c.M);
  EXPECT_NE(content.find("\r\n1,\"Ann,99X\",\"10001\",0,\" \"\r\n"), std::string::npos);
}

TEST(SanctionedFiles, WithoutPlayoffTheReportHoldsTheSwissMatchesAlone) {
  testing::ReportCase c = Sanctioned();
  const TournamentReportFile f = BuildTournamentReportFile(c.M, false);
  // 14 match lines and the Event Id record make 15 lines. With the playoff of four players three
  // more matches are added, hence the 17 in the next test's message.
  EXPECT_EQ(f.MatchLineCount, 14);
  EXPECT_EQ(testing::ContentLines(f.Content).size(), 15u);
}

TEST(SanctionedFiles, MakeFileWritesBothAndCountsTheMatches) {
  testing::TempDir dir;
  testing::ReportCase c = Sanctioned();
  ScriptedPlatform p;
  p.Files = {dir.Path() + "TRP_x", dir.Path() + "MAL_x"};
  p.Expect("The files are ready.\r17 match results were saved.");
  EXPECT_EQ(MakeSanctionedFiles(c.M, p, true), FileStep::Written);
  EXPECT_EQ(dir.Read("TRP_x"), BuildTournamentReportFile(c.M, true).Content);
  EXPECT_EQ(dir.Read("MAL_x"), BuildMasterListFile(c.M));
  EXPECT_EQ(p.MessageTexts(), std::vector<std::string>{"The files are ready.\r17 match results were saved."});
}

TEST(SanctionedFiles, CancelInTheSecondDialogKeepsTheReportFileAndSaysNothing) {
  testing::TempDir dir;
  testing::ReportCase c = Sanctioned();
  ScriptedPlatform p;
  p.Files = {dir.Path() + "TRP_x", std::nullopt};
  EXPECT_EQ(MakeSanctionedFiles(c.M, p, true), FileStep::Cancelled);
  EXPECT_EQ(dir.Read("TRP_x"), BuildTournamentReportFile(c.M, true).Content);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"TRP_x"});
  EXPECT_TRUE(p.Messages.empty());
}

TEST(SanctionedFiles, AFailedWriteLeavesTheOldFileWholeAndSaysSo) {
  for (int failing = 0; failing < 2; ++failing) {
    testing::TempDir dir;
    testing::ReportCase c = Sanctioned();
    dir.Write("TRP_x", "old report\r\n");
    dir.Write("MAL_x", "old list\r\n");
    ScriptedPlatform p;
    p.Answers = {MsgAnswer::Ok};  // the failure's box, read below
    if (failing == 0) {
      p.Files = {dir.Path() + "TRP_x"};  // the master list is not asked for
      testing::FileSizeLimit limit(100);
      EXPECT_EQ(MakeSanctionedFiles(c.M, p, true), FileStep::Failed);
    } else {
      p.Files = {dir.Path() + "TRP_x", dir.Path() + "MAL_x"};
      // The report file fits, the master list does not.
      c.M.T.Setup.EventId = "EV";
      // Without completed rounds the report shrinks to its first record, 6 bytes, while the 40
      // extra letters push the list past 200. MakeSanctionedFiles does not consult the gates
      // itself, or it would refuse this model.
      c.M.T.Round.RoundsCompleted = 0;
      for (int i = 0; i < 40; ++i) c.M.T.Players[1].PlayerName += "x";
      testing::FileSizeLimit limit(200);
      EXPECT_EQ(MakeSanctionedFiles(c.M, p, false), FileStep::Failed);
      EXPECT_EQ(dir.Read("TRP_x"), "\"EV\"\r\n");
    }
    EXPECT_EQ(dir.Read(failing == 0 ? "TRP_x" : "MAL_x"), failing == 0 ? "old report\r\n" : "old list\r\n");
    ASSERT_EQ(p.Messages.size(), 1u);
    // rfind with position 0 tests for a prefix; the text after the first line is left open.
    EXPECT_EQ(p.Messages[0].Text.rfind("Drive not ready\r", 0), 0u);
    EXPECT_TRUE(p.Messages[0].Beep);
  }
}

TEST(SanctionedFiles, DescriptionNamesTheFilesAndTheNumberSystem) {
  testing::ReportCase c = Sanctioned();
  c.M.T.Setup.EventId = "EV17";
  EXPECT_EQ(SanctionedFilesDescription(c.M),
            "The Tournament Report File: TRP_EV17\rThe Master list: MAL_EV17\r\r"
            "The files are comma-delimited with these formats:\rTRP: Round,Winner,Loser,Draw\r"
            "MAL: Number, Name, TSB-Number, Upfront Byes, Remarks (if any)\r\r"
            "The first record is the Event Id alone.");
  // Named as the save dialogs offer them: without what a file name cannot hold.
  c.M.T.Setup.EventId = "E/V:7";
  // The first two lines are 36 and 25 characters long with their CRs, 61 together.
  EXPECT_EQ(SanctionedFilesDescription(c.M).substr(0, 61),
            "The Tournament Report File: TRP_EV7\rThe Master list: MAL_EV7\r");
}

}  // namespace
}  // namespace tavrock
