#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a release
# build, and a debug build under AddressSanitizer and UndefinedBehaviorSanitizer
# that stops at the first error.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=${PEMO_JOBS:-$(nproc)}

echo "== release build"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$jobs"
(cd build/release && ctest --output-on-failure -j "$jobs")

echo "== debug build with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPEMO_SANITIZE=ON \
  -DPEMO_BENCHMARKS=OFF -DPEMO_HEADER_CHECK=OFF >/dev/null
cmake --build build/asan -j "$jobs"
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
(cd build/asan && ctest --output-on-failure -j "$jobs")
