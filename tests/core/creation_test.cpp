/*
 * Drives the creation of a tournament, single or double, through its three stages and reads back
 * the files they write. A shared CreationState carries the drawn codes and the options from
 * StartTournamentCreation through TakeCreationOptions to AcceptTournamentCreation. The scripted
 * platform hands out queued random numbers and input texts in order, so each test queues them in
 * the order the prompts will come. Boxes that are expected must be registered before the stages
 * run.
 */
#include "core/tournament/creation.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "core/files/setup_files.h"
#include "core/messages.h"
#include "messages/message_names.h"
#include "messages/message_table.h"
#include "scripted_platform.h"
#include "test_dir.h"

namespace tavrock {
namespace {

namespace fs = std::filesystem;

class Creation : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = tavrock::testing::UniqueTestDir("tavrock_creation_");
    fs::remove_all(dir);
    fs::create_directories(dir);
    m.DataDir = dir.string() + "/";
    m.ProgramDir = m.DataDir;
  }
  void TearDown() override { fs::remove_all(dir); }

  // Random numbers that draw the code: letter Int(26r + 65), number Int(900r' + 100).
  void QueueCode(double r, double r2) {
    // The letter's number must come first. For 0.5 and 0.5 the letter is 26 * 0.5 + 65 = 78, an N,
    // and the number 900 * 0.5 + 100 = 550, giving N550.
    p.RandomNumbers.push_back(r);
    p.RandomNumbers.push_back(r2);
  }
  void Input(const char* text) { p.Inputs.emplace_back(std::string(text)); }
  // Cancelling is no value at all, unlike Input(""), which is an empty text that was confirmed.
  // Some boxes treat the two differently.
  void Cancel() { p.Inputs.emplace_back(std::nullopt); }

