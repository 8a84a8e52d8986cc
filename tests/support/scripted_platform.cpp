/*
 * Stands in for the user, printer, clock and random source: a prompt takes the front entry of its
 * queue, and the outcome goes to public records and, when Transcript is set, to text lines. A
 * prompt with an empty queue ends in Unscripted, which fails the test and throws; a message box
 * with only an OK button carries on instead. Entries leave in call order, so a test must queue
 * them in the order the code under test asks. At destruction or Reset, whatever Unused still lists
 * becomes failures.
 */
#include "scripted_platform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <exception>

#include "core/format_mask.h"

namespace tavrock {

namespace {
// There is no default case, so a compiler can warn about an enumerator left out; a value outside
// the cases falls through to the question mark.
const char* ButtonsName(MsgButtons b) {
  switch (b) {
    case MsgButtons::Ok:
      return "OK";
    case MsgButtons::OkCancel:
      return "OK/Cancel";
    case MsgButtons::YesNo:
      return "Yes/No";
    case MsgButtons::YesNoDefaultNo:
      return "Yes/No, default No";
    case MsgButtons::YesNoCancel:
      return "Yes/No/Cancel";
    case MsgButtons::RetryCancel:
      return "Retry/Cancel";
    case MsgButtons::AbortRetryIgnore:
      return "Abort/Retry/Ignore";
  }
  return "?";
}
const char* AnswerName(MsgAnswer a) {
  switch (a) {
    case MsgAnswer::Ok:
      return "OK";
    case MsgAnswer::Cancel:
      return "Cancel";
    case MsgAnswer::Yes:
      return "Yes";
    case MsgAnswer::No:
      return "No";
    case MsgAnswer::Retry:
      return "Retry";
    case MsgAnswer::Abort:
      return "Abort";
    case MsgAnswer::Ignore:
      return "Ignore";
  }
  return "?";
}
// Keeps a multi-line text on one transcript line: A, line feed, B becomes the four characters
// A\nB. Backslashes already in the text are not doubled, so the result is for reading and cannot
// be turned back reliably.
std::string OneLine(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}
}  // namespace

ScriptedPlatform::~ScriptedPlatform() { CheckUsedUp(); }

void ScriptedPlatform::Reset() {
  // Must come before the assignment, which empties the queues. The assignment also restores
  // Transcript, AutoOk, Clock and seed_ to their defaults, so a caller that wants a transcript has
  // to attach it again.
  CheckUsedUp();
  *this = ScriptedPlatform{};
}

void ScriptedPlatform::CheckUsedUp() const {
  // A test cut short (a fatal failure, an exception on its way out) leaves
  // its later answers unused: that says nothing new.
  if (std::uncaught_exceptions() > 0 || ::testing::Test::HasFatalFailure()) return;
  // Fail is not fatal, so every leftover is reported, not just the first.
  for (const std::string& item : Unused()) Fail("queued but never asked for: " + item);
}

void ScriptedPlatform::Fail(const std::string& what) {
  // ADD_FAILURE marks the test failed but returns, so callers carry on after it. With no test
  // running, nothing is reported.
  if (::testing::UnitTest::GetInstance()->current_test_info() != nullptr) ADD_FAILURE() << what;
}

void ScriptedPlatform::Unscripted(const std::string& what) {
  // Reported before the throw, so the test is failed even if the code under test catches the
  // exception.
  Fail(what);
  throw UnscriptedInteraction(what);
}

void ScriptedPlatform::Log(const std::string& line) {
  if (Transcript) Transcript->push_back(line);
}

void ScriptedPlatform::Expect(std::string question, MsgAnswer answer) {
  Answers.emplace_back(std::move(question), answer);
}

// Goes queue by queue, not in the order things were queued overall. Leftover RandomNumbers are not
// listed, so a test may queue more than it draws.
std::vector<std::string> ScriptedPlatform::Unused() const {
  std::vector<std::string> out;
  for (const ScriptedAnswer& a : Answers)
    out.push_back(std::string("answer ") + AnswerName(a.Answer) +
                  (a.Question ? " to \"" + OneLine(*a.Question) + "\"" : std::string(" to a message box")));
  for (const auto& input : Inputs)
    out.push_back("input " + (input ? "\"" + OneLine(*input) + "\"" : std::string("Cancel")));
  for (const auto& file : Files)
    out.push_back("file dialog answer " + (file ? *file : std::string("Cancel")));
  for (const auto& font : Fonts)
    out.push_back("font dialog answer " +
                  (font ? font->Name + " " + NumberText(font->Size) : std::string("Cancel")));
  for (bool print : Printers)
    out.push_back(std::string("print dialog answer ") + (print ? "Print" : "Cancel"));
  return out;
}

MsgAnswer ScriptedPlatform::MessageBox(const std::string& text, const std::string& title, MsgIcon icon,
                                       MsgButtons buttons, bool beep) {
  // Rings first, so the transcript has the beep line ahead of the message line, and Beeps counts
  // it too.
  if (beep) Beep();
  MsgAnswer answer = MsgAnswer::Ok;
  if (!Answers.empty()) {
    // Copied, because pop_front destroys the element and its question is still compared below.
    const ScriptedAnswer next = Answers.front();
    Answers.pop_front();
    answer = next.Answer;
    // A wrong question fails the test, yet the answer is used up and returned, so the code under
    // test runs on and later boxes take the answers after it.
    if (next.Question && *next.Question != text)
      Fail("message box \"" + OneLine(text) + "\" took the answer queued for \"" + OneLine(*next.Question) +
           "\"");
  } else if (buttons == MsgButtons::Ok) {
    // The user could only press OK: the test goes on, failed.
    if (!AutoOk) Fail("unscripted message box: " + OneLine(text));
  } else {
    // Throws, so the box reaches neither Messages nor the transcript; its text is in the failure
    // and the exception.
    Unscripted("unscripted message box: " + OneLine(text));
  }
  Messages.push_back({text, title, icon, buttons, beep, answer});
  Log("message [" + OneLine(title) + "] " + OneLine(text) + " (" + ButtonsName(buttons) + ") -> " +
      AnswerName(answer));
  return answer;
}

void ScriptedPlatform::Beep() {
  ++Beeps;
  Log("beep");
}

std::optional<std::string> ScriptedPlatform::InputBox(const std::string& prompt, const std::string& title,
                                                      const std::string& defaultText) {
  InputPrompts.push_back(prompt);
  // The prompt is recorded above even when this throws. An entry without a value means Cancel,
  // which differs from an entry holding an empty string.
  if (Inputs.empty()) Unscripted("unscripted input box: " + OneLine(prompt));
  auto answer = Inputs.front();
  Inputs.pop_front();
  Log("input [" + OneLine(title) + "] " + OneLine(prompt) + " default \"" + OneLine(defaultText) + "\" -> " +
      (answer ? "\"" + OneLine(*answer) + "\"" : std::string("Cancel")));
  return answer;
}

std::optional<std::string> ScriptedPlatform::OpenFileDialog(const std::string& title, const std::string&,
                                                            const std::string&) {
  FileDialogTitles.push_back(title);
  // Files serves both the open and the save dialog, so their answers must be queued in the order
  // the two are called.
  if (Files.empty()) Unscripted("unscripted file dialog: " + OneLine(title));
  auto answer = Files.front();
  Files.pop_front();
  Log("open file [" + OneLine(title) + "] -> " + (answer ? *answer : std::string("Cancel")));
  return answer;
}

std::optional<std::string> ScriptedPlatform::SaveFileDialog(const std::string& title, const std::string&,
                                                            const std::string&,
                                                            const std::string& defaultName) {
  FileDialogTitles.push_back(title);
  if (Files.empty()) Unscripted("unscripted save dialog: " + OneLine(title));
  auto answer = Files.front();
  Files.pop_front();
  Log("save file [" + OneLine(title) + "] default " + defaultName + " -> " +
      (answer ? *answer : std::string("Cancel")));
  return answer;
}

std::optional<PrinterFont> ScriptedPlatform::ChooseFixedPitchFont(const PrinterFont& initial) {
  if (Fonts.empty()) Unscripted("unscripted font dialog");
  auto answer = Fonts.front();
  Fonts.pop_front();
  Log("font dialog opens on " + initial.Name + " " + NumberText(initial.Size) + " -> " +
      (answer ? answer->Name + " " + NumberText(answer->Size) : std::string("Cancel")));
  return answer;
}

bool ScriptedPlatform::ChoosePrinter() {
  if (Printers.empty()) Unscripted("unscripted print dialog");
  bool answer = Printers.front();
  Printers.pop_front();
  Log(std::string("print dialog -> ") + (answer ? "Print" : "Cancel"));
  return answer;
}

std::string ScriptedPlatform::PrintPages(const PrinterFont& font, const std::vector<PrintedPage>& pages) {
  // The error stays set, so each later job is refused as well until the test clears it. A refused
  // job is not added to PrintJobs.
  if (!PrinterError.empty()) {
    Log("printer error: " + PrinterError);
    return PrinterError;
  }
  PrintJobs.push_back({font, pages});
  for (std::size_t i = 0; i < pages.size(); ++i) {
    Log("page " + std::to_string(i + 1));
    for (const auto& line : pages[i]) Log("| " + line);
  }
  return {};
}

void ScriptedPlatform::SetClipboardText(const std::string& text) {
  Clipboard = text;
  Log("clipboard: " + OneLine(text));
}

std::string ScriptedPlatform::ShortDate() {
  char buf[32];
  // Day first, zero-padded: day 5, month 3, year 2026 gives 05-03-2026.
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", Clock.Day, Clock.Month, Clock.Year);
  return buf;
}

std::string ScriptedPlatform::ShortTime() {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", Clock.Hour, Clock.Minute, Clock.Second);
  return buf;
}

double ScriptedPlatform::Random() {
  ++RandomCalls;
  // Scripted numbers leave seed_ alone, so they do not shift the generated sequence that follows
  // once the queue is empty.
  if (!RandomNumbers.empty()) {
    double r = RandomNumbers.front();
    RandomNumbers.pop_front();
    return r;
  }
  // splitmix64: deterministic numbers when a test scripts none
  seed_ += 0x9E3779B97F4A7C15ULL;
  unsigned long long z = seed_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  // The shift keeps the top 53 bits, which a double holds exactly, and the divisor is 2 to the
  // power 53. The largest result is therefore just below 1, and 1 itself is not returned.
  return static_cast<double>(z >> 11) / 9007199254740992.0;
}

std::vector<std::string> ScriptedPlatform::MessageTexts() const {
  std::vector<std::string> out;
  for (const auto& m : Messages) out.push_back(m.Text);
  return out;
}

}  // namespace tavrock
