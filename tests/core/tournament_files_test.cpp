/*
 * Drives the loading and saving of a tournament's data files end to end: raw bytes go into a
 * temporary directory, LoadTournamentData reads them into a Model, and the tests compare model,
 * files and messages. Code and round counters must be in the model before a load, because they
 * decide which files have to exist and how large the tables become. An expected message is
 * announced with p.Expect before the call that shows it and is then looked up in p.Messages. Later
 * tests set the counters against the match tables, and the second tournament of a double against
 * its partner's player file.
 */
#include "core/files/tournament_files.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "core/files/atomic_file.h"
#include "core/files/setup_files.h"
#include "file_fixture.h"
#include "messages/message_names.h"
#include "messages/message_table.h"
#include "messages/own_texts.h"
#include "scripted_platform.h"
#include "tournament_builder.h"

namespace tavrock {

using testing::FileSizeLimit;
using testing::TempDir;

namespace {

// Shared setting: a temporary directory, a model pointing at it and a platform that records
// messages. A test that loads the tournament more than once calls Open again before each load,
// since a load leaves its players, counters and table sizes in the same model.
class TournamentFiles : public ::testing::Test {
 protected:
  // The directory has to be in the model before Open, since the file paths are put together from
  // it there.
  void SetUp() override {
    m.DataDir = dir.Path();
    Open("K417", 0, 0);
  }
  // Starts an opening of `code` with the given round counters, 8 rounds.
  void Open(const std::string& code, int drawn, int completed) {
    // The builder starts the tournament over and the last-results counter is set to 0. Partner
    // code and double role are lost with it, so tests of a second tournament set them again after
    // Open.
    testing::TournamentBuilder(m, code, testing::Scoring::PointConversion)
        .Name("Test")
        .Counters(drawn, completed, 0);
  }
  // Expects exactly one message in the list, so callers that go through several cases clear
  // p.Messages before each. A failing ASSERT leaves this helper but not the calling test.
  void ExpectOpenFailure(int msg) {
    EXPECT_EQ(m.T.TournamentOpen, 0);
    ASSERT_EQ(p.Messages.size(), 1u);
    EXPECT_EQ(p.Messages[0].Text, GetMessage(msg, 1));
    EXPECT_EQ(p.Messages[0].Title, GetMessage(MsgCantOpenTournament, 1));
    EXPECT_EQ(p.Messages[0].Icon, MsgIcon::Critical);
    EXPECT_TRUE(p.Messages[0].Beep);
  }
  // Gives the bytes a save of these players writes, CRLF included, so a file can be compared with
  // it directly. A line with a one-digit number is 28 bytes long.
  static std::string PlayerLines(int count) {
    std::string s;
    for (int i = 1; i <= count; ++i)
      s += std::to_string(i) + ",\"Player " + std::to_string(i) + "\",1600,0,0,\"\",0\r\n";
    return s;
  }
  TempDir dir;
  Model m;
  ScriptedPlatform p;
};

// Five players over two rounds of an 8-round tournament: round 1 complete
// (table 2 ended 0-0, player 5 had the bye), round 2 drawn, player 4 has its
// bye.
const char* const FivePlayers =
    "1,\"Anne Hansen\",1600,0,0,\"\",0\r\n"
    "2,\"Bo Berg\",1500,0,1234567,\"DK123\",0\r\n"
    "3,\"Carl\",1550,0,0,\" \",1\r\n"
    "4,\"Dorte\",1400,1,0,\"\",0\r\n"
    "5,\"Erik\",1450,0,0,\"\",0\r\n";
// Six lines for each table slot: table number, player A, player B, score A, score B, drawn duels,
// with one column for each of the 8 rounds. Column 1 of the first six lines reads table 1, player
// 1 against 2, 2-1; that of the second six reads table 2, 3 against 4, 99-99.
const char* const FivePlayersMatches =
    "1,1,0,0,0,0,0,0\r\n1,5,0,0,0,0,0,0\r\n2,1,0,0,0,0,0,0\r\n2,2,0,0,0,0,0,0\r\n1,0,0,0,0,0,0,0\r\n"
    "0,0,0,0,0,0,0,0\r\n"
    "2,2,0,0,0,0,0,0\r\n3,3,0,0,0,0,0,0\r\n4,2,0,0,0,0,0,0\r\n99,0,0,0,0,0,0,0\r\n99,0,0,0,0,0,0,0\r\n"
    "0,0,0,0,0,0,0,0\r\n";
// Two lines for each player, opponents and then round points, again one column a round. Player 5
// has opponent 999, the bye, and 9 points in round 1; player 4 has the same in round 2.
const char* const FivePlayersRounds =
    "2,5,0,0,0,0,0,0\r\n7.5,7.5,0,0,0,0,0,0\r\n1,3,0,0,0,0,0,0\r\n1.5,0,0,0,0,0,0,0\r\n"
    "4,2,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0\r\n3,999,0,0,0,0,0,0\r\n0,9,0,0,0,0,0,0\r\n"
    "999,1,0,0,0,0,0,0\r\n9,0.5,0,0,0,0,0,0\r\n";

}  // namespace

TEST_F(TournamentFiles, PathsAreDataDirCodeAndSuffix) {
  const std::string d = dir.Path();
  EXPECT_EQ(m.T.SetupPath, d + "K417fast.dat");
  EXPECT_EQ(m.T.PlayersPath, d + "K417delt.dat");
  EXPECT_EQ(m.T.MatchTablePath, d + "K417kamp.dat");
  EXPECT_EQ(m.T.RoundStatePath, d + "K417rund.dat");
  EXPECT_EQ(m.T.PlayerRoundsPath, d + "K417skem.dat");
  EXPECT_EQ(m.T.PlayoffPath, d + "K417elim.dat");
  EXPECT_EQ(m.T.FinalStandingsPath, d + "K417slut.dat");
  EXPECT_EQ(m.T.PreRegPath, d + "K417delt.pre");
}

TEST_F(TournamentFiles, FullTournamentRoundTripsByteForByte) {
  Open("K417", 2, 1);
  dir.Write("K417delt.dat", FivePlayers);
  dir.Write("K417kamp.dat", FivePlayersMatches);
  dir.Write("K417skem.dat", FivePlayersRounds);
  ASSERT_TRUE(LoadTournamentData(m, p));
  EXPECT_TRUE(p.Messages.empty());
  // The files are emptied first, so equal bytes afterwards can only come from the three saves.
  for (const char* name : {"K417delt.dat", "K417kamp.dat", "K417skem.dat"}) dir.Write(name, "");
  ASSERT_TRUE(SavePlayers(m, p));
  ASSERT_TRUE(SaveMatchTable(m, p));
  ASSERT_TRUE(SavePlayerRoundTable(m, p));
  EXPECT_EQ(dir.Read("K417delt.dat"), FivePlayers);
  EXPECT_EQ(dir.Read("K417kamp.dat"), FivePlayersMatches);
  EXPECT_EQ(dir.Read("K417skem.dat"), FivePlayersRounds);
}

TEST_F(TournamentFiles, HandWrittenFilesLoadWithTheirValues) {
  Open("K417", 2, 1);
  dir.Write("K417delt.dat", FivePlayers);
  dir.Write("K417kamp.dat", FivePlayersMatches);
  dir.Write("K417skem.dat", FivePlayersRounds);
  ASSERT_TRUE(LoadTournamentData(m, p));
  const Tournament& t = m.T;
  EXPECT_EQ(t.PlayerCount, 5);
  EXPECT_EQ(t.ActivePlayers, 4);
  EXPECT_EQ(t.Setup.DroppedCount, 1);
  EXPECT_EQ(t.Setup.DeletedCount, 0);
  EXPECT_EQ(t.Players[2].PlayerName, "Bo Berg");
  EXPECT_EQ(t.Players[2].RankingId, 1234567);
  EXPECT_EQ(t.Players[2].MemberNo, "DK123");
  EXPECT_EQ(t.Players[3].UpfrontByes, 1);
  // Once a round is complete the tables hold the field only.
  EXPECT_EQ(t.Matches.PerRound(), 3);
  // A round of the match table gets half the players plus one, 5 / 2 + 1 = 3, although the file
  // holds two slots; the player table has one place for each player.
  EXPECT_EQ(t.PlayerRounds.PerRound(), 5);
  const MatchSlot& table2 = t.Matches.at(1, 2);
  EXPECT_EQ(table2.TableNo, 2);
  EXPECT_EQ(table2.PlayerA, 3);
  EXPECT_EQ(table2.PlayerB, 4);
  EXPECT_EQ(table2.ScoreA, ZeroZeroMark);
  EXPECT_EQ(table2.ScoreB, ZeroZeroMark);
  EXPECT_TRUE(table2.HasResult());
  EXPECT_EQ(t.Matches.at(2, 1).PlayerA, 5);
  EXPECT_EQ(t.PlayerRounds.at(1, 5).Opponent, ByeMarker);
  EXPECT_EQ(t.PlayerRounds.at(1, 5).RoundPoints, 9);
  EXPECT_EQ(t.PlayerRounds.at(2, 5).RoundPoints, 0.5);
  EXPECT_EQ(t.PlayerRounds.at(2, 4).Opponent, ByeMarker);
  // The counters are setup items: the setup file was written.
  EXPECT_TRUE(dir.Exists("K417fast.dat"));
}

TEST_F(TournamentFiles, PlayerLinesAreTakenAsTheirPositionAndRatingDefault) {
  // With rating-adjusting on, a rating of 0 in the file becomes 1600.
  m.T.Setup.RatingAdjusting = 1;
  dir.Write("K417delt.dat",
            "0,\"Anne\",0,0,0,\"\",0\n7,\"A name that is much longer than allowed\",1700,99,0,\"\",0\n");
  ASSERT_TRUE(LoadTournamentData(m, p));
  EXPECT_EQ(m.T.PlayerCount, 2);
  // The numbers 0 and 7 in the file are ignored: a line's position gives the player number.
  EXPECT_EQ(m.T.Players[1].PlayerNo, 1);
  EXPECT_EQ(m.T.Players[1].Rating, 1600);
  EXPECT_EQ(m.T.Players[2].PlayerNo, 2);
  // The name is cut to its first 23 characters.
  EXPECT_EQ(m.T.Players[2].PlayerName, "A name that is much lon");
  EXPECT_EQ(m.T.Setup.DeletedCount, 1);
  EXPECT_EQ(m.T.ActivePlayers, 1);
}

TEST_F(TournamentFiles, NewTournamentWithoutFilesOpensSilentlyForFullCapacity) {
  // With no round drawn, missing files mean a new tournament and not an error; the load leaves the
  // directory without a player file.
  ASSERT_TRUE(LoadTournamentData(m, p));
  EXPECT_TRUE(p.Messages.empty());
  EXPECT_EQ(m.T.PlayerCount, 0);
  EXPECT_EQ(m.T.Matches.Rounds(), 8);
  // 998 / 2 + 1 = 500 places: until a round is complete the tables have room for the full
  // capacity.
  EXPECT_EQ(m.T.Matches.PerRound(), 500);
  EXPECT_EQ(m.T.PlayerRounds.PerRound(), 998);
  EXPECT_FALSE(dir.Exists("K417delt.dat"));
}

TEST_F(TournamentFiles, UnreadablePlayerFileDoesNotOpenAsEmpty) {
  // A file that exists but cannot be opened is kept apart from a missing one. Taken as a
  // tournament without players, it could be replaced by a later save.
  dir.MakeUnreadable("K417delt.dat");
  p.Expect(GetMessage(MsgFileOfPlayersNotFound, 1));
  EXPECT_FALSE(LoadTournamentData(m, p));
  ExpectOpenFailure(MsgFileOfPlayersNotFound);
  EXPECT_EQ(p.Messages[0].Text, "File of players not found or wrong format");
  EXPECT_EQ(p.Messages[0].Title, "Can't open tournament");
}

TEST_F(TournamentFiles, MissingOrBrokenPlayerFileWithADrawnRoundIsRefused) {
  Open("K417", 1, 0);
  p.Expect(GetMessage(MsgFileOfPlayersNotFound, 1));
  EXPECT_FALSE(LoadTournamentData(m, p));
  ExpectOpenFailure(MsgFileOfPlayersNotFound);
  p.Messages.clear();
  Open("K417", 0, 0);
  // No round is drawn this time, yet a rating that is not a number is still an error, unlike a
  // missing file.
  dir.Write("K417delt.dat", "1,\"Anne\",abc,0,0,\"\",0\r\n");
  p.Expect(GetMessage(MsgFileOfPlayersNotFound, 1));
  EXPECT_FALSE(LoadTournamentData(m, p));
  ExpectOpenFailure(MsgFileOfPlayersNotFound);
}

// The second tournament of a double reads its own players once its first
// round is drawn; without them it is refused like a single tournament
// rather than opened empty.
TEST_F(TournamentFiles, SecondTournamentWithADrawnRoundNeedsItsOwnPlayerFile) {
  Open("K417", 1, 0);
  // Role 2 with partner A100 makes K417 the second tournament of a double. The partner's four
  // players are on file, so the refusal shows that they are not used once a round is drawn.
  m.T.Round.PartnerCode = "A100";
  m.T.Round.DoubleRole = 2;
  dir.Write("A100delt.dat", PlayerLines(4));
  p.Expect(GetMessage(MsgFileOfPlayersNotFound, 1));
  EXPECT_FALSE(LoadTournamentData(m, p));
  ExpectOpenFailure(MsgFileOfPlayersNotFound);
  EXPECT_FALSE(dir.Exists("K417delt.dat"));
}

TEST_F(TournamentFiles, FullPlayerFileShowsTheCapacityMessage) {
  // Two lines more than the capacity of 998: the surplus is left out, the tournament still opens
  // and the message names the number read.
  dir.Write("K417delt.dat", PlayerLines(1000));
  const std::string full =
      GetMessage(MsgSorryMaximumNumberOfPlayers, 1) + "\r998" + GetMessage(MsgPlayersHaveBeenReadThe, 1);
  p.Expect(full);
  ASSERT_TRUE(LoadTournamentData(m, p));
  EXPECT_EQ(m.T.PlayerCount, 998);
  EXPECT_EQ(p.MessageTexts(), std::vector<std::string>{full});
  EXPECT_EQ(p.Messages[0].Icon, MsgIcon::None);

  // Exactly 998 records still shows it.
  p.Messages.clear();
  Open("K417", 0, 0);
  dir.Write("K417delt.dat", PlayerLines(998));
  p.Expect(full);
  ASSERT_TRUE(LoadTournamentData(m, p));
  EXPECT_EQ(m.T.PlayerCount, 998);
  EXPECT_EQ(p.Messages.size(), 1u);
}

// Players enrolled since the match file was last saved: before the first
// draw a file of zeros for a smaller field stands for "no round drawn".
TEST_F(TournamentFiles, MatchFileOfZerosForFewerPlayersIsSilentBeforeTheFirstDraw) {
  dir.Write("K417delt.dat", FivePlayers);
  // Five players would fill two slots, 12 lines; these six lines are one slot.
  std::string oneSlot;
  for (int line = 0; line < 6; ++line) oneSlot += "0,0,0,0,0,0,0,0\r\n";
  dir.Write("K417kamp.dat", oneSlot);
  dir.Write("K417skem.dat", "");
  ASSERT_TRUE(LoadTournamentData(m, p));
  EXPECT_TRUE(p.Messages.empty());
  EXPECT_EQ(m.T.Matches.at(1, 1).TableNo, 0);
  EXPECT_EQ(m.T.Round.CurrentRound, 0);
}

// A round file that cannot be read, or that names more than the field holds,
// is refused with its message; nothing is written, not even the setup. Also
// before the first draw: taken as empty, the file would be replaced by the
// next recount. After a draw the other round file is whole.
TEST_F(TournamentFiles, UnreadableRoundFilesAreRefused) {
  // Replaces the first match only: "1,5," is first found in the player A line of slot 1, so it is
  // round 2 that then names player 6.
  const auto matchesWith = [](const std::string& from, const std::string& to) {
    std::string matches = FivePlayersMatches;
    matches.replace(matches.find(from), from.size(), to);
    return matches;
  };
  const auto opponentOfPlayer1 = [](const char* opponent) {
    std::string rounds = FivePlayersRounds;
    rounds.replace(0, 1, opponent);
    return rounds;
  };
  std::string shortMatches = FivePlayersMatches;
  // The last line is 17 bytes with its CRLF; the 18th byte taken off is the line feed before it.
  shortMatches.resize(shortMatches.size() - 18);  // the last line missing
  struct Case {
    const char* name;
    int drawn, completed;
    const char* file;
    std::optional<std::string> content;  // nullopt: a directory under the file's name
    int message;
  };
  // The table beyond the field comes from 18 lines, three slots, where five players have two; the
  // third slot seats player 6. As an opponent 999 would be the bye, so 998 has to be refused like
  // another number above 5, and a fraction is no player number.
  const std::vector<Case> cases = {
      {"match file of the wrong layout", 0, 0, "K417kamp.dat", "1,2,3\r\n", MsgMatchFileNotFoundOr},
      {"match file with a text", 0, 0, "K417kamp.dat", "0,0,x,0\r\n", MsgMatchFileNotFoundOr},
      {"match file that cannot be opened", 0, 0, "K417kamp.dat", std::nullopt, MsgMatchFileNotFoundOr},
      {"match file with a table beyond the field", 0, 0, "K417kamp.dat",
       "0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0\r\n"
       "0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0\r\n"
       "0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0\r\n3,0,0,0,0,0,0,0\r\n5,0,0,0,0,0,0,0\r\n6,0,0,0,0,0,0,0\r\n"
       "0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0\r\n",
       MsgMatchFileNotFoundOr},
      {"player-round file of the wrong layout", 0, 0, "K417skem.dat", "2,5,0\r\n", MsgMatchRecordsNotFoundOr},
      {"player-round file that cannot be opened", 0, 0, "K417skem.dat", std::nullopt,
       MsgMatchRecordsNotFoundOr},
      {"match file short of its last line after a draw", 1, 0, "K417kamp.dat", shortMatches,
       MsgMatchFileNotFoundOr},
      {"match file naming player 6 of 5", 2, 1, "K417kamp.dat", matchesWith("1,5,", "1,6,"),
       MsgMatchFileNotFoundOr},
      {"player-round file that cannot be opened after a draw", 1, 0, "K417skem.dat", std::nullopt,
       MsgMatchRecordsNotFoundOr},
      {"opponent 6 of 5", 2, 1, "K417skem.dat", opponentOfPlayer1("6"), MsgMatchRecordsNotFoundOr},
      {"opponent -1", 2, 1, "K417skem.dat", opponentOfPlayer1("-1"), MsgMatchRecordsNotFoundOr},
      {"opponent 998 of 5", 2, 1, "K417skem.dat", opponentOfPlayer1("998"), MsgMatchRecordsNotFoundOr},
      {"opponent 1.5", 2, 1, "K417skem.dat", opponentOfPlayer1("1.5"), MsgMatchRecordsNotFoundOr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir fresh;
    // A fresh directory keeps the files of the previous case out; it must be set before Open
    // builds the paths.
    m.DataDir = fresh.Path();
    Open("K417", c.drawn, c.completed);
    p.Messages.clear();
    fresh.Write("K417delt.dat", FivePlayers);
    // Before a draw the other round file may be missing. After one it is written whole, so that
    // the message can only come from the damaged file.
    if (c.drawn > 0) {
      for (const auto& [file, content] :
           {std::pair{"K417kamp.dat", FivePlayersMatches}, std::pair{"K417skem.dat", FivePlayersRounds}})
        if (std::string(file) != c.file) fresh.Write(file, content);
    }
    if (c.content)
      fresh.Write(c.file, *c.content);
    else
      fresh.MakeUnreadable(c.file);
    p.Expect(GetMessage(c.message, 1));
    EXPECT_FALSE(LoadTournamentData(m, p));
    ExpectOpenFailure(c.message);
    if (c.content) {
      EXPECT_EQ(fresh.Read(c.file), *c.content);
    }
    EXPECT_EQ(fresh.Read("K417delt.dat"), FivePlayers);
    EXPECT_FALSE(fresh.Exists("K417fast.dat"));  // not even the setup is written
  }
}

TEST_F(TournamentFiles, RoundCountersBeyondTheSetupAreRefused) {
  dir.Write("K417delt.dat", FivePlayers);
  struct Case {
    int Drawn, Completed, Planned;
  };
  // Nine rounds drawn go beyond the 8 of the tournament; in the second case 5 rounds fit those 8
  // but not the 4 planned.
  for (const Case c : {Case{9, 8, 8}, Case{5, 5, 4}}) {
    p.Messages.clear();
    Open("K417", c.Drawn, c.Completed);
    m.T.Setup.RoundsPlanned = c.Planned;
    p.Expect(GetMessage(MsgUnknownTournamentCodeOrWrong, 1));
    EXPECT_FALSE(LoadTournamentData(m, p));
    EXPECT_EQ(m.T.TournamentOpen, 0);
    EXPECT_EQ(p.MessageTexts(), std::vector<std::string>{GetMessage(MsgUnknownTournamentCodeOrWrong, 1)});
  }
}

TEST_F(TournamentFiles, FilesAreFoundWhateverTheCaseOfTheirNames) {
  Open("K417", 2, 1);
  // None of the three names matches its composed path letter for letter, so the load has to look
  // them up without regard to case.
  dir.Write("K417DELT.DAT", FivePlayers);
  dir.Write("k417kamp.DAT", FivePlayersMatches);
  dir.Write("K417Skem.dat", FivePlayersRounds);
  ASSERT_TRUE(LoadTournamentData(m, p));
  EXPECT_EQ(m.T.PlayerCount, 5);
  EXPECT_EQ(m.T.Matches.at(2, 1).PlayerA, 5);
}

TEST_F(TournamentFiles, PreRegistrationsAreRead) {
  m.T.Setup.RatingAdjusting = 1;
  // A line holds name, rating, ranking id, member number and upfront byes. Whole numbers may be
  // written as 1700.0 and 1.0, and the rating of 0 becomes 1600 as it does for players.
  dir.Write("K417delt.pre", "\"Dora\",0,0,\" \",0\r\n\"Eve\",1700.0,55,\"DK9\",1.0\r\n");
  ASSERT_TRUE(LoadTournamentData(m, p));
  ASSERT_EQ(m.T.PreRegCount, 2);
  EXPECT_EQ(m.T.PreRegs[1].PlayerName, "Dora");
  EXPECT_EQ(m.T.PreRegs[1].Rating, 1600);
  EXPECT_EQ(m.T.PreRegs[2].Rating, 1700);
  EXPECT_EQ(m.T.PreRegs[2].RankingId, 55);
  EXPECT_EQ(m.T.PreRegs[2].MemberNo, "DK9");
  EXPECT_EQ(m.T.PreRegs[2].UpfrontByes, 1);
}

// A pre-registration file that exists but cannot be read opens the
// tournament without pre-registrations, says so once, and is never replaced
// from the empty list until it reads again.
TEST_F(TournamentFiles, BrokenPreRegistrationFileIsReportedAndNotOverwritten) {
  // The first line is sound, the second has a text as its rating: the whole file is rejected and
  // Dora is not kept either.
  const std::string broken = "\"Dora\",0,0,\" \",0\r\n\"Eve\",x,55,\"DK9\",1\r\n";
  dir.Write("K417delt.pre", broken);
  const std::string report = GetMessage(MsgReadErrorPleaseCheckThe, 1) + "\r" + dir.Path() + "K417delt.pre";
  p.Expect(report);
  // Unlike a broken player file, this one does not stop the opening; the flag remembers that the
  // empty list is not what the file holds.
  ASSERT_TRUE(LoadTournamentData(m, p));
  EXPECT_EQ(m.T.TournamentOpen, 1);
  EXPECT_EQ(m.T.PreRegCount, 0);
  EXPECT_TRUE(m.T.PreRegFileUnreadable);
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text, report);
  EXPECT_TRUE(p.Messages[0].Beep);

  // Records start at index 1, so one pre-registration needs a list of two and a count of 1.
  std::vector<PreRegRecord> list(2);
  list[1] = {"Fred", 0, 0, " ", 0};
  p.Expect(report);
  // The flag makes the save fail with the same report, and the file keeps its bytes.
  EXPECT_FALSE(SavePreRegistrations(m, p, list, 1));
  EXPECT_EQ(dir.Read("K417delt.pre"), broken);
  ASSERT_EQ(p.Messages.size(), 2u);
  EXPECT_EQ(p.Messages[1].Text, report);
  EXPECT_TRUE(p.Messages[1].Beep);

  // Mended by hand and read again: the file may be written once more.
  dir.Write("K417delt.pre", "\"Dora\",0,0,\" \",0\r\n");
  EXPECT_EQ(LoadPreRegistrations(m, p), TableLoadResult::Loaded);
  EXPECT_FALSE(m.T.PreRegFileUnreadable);
  EXPECT_TRUE(SavePreRegistrations(m, p, list, 1));
  EXPECT_EQ(dir.Read("K417delt.pre"), "\"Fred\",0,0,\" \",0\r\n");
  EXPECT_EQ(p.Messages.size(), 2u);
}

TEST_F(TournamentFiles, PreRegistrationFileThatCannotBeOpenedIsKept) {
  dir.MakeUnreadable("K417delt.pre");
  const std::string report = GetMessage(MsgReadErrorPleaseCheckThe, 1) + "\r" + dir.Path() + "K417delt.pre";
  p.Expect(report);
  ASSERT_TRUE(LoadTournamentData(m, p));
  EXPECT_EQ(m.T.PreRegCount, 0);
  EXPECT_TRUE(m.T.PreRegFileUnreadable);
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text, report);
  std::vector<PreRegRecord> list(2);
  // The refusal does not depend on why the read failed: a file that cannot be opened blocks the
  // save like one with a bad line.
  p.Expect(report);
  EXPECT_FALSE(SavePreRegistrations(m, p, list, 1));
}

