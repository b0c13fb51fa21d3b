#!/usr/bin/env bash
# Installs what is missing, builds, and plays: a window where there is a display, else a headless run.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"
cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$ROOT/build" --target cricket -j"$(nproc)" >/dev/null
exec "$ROOT/build/cricket" "$@"
