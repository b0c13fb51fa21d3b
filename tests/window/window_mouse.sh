#!/usr/bin/env bash
# The window answers to a real mouse: under Xvfb, X mouse clicks (xdotool) skip the splash and
# press the main menu's quick-match button, and the game ends on the quick-match screen.
source "$(dirname "$0")/support/window.sh"
command -v xdotool >/dev/null || fail "xdotool is not installed (Debian package xdotool)"

# Where the button is: ask the game itself (--dump-ui, reference pixels 1920x1080, y up).
printf 'wait 1\ntap 960 540\nwait 2\n' >"$dir/menu.txt"
xvfb-run -a -s "-screen 0 1280x720x24" "$bin" --data-dir "$dir/probe" --script "$dir/menu.txt" --dump-ui \
  >"$dir/ui.txt" 2>"$dir/probe.log" || fail "the probe run failed: $(tail -3 "$dir/probe.log")"
read -r bx by < <(python3 - "$dir/ui.txt" <<'PY'
import json, sys
lines = [l for l in open(sys.argv[1]) if l.lstrip().startswith("[")]
for c in json.loads(lines[-1]):
    if c.get("kind") == "button" and "QUICK MATCH" in (c.get("text") or "").upper():
        r = c["rect"]
        x, y = r["x"] + r["w"] / 2, r["y"] + r["h"] / 2
        # 1280x720 window: the reference screen scales by 2/3 with no bars; window y runs down.
        print(round(x * 1280 / 1920), round((1080 - y) * 720 / 1080))
        break
else:
    sys.exit("no quick-match button in the UI dump")
PY
) || fail "no quick-match button listed"

# The real run: clicks arrive through the X server like a player's.
cat >"$dir/play.sh" <<SH
#!/usr/bin/env bash
"$bin" --data-dir "$dir/data" --seconds 12 --dump-state >"$dir/state.txt" 2>"$dir/play.log" &
game=\$!
wid=\$(xdotool search --sync --name '^Cricket\$' | head -1)
sleep 2
xdotool mousemove --window "\$wid" 640 360 click 1
sleep 3
xdotool mousemove --window "\$wid" $bx $by click 1
wait \$game
SH
timeout 120 xvfb-run -a -s "-screen 0 1280x720x24" bash "$dir/play.sh" || fail "the game run failed: $(tail -3 "$dir/play.log")"
state=$(python3 -c "import json,sys; print(json.loads(open(sys.argv[1]).read().strip().splitlines()[-1])['state'])" "$dir/state.txt")
[ "$state" = QUICK ] || fail "after the clicks the state is $state, not QUICK"
echo "1 passed, 0 failed"
