// Update Ratings from File over a table of files and answers: the messages
// shown and the files that result; every refusal and every cancel leaves
// the model and every file as they were.

#include "players/ratings_update.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>

#include "core/files/atomic_file.h"
#include "core/files/setup_files.h"
#include "core/files/tournament_files.h"
#include "core/gates.h"
#include "core/shell_steps.h"
#include "row_names.h"
#include "scripted_platform.h"
#include "test_dir.h"
#include "tournament_builder.h"

namespace tavrock {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Stands in for the program's windows and menus. It records the menu items that were enabled and
// how often the status was shown; the other steps do nothing, so a test can't tell from this class
// whether they were called.
class Shell : public ShellSteps {
 public:
  void ShowSelectionWindow() override {}
  void HideSelectionWindow() override {}
  void CloseSelectionWindow() override {}
  void EnableMenuItem(const std::string& name, bool enabled) override {
    // Calls that disable an item are dropped, so the list holds the enabled names in the order of
    // the calls.
    if (enabled) Enabled.push_back(name);
  }
  void UpdateMenusFromSetup(bool) override {}
  void ShowTournamentStatus() override { ++StatusShown; }
  void Repaint() override {}
  void EndProgram() override {}
  Lines Enabled;
  int StatusShown = 0;
};

// The first message of every run, before the file is asked for. The tests compare it character by
// character, with a carriage return between its lines.
const std::string kIntro =
    "This option allows update of player ratings\rby an ascii file of this record format:\r\r\r\rTSB-Number, "
    "Rating (comma-delimited).";

class RatingsUpdateTest : public ::testing::Test {
 protected:
  // Every test works in a directory of its own. The builder is held by pointer so that it can be
  // made here, after the model has been given that directory.
  void SetUp() override {
    dir = testing::UniqueTestDir("tavrock_ratings_");
    m.DataDir = dir.string() + "/";
    b = std::make_unique<testing::TournamentBuilder>(m, "K417");
  }
  void TearDown() override { fs::remove_all(dir); }
  PlayerRecord& Pl(int n) { return m.T.Players[static_cast<std::size_t>(n)]; }

  // Sanctioned, not rating-adjusting; players 1..5 with member numbers
  // 00012345, 12345, 54321, 77777 and 88888; 4 is deleted, 5 dropped out;
  // two pre-registrations 54321 and 99999. Every file written.
  void MakeField(bool ratingAdjusting = false) {
    b->Sanctioned();
    if (ratingAdjusting) b->RatingAdjusting();
    b->Rounds(4).Players(5);
    const char* members[] = {"00012345", "12345", "54321", "77777", "88888"};
    for (int i = 1; i <= 5; ++i) {
      Pl(i).MemberNo = members[i - 1];
      // Ratings 1501 to 1505 differ from each other and from the default of 1600, so a rating that
      // was left alone can be told from one that was reset.
      Pl(i).Rating = 1500 + i;
    }
    b->Status(4, StatusDeleted).Status(5, 2);
    // An ASSERT in a helper ends only the helper, not the test that called it, so a failure here
    // is reported and the test then runs on with half a field.
    ASSERT_TRUE(b->SaveAll(p));
    // Record 0 is an empty filler, as the pre-registrations are numbered from 1. The count handed
    // over on saving is therefore 2, though the vector holds three.
    std::vector<PreRegRecord> regs(1);
    regs.push_back({"Pre One", 1400, 0, "54321", 0});
    regs.push_back({"Pre Two", 1300, 0, "99999", 1});
    ASSERT_TRUE(SavePreRegistrations(m, p, regs, 2));
    // Loading the saved file back brings the two records into the model, so memory and disk agree
    // before the update starts.
    ASSERT_EQ(LoadPreRegistrations(m, p), TableLoadResult::Loaded);
    // Anything shown while the field was built is forgotten, so the tests count the messages of
    // the update alone.
    p.Messages.clear();
    p.Beeps = 0;
  }
  std::string WriteRatings(const std::string& bytes, const std::string& name = "ratings.txt") {
    // The ratings file goes into a subdirectory, so it never appears among the tournament's files
    // that are compared before and after.
    const fs::path path = dir / "in" / name;
    fs::create_directories(path.parent_path());
    // Binary mode keeps the line ends exactly as the case gives them. The stream is a temporary
    // and closes at the end of this statement, so the file is complete when its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  // The tournament's files, name by name.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.is_regular_file())
        files[entry.path().filename().string()] = ReadWholeFile(entry.path().string()).Content;
    return files;
  }
  // Players come first and pre-registrations after them, both from index 1, so the field of these
  // tests gives seven values in that order.
  std::vector<int> Ratings() const {
    std::vector<int> r;
    for (int i = 1; i <= m.T.PlayerCount; ++i) r.push_back(m.T.Players[static_cast<std::size_t>(i)].Rating);
    for (int i = 1; i <= m.T.PreRegCount; ++i) r.push_back(m.T.PreRegs[static_cast<std::size_t>(i)].Rating);
    return r;
  }
  void Run() {
    // The gates are run first because the update itself is called only once they have passed. A
    // refusal here ends the helper before any file is asked for.
    ASSERT_TRUE(PassesGates(m, p, RatingsUpdateGates()));
    UpdateRatingsFromFile(m, p, shell, [this] { ++closed; });
  }

