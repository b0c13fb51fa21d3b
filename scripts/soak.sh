#!/usr/bin/env bash
# The long run kept out of scripts/test.sh: a hundred bot-played matches in one process (no crash,
# no hang, flat memory, a store that agrees with the play). Builds the game in build-test first.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build-test"
"$ROOT/scripts/install-deps.sh"
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target cricket
exec bash "$ROOT/tests/e2e/autoplay_soak.sh" "$BUILD/cricket" "$BUILD/e2e-data/autoplay_soak"