TEST_F(TournamentFiles, MissingPreRegistrationFileIsNoneAndMayBeWritten) {
  // Missing is an answer of its own: the flag stays off because there is no content a save could
  // destroy.
  EXPECT_EQ(LoadPreRegistrations(m, p), TableLoadResult::Missing);
  EXPECT_FALSE(m.T.PreRegFileUnreadable);
  std::vector<PreRegRecord> list(2);
  list[1] = {"Fred", 0, 0, " ", 0};
  EXPECT_TRUE(SavePreRegistrations(m, p, list, 1));
  EXPECT_TRUE(p.Messages.empty());
}

TEST_F(TournamentFiles, PreRegistrationsAreWrittenForTheTournamentKind) {
  std::vector<PreRegRecord> list(3);
  list[1] = {"Dora", 1650, 0, "DK1", 0};
  list[2] = {"Eve", 1700, 55, "DK9", 2};
  // Neither flag is set yet, so ratings go out as 0 and member numbers as a single blank, while
  // ranking id and byes are written for both kinds. With both flags set below, 1650 and DK1 reach
  // the file.
  ASSERT_TRUE(SavePreRegistrations(m, p, list, 2));
  EXPECT_EQ(dir.Read("K417delt.pre"), "\"Dora\",0,0,\" \",0\r\n\"Eve\",0,55,\" \",2\r\n");
  m.T.Setup.RatingAdjusting = 1;
  m.T.Setup.Sanctioned = 1;
  ASSERT_TRUE(SavePreRegistrations(m, p, list, 2));
  EXPECT_EQ(dir.Read("K417delt.pre"), "\"Dora\",1650,0,\"DK1\",0\r\n\"Eve\",1700,55,\"DK9\",2\r\n");
}

