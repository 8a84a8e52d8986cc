// Saves of several files as one: the steps stay out of sight until the
// commit, a failed step leaves every file as it was, a kill at any moment
// leaves the old files or the new ones once the intent is dealt with, and an
// intent left behind is carried out or dropped.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/files/atomic_file.h"
#include "file_fixture.h"

namespace tavrock {
namespace {

using testing::FileSizeLimit;
using testing::TempDir;

using Files = std::map<std::string, std::string>;

// The files of the directory by name, without the temporaries (their names
// begin with a dot) and directories; an empty intent file is no intent.
Files FilesOf(const TempDir& dir) {
  Files files;
  for (const auto& name : dir.Names()) {
    if (name.front() == '.' || !std::filesystem::is_regular_file(dir.Path() + name)) continue;
    const std::string content = dir.Read(name);
    if (name == SaveIntentFileName && content.empty()) continue;
    files[name] = content;
  }
  return files;
}

std::vector<std::string> Temporaries(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& name : dir.Names())
    if (name.front() == '.') names.push_back(name);
  return names;
}

void WriteAll(const TempDir& dir, const Files& files) {
  for (const auto& [name, content] : files) dir.Write(name, content);
}

TEST(FileSave, NothingChangesBeforeTheCommitButReadsSeeTheSteps) {
  TempDir dir;
  const Files before = {
      {"K417delt.dat", "old players\r\n"},
      {"K417kold.dat", "old backup\r\n"},
      {"K417qual.dat", "\"Cut with 8\""},  // its last line cut short
  };
  WriteAll(dir, before);
  {
    FileSave save(dir.Path());
    EXPECT_EQ(ReplaceFile(dir.Path() + "K417delt.dat", "new players\r\n"), "");
    EXPECT_EQ(ReplaceFile(dir.Path() + "K417fast.dat", "setup\r\n"), "");
    EXPECT_EQ(AppendToFile(dir.Path() + "K417qual.dat", "\"Cut cancelled\"\r\n"), "");
    EXPECT_TRUE(RemoveFileAnyCase(dir.Path() + "K417kold.dat"));
    EXPECT_EQ(FilesOf(dir), before);

    EXPECT_EQ(ReadWholeFile(dir.Path() + "K417delt.dat").Content, "new players\r\n");
    EXPECT_EQ(ReadWholeFile(dir.Path() + "k417FAST.DAT").Content, "setup\r\n");
    EXPECT_EQ(ReadWholeFile(dir.Path() + "K417qual.dat").Content, "\"Cut with 8\"\r\n\"Cut cancelled\"\r\n");
    EXPECT_EQ(ReadWholeFile(dir.Path() + "K417kold.dat").Status, ReadStatus::Missing);
    EXPECT_EQ(save.Commit(), "");
  }
  EXPECT_EQ(FilesOf(dir), (Files{
                              {"K417delt.dat", "new players\r\n"},
                              {"K417fast.dat", "setup\r\n"},
                              {"K417qual.dat", "\"Cut with 8\"\r\n\"Cut cancelled\"\r\n"},
                          }));
  EXPECT_TRUE(Temporaries(dir).empty());
}

TEST(FileSave, ALaterStepOnAFileTakesThePlaceOfTheEarlierOne) {
  TempDir dir;
  dir.Write("K417rund.dat", "old\r\n");
  dir.Write("K417bold.dat", "old\r\n");
  FileSave save(dir.Path());
  ReplaceFile(dir.Path() + "K417rund.dat", "1\r\n");
  ReplaceFile(dir.Path() + "K417rund.dat", "2");
  AppendToFile(dir.Path() + "K417rund.dat", "3\r\n");  // after a line cut short
  RemoveFileAnyCase(dir.Path() + "K417kold.dat");
  ReplaceFile(dir.Path() + "K417kold.dat", "k\r\n");
  AppendToFile(dir.Path() + "K417qual.dat", "a\r\n");
  AppendToFile(dir.Path() + "K417qual.dat", "b\r\n");
  ReplaceFile(dir.Path() + "K417bold.dat", "new\r\n");
  RemoveFileAnyCase(dir.Path() + "K417bold.dat");
  EXPECT_EQ(Temporaries(dir).size(), 2u);  // one for each file to replace; the append waits

  EXPECT_EQ(save.Commit(), "");
  EXPECT_EQ(FilesOf(dir), (Files{
                              {"K417kold.dat", "k\r\n"},
                              {"K417qual.dat", "a\r\nb\r\n"},
                              {"K417rund.dat", "2\r\n3\r\n"},
                          }));
  EXPECT_TRUE(Temporaries(dir).empty());
}

// Each case spoils one step after a first one went well: the step fails with
// the system's text, every later step fails with it without writing, and the
// commit changes no file.
TEST(FileSave, AFailedStepLeavesEveryFileAsItWas) {
  struct Case {
    const char* name;
    void (*spoil)(const TempDir&);
    std::string (*step)(const TempDir&);
    int error;
  };
  const Case cases[] = {
      {"the disk full", [](const TempDir&) {},
       [](const TempDir& d) {
         FileSizeLimit limit(10);
         return ReplaceFile(d.Path() + "K417kamp.dat", std::string(100, 'x'));
       },
       EFBIG},
      {"a directory under the name of the file to replace",
       [](const TempDir& d) { d.MakeUnreadable("K417kamp.dat"); },
       [](const TempDir& d) { return ReplaceFile(d.Path() + "K417kamp.dat", "m\r\n"); }, EISDIR},
      {"a directory under the name of the file to append to",
       [](const TempDir& d) { d.MakeUnreadable("K417qual.dat"); },
       [](const TempDir& d) { return AppendToFile(d.Path() + "K417qual.dat", "\"q\"\r\n"); }, EISDIR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteAll(dir, {{"K417delt.dat", "old players\r\n"}, {"K417rund.dat", "old state\r\n"}});
    c.spoil(dir);
    const Files before = FilesOf(dir);
    FileSave save(dir.Path());
    EXPECT_EQ(ReplaceFile(dir.Path() + "K417delt.dat", "new players\r\n"), "");
    EXPECT_FALSE(save.StepFailed());
    EXPECT_EQ(c.step(dir), SystemErrorText(c.error));
    EXPECT_TRUE(save.StepFailed());
    EXPECT_TRUE(InFailedSave(dir.Path() + "K417rund.dat"));
    EXPECT_EQ(ReplaceFile(dir.Path() + "K417rund.dat", "new state\r\n"), SystemErrorText(c.error));
    EXPECT_EQ(AppendToFile(dir.Path() + "K417delt.dat", "more\r\n"), SystemErrorText(c.error));
    EXPECT_EQ(save.Commit(), SystemErrorText(c.error));
    EXPECT_EQ(FilesOf(dir), before);
    EXPECT_TRUE(Temporaries(dir).empty());
  }
}

TEST(FileSave, ASaveLeftWithoutCommitChangesNothing) {
  TempDir dir;
  dir.Write("K417delt.dat", "old\r\n");
  {
    FileSave save(dir.Path());
    ReplaceFile(dir.Path() + "K417delt.dat", "new\r\n");
    AppendToFile(dir.Path() + "K417qual.dat", "\"x\"\r\n");
    RemoveFileAnyCase(dir.Path() + "K417delt.dat");
    ReplaceFile(dir.Path() + "K417fast.dat", "setup\r\n");
  }
  EXPECT_EQ(FilesOf(dir), (Files{{"K417delt.dat", "old\r\n"}}));
  EXPECT_TRUE(Temporaries(dir).empty());
  EXPECT_FALSE(InFailedSave(dir.Path() + "K417delt.dat"));
  EXPECT_EQ(ReplaceFile(dir.Path() + "K417delt.dat", "at once\r\n"), "");  // no save open any more
  EXPECT_EQ(dir.Read("K417delt.dat"), "at once\r\n");
}

// A save made while another is open joins it: only the outermost commits,
// and a step that fails in the inner one fails the whole.
TEST(FileSave, AnInnerSaveJoinsTheOuterOne) {
  TempDir dir;
  dir.Write("K417delt.dat", "old\r\n");
  {
    FileSave outer(dir.Path());
    {
      FileSave inner(dir.Path());
      ReplaceFile(dir.Path() + "K417delt.dat", "new\r\n");
      ReplaceFile(dir.Path() + "K417fast.dat", "setup\r\n");
      EXPECT_EQ(inner.Commit(), "");
    }
    EXPECT_EQ(FilesOf(dir), (Files{{"K417delt.dat", "old\r\n"}}));
    EXPECT_EQ(outer.Commit(), "");
  }
  EXPECT_EQ(FilesOf(dir), (Files{{"K417delt.dat", "new\r\n"}, {"K417fast.dat", "setup\r\n"}}));

  dir.MakeUnreadable("K417kamp.dat");
  {
    FileSave outer(dir.Path());
    ReplaceFile(dir.Path() + "K417delt.dat", "newer\r\n");
    {
      FileSave inner(dir.Path());
      ReplaceFile(dir.Path() + "K417kamp.dat", "m\r\n");
      EXPECT_EQ(inner.Commit(), SystemErrorText(EISDIR));
    }
    EXPECT_EQ(outer.Commit(), SystemErrorText(EISDIR));
  }
  EXPECT_EQ(dir.Read("K417delt.dat"), "new\r\n");
}

TEST(FileSave, FilesOfAnotherDirectoryAreWrittenAtOnce) {
  TempDir dir, other;
  FileSave save(dir.Path());
  EXPECT_EQ(ReplaceFile(other.Path() + "K417fast.dat", "setup\r\n"), "");
  EXPECT_EQ(AppendToFile(other.Path() + "K417qual.dat", "\"x\"\r\n"), "");
  EXPECT_EQ(other.Read("K417fast.dat"), "setup\r\n");
  EXPECT_EQ(other.Read("K417qual.dat"), "\"x\"\r\n");
  EXPECT_EQ(save.Commit(), "");
}

// A save of a replacement, an append and a removal, killed at each moment in
// turn. Its kill points: the replacement's temporary (1), the appended
// part's, written by the commit (2; a removal writes none), the intent (3),
// each step carried out (4 to 6) and the final sync (7). Until the intent is whole the files are the old
// ones; from then on the completion gives the new ones.
TEST(FileSave, AKillAtAnyMomentLeavesTheOldFilesOrTheNewOnes) {
  const Files before = {
      {"K417delt.dat", "old players\r\n"},
      {"K417kold.dat", "old backup\r\n"},
      {"K417qual.dat", "\"Cut with 8\"\r\n"},
  };
  const Files after = {
      {"K417delt.dat", "new players\r\n"},
      {"K417qual.dat", "\"Cut with 8\"\r\n\"Cut cancelled\"\r\n"},
  };
  const auto save = [](const std::string& dir) {
    FileSave s(dir);
    ReplaceFile(dir + "K417delt.dat", "new players\r\n");
    AppendToFile(dir + "K417qual.dat", "\"Cut cancelled\"\r\n");
    RemoveFileAnyCase(dir + "K417kold.dat");
    return s.Commit();
  };
  std::vector<bool> oldAt;  // by kill point: the old files after the completion
  for (int k = 1; k <= 20; ++k) {
    SCOPED_TRACE(k);
    TempDir dir;
    WriteAll(dir, before);
    int points = 0;
    SetKillPointForTests([&] { return ++points == k; });
    bool killed = false;
    try {
      EXPECT_EQ(save(dir.Path()), "");
    } catch (const SimulatedKill&) {
      killed = true;
    }
    SetKillPointForTests({});
    if (!killed) {
      EXPECT_EQ(FilesOf(dir), after);
      break;
    }
    EXPECT_EQ(CompleteInterruptedSave(dir.Path()), "");
    EXPECT_EQ(CompleteInterruptedSave(dir.Path()), "");  // nothing left to do
    RemoveStaleTemporaries(dir.Path(), {"K417"});
    EXPECT_TRUE(Temporaries(dir).empty());
    const Files found = FilesOf(dir);
    EXPECT_TRUE(found == before || found == after);
    oldAt.push_back(found == before);
  }
  EXPECT_EQ(oldAt, (std::vector<bool>{true, true, false, false, false, false, false}));
}

// An intent found in the directory, as a kill left it: one that is whole is
// carried out (a step whose temporary is gone was done before the kill; an
// append half done is done again from its start), one cut short while it was
// written is dropped with its temporaries.
TEST(FileSave, AnIntentLeftBehindIsCarriedOutOrDropped) {
  const std::string intent =
      "\"save\",3\r\n"
      "\"replace\",\".K417delt.dat.aaaaaa\",\"K417delt.dat\"\r\n"
      "\"append\",\".K417qual.dat.bbbbbb\",\"K417qual.dat\",7\r\n"
      "\"remove\",\"K417kold.dat\"\r\n"
      "\"end\",3\r\n";
  const Files before = {
      {"K417delt.dat", "old\r\n"},
      {"K417kold.dat", "backup\r\n"},
      {"K417qual.dat", "\"one\"\r\n"},
  };
  const Files after = {
      {"K417delt.dat", "new\r\n"},
      {"K417qual.dat", "\"one\"\r\n\"two\"\r\n"},
  };
  struct Case {
    const char* name;
    Files found;  // the directory as the kill left it, temporaries and intent included
    const Files& expected;
  };
  const Case cases[] = {
      {"whole, nothing done yet",
       {{"K417delt.dat", "old\r\n"},
        {"K417kold.dat", "backup\r\n"},
        {"K417qual.dat", "\"one\"\r\n"},
        {".K417delt.dat.aaaaaa", "new\r\n"},
        {".K417qual.dat.bbbbbb", "\"two\"\r\n"},
        {SaveIntentFileName, intent}},
       after},
      {"whole, the rename done and the append half done",
       {{"K417delt.dat", "new\r\n"},
        {"K417kold.dat", "backup\r\n"},
        {"K417qual.dat", "\"one\"\r\n\"tw"},
        {".K417qual.dat.bbbbbb", "\"two\"\r\n"},
        {SaveIntentFileName, intent}},
       after},
      {"whole, everything done but the intent emptied",
       {{"K417delt.dat", "new\r\n"},
        {"K417qual.dat", "\"one\"\r\n\"two\"\r\n"},
        {SaveIntentFileName, intent}},
       after},
      {"cut short while it was written",
       {{"K417delt.dat", "old\r\n"},
        {"K417kold.dat", "backup\r\n"},
        {"K417qual.dat", "\"one\"\r\n"},
        {".K417delt.dat.aaaaaa", "new\r\n"},
        {".K417qual.dat.bbbbbb", "\"two\"\r\n"},
        {SaveIntentFileName, intent.substr(0, intent.size() - 9)}},
       before},
      {"cut short in its first step",
       {{"K417delt.dat", "old\r\n"},
        {"K417kold.dat", "backup\r\n"},
        {"K417qual.dat", "\"one\"\r\n"},
        {".K417delt.dat.aaaaaa", "new\r\n"},
        {SaveIntentFileName, "\"save\",3\r\n\"replace\",\".K417delt.dat.aa"}},
       before},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteAll(dir, c.found);
    EXPECT_EQ(CompleteInterruptedSave(dir.Path()), "");
    RemoveStaleTemporaries(dir.Path(), {"K417"});
    EXPECT_EQ(FilesOf(dir), c.expected);
    EXPECT_TRUE(Temporaries(dir).empty());
    EXPECT_EQ(dir.Read(SaveIntentFileName), "");
  }
}

TEST(FileSave, NoIntentOrAnEmptyOneIsNothingToDo) {
  TempDir dir;
  dir.Write("K417delt.dat", "players\r\n");
  EXPECT_EQ(CompleteInterruptedSave(dir.Path()), "");
  dir.Write(SaveIntentFileName, "");
  EXPECT_EQ(CompleteInterruptedSave(dir.Path()), "");
  EXPECT_EQ(FilesOf(dir), (Files{{"K417delt.dat", "players\r\n"}}));
}

// A commit that failed part-way leaves its intent; the next save carries it
// out before it writes an intent of its own.
TEST(FileSave, TheNextSaveCompletesAnIntentLeftBehindFirst) {
  TempDir dir;
  WriteAll(dir, {{"K417delt.dat", "old\r\n"},
                 {".K417delt.dat.aaaaaa", "left behind\r\n"},
                 {SaveIntentFileName,
                  "\"save\",1\r\n\"replace\",\".K417delt.dat.aaaaaa\",\"K417delt.dat\"\r\n\"end\",1\r\n"}});
  {
    FileSave save(dir.Path());
    ReplaceFile(dir.Path() + "K417fast.dat", "setup\r\n");
    ReplaceFile(dir.Path() + "K417rund.dat", "state\r\n");
    EXPECT_EQ(save.Commit(), "");
  }
  EXPECT_EQ(FilesOf(dir), (Files{
                              {"K417delt.dat", "left behind\r\n"},
                              {"K417fast.dat", "setup\r\n"},
                              {"K417rund.dat", "state\r\n"},
                          }));
  EXPECT_TRUE(Temporaries(dir).empty());
}

}  // namespace
}  // namespace tavrock
