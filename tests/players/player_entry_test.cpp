#include "players/player_entry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <sstream>

#include "core/files/atomic_file.h"
#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "entry_fixture.h"
#include "messages/message_names.h"
#include "messages/message_table.h"

namespace tavrock {

using testing::EntryFixture;

namespace {

class Entry : public EntryFixture {
 protected:
  // The window opened and activated on the tournament as it stands.
  PlayerEntry& Open() {
    entry = std::make_unique<PlayerEntry>(m, p, [this] { ++statusShown; });
    entry->Load();
    entry->Activate();
    return *entry;
  }
  void Type(const std::string& name, const std::string& member = "", const std::string& rating = "",
            const std::string& byes = "0") {
    entry->Boxes.Text2 = name;
    entry->Boxes.Text3 = member;
    entry->Boxes.Text4 = rating;
    entry->Boxes.Text9 = byes;
  }
  // Types the number, as the user does, and presses Enter.
  void EnterNumber(int no) {
    entry->Boxes.Text1 = std::to_string(no);
    entry->NumberChanged();
  }
  std::string LastMessage() const { return p.Messages.empty() ? "" : p.Messages.back().Text; }
  static std::string Line(int no, const std::string& name, int rating = 0, int status = 0,
                          const std::string& member = "", int byes = 0, int rankingId = 0) {
    return std::to_string(no) + ",\"" + name + "\"," + std::to_string(rating) + "," + std::to_string(status) +
           "," + std::to_string(rankingId) + ",\"" + member + "\"," + std::to_string(byes) + "\r\n";
  }

