/*
 * Exercises a tournament's setup and round state as text files with one item per line, using real
 * files in a temporary directory. PrepareOpening sets the code and paths in the Model;
 * LoadRoundState and LoadSetup then fill m.T, and SaveSetup and SaveRoundState write it back.
 * Setup tests take one complete text, change lines by 0-based index and load the result. Message
 * boxes go to a scripted platform, so a test queues the text it expects before the call that shows
 * it. The last two tests cover the stored data directory and the form of tournament codes.
 */
#include "core/files/setup_files.h"

#include <gtest/gtest.h>

#include "core/files/atomic_file.h"
#include "core/files/tournament_files.h"
#include "file_fixture.h"
#include "messages/message_names.h"
#include "messages/message_table.h"
#include "scripted_platform.h"

namespace tavrock {

using testing::TempDir;

namespace {

// A sanctioned point-conversion tournament with half points, in German, with
// a head judge, a judge of one blank and two staff texts never given.
const char* const FullSetupFile =
    "\"Danish "
    "Open\"\r\n\"TSB-Number\"\r\n8\r\n1\r\n3\r\n3\r\n0.5\r\n0\r\n9\r\n998\r\n12\r\n1\r\n1\r\n4\r\n2\r\n"
    "\"DK-2026-17\"\r\n3\r\n1\r\n0\r\n0\r\n2\r\n1\r\n3\r\n2\r\n0\r\n\"   12345 Per Hansen\"\r\n\" "
    "\"\r\n\r\n\r\n1\r\n";

// Gives each test its own directory, an opened K417 and a strict platform. A box that was not
// queued fails the test, and so does a queued answer that is never asked for.
class SetupFiles : public ::testing::Test {
 protected:
  // The directories must be set before PrepareOpening, which builds the setup path from DataDir
  // and the code. Tests therefore write K417fast.dat and K417rund.dat by name.
  void SetUp() override {
    m.DataDir = dir.Path();
    m.ProgramDir = dir.Path();
    PrepareOpening(m, "K417");
  }
  // The setup file of the open tournament, joined from lines with the given line end.
  void WriteSetupLines(const std::vector<std::string>& lines, const std::string& eol = "\r\n") {
    // The last line gets a line end too, so a list from Lines is written back with its full number
    // of items.
    std::string s;
    for (const auto& l : lines) s += l + eol;
    dir.Write("K417fast.dat", s);
  }
  // Cuts at each CRLF and gives the items in file order, so index 3 is the fourth line. An empty
  // line stays as an empty item, which keeps later indexes in place; text after the last CRLF is
  // dropped.
  static std::vector<std::string> Lines(const std::string& content) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t pos; (pos = content.find("\r\n", start)) != std::string::npos; start = pos + 2)
      out.push_back(content.substr(start, pos - start));
    return out;
  }
  TempDir dir;
  Model m;
  ScriptedPlatform p;
};

// The two sentences share one box, separated by a carriage return. Language 1 gives the English
// texts spelled out in MissingOrUnreadableSetupStopsTheProgram.
std::string MustStopText() {
  return GetMessage(MsgTournamentSetupNotFound, 1) + "\r" + GetMessage(MsgTheProgramMustStop, 1);
}

}  // namespace

TEST_F(SetupFiles, SetupRoundTripsByteForByte) {
  dir.Write("K417fast.dat", FullSetupFile);
  ASSERT_EQ(LoadSetup(m, p), SetupLoadResult::Loaded);
  // Emptied first, so that the text compared below can only come from SaveSetup and not from the
  // file written above.
  dir.Write("K417fast.dat", "");
  ASSERT_TRUE(SaveSetup(m, p));
  EXPECT_EQ(dir.Read("K417fast.dat"), FullSetupFile);
  EXPECT_TRUE(p.Messages.empty());
}

