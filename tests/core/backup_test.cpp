/*
 * Runs BackUpToDiskette on real files, with two subdirectories of a temporary root standing in for
 * the data directory and drive A. The fixture fills the data side with six files of tournament
 * K417. Tests then change the model, the files on either side or the scripted answers, call the
 * backup and inspect the messages shown and what lies on the drive. Answers and expected messages
 * have to be queued before the call, because the whole dialogue runs inside it.
 */
#include "core/tournament/backup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "messages/message_table.h"
#include "scripted_platform.h"
#include "test_dir.h"
#include "tournament_builder.h"

namespace tavrock {
namespace {

namespace fs = std::filesystem;

class BackupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = tavrock::testing::UniqueTestDir("tavrock_backup_");
    // Leftovers of an earlier run would otherwise turn up in DriveFiles and spoil the exact lists
    // compared there.
    fs::remove_all(root);
    fs::create_directories(root / "data");
    fs::create_directories(root / "A");
    m.DataDir = (root / "data").string() + "/";
    tavrock::testing::TournamentBuilder(m, "K417");
    // Each file holds "new " and its own suffix, so K417kamp.dat reads "new kamp.dat". That tells
    // a fresh copy from an old one and shows that no two files were mixed up.
    for (const char* suffix : {"rund.dat", "fast.dat", "delt.dat", "kamp.dat", "skem.dat", "delt.pre"}) {
      Write(root / "data" / ("K417" + std::string(suffix)), std::string("new ") + suffix);
    }
    p.DriveA = (root / "A").string() + "/";
    p.DriveAPresentFlag = true;
  }
  void TearDown() override { fs::remove_all(root); }

  static void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  // A missing file reads as an empty string, so comparing with a text that is not empty also
  // proves that the file exists.
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Sorted because a directory is listed in no fixed order. Directories and names that begin with
  // a dot are listed too, which the tests of failed copies rely on.
  std::vector<std::string> DriveFiles() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(root / "A")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path root;
  Model m;
  ScriptedPlatform p;
};

// The refusal comes before the question about the diskette: one message is shown and no answer is
// queued.
TEST_F(BackupTest, NoTournamentOpen) {
  m.T.TournamentOpen = 0;
  p.Expect("No active tournament loaded");
  BackUpToDiskette(m, p);
  EXPECT_EQ(p.MessageTexts(), std::vector<std::string>{"No active tournament loaded"});
  EXPECT_TRUE(DriveFiles().empty());
}

TEST_F(BackupTest, DataDirectoryOnDriveAIsRefused) {
  // The data directory may name the drive in DOS form in either case, or by the path the platform
  // uses for it, with or without a subdirectory.
  for (std::string dir : {std::string("a:\\tourn\\"), std::string("A:\\"), p.DriveA, p.DriveA + "sub/"}) {
    // The message list grows over the passes, so it is emptied for the count of one to hold in
    // each.
    p.Messages.clear();
    m.DataDir = dir;
    p.Expect("Drive A:\\ not available");
    BackUpToDiskette(m, p);
    ASSERT_EQ(p.Messages.size(), 1u) << dir;
    EXPECT_EQ(p.Messages[0].Text, "Drive A:\\ not available");
    EXPECT_TRUE(p.Messages[0].Beep);
  }
  EXPECT_TRUE(DriveFiles().empty());
}

// A match has to end at a directory boundary: "/x/AB/" starts with "/x/A" but lies beside it. The
// drive path may come with or without its closing slash, and "A:\" counts even when the drive is
// mapped to another path.
TEST(IsOnDriveA, OnlyTheDriveAndItsSubdirectories) {
  EXPECT_TRUE(IsOnDriveA("A:\\", "/x/A/"));
  EXPECT_TRUE(IsOnDriveA("/x/A/", "/x/A/"));
  EXPECT_TRUE(IsOnDriveA("/x/A/deep/", "/x/A"));
  EXPECT_FALSE(IsOnDriveA("/x/AB/", "/x/A/"));
  EXPECT_FALSE(IsOnDriveA("/x/", "/x/A/"));
  EXPECT_FALSE(IsOnDriveA("B:\\", "/x/A/"));
}

