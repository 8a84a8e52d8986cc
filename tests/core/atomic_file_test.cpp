#include "core/files/atomic_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "file_fixture.h"

namespace tavrock {

using testing::FileSizeLimit;
using testing::TempDir;

TEST(AtomicFile, ReplaceCreatesAndReplacesWhole) {
  TempDir dir;
  EXPECT_EQ(ReplaceFile(dir.Path() + "K417fast.dat", "first\r\n"), "");
  EXPECT_EQ(dir.Read("K417fast.dat"), "first\r\n");
  EXPECT_EQ(ReplaceFile(dir.Path() + "K417fast.dat", "2\r\n"), "");
  EXPECT_EQ(dir.Read("K417fast.dat"), "2\r\n");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"K417fast.dat"});  // no temporary left
}

TEST(AtomicFile, FailedWriteLeavesTheOldFileWhole) {
  TempDir dir;
  dir.Write("K417delt.dat", "old players\r\n");
  std::string error;
  {
    FileSizeLimit limit(1000);
    error = ReplaceFile(dir.Path() + "K417delt.dat", std::string(100000, 'x'));
  }
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(error, SystemErrorText(EFBIG));
  EXPECT_EQ(dir.Read("K417delt.dat"), "old players\r\n");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"K417delt.dat"});
}

TEST(AtomicFile, WriteIntoMissingDirectoryReportsTheSystemText) {
  TempDir dir;
  EXPECT_EQ(ReplaceFile(dir.Path() + "nowhere/K417fast.dat", "x"), SystemErrorText(ENOENT));
}

TEST(AtomicFile, FindsFilesWhateverTheCase) {
  TempDir dir;
  dir.Write("K417FAST.DAT", "upper");
  EXPECT_EQ(FindFileAnyCase(dir.Path(), "K417fast.dat"), "K417FAST.DAT");
  EXPECT_EQ(FindFileAnyCase(dir.Path(), "K418fast.dat"), "");
  EXPECT_EQ(ResolvePathAnyCase(dir.Path() + "k417fast.dat"), dir.Path() + "K417FAST.DAT");
  const FileReadResult r = ReadWholeFile(dir.Path() + "K417fast.dat");
  EXPECT_EQ(r.Status, ReadStatus::Ok);
  EXPECT_EQ(r.Content, "upper");
}

TEST(AtomicFile, WritingUsesTheGivenNameAndDropsTheOtherCase) {
  TempDir dir;
  dir.Write("K417FAST.DAT", "old");
  EXPECT_EQ(ReplaceFile(dir.Path() + "K417fast.dat", "new"), "");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"K417fast.dat"});
  EXPECT_EQ(dir.Read("K417fast.dat"), "new");
}

TEST(AtomicFile, ReadTellsMissingFromUnreadable) {
  TempDir dir;
  EXPECT_EQ(ReadWholeFile(dir.Path() + "K417delt.dat").Status, ReadStatus::Missing);
  dir.MakeUnreadable("K417delt.dat");
  const FileReadResult r = ReadWholeFile(dir.Path() + "K417delt.dat");
  EXPECT_EQ(r.Status, ReadStatus::Failed);
  EXPECT_FALSE(r.ErrorText.empty());
}

TEST(AtomicFile, AppendAddsToTheEnd) {
  TempDir dir;
  EXPECT_EQ(AppendToFile(dir.Path() + "K417qual.dat", "a\r\n"), "");
  EXPECT_EQ(AppendToFile(dir.Path() + "K417qual.dat", "b\r\n"), "");
  EXPECT_EQ(dir.Read("K417qual.dat"), "a\r\nb\r\n");
}

// An append starts on a line of its own whatever the end of the file: after
// a line cut short (no line end) a CR LF goes first, after CR LF, LF or CR
// alone nothing does.
TEST(AtomicFile, AppendStartsOnALineOfItsOwn) {
  struct Case {
    const char* before;  // nullptr: no file
    const char* after;
  };
  const Case cases[] = {
      {nullptr, "\"x\"\r\n"},
      {"", "\"x\"\r\n"},
      {"\"a\"\r\n", "\"a\"\r\n\"x\"\r\n"},
      {"\"a\"\n", "\"a\"\n\"x\"\r\n"},
      {"\"a\"\r", "\"a\"\r\"x\"\r\n"},
      {"\"a\"", "\"a\"\r\n\"x\"\r\n"},
      {"\"a\"  ", "\"a\"  \r\n\"x\"\r\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    if (c.before) dir.Write("K417qual.dat", c.before);
    EXPECT_EQ(AppendToFile(dir.Path() + "K417qual.dat", "\"x\"\r\n"), "") << (c.before ? c.before : "(none)");
    EXPECT_EQ(dir.Read("K417qual.dat"), c.after) << (c.before ? c.before : "(none)");
  }
}

// A write that fails part-way takes back what it wrote, so the next append
// does not join a line cut short; a file it created is gone again.
TEST(AtomicFile, AFailedAppendLeavesTheFileAsItWas) {
  TempDir dir;
  dir.Write("K417delt.dat", "\"a\"\r\n");
  const std::string line = "\"" + std::string(100, 'x') + "\"\r\n";
  std::string toOld, toNew;
  {
    FileSizeLimit limit(50);
    toOld = AppendToFile(dir.Path() + "K417delt.dat", line);
    toNew = AppendToFile(dir.Path() + "K417qual.dat", line);
  }
  EXPECT_EQ(toOld, SystemErrorText(EFBIG));
  EXPECT_EQ(toNew, SystemErrorText(EFBIG));
  EXPECT_EQ(dir.Read("K417delt.dat"), "\"a\"\r\n");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"K417delt.dat"});
}

TEST(AtomicFile, RemoveTakesEveryCase) {
  TempDir dir;
  dir.Write("K417KOLD.DAT", "x");
  EXPECT_TRUE(RemoveFileAnyCase(dir.Path() + "K417kold.dat"));
  EXPECT_FALSE(RemoveFileAnyCase(dir.Path() + "K417kold.dat"));
  EXPECT_TRUE(dir.Names().empty());
}

// What an interrupted ReplaceFile leaves is "." + name + "." + six letters
// or digits; only those of the given names go, whatever their case.
TEST(AtomicFile, StaleTemporariesOfTheGivenNamesAreRemoved) {
  TempDir dir;
  const std::vector<std::string> stale = {".K417kamp.dat.Ab12Cd", ".k417FAST.DAT.000000",
                                          ".K417delt.pre.zzzzzz"};
  const std::vector<std::string> kept = {
      ".K417kamp.dat.Ab12C",   // five characters
      ".K417kamp.dat.Ab12C-",  // not a letter or digit
      ".A100kamp.dat.Ab12Cd",  // another tournament's
      ".K417.Ab12Cd",          // the code alone names no file
      "K417kamp.dat",         ".K417kamp.dat",
  };
  for (const auto& name : stale) dir.Write(name, "cut short");
  for (const auto& name : kept) dir.Write(name, "keep");
  std::filesystem::create_directory(dir.Path() + ".K417elim.dat.abcdef");

  EXPECT_EQ(RemoveStaleTemporaries(dir.Path(), {"K417"}), 3);
  for (const auto& name : stale) EXPECT_FALSE(dir.Exists(name)) << name;
  for (const auto& name : kept) EXPECT_EQ(dir.Read(name), "keep") << name;
  EXPECT_TRUE(dir.Exists(".K417elim.dat.abcdef"));
  EXPECT_EQ(RemoveStaleTemporaries(dir.Path() + "missing/", {"K417"}), 0);
}

}  // namespace tavrock