TEST_F(SetupFiles, HandWrittenSetupLoadsItsValues) {
  // LF line ends and ".5" as a program on another system may write them.
  std::string file = FullSetupFile;
  std::string lf;
  for (char c : file)
    if (c != '\r') lf += c;
  // The first match is the drawn duel points on line index 6. The four characters include the line
  // end, so the replacement has to bring its own.
  const auto at = lf.find("0.5\n");
  lf.replace(at, 4, ".5\n");
  dir.Write("K417fast.dat", lf);
  ASSERT_EQ(LoadSetup(m, p), SetupLoadResult::Loaded);
  const SetupRecord& s = m.T.Setup;
  EXPECT_EQ(s.TournamentName, "Danish Open");
  EXPECT_EQ(s.NumberSystemName, "TSB-Number");
  EXPECT_EQ(s.RoundsPlanned, 8);
  EXPECT_EQ(s.PointConversion, 1);
  EXPECT_EQ(s.MaxDuels, 3);
  EXPECT_EQ(s.DuelWonPoints, 3);
  EXPECT_EQ(s.DuelDrawnPoints, 0.5);
  EXPECT_EQ(s.ByePoints, 9);
  EXPECT_EQ(s.MaxRounds, 12);
  EXPECT_EQ(s.RatingAdjusting, 1);
  EXPECT_EQ(s.Sanctioned, 1);
  EXPECT_EQ(s.NextJoeNumber, 4);
  EXPECT_EQ(s.NextTempNumber, 2);
  EXPECT_EQ(s.EventId, "DK-2026-17");
  EXPECT_EQ(s.MatchWonPoints, 3);
  EXPECT_EQ(s.MatchDrawnPoints, 1);
  EXPECT_EQ(s.OrderedPairingCount, 2);
  EXPECT_EQ(s.DeletedCount, 1);
  EXPECT_EQ(s.DroppedCount, 3);
  EXPECT_EQ(s.TournamentLanguage, 2);
  EXPECT_EQ(s.HeadJudge, "   12345 Per Hansen");
  EXPECT_EQ(s.Judge2, " ");
  EXPECT_EQ(s.Judge3, "");
  EXPECT_EQ(s.Organizer, "");
  EXPECT_EQ(s.TiebreakSystem, WinPercentage);
  EXPECT_EQ(m.Language, 2);  // the tournament's language becomes the current one
  // Follows from the 0.5 for a drawn duel; DerivedFlagsFollowEachRead shows it going back to 0
  // when that item becomes 1.
  EXPECT_EQ(m.T.HalfPoints, 1);
  EXPECT_EQ(m.T.ResultValidation, 0);
  EXPECT_EQ(ScoringSystemOf(s), ScoringSystem::PointConversionSystem);
}

// The tiebreak system is the thirtieth and last item. A file without it still loads and leaves the
// value in memory alone.
TEST_F(SetupFiles, FileOf29LinesKeepsTheTiebreakSystemInMemory) {
  auto lines = Lines(FullSetupFile);
  lines.pop_back();
  WriteSetupLines(lines);
  m.T.Setup.TiebreakSystem = SumOfRatios;
  ASSERT_EQ(LoadSetup(m, p), SetupLoadResult::Loaded);
  EXPECT_EQ(m.T.Setup.TiebreakSystem, SumOfRatios);
  EXPECT_EQ(m.T.Setup.Organizer, "");
}

// Values that contradict each other are corrected on load instead of refused. With conversion 2
// read as 0, neither UK scoring nor the file's win percentage can stand, and capacity 50 becomes
// 998.
TEST_F(SetupFiles, LoadingNormalises) {
  auto lines = Lines(FullSetupFile);
  lines[3] = "2";   // PointConversion 2: a point score tournament
  lines[9] = "50";  // capacity
  lines[19] = "1";  // UK scoring
  lines[23] = "0";  // language
  WriteSetupLines(lines);
  // Differs from the expected 1, so the result shows that language 0 in the file becomes 1 and
  // does not fall back to the current language.
  m.Language = 3;
  ASSERT_EQ(LoadSetup(m, p), SetupLoadResult::Loaded);
  EXPECT_EQ(m.T.Setup.PointConversion, 0);
  EXPECT_EQ(m.T.Setup.TiebreakSystem, SumOfRatios);
  EXPECT_EQ(m.T.Setup.UkScoring, 0);
  EXPECT_EQ(m.T.Setup.Capacity, 998);
  EXPECT_EQ(m.T.Setup.TournamentLanguage, 1);
  EXPECT_EQ(m.Language, 1);
  EXPECT_EQ(ScoringSystemOf(m.T.Setup), ScoringSystem::PointScoreSystem);
}

// The file still asks for win percentage and has point conversion on; the zero for a won match
// alone turns the method into sum of ratios.
TEST_F(SetupFiles, WinPercentageNeedsPointsForWins) {
  auto lines = Lines(FullSetupFile);
  lines[16] = "0";  // MatchWonPoints
  WriteSetupLines(lines);
  ASSERT_EQ(LoadSetup(m, p), SetupLoadResult::Loaded);
  EXPECT_EQ(m.T.Setup.TiebreakSystem, SumOfRatios);
}

