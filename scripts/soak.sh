#!/usr/bin/env bash
# Plays TICKS ticks of a headless game with scripted random input in the
# sanitizer build (build-check/), checking the world's invariants after
# every tick:  bash scripts/soak.sh TICKS [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
ticks=${1:?usage: scripts/soak.sh TICKS [SEED]}
seed=${2:-1}
cmake -S . -B build-check -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON \
  -DKESTROV_SANITIZE=ON -DKESTROV_BUILD_BENCH=OFF >/dev/null
cmake --build build-check --parallel --target kestrov_soak
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
# Qt and fontconfig keep caches to the end of the process: leaks are not ours to report.
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1
cd build-check/bin
exec ./kestrov_soak "$ticks" "$seed"