  std::unique_ptr<PlayerEntry> entry;
  int statusShown = 0;
};

}  // namespace

// ---------------------------------------------------------------- enrolment

TEST_F(Entry, AutoSaveSavesEachEnrolment) {
  PlayerEntry& e = Open();
  EXPECT_EQ(e.Boxes.Text1, "1");
  Type("Anne");
  e.Enter();
  Type("  Bo");  // kept as typed by an enrolment
  e.Enter();
  EXPECT_EQ(m.T.PlayerCount, 2);
  EXPECT_EQ(m.T.ActivePlayers, 2);
  EXPECT_EQ(Read("delt.dat"), Line(1, "Anne") + Line(2, "  Bo"));
  EXPECT_EQ(e.Boxes.Text1, "3");
  EXPECT_EQ(e.Boxes.Text2, "");
  EXPECT_EQ(e.Focus, EntryControl::Text2);
  ASSERT_EQ(e.List1.Count(), 2);
  EXPECT_EQ(e.List1.Current(), 0);  // "  Bo" sorts first
}

// With Auto Save an enrolment adds its line to the player file and leaves
// what the file held as it was; outside a sanctioned tournament the setup
// is not written.
TEST_F(Entry, AutoSaveAppendsTheNewPlayersLineAlone) {
  AddPlayer("Anne");
  const std::string handWritten = "1, \"Anne\" ,0,0,0,\"\",0\r\n";  // a save of all would tidy it
  dir.Write("K417delt.dat", handWritten);
  m.T.PlayerLinesOnFile = 1;  // as the opening read it
  PlayerEntry& e = Open();
  Type("Bo");
  e.Enter();
  EXPECT_EQ(Read("delt.dat"), handWritten + Line(2, "Bo"));
  EXPECT_FALSE(Exists("fast.dat"));
}

// In a sanctioned tournament every enrolment leaves the setup of memory on
// file: the one that used a placeholder number (its counter moved), and the
// one after a change of the setup that was not saved yet; a file that holds
// the setup already is left alone.
TEST_F(Entry, AutoSaveKeepsTheSetupOnFileInASanctionedTournament) {
  Sanctioned();
  const std::string setupFile = dir.Path() + "K417fast.dat";
  auto setupOnFile = [&] {
    Model onFile;
    onFile.T.SetupPath = setupFile;
    EXPECT_EQ(LoadSetup(onFile, p), SetupLoadResult::Loaded);
    return onFile.T.Setup;
  };
  auto inode = [&] {
    struct stat st {};
    return ::stat(setupFile.c_str(), &st) == 0 ? st.st_ino : 0;
  };
  PlayerEntry& e = Open();
  Type("Anne", "DK1");
  e.Enter();
  ASSERT_TRUE(Exists("fast.dat"));
  const auto written = inode();
  Type("Bo", "DK2");
  e.Enter();
  EXPECT_EQ(inode(), written);  // it held the setup: not replaced
  Type("Cy", "1");
  e.Enter();
  EXPECT_EQ(setupOnFile().NextJoeNumber, 2);
  m.T.Setup.TournamentName = "Renamed Open";  // in memory only
  Type("Di", "DK4");
  e.Enter();
  EXPECT_EQ(setupOnFile().TournamentName, "Renamed Open");
  EXPECT_EQ(Read("delt.dat"), Line(1, "Anne", 0, 0, "DK1") + Line(2, "Bo", 0, 0, "DK2") +
                                  Line(3, "Cy", 0, 0, "JOE001") + Line(4, "Di", 0, 0, "DK4"));
}

// Players enrolled without Auto Save are only in memory: the next enrolment
// with it writes them all, each in his place.
TEST_F(Entry, AutoSaveAfterEnrolmentsWithoutItWritesEveryPlayer) {
  m.T.PlayerLinesOnFile = 0;  // the opening found no player file
  PlayerEntry& e = Open();
  e.AutoSave = false;
  Type("Anne");
  e.Enter();
  Type("Bo");
  e.Enter();
  e.AutoSave = true;
  Type("Cy");
  e.Enter();
  EXPECT_EQ(Read("delt.dat"), Line(1, "Anne") + Line(2, "Bo") + Line(3, "Cy"));
  Type("Di");
  e.Enter();
  EXPECT_EQ(Read("delt.dat"), Line(1, "Anne") + Line(2, "Bo") + Line(3, "Cy") + Line(4, "Di"));
}

TEST_F(Entry, WithoutAutoSaveTheFileIsWrittenAtTheClose) {
  PlayerEntry& e = Open();
  e.AutoSave = false;
  Type("Anne");
  e.Enter();
  EXPECT_FALSE(Exists("delt.dat"));
  e.Close();
  EXPECT_EQ(Read("delt.dat"), Line(1, "Anne"));
  EXPECT_TRUE(Exists("fast.dat"));
}

TEST_F(Entry, PlaceholderMemberNumbers) {
  Sanctioned();
  PlayerEntry& e = Open();
  Type("Anne", "1");
  e.Enter();
  Type("Bo", " 2 ");
  e.Enter();
  Type("Cy", " DK77 ");
  e.Enter();
  EXPECT_EQ(Read("delt.dat"),
            Line(1, "Anne", 0, 0, "JOE001") + Line(2, "Bo", 0, 0, "TEMP01") + Line(3, "Cy", 0, 0, "DK77"));
  EXPECT_EQ(m.T.Setup.NextJoeNumber, 2);
  EXPECT_EQ(m.T.Setup.NextTempNumber, 2);
}

TEST_F(Entry, BadEntriesLeaveTheFilesAsTheyWere) {
  Sanctioned();
  RatingAdjusting();
  PlayerEntry& e = Open();
  Type("Anne", "DK1", "1650");
  e.Enter();
  const std::string players = Read("delt.dat");
  const std::string setup = Read("fast.dat");
  struct Case {
    EntryBoxes Boxes;
    EntryControl Focus;
    bool Beep;
  };
  const Case cases[] = {
      {{"2", "B", "DK2", "1600", "0"}, EntryControl::Text2, false},        // a one-character name
      {{"2", "Bo \"B\"", "DK2", "1600", "0"}, EntryControl::Text2, true},  // a quote
      {{"2", "Bo", "DK2", "16OO", "0"}, EntryControl::Text4, true},        // letters in the rating
      {{"2", "Bo", "X", "1600", "0"}, EntryControl::Text3, true},          // a one-character member code
      {{"2", "Bo", "DK1", "1600", "0"}, EntryControl::Text3, true},        // a duplicate member number
      {{"2", "Bo", "DK2", "1600", "6"}, EntryControl::Text9, true},        // byes of every planned round
  };
  for (const Case& c : cases) {
    const int beeps = p.Beeps;
    if (c.Boxes.Text3 == "DK1") p.Expect("DCI DK1 is already registered for\rplayer 1 Anne");
    e.Boxes = c.Boxes;
    e.Enter();
    EXPECT_EQ(e.Focus, c.Focus) << c.Boxes.Text2 << "|" << c.Boxes.Text3;
    EXPECT_EQ(p.Beeps > beeps, c.Beep) << c.Boxes.Text2 << "|" << c.Boxes.Text3;
    EXPECT_EQ(m.T.PlayerCount, 1);
    EXPECT_EQ(Read("delt.dat"), players);
    EXPECT_EQ(Read("fast.dat"), setup);
  }
  EXPECT_EQ(LastMessage(), "DCI DK1 is already registered for\rplayer 1 Anne");
  EXPECT_EQ(e.Boxes.Text2, "Bo");  // the entry stays for correction
}

TEST_F(Entry, AFullFieldRefusesAndWritesThePlayers) {
  m.T.Setup.Capacity = 2;
  AddPlayers(1);
  PlayerEntry& e = Open();
  Type("Bo");
  e.Enter();
  Type("Cy");
  p.Expect("Sorry, no more players\rMaximum 2 has been reached");
  e.Enter();
  EXPECT_EQ(m.T.PlayerCount, 2);
  ASSERT_FALSE(p.Messages.empty());
  EXPECT_EQ(LastMessage(), "Sorry, no more players\rMaximum 2 has been reached");
  EXPECT_EQ(p.Messages.back().Title, GetMessage(MsgLimitReached, 1));
  EXPECT_EQ(p.Messages.back().Icon, MsgIcon::Exclamation);
  EXPECT_EQ(Read("delt.dat"), Line(1, "Player 1") + Line(2, "Bo"));
  EXPECT_EQ(e.Boxes.Text2, "Cy");

  // The next activation of the window closes it.
  p.Expect("Sorry, no more players\rMaximum 2 has been reached");
  e.Activate();
  EXPECT_TRUE(e.CloseRequested);
  EXPECT_EQ(p.Messages.back().Icon, MsgIcon::Information);
}

// ---------------------------------------------------------------- pre-registration

TEST_F(Entry, PreRegistrationWritesTheFileAtOnceAndKeepsTheBoxes) {
  Sanctioned();
  PlayerEntry& e = Open();
  e.SelectMode(EntryMode::PreRegisterMode);
  Type(" Zoe ", "2", "", "1");
  e.Enter();
  EXPECT_EQ(Read("delt.pre"), "\"Zoe\",0,0,\"2\",1\r\n");
  EXPECT_EQ(e.Boxes.Text2, " Zoe ");
  EXPECT_EQ(e.Mode, EntryMode::PreRegisterMode);
  EXPECT_EQ(m.T.PreRegCount, 1);
  Type("Yan", "2");
  p.Expect("DCI 2 is already pre-registered for\r" + e.List2.At(0).Text +
           "\r\rPlease delete the pre-registration or enter the correct DCI");
  e.Enter();  // the code "2" twice is a duplicate
  EXPECT_EQ(e.List2.Count(), 1);
  EXPECT_EQ(LastMessage(), "DCI 2 is already pre-registered for\r" + e.List2.At(0).Text +
                               "\r\rPlease delete the pre-registration or enter the correct DCI");
  EXPECT_EQ(Read("delt.pre"), "\"Zoe\",0,0,\"2\",1\r\n");
}

TEST_F(Entry, PreRegistrationOfAnEnrolledMemberNumber) {
  Sanctioned();
  AddPlayer("Anne", 0, "DK1");
  PlayerEntry& e = Open();
  e.SelectMode(EntryMode::PreRegisterMode);
  Type("Bo", "DK1");
  p.Expect(
      "DCI DK1 is already registered for\rplayer 1 Anne\r\rEither change the registration or enter the "
      "correct DCI");
  e.Enter();
  EXPECT_EQ(LastMessage(),
            "DCI DK1 is already registered for\rplayer 1 Anne\r\rEither change the registration or enter the "
            "correct DCI");
  EXPECT_EQ(e.List2.Count(), 0);
  EXPECT_FALSE(Exists("delt.pre"));
}

// ---------------------------------------------------------------- change

TEST_F(Entry, ARefusedByesChangeStoresNothing) {
  Sanctioned();
  AddPlayer("Anne", 0, "DK1");
  AddPlayer("Bo", 0, "DK2");
  AddPlayers(2);
  DrawRound(1, 4, true);
  DrawRound(2, 4, true);
  DrawRound(3, 4, false);
  Rounds(3, 2);
  PlayerEntry& e = Open();
  EXPECT_EQ(e.Mode, EntryMode::ChangeEnrolledMode);
  EnterNumber(1);
  EXPECT_EQ(e.Boxes.Text2, "Anne");
  e.Boxes.Text2 = "Anne Changed";
  e.Boxes.Text3 = "1";
  e.Boxes.Text9 = "4";  // from 0: reaches into completed rounds
  e.Enter();
  EXPECT_EQ(e.Focus, EntryControl::Text9);
  EXPECT_EQ(m.T.Players[1].PlayerName, "Anne");
  EXPECT_EQ(m.T.Players[1].MemberNo, "DK1");
  EXPECT_EQ(m.T.Setup.NextJoeNumber, 1);  // no placeholder used up
}

TEST_F(Entry, AByesChangeAtThePendingRoundDeletesItOnOk) {
  AddPlayers(4);
  m.T.Players[2].UpfrontByes = 2;
  DrawRound(1, 4, true);
  DrawRound(2, 4, true);
  DrawRound(3, 4, false);
  Rounds(3, 2);
  PlayerEntry& e = Open();
  EnterNumber(2);
  e.Boxes.Text9 = "4";
  p.Answers = {MsgAnswer::Cancel};
  e.Enter();
  EXPECT_EQ(m.T.Players[2].UpfrontByes, 2);
  EXPECT_EQ(m.T.Round.CurrentRound, 3);
  EXPECT_EQ(p.Messages.back().Title, GetMessage(MsgDeleteCurrentMatchProgram, 1));
  p.Answers = {MsgAnswer::Ok};
  e.Enter();
  EXPECT_EQ(m.T.Players[2].UpfrontByes, 4);
  EXPECT_EQ(m.T.Round.CurrentRound, 2);
  EXPECT_EQ(statusShown, 1);
  EXPECT_EQ(e.Boxes.Text1, "");  // a round is complete: the number box empties
}

TEST_F(Entry, TheChangedRowIsFoundByPlayerNumber) {
  AddPlayer("Anne");
  AddPlayer("Bo");
  AddPlayer("Cy");
  PlayerEntry& e = Open();
  e.SelectMode(EntryMode::ChangeEnrolledMode);
  EnterNumber(2);
  e.List1.SetCurrent(2);  // the user clicked Cy's row meanwhile
  e.Boxes.Text2 = "Bob";
  e.Enter();
  ASSERT_EQ(e.List1.Count(), 3);
  EXPECT_EQ(e.List1.At(0).Text.substr(0, 4), "Anne");
  EXPECT_EQ(e.List1.At(1).Text.substr(0, 4), "Bob ");
  EXPECT_EQ(e.List1.At(2).Text.substr(0, 3), "Cy ");
  EXPECT_EQ(Read("delt.dat"), Line(1, "Anne") + Line(2, "Bob") + Line(3, "Cy"));
  EXPECT_EQ(e.Mode, EntryMode::EnrollMode);  // no round complete
}

TEST_F(Entry, ChangeOfAMemberNumberHeldByAnother) {
  Sanctioned();
  AddPlayer("Anne", 0, "DK1");
  AddPlayer("Bo", 0, "DK2");
  PlayerEntry& e = Open();
  e.SelectMode(EntryMode::ChangeEnrolledMode);
  EnterNumber(2);
  e.Boxes.Text3 = "DK1";
  p.Expect("This DCI is already registered for\rplayer 1 Anne");
  e.Enter();
  EXPECT_EQ(LastMessage(), "This DCI is already registered for\rplayer 1 Anne");
  EXPECT_EQ(m.T.Players[2].MemberNo, "DK2");
  e.Boxes.Text3 = "DK2";  // his own
  e.Boxes.Text2 = "Bob";
  e.Enter();
  EXPECT_EQ(m.T.Players[2].PlayerName, "Bob");
}

// ---------------------------------------------------------------- deletion

TEST_F(Entry, DeletionBeforeTheFirstDraw) {
  AddPlayers(3);
  PlayerEntry& e = Open();
  e.SelectMode(EntryMode::DeleteMode);
  EnterNumber(2);
  e.Enter();
  EXPECT_EQ(m.T.Players[2].StatusCode, StatusDeleted);
  EXPECT_EQ(m.T.ActivePlayers, 2);
  EXPECT_EQ(m.T.Setup.DeletedCount, 1);
  EXPECT_EQ(Read("delt.dat"), Line(1, "Player 1") + Line(2, "Player 2", 0, 99) + Line(3, "Player 3"));
  EXPECT_EQ(e.List1.At(1).Text, "Player 2                  2 Deleted");
  e.SelectMode(EntryMode::DeleteMode);
  EnterNumber(2);
  p.Expect(GetMessage(MsgThisPlayerIsDeletedAlready, 1));
  e.Enter();
  EXPECT_EQ(LastMessage(), GetMessage(MsgThisPlayerIsDeletedAlready, 1));
}

TEST_F(Entry, DeletionWhileRoundOneIsPending) {
  AddPlayers(5);
  DrawRound(1, 5, false);
  Table(1, 1, 1, 2, 2, 0);
  Rounds(1, 0);
  PlayerEntry& e = Open();
  e.SelectMode(EntryMode::DeleteMode);
  EnterNumber(1);  // his table has a result: no question, the round stays
  e.Enter();
  EXPECT_EQ(m.T.Players[1].StatusCode, 1);
  EXPECT_EQ(m.T.Setup.DroppedCount, 1);
  EXPECT_EQ(m.T.Round.CurrentRound, 1);

  e.SelectMode(EntryMode::DeleteMode);
  EnterNumber(5);  // the bye
  p.Answers = {MsgAnswer::Cancel};
  e.Enter();
  EXPECT_EQ(m.T.Players[5].StatusCode, 0);
  EXPECT_EQ(p.Messages.back().Text,
            "You will have to re-draw round 1\rMatch results will be deleted if any.\rPlease confirm");
  EXPECT_TRUE(p.Messages.back().Beep);
  e.SelectMode(EntryMode::DeleteMode);
  EnterNumber(5);
  p.Answers = {MsgAnswer::Ok};
  e.Enter();
  EXPECT_EQ(m.T.Round.CurrentRound, 0);
  EXPECT_EQ(m.T.Players[5].StatusCode, StatusDeleted);
}

TEST_F(Entry, DeletingAPlayerWhoMissedTheCutKeepsThePendingRound) {
  AddPlayers(4);
  AddPlayer("Below", StatusMissedCut);
  for (int r = 1; r <= 3; ++r) DrawRound(r, 4, true);
  DrawRound(4, 4, false);
  Rounds(4, 3);
  const int active = m.T.ActivePlayers;
  const int dropped = m.T.Setup.DroppedCount;
  PlayerEntry& e = Open();
  e.SelectMode(EntryMode::DeleteMode);
  EnterNumber(5);
  e.Enter();  // no question is scripted: none may come
  EXPECT_EQ(m.T.Players[5].StatusCode, 3);
  EXPECT_EQ(m.T.Round.CurrentRound, 4);
  EXPECT_EQ(m.T.ActivePlayers, active);
  EXPECT_EQ(m.T.Setup.DroppedCount, dropped);
}

TEST_F(Entry, DropOutOnceTheSwissPartIsComplete) {
  AddPlayers(4);
  for (int r = 1; r <= 6; ++r) DrawRound(r, 4, true);
  Rounds(6, 6);
  PlayerEntry& e = Open();
  EXPECT_EQ(e.Option2Caption(), "&Drop-Out");
  e.SelectMode(EntryMode::DeleteMode);
  EnterNumber(3);
  p.Answers = {MsgAnswer::Ok};
  e.Enter();
  EXPECT_EQ(p.Messages.back().Text,
            "According to setup the tournament is completed.\rA deletion now will remove the player from the "
            "standings. Please confirm");
  EXPECT_EQ(m.T.Players[3].StatusCode, 6);
  p.Expect(GetMessage(MsgTheTournamentIsOver, 1));
  e.SelectMode(EntryMode::ReEntryMode);
  EXPECT_EQ(LastMessage(), GetMessage(MsgTheTournamentIsOver, 1));
  EXPECT_EQ(e.Mode, EntryMode::DeleteMode);
}

// ---------------------------------------------------------------- re-entry

TEST_F(Entry, ReEntryBetweenRoundsAndWithTheNextRoundDrawn) {
  AddPlayers(4);
  for (int r = 1; r <= 3; ++r) DrawRound(r, 4, true);
  Rounds(3, 3);
  m.T.Players[4].StatusCode = 3;
  RecountPlayerCounters(m);
  PlayerEntry& e = Open();
  e.SelectMode(EntryMode::ReEntryMode);
  EnterNumber(4);
  p.Answers = {MsgAnswer::Ok};
  p.Expect("OK, re-entry implemented");
  e.Enter();
  EXPECT_EQ(p.Messages[p.Messages.size() - 2].Text,
            GetMessage(MsgYouCanMakeReEntry, 1) + "\r\rPlease confirm");
  EXPECT_EQ(LastMessage(), "OK, re-entry implemented");
  EXPECT_EQ(m.T.Players[4].StatusCode, 0);
  EXPECT_EQ(m.T.ActivePlayers, 4);
  EXPECT_EQ(m.T.Setup.DroppedCount, 0);

  // Dropped after round 3 again, and round 4 drawn without him.
  m.T.Players[4].StatusCode = 3;
  RecountPlayerCounters(m);
  Table(4, 1, 1, 2);
  Rounds(4, 3);
  e.SelectMode(EntryMode::ReEntryMode);
  EnterNumber(4);
  p.Answers = {MsgAnswer::Ok};
  p.Expect("OK, re-entry implemented\rMatch program for round 4 has been deleted.");
  e.Enter();
  EXPECT_EQ(LastMessage(), "OK, re-entry implemented\rMatch program for round 4 has been deleted.");
  EXPECT_EQ(m.T.Round.CurrentRound, 3);
  EXPECT_EQ(m.T.Players[4].StatusCode, 0);
}

TEST_F(Entry, ReEntryOfAPlayerWithAResultInThePendingRoundKeepsTheRound) {
  AddPlayers(4);
  DrawRound(1, 4, false);
  Table(1, 1, 1, 2, 2, 0);
  Rounds(1, 0);
  m.T.Players[1].StatusCode = 1;
  RecountPlayerCounters(m);
  PlayerEntry& e = Open();
  e.SelectMode(EntryMode::ReEntryMode);
  EnterNumber(1);
  p.Answers = {MsgAnswer::Ok};
  p.Expect("OK, re-entry implemented");
  e.Enter();
  // Asked for the re-entry alone: the round is not drawn again.
  ASSERT_EQ(p.Messages.size(), 2u);
  EXPECT_EQ(p.Messages[0].Text, GetMessage(MsgYouCanMakeReEntry, 1) + "\r\rPlease confirm");
  EXPECT_EQ(m.T.Players[1].StatusCode, 0);
  EXPECT_EQ(m.T.Round.CurrentRound, 1);
  EXPECT_EQ(m.T.Matches.at(1, 1).ScoreA, 2);
  EXPECT_EQ(LastMessage(), "OK, re-entry implemented");
}

// The re-entry cannot be saved (a directory where the setup file goes): no
// "OK, re-entry implemented"; the player stays out, the round he would have
// been drawn into again stays, and so do the files and his row.
TEST_F(Entry, ReEntryThatCannotBeSavedChangesNothing) {
  AddPlayers(4);
  for (int r = 1; r <= 3; ++r) DrawRound(r, 4, true);
  m.T.Players[4].StatusCode = 3;
  RecountPlayerCounters(m);
  Table(4, 1, 1, 2);
  Rounds(4, 3);
  ASSERT_TRUE(testing::SaveAll(m, p));
  PlayerEntry& e = Open();
  const auto files = [this] {
    std::map<std::string, std::string> all;
    for (const auto& name : dir.Names())
      if (name != "K417fast.dat") all[name] = dir.Read(name);
    return all;
  };
  const auto filesBefore = files();
  const std::vector<ListRow> rowsBefore = e.List1.Rows();
  std::filesystem::remove(dir.Path() + "K417fast.dat");
  dir.MakeUnreadable("K417fast.dat");
  e.SelectMode(EntryMode::ReEntryMode);
  EnterNumber(4);
  p.Messages.clear();
  p.Answers = {MsgAnswer::Ok};
  p.Expect(SystemErrorText(EISDIR));
  e.Enter();
  ASSERT_EQ(p.Messages.size(), 2u);  // the question, then the error
  EXPECT_EQ(LastMessage(), SystemErrorText(EISDIR));
  EXPECT_EQ(m.T.Players[4].StatusCode, 3);
  EXPECT_EQ(m.T.ActivePlayers, 3);
  EXPECT_EQ(m.T.Setup.DroppedCount, 1);
  EXPECT_EQ(m.T.Round.CurrentRound, 4);
  EXPECT_EQ(m.T.Matches.at(4, 1).PlayerB, 2);
  EXPECT_EQ(files(), filesBefore);
  ASSERT_EQ(e.List1.Rows().size(), rowsBefore.size());
  for (std::size_t i = 0; i < rowsBefore.size(); ++i) EXPECT_EQ(e.List1.Rows()[i].Text, rowsBefore[i].Text);
}

// A command that withdraws the pending round goes no further when the
// withdrawal cannot be saved: the player keeps his place in the round, in
// memory as in the files.
TEST_F(Entry, AWithdrawalOfThePendingRoundThatCannotBeSavedStopsTheCommand) {
  struct Case {
    const char* what;
    bool deletion;  // delete the player on the bye, else give player 2 a bye in round 1
  };
  for (const Case c : {Case{"deletion of a player", true}, Case{"change of the upfront byes", false}}) {
    SCOPED_TRACE(c.what);
    for (const auto& name : dir.Names()) std::filesystem::remove_all(dir.Path() + name);
    m = Model{};
    SetUp();
    p.Reset();
    statusShown = 0;
    AddPlayers(5);
    DrawRound(1, 5, false);
    Rounds(1, 0);
    ASSERT_TRUE(testing::SaveAll(m, p));
    PlayerEntry& e = Open();
    const auto files = [this] {
      std::map<std::string, std::string> all;
      for (const auto& name : dir.Names())
        if (name != "K417kamp.dat") all[name] = dir.Read(name);
      return all;
    };
    const auto filesBefore = files();
    std::filesystem::remove(dir.Path() + "K417kamp.dat");
    dir.MakeUnreadable("K417kamp.dat");  // where the match file goes: the save fails
    p.Messages.clear();
    p.Answers = {MsgAnswer::Ok};
    p.Expect(SystemErrorText(EISDIR));
    if (c.deletion) {
      e.SelectMode(EntryMode::DeleteMode);
      EnterNumber(5);
    } else {
      e.SelectMode(EntryMode::ChangeEnrolledMode);
      EnterNumber(2);
      e.Boxes.Text9 = "1";
    }
    e.Enter();
    ASSERT_EQ(p.Messages.size(), 2u);  // the question, then the error
    EXPECT_EQ(LastMessage(), SystemErrorText(EISDIR));
    EXPECT_EQ(m.T.Round.CurrentRound, 1);
    EXPECT_EQ(m.T.Players[5].StatusCode, StatusActive);
    EXPECT_EQ(m.T.Players[2].UpfrontByes, 0);
    EXPECT_EQ(m.T.ActivePlayers, 5);
    EXPECT_EQ(statusShown, 0);
    EXPECT_EQ(files(), filesBefore);
  }
}

TEST_F(Entry, ReEntryRefusals) {
  AddPlayers(4);
  for (int r = 1; r <= 4; ++r) DrawRound(r, 4, true);
  Rounds(4, 4);
  m.T.Players[2].StatusCode = 3;  // dropped before the last completed round
  PlayerEntry& e = Open();
  e.SelectMode(EntryMode::ReEntryMode);
  EnterNumber(2);
  p.Answers = {MsgAnswer::Ok};
  p.Expect(GetMessage(MsgReEntryNOTPossible, 1));
  e.Enter();
  EXPECT_EQ(LastMessage(), GetMessage(MsgReEntryNOTPossible, 1));
  EXPECT_EQ(m.T.Players[2].StatusCode, 3);
  EnterNumber(1);
  p.Expect(GetMessage(MsgThisPlayerIsNotDeleted, 1));
  e.Enter();
  EXPECT_EQ(LastMessage(), GetMessage(MsgThisPlayerIsNotDeleted, 1));
}

// ---------------------------------------------------------------- late enrolment

TEST_F(Entry, LateEnrolmentPairsTheByeInAnOddField) {
  AddPlayers(9);
  DrawRound(1, 9, false);
  Rounds(1, 0);
  PlayerEntry& e = Open();
  e.AutoSave = false;  // the player file is written with the round files anyway
  Type("Late Comer");
  p.Inputs = {std::string("2")};
  p.Expect(GetMessage(MsgLatePlayerEnrolled, 1));
  e.Enter();
  EXPECT_NE(p.InputPrompts.back().find(GetMessage(Msg2PairTheByeWith, 1)), std::string::npos);
  EXPECT_EQ(m.T.PlayerCount, 10);
  EXPECT_EQ(m.T.PlayerRounds.at(1, 9).Opponent, 10);
  EXPECT_EQ(m.T.PlayerRounds.at(1, 9).RoundPoints, 0);
  EXPECT_EQ(m.T.PlayerRounds.at(1, 10).Opponent, 9);
  const MatchSlot& slot = m.T.Matches.at(1, 5);
  EXPECT_EQ(slot.TableNo, 5);
  EXPECT_EQ(slot.PlayerA, 9);
  EXPECT_EQ(slot.PlayerB, 10);
  EXPECT_FALSE(slot.HasResult());
  EXPECT_EQ(LastMessage(), GetMessage(MsgLatePlayerEnrolled, 1));
  EXPECT_NE(Read("delt.dat").find(Line(10, "Late Comer")), std::string::npos);
  const std::string matches = Read("kamp.dat");
  const std::string rounds = Read("skem.dat");
  EXPECT_EQ(std::count(matches.begin(), matches.end(), '\n'), 30);  // 6 items x 5 slots
  EXPECT_EQ(std::count(rounds.begin(), rounds.end(), '\n'), 20);    // 2 items x 10 players
}

// The disk fills up during a late enrolment: the error shows, no success
// message; the tournament in memory, the window and every file are as they
// were before the Enter, so the player the window does not show is in no
// file either. The same Enter with room on the disk enrols him.
TEST_F(Entry, LateEnrolmentOnAFullDiskChangesNothing) {
  AddPlayers(9);
  DrawRound(1, 9, false);
  Rounds(1, 0);
  ASSERT_TRUE(testing::SaveAll(m, p));
  PlayerEntry& e = Open();
  Type("Late Comer");
  const auto files = [this] {
    std::map<std::string, std::string> all;
    for (const auto& name : dir.Names()) all[name] = dir.Read(name);
    return all;
  };
  const auto tables = [this] {
    std::ostringstream out;
    WriteSetup(out, m.T.Setup);
    WritePlayers(out, m.T.Players, m.T.PlayerCount);
    WriteMatchTable(out, m.T.Matches, m.T.Matches.PerRound() - 1, m.T.Matches.Rounds());
    WritePlayerRoundTable(out, m.T.PlayerRounds, m.T.PlayerRounds.PerRound(), m.T.PlayerRounds.Rounds());
    return out.str();
  };
  const auto filesBefore = files();
  const std::string memoryBefore = tables();
  const std::size_t playersBefore = m.T.Players.size();
  const int rowsBefore = e.List1.Count();
  p.Messages.clear();
  p.Inputs = {std::string("2")};
  {
    // The player and setup files fit, the player-round file does not.
    testing::FileSizeLimit limit(300);
    p.Expect(SystemErrorText(EFBIG));
    e.Enter();
  }
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text, SystemErrorText(EFBIG));
  EXPECT_TRUE(p.Messages[0].Beep);
  EXPECT_EQ(m.T.PlayerCount, 9);
  EXPECT_EQ(m.T.ActivePlayers, 9);
  EXPECT_EQ(m.T.Players.size(), playersBefore);
  EXPECT_EQ(tables(), memoryBefore);
  EXPECT_EQ(e.List1.Count(), rowsBefore);
  EXPECT_EQ(e.Boxes.Text2, "Late Comer");
  EXPECT_EQ(e.Focus, EntryControl::Text2);
  EXPECT_EQ(files(), filesBefore);