  fs::path dir;
  Model m;
  ScriptedPlatform p;
  Shell shell;
  // Counts the calls of the callback handed to the update. It stays 0 when a file is refused or a
  // question is cancelled, and becomes 1 when an update goes through.
  int closed = 0;
  // Declared after the model it works on, so it is destroyed before it.
  std::unique_ptr<testing::TournamentBuilder> b;
};

TEST_F(RatingsUpdateTest, GoodFileSetsEveryRatingAndSwitchesToRatingAdjusting) {
  MakeField();
  // A quoted number keeps its zeros; an unquoted one loses them. The first
  // record of a member number counts; the deleted player keeps 1600.
  p.Files.push_back(
      WriteRatings("\"00012345\",1800\r\n12345,2100\r\n54321,1000\r\n00012345,1900\r\n"
                   "77777,3000\r\n88888,1650\r\n12345,2999\r\n"));
  p.Answers = {MsgAnswer::Ok, MsgAnswer::Ok};  // the instructions, the switch to rating-adjusting
  // The four enrolled are players 1, 2, 3 and 5; the deleted player 4 does not count although his
  // number is in the file. Of the pre-registrations only 54321 has a record. One record can thus
  // count in both lines, as 54321 belongs to player 3 as well.
  p.Expect("Enrolled: 4 ratings updated\rPre-regs: 1 ratings updated");
  Run();
  EXPECT_EQ(p.MessageTexts(),
            (Lines{kIntro,
                   "Updating player ratings to default rating\rand changing tournament setup to "
                   "rating adjusting",
                   "Enrolled: 4 ratings updated\rPre-regs: 1 ratings updated"}));
  // The unquoted 00012345 is read as 12345, which already has 2100 from the second record, so its
  // 1900 changes neither player 1 nor player 2, and the later 2999 is passed over too. The last
  // value is the pre-registration 99999, which has no record and falls to the default of 1600.
  EXPECT_EQ(Ratings(), (std::vector<int>{1800, 2100, 1000, 1600, 1650, 1000, 1600}));
  EXPECT_EQ(closed, 1);
  // The switch to rating-adjusting makes these three menu items available, in this order.
  EXPECT_EQ(shell.Enabled, (Lines{"ptk", "mnu_pbr", "pmnu_pbr"}));
  EXPECT_GE(shell.StatusShown, 1);
  // Both sorter lists belong to the model and must be handed back empty for their next user.
  EXPECT_EQ(m.Sorter.List1.Count() + m.Sorter.List2.Count(), 0);
  // As many calls must end the hourglass as began it, or the pointer would stay busy after the
  // update.
  EXPECT_EQ(p.HourglassDepth, 0);

  // The files hold what memory holds.
  Model again;
  // A second model reads the setup from disk, so the check can't be met by a value that was
  // changed in memory alone. Players and pre-registrations are compared as the text of their
  // files.
  again.DataDir = m.DataDir;
  PrepareOpening(again, "K417");
  std::istringstream setup(ReadWholeFile(m.T.SetupPath).Content);
  ReadSetup(setup, again.T.Setup);
  EXPECT_EQ(again.T.Setup.RatingAdjusting, 1);
  const std::string players = ReadWholeFile(m.T.PlayersPath).Content;
  EXPECT_NE(players.find("1,\"Player 1\",1800,0,0,\"00012345\",0\r\n"), std::string::npos) << players;
  // The deleted player is written with the default 1600, not with his old 1504 or the 3000 from
  // the file.
  EXPECT_NE(players.find("4,\"Player 4\",1600,99,0,\"77777\",0\r\n"), std::string::npos) << players;
  EXPECT_EQ(ReadWholeFile(m.T.PreRegPath).Content,
            "\"Pre One\",1000,0,\"54321\",0\r\n\"Pre Two\",1600,0,\"99999\",1\r\n");
}

// The update cannot save (a directory where the player file goes): the
// error shows and no summary; the ratings, the setup and every file are as
// before.
TEST_F(RatingsUpdateTest, AnUpdateThatCannotBeSavedChangesNothing) {
  MakeField();
  const auto files = Files();
  const std::vector<int> ratings = Ratings();
  // A directory of the same name can't be opened for writing as a file, which makes the save fail
  // with EISDIR after the questions have been answered. The failure comes at the point where a
  // half-finished update would do most harm.
  fs::remove(dir / "K417delt.dat");
  fs::create_directory(dir / "K417delt.dat");
  p.Files.push_back(WriteRatings("12345,2100\r\n54321,1000\r\n"));
  p.Answers = {MsgAnswer::Ok, MsgAnswer::Ok};
  p.Expect(SystemErrorText(EISDIR));
  Run();
  // The instructions, the question about the switch and the error. A fourth message would be a
  // summary, and nothing was updated.
  ASSERT_EQ(p.MessageTexts().size(), 3u);
  EXPECT_EQ(p.MessageTexts().back(), SystemErrorText(EISDIR));
  EXPECT_EQ(Ratings(), ratings);
  EXPECT_EQ(m.T.Setup.RatingAdjusting, 0);
  auto filesAfter = Files();
  // The player file was replaced by the test itself, so its name is taken out of both maps. What
  // remains must be equal, the setup file included, so a setup already saved as rating-adjusting
  // would fail here.
  filesAfter.erase("K417delt.dat");
  auto filesBefore = files;
  filesBefore.erase("K417delt.dat");
  EXPECT_EQ(filesAfter, filesBefore);
  EXPECT_EQ(p.HourglassDepth, 0);
}

struct FileCase {
  std::string Name;
  std::string Bytes;
  std::vector<int> Ratings;  // players 1..5, then the two pre-registrations
  std::string Summary;
};

class RatingsFiles : public RatingsUpdateTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(RatingsFiles, AcceptedFilesGiveTheirRatings) {
  // The tournament is rating-adjusting from the start and has no pending round, so no question is
  // asked: the instructions are followed at once by the summary.
  MakeField(true);
  p.Files.push_back(WriteRatings(GetParam().Bytes));
  p.Expect(kIntro);
  p.Expect(GetParam().Summary);
  Run();
  ASSERT_EQ(p.Messages.size(), 2u) << p.MessageTexts().back();
  EXPECT_EQ(p.Messages[1].Text, GetParam().Summary);
  // Whoever has no record in the file ends at 1600, not at the rating given by the field.
  EXPECT_EQ(Ratings(), GetParam().Ratings);
}

// A rating may be quoted, a byte order mark is no part of the first number, and a last record
// needs no line end. An unknown number such as 11111 is passed over without refusing the file.
// When only the deleted player matches, the message is that of no match, and all seven ratings
// still stand at the default.
INSTANTIATE_TEST_SUITE_P(
    Cases, RatingsFiles,
    ::testing::Values(FileCase{"QuotedEightDigitsFirst",
                               "\"00012345\",\"1700\"\r\n\"54321\",2000\r\n",
                               {1700, 1600, 2000, 1600, 1600, 2000, 1600},
                               "Enrolled: 2 ratings updated\rPre-regs: 1 ratings updated"},
                      FileCase{"LineFeedsOnly",
                               "12345,2200\n88888,1200\n",
                               {1600, 2200, 1600, 1600, 1200, 1600, 1600},
                               "Enrolled: 2 ratings updated\rPre-regs: 0 ratings updated"},
                      FileCase{"Utf8WithMark",
                               "\xEF\xBB\xBF"
                               "12345,2200\r\n99999,1234\r\n",
                               {1600, 2200, 1600, 1600, 1600, 1600, 1234},
                               "Enrolled: 1 ratings updated\rPre-regs: 1 ratings updated"},
                      FileCase{"OnlyPreRegistrations",
                               "99999,1111\r\n54321,1222\r\n11111,1333\r\n",
                               {1600, 1600, 1222, 1600, 1600, 1222, 1111},
                               "Enrolled: 1 ratings updated\rPre-regs: 2 ratings updated"},
                      FileCase{"DeletedPlayerOnly",
                               "77777,2500\r\n",
                               {1600, 1600, 1600, 1600, 1600, 1600, 1600},
                               "No matching TSB-Numbers. No ratings updated."},
                      FileCase{"OneRecordWithoutLineEnd",
                               "12345,2345",
                               {1600, 2345, 1600, 1600, 1600, 1600, 1600},
                               "Enrolled: 1 ratings updated\rPre-regs: 0 ratings updated"}),
    testing::ByName());

TEST_F(RatingsUpdateTest, NoMatchBeepsAndNamesTheNumberSystem) {
  MakeField(true);
  p.Files.push_back(WriteRatings("11111,1500\r\n"));
  p.Expect(kIntro);
  p.Expect("No matching TSB-Numbers. No ratings updated.");
  Run();
  EXPECT_EQ(p.Messages.back().Text, "No matching TSB-Numbers. No ratings updated.");
  // No match is announced with a beep, as the refusals are, though the file itself was acceptable.
  EXPECT_TRUE(p.Messages.back().Beep);
}

struct RefusalCase {
  std::string Name;
  std::string Bytes;
  std::string Message;
};

const std::string kInvalidValues = "Invalid values. Please check the file of ratings";
const std::string kReadError = "Read error. Please check the format of the file";
const std::string kNotCommaDelimited = "This file does not seem comma-delimited.\rPlease edit the file";

class RefusedFiles : public RatingsUpdateTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedFiles, ChangeNothing) {
  // The field is not rating-adjusting, so an accepted file would lead to the question about the
  // switch. That only two messages appear shows that the refusal comes before it.
  MakeField();
  const auto before = Files();
  const std::vector<int> ratings = Ratings();
  p.Files.push_back(WriteRatings(GetParam().Bytes));
  p.Expect(kIntro);
  p.Expect(GetParam().Message);
  Run();
  EXPECT_EQ(p.MessageTexts(), (Lines{kIntro, GetParam().Message}));
  EXPECT_TRUE(p.Messages.back().Beep);
  // Every file is compared by its content, so even a harmless rewrite with other bytes would be
  // noticed.
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(Ratings(), ratings);
  EXPECT_EQ(m.T.Setup.RatingAdjusting, 0);
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(shell.StatusShown, 0);
  // A refusal may come after some records have been read, and the shared sorter lists must be
  // empty then as well.
  EXPECT_EQ(m.Sorter.List1.Count() + m.Sorter.List2.Count(), 0);
}