// The second load must bring HalfPoints back to 0. A flag that was only ever raised would pass the
// first half of this test and fail the second.
TEST_F(SetupFiles, DerivedFlagsFollowEachRead) {
  dir.Write("K417fast.dat", FullSetupFile);
  ASSERT_EQ(LoadSetup(m, p), SetupLoadResult::Loaded);
  EXPECT_EQ(m.T.HalfPoints, 1);
  // The next file: point score 3-1-0 over 3 duels, drawn points 1.
  auto lines = Lines(FullSetupFile);
  lines[3] = "0";
  lines[6] = "1";
  WriteSetupLines(lines);
  ASSERT_EQ(LoadSetup(m, p), SetupLoadResult::Loaded);
  EXPECT_EQ(m.T.HalfPoints, 0);
  EXPECT_EQ(m.T.ResultValidation, 1);
}

TEST_F(SetupFiles, UnreadableItemsKeepTheirFieldsAndReadingGoesOn) {
  auto lines = Lines(FullSetupFile);
  lines[4] = "three";  // MaxDuels
  WriteSetupLines(lines);
  // Set to something other than the file's usual 3, so a kept value can be told from a loaded or
  // reset one. The next item, 3 for a won duel, shows that the bad line was still consumed.
  m.T.Setup.MaxDuels = 2;
  ASSERT_EQ(LoadSetup(m, p), SetupLoadResult::Loaded);
  EXPECT_EQ(m.T.Setup.MaxDuels, 2);
  EXPECT_EQ(m.T.Setup.DuelWonPoints, 3);
}

// A missing file and one that cannot be read end the same way. Each load shows its own box, so the
// text is queued before each of them.
TEST_F(SetupFiles, MissingOrUnreadableSetupStopsTheProgram) {
  p.Expect(MustStopText());
  EXPECT_EQ(LoadSetup(m, p), SetupLoadResult::MustStop);
  dir.MakeUnreadable("K417fast.dat");
  p.Expect(MustStopText());
  EXPECT_EQ(LoadSetup(m, p), SetupLoadResult::MustStop);
  ASSERT_EQ(p.Messages.size(), 2u);
  EXPECT_EQ(p.Messages[0].Text, MustStopText());
  EXPECT_EQ(p.Messages[0].Text, "Tournament setup not found\rThe program must stop");
  EXPECT_EQ(p.Messages[0].Icon, MsgIcon::Critical);
  EXPECT_TRUE(p.Messages[0].Beep);
}

// MaxRounds must lie between 8 and 20; 7 and 21 are the nearest values outside. A refused file may
// not leave its dimension in the setup, hence the comparison with the copy taken before the load.
TEST_F(SetupFiles, RoundDimensionOutOfRangeIsRefused) {
  for (const char* maxRounds : {"7", "21", "25", "-1"}) {
    auto lines = Lines(FullSetupFile);
    lines[10] = maxRounds;
    WriteSetupLines(lines);
    const SetupRecord before = m.T.Setup;
    p.Expect(MustStopText());
    EXPECT_EQ(LoadSetup(m, p), SetupLoadResult::MustStop) << maxRounds;
    EXPECT_EQ(m.T.Setup.MaxRounds, before.MaxRounds);
  }
  // MaxRounds is valid again here, so the refusal comes from the planned rounds: 13 do not fit
  // into 12, and loading does not cut them.
  auto lines = Lines(FullSetupFile);
  lines[2] = "13";  // planned rounds beyond MaxRounds 12
  WriteSetupLines(lines);
  p.Expect(MustStopText());
  EXPECT_EQ(LoadSetup(m, p), SetupLoadResult::MustStop);
}

TEST_F(SetupFiles, SetupWriteFailureShowsTheSystemText) {
  // SaveSetup writes to SetupPath. The directory in it does not exist, which makes the system
  // report ENOENT.
  m.T.SetupPath = dir.Path() + "gone/K417fast.dat";
  p.Expect(SystemErrorText(ENOENT));
  EXPECT_FALSE(SaveSetup(m, p));
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text, SystemErrorText(ENOENT));
  EXPECT_TRUE(p.Messages[0].Beep);
}

