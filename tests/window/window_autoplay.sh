#!/usr/bin/env bash
# The real binary in a 1280x720 window under Xvfb, the bot at the crease: a quick match is started
# from the menu and played by the bot; the screenshot taken while the second ball is on its way
# shows the match (the ball in flight by the game's own account), a green field with the pitch in
# the middle, and the HUD's controls standing out.
source "$(dirname "$0")/support/window.sh"

printf 'ball 120\nball 60\nwait 0.3\nscreenshot %s\n' "$dir/shot.png" >"$dir/play.txt"
run_in_window --data-dir "$dir/data" --seed 3 --match quick --overs 2 --autoplay --script "$dir/play.txt" --dump-state --dump-ui
check_shot "$dir/shot.png"

python3 - "$support" "$dir/shot.png" "$dir/out.txt" <<'PY' || fail "the screenshot $dir/shot.png is not a match in play"
import json, sys
sys.path.insert(0, sys.argv[1])
from check_screenshot import pixel, read_png
state = next(json.loads(l) for l in open(sys.argv[3]) if l.startswith('{"'))
assert state["scene"] == "cricket ground plane stadium", state["scene"]
assert state["match"]["state"] == "throww", "no ball on its way: " + state["match"]["state"]
assert any(l[:1].isdigit() for l in open(sys.argv[3])), "the bot told no ball"
img = read_png(sys.argv[2])
w, h = img[0], img[1]
def share(x0, y0, x1, y1, test):
    seen = [test(*pixel(img, x, y)) for y in range(y0, y1, 4) for x in range(x0, x1, 4)]
    return sum(seen) / len(seen)
grass = share(0, 0, w, h, lambda r, g, b: g > r + 25 and g > b + 25)
pitch = share(int(w * 0.42), int(h * 0.35), int(w * 0.56), int(h * 0.65), lambda r, g, b: r > 150 and g > 130 and r > b + 40)
print("grass on %.0f%% of the picture, pitch on %.0f%% of its middle" % (100 * grass, 100 * pitch))
assert grass > 0.3 and pitch > 0.3, (grass, pitch)
PY
echo "1 passed, 0 failed"
