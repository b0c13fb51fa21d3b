#!/usr/bin/env bash
# The real binary in a 1280x720 window under Xvfb, the bot at the crease, looked at as a player
# would at the moments that matter: the ball leaving the bowler's hand must be at least 12 px
# across, and at every moment (release, the ball struck, the result popping in and settling) the
# words on the screen must not sit on each other and must read at 4.5:1 against what is behind them.
source "$(dirname "$0")/support/window.sh"

moments=(release struck popping settled)
{
  echo "ball 120"
  echo "screenshot $dir/release.png"
  echo "dump_ui $dir/release.json"
  echo "wait 1.2"
  echo "screenshot $dir/struck.png"
  echo "dump_ui $dir/struck.json"
  echo "wait 1.0"
  echo "screenshot $dir/popping.png"
  echo "dump_ui $dir/popping.json"
  echo "wait 0.8"
  echo "screenshot $dir/settled.png"
  echo "dump_ui $dir/settled.json"
} >"$dir/play.txt"
run_in_window --data-dir "$dir/data" --seed 7 --match quick --overs 1 --autoplay --script "$dir/play.txt"

for m in "${moments[@]}"; do
  floor=()
  [ "$m" = release ] && floor=(--ball-floor 12)
  python3 "$support/check_moment.py" "$dir/$m.png" "$dir/$m.json" "${floor[@]}" || fail "the $m moment ($dir/$m.png) does not read"
done
echo "1 passed, 0 failed"