// The items are current round 3, completed rounds 2, 64 players, partner code, role 0, last
// results round 3 and cut round 1. As with the setup, the file is emptied before saving so that
// the comparison sees fresh output.
TEST_F(SetupFiles, RoundStateRoundTripsWithThePartnerCodeQuoted) {
  const std::string file = "3\r\n2\r\n64\r\n\"K417\"\r\n0\r\n3\r\n1\r\n";
  dir.Write("K417rund.dat", file);
  ASSERT_TRUE(LoadRoundState(m, p));
  EXPECT_EQ(m.T.TournamentOpen, 1);
  EXPECT_EQ(m.T.Round.CurrentRound, 3);
  EXPECT_EQ(m.T.Round.RoundsCompleted, 2);
  EXPECT_EQ(m.T.Round.MaxPlayers, 64);
  EXPECT_EQ(m.T.Round.PartnerCode, "K417");
  EXPECT_EQ(m.T.Round.LastResultsRound, 3);
  EXPECT_EQ(m.T.Round.CutRound, 1);
  dir.Write("K417rund.dat", "");
  ASSERT_TRUE(SaveRoundState(m, p));
  EXPECT_EQ(dir.Read("K417rund.dat"), file);
}

// The last two items are optional and read as 0 when the file stops before them. DoubleRole on
// line five is still required, as the table of refused files shows.
TEST_F(SetupFiles, RoundStateEndingAfterLineFiveOpens) {
  dir.Write("K417rund.dat", "0\r\n0\r\n100\r\n\"B200\"\r\n2\r\n");
  ASSERT_TRUE(LoadRoundState(m, p));
  EXPECT_EQ(m.T.Round.DoubleRole, 2);
  EXPECT_EQ(m.T.Round.PartnerCode, "B200");
  EXPECT_EQ(m.T.Round.LastResultsRound, 0);
  EXPECT_EQ(m.T.Round.CutRound, 0);
}

TEST_F(SetupFiles, BadRoundStatesAreRefusedWithMessage445) {
  // The rows after the second vary an otherwise loadable state. The current round may equal the
  // completed rounds or be one ahead, so 3 against 1 is refused, and so is 1 against 2.
  const char* const files[] = {
      "",                                      // empty
      "1\r\n0\r\n100\r\n\"K417\"\r\n",         // ends before DoubleRole
      "3\r\n1\r\n100\r\n\"K417\"\r\n0\r\n",    // two rounds ahead of the completed ones
      "1\r\n2\r\n100\r\n\"K417\"\r\n0\r\n",    // more completed than drawn
      "0\r\n-1\r\n100\r\n\"K417\"\r\n0\r\n",   // negative
      "21\r\n20\r\n100\r\n\"K417\"\r\n0\r\n",  // beyond 20 rounds
      "1\r\n0\r\n5000\r\n\"K417\"\r\n0\r\n",   // more players than the capacity
      "1\r\n0\r\n100\r\n\"K417\"\r\n1\r\n",    // no such role
      "1\r\n0\r\n100\r\n\"../x\"\r\n0\r\n",    // a partner code that is no code
      "1\r\n0\r\n100\r\n\"K099\"\r\n0\r\n",
      "1\r\n0\r\n100\r\n\"K417\"\r\n0\r\n30\r\n0\r\n",  // last results round out of range
      "x\r\n0\r\n100\r\n\"K417\"\r\n0\r\n",
  };
  for (const char* file : files) {
    // The platform lives through the whole loop, and the count of one message below holds only if
    // the earlier rows' messages are gone.
    p.Messages.clear();
    dir.Write("K417rund.dat", file);
    // Raised before the load so that the 0 checked afterwards proves that a refusal closes the
    // tournament.
    m.T.TournamentOpen = 1;
    p.Expect(GetMessage(MsgUnknownTournamentCodeOrWrong, 1));
    EXPECT_FALSE(LoadRoundState(m, p)) << file;
    EXPECT_EQ(m.T.TournamentOpen, 0);
    ASSERT_EQ(p.Messages.size(), 1u);
    EXPECT_EQ(p.Messages[0].Text, GetMessage(MsgUnknownTournamentCodeOrWrong, 1));
    EXPECT_EQ(p.Messages[0].Icon, MsgIcon::Critical);
    EXPECT_TRUE(p.Messages[0].Beep);
  }
  EXPECT_EQ(m.T.Round.CurrentRound, 0);  // nothing of a refused file was taken
}

