#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test. Exits non-zero on failure.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/scripts/deps.sh"
tavrock_install_deps

# Every tracked source follows .clang-format; a drift fails the run.
if ! (cd "$here" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror); then
  echo "Sources drift from .clang-format: run clang-format -i on the files named above." >&2
  exit 1
fi

build="${TAVROCK_TEST_BUILD:-$here/build/test}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVROCK_SANITIZE=ON
cmake --build "$build" --parallel "$(nproc)"

# The libFuzzer targets build with clang: built and run over their corpus
# where clang and its libFuzzer are installed (scripts/fuzz.sh installs them
# and fuzzes longer).
if command -v clang++ >/dev/null 2>&1 && [ -f "$(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a)" ]; then
  bash "$here/scripts/fuzz.sh"
else
  echo "clang++ not found: the libFuzzer targets were not built (scripts/fuzz.sh installs clang)."
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600