// The single message is the question itself, so cancelling ends the backup without a closing box.
TEST_F(BackupTest, CancelCopiesNothing) {
  p.Answers = {MsgAnswer::Cancel};
  BackUpToDiskette(m, p);
  ASSERT_EQ(p.Messages.size(), 1u);
  const ShownMessage& ask = p.Messages[0];
  EXPECT_EQ(
      ask.Text,
      "All tournament files will be copied to diskette.\rPlease put a write enabled diskette in drive A:");
  EXPECT_EQ(ask.Title, "Tournament Diskette File Backup");
  EXPECT_EQ(ask.Icon, MsgIcon::Information);
  EXPECT_EQ(ask.Buttons, MsgButtons::OkCancel);
  EXPECT_TRUE(DriveFiles().empty());
}

// The drive is judged after the user has answered Ok, hence the question first and the refusal
// second.
TEST_F(BackupTest, MissingDriveEndsWithNotReady) {
  fs::remove_all(root / "A");
  p.DriveAPresentFlag = false;
  p.Answers = {MsgAnswer::Ok};
  p.Expect("Drive A:\\ not ready");
  BackUpToDiskette(m, p);
  ASSERT_EQ(p.Messages.size(), 2u);
  EXPECT_EQ(p.Messages[1].Text, "Drive A:\\ not ready");
  EXPECT_TRUE(p.Messages[1].Beep);
  // The backup must not create the drive's directory itself, or a missing diskette would look like
  // a good copy.
  EXPECT_FALSE(fs::exists(root / "A"));
  // The early way out also has to undo each hourglass it switched on.
  EXPECT_EQ(p.HourglassDepth, 0);
}

TEST_F(BackupTest, CopiesThePresentFilesAndEndsWithEmptyBox) {
  // Files of another tournament and of tasks this one has not done stay out.
  Write(root / "data" / "K417dtot.dat", "double totals");
  Write(root / "data" / "RKRXK417.dat", "ranking");
  Write(root / "data" / "K417qual.dat", "cut log");
  Write(root / "data" / "B123fast.dat", "other");
  // With this flag set the ranking file is expected on the drive, although its name does not begin
  // with the tournament code.
  m.T.Setup.RatingAdjusting = 1;
  p.Answers = {MsgAnswer::Ok};
  p.Expect("");
  BackUpToDiskette(m, p);
  ASSERT_EQ(p.Messages.size(), 2u);
  // Success is told by a box with an empty text and no beep, not by the absence of a box.
  EXPECT_EQ(p.Messages[1].Text, "");
  EXPECT_EQ(p.Messages[1].Buttons, MsgButtons::Ok);
  EXPECT_FALSE(p.Messages[1].Beep);
  // The fixture's six files plus K417qual.dat and RKRXK417.dat make eight.
  EXPECT_EQ(DriveFiles(),
            (std::vector<std::string>{"K417delt.dat", "K417delt.pre", "K417fast.dat", "K417kamp.dat",
                                      "K417qual.dat", "K417rund.dat", "K417skem.dat", "RKRXK417.dat"}));
  EXPECT_EQ(Read(root / "A" / "K417kamp.dat"), "new kamp.dat");
  EXPECT_EQ(p.HourglassDepth, 0);
}

TEST_F(BackupTest, DoubleTotalsOnlyInSecondTournamentOfDouble) {
  Write(root / "data" / "K417dtot.dat", "double totals");
  // The value 2 marks the second tournament of a double. The test before this one has the same
  // file present and expects it to stay out.
  m.T.Round.DoubleRole = 2;
  p.Answers = {MsgAnswer::Ok};
  p.Expect("");
  BackUpToDiskette(m, p);
  EXPECT_EQ(Read(root / "A" / "K417dtot.dat"), "double totals");
}

