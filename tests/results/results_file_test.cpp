// The results file: the records it stores and refuses, the files that stop
// a read, and what a read leaves in the counters and the tournament files.

#include "results/results_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "messages/message_names.h"
#include "results_fixture.h"

namespace tavrock {
namespace {

using testing::ResultsFixture;

// Eight players, round 1 pending at four tables (1-2, 3-4, 5-6, 7-8).
void RoundOne(ResultsFixture& f, bool pointConversion) {
  f.Make(8, 3, pointConversion);
  // With ResultValidation on, a pair such as 2-1 is refused (see ValidatedPointPairs), so the
  // plain score cases run without it.
  if (!pointConversion) f.NoResultValidation();
  // Table s gets players 2s - 1 and 2s, so table 3 holds 5 and 6. Pair also brings CurrentRound up
  // to 1, the round the file has to name.
  for (int s = 1; s <= 4; ++s) f.Pair(1, s, 2 * s - 1, 2 * s);
}

// One row of the table below: a whole file as text, and what must be left once it has been read.
// Errors lists the refused records in file order. A row with a StopMessage expects no error lines,
// nothing recorded and no result at either table.
struct FileCase {
  const char* Name;
  bool PointConversion;
  const char* Content;
  int StopMessage;  // catalogue entry, 0 when read
  std::vector<std::string> Errors;
  int Recorded;
  // The scores then at tables 1 and 2 ("" without result).
  const char* Table1;
  const char* Table2;
};

// Gives the result of a round 1 table as "A-B/drawn", so one string comparison covers all three
// numbers. An entered 0-0 is a result too and comes out as "99-99/0", which keeps it apart from a
// table still open.
std::string Scores(const Tournament& t, int slot) {
  const MatchSlot& s = t.Matches.at(1, slot);
  if (!s.HasResult()) return "";
  return std::to_string(s.ScoreA) + "-" + std::to_string(s.ScoreB) + "/" + std::to_string(s.DrawnDuels);
}

// Carries no state: the test body makes its own fixture, so results stored by one case cannot
// reach the next.
class ResultsFileTest : public ::testing::TestWithParam<FileCase> {};

// Reads from a string stream, so finding the file and showing messages play no part here. All five
// expectations are checked for each row, which also proves that a stopped read leaves the tables
// alone.
TEST_P(ResultsFileTest, StoresTheValidRecordsAndListsTheOthers) {
  const FileCase& c = GetParam();
  ResultsFixture f;
  RoundOne(f, c.PointConversion);
  std::istringstream in(c.Content);
  const ResultsFileOutcome out = ReadResultsRecords(f.m, in, c.PointConversion);
  EXPECT_EQ(out.StopMessage, c.StopMessage);
  EXPECT_EQ(out.ErrorLines, c.Errors);
  EXPECT_EQ(out.Recorded, c.Recorded);
  EXPECT_EQ(Scores(f.t(), 1), c.Table1);
  EXPECT_EQ(Scores(f.t(), 2), c.Table2);
}

// The first record holds the tournament code and the round; each later one holds a table and its
// scores, with the drawn duels as a fourth item under point conversion. A refused record is
// reported as its items joined by blanks: "2,x,3" gives "Result error 2 x 3". Recorded counts
// stored records, not tables, so two records for table 1 count 2 and the later one stays. Name
// becomes part of the test's name, so it must be unique and hold just letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Files, ResultsFileTest,
    ::testing::Values(
        FileCase{"Good", false, "K417,1\r1,6,3\r2,3,3\r", 0, {}, 2, "6-3/0", "3-3/0"},
        FileCase{"CodeInLowerCaseAndQuoted", false, "\"k417\",1\r\n1,6,3\r\n", 0, {}, 1, "6-3/0", ""},
        FileCase{"WrongCode", false, "K418,1\r1,6,3\r", 238, {}, 0, "", ""},
        FileCase{"WrongRound", false, "K417,2\r1,6,3\r", 239, {}, 0, "", ""},
        FileCase{"BadRecord", false, "K417,1\r1,6,3\r2,x,3\r", 0, {"Result error 2 x 3"}, 1, "6-3/0", ""},
        FileCase{"TableOutOfRange",
                 false,
                 "K417,1\r5,6,3\r0,1,1\r",
                 0,
                 {"Result error 5 6 3", "Result error 0 1 1"},
                 0,
                 "",
                 ""},
        // The range is tested on the value read: 9.5 is above 9 although its integer part is not.
        FileCase{"ScoreAboveNine",
                 false,
                 "K417,1\r1,9.5,3\r2,12,0\r",
                 0,
                 {"Result error 1 9.5 3", "Result error 2 12 0"},
                 0,
                 "",
                 ""},
        FileCase{"IntegerParts", false, "K417,1\r1.7,6.9,3\r", 0, {}, 1, "6-3/0", ""},
        FileCase{"LfOnly", false, "K417,1\n1,6,3\n2,0,9\n", 0, {}, 2, "6-3/0", "0-9/0"},
        FileCase{"CrOnlyWithoutFinalLineEnd", false, "K417,1\r1,6,3\r2,0,0", 0, {}, 2, "6-3/0", "99-99/0"},
        // A short line is one refused record; the next line is read as its own record.
        FileCase{"ShortLine", false, "K417,1\r1,6\r2,3,3\r", 0, {"Result error 1 6"}, 1, "", "3-3/0"},
        FileCase{"LongLine", false, "K417,1\r1,6,3,1\r", 0, {"Result error 1 6 3 1"}, 0, "", ""},
        FileCase{"CutOff", false, "K417,1\r1,6,3\r2,3", 240, {}, 0, "", ""},
        // A quote never closed runs to the line end: one text item, a refused record.
        FileCase{"OpenQuote", false, "K417,1\r1,6,3\r\"2,3,3\r", 0, {"Result error 2,3,3"}, 1, "6-3/0", ""},
        FileCase{"Empty", false, "", 237, {}, 0, "", ""},
        FileCase{"BlankLinesOnly", false, "\r\n\r\n", 237, {}, 0, "", ""},
        FileCase{"FirstRecordOfThreeItems", false, "K417,1,1\r1,6,3\r", 237, {}, 0, "", ""},
        FileCase{"LaterRecordReplaces", false, "K417,1\r1,6,3\r1,3,6\r", 0, {}, 2, "3-6/0", ""},
        FileCase{"ConversionFourDuels",
                 true,
                 "K417,1\r1,2,1,1\r2,2,1,0\r",
                 0,
                 {"Result error 1 2 1 1"},
                 1,
                 "",
                 "2-1/0"},
        FileCase{"ConversionBadPairs",
                 true,
                 "K417,1\r1,0,3,0\r2,2,2,0\r3,1,1,4\r",
                 0,
                 {"Result error 1 0 3 0", "Result error 2 2 2 0", "Result error 3 1 1 4"},
                 0,
                 "",
                 ""},
        FileCase{"ConversionThreeItems", true, "K417,1\r1,2,1\r", 0, {"Result error 1 2 1"}, 0, "", ""}),
    [](const ::testing::TestParamInfo<FileCase>& param) { return std::string(param.param.Name); });

TEST(ResultsFileRulesTest, ValidatedPointPairs) {
  ResultsFixture f;
  RoundOne(f, false);
  // RoundOne has switched validation off. Making the tournament again brings it back, and the
  // tables have to be placed again after that.
  f.Make(8, 3, false);  // ResultValidation on
  for (int s = 1; s <= 4; ++s) f.Pair(1, s, 2 * s - 1, 2 * s);
  std::istringstream in("K417,1\r1,2,2\r2,4,4\r3,2,1\r");
  const ResultsFileOutcome out = ReadResultsRecords(f.m, in, false);
  EXPECT_EQ(out.Recorded, 2);
  // The equal pairs 2-2 and 4-4 pass the validation and 2-1 does not; the refusal does not keep
  // the two records before it from being stored.
  EXPECT_EQ(out.ErrorLines, (std::vector<std::string>{"Result error 3 2 1"}));
}

TEST(ResultsFileRulesTest, TableInUseAfterADropOutIsAccepted) {
  ResultsFixture f;
  RoundOne(f, false);
  // Player 8 dropped out after the draw: seven active players, but table 4 is still in use.
  f.t().Players[8].StatusCode = 1;
  // Half of seven is 3 in whole numbers, so a limit worked out from this count would turn table 4
  // away.
  f.t().ActivePlayers = 7;
  std::istringstream in("K417,1\r4,6,3\r");
  const ResultsFileOutcome out = ReadResultsRecords(f.m, in, false);
  EXPECT_EQ(out.Recorded, 1);
  EXPECT_TRUE(out.ErrorLines.empty());
}

// The file must name the round being played: round 1, complete, keeps its
// results when round 2 is pending, and round 2 gets none.
TEST(ResultsFileRulesTest, AnEarlierRoundIsRefused) {
  ResultsFixture f;
  RoundOne(f, false);
  for (int s = 1; s <= 4; ++s) f.Result(1, s, 6, 3);
  f.Complete(1);
  // Pairs 1-8, 2-7, 3-6 and 4-5. Pair moves CurrentRound to 2 while RoundsCompleted stays at 1,
  // which makes the file's round 1 an earlier one.
  for (int s = 1; s <= 4; ++s) f.Pair(2, s, s, 9 - s);
  std::istringstream in("K417,1\r1,3,6\r");
  const ResultsFileOutcome out = ReadResultsRecords(f.m, in, false);
  EXPECT_EQ(out.StopMessage, MsgWrongRoundInTheFirst);
  EXPECT_EQ(out.Recorded, 0);
  // The file would have turned table 1 into 3-6, so the old score shows that the read stopped
  // before storing.
  EXPECT_EQ(Scores(f.t(), 1), "6-3/0");
  EXPECT_FALSE(f.t().Matches.at(2, 1).HasResult());
}

TEST(ResultsFileRulesTest, TableNotInUseIsRefused) {
  ResultsFixture f;
  RoundOne(f, false);
  // Empties table 3 between tables still in use. Its number lies within 1 to 4, so the refusal
  // must come from the empty slot and not from the range.
  f.t().Matches.at(1, 3) = MatchSlot{};
  std::istringstream in("K417,1\r3,6,3\r");
  EXPECT_EQ(ReadResultsRecords(f.m, in, false).ErrorLines, (std::vector<std::string>{"Result error 3 6 3"}));
}

TEST(ResultsFileRulesTest, PointConversionPoints) {
  ResultsFixture f;
  RoundOne(f, true);
  std::istringstream in("K417,1\r1,2,1,0\r2,1,1,1\r");
  // The points below mean nothing unless both records were stored, so the test ends here if they
  // were not.
  ASSERT_EQ(ReadResultsRecords(f.m, in, true).Recorded, 2);
  // The winner of a 2-1 gets 3 for each of two duels and 3 for the match, 9 in all; the loser gets
  // 3 for one duel. In a 1-1 with a drawn duel each side gets 3 + 1 for the duels and 1 for the
  // drawn match, 5.
  EXPECT_EQ(f.t().PlayerRounds.at(1, 1).RoundPoints, 9);
  EXPECT_EQ(f.t().PlayerRounds.at(1, 2).RoundPoints, 3);
  EXPECT_EQ(f.t().PlayerRounds.at(1, 3).RoundPoints, 5);
  EXPECT_EQ(f.t().PlayerRounds.at(1, 4).RoundPoints, 5);
}

// ---------------------------------------------------------------- the whole command

class ResultsImportTest : public ::testing::Test {
 protected:
  // Points drive A at a subdirectory of the fixture's own directory. It is not created here, so a
  // test that skips Insert runs without a diskette.
  void SetUp() override {
    RoundOne(f, false);
    drive = f.Dir() + "A/";
    f.p.DriveA = drive;
  }
  // Puts a diskette holding one file into the drive. The directory has to exist before WriteFile,
  // which reports no failure when it cannot open the path.
  void Insert(const std::string& name, const std::string& content) {
    std::filesystem::create_directories(drive);
    f.WriteFile(drive + name, content);
    f.p.DriveAPresentFlag = true;
  }
  ResultsFixture f;
  std::string drive;
};

TEST_F(ResultsImportTest, NoDiskette) {
  // The expected text is registered before the command runs, because the message comes up during
  // the call.
  f.p.Expect("Valid data file not found or diskette drive not ready");
  const ResultsImport r = ImportResultsFile(f.m, f.p, false);
  EXPECT_FALSE(r.Read);
  EXPECT_EQ(f.p.MessageTexts(),
            (std::vector<std::string>{"Valid data file not found or diskette drive not ready"}));
  EXPECT_TRUE(f.p.Messages[0].Beep);
  EXPECT_FALSE(std::filesystem::exists(f.t().MatchTablePath));
}

TEST_F(ResultsImportTest, MissingFile) {
  // The content would be accepted, so the file's name alone is what keeps it from being read. The
  // message is the same as for an empty drive.
  Insert("OTHER.DAT", "K417,1\r1,6,3\r");
  f.p.Expect("Valid data file not found or diskette drive not ready");
  EXPECT_FALSE(ImportResultsFile(f.m, f.p, false).Read);
  EXPECT_EQ(f.p.MessageTexts(),
            (std::vector<std::string>{"Valid data file not found or diskette drive not ready"}));
  EXPECT_FALSE(f.t().Matches.at(1, 1).HasResult());
}

TEST_F(ResultsImportTest, NameInAnyCaseCompletesTheRoundAndWritesTheFiles) {
  Insert("krxmatch.dat", "K417,1\r1,6,3\r2,3,3\r3,0,9\r4,4,4\r");
  const ResultsImport r = ImportResultsFile(f.m, f.p, false);
  EXPECT_TRUE(r.Read);
  EXPECT_EQ(r.Outcome.Recorded, 4);
  EXPECT_TRUE(f.p.Messages.empty());
  // The four records fill the last open tables, so the import itself completes the round; no test
  // code calls Complete here.
  EXPECT_EQ(f.t().Round.RoundsCompleted, 1);
  EXPECT_EQ(f.t().Round.LastResultsRound, 1);
  // The round-state file was written by the recount with the round's results in it.
  RoundState read;
  std::istringstream state(f.ReadFile(f.t().RoundStatePath));
  ASSERT_TRUE(ReadRoundState(state, read));
  EXPECT_EQ(read.RoundsCompleted, 1);
  EXPECT_EQ(read.LastResultsRound, 1);
  MatchTable back;
  // The file is read into a separate table, so the scores checked below come from the disk and not
  // from the model in memory.
  back.Resize(8, 5);
  std::istringstream matches(f.ReadFile(f.t().MatchTablePath));
  ASSERT_TRUE(ReadMatchTable(matches, back, 4, 8));
  EXPECT_EQ(back.at(1, 1).ScoreA, 6);
  EXPECT_EQ(back.at(1, 4).ScoreB, 4);
  EXPECT_EQ(ResultsRecordedLine(f.m, r.Outcome.Recorded),
            "4 match results for round 1 successfully recorded.");
}

// A file saved as UTF-8 with a byte-order mark is read like any other.
TEST_F(ResultsImportTest, AUtf8FileWithAByteOrderMarkIsRead) {
  // A hex escape runs on as long as hex digits follow. K is not one, so \xBF ends where it should
  // and the code starts right after the mark.
  Insert("KRXMATCH.DAT", "\xEF\xBB\xBFK417,1\r\n1,6,3\r\n");
  const ResultsImport r = ImportResultsFile(f.m, f.p, false);
  EXPECT_TRUE(r.Read);
  EXPECT_EQ(r.Outcome.Recorded, 1);
  EXPECT_EQ(f.t().Matches.at(1, 1).ScoreA, 6);
}

TEST_F(ResultsImportTest, AllRefusedStillRecountsButKeepsLastResultsRound) {
  // The round has four tables, so the one record, for table 9, is refused. The import still counts
  // as read.
  Insert("KRXMATCH.DAT", "K417,1\r9,6,3\r");
  const ResultsImport r = ImportResultsFile(f.m, f.p, false);
  EXPECT_TRUE(r.Read);
  EXPECT_EQ(r.Outcome.Recorded, 0);
  EXPECT_EQ(f.t().Round.LastResultsRound, 0);
  // The recount writes this file, so its presence shows that the recount ran although nothing was
  // recorded.
  EXPECT_TRUE(std::filesystem::exists(f.t().RoundStatePath));
  EXPECT_EQ(ResultsRecordedLine(f.m, 0), "0 match results for round 1 successfully recorded.");
}

TEST_F(ResultsImportTest, WrongRoundStopsWithABeepAndWritesNothing) {
  Insert("KRXMATCH.DAT", "K417,2\r1,6,3\r");
  f.p.Expect("Wrong round in the first record. Must be current round.");
  EXPECT_FALSE(ImportResultsFile(f.m, f.p, false).Read);
  ASSERT_EQ(f.p.Messages.size(), 1u);
  EXPECT_EQ(f.p.Messages[0].Text, "Wrong round in the first record. Must be current round.");
  EXPECT_TRUE(f.p.Messages[0].Beep);
  // Unlike a file whose records are all refused, a stopped file does not reach the recount.
  EXPECT_FALSE(std::filesystem::exists(f.t().RoundStatePath));
}

TEST_F(ResultsImportTest, CutOffFileChangesNothing) {
  // The file ends inside the second record. The complete record for table 1 is dropped with it, so
  // a cut-off file cannot leave half its results behind.
  Insert("KRXMATCH.DAT", "K417,1\r1,6,3\r2,");
  f.p.Expect("Record error");
  EXPECT_FALSE(ImportResultsFile(f.m, f.p, false).Read);
  EXPECT_EQ(f.p.MessageTexts(), (std::vector<std::string>{"Record error"}));
  EXPECT_FALSE(f.t().Matches.at(1, 1).HasResult());
  EXPECT_EQ(f.t().Round.LastResultsRound, 0);
}

TEST_F(ResultsImportTest, CheckBoxMustAgreeWithTheSetup) {
  // The file itself fits the setup; the mismatch lies in the true passed below while the
  // tournament uses the point score system.
  Insert("KRXMATCH.DAT", "K417,1\r1,6,3\r");
  f.p.Answers.push_back(MsgAnswer::Ok);  // the refusal, read below
  EXPECT_FALSE(ImportResultsFile(f.m, f.p, true).Read);
  ASSERT_EQ(f.p.Messages.size(), 1u);
  // Compares the 30 characters of the first line and its carriage return; the rest of the text is
  // left unchecked.
  EXPECT_EQ(f.p.Messages[0].Text.substr(0, 31), "Point Conversion is not active\r");
  EXPECT_TRUE(f.p.Messages[0].Beep);
  EXPECT_FALSE(f.t().Matches.at(1, 1).HasResult());
}

TEST_F(ResultsImportTest, UkScoringIsRefused) {
  // SetUp made a point score tournament. This one uses point conversion, so the check box agrees
  // with the setup and the UK scoring is the one reason left to refuse.
  f.Make(8, 3, true);
  f.UseUk();
  for (int s = 1; s <= 4; ++s) f.Pair(1, s, 2 * s - 1, 2 * s);
  Insert("KRXMATCH.DAT", "K417,1\r1,2,0,0\r");
  f.p.Expect("Sorry, the UK scoring system is not supported");
  EXPECT_FALSE(ImportResultsFile(f.m, f.p, true).Read);
  EXPECT_EQ(f.p.MessageTexts(), (std::vector<std::string>{"Sorry, the UK scoring system is not supported"}));
}

TEST_F(ResultsImportTest, ResultsIntoACompleteRoundRecomputeTheStandings) {
  for (int s = 1; s <= 4; ++s) f.Result(1, s, 6, 3);
  f.Complete(1);
  // Standings[1] is the first rank, not player 1: four players share 6 points at this stage.
  ASSERT_EQ(f.t().Standings[1].Points, 6);
  // Table 1 turned round: player 2 now leads alone with 9 points.
  Insert("KRXMATCH.DAT", "K417,1\r1,0,9\r");
  ASSERT_TRUE(ImportResultsFile(f.m, f.p, false).Read);
  EXPECT_EQ(f.t().Standings[1].PlayerNo, 2);
  EXPECT_EQ(f.t().Standings[1].Points, 9);
}

}  // namespace
}  // namespace tavrock
