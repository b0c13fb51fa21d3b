#!/usr/bin/env bash
# The real binary in a 1280x720 window under Xvfb with software OpenGL: the splash is tapped away,
# and the menu's screenshot has the window's size, shows a picture rather than a flat colour, and
# every control the UI lists stands out from what is around it.
source "$(dirname "$0")/support/window.sh"

printf 'wait 1\ntap 960 540\nwait 2\nexpect_state MAINMENU\n' >"$dir/menu.txt"
run_in_window --data-dir "$dir/data" --seed 7 --script "$dir/menu.txt" --screenshot "$dir/shot.png" --dump-ui
check_shot "$dir/shot.png"
echo "1 passed, 0 failed"