  p.Inputs = {std::string("2")};
  p.Expect(GetMessage(MsgLatePlayerEnrolled, 1));
  e.Enter();
  EXPECT_EQ(m.T.PlayerCount, 10);
  EXPECT_EQ(LastMessage(), GetMessage(MsgLatePlayerEnrolled, 1));
  EXPECT_NE(Read("delt.dat").find(Line(10, "Late Comer")), std::string::npos);
}

TEST_F(Entry, LateEnrolmentInAnEvenFieldGivesABye) {
  AddPlayers(10);
  DrawRound(1, 10, false);
  Rounds(1, 0);
  PlayerEntry& e = Open();
  Type("Late");
  p.Inputs = {std::string("2")};
  p.Expect(GetMessage(MsgLatePlayerEnrolled, 1));
  e.Enter();
  EXPECT_NE(p.InputPrompts.back().find(GetMessage(Msg2AwardTheLatePlayer, 1)), std::string::npos);
  EXPECT_EQ(m.T.PlayerRounds.at(1, 11).Opponent, ByeMarker);
  EXPECT_EQ(m.T.PlayerRounds.at(1, 11).RoundPoints, 3);
}

TEST_F(Entry, LateEnrolmentAnswers) {
  AddPlayers(4);
  DrawRound(1, 4, false);
  Rounds(1, 0);
  PlayerEntry& e = Open();
  Type("Late", "", "", "1");
  p.Inputs = {std::string("2")};  // a bye by "2" while he has upfront byes
  p.Expect(GetMessage(MsgError, 1));
  e.Enter();
  EXPECT_EQ(LastMessage(), GetMessage(MsgError, 1));
  EXPECT_EQ(e.Focus, EntryControl::Text9);
  EXPECT_EQ(m.T.PlayerCount, 4);

  Type("Late", "", "", "0");
  p.Inputs = {std::string("3")};  // a bye by the byes box, which holds 0
  e.Enter();
  EXPECT_EQ(e.Focus, EntryControl::Text9);
  EXPECT_EQ(m.T.PlayerCount, 4);

  p.Inputs = {std::nullopt};
  e.Enter();
  EXPECT_EQ(e.Boxes.Text2, "");
  EXPECT_EQ(m.T.PlayerCount, 4);

  Type("Late");
  p.Inputs = {std::string("7")};
  const int beeps = p.Beeps;
  e.Enter();
  EXPECT_EQ(p.Beeps, beeps + 1);
  EXPECT_EQ(e.Boxes.Text2, "");

  Type("Late");
  p.Inputs = {std::string("1")};
  p.Expect("Match program for round 1 has been deleted\rPlease enroll the late player and make a new draw");
  e.Enter();
  EXPECT_EQ(LastMessage(),
            "Match program for round 1 has been deleted\rPlease enroll the late player and make a new draw");
  EXPECT_EQ(m.T.Round.CurrentRound, 0);
  EXPECT_EQ(e.Boxes.Text2, "Late");
  e.Enter();  // now an ordinary enrolment, without the dialogue
  EXPECT_EQ(m.T.PlayerCount, 5);
}