TEST_F(TournamentFiles, SecondTournamentTakesTheFirstOnesPlayersUntilItsFirstDraw) {
  dir.Write("A100delt.dat", FivePlayers);
  // This line and the pre-registration below must have no effect: until the first draw the players
  // come from A100 and are written over the tournament's own file.
  dir.Write("K417delt.dat", "1,\"Stale\",1600,0,0,\"\",0\r\n");
  dir.Write("K417delt.pre", "\"Dora\",0,0,\" \",0\r\n");
  m.T.Round.PartnerCode = "A100";
  m.T.Round.DoubleRole = 2;
  ASSERT_TRUE(LoadTournamentData(m, p));
  EXPECT_EQ(m.T.PlayerCount, 5);
  EXPECT_EQ(m.T.Players[4].StatusCode, 1);  // statuses as they stand there
  // The players are read from the partner's file, but the path must still be the tournament's own,
  // or later saves would go to the first tournament.
  EXPECT_EQ(m.T.PlayersPath, dir.Path() + "K417delt.dat");
  EXPECT_EQ(dir.Read("K417delt.dat"), FivePlayers);
  EXPECT_EQ(m.T.PreRegCount, 0);
  EXPECT_EQ(m.T.PartnerPlayerCount, 5);

  // After its own first draw it reads its own file.
  dir.Write("K417delt.dat", "1,\"Own\",1600,0,0,\"\",0\r\n2,\"Two\",1600,0,0,\"\",0\r\n");
  const std::string zeros = "0,0,0,0,0,0,0,0\r\n";
  dir.Write("K417kamp.dat",
            "1,0,0,0,0,0,0,0\r\n1,0,0,0,0,0,0,0\r\n2,0,0,0,0,0,0,0\r\n" + zeros + zeros + zeros);
  dir.Write("K417skem.dat", "2,0,0,0,0,0,0,0\r\n" + zeros + "1,0,0,0,0,0,0,0\r\n" + zeros);
  Open("K417", 1, 0);
  m.T.Round.PartnerCode = "A100";
  m.T.Round.DoubleRole = 2;
  ASSERT_TRUE(LoadTournamentData(m, p));
  EXPECT_EQ(m.T.PlayerCount, 2);
  EXPECT_EQ(m.T.Players[1].PlayerName, "Own");
}

