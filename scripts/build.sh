#!/usr/bin/env bash
# Configures and builds Kestrovan into build/ (shared by play.sh and test.sh).
# A fresh machine builds everything once, so each library and test program
# is compiled as a few unity sources (much faster from cold); for day-to-day
# work, where one edited file should rebuild alone, pass
# -DCMAKE_UNITY_BUILD=OFF (extra arguments go to cmake).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON "$@" >/dev/null
cmake --build build --parallel
