// The ratings update at its limits: a ratings file of the largest size taken
// (557,022 bytes, some 40,000 records in random order) read, decoded,
// checked, and matched against 998 enrolled players and 998 pre-registrations.
//
//   ParseRatingsFile   the file's text into records (probes, decoder, checks)
//   ApplyRatings       the sorter's lists filled, every player matched
//   Both               what the command does between its questions and its saves

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

#include "bench_fixture.h"
#include "core/model.h"
#include "players/ratings_update.h"

namespace tavrock {
namespace {

// Member numbers 10000000.. in random order, ratings 1000..3000; every
// player's and pre-registration's number is among them.
std::string LargestFile() {
  std::mt19937 gen(20261226);
  std::string file;
  for (int i = 0;; ++i) {
    char line[32];
    std::snprintf(line, sizeof line, "%d,%d\r\n", 10000000 + i, 1000 + (i * 7) % 2001);
    if (file.size() + std::string(line).size() > MaxRatingsFileBytes) break;
    file += line;
  }
  // Shuffle the lines so that the sorter cannot append at its end.
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = file.find('\n'); end != std::string::npos; end = file.find('\n', start)) {
    lines.push_back(file.substr(start, end + 1 - start));
    start = end + 1;
  }
  std::shuffle(lines.begin(), lines.end(), gen);
  std::string shuffled;
  for (const std::string& l : lines) shuffled += l;
  return shuffled;
}

void MakeField(Model& m) {
  bench::MakeTournament(m, PlayerCapacity, 8, "/nonexistent/");
  m.T.Setup.Sanctioned = 1;
  for (int i = 1; i <= PlayerCapacity; ++i)
    m.T.Players[static_cast<std::size_t>(i)].MemberNo = std::to_string(10000000 + 37 * i);
  m.T.PreRegs.assign(1, PreRegRecord{});
  for (int i = 1; i <= PlayerCapacity; ++i)
    m.T.PreRegs.push_back({"Pre", 1600, 0, std::to_string(10000001 + 37 * i), 0});
  m.T.PreRegCount = PlayerCapacity;
}

void BM_ParseRatingsFile(benchmark::State& state) {
  const std::string bytes = LargestFile();
  for (auto _ : state) {
    const RatingsFile file = ParseRatingsFile(bytes);
    if (file.Problem != RatingsFileProblem::None) {
      state.SkipWithError("the file was refused");
      return;
    }
    benchmark::DoNotOptimize(file.Records.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ParseRatingsFile)->Unit(benchmark::kMillisecond);

void BM_ApplyRatings(benchmark::State& state) {
  const RatingsFile file = ParseRatingsFile(LargestFile());
  Model m;
  MakeField(m);
  for (auto _ : state) {
    const RatingsApplied applied = ApplyRatings(m, file);
    if (applied.Enrolled != PlayerCapacity || applied.PreRegs != PlayerCapacity) {
      state.SkipWithError("not every player was matched");
      return;
    }
  }
  state.counters["records"] = static_cast<double>(file.Records.size());
}
BENCHMARK(BM_ApplyRatings)->Unit(benchmark::kMillisecond);

void BM_ReadMatchAndApply(benchmark::State& state) {
  const std::string bytes = LargestFile();
  Model m;
  MakeField(m);
  for (auto _ : state) {
    const RatingsApplied applied = ApplyRatings(m, ParseRatingsFile(bytes));
    benchmark::DoNotOptimize(applied.Enrolled);
  }
}
BENCHMARK(BM_ReadMatchAndApply)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrock

BENCHMARK_MAIN();