  // Also true for a directory of that name, which matters where a test blocks a file with one.
  bool Exists(const std::string& name) const { return fs::exists(dir / name); }
  std::string FileBytes(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  SetupRecord ReadSetupFile(const std::string& code) const {
    std::ifstream in(dir / (code + "fast.dat"), std::ios::binary);
    SetupRecord s;
    ReadSetup(in, s);
    return s;
  }
  // A failed read fails the test but does not stop it, so the caller's own checks still run on
  // whatever was read.
  RoundState ReadRoundFile(const std::string& code) const {
    std::ifstream in(dir / (code + "rund.dat"), std::ios::binary);
    RoundState r;
    EXPECT_TRUE(ReadRoundState(in, r));
    return r;
  }

  // The box that ends a creation of one tournament, or of a double.
  void ExpectDone(const std::string& code) {
    // The doubled carriage return leaves an empty line between the code and the reminder to check
    // the setup.
    p.Expect(Msg(m, MsgTheDefaultDataFilesAre) + "\r" + Msg(m, MsgTournamentCode_195) + code + "\r\r" +
             Msg(m, MsgImportantCheckTheSetupItem));
  }
  void ExpectDone(const std::string& first, const std::string& second) {
    // A double shows both codes on one line, as in "N550 / C280", and adds the note on scoring
    // below them.
    p.Expect(Msg(m, MsgTheDefaultDataFilesAre) + "\r" + Msg(m, MsgTournamentCodes) + first + " / " + second +
             "\r" + Msg(m, MsgPleaseNoteThatTheScoring) + "\r\r" + Msg(m, MsgImportantCheckTheSetupItem));
  }
  // The system's text for a directory where a file should be written.
  static std::string IsADirectory() { return std::error_code(EISDIR, std::generic_category()).message(); }

  // Runs the three stages; returns Accept's result.
  bool Create(const CreationChecks& checks) {
    // A stage that returns false ends the run, so the later ones do not ask or write anything. The
    // state stays in the fixture, where a test can examine it after a failure too.
    if (!StartTournamentCreation(m, p, state)) return false;
    if (!TakeCreationOptions(m, p, state, checks)) return false;
    return AcceptTournamentCreation(m, p, state);
  }

  fs::path dir;
  Model m;
  ScriptedPlatform p;
  CreationState state;
};

// The plain case asks three things: name, rounds and players. There is no tiebreaker question,
// since neither point conversion nor UK scoring is chosen.
TEST_F(Creation, SinglePointScoreTournament) {
  QueueCode(0.5, 0.5);  // N550
  Input("Spring Open");
  Input("12.7");  // maximum rounds
  Input("");      // maximum players: the capacity
  ExpectDone("N550");
  ASSERT_TRUE(Create({}));

  EXPECT_EQ(state.Code, "N550");
  const SetupRecord s = ReadSetupFile("N550");
  EXPECT_EQ(s.TournamentName, "Spring Open");
  // The fraction is cut off, not rounded: 12.7 gives 12. The planned rounds stay at 8 whatever
  // maximum was entered.
  EXPECT_EQ(s.MaxRounds, 12);
  EXPECT_EQ(s.RoundsPlanned, 8);
  EXPECT_EQ(s.PointConversion, 0);
  EXPECT_EQ(s.DuelWonPoints, 3);
  EXPECT_EQ(s.ByePoints, 6);
  EXPECT_EQ(s.TiebreakSystem, 0);
  const RoundState r = ReadRoundFile("N550");
  EXPECT_EQ(r.MaxPlayers, 998);
  // A tournament that is not part of a double names itself as its partner.
  EXPECT_EQ(r.PartnerCode, "N550");
  EXPECT_EQ(r.DoubleRole, 0);
  EXPECT_EQ(r.CurrentRound, 0);
  EXPECT_FALSE(Exists("N550delt.dat"));  // no players yet
  // Creation writes the files but does not open the new tournament.
  EXPECT_EQ(m.T.TournamentOpen, 0);

  ASSERT_FALSE(p.Messages.empty());
  const ShownMessage& done = p.Messages.back();
  EXPECT_EQ(done.Title, Msg(m, MsgTournamentCreationComplete));
  EXPECT_EQ(done.Text, Msg(m, MsgTheDefaultDataFilesAre) + "\r" + Msg(m, MsgTournamentCode_195) + "N550\r\r" +
                           Msg(m, MsgImportantCheckTheSetupItem));
  // The prompts: name, rounds (with its warning on a second line), players.
  ASSERT_EQ(p.InputPrompts.size(), 3u);
  EXPECT_EQ(p.InputPrompts[1],
            Msg(m, MsgMaximumNumberOfRoundsNeeded) + "\r" + Msg(m, MsgTheNumberInfluencesTheSpeed));
}

// Two characters are too few, so the box comes again. The second name has 37 characters and is cut
// to 30 without another question.
TEST_F(Creation, NameIsAskedAgainWhenShortAndCutWhenLong) {
  QueueCode(0, 0);  // A100
  Input("ab");
  Input("1234567890123456789012345678901234567");
  ASSERT_TRUE(StartTournamentCreation(m, p, state));
  EXPECT_EQ(state.Options.TournamentName, "123456789012345678901234567890");
  EXPECT_EQ(p.InputPrompts.size(), 2u);
}

TEST_F(Creation, DrawnCodeInUseIsDrawnAgain) {
  std::ofstream(dir / "n550RUND.DAT") << "0\r\n";  // in use whatever the case of its name
  QueueCode(0.5, 0.5);
  // Here 26 * 0.999 + 65 is 90.97, cut to 90, a Z, and 900 * 0.999 + 100 is 999.1, cut to 999.
  // Both are the upper ends of their ranges.
  QueueCode(0.999, 0.999);  // Z999
  Input("Spring Open");
  ASSERT_TRUE(StartTournamentCreation(m, p, state));
  EXPECT_EQ(state.Code, "Z999");
}

// There are 26 * 900 = 23400 codes. With a single one free it still has to be found, and with none
// free the result is nullopt. The last argument rules out one more code, as if it were in use.
TEST_F(Creation, EveryCodeInUseIsToldInsteadOfLooping) {
  std::set<std::string> used;
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    for (int n = 100; n <= 999; ++n) used.insert(std::string(1, letter) + std::to_string(n));
  EXPECT_EQ(DrawFreeTournamentCode(p, used, ""), std::nullopt);
  used.erase("Q123");
  EXPECT_EQ(DrawFreeTournamentCode(p, used, ""), "Q123");
  EXPECT_EQ(DrawFreeTournamentCode(p, used, "Q123"), std::nullopt);
}

TEST_F(Creation, EmptyNameAbandonsWithoutFiles) {
  QueueCode(0, 0);
  Cancel();
  EXPECT_FALSE(StartTournamentCreation(m, p, state));
  // The first stage leaves nothing on disk, so giving up in it needs no cleaning up.
  EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(Creation, CancelInTheRoundsBoxAbandons) {
  QueueCode(0, 0);
  Input("Spring Open");
  Input("many");  // no number: asked again
  Cancel();
  EXPECT_FALSE(Create({}));
  // Abandoning also clears the name that had already been entered.
  EXPECT_EQ(state.Options.TournamentName, "");
  EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(Creation, DoubleUkScoringTournament) {
  QueueCode(0.5, 0.5);  // N550
  // No file of N550 exists yet at this point, so looking in the directory cannot show that the
  // code is taken. The second draw has to be compared with the first code as well.
  QueueCode(0.5, 0.5);  // N550 again: equals the first code, drawn again
  QueueCode(0.1, 0.2);  // C280
  Input("Double Cup");
  Input("10");
  // Both answers lie just outside the accepted range of 1 to 998.
  Input("0");    // players: asked again
  Input("999");  // asked again
  Input("64");
  Input("2");  // the tiebreaker question is asked under UK scoring
  CreationChecks checks;
  checks.Double = true;
  checks.UkScoring = true;
  ExpectDone("N550", "C280");
  ASSERT_TRUE(Create(checks));
  EXPECT_EQ(state.PartnerCode, "C280");
  EXPECT_EQ(p.InputPrompts[1], Msg(m, MsgMaximumNumberOfRoundsNeeded) + Msg(m, MsgInEachTournament) + "\r" +
                                   Msg(m, MsgTheNumberInfluencesTheSpeed));

  for (const char* code : {"N550", "C280"}) {
    const SetupRecord s = ReadSetupFile(code);
    EXPECT_EQ(s.TournamentName, "Double Cup");
    // Only UK scoring was ticked, yet the setup is stored with point conversion on. The points for
    // a won duel and a won match are both 0, while a bye is worth 9.
    EXPECT_EQ(s.PointConversion, 1);
    EXPECT_EQ(s.UkScoring, 1);
    EXPECT_EQ(s.DuelWonPoints, 0);
    EXPECT_EQ(s.MatchWonPoints, 0);
    EXPECT_EQ(s.ByePoints, 9);
    // No point values to rank by win percentage: sum of ratios, as reading
    // the setup back would make it.
    EXPECT_EQ(s.TiebreakSystem, 0);
  }
  // The two round files point at each other. The first tournament keeps role 0, as a single one
  // has, so it is the partner code that tells it belongs to a double.
  const RoundState first = ReadRoundFile("N550");
  EXPECT_EQ(first.PartnerCode, "C280");
  EXPECT_EQ(first.DoubleRole, 0);
  EXPECT_EQ(first.MaxPlayers, 64);
  const RoundState second = ReadRoundFile("C280");
  EXPECT_EQ(second.PartnerCode, "N550");
  EXPECT_EQ(second.DoubleRole, 2);

  // Although two tournaments were written, the model is left holding the first one.
  EXPECT_EQ(m.T.TournamentCode, "N550");
  EXPECT_EQ(m.T.Round.PartnerCode, "C280");
  EXPECT_EQ(p.Messages.back().Text, Msg(m, MsgTheDefaultDataFilesAre) + "\r" + Msg(m, MsgTournamentCodes) +
                                        "N550 / C280\r" + Msg(m, MsgPleaseNoteThatTheScoring) + "\r\r" +
                                        Msg(m, MsgImportantCheckTheSetupItem));
}

// The files exactly as written: one item a line, CR LF, texts quoted, a text
// never given an empty line, the same setup in both tournaments of a double.
TEST_F(Creation, FilesOfADoubleAreWrittenByteForByte) {
  QueueCode(0.5, 0.5);  // N550
  QueueCode(0.1, 0.2);  // C280
  Input("Twin Cup");
  Input("9");  // maximum rounds
  Input("");   // maximum players: the capacity
  Input("");   // tiebreakers: win percentage
  CreationChecks checks;
  checks.Double = true;
  checks.PointConversion = true;
  ExpectDone("N550", "C280");
  ASSERT_TRUE(Create(checks));

  // The second line is empty because that text was never given. Texts that have a value are
  // quoted, numbers are not.
  const std::string setup =
      "\"Twin Cup\"\r\n\r\n8\r\n1\r\n3\r\n3\r\n1\r\n0\r\n9\r\n998\r\n9\r\n0\r\n0\r\n1\r\n1\r\n\r\n"
      "3\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n\r\n\r\n\r\n\r\n1\r\n";
  EXPECT_EQ(FileBytes("N550fast.dat"), setup);
  // One text serves for both, since the partner code and the role are kept in the round file and
  // not in the setup.
  EXPECT_EQ(FileBytes("C280fast.dat"), setup);
  // The two round files differ in their fourth and fifth lines: the partner's code, and the role,
  // 0 here and 2 in the second tournament.
  EXPECT_EQ(FileBytes("N550rund.dat"), "0\r\n0\r\n998\r\n\"C280\"\r\n0\r\n0\r\n0\r\n");
  EXPECT_EQ(FileBytes("C280rund.dat"), "0\r\n0\r\n998\r\n\"N550\"\r\n2\r\n0\r\n0\r\n");
}

TEST_F(Creation, PointConversionAsksTheTiebreakerMethod) {
  QueueCode(0, 0);
  Input("Convert Open");
  Input("8");
  Input("100");
  // Out of range, so it is asked again. The answer 1 that follows is stored as TiebreakSystem 0.
  Input("3");  // asked again
  Input("1");
  CreationChecks checks;
  checks.PointConversion = true;
  ExpectDone("A100");
  ASSERT_TRUE(Create(checks));
  const SetupRecord s = ReadSetupFile("A100");
  EXPECT_EQ(s.PointConversion, 1);
  EXPECT_EQ(s.MatchWonPoints, 3);
  EXPECT_EQ(s.MatchDrawnPoints, 1);
  // With point conversion a bye is worth 9, against 6 in the plain point-score tournament above.
  EXPECT_EQ(s.ByePoints, 9);
  EXPECT_EQ(s.TiebreakSystem, 0);
}

// Cancelling this box does not abandon the creation, as it does in the name, rounds and event
// boxes. It takes the default instead, stored as 1.
TEST_F(Creation, PointConversionCancelledTiebreakerTakesWinPercentage) {
  QueueCode(0, 0);
  Input("Convert Open");
  Input("8");
  Input("");
  Cancel();
  CreationChecks checks;
  checks.PointConversion = true;
  ExpectDone("A100");
  ASSERT_TRUE(Create(checks));
  EXPECT_EQ(ReadSetupFile("A100").TiebreakSystem, 1);
}

TEST_F(Creation, SanctionedTournamentWithStaff) {
  QueueCode(0, 0);
  Input("Sanctioned Open");
  Input("8");
  // Without its outer blanks the number has 23 characters, and the last three are cut off.
  Input("  EVENT-2026-000000000001  ");  // trimmed and cut to 20
  Input("x");                            // head judge of one character: asked again
  Input("123 Ann Lee");
  // An empty second judge ends the questions about judges, so the next input already answers the
  // organizer box.
  Input("");             // judge 2: no more judges
  Input("");             // organizer: keeps the blank
  Input("");             // players
  Input("ABCDEFGHIJK");  // 11 characters: MsgTooLongMax10Characters and asked again
  Input("");             // "TSB-Number"
  CreationChecks checks;
  checks.Sanctioned = true;
  checks.RatingAdjusting = true;
  p.Expect(Msg(m, MsgTooLongMax10Characters));
  ExpectDone("A100");
  ASSERT_TRUE(Create(checks));
  const SetupRecord s = ReadSetupFile("A100");
  EXPECT_EQ(s.Sanctioned, 1);
  EXPECT_EQ(s.RatingAdjusting, 1);
  EXPECT_EQ(s.EventId, "EVENT-2026-000000000");
  EXPECT_EQ(s.HeadJudge, "123 Ann Lee");
  // Staff left out of a sanctioned tournament are stored as a single blank, not as an empty text.
  EXPECT_EQ(s.Judge2, " ");
  EXPECT_EQ(s.Judge3, " ");
  EXPECT_EQ(s.Organizer, " ");
  EXPECT_EQ(s.NumberSystemName, "TSB-Number");
  // Index 3 follows the prompts for name, rounds and event number, so this is the first showing of
  // the head judge box.
  EXPECT_EQ(p.InputPrompts[3], Msg(m, MsgPleaseEnterHeadJudgeFormat) + "\r");

  // The summary is made from the state, which still holds the options once the files are written.
  // A blank judge or organizer shows as its label and the stored blank.
  const auto summary = CreationSummaryLines(m, state);
  const std::vector<std::string> expected = {Msg(m, MsgTournamentCode_172) + "A100",
                                             "",
                                             Msg(m, MsgTournamentName) + "Sanctioned Open",
                                             "",
                                             Msg(m, MsgMaximumNumberOfRounds) + "8",
                                             Msg(m, MsgMaximumNumberOfPlayers) + "998",
                                             Msg(m, MsgRatingAdjustingTourney) + Msg(m, MsgYes),
                                             Msg(m, MsgSanctionedTournament_180) + Msg(m, MsgYes),
                                             Msg(m, MsgSanctEventNumber) + "EVENT-2026-000000000",
                                             Msg(m, MsgHeadJudge_182) + "123 Ann Lee",
                                             Msg(m, MsgJudge_183) + " ",
                                             Msg(m, MsgJudge_183) + " ",
                                             Msg(m, MsgOrganizer_184) + " ",
                                             Msg(m, MsgPointConversion_185) + Msg(m, MsgNo_179)};
  EXPECT_EQ(summary, expected);
}

// Files are written in the last stage, so cancelling among the options leaves the directory empty.
TEST_F(Creation, CancelInTheEventBoxAbandons) {
  QueueCode(0, 0);
  Input("Sanctioned Open");
  Input("8");
  Cancel();
  CreationChecks checks;
  checks.Sanctioned = true;
  EXPECT_FALSE(Create(checks));
  EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(Creation, StartsFromABlankTournament) {
  // Values left in the model by an earlier tournament must not reach the new files. The blank
  // start has to clear both the setup and the round state.
  m.T.Setup.CutSize = 8;
  m.T.Setup.UkScoring = 1;
  m.T.Setup.HeadJudge = "   1 Old";
  m.T.Round.CutRound = 3;
  QueueCode(0, 0);
  Input("Next One");
  Input("8");
  Input("");
  ExpectDone("A100");
  ASSERT_TRUE(Create({}));
  const SetupRecord s = ReadSetupFile("A100");
  EXPECT_EQ(s.CutSize, 0);
  EXPECT_EQ(s.UkScoring, 0);
  EXPECT_EQ(s.HeadJudge, "");
  EXPECT_EQ(ReadRoundFile("A100").CutRound, 0);
}

TEST_F(Creation, FailedWriteLeavesNoFilesAndNoSuccessMessage) {
  const fs::path blocked = dir / "A100fast.dat";
  fs::create_directory(blocked);  // a directory where the setup file goes: the write fails
  QueueCode(0, 0);
  QueueCode(0, 0);
  Input("Blocked");
  Input("8");
  Input("");
  // A100 is free (no round-state file), so it is drawn; its setup write
  // fails with the system's text, and no success box follows.
  p.Expect(IsADirectory());
  EXPECT_FALSE(Create({}));
  // The round-state file is what marks a code as in use, so one left behind would keep A100 taken
  // by a tournament that does not exist.
  EXPECT_FALSE(Exists("A100rund.dat"));
}

TEST_F(Creation, FailedSecondWriteOfADoubleRemovesTheFirst) {
  // Blocking just the second code lets the files of N550 be written before the failure. They must
  // then be removed again, or half a double would remain.
  fs::create_directory(dir / "C280fast.dat");
  QueueCode(0.5, 0.5);  // N550
  QueueCode(0.1, 0.2);  // C280
  Input("Double Cup");
  Input("8");
  Input("");
  CreationChecks checks;
  checks.Double = true;
  p.Expect(IsADirectory());
  EXPECT_FALSE(Create(checks));
  EXPECT_FALSE(Exists("N550fast.dat"));
  EXPECT_FALSE(Exists("N550rund.dat"));
  EXPECT_FALSE(Exists("C280rund.dat"));
}

}  // namespace
}  // namespace tavrock