// Ratings must lie from 1000 to 3000, both included, and member numbers must have five to eight
// digits. The unquoted 00001234 is read as 1234 and so has only four. One bad record refuses the
// whole file: 12345,1800 is good but is not applied when 54321,900 follows. Commas without any
// line end give the message about the EOR character, while a file without commas is refused for
// that first.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFiles,
    ::testing::Values(RefusalCase{"RatingBelow1000", "12345,1800\r\n54321,900\r\n", kInvalidValues},
                      RefusalCase{"RatingAbove3000", "12345,3001\r\n", kInvalidValues},
                      RefusalCase{"FourDigitMember", "1234,1800\r\n", kInvalidValues},
                      RefusalCase{"NineDigitMember", "123456789,1800\r\n", kInvalidValues},
                      RefusalCase{"LostZeros", "00001234,1800\r\n", kInvalidValues},
                      RefusalCase{"TextMember", "JOE12,1800\r\n", kInvalidValues},
                      RefusalCase{"MissingItem", "12345,1800\r\n54321\r\n", kReadError},
                      RefusalCase{"ThreeItems", "12345,1800,7\r\n", kReadError},
                      RefusalCase{"NoComma", "12345;1800\r\n54321;1700\r\n", kNotCommaDelimited},
                      RefusalCase{"Empty", "", kNotCommaDelimited},
                      RefusalCase{"NoLineEnd", "12345,1800\t54321,1700\t11111,1500\t22222,1400\t33333,1300",
                                  "The EOR character does not seem to be ASCII 13\rPlease edit the file"}),
    testing::ByName());

