/*
 * Runs WriteFileOrSayWhy against a real temporary directory and a scripted platform that records
 * messages and beeps. A write that succeeds must replace the content in silence; one that fails
 * must leave the old content in place and report the system's own error text.
 */
#include "core/files/write_file.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "core/files/atomic_file.h"
#include "file_fixture.h"
#include "scripted_platform.h"

namespace tavrock {
namespace {

using testing::FileSizeLimit;
using testing::TempDir;

TEST(WriteFileOrSayWhy, WritesTheFileWholeAndShowsNothing) {
  TempDir dir;
  Model m;
  ScriptedPlatform p;
  dir.Write("K417fast.dat", "old");
  EXPECT_TRUE(WriteFileOrSayWhy(m, p, dir.Path() + "K417fast.dat", "new\r\n"));
  EXPECT_EQ(dir.Read("K417fast.dat"), "new\r\n");
  EXPECT_TRUE(p.Messages.empty());
  EXPECT_EQ(p.Beeps, 0);
}

// A failed write keeps the old file and says why: a beep, the system's text
// under the program title, OK.
TEST(WriteFileOrSayWhy, AFailedWriteKeepsTheOldFileAndShowsTheSystemsText) {
  TempDir dir;
  Model m;
  ScriptedPlatform p;
  dir.Write("K417fast.dat", "old");
  bool written = true;
  {
    // 100 bytes against a limit of 10 make the write fail with EFBIG. The block ends the limit's
    // lifetime before the checks below; the result is declared outside it and starts as true, so
    // that the call itself has to turn it false.
    FileSizeLimit limit(10);
    p.Expect(SystemErrorText(EFBIG));
    written = WriteFileOrSayWhy(m, p, dir.Path() + "K417fast.dat", std::string(100, 'x'));
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(dir.Read("K417fast.dat"), "old");
  ASSERT_EQ(p.Messages.size(), 1u);
  EXPECT_EQ(p.Messages[0].Text, SystemErrorText(EFBIG));
  EXPECT_EQ(p.Messages[0].Title, m.ProgramTitle);
  EXPECT_EQ(p.Messages[0].Buttons, MsgButtons::Ok);
  EXPECT_TRUE(p.Messages[0].Beep);

  p.Messages.clear();
  p.Expect(SystemErrorText(ENOENT));
  EXPECT_FALSE(WriteFileOrSayWhy(m, p, dir.Path() + "missing/K417fast.dat", "new"));
  EXPECT_EQ(p.MessageTexts(), std::vector<std::string>{SystemErrorText(ENOENT)});
}

}  // namespace
}  // namespace tavrock
