#pragma once
// A platform for tests: answers come from queues filled by the test, and
// everything the user would have seen is recorded. A box, dialog or input
// that has no queued answer throws UnscriptedInteraction naming its text.

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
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

struct PrintJobRecord {
  PrinterFont Font;
  std::vector<PrintedPage> Pages;
};

class ScriptedPlatform : public Platform {
 public:
  // Queues. A message box with only an OK button needs no queued answer
  // unless AutoOk is false.
  std::deque<MsgAnswer> Answers;
  std::deque<std::optional<std::string>> Inputs;
  std::deque<std::optional<std::string>> Files;
  std::deque<std::optional<PrinterFont>> Fonts;
  std::deque<bool> Printers;
  std::deque<double> RandomNumbers;  // when empty, a fixed-seed generator serves
  std::string PrinterError;          // returned by PrintPages when set
  bool AutoOk = true;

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
  void Log(const std::string& line);
  unsigned long long seed_ = 12345;
};

}  // namespace tavrock
