#!/usr/bin/env bash
# Installs what is missing, builds, and plays: a window where there is a display; without one (and
# without arguments) a bot plays a quick match headless, ball by ball on the terminal.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"
echo "Building the game in build/ (the first build takes a few minutes)..." >&2
"$ROOT/scripts/build.sh" "$ROOT/build" --target cricket
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: a bot plays a two-over quick match (the game's log goes to build/autoplay.log)." >&2
  exec "$ROOT/build/cricket" --headless --match quick --overs 2 --autoplay 2>"$ROOT/build/autoplay.log"
fi
exec "$ROOT/build/cricket" "$@"
