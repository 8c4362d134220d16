#!/usr/bin/env bash
# Installs what is missing, builds the module and the test host, and lets the
# test host read and process a submission envelope (by default the bundled
# one-block example), printing every finding and the result code.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The build's progress goes to stderr, so that stdout holds the findings alone.
echo "run: building the module and the test host in build/release" >&2
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "${PEMO_JOBS:-$(nproc)}" --target pemo_2023 pemo_testhost >&2
if [ $# -eq 0 ]; then
  set -- --manufacturer 74931 examples/pemo_2023_ein_block.xml
fi
exec build/release/pemo_testhost check "$@"
