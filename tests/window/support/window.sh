# Shared by the window tests, sourced with the test's arguments (the game binary and an output
# folder): a fresh folder, a way to fail, software OpenGL under Xvfb at 1280x720, and the game
# run in that window with its exit status and a real window checked.
set -euo pipefail
bin="$1" dir="$2"
support="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
rm -rf "$dir" && mkdir -p "$dir"
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v xvfb-run >/dev/null || fail "xvfb-run is not installed (Debian package xvfb)"
export SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1

# run_in_window GAME_ARGS...: stdout to $dir/out.txt, stderr to $dir/err.txt.
run_in_window() {
  local status
  set +e
  xvfb-run -a -s "-screen 0 1280x720x24" "$bin" "$@" >"$dir/out.txt" 2>"$dir/err.txt"
  status=$?
  set -e
  [ $status -eq 0 ] || fail "the run exited $status: $(tail -5 "$dir/err.txt")"
  if grep -q "running headless" "$dir/err.txt"; then
    fail "no window was opened: $(grep -i 'window\|opengl\|video' "$dir/err.txt" | head -5)"
  fi
}

# check_shot PNG: the picture has the window's size, is not a flat colour, and every control the
# UI lists ($dir/out.txt, from --dump-ui) stands out from what is around it.
check_shot() {
  [ -s "$1" ] || fail "no screenshot was written"
  python3 "$support/check_screenshot.py" "$1" "$dir/out.txt" 1280 720 || fail "the screenshot $1 does not look right"
}