// ---------------------------------------------------------------- the pre-registration list

// The enrolment of a pre-registered player moves him from one file to the
// other in one save: when the pre-registration file cannot be written, he
// is enrolled nowhere and stays pre-registered, in memory, in the lists and
// in both files.
TEST_F(Entry, APreRegisteredPlayerWhoseMoveCannotBeSavedStaysPreRegistered) {
  std::string pre;
  for (int i = 1; i <= 10; ++i)
    pre += "\"Pre-registered player number " + std::to_string(i) + "\",0,0,\" \",0\r\n";
  dir.Write("K417delt.pre", pre);
  PlayerEntry& e = Open();
  ASSERT_EQ(e.List2.Count(), 10);
  p.Messages.clear();
  {
    // The player and setup files fit, the pre-registration file does not.
    testing::FileSizeLimit limit(300);
    p.Expect(SystemErrorText(EFBIG));
    e.List2DoubleClick(0);
  }
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text, SystemErrorText(EFBIG));
  EXPECT_EQ(m.T.PlayerCount, 0);
  EXPECT_EQ(m.T.PreRegCount, 10);
  EXPECT_EQ(e.List1.Count(), 0);
  EXPECT_EQ(e.List2.Count(), 10);
  EXPECT_FALSE(Exists("delt.dat"));
  EXPECT_EQ(Read("delt.pre"), pre);
}

