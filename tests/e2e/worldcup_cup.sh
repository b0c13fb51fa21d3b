#!/usr/bin/env bash
# The World Cup from the main menu: the first fixture walked by clicks to its match, then played
# by the bot once won and once lost, each moving the cup's keys as a player's result would; the
# fixture list afterwards, and the semi-final reached with five group wins and refused with four.
source "$(dirname "$0")/support/prelude.sh" "$@"

run() { # data folder, script, then more options
  local data="$1" script="$2"; shift 2
  "$bin" --headless --seed 1 --data-dir "$data" --script "$script" "$@" >"$script.out" 2>"$script.log" ||
    fail "$(basename "$script"): $(tail -5 "$script.log")"
}

# Every mode button opens once the first lesson is done.
cat >"$dir/setup.txt" <<'S'
wait 1
set_pref TutorialManager 1
S

cat >"$dir/walk.txt" <<'S'
wait 1
click MainMenuPanel/ModeContent/ModeRow/WorldCupButton
expect_state WORLDCUPLEVELS
expect_text WorldCupPanel/description "Win 5 matches to qualify for semi finals"
click WorldCupPanel/NextButton
expect_state KITSELECTION
click kitSelectionPanel/NextButton
expect_state PLAYERLINEUP
click PlayerLineUpPanel/StartButton
expect_state WORLDCUPCHART
expect_text WorldCupChartPanel/Table/2/P 0
click WorldCupChartPanel/NextButton
expect_state LOADING
# The anthems, each skipped once its skip control is up, then the first fixture's situation:
# 16 to win in two overs, a wicket down.
wait 6
click Anthem/AnthemCanvas/Skip
wait 1
click Anthem/AnthemCanvas/Skip
until HUD 30
wait 1
expect_match maxOver 2
expect_match target 16
expect_match wiketno 1
S

mkdir -p "$dir/walk"
run "$dir/walk" "$dir/setup.txt"
run "$dir/walk" "$dir/walk.txt"

play() { # name, fixture, skill, expected result
  mkdir -p "$dir/$1"
  run "$dir/$1" "$dir/setup.txt"
  printf 'wait 1\nset_pref worldcupLEVEL %s\n' "$2" >"$dir/$1-start.txt"
  run "$dir/$1" "$dir/$1-start.txt"
  "$bin" --headless --seed 1 --data-dir "$dir/$1" --match worldcup --autoplay --skill "$3" --dump-state \
    >"$dir/$1.out" 2>"$dir/$1.log" || fail "$1: the run exited $?: $(tail -3 "$dir/$1.log")"
  python3 - "$dir/$1.out" "$2" "$4" <<'PY' || fail "$1: $(tail -1 "$dir/$1.out" | cut -c1-400)"
import json, sys
state = json.loads(open(sys.argv[1]).read().splitlines()[-1])
fixture, won = int(sys.argv[2]), sys.argv[3] == "WIN"
assert state["state"] == sys.argv[3], state["state"]
assert state["higherMode"] == "WORLDCUP", state["higherMode"]
p = state["prefs"]
# A group match won sets its flag and moves on; a lost one only moves on.
assert p.get("worldcupLEVEL") == fixture + 1, p.get("worldcupLEVEL")
assert p.get("worldcupLEVEL%d" % fixture, 0) == (1 if won else 0), p
assert p.get("worldcupLEVEL0") == 1
assert p.get("myCoin", 0) == (20 if won else 0), p.get("myCoin")
PY
}
# The first fixture batted and won; the third, a bowling one, lost.
play won 1 1 WIN
play lost 3 0 LOST

# The next fixture comes up after either result.
after() { # name, fixture, opponent's short name and number
  cat >"$dir/$1-after.txt" <<S
wait 1
click MainMenuPanel/ModeContent/ModeRow/WorldCupButton
expect_state WORLDCUPLEVELS
expect_text WorldCupPanel/description "Win 5 matches to qualify for semi finals"
expect_text WorldCupPanel/Fixtures/$2/EnemyName $3
click WorldCupPanel/NextButton
expect_state KITSELECTION
expect_pref enemySelectedTeam $4
S
  run "$dir/$1" "$dir/$1-after.txt"
}
after won 2 ENG 4
after lost 4 NZL 6

# After the group: five wins reach the semi-final through the stadium screen, four start the
# cup again.
cat >"$dir/semi.txt" <<'S'
wait 1
set_pref worldcupLEVEL 10
set_pref worldcupLEVEL1 1
set_pref worldcupLEVEL2 1
set_pref worldcupLEVEL4 1
set_pref worldcupLEVEL7 1
set_pref worldcupLEVEL9 1
click MainMenuPanel/ModeContent/ModeRow/WorldCupButton
expect_text WorldCupPanel/description "You have qualified for the semi-final"
click WorldCupPanel/NextButton
expect_state ENRSELECTION
expect_pref worldcupLEVEL 10
expect_pref ModeCounter 1
S
cat >"$dir/refused.txt" <<'S'
wait 1
set_pref worldcupLEVEL 10
set_pref worldcupLEVEL1 1
set_pref worldcupLEVEL2 1
set_pref worldcupLEVEL4 1
set_pref worldcupLEVEL7 1
click MainMenuPanel/ModeContent/ModeRow/WorldCupButton
click WorldCupPanel/NextButton
expect_state WORLDCUPLEVELS
expect_pref worldcupLEVEL 1
expect_pref worldcupLEVEL1 0
expect_pref myWorldCupSelectedTeam -1
expect_text WorldCupPanel/description "Win 5 matches to qualify for semi finals"
S
for s in semi refused; do
  mkdir -p "$dir/$s"
  run "$dir/$s" "$dir/setup.txt"
  run "$dir/$s" "$dir/$s.txt"
done
echo "worldcup: walked, won, lost, semi-final reached and refused"