// Players enrolled in the second tournament before its first draw come after
// the first tournament's: the copy at opening keeps them.
TEST_F(TournamentFiles, SecondTournamentKeepsItsOwnPlayersBeyondTheFirstOnes) {
  dir.Write("A100delt.dat", FivePlayers);
  // Five lines as in the first tournament and two of its own. The copy replaces positions 1 to 5
  // and leaves 6 and 7 in place.
  dir.Write("K417delt.dat", std::string(FivePlayers) +
                                "6,\"Late One\",1600,0,0,\"\",0\r\n"
                                "7,\"Late Two\",1600,99,0,\"\",1\r\n");
  m.T.Round.PartnerCode = "A100";
  m.T.Round.DoubleRole = 2;
  ASSERT_TRUE(LoadTournamentData(m, p));
  EXPECT_EQ(m.T.PlayerCount, 7);
  EXPECT_EQ(m.T.Players[6].PlayerName, "Late One");
  EXPECT_EQ(m.T.Players[7].StatusCode, 99);
  EXPECT_EQ(m.T.ActivePlayers, 5);  // four of the first's active ones and Late One
  EXPECT_EQ(m.T.Setup.DeletedCount, 1);
  EXPECT_EQ(dir.Read("K417delt.dat"), std::string(FivePlayers) +
                                          "6,\"Late One\",1600,0,0,\"\",0\r\n"
                                          "7,\"Late Two\",1600,99,0,\"\",1\r\n");
  EXPECT_EQ(m.T.PartnerPlayerCount, 5);

  // A first tournament with more players than the second had: its players
  // win, the second's own beyond them stay.
  dir.Write("A100delt.dat", std::string(FivePlayers) + "6,\"First Six\",1600,0,0,\"\",0\r\n");
  // The second tournament's file now holds seven players and the first's six: position 6 goes from
  // Late One to First Six, position 7 stays.
  Open("K417", 0, 0);
  m.T.Round.PartnerCode = "A100";
  m.T.Round.DoubleRole = 2;
  ASSERT_TRUE(LoadTournamentData(m, p));
  EXPECT_EQ(m.T.PlayerCount, 7);
  EXPECT_EQ(m.T.Players[6].PlayerName, "First Six");
  EXPECT_EQ(m.T.Players[7].PlayerName, "Late Two");
}

