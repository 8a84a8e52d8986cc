// Runs a fuzz target over every file of the given directories (or the given
// files), each once: the regression corpus as an ordinary test. With
// "--mutations N" each input is also run in N mutated forms, made by a
// generator with a fixed seed, so the run is the same every time: a small
// fuzzing run for builds without libFuzzer. A broken property aborts inside
// the target; the input (and the mutation) is named first.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Bytes that matter to the tournament files: separators, quotes, digits,
// signs, the point, the file marker of the opening target.
constexpr char Interesting[] = ",\r\n\"0123456789-+.e @/x";

std::string Mutate(std::string s, std::mt19937& gen) {
  auto below = [&gen](std::size_t n) {
    return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(gen);
  };
  const int steps = 1 + static_cast<int>(below(4));
  for (int step = 0; step < steps; ++step) {
    const std::size_t at = below(s.size() + 1);
    switch (below(6)) {
      case 0:  // replace a byte
        if (at < s.size()) s[at] = Interesting[below(sizeof Interesting - 1)];
        break;
      case 1:  // insert a byte
        s.insert(at, 1, Interesting[below(sizeof Interesting - 1)]);
        break;
      case 2:  // delete a run
        if (at < s.size()) s.erase(at, 1 + below(std::min<std::size_t>(40, s.size() - at)));
        break;
      case 3:  // flip a bit
        if (at < s.size()) s[at] = static_cast<char>(s[at] ^ (1 << below(8)));
        break;
      case 4: {  // repeat a run elsewhere
        if (s.empty()) break;
        const std::size_t from = below(s.size());
        s.insert(at, s.substr(from, 1 + below(std::min<std::size_t>(60, s.size() - from))));
        break;
      }
      default:  // a number one greater or smaller
        for (std::size_t i = at; i < s.size(); ++i)
          if (s[i] >= '0' && s[i] <= '9') {
            s[i] = below(2) == 0 ? (s[i] == '9' ? '0' : static_cast<char>(s[i] + 1))
                                 : (s[i] == '0' ? '9' : static_cast<char>(s[i] - 1));
            break;
          }
        break;
    }
  }
  return s;
}

void Run(const std::string& bytes) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> inputs;
  int mutations = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--mutations" && i + 1 < argc) {
      mutations = std::stoi(argv[++i]);
      continue;
    }
    const std::filesystem::path arg = argv[i];
    if (std::filesystem::is_directory(arg)) {
      for (const auto& e : std::filesystem::directory_iterator(arg))
        if (e.is_regular_file()) inputs.push_back(e.path());
    } else {
      inputs.push_back(arg);
    }
  }
  std::sort(inputs.begin(), inputs.end());
  if (inputs.empty()) {
    std::fprintf(stderr, "no inputs\n");
    return 1;
  }
  std::mt19937 gen(20261226);
  for (const auto& path : inputs) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::fprintf(stderr, "%s\n", path.string().c_str());
    Run(bytes);
    for (int k = 1; k <= mutations; ++k) {
      const std::string mutated = Mutate(bytes, gen);
      std::fprintf(stderr, "%s, mutation %d\n", path.string().c_str(), k);
      Run(mutated);
    }
  }
  std::printf("%zu inputs run, %d mutations of each\n", inputs.size(), mutations);
  return 0;
}
