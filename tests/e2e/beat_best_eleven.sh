#!/usr/bin/env bash
# Beat-your-best by clicks: a player past the tutorial opens the best eleven from the main menu,
# changes both sides with the arrows and the grid, buys and wears a kit, renames two openers and
# starts the match, whose scorecard shows them; the game state and the store then hold the BEAT
# mode, the two teams the screen showed and the kit. A new player's
# beat-your-best (from the command line, its button being locked) goes through the same screen
# into the tutorial match, in BEAT mode under the net-practice umbrella.
source "$(dirname "$0")/support/prelude.sh" "$@"

# A player who has finished the tutorial and put away the batting help.
printf 'wait 1\nset_pref TutorialManager 1\nset_pref Tutorial 1\n' >"$dir/setup.txt"
"$bin" --headless --seed 1 --data-dir "$dir/done" --script "$dir/setup.txt" >/dev/null 2>"$dir/setup.log" ||
  fail "setup: $(tail -3 "$dir/setup.log")"

cat >"$dir/beat.txt" <<'SCRIPT'
wait 1
expect_state MAINMENU
click MainMenuPanel/ModeContent/ModeRow/BeatButton
expect_state BESTSELECTION
# A store without team choices opens on teams 1 and 2.
expect_text BestSelectionPanel/Player/showPlayerTeamName Afghanistan
expect_text BestSelectionPanel/Enemy/showenemyTeamName Australia
expect_text BestSelectionPanel/myteamname Afghanistan
expect_text BestSelectionPanel/Player/Grid/1/Label AFG
expect_pref mySelectedTeam 1
expect_pref enemySelectedTeam 2
# The player's arrow onto the opponent's team pushes the opponent on.
click BestSelectionPanel/Player/Next
expect_pref mySelectedTeam 2
expect_pref enemySelectedTeam 3
expect_text BestSelectionPanel/Enemy/showenemyTeamName Bangladesh
# The opponent's arrow wraps from the first team to the last.
click BestSelectionPanel/Enemy/Prev
click BestSelectionPanel/Enemy/Prev
click BestSelectionPanel/Enemy/Prev
expect_pref enemySelectedTeam 10
expect_text BestSelectionPanel/Enemy/showenemyTeamName "West Indies"
click BestSelectionPanel/Enemy/Grid/9
expect_pref enemySelectedTeam 9
expect_text BestSelectionPanel/enemyTeamname "Sri Lanka"
expect_text BestSelectionPanel/Enemy/showenemyTeamName "Sri Lanka"
click BestSelectionPanel/NextButton
expect_state KITSELECTION
# Australia's away kit is bought and worn; on to the line-up, where two openers are renamed.
set_pref myCoin 400
click kitSelectionPanel/Kits/1/LockInfo/Buy
click kitSelectionPanel/Kits/1
expect_pref SelectedKitNow2 1
click kitSelectionPanel/NextButton
expect_state PLAYERLINEUP
expect_text PlayerLineUpPanel/TopBar/myTeamName AUSTRALIA
type PlayerLineUpPanel/MyNames/Rowa/a "Opener Vance"
type PlayerLineUpPanel/MyNames/Rowb/b "Second Quill"
click PlayerLineUpPanel/StartButton
wait 1
expect_state HUD
expect_match isGameRunning true
ball 90
expect_match ballno 0
# The scorecard of this match lists the names as typed.
click HUDPanel/justbuttonHud/Scorecard
expect_state SCOREBOARD
expect_text ScoreBoardPanel/Rows/Row0/name "Opener Vance"
expect_text ScoreBoardPanel/Rows/Row1/name "Second Quill"
SCRIPT
out=$("$bin" --headless --seed 1 --data-dir "$dir/done" --script "$dir/beat.txt" --dump-state 2>"$dir/beat.log") ||
  fail "beat script: $(tail -5 "$dir/beat.log")"
[ "$(echo "$out" | field 'd["scene"]')" = "cricket ground plane stadium" ] || fail "scene: $out"
[ "$(echo "$out" | field 'd["match"]["state"]')" = throww ] || fail "no delivery on its way: $out"
[ "$(echo "$out" | field 'd["mode"]')" = BEAT ] || fail "mode: $out"
[ "$(echo "$out" | field 'd["higherMode"]')" = BEAT ] || fail "higherMode: $out"
for kv in mySelectedTeam=2 enemySelectedTeam=9 SelectedTeam=2 SelectedEnemy=9 LEAGUE=1 ENEMYLEAGUE=1 Titurial=1 \
  KitAUSaway=1 SelectedKitNow2=1 myCoin=100; do
  [ "$(echo "$out" | field "d['prefs'].get('${kv%=*}')")" = "${kv#*=}" ] || fail "${kv%=*} is not ${kv#*=}: $out"
done

# A new player (whose beat button is locked until the tutorial is done): the command line's
# beat-your-best takes the best eleven's, the kit screen's and the line-up's own buttons into the
# tutorial match.
out=$("$bin" --headless --seed 1 --data-dir "$dir/new" --match beat --seconds 6 --dump-state 2>"$dir/new.log") ||
  fail "new player: $(tail -5 "$dir/new.log")"
[ "$(echo "$out" | field 'd["scene"]')" = "cricket ground plane stadium" ] || fail "scene: $out"
[ "$(echo "$out" | field 'd["mode"]')" = BEAT ] || fail "mode: $out"
[ "$(echo "$out" | field 'd["higherMode"]')" = NETPRACTICE ] || fail "higherMode: $out"
for kv in mySelectedTeam=1 enemySelectedTeam=2 Titurial=0; do
  [ "$(echo "$out" | field "d['prefs'].get('${kv%=*}')")" = "${kv#*=}" ] || fail "${kv%=*} is not ${kv#*=}: $out"
done
# Past the tutorial the command line's beat-your-best plays the teams the screen opens on.
"$bin" --headless --seed 1 --data-dir "$dir/cli" --script "$dir/setup.txt" >/dev/null 2>&1 || fail "setup of cli"
out=$("$bin" --headless --seed 1 --data-dir "$dir/cli" --match beat --seconds 6 --dump-state 2>"$dir/cli.log") ||
  fail "command line: $(tail -5 "$dir/cli.log")"
[ "$(echo "$out" | field 'd["scene"]')" = "cricket ground plane stadium" ] || fail "scene: $out"
[ "$(echo "$out" | field 'd["mode"]')" = BEAT ] || fail "mode: $out"
[ "$(echo "$out" | field 'd["higherMode"]')" = BEAT ] || fail "higherMode: $out"
for kv in mySelectedTeam=1 enemySelectedTeam=2 Titurial=1; do
  [ "$(echo "$out" | field "d['prefs'].get('${kv%=*}')")" = "${kv#*=}" ] || fail "${kv%=*} is not ${kv#*=}: $out"
done
echo "beat best eleven: ok"
