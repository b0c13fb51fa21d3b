#!/usr/bin/env bash
# The real binary in a 1280x720 window under Xvfb with software OpenGL: the splash is tapped away,
# and the menu's screenshot has the window's size, shows a picture rather than a flat colour, and
# every control the UI lists stands out from what is around it.
set -euo pipefail
bin="$1" dir="$2"
here="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$dir" && mkdir -p "$dir"
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v xvfb-run >/dev/null || fail "xvfb-run is not installed (Debian package xvfb)"

export SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
printf 'wait 1\ntap 960 540\nwait 2\nexpect_state MAINMENU\n' >"$dir/menu.txt"
set +e
xvfb-run -a -s "-screen 0 1280x720x24" "$bin" --data-dir "$dir/data" --seed 7 --script "$dir/menu.txt" \
  --screenshot "$dir/shot.png" --dump-ui >"$dir/out.txt" 2>"$dir/err.txt"
status=$?
set -e
[ $status -eq 0 ] || fail "the run exited $status: $(tail -5 "$dir/err.txt")"
grep -q "running headless" "$dir/err.txt" && fail "no window was opened: $(grep -i 'window\|opengl\|video' "$dir/err.txt" | head -5)"
[ -s "$dir/shot.png" ] || fail "no screenshot was written"
python3 "$here/check_screenshot.py" "$dir/shot.png" "$dir/out.txt" 1280 720 || fail "the screenshot $dir/shot.png does not look right"
echo "1 passed, 0 failed"