TEST_F(RatingsUpdateTest, TooBigIsRefusedBeforeItIsRead) {
  MakeField();
  const auto before = Files();
  // A record is 12 bytes long, so the loop stops at most 12 bytes above the limit. The records are
  // valid in themselves, which leaves the size as the one reason for refusal.
  std::string bytes;
  while (bytes.size() <= MaxRatingsFileBytes) bytes += "12345,1800\r\n";
  p.Files.push_back(WriteRatings(bytes));
  p.Expect(kIntro);
  p.Expect(
      "Sorry, this file is either too big (please split)\ror it has more fields than just TSB-Number "
      "and rating.");
  Run();
  EXPECT_EQ(p.MessageTexts().back(),
            "Sorry, this file is either too big (please split)\ror it has more fields than just TSB-Number "
            "and rating.");
  EXPECT_EQ(Files(), before);
  // The largest file taken is read.
  bytes.resize(MaxRatingsFileBytes);
  // Cutting at the limit may split a record, and a torn one would be refused for its format. Going
  // back to the last line feed leaves whole records, at most 11 bytes below the limit.
  bytes.resize(bytes.rfind('\n') + 1);
  EXPECT_EQ(ReadRatingsFile(WriteRatings(bytes, "largest.txt")).Problem, RatingsFileProblem::None);
  // A file that can't be opened has a problem code of its own, apart from those for its size or
  // content.
  EXPECT_EQ(ReadRatingsFile((dir / "missing.txt").string()).Problem, RatingsFileProblem::OpenError);
}

