#!/usr/bin/env bash
# The level map from the main menu: level 1 walked by clicks to its match; level 5 (one over to
# bowl, 14 to defend) played by the bot once won and once lost: the win opens level 6 on the map,
# the loss leaves it shut and level 5 to play again.
source "$(dirname "$0")/support/prelude.sh" "$@"

run() { # data folder, script, then more options
  local data="$1" script="$2"; shift 2
  "$bin" --headless --seed 1 --data-dir "$data" --script "$script" "$@" >"$script.out" 2>"$script.log" ||
    fail "$(basename "$script"): $(tail -5 "$script.log")"
}
levels=LevelMapPanel/Map/Viewport/Content/Levels

# Every mode button opens once the first lesson is done.
printf 'wait 1\nset_pref TutorialManager 1\n' >"$dir/setup.txt"

cat >"$dir/walk.txt" <<S
wait 1
click MainMenuPanel/ModeContent/ModeRow/LevelModeButton
expect_text $levels/1/LabelHolder/Label PLAY
expect_text $levels/2/LabelHolder/Label LOCKED
click $levels/1
until HUD 30
wait 1
expect_match maxOver 1
expect_match target 6
S
mkdir -p "$dir/walk"
run "$dir/walk" "$dir/setup.txt"
run "$dir/walk" "$dir/walk.txt"

printf 'wait 1\nset_pref TutorialManager 1\nset_pref LevelMapPref 5\n' >"$dir/setup5.txt"

play() { # name, skill, expected result, LevelMapPref afterwards, level 6's label
  mkdir -p "$dir/$1"
  run "$dir/$1" "$dir/setup5.txt"
  "$bin" --headless --seed 1 --data-dir "$dir/$1" --match level:5 --autoplay --skill "$2" --dump-state \
    >"$dir/$1.out" 2>"$dir/$1.log" || fail "$1: the run exited $?: $(tail -3 "$dir/$1.log")"
  python3 - "$dir/$1.out" "$3" "$4" <<'PY' || fail "$1: $(tail -1 "$dir/$1.out" | cut -c1-400)"
import json, sys
state = json.loads(open(sys.argv[1]).read().splitlines()[-1])
assert state["state"] == sys.argv[2], state["state"]
assert state["prefs"].get("LevelMapPref") == int(sys.argv[3]), state["prefs"].get("LevelMapPref")
PY
  # The map read from the store after a restart.
  cat >"$dir/$1-map.txt" <<S
wait 1
expect_pref LevelMapPref $4
click MainMenuPanel/ModeContent/ModeRow/LevelModeButton
expect_text $levels/5/LabelHolder/Label PLAY
expect_text $levels/6/LabelHolder/Label $5
expect_text $levels/7/LabelHolder/Label LOCKED
S
  run "$dir/$1" "$dir/$1-map.txt"
}
play won 1 WIN 6 PLAY
play lost 0 LOST 5 LOCKED

# The opened level plays: level 6 is four overs to make 28.
cat >"$dir/next.txt" <<S
wait 1
click MainMenuPanel/ModeContent/ModeRow/LevelModeButton
click $levels/6
until HUD 30
wait 1
expect_match maxOver 4
expect_match target 28
S
run "$dir/won" "$dir/next.txt"
echo "level map: walked, won and lost, the next level opened only by the win"
