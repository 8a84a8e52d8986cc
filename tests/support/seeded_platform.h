#pragma once
// Seeded random numbers for property tests and benchmarks, and a platform
// that shows nothing.
//
//   SeededPlatform p(20261220);           // quiet: every box OK, every dialog cancelled
//   Seeded<ScriptedPlatform> sp(seed);    // records what was shown, as in other tests
//   const int k = p.Below(6);             // 0..5 from the same sequence as p.Random()

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace tavrock::testing {

// Base with Random() drawn from a generator seeded with `seed`: the same
// seed gives the same numbers on every run.
template <typename Base>
class Seeded : public Base {
 public:
  explicit Seeded(std::uint64_t seed = 1) : gen_(seed) {}
  double Random() override { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }
  // A whole number 0..n-1 from the same sequence.
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }

 private:
  std::mt19937_64 gen_;
};

// Answers every box with OK (a full player file shows the capacity message
// at each opening), cancels every dialog, prints nothing, records nothing.
class QuietPlatform : public Platform {
 public:
  MsgAnswer MessageBox(const std::string&, const std::string&, MsgIcon, MsgButtons, bool) override {
    return MsgAnswer::Ok;
  }
  void Beep() override {}
  std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> OpenFileDialog(const std::string&, const std::string&,
                                            const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> SaveFileDialog(const std::string&, const std::string&, const std::string&,
                                            const std::string&) override {
    return std::nullopt;
  }
  std::optional<PrinterFont> ChooseFixedPitchFont(const PrinterFont&) override { return std::nullopt; }
  bool ChoosePrinter() override { return false; }
  std::string PrintPages(const PrinterFont&, const std::vector<PrintedPage>&) override { return {}; }
  void SetClipboardText(const std::string&) override {}
  void BeginHourglass() override {}
  void EndHourglass() override {}
  DateTimeValue Now() override { return {}; }
  std::string ShortDate() override { return "20.12.2026"; }
  std::string ShortTime() override { return "14:30"; }
  char DecimalSign() override { return '.'; }
  void Randomize() override {}
  double Random() override { return 0.0; }
  std::string DriveADir() override { return "/nonexistent/"; }
  bool DriveAPresent() override { return false; }
};

using SeededPlatform = Seeded<QuietPlatform>;

}  // namespace tavrock::testing