// Old copies of this tournament are matched whatever the case of their names: K417KOLD.DAT goes
// because the data directory has no such file any more. Files of other codes on the same diskette
// stay untouched.
TEST_F(BackupTest, ReplacesOldCopiesAndRemovesCopiesOfVanishedFiles) {
  Write(root / "A" / "K417fast.dat", "old setup");
  Write(root / "A" / "K417elim.dat", "old playoff");
  Write(root / "A" / "K417KOLD.DAT", "old match backup");
  Write(root / "A" / "B123fast.dat", "another tournament");
  p.Answers = {MsgAnswer::Ok};
  p.Expect("");
  BackUpToDiskette(m, p);
  EXPECT_EQ(Read(root / "A" / "K417fast.dat"), "new fast.dat");
  EXPECT_FALSE(fs::exists(root / "A" / "K417elim.dat"));
  EXPECT_FALSE(fs::exists(root / "A" / "K417KOLD.DAT"));
  EXPECT_EQ(Read(root / "A" / "B123fast.dat"), "another tournament");
  for (const auto& name : DriveFiles()) EXPECT_NE(name[0], '.') << name;
}

TEST_F(BackupTest, FileFoundWhateverItsCaseKeepsItsName) {
  // The lower-case file has to go first, so that the upper-case one is the sole candidate on a
  // file system that tells case apart.
  fs::remove(root / "data" / "K417skem.dat");
  Write(root / "data" / "K417SKEM.DAT", "upper");
  p.Answers = {MsgAnswer::Ok};
  p.Expect("");
  BackUpToDiskette(m, p);
  EXPECT_EQ(Read(root / "A" / "K417SKEM.DAT"), "upper");
}

TEST_F(BackupTest, FailedCopyIsToldInTheCurrentLanguage) {
  // The directory is not empty, so neither a rename over it nor a plain remove can clear it away.
  fs::create_directories(root / "A" / "K417kamp.dat" / "inside");
  m.Language = 2;
  p.Answers = {MsgAnswer::Ok};
  p.Expect("Diese Dateien konnten nicht auf Laufwerk A: kopiert werden:\rK417kamp.dat");
  BackUpToDiskette(m, p);
  ASSERT_EQ(p.Messages.size(), 2u);
  EXPECT_EQ(p.Messages[1].Text, "Diese Dateien konnten nicht auf Laufwerk A: kopiert werden:\rK417kamp.dat");
}

// One file that cannot be copied does not end the backup: the others still arrive, and the closing
// box lists the failed name after a carriage return.
TEST_F(BackupTest, FailedCopyNamesTheFileAndKeepsTheOldCopy) {
  // A directory in the copy's place makes the replacement fail.
  fs::create_directories(root / "A" / "K417kamp.dat" / "inside");
  p.Answers = {MsgAnswer::Ok};
  p.Expect("These files could not be copied to drive A:\rK417kamp.dat");
  BackUpToDiskette(m, p);
  ASSERT_EQ(p.Messages.size(), 2u);
  EXPECT_EQ(p.Messages[1].Text, "These files could not be copied to drive A:\rK417kamp.dat");
  EXPECT_TRUE(p.Messages[1].Beep);
  EXPECT_TRUE(fs::exists(root / "A" / "K417kamp.dat" / "inside"));
  EXPECT_EQ(Read(root / "A" / "K417skem.dat"), "new skem.dat");
  for (const auto& name : DriveFiles()) EXPECT_NE(name[0], '.') << name;
}

// The round state is treated differently from the other files: if it cannot be copied, the backup
// gives up with the drive message and leaves no other file on the diskette.
TEST_F(BackupTest, FailedRoundStateCopyStopsTheBackup) {
  fs::create_directories(root / "A" / "K417rund.dat" / "inside");
  p.Answers = {MsgAnswer::Ok};
  p.Expect("Drive A:\\ not ready");
  BackUpToDiskette(m, p);
  ASSERT_EQ(p.Messages.size(), 2u);
  EXPECT_EQ(p.Messages[1].Text, "Drive A:\\ not ready");
  EXPECT_EQ(DriveFiles(), std::vector<std::string>{"K417rund.dat"});
}

}  // namespace
}  // namespace tavrock
