#!/usr/bin/env bash
# The tournament by clicks for a team outside its six: the main menu's tournament button asks
# for the team first, the carousel changes it, the VS screen shows the stage and its play
# button starts the match, which reaches its first delivery with the chosen team in the store.
source "$(dirname "$0")/support/prelude.sh" "$@"

# A player past the tutorial and its batting help, whose quick matches were played with team 1.
printf 'wait 1\nset_pref TutorialManager 1\nset_pref Tutorial 1\nset_pref mySelectedTeam 1\n' >"$dir/setup.txt"
"$bin" --headless --seed 1 --data-dir "$dir/data" --script "$dir/setup.txt" >/dev/null 2>"$dir/setup.log" ||
  fail "setup: $(tail -3 "$dir/setup.log")"

cat >"$dir/tournament.txt" <<'SCRIPT'
wait 1
expect_state MAINMENU
click MainMenuPanel/ModeContent/ModeRow/TournamentButton
expect_state ASIANSELECTION
expect_text asianSelectionPanel/centerName Afghanistan
expect_text asianSelectionPanel/perName "New Zealand"
expect_text asianSelectionPanel/nextName Australia
expect_text asianSelectionPanel/League/leagueName WorldCup
# Two steps on: team 3, still outside the tournament's six.
click asianSelectionPanel/NextTeamButton
click asianSelectionPanel/NextTeamButton
expect_pref mySelectedTeam 3
expect_text asianSelectionPanel/centerName Bangladesh
click asianSelectionPanel/NextButton
expect_state VS
expect_text vsPanel/myName BAN
click vsPanel/rules/Card/OkButton
click vsPanel/PlayButton
wait 1
expect_match isGameRunning true
ball 90
expect_match ballno 0
SCRIPT
out=$("$bin" --headless --seed 1 --data-dir "$dir/data" --script "$dir/tournament.txt" --dump-state 2>"$dir/tournament.log") ||
  fail "tournament script: $(tail -5 "$dir/tournament.log")"
[ "$(echo "$out" | field 'd["scene"]')" = "cricket ground plane stadium" ] || fail "scene: $out"
[ "$(echo "$out" | field 'd["mode"]')" = TOURNAMENT ] || fail "mode: $out"
# Team 3 has no opponent table: the opponent keeps its default (0, never written).
[ "$(echo "$out" | field 'd["match"]["state"]')" = throww ] || fail "no delivery on its way: $out"
for kv in mySelectedTeam=3 enemySelectedTeam=None LEAGUE=1 ENEMYLEAGUE=1 ASIAN=None; do
  [ "$(echo "$out" | field "d['prefs'].get('${kv%=*}')")" = "${kv#*=}" ] || fail "${kv%=*} is not ${kv#*=}: $out"
done
# The command line's tournament for the same player keeps the team its carousel shows.
"$bin" --headless --seed 1 --data-dir "$dir/cli" --script "$dir/setup.txt" >/dev/null 2>&1 || fail "setup of cli"
out=$("$bin" --headless --seed 1 --data-dir "$dir/cli" --match tournament --seconds 6 --dump-state 2>"$dir/cli.log") ||
  fail "command line: $(tail -5 "$dir/cli.log")"
[ "$(echo "$out" | field 'd["scene"]')" = "cricket ground plane stadium" ] || fail "scene: $out"
[ "$(echo "$out" | field 'd["mode"]')" = TOURNAMENT ] || fail "mode: $out"
[ "$(echo "$out" | field "d['prefs'].get('mySelectedTeam')")" = 1 ] || fail "mySelectedTeam: $out"
echo "tournament team choice: ok"
