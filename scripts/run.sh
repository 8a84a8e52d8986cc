#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the program.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/scripts/deps.sh"
tavrock_install_deps

build="$here/build/release"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVROCK_BUILD_TESTS=OFF -DTAVROCK_BUILD_BENCH=OFF
cmake --build "$build" --parallel "$(nproc)" --target tavrock
exec "$build/src/app/tavrock" "$@"
