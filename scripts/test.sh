#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs every test headless
# (a short soak of scripted play included): first in the normal build, then
# the rules and screens tests again with the address and undefined-
# behaviour sanitizers (build-check/: only the test programs, each run
# whole), which turn memory faults that only sometimes show into failures
# every time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
(cd build && ctest --output-on-failure --parallel "$(nproc)" --timeout 300)

cmake -S . -B build-check -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON \
  -DKESTROV_SANITIZE=ON -DKESTROV_BUILD_BENCH=OFF >/dev/null
cmake --build build-check --parallel --target kestrov_checks
# Qt and fontconfig keep caches to the end of the process: leaks are not ours to report.
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1
(cd build-check && ctest --output-on-failure --parallel "$(nproc)" --timeout 600)