// Round 1 pending, not rating-adjusting: each cancel leaves the round, the
// setup and the ratings as they were; OK to both deletes the round.
struct AnswerCase {
  std::string Name;
  // When false, the file dialog is cancelled and no further question is reached.
  bool FileChosen;
  // The answers after the instructions, in the order of the questions: first the deletion of the
  // pending round, then the switch to rating-adjusting.
  std::vector<MsgAnswer> Answers;
  bool Changed;
};

class Answers : public RatingsUpdateTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(Answers, OnlyBothOksChangeAnything) {
  MakeField();
  b->PendingTable(1, 1, 2).PendingTable(1, 3, 5);
  // Saved again with the pending round, so the files compared later include it. Otherwise a round
  // deleted on disk could go unnoticed.
  ASSERT_TRUE(b->SaveAll(p));
  const auto before = Files();
  const std::vector<int> ratings = Ratings();
  // An empty optional is the scripted platform's cancel in the file dialog.
  p.Files.push_back(GetParam().FileChosen ? std::optional<std::string>(WriteRatings("12345,2100\r\n"))
                                          : std::nullopt);
  p.Answers.push_back(MsgAnswer::Ok);  // the instructions
  for (MsgAnswer a : GetParam().Answers) p.Answers.push_back(a);
  // The summary is scripted only where the update goes through, so one that appears after a cancel
  // is not expected.
  if (GetParam().Changed) p.Expect("Enrolled: 1 ratings updated\rPre-regs: 0 ratings updated");
  Run();
  if (!GetParam().Changed) {
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(Ratings(), ratings);
    EXPECT_EQ(m.T.Round.CurrentRound, 1);
    EXPECT_EQ(m.T.Setup.RatingAdjusting, 0);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(shell.Enabled.empty());
    EXPECT_EQ(shell.StatusShown, 0);
  } else {
    // Deleting the pending round takes the tournament back to before round 1, where the new
    // ratings can still have an effect.
    EXPECT_EQ(m.T.Round.CurrentRound, 0);
    EXPECT_EQ(m.T.Setup.RatingAdjusting, 1);
    EXPECT_EQ(Ratings(), (std::vector<int>{1600, 2100, 1600, 1600, 1600, 1600, 1600}));
    EXPECT_NE(Files(), before);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(shell.StatusShown, 1);
  }
}

