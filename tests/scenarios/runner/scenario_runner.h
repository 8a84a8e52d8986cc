#pragma once
// The scenario runner: drives the real main window on the offscreen
// platform with the scripted platform layer, line by line, and writes a
// transcript of everything the user would have seen. tests/scenarios/README.md
// gives the syntax.

#include <memory>
#include <string>
#include <vector>

namespace tavrock {

struct ScenarioResult {
  std::vector<std::string> Transcript;
  // Empty when every line ran; else "line N: what went wrong".
  std::string Error;
};

// Runs the scenario text. `scenarioDir` is where "copy" finds its sources;
// `workDir` is where the program directories are made (it must exist).
ScenarioResult RunScenario(const std::string& text, const std::string& scenarioDir,
                           const std::string& workDir);

}  // namespace tavrock
