// tavrock-scenario FILE [--expected FILE] [--write-expected FILE] [--work DIR]
//
// Runs a scenario on the offscreen platform and prints its transcript. With
// --expected it compares the transcript with that file and fails at the
// first line that differs; --write-expected writes the transcript there.
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/qt/program_fonts.h"
#include "platform/qt/text_convert.h"
#include "scenario_runner.h"
#include "test_fonts.h"

namespace {

// The ok flag tells whether the file opened, so an empty file is a success with empty text. Binary
// mode keeps the line ends as they are.
std::string ReadFile(const std::string& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = static_cast<bool>(in);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Dropping the CR lets an expected file with CR LF line ends match a transcript with LF. A line
// end at the very end of the text adds no empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

int Usage() {
  std::cerr << "usage: tavrock-scenario FILE [--expected FILE] [--write-expected FILE] [--work DIR]\n";
  return 2;
}

}  // namespace

// Returns 0 on success, 1 when the transcript differs and 2 for wrong arguments or a run that
// fails.
int main(int argc, char** argv) {
  // Has to be set before the QApplication is made, since Qt picks its platform plugin there.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  std::string scenario, expected, writeExpected, work;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Moves i past the value, so the loop does not take it for the scenario's name.
    auto next = [&](std::string& target) {
      if (i + 1 >= argc) return false;
      target = argv[++i];
      return true;
    };
    if (arg == "--expected") {
      if (!next(expected)) return Usage();
    } else if (arg == "--write-expected") {
      if (!next(writeExpected)) return Usage();
    } else if (arg == "--work") {
      if (!next(work)) return Usage();
    } else if (scenario.empty()) {
      scenario = arg;
    } else {
      return Usage();
    }
  }
  if (scenario.empty()) return Usage();

  // Qt sees the program name alone and so leaves the runner's options be. It keeps a reference to
  // this variable, which must outlive app.
  int qtArgc = 1;
  tavrock::testing::PinTestFonts();
  QApplication app(qtArgc, argv);
  tavrock::UseProgramFonts();
  QCoreApplication::setApplicationName(QStringLiteral("Tavrock"));

  bool ok = false;
  std::string text = ReadFile(scenario, ok);
  if (!ok) {
    std::cerr << "cannot read " << scenario << "\n";
    return 2;
  }
  namespace fs = std::filesystem;
  bool ownWork = work.empty();
  if (ownWork) {
    // mkdtemp writes the chosen name over the X characters, hence the writable buffer with its own
    // terminator.
    std::string pattern = (fs::temp_directory_path() / "tavrock-scenario-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) {
      std::cerr << "cannot make a work directory\n";
      return 2;
    }
    work = buffer.data();
  } else {
    fs::create_directories(work);
  }
  std::string scenarioDir = fs::absolute(fs::path(scenario)).parent_path().string();

  tavrock::ScenarioResult result = tavrock::RunScenario(text, scenarioDir, work);
  if (ownWork) {
    // The error_code form does not throw, so a failed clean-up cannot lose the transcript. A
    // directory given with --work is kept.
    std::error_code ec;
    fs::remove_all(work, ec);
  }

  std::string transcript;
  // The program's texts are Windows-1252; the transcript is UTF-8.
  for (const std::string& line : result.Transcript)
    transcript += tavrock::ToQString(line).toUtf8().toStdString() + "\n";
  if (!writeExpected.empty()) {
    std::ofstream out(writeExpected, std::ios::binary);
    out << transcript;
  }
  // Tested before the comparison, so a failed run gives 2 even if its transcript would match.
  if (!result.Error.empty()) {
    std::cout << transcript;
    std::cerr << scenario << ": error: " << result.Error << "\n";
    return 2;
  }
  if (expected.empty()) {
    std::cout << transcript;
    return 0;
  }
  std::string want = ReadFile(expected, ok);
  if (!ok) {
    std::cerr << "cannot read " << expected << "\n";
    return 2;
  }
  std::vector<std::string> got = Lines(transcript), wanted = Lines(want);
  for (std::size_t i = 0; i < std::max(got.size(), wanted.size()); ++i) {
    const std::string g = i < got.size() ? got[i] : "<end of transcript>";
    const std::string w = i < wanted.size() ? wanted[i] : "<end of expected transcript>";
    if (g != w) {
      std::cout << transcript;
      std::cerr << scenario << ": transcript line " << (i + 1) << " differs\n  expected: " << w
                << "\n  actual:   " << g << "\n";
      return 1;
    }
  }
  return 0;
}
