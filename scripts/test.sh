#!/usr/bin/env bash
# Installs what is missing, builds everything in its own folder and runs every test.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build-test"
"$ROOT/scripts/install-deps.sh"
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
export SDL_AUDIODRIVER=dummy
cd "$BUILD" && ctest --output-on-failure -j"$(nproc)"