TEST_F(TournamentFiles, FailedPlayerWriteLeavesTheOldFileAndSkipsTheSetup) {
  dir.Write("K417delt.dat", PlayerLines(3));
  // Thirty lines need about 950 bytes, well above the limit of 200 set below, so the write is
  // bound to break off.
  m.T.Players.resize(31);
  m.T.PlayerCount = 30;
  for (int i = 1; i <= 30; ++i)
    m.T.Players[static_cast<std::size_t>(i)] = {i, "Some player", 1600, 0, 0, "", 0};
  // Starts as true so that the check below proves the call reported failure. It is declared
  // outside the block so that the limit is lifted before the files are read back.
  bool saved = true;
  {
    FileSizeLimit limit(200);
    p.Expect(SystemErrorText(EFBIG));
    saved = SavePlayers(m, p);
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(dir.Read("K417delt.dat"), PlayerLines(3));
  // The setup is saved along with the players only when their file was written.
  EXPECT_FALSE(dir.Exists("K417fast.dat"));
  EXPECT_EQ(p.MessageTexts(), std::vector<std::string>{SystemErrorText(EFBIG)});
  EXPECT_TRUE(p.Messages[0].Beep);
  EXPECT_EQ(p.HourglassDepth, 0);
}

TEST_F(TournamentFiles, SavePlayersWithoutPlayersWritesNothing) {
  EXPECT_TRUE(SavePlayers(m, p));
  EXPECT_TRUE(dir.Names().empty());
}

TEST_F(TournamentFiles, SavePlayersSetsTheDefaultRatingAndWritesTheSetup) {
  m.T.Setup.RatingAdjusting = 1;
  m.T.Players.resize(2);
  m.T.PlayerCount = 1;
  m.T.Players[1] = {1, "Anne", 0, 0, 0, "", 0};
  ASSERT_TRUE(SavePlayers(m, p));
  EXPECT_EQ(m.T.Players[1].Rating, 1600);
  EXPECT_EQ(dir.Read("K417delt.dat"), "1,\"Anne\",1600,0,0,\"\",0\r\n");
  EXPECT_TRUE(dir.Exists("K417fast.dat"));
}

TEST_F(TournamentFiles, AppendPlayerAddsOneLine) {
  dir.Write("K417delt.dat", PlayerLines(1));
  ASSERT_TRUE(LoadTournamentData(m, p));
  // The append relies on this count: a new line fits at the end only if the file already holds a
  // line for each earlier player, here 1 before player 2.
  EXPECT_EQ(m.T.PlayerLinesOnFile, 1);
  m.T.Players.push_back({2, "Player 2", 1600, 0, 0, "", 0});
  m.T.PlayerCount = 2;
  ASSERT_TRUE(AppendPlayer(m, p, m.T.Players[2]));
  EXPECT_EQ(dir.Read("K417delt.dat"), PlayerLines(2));
  EXPECT_EQ(m.T.PlayerLinesOnFile, 2);
}

// A player whose line is not on file yet (enrolled without Auto Save) must
// not lose his place to the next one: the file is written whole.
TEST_F(TournamentFiles, AppendPlayerAfterAPlayerNotOnFileWritesTheWholeFile) {
  dir.Write("K417delt.dat", PlayerLines(1));
  ASSERT_TRUE(LoadTournamentData(m, p));
  // Players 2 and 3 join while the file still has one line. Appending 3 alone would put him at
  // position 2, and a load goes by position.
  for (int no : {2, 3}) m.T.Players.push_back({no, "Player " + std::to_string(no), 1600, 0, 0, "", 0});
  m.T.PlayerCount = 3;
  ASSERT_TRUE(AppendPlayer(m, p, m.T.Players[3]));
  EXPECT_EQ(dir.Read("K417delt.dat"), PlayerLines(3));
  EXPECT_EQ(m.T.PlayerLinesOnFile, 3);
}

// A stop in the middle of an append leaves the player file's last line
// without its line end, at any of its bytes. The opening keeps every whole
// line, leaves out the cut one and says so once; a line that lacks only its
// line feed is whole.
TEST_F(TournamentFiles, ACutLastPlayerLineIsLeftOutAtEveryByte) {
  const std::string three = PlayerLines(3);
  const std::string four = PlayerLines(4);
  const std::string cutText = GetOwnText(OwnText::PlayerFileLastLineCut, 1);
  for (std::size_t length = three.size(); length <= four.size(); ++length) {
    SCOPED_TRACE("the file cut to " + std::to_string(length) + " bytes");
    Open("K417", 0, 0);
    p.Messages.clear();
    dir.Write("K417delt.dat", four.substr(0, length));
    // Three lines are 84 bytes and four are 112. The file is whole at 84, where the fourth line
    // has not begun, and at 111 and 112, where its carriage return is there; lengths 85 to 110 cut
    // it.
    const bool whole = length == three.size() || length >= four.size() - 1;
    if (!whole) p.Expect(cutText);
    ASSERT_TRUE(LoadTournamentData(m, p));
    EXPECT_EQ(m.T.PlayerCount, whole && length > three.size() ? 4 : 3);
    EXPECT_EQ(m.T.Players[3].PlayerName, "Player 3");
    // After a cut line the count is -1, which equals no player count, so the next append cannot
    // take the file as complete and writes it anew.
    EXPECT_EQ(m.T.PlayerLinesOnFile, whole ? m.T.PlayerCount : -1);
    if (whole) {
      EXPECT_TRUE(p.Messages.empty());
    } else {
      ASSERT_EQ(p.Messages.size(), 1u);
      EXPECT_EQ(p.Messages[0].Text, cutText);
    }
  }
}

// The cut line stays on file until the next save of the players: that save
// writes the file whole without it, whether it is an append or not, and the
// appends after it append again.
TEST_F(TournamentFiles, TheNextSaveAfterACutLineIsASoundFile) {
  for (bool append : {true, false}) {
    SCOPED_TRACE(append ? "an append" : "a save of all");
    Open("K417", 0, 0);
    dir.Write("K417delt.dat", PlayerLines(2) + "3,\"Play");
    p.Expect(GetOwnText(OwnText::PlayerFileLastLineCut, 1));
    ASSERT_TRUE(LoadTournamentData(m, p));
    ASSERT_EQ(m.T.PlayerCount, 2);
    m.T.Players.push_back({3, "Player 3", 1600, 0, 0, "", 0});
    m.T.PlayerCount = 3;
    ASSERT_TRUE(append ? AppendPlayer(m, p, m.T.Players[3]) : SavePlayers(m, p));
    EXPECT_EQ(dir.Read("K417delt.dat"), PlayerLines(3));
    EXPECT_EQ(m.T.PlayerLinesOnFile, 3);
    m.T.Players.push_back({4, "Player 4", 1600, 0, 0, "", 0});
    m.T.PlayerCount = 4;
    // This can be a plain append again, because the save before it put the count right.
    ASSERT_TRUE(AppendPlayer(m, p, m.T.Players[4]));
    EXPECT_EQ(dir.Read("K417delt.dat"), PlayerLines(4));
    // And the tournament opens again with every player, saying nothing.
    Open("K417", 0, 0);
    p.Messages.clear();
    ASSERT_TRUE(LoadTournamentData(m, p));
    EXPECT_EQ(m.T.PlayerCount, 4);
    EXPECT_TRUE(p.Messages.empty());
  }
}

// The German and French texts of the message.
TEST_F(TournamentFiles, TheCutLineIsToldInTheCurrentLanguage) {
  dir.Write("K417delt.dat", PlayerLines(1) + "2");
  m.Language = 3;
  p.Expect(GetOwnText(OwnText::PlayerFileLastLineCut, 3));
  ASSERT_TRUE(LoadTournamentData(m, p));
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text, GetOwnText(OwnText::PlayerFileLastLineCut, 3));
  EXPECT_NE(GetOwnText(OwnText::PlayerFileLastLineCut, 2), GetOwnText(OwnText::PlayerFileLastLineCut, 1));
  EXPECT_NE(GetOwnText(OwnText::PlayerFileLastLineCut, 3), GetOwnText(OwnText::PlayerFileLastLineCut, 1));
}

