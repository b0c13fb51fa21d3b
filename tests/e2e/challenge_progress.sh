#!/usr/bin/env bash
# The challenges from the main menu: challenge 1 walked by clicks through its kit screen, line-up,
# points table and anthems to its match; challenge 7 (18 to make in two overs, two down) played
# by the bot once won and once lost: the win records the player's side as winner and opens
# challenge 8, the loss records the other side and leaves challenge 8 locked.
source "$(dirname "$0")/support/prelude.sh" "$@"

run() { # data folder, script, then more options
  local data="$1" script="$2"; shift 2
  "$bin" --headless --seed 1 --data-dir "$data" --script "$script" "$@" >"$script.out" 2>"$script.log" ||
    fail "$(basename "$script"): $(tail -5 "$script.log")"
}
cards=challangePanel/List/Viewport/Content

printf 'wait 1\nset_pref TutorialManager 1\n' >"$dir/setup.txt"

cat >"$dir/walk.txt" <<S
wait 1
click MainMenuPanel/ModeContent/ModeRow/ChallengeButton
expect_state CHALLANGE
expect_text $cards/1/LabelHolder/Label PLAY
expect_text $cards/2/LabelHolder/Label LOCKED
click $cards/1
expect_state KITSELECTION
click kitSelectionPanel/NextButton
S
mkdir -p "$dir/walk"
run "$dir/walk" "$dir/setup.txt"
run "$dir/walk" "$dir/walk.txt"
cat >"$dir/start.txt" <<S
wait 1
click MainMenuPanel/ModeContent/ModeRow/ChallengeButton
click $cards/1
click kitSelectionPanel/NextButton
expect_state PLAYERLINEUP
click PlayerLineUpPanel/StartButton
# A level match shows the points table and the anthems, each skipped once its control is up.
expect_state WORLDCUPCHART
click WorldCupChartPanel/NextButton
wait 6
click Anthem/AnthemCanvas/Skip
wait 1
click Anthem/AnthemCanvas/Skip
until HUD 30
wait 1
expect_match maxOver 1
expect_match target 7
expect_match wiketno 1
S
run "$dir/walk" "$dir/start.txt"

printf 'wait 1\nset_pref TutorialManager 1\nset_pref LEVEL7 1\nset_pref CLEVEL 7\n' >"$dir/setup7.txt"

play() { # name, skill, expected result, challenge 8's label
  mkdir -p "$dir/$1"
  run "$dir/$1" "$dir/setup7.txt"
  "$bin" --headless --seed 1 --data-dir "$dir/$1" --match challenge:7 --autoplay --skill "$2" --dump-state \
    >"$dir/$1.out" 2>"$dir/$1.log" || fail "$1: the run exited $?: $(tail -3 "$dir/$1.log")"
  python3 - "$dir/$1.out" "$3" "$ROOT_LEVELS" <<'PY' || fail "$1: $(tail -1 "$dir/$1.out" | cut -c1-400)"
import json, sys
state = json.loads(open(sys.argv[1]).read().splitlines()[-1])
won = sys.argv[2] == "WIN"
level = json.load(open(sys.argv[3]))["allLevels"][7]
assert state["state"] == sys.argv[2], state["state"]
p = state["prefs"]
# The first result of a level records its winner and counts a match for each side.
assert p.get("MATCHWINBY7") == (level["Team1number"] if won else level["Team2number"]), (p.get("MATCHWINBY7"), level)
assert p.get("MATCH%d" % level["Team1number"]) == 1 and p.get("MATCH%d" % level["Team2number"]) == 1, p
assert p.get("LEVEL8", 0) == (1 if won else 0), p.get("LEVEL8")
assert p.get("CLEVEL") == (8 if won else 7), p.get("CLEVEL")
PY
  cat >"$dir/$1-list.txt" <<S
wait 1
click MainMenuPanel/ModeContent/ModeRow/ChallengeButton
expect_text $cards/7/LabelHolder/Label PLAY
expect_text $cards/8/LabelHolder/Label $4
expect_text $cards/9/LabelHolder/Label LOCKED
S
  run "$dir/$1" "$dir/$1-list.txt"
}
ROOT_LEVELS="$(dirname "$0")/../../assets/data/levels.json"
play won 1 WIN PLAY
play lost 0 LOST LOCKED
echo "challenges: walked, won and lost, the next challenge opened only by the win"