TEST_F(SetupFiles, MissingRoundStateIsRefused) {
  p.Expect("Unknown tournament code or wrong format");
  EXPECT_FALSE(LoadRoundState(m, p));
  EXPECT_EQ(p.MessageTexts(), std::vector<std::string>{"Unknown tournament code or wrong format"});
}

// Since a short file can leave items as they are in memory, opening another tournament has to
// clear what K417 left behind, including pre-registrations that neither of these two files holds.
TEST_F(SetupFiles, ShortFilesDoNotInheritThePreviousTournament) {
  // Tournament K417 is open with every item set.
  dir.Write("K417fast.dat", FullSetupFile);
  dir.Write("K417rund.dat", "3\r\n2\r\n64\r\n\"K417\"\r\n0\r\n3\r\n1\r\n");
  ASSERT_TRUE(LoadRoundState(m, p));
  ASSERT_EQ(LoadSetup(m, p), SetupLoadResult::Loaded);
  m.T.PreRegs.resize(3);
  m.T.PreRegCount = 2;
  // B200's files end early: its round state after line 5, its setup after
  // MaxRounds.
  dir.Write("B200rund.dat", "0\r\n0\r\n40\r\n\"B200\"\r\n0\r\n");
  auto lines = Lines(FullSetupFile);
  // Keeps indexes 0 to 10, so MaxRounds is the last item and the sanction flag, event id, staff
  // and tiebreak system are absent.
  lines.resize(11);
  lines[0] = "\"Club night\"";
  lines[1] = "";
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  dir.Write("B200fast.dat", s);

  // The lower-case code is accepted here and stored as B200, and the setup path uses the
  // upper-case form.
  PrepareOpening(m, "b200");
  EXPECT_EQ(m.T.TournamentCode, "B200");
  EXPECT_EQ(m.T.SetupPath, dir.Path() + "B200fast.dat");
  ASSERT_TRUE(LoadRoundState(m, p));
  ASSERT_EQ(LoadSetup(m, p), SetupLoadResult::Loaded);
  EXPECT_EQ(m.T.Setup.TournamentName, "Club night");
  EXPECT_EQ(m.T.Setup.EventId, "");
  EXPECT_EQ(m.T.Setup.HeadJudge, "");
  EXPECT_EQ(m.T.Setup.TiebreakSystem, SumOfRatios);
  EXPECT_EQ(m.T.Setup.Sanctioned, 0);
  EXPECT_EQ(m.T.Round.LastResultsRound, 0);
  EXPECT_EQ(m.T.Round.CutRound, 0);
  EXPECT_EQ(m.T.PreRegCount, 0);
  EXPECT_EQ(m.T.PreRegs.size(), 1u);
}

// The directory is kept quoted in krxdir under ProgramDir. No file and a blank line both read as
// no directory; a path without its final slash gets one, so /srv/other comes back as /srv/other/.
TEST_F(SetupFiles, DataDirFileRoundTrips) {
  EXPECT_EQ(ReadDataDirFile(m.ProgramDir), std::nullopt);
  m.DataDir = "/srv/tournaments/";
  EXPECT_EQ(WriteDataDirFile(m), "");
  EXPECT_EQ(dir.Read("krxdir"), "\"/srv/tournaments/\"\r\n");
  EXPECT_EQ(ReadDataDirFile(m.ProgramDir), std::optional<std::string>("/srv/tournaments/"));
  dir.Write("krxdir", "\r\n");
  EXPECT_EQ(ReadDataDirFile(m.ProgramDir), std::nullopt);
  dir.Write("krxdir", "\"/srv/other\"\n");
  EXPECT_EQ(ReadDataDirFile(m.ProgramDir), std::optional<std::string>("/srv/other/"));
}

// The form is one capital letter and a number from 100 to 999. K099 has the right length but is
// too low, and a417 fails because this check does not change case as opening does.
TEST(TournamentCode, LetterAndHundredToNineHundredNinetyNine) {
  for (const char* good : {"A100", "K417", "Z999"}) EXPECT_TRUE(IsTournamentCode(good)) << good;
  for (const char* bad : {"", "    ", "a417", "K099", "K41", "K4170", "1417", "K4a7", "../"})
    EXPECT_FALSE(IsTournamentCode(bad)) << bad;
}

}  // namespace tavrock