TEST_F(Entry, DoubleClickEnrolsAPreRegisteredPlayer) {
  Sanctioned();
  RatingAdjusting();
  dir.Write("K417delt.pre", "\"Al\",0,7,\"12345\",0\r\n\"Bo\",1500,0,\"1\",1\r\n");
  PlayerEntry& e = Open();
  e.AutoSave = false;
  ASSERT_EQ(e.List2.Count(), 2);
  e.List2DoubleClick(1);  // Bo
  EXPECT_EQ(Read("delt.dat"), Line(1, "Bo", 1500, 0, "JOE001", 1));
  EXPECT_EQ(Read("delt.pre"), "\"Al\",1600,7,\"12345\",0\r\n");
  e.List2DoubleClick(0);  // Al, rating 0 read as 1600, his ranking-system id kept
  EXPECT_EQ(m.T.Players[2].RankingId, 7);
  EXPECT_EQ(m.T.Players[2].MemberNo, "12345");
  EXPECT_EQ(Read("delt.pre"), "");
  EXPECT_EQ(e.List1.At(0).Text, "Al                        2   12345 1600    0");
  EXPECT_EQ(e.Boxes.Text1, "3");
}

// Outside a sanctioned tournament the move of a pre-registered player adds
// his line to the player file and writes no setup.
TEST_F(Entry, DoubleClickAppendsThePlayersLineAlone) {
  AddPlayer("Anne");
  const std::string handWritten = "1, \"Anne\" ,0,0,0,\"\",0\r\n";  // a save of all would tidy it
  dir.Write("K417delt.dat", handWritten);
  m.T.PlayerLinesOnFile = 1;  // as the opening read it
  dir.Write("K417delt.pre", "\"Al\",0,0,\" \",0\r\n");
  PlayerEntry& e = Open();
  e.List2DoubleClick(0);
  EXPECT_EQ(Read("delt.dat"), handWritten + Line(2, "Al"));
  EXPECT_EQ(Read("delt.pre"), "");
  EXPECT_FALSE(Exists("fast.dat"));
}