namespace {
// Four players: 1 active, 2 dropped, 3 active, 4 deleted; standings 3, 1, 2, 4
// with one empty position.
void FillStandings(Model& m) {
  Tournament& t = m.T;
  t.PlayerCount = 4;
  t.Players.resize(5);
  const int status[] = {0, 0, 2, 0, 99};
  for (int i = 1; i <= 4; ++i) t.Players[static_cast<std::size_t>(i)] = {i, "P", 1600, status[i], 0, "", 0};
  // The third value is the player number, and the file puts it first: 18, 120.5, 3 becomes
  // 3,18,120.5. Row 3 names the dropped-out player 2 and row 4 names player 0, so neither gives a
  // line.
  t.Standings.assign(5, StandingsRow{});
  t.Standings[1] = {18, 120.5, 3, 0.5, 1, 0.25};
  t.Standings[2] = {9, 100, 1, 0.75, 0, 2};
  t.Standings[3] = {9, 80, 2, 0, 0, 0};
  t.Standings[4] = {0, 0, 0, 0, 0, 0};
  t.TiebreakWork.Resize(4);
  // Each value is its own index, plus 0.5 for player 3, so a written line shows which work values
  // were taken and in which order.
  for (int v = 1; v <= TiebreakWorkTable::Values; ++v) {
    t.TiebreakWork.at(v, 1) = v;
    t.TiebreakWork.at(v, 3) = v + 0.5;
  }
}
}  // namespace

TEST_F(TournamentFiles, FinalStandingsListActivePlayersInStandingsOrder) {
  FillStandings(m);
  ASSERT_TRUE(SaveFinalStandings(m, p));  // no round complete: nothing
  EXPECT_FALSE(dir.Exists("K417slut.dat"));
  m.T.Round.RoundsCompleted = 1;
  m.T.Round.CurrentRound = 1;
  ASSERT_TRUE(SaveFinalStandings(m, p));
  EXPECT_EQ(dir.Read("K417slut.dat"), "3,18,120.5,0.5,1,0.25\r\n1,9,100,0.75,0,2\r\n");
  // With this tiebreak the columns after the first three come from the work table, values 9, 4, 6,
  // 7, 8, 10 and 14 in that order.
  m.T.Setup.TiebreakSystem = WinPercentage;
  ASSERT_TRUE(SaveFinalStandings(m, p));
  EXPECT_EQ(dir.Read("K417slut.dat"),
            "3,18,120.5,9.5,4.5,6.5,7.5,8.5,10.5,14.5\r\n1,9,100,9,4,6,7,8,10,14\r\n");
}

}  // namespace tavrock

namespace tavrock {

TEST_F(TournamentFiles, TablesNeverDimensionedAreWrittenAsZeros) {
  // Only the player list is set here, so the savers must write places the tables do not have as 0.
  // Two players make one slot of 6 match lines and 2 x 2 player-round lines.
  m.T.PlayerCount = 2;
  m.T.Players.resize(3);
  ASSERT_TRUE(SaveMatchTable(m, p));
  ASSERT_TRUE(SavePlayerRoundTable(m, p));
  const std::string zeros = "0,0,0,0,0,0,0,0\r\n";
  EXPECT_EQ(dir.Read("K417kamp.dat"), zeros + zeros + zeros + zeros + zeros + zeros);
  EXPECT_EQ(dir.Read("K417skem.dat"), zeros + zeros + zeros + zeros);
}

}  // namespace tavrock

