#!/usr/bin/env bash
# A player's hand on the warm-up's controls: the pause panel stops play and resumes it, restart goes back to the first task, and home leaves for
# the main menu with the task count reset.
source "$(dirname "$0")/support/prelude.sh" "$@"
cat >"$dir/script.txt" <<'TXT'
wait 1
click ActivityHud/PauseButton
expect_text ActivityHud/PausePanel/Card/Header/Title PAUSED
dump
wait 2
dump
click ActivityHud/PausePanel/Card/ResumeButton
wait 0.5
dump
click ActivityHud/PauseButton
click ActivityHud/PausePanel/Card/RestartButton
wait 0.5
dump
click ActivityHud/PauseButton
click ActivityHud/PausePanel/Card/HomeButton
until MAINMENU 10
TXT
"$bin" --headless --seed 1 --data-dir "$dir/data" --match activity:2 --script "$dir/script.txt" --dump-state \
  >"$dir/out.txt" 2>"$dir/log.txt" || fail "the script failed: $(tail -3 "$dir/log.txt")"
python3 - "$dir/out.txt" <<'PY' || fail "$(tail -2 "$dir/out.txt" | cut -c1-400)"
import json, sys
states = [json.loads(l) for l in open(sys.argv[1]) if l.startswith("{")]
paused, stillPaused, resumed, restarted, home = [s["activity"] for s in states[:4]] + [states[-1]["activity"]]
assert paused["activity"] == 1 and paused["state"] == "playing", paused
assert stillPaused["timer"] == paused["timer"], (paused, stillPaused)  # frozen behind the panel
assert resumed["timer"] > paused["timer"], resumed
assert restarted["activity"] == 0, restarted
assert home == {"activity": -1, "state": "left"}, home
assert states[-1]["scene"] == "MainMenu" and states[-1]["state"] == "MAINMENU", states[-1]["scene"]
PY
echo "activity_pause_home: pause, resume, restart and home all answer"
