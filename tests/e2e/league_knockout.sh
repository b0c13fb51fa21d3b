#!/usr/bin/env bash
# The league from the main menu: a franchise chosen and the quarter-finals drawn by clicks, the
# player's quarter-final walked to its match; then a knock-out round played by the bot and won,
# whose next draws the semi-finals with the player against a side of the second quarter-final.
source "$(dirname "$0")/support/prelude.sh" "$@"

cat >"$dir/walk.txt" <<'S'
wait 1
click MainMenuPanel/ModeContent/SecondRow/LeagueButton
# The franchise choice and the draw show over the menu; the screen state stays as it was.
expect_text IPLTeamSelection/Prompt "CHOOSE YOUR FRANCHISE"
wait 0.1
expect_pref SelectedTeamForLeagueIPL 0
expect_text IPLTeamSelection/teamName "Harbour Hawks"
click IPLTeamSelection/NextTeam
expect_text IPLTeamSelection/teamName "Desert Falcons"
expect_pref SelectedTeamForLeagueIPL 1
click IPLTeamSelection/NextButton
expect_text knockout/TopBar/Title KNOCK-OUT
expect_pref QuarterFinal "Done"
expect_pref SemiFinal "No"
expect_pref QuarterFinalPlayingTeamList0 1
expect_text knockout/Bracket/QuarterFinal0/Sides/Side1Name FAL
expect_text knockout/Bracket/QuarterFinal0/Target/Value 165
click knockout/StartMatch
until HUD 30
wait 1
expect_match maxOver 20
S
"$bin" --headless --seed 1 --data-dir "$dir/walk" --script "$dir/walk.txt" >"$dir/walk.out" 2>"$dir/walk.log" ||
  fail "walk: $(tail -5 "$dir/walk.log")"

cat >"$dir/round.txt" <<'S'
until WIN 600
click WinPanel/Card/NextButton
expect_text knockout/TopBar/Title KNOCK-OUT
expect_pref TournamentProgress 1
expect_pref SemiFinal "Done"
dump
S
"$bin" --headless --seed 3 --data-dir "$dir/round" --match league --autoplay --skill 1 --script "$dir/round.txt" \
  >"$dir/round.out" 2>"$dir/round.log" || fail "round: $(tail -5 "$dir/round.log")"
python3 - "$dir/round.out" <<'PY' || fail "round: $(tail -1 "$dir/round.out" | cut -c1-400)"
import json, sys
state = json.loads([l for l in open(sys.argv[1]).read().splitlines() if l.startswith("{")][-1])
p = state["prefs"]
q = [p["QuarterFinalPlayingTeamList%d" % k] for k in range(8)]
s = [p["SemiFinalPlayingTeamList%d" % k] for k in range(4)]
assert sorted(q) == list(range(8)), q
assert s[0] == q[0] == p["SelectedTeamForLeagueIPL"], (q, s)
assert s[1] in q[2:4] and s[2] in q[4:6] and s[3] in q[6:8], (q, s)
assert p.get("myCoin", 0) >= 20, p.get("myCoin")
PY
echo "league: walked and a round won"