namespace tavrock {

TEST_F(TournamentFiles, PreRegistrationFileRoundTripsByteForByte) {
  m.T.Setup.RatingAdjusting = 1;
  m.T.Setup.Sanctioned = 1;
  const std::string file = "\"Dora\",1650,0,\"DK1\",0\r\n\"\",1700,55,\"\",2\r\n";
  dir.Write("K417delt.pre", file);
  LoadPreRegistrations(m, p);
  ASSERT_EQ(m.T.PreRegCount, 2);
  dir.Write("K417delt.pre", "");
  ASSERT_TRUE(SavePreRegistrations(m, p, m.T.PreRegs, m.T.PreRegCount));
  EXPECT_EQ(dir.Read("K417delt.pre"), file);
}

}  // namespace tavrock

namespace tavrock {

namespace {

// The match file of four players (two table slots) over 8 rounds, one text
// per round: for each slot '.' no table, '-' a table without a result, 'R'
// a table with a result.
std::string FourPlayerMatchFile(const std::vector<std::string>& rounds) {
  MatchTable mt;
  // Room for three slots a round, as a loaded field of four has, while just two are written below.
  mt.Resize(8, 3);
  for (std::size_t r = 0; r < rounds.size(); ++r)
    for (int s = 1; s <= 2; ++s) {
      const char c = rounds[r][static_cast<std::size_t>(s - 1)];
      if (c == '.') continue;
      // Slot 1 seats players 1 and 2, slot 2 players 3 and 4. A result is a 2-0; without one the
      // scores stay 0-0.
      mt.at(static_cast<int>(r) + 1, s) = MatchSlot{s, 2 * s - 1, 2 * s, c == 'R' ? 2 : 0, 0, 0};
    }
  std::ostringstream out;
  WriteMatchTable(out, mt, 2, 8);
  return out.str();
}

// Eight lines of zeros, enough to pass as the file of four players. Opening does not hold them
// against the opponents in the match file, so the cases can vary the match file alone.
std::string FourPlayerRoundsOfZeros() {
  PlayerRoundTable pr;
  pr.Resize(8, 4);
  std::ostringstream out;
  WritePlayerRoundTable(out, pr, 4, 8);
  return out.str();
}

// The defaults describe a single tournament: its own code as partner and role 0.
std::string RoundStateText(int drawn, int completed, const std::string& partner = "K417", int role = 0) {
  RoundState r;
  r.CurrentRound = drawn;
  r.RoundsCompleted = completed;
  r.PartnerCode = partner;
  r.DoubleRole = role;
  std::ostringstream out;
  WriteRoundState(out, r);
  return out.str();
}

const char* const FourPlayers =
    "1,\"Anne\",1600,0,0,\"\",0\r\n2,\"Bo\",1600,0,0,\"\",0\r\n3,\"Carl\",1600,2,0,\"\",0\r\n"
    "4,\"Dorte\",1600,0,0,\"\",0\r\n";

}  // namespace

// The round-state file says one thing, the match file another: sound tables
// give the counters, which are written and told; tables that no step of the
// program leaves are refused with 454 and nothing is written.
TEST_F(TournamentFiles, RoundCountersAreCheckedAgainstTheTables) {
  // The first two counters are what the round-state file claims. The later three are expected from
  // the tables, withResults being the latest round with a result; they are left 0 where the
  // opening is refused.
  struct Case {
    const char* name;
    int fileDrawn, fileCompleted;
    std::vector<std::string> rounds;
    bool opens;
    int drawn, completed, withResults;
    bool told;
  };
  // Rounds are counted from the first on: complete while both slots are R, then at most one round
  // that is not complete, then nothing. "RR", "R-" gives 2 drawn, 1 completed and 2 as the latest
  // with results. A hole within a round, a gap between rounds or tables after a pending round fits
  // no such sequence.
  const std::vector<Case> cases = {
      {"round 1 drawn, counted complete without results", 1, 1, {"--"}, true, 1, 0, 0, true},
      {"a draw cut short before the round-state file", 2, 2, {"RR", "RR", "--"}, true, 3, 2, 2, true},
      {"the first draw cut short", 0, 0, {"--"}, true, 1, 0, 0, true},
      {"the last result typed in, not yet recounted", 2, 1, {"RR", "RR"}, true, 2, 2, 2, true},
      {"rounds counted that the tables do not hold", 2, 1, {}, true, 0, 0, 0, true},
      {"counters that agree", 2, 1, {"RR", "R-"}, true, 2, 1, 2, false},
      {"a drawn round after an undrawn one", 2, 2, {".R", "RR"}, false, 0, 0, 0, false},
      {"two rounds pending", 2, 1, {"R-", "--"}, false, 0, 0, 0, false},
      {"a complete round after an incomplete one", 2, 1, {"R-", "RR"}, false, 0, 0, 0, false},
      {"a table in a round not drawn", 1, 1, {"RR", ".-"}, false, 0, 0, 0, false},
      {"a table after a gap", 1, 1, {"RR", "..", "--"}, false, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir fresh;
    m.DataDir = fresh.Path();
    // The opening takes its counters from the model; the same numbers go into the round-state file
    // so that the test can see whether it was rewritten.
    Open("K417", c.fileDrawn, c.fileCompleted);
    p.Messages.clear();
    const std::string matches = FourPlayerMatchFile(c.rounds);
    const std::string roundState = RoundStateText(c.fileDrawn, c.fileCompleted);
    fresh.Write("K417delt.dat", FourPlayers);
    fresh.Write("K417kamp.dat", matches);
    fresh.Write("K417skem.dat", FourPlayerRoundsOfZeros());
    fresh.Write("K417rund.dat", roundState);

    if (!c.opens) {
      p.Expect(GetMessage(MsgMatchFileNotFoundOr, 1));
      EXPECT_FALSE(LoadTournamentData(m, p));
      ExpectOpenFailure(MsgMatchFileNotFoundOr);
      EXPECT_EQ(fresh.Read("K417rund.dat"), roundState);
      EXPECT_EQ(fresh.Read("K417kamp.dat"), matches);
      EXPECT_FALSE(fresh.Exists("K417fast.dat"));
      continue;
    }
    const std::string recounted =
        "The rounds of this tournament have been counted again from its match file.\rRounds drawn: " +
        std::to_string(c.drawn) + ", rounds completed: " + std::to_string(c.completed) + ".";
    if (c.told) p.Expect(recounted);
    ASSERT_TRUE(LoadTournamentData(m, p));
    EXPECT_EQ(m.T.Round.CurrentRound, c.drawn);
    EXPECT_EQ(m.T.Round.RoundsCompleted, c.completed);
    // Open left this counter at 0, so even the silent case, which ends at 2, has it counted from
    // the tables.
    EXPECT_EQ(m.T.Round.LastResultsRound, c.withResults);
    // The tables keep the field only once a round is complete.
    EXPECT_EQ(m.T.Matches.PerRound(), c.completed > 0 ? 3 : 500);
    EXPECT_EQ(m.T.Matches.at(1, 1).TableNo, c.rounds.empty() ? 0 : 1);
    if (c.told) {
      EXPECT_EQ(p.MessageTexts(), std::vector<std::string>{recounted});
      std::istringstream in(fresh.Read("K417rund.dat"));
      RoundState onFile;
      ASSERT_TRUE(ReadRoundState(in, onFile));
      EXPECT_EQ(onFile.CurrentRound, c.drawn);
      EXPECT_EQ(onFile.RoundsCompleted, c.completed);
    } else {
      EXPECT_TRUE(p.Messages.empty());
      EXPECT_EQ(fresh.Read("K417rund.dat"), roundState);
    }
    EXPECT_EQ(fresh.Read("K417kamp.dat"), matches);
  }
}

// The recount is told in the session's language.
TEST_F(TournamentFiles, TheRecountIsToldInTheCurrentLanguage) {
  struct Case {
    int language;
    const char* text;
  };
  // The accented letters are single bytes, \344 for a umlaut and \351 for e acute, not UTF-8
  // sequences.
  const Case cases[] = {
      {2,
       "Die Runden dieses Turniers wurden anhand seiner Paarungsdatei neu gez\344hlt.\r"
       "Ausgeloste Runden: 1, abgeschlossene Runden: 0."},
      {3,
       "Les rondes de ce tournoi ont \351t\351 recompt\351"
       "es d'apr\350s son fichier des matches.\r"
       "Rondes appari\351"
       "es : 1, rondes effectu\351"
       "es : 0."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    TempDir fresh;
    m.DataDir = fresh.Path();
    Open("K417", 0, 0);
    m.Language = c.language;
    p.Messages.clear();
    fresh.Write("K417delt.dat", FourPlayers);
    fresh.Write("K417kamp.dat", FourPlayerMatchFile({"--"}));
    fresh.Write("K417skem.dat", FourPlayerRoundsOfZeros());
    p.Expect(c.text);
    ASSERT_TRUE(LoadTournamentData(m, p));
    EXPECT_EQ(m.T.Round.CurrentRound, 1);
    EXPECT_EQ(p.MessageTexts(), std::vector<std::string>{c.text});
  }
}

// The second tournament of a double after five rounds, whose match file lost
// the table number of round 1, slot 1: whatever its round-state file says
// (the five rounds, or none as an earlier recount of those tables saved), it
// is refused and the first tournament's players are not copied over its own.
TEST_F(TournamentFiles, SecondTournamentWithRoundsInItsTablesKeepsItsPlayers) {
  // Round 1 has a result in slot 2 but no table in slot 1, a state that cannot be counted as a
  // number of rounds.
  const std::string damaged = FourPlayerMatchFile({".R", "RR", "RR", "RR", "RR"});
  for (const int fileRounds : {5, 0}) {
    SCOPED_TRACE(fileRounds);
    TempDir fresh;
    m.DataDir = fresh.Path();
    Open("K417", fileRounds, fileRounds);
    m.T.Round.PartnerCode = "A100";
    m.T.Round.DoubleRole = 2;
    p.Messages.clear();
    fresh.Write("A100delt.dat", FivePlayers);
    fresh.Write("K417delt.dat", FourPlayers);
    fresh.Write("K417kamp.dat", damaged);
    fresh.Write("K417skem.dat", FourPlayerRoundsOfZeros());
    p.Expect(GetMessage(MsgMatchFileNotFoundOr, 1));
    EXPECT_FALSE(LoadTournamentData(m, p));
    ExpectOpenFailure(MsgMatchFileNotFoundOr);
    // With counters of 0 the tournament looks undrawn, the state in which the partner's players
    // are copied over; here the tables alone prevent it.
    EXPECT_EQ(fresh.Read("K417delt.dat"), FourPlayers);
    EXPECT_FALSE(fresh.Exists("K417fast.dat"));
  }

  // Without a player file of its own, tables for a field are no reason to
  // take the first tournament's players either.
  {
    TempDir fresh;
    m.DataDir = fresh.Path();
    Open("K417", 0, 0);
    m.T.Round.PartnerCode = "A100";
    m.T.Round.DoubleRole = 2;
    p.Messages.clear();
    fresh.Write("A100delt.dat", FivePlayers);
    fresh.Write("K417kamp.dat", FourPlayerMatchFile({"RR", "RR"}));
    p.Expect(GetMessage(MsgMatchFileNotFoundOr, 1));
    EXPECT_FALSE(LoadTournamentData(m, p));
    ExpectOpenFailure(MsgMatchFileNotFoundOr);
    EXPECT_FALSE(fresh.Exists("K417delt.dat"));
  }

  // Sound tables behind counters of none: the rounds are counted from the
  // tables and the tournament keeps its own players.
  TempDir fresh;
  m.DataDir = fresh.Path();
  Open("K417", 0, 0);
  // The five full rounds must fit the plan, as counters beyond the planned number are refused; 5
  // of 5 is just within it.
  m.T.Setup.RoundsPlanned = 5;
  m.T.Round.PartnerCode = "A100";
  m.T.Round.DoubleRole = 2;
  p.Messages.clear();
  fresh.Write("A100delt.dat", FivePlayers);
  fresh.Write("K417delt.dat", FourPlayers);
  fresh.Write("K417kamp.dat", FourPlayerMatchFile({"RR", "RR", "RR", "RR", "RR"}));
  fresh.Write("K417skem.dat", FourPlayerRoundsOfZeros());
  p.Expect(
      "The rounds of this tournament have been counted again from its match file.\r"
      "Rounds drawn: 5, rounds completed: 5.");
  ASSERT_TRUE(LoadTournamentData(m, p));
  EXPECT_EQ(m.T.PlayerCount, 4);
  // Status 2 identifies the tournament's own file: in the partner's list player 3 has status 0.
  EXPECT_EQ(m.T.Players[3].StatusCode, 2);
  EXPECT_EQ(m.T.Round.CurrentRound, 5);
  EXPECT_EQ(m.T.Round.RoundsCompleted, 5);
  EXPECT_EQ(fresh.Read("K417delt.dat"), FourPlayers);
  EXPECT_EQ(p.Messages.size(), 1u);
}

TEST(PrepareOpening, BlanksTheTournamentAndKeepsTheProgramWideValues) {
  Model m;
  m.DataDir = "/data/";
  m.Language = 3;
  // The sorter's list and the language lie outside m.T, so blanking the tournament leaves them
  // alone.
  m.Sorter.List1.Add("kept");
  // Old values are planted in setup, round state, average and players, so that one the opening
  // failed to reset would show.
  m.T.Setup.EventId = "OLD";
  m.T.Round.CutRound = 4;
  m.T.RatingAverage = 1650;
  m.T.PlayerCount = 2;
  m.T.Players.resize(3);
  PrepareOpening(m, "z999");
  EXPECT_EQ(m.T.TournamentCode, "Z999");
  EXPECT_EQ(m.T.PlayersPath, "/data/Z999delt.dat");
  EXPECT_EQ(m.T.Setup.EventId, "");
  EXPECT_EQ(m.T.Round.CutRound, 0);
  EXPECT_EQ(m.T.RatingAverage, 0);
  EXPECT_EQ(m.T.PlayerCount, 0);
  EXPECT_EQ(m.T.Players.size(), 1u);
  EXPECT_EQ(m.Language, 3);
  EXPECT_EQ(m.Sorter.List1.Count(), 1);
}

}  // namespace tavrock