// In CancelToTheSwitch the deletion has already been confirmed, and the round must still be there
// afterwards. Both answers therefore have to be collected before anything is deleted or saved.
INSTANTIATE_TEST_SUITE_P(
    Cases, Answers,
    ::testing::Values(AnswerCase{"CancelAtTheFileDialog", false, {}, false},
                      AnswerCase{"CancelToTheDeletion", true, {MsgAnswer::Cancel}, false},
                      AnswerCase{"CancelToTheSwitch", true, {MsgAnswer::Ok, MsgAnswer::Cancel}, false},
                      AnswerCase{"OkToBoth", true, {MsgAnswer::Ok, MsgAnswer::Ok}, true}),
    testing::ByName());

TEST_F(RatingsUpdateTest, QuestionsComeAfterTheFileIsRead) {
  MakeField();
  b->PendingTable(1, 1, 2).PendingTable(1, 3, 5);
  // The rating of 900 is out of range. With a round pending and the switch still to come, both
  // questions would be due, yet neither may be asked for a file that can't be used.
  p.Files.push_back(WriteRatings("12345,900\r\n"));
  p.Expect(kIntro);
  p.Expect("Invalid values. Please check the file of ratings");
  Run();
  EXPECT_EQ(p.MessageTexts(), (Lines{kIntro, "Invalid values. Please check the file of ratings"}));
  // The messages of the refused run are cleared, so the indexes below count from the instructions
  // of the second run.
  p.Messages.clear();
  p.Files.push_back(WriteRatings("12345,1900\r\n"));
  p.Answers = {MsgAnswer::Ok, MsgAnswer::Ok, MsgAnswer::Ok};
  p.Expect("Enrolled: 1 ratings updated\rPre-regs: 0 ratings updated");
  Run();
  // The instructions, the deletion, the switch and the summary. The deletion warns with an
  // exclamation mark and a beep because it loses a round; the switch is put as information with a
  // Cancel button.
  ASSERT_EQ(p.Messages.size(), 4u);
  EXPECT_EQ(p.Messages[1].Text, "Please confirm deletion of match program for round 1");
  EXPECT_EQ(p.Messages[1].Icon, MsgIcon::Exclamation);
  EXPECT_TRUE(p.Messages[1].Beep);
  EXPECT_EQ(p.Messages[2].Icon, MsgIcon::Information);
  EXPECT_EQ(p.Messages[2].Buttons, MsgButtons::OkCancel);
}

TEST_F(RatingsUpdateTest, GatesInTheirOrder) {
  Model none;
  for (const char* refusal :
       {"No active tournament loaded", "No players enrolled yet", "Must be a sanctioned tournament",
        "Too late to update ratings with any effect"})
    p.Expect(refusal);
  EXPECT_FALSE(PassesGates(none, p, RatingsUpdateGates()));
  EXPECT_FALSE(PassesGates(m, p, RatingsUpdateGates()));
  // Both tables have results, so round 1 is complete and it is too late for an update. A round
  // that is merely pending still passes, as the tests with a match program to delete show.
  b->Rounds(4).Players(4).Table(1, 1, 2, 2, 0).Table(1, 3, 4, 2, 0);
  // Not sanctioned comes before the phase.
  EXPECT_FALSE(PassesGates(m, p, RatingsUpdateGates()));
  // Sanctioning removes the third refusal and leaves the phase as the one still failing, which
  // proves that this gate was already due in the call before but came later in the order.
  b->Sanctioned();
  EXPECT_FALSE(PassesGates(m, p, RatingsUpdateGates()));
  EXPECT_EQ(p.MessageTexts(),
            (Lines{"No active tournament loaded", "No players enrolled yet",
                   "Must be a sanctioned tournament", "Too late to update ratings with any effect"}));
}

}  // namespace
}  // namespace tavrock