TEST_F(Entry, DoubleClickRefusals) {
  Sanctioned();
  AddPlayer("X", 0, "12345");
  dir.Write("K417delt.pre", "\"Al\",0,0,\"12345\",0\r\n");
  PlayerEntry& e = Open();
  p.Expect("DCI 12345 is already registered for\rplayer 1 X\r\rPlease correct the wrong registration");
  e.List2DoubleClick(0);
  EXPECT_EQ(LastMessage(),
            "DCI 12345 is already registered for\rplayer 1 X\r\rPlease correct the wrong registration");
  EXPECT_EQ(e.List2.Count(), 1);

  m.T.Setup.Capacity = 1;  // the field is full: refused as at the keyboard
  p.Expect("Sorry, no more players\rMaximum 1 has been reached");
  e.List2DoubleClick(0);
  EXPECT_EQ(LastMessage(), "Sorry, no more players\rMaximum 1 has been reached");
  EXPECT_EQ(m.T.PlayerCount, 1);

  m.T.Setup.Capacity = PlayerCapacity;
  m.T.Round.CurrentRound = 1;
  p.Expect(GetMessage(MsgYouCanNotEnrollPlayers_390, 1));
  e.List2DoubleClick(0);
  EXPECT_EQ(LastMessage(), GetMessage(MsgYouCanNotEnrollPlayers_390, 1));
  EXPECT_EQ(e.Mode, EntryMode::EnrollMode);
  EXPECT_EQ(e.List2.Count(), 1);
}

