#pragma once
// A platform for tests: answers come from queues filled by the test, and
// everything the user would have seen is recorded. Strict: a box, dialog or
// input that has no queued answer fails the running test with its text (a
// box with only an OK button as well), and an answer still queued when the
// platform goes fails the test with the question it was meant for.
//
//   p.Expect(Text(MsgSwapOfTablesSaved));                  // an OK box with this text
//   p.Expect(Text(MsgPleaseConfirmDeletionOfMatch_89), MsgAnswer::No);
//   p.Answers.push_back(MsgAnswer::Yes);                   // the next box, whatever its text
//
// Outside a GoogleTest test (the scenario runner) nothing is reported; the
// runner checks Unused() and its transcript itself.

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace tavrock {

class UnscriptedInteraction : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ShownMessage {
  std::string Text;
  std::string Title;
  MsgIcon Icon = MsgIcon::None;
  MsgButtons Buttons = MsgButtons::Ok;
  bool Beep = false;
  MsgAnswer Answer = MsgAnswer::Ok;
};

// One queued answer to a message box. A bare answer fits whatever box comes
// next; one given with its question fits only a box showing that text.
struct ScriptedAnswer {
  ScriptedAnswer(MsgAnswer answer) : Answer(answer) {}  // implicit: Answers.push_back(MsgAnswer::Yes)
  ScriptedAnswer(std::string question, MsgAnswer answer) : Answer(answer), Question(std::move(question)) {}
  MsgAnswer Answer;
  std::optional<std::string> Question;
};

struct PrintJobRecord {
  PrinterFont Font;
  std::vector<PrintedPage> Pages;
};

class ScriptedPlatform : public Platform {
 public:
  ScriptedPlatform() = default;
  ScriptedPlatform(const ScriptedPlatform&) = delete;
  ~ScriptedPlatform() override;
  // Checks what was queued and never asked for, as the destructor does, and
  // starts afresh: for a table of cases that shares one platform.
  void Reset();

  // Queues.
  std::deque<ScriptedAnswer> Answers;
  std::deque<std::optional<std::string>> Inputs;
  std::deque<std::optional<std::string>> Files;
  std::deque<std::optional<PrinterFont>> Fonts;
  std::deque<bool> Printers;
  std::deque<double> RandomNumbers;  // when empty, a fixed-seed generator serves
  std::string PrinterError;          // returned by PrintPages when set
  // A box with only an OK button is answered OK unasked: for the scenario
  // runner, whose transcript shows every box.
  bool AutoOk = false;

  // Queues the answer to the box that shows exactly `question`.
  void Expect(std::string question, MsgAnswer answer = MsgAnswer::Ok);
  // What was queued and never asked for, one item each.
  std::vector<std::string> Unused() const;

  // What was shown.
  std::vector<ShownMessage> Messages;
  std::vector<std::string> InputPrompts;
  std::vector<std::string> FileDialogTitles;
  std::vector<PrintJobRecord> PrintJobs;
  std::string Clipboard;
  int Beeps = 0;  // beeps including those that came with a message box
  int HourglassDepth = 0;
  int RandomCalls = 0;

  DateTimeValue Clock{2026, 12, 20, 14, 30, 0};
  std::string DriveA = "/nonexistent-drive-a/";
  bool DriveAPresentFlag = false;
  char Decimal = '.';

  // An optional hook that sees every event as one transcript line.
  std::vector<std::string>* Transcript = nullptr;

  MsgAnswer MessageBox(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons,
                       bool beep) override;
  void Beep() override;
  std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) override;
  std::optional<std::string> OpenFileDialog(const std::string& title, const std::string& filter,
                                            const std::string& initialDir) override;
  std::optional<std::string> SaveFileDialog(const std::string& title, const std::string& filter,
                                            const std::string& initialDir,
                                            const std::string& defaultName) override;
  std::optional<PrinterFont> ChooseFixedPitchFont(const PrinterFont& initial) override;
  bool ChoosePrinter() override;
  std::string PrintPages(const PrinterFont& font, const std::vector<PrintedPage>& pages) override;
  void SetClipboardText(const std::string& text) override;
  void BeginHourglass() override { ++HourglassDepth; }
  void EndHourglass() override { --HourglassDepth; }
  DateTimeValue Now() override { return Clock; }
  std::string ShortDate() override;
  std::string ShortTime() override;
  char DecimalSign() override { return Decimal; }
  void Randomize() override {}
  double Random() override;
  std::string DriveADir() override { return DriveA; }
  bool DriveAPresent() override { return DriveAPresentFlag; }

  // Texts of the message boxes shown so far, in order.
  std::vector<std::string> MessageTexts() const;

 private:
  ScriptedPlatform& operator=(const ScriptedPlatform&) = default;
  void CheckUsedUp() const;
  void Log(const std::string& line);
  // Fails the running GoogleTest test, if one runs.
  static void Fail(const std::string& what);
  // Fails the test and throws: a dialog nobody scripted has no answer.
  [[noreturn]] static void Unscripted(const std::string& what);
  unsigned long long seed_ = 12345;
};

}  // namespace tavrock
