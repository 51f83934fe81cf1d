#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
cd build
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