TEST_F(Entry, APlayerFileThatCannotBeWrittenKeepsThePreRegistration) {
  dir.Write("K417delt.pre", "\"Al\",0,0,\" \",0\r\n");
  dir.MakeUnreadable("K417delt.dat");  // a directory under the file's name
  PlayerEntry& e = Open();
  p.Expect(SystemErrorText(EISDIR));
  e.List2DoubleClick(0);
  EXPECT_EQ(m.T.PlayerCount, 0);
  EXPECT_EQ(e.List2.Count(), 1);
  EXPECT_EQ(Read("delt.pre"), "\"Al\",0,0,\" \",0\r\n");
}

TEST_F(Entry, RightButtonDeletesTheRowUnderThePointer) {
  dir.Write("K417delt.pre", "\"Al\",0,0,\" \",0\r\n\"Bo\",0,0,\" \",0\r\n\"Cy\",0,0,\" \",0\r\n");
  PlayerEntry& e = Open();
  e.List2.SetCurrent(0);
  e.List2RightButton(1);
  EXPECT_EQ(Read("delt.pre"), "\"Al\",0,0,\" \",0\r\n\"Cy\",0,0,\" \",0\r\n");
  EXPECT_EQ(m.T.PreRegCount, 2);
  m.T.PreRegFileUnreadable = true;  // a write that fails keeps the row
  p.Expect(GetMessage(MsgReadErrorPleaseCheckThe, 1) + "\r" + dir.Path() + "K417delt.pre");
  e.List2RightButton(0);
  EXPECT_EQ(e.List2.Count(), 2);
  m.T.PreRegFileUnreadable = false;
  e.List2RightButton(0);
  e.List2RightButton(0);
  EXPECT_EQ(Read("delt.pre"), "");
}

