/*
 * Changes the tie-break method in the setup file of a double's other tournament while the first
 * one is open, and checks that the open model stays as it was. Cases start from B200fast.dat as
 * the fixture saved it, or alter, rename or remove it first, then call GiveTiebreakMethodToPartner
 * and read the file back. Failures are judged by the message box they raise and by what is left on
 * disk.
 */
#include "core/tournament/partner_setup.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>

#include "core/files/atomic_file.h"
#include "core/files/setup_files.h"
#include "file_fixture.h"
#include "messages/message_names.h"
#include "messages/message_table.h"
#include "scripted_platform.h"
#include "tournament_builder.h"

namespace tavrock {
namespace {

using testing::FileSizeLimit;
using testing::Scoring;
using testing::TempDir;
using testing::TournamentBuilder;

// The first tournament A100 of a double open, its partner B200 on file.
class PartnerSetup : public ::testing::Test {
 protected:
  void SetUp() override {
    m.DataDir = dir.Path();
    Model partner;
    partner.DataDir = dir.Path();
    TournamentBuilder(partner, "B200", Scoring::PointConversion)
        .Name("Second")
        .Rounds(5)
        .SecondOfDouble("A100");
    ASSERT_TRUE(SaveSetup(partner, p));
    // Kept so that a test can build the expected file by changing one field of the record it was
    // written from.
    partnerSetup = partner.T.Setup;
    // A100 lives only in m and is not saved, so B200's setup is the one file in the directory.
    TournamentBuilder(m, "A100", Scoring::PointConversion).Name("First").Rounds(6).FirstOfDouble("B200");
    m.Language = 2;
  }
  SetupRecord PartnerOnFile() const {
    SetupRecord s;
    std::istringstream in(dir.Read("B200fast.dat"));
    ReadSetup(in, s);
    return s;
  }
  // Gives a record as its file text, so one comparison covers every field that is written.
  static std::string Text(const SetupRecord& s) {
    std::ostringstream out;
    WriteSetup(out, s);
    return out.str();
  }

  TempDir dir;
  Model m;
  ScriptedPlatform p;
  SetupRecord partnerSetup;
};

TEST_F(PartnerSetup, OnlyThePartnersMethodChanges) {
  const SetupRecord ownBefore = m.T.Setup;
  ASSERT_TRUE(GiveTiebreakMethodToPartner(m, p, WinPercentage));
  SetupRecord expected = partnerSetup;
  expected.TiebreakSystem = WinPercentage;
  EXPECT_EQ(dir.Read("B200fast.dat"), Text(expected));
  EXPECT_EQ(Text(m.T.Setup), Text(ownBefore));
  EXPECT_EQ(m.Language, 2);
  EXPECT_TRUE(p.Messages.empty());

  ASSERT_TRUE(GiveTiebreakMethodToPartner(m, p, SumOfRatios));
  EXPECT_EQ(PartnerOnFile().TiebreakSystem, SumOfRatios);
}

// The partner gets the method its own setup allows: without points for a
// won match win percentage cannot rank.
TEST_F(PartnerSetup, ThePartnersOwnSetupDecidesWhatItCanTake) {
  SetupRecord noMatchPoints = partnerSetup;
  noMatchPoints.MatchWonPoints = 0;
  dir.Write("B200fast.dat", Text(noMatchPoints));
  // The call succeeds although another method than the requested one is stored: WinPercentage is
  // asked for and SumOfRatios ends up on file.
  ASSERT_TRUE(GiveTiebreakMethodToPartner(m, p, WinPercentage));
  EXPECT_EQ(PartnerOnFile().TiebreakSystem, SumOfRatios);
}

TEST_F(PartnerSetup, AFileNamedInAnotherCaseIsRewrittenUnderItsName) {
  const std::string content = dir.Read("B200fast.dat");
  ASSERT_TRUE(RemoveFileAnyCase(dir.Path() + "B200fast.dat"));
  dir.Write("b200FAST.DAT", content);
  ASSERT_TRUE(GiveTiebreakMethodToPartner(m, p, WinPercentage));
  // A single name proves that the existing file was rewritten; on a case-sensitive file system a
  // second B200fast.dat could otherwise appear beside it.
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"b200FAST.DAT"});
  SetupRecord s;
  std::istringstream in(dir.Read("b200FAST.DAT"));
  ReadSetup(in, s);
  EXPECT_EQ(s.TiebreakSystem, WinPercentage);
}

TEST_F(PartnerSetup, AMissingFileIsToldAndNotMade) {
  ASSERT_TRUE(RemoveFileAnyCase(dir.Path() + "B200fast.dat"));
  p.Expect(GetMessage(MsgTournamentSetupNotFound, 2));
  EXPECT_FALSE(GiveTiebreakMethodToPartner(m, p, WinPercentage));
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text, GetMessage(MsgTournamentSetupNotFound, 2));
  EXPECT_EQ(p.Messages[0].Icon, MsgIcon::Exclamation);
  EXPECT_TRUE(p.Messages[0].Beep);
  EXPECT_FALSE(dir.Exists("B200fast.dat"));
}

TEST_F(PartnerSetup, AnUnreadableFileOrAFailedWriteLeavesTheFileAsItWas) {
  const std::string before = dir.Read("B200fast.dat");
  bool written = true;
  {
    // The inner block ends the limit before the file is read back. A setup text is longer than 20
    // bytes, so the write fails with EFBIG.
    FileSizeLimit limit(20);
    p.Expect(SystemErrorText(EFBIG));
    written = GiveTiebreakMethodToPartner(m, p, WinPercentage);
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(dir.Read("B200fast.dat"), before);
  EXPECT_EQ(p.MessageTexts(), std::vector<std::string>{SystemErrorText(EFBIG)});
  EXPECT_TRUE(p.Messages[0].Beep);

  p.Messages.clear();
  ASSERT_TRUE(RemoveFileAnyCase(dir.Path() + "B200fast.dat"));
  dir.MakeUnreadable("B200fast.dat");
  // EISDIR is the error for reading a directory as a file: the name exists but cannot be read,
  // which must not be reported as missing.
  p.Expect(SystemErrorText(EISDIR));  // the system's text, not "not found"
  EXPECT_FALSE(GiveTiebreakMethodToPartner(m, p, WinPercentage));
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_TRUE(p.Messages[0].Beep);
}

}  // namespace
}  // namespace tavrock
