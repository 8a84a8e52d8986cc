#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs them.
#
#   scripts/fuzz.sh                  # builds them and runs each once over its corpus
#   scripts/fuzz.sh opening 600      # fuzzes one target for 600 seconds
#   scripts/fuzz.sh opening 600 -jobs=4 -workers=4   # more libFuzzer options follow
#
# Targets: item_reader, setup_files, opening. New inputs are kept in
# build/fuzz/corpus/TARGET, a failing input in build/fuzz/crash-* (see
# tests/fuzz/README.md for adding it to the regression corpus).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/scripts/deps.sh"
tavrock_packages+=(clang libclang-rt-14-dev)
tavrock_install_deps

build="${TAVROCK_FUZZ_BUILD:-$here/build/fuzz}"
targets=(item_reader setup_files opening)
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAVROCK_SANITIZE=ON -DTAVROCK_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel 6 --target "${targets[@]/%/_fuzzer}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
if [ $# -eq 0 ]; then
  # Each input of the corpus once; new inputs (none are made) go to a
  # directory of their own, not into the corpus.
  scratch="$(mktemp -d)"
  trap 'rm -rf "$scratch"' EXIT
  for t in "${targets[@]}"; do
    "$build/tests/fuzz/${t}_fuzzer" -runs=0 "$scratch" "$here/tests/fuzz/corpus/$t" 2>&1 | tail -n 1
  done
  exit 0
fi

target="$1"
seconds="${2:-60}"
shift $(($# < 2 ? $# : 2))
mkdir -p "$build/corpus/$target"
cd "$build"
exec "$build/tests/fuzz/${target}_fuzzer" -max_total_time="$seconds" -artifact_prefix="$build/" "$@" \
  "$build/corpus/$target" "$here/tests/fuzz/corpus/$target"