TEST_F(Entry, ChangeOfAPreRegistration) {
  RatingAdjusting();
  dir.Write("K417delt.pre", "\"Al\",1500,9,\" \",0\r\n\"Bo\",1600,0,\" \",0\r\n");
  PlayerEntry& e = Open();
  e.SelectMode(EntryMode::ChangePreRegMode);
  EXPECT_EQ(e.Focus, EntryControl::List2);
  e.List2DoubleClick(0);
  EXPECT_EQ(e.Boxes.Text2, "Al");
  EXPECT_EQ(e.Boxes.Text4, "1500");
  e.Boxes.Text2 = "Cyd";
  e.Boxes.Text4 = "1700";
  e.Enter();
  EXPECT_EQ(Read("delt.pre"), "\"Bo\",1600,0,\" \",0\r\n\"Cyd\",1700,9,\" \",0\r\n");
  EXPECT_EQ(e.List2.At(1).Data, 9);

  const std::string before = e.List2.At(0).Text;
  m.T.PreRegFileUnreadable = true;  // the write fails: list and file stay
  e.List2DoubleClick(0);
  e.Boxes.Text2 = "Dan";
  p.Expect(GetMessage(MsgReadErrorPleaseCheckThe, 1) + "\r" + dir.Path() + "K417delt.pre");
  e.Enter();
  EXPECT_EQ(e.List2.Count(), 2);
  EXPECT_EQ(e.List2.At(0).Text, before);
  EXPECT_EQ(Read("delt.pre"), "\"Bo\",1600,0,\" \",0\r\n\"Cyd\",1700,9,\" \",0\r\n");
}

TEST_F(Entry, SearchOfThePreRegistrationList) {
  dir.Write("K417delt.pre", "\"Anderson\",0,0,\" \",0\r\n\"Andy\",0,0,\" \",0\r\n\"Bo\",0,0,\" \",0\r\n");
  PlayerEntry& e = Open();
  e.SearchPreReg = true;
  e.SearchClicked();
  e.Boxes.Text2 = "and";
  e.NameChanged();
  EXPECT_TRUE(e.List2.IsSelected(0));
  EXPECT_TRUE(e.List2.IsSelected(1));
  EXPECT_FALSE(e.List2.IsSelected(2));
  EXPECT_EQ(e.List2.Current(), 1);
  e.Boxes.Text2 = "x";
  e.NameChanged();
  EXPECT_EQ(e.List2.Current(), -1);
  e.List2DoubleClick(0);  // enrolment unticks the search
  EXPECT_FALSE(e.SearchPreReg);
}

// ---------------------------------------------------------------- modes and layout

TEST_F(Entry, ModesRefusedByThePhase) {
  AddPlayers(4);
  DrawRound(1, 4, false);
  Rounds(1, 0);
  PlayerEntry& e = Open();
  EXPECT_FALSE(e.SearchShown());
  EXPECT_TRUE(e.PreRegPartShown());
  EXPECT_EQ(e.Label4, GetMessage(MsgEnrollmentOfPreRegisteredPlayers, 1));
  p.Expect(GetMessage(MsgYouCanNotPreRegister_396, 1));
  e.SelectMode(EntryMode::PreRegisterMode);
  EXPECT_EQ(LastMessage(), GetMessage(MsgYouCanNotPreRegister_396, 1));
  EXPECT_EQ(e.Mode, EntryMode::ChangeEnrolledMode);
  const std::size_t shown = p.Messages.size();
  e.SelectMode(EntryMode::ChangePreRegMode);  // silently
  EXPECT_EQ(e.Mode, EntryMode::ChangeEnrolledMode);
  EXPECT_EQ(p.Messages.size(), shown);

  Table(1, 1, 1, 2, 2, 0);
  Table(1, 2, 3, 4, 2, 0);
  Rounds(1, 1);
  PlayerEntry& later = Open();
  EXPECT_EQ(later.Mode, EntryMode::ChangeEnrolledMode);
  EXPECT_FALSE(later.PreRegPartShown());
  EXPECT_FALSE(later.LeftShown());
  EXPECT_EQ(later.Boxes.Text1, "");
  p.Expect(GetMessage(MsgYouCanNotEnrollPlayers_395, 1));
  later.SelectMode(EntryMode::EnrollMode);
  EXPECT_EQ(LastMessage(), GetMessage(MsgYouCanNotEnrollPlayers_395, 1));
  EXPECT_EQ(later.Mode, EntryMode::ChangeEnrolledMode);
}

TEST_F(Entry, SecondTournamentOfADouble) {
  m.T.Round.DoubleRole = 2;
  m.T.Round.PartnerCode = "A100";
  dir.Write("K417delt.pre", "\"Al\",0,0,\" \",0\r\n");
  PlayerEntry& e = Open();
  EXPECT_FALSE(e.PreRegPartShown());
  EXPECT_EQ(e.List2.Count(), 0);
  p.Expect(GetMessage(MsgSorryPreRegistrationForTournament, 1));
  e.SelectMode(EntryMode::PreRegisterMode);
  EXPECT_EQ(LastMessage(), GetMessage(MsgSorryPreRegistrationForTournament, 1));
  EXPECT_EQ(e.Mode, EntryMode::EnrollMode);
}

TEST_F(Entry, CloseWritesPlayersSetupAndPreRegistrations) {
  dir.Write("K417delt.pre", "\"Al\",0,0,\" \",0\r\n");
  AddPlayers(1);
  PlayerEntry& e = Open();
  dir.Write("K417delt.pre", "changed outside");
  e.Close();
  EXPECT_EQ(Read("delt.pre"), "\"Al\",0,0,\" \",0\r\n");
  EXPECT_EQ(Read("delt.dat"), Line(1, "Player 1"));
  EXPECT_EQ(m.T.Round.MaxPlayers, PlayerCapacity);  // 0 became the capacity

  // An empty list leaves the file as it is.
  dir.Write("K417delt.pre", "");
  PlayerEntry& empty = Open();
  dir.Write("K417delt.pre", "kept");
  empty.Close();
  EXPECT_EQ(Read("delt.pre"), "kept");
}

}  // namespace tavrock
