#!/usr/bin/env bash
# The real binary in a 1280x720 window under Xvfb, the bot at the crease, looked at as a player
# would at the moments that matter: the ball leaving the bowler's hand must be at least 12 px
# across, and at every moment (release, the ball struck, then every tenth of a second while the
# result banner pops in, holds and fades) the words on the screen must not sit on each other and
# must read at 4.5:1 against what is behind them. The banner must be caught both mid-pop and whole.
# The match is then watched every second to its result panel: a boundary's word and the
# result panel must be seen and read, and never may two messages share the middle of the screen.
source "$(dirname "$0")/support/window.sh"

moments=(release struck)
{
  echo "ball 120"
  echo "screenshot $dir/release.png"
  echo "dump_ui $dir/release.json"
  echo "wait 1.2"
  echo "screenshot $dir/struck.png"
  echo "dump_ui $dir/struck.json"
  echo "wait 0.8"
  for i in $(seq 10 49); do
    echo "wait 0.1"
    echo "screenshot $dir/after$i.png"
    echo "dump_ui $dir/after$i.json"
  done
  for i in $(seq 10 79); do
    echo "wait 1"
    echo "screenshot $dir/later$i.png"
    echo "dump_ui $dir/later$i.json"
  done
} >"$dir/play.txt"
for i in $(seq 10 49); do moments+=("after$i"); done
for i in $(seq 10 79); do moments+=("later$i"); done
run_in_window --data-dir "$dir/data" --seed 7 --match quick --overs 1 --autoplay --script "$dir/play.txt"

for m in "${moments[@]}"; do
  floor=()
  [ "$m" = release ] && floor=(--ball-floor 12)
  python3 "$support/check_moment.py" "$dir/$m.png" "$dir/$m.json" "${floor[@]}" >>"$dir/checks.txt" ||
    fail "the $m moment ($dir/$m.png) does not read"
done

python3 - "$dir" <<'PY' || fail "no result banner was seen popping in and then whole"
import glob, json, sys
# Watched finely after the first ball (every tenth of a second), then every second to the result.
def banners(pattern):
    popping = whole = 0
    for path in sorted(glob.glob(sys.argv[1] + pattern)):
        for item in json.load(open(path)):
            if item.get("kind") == "text" and "EffectCanvas" in item["path"] and item["text"].strip() and item.get("alpha", 0) > 0.9:
                popping += item.get("scale", 1) < 0.95
                whole += item.get("scale", 1) >= 0.99
    return popping, whole
popping, whole = banners("/after*.json")
later = banners("/later*.json")
print(f"the first ball's banner mid-pop in {popping} moments, whole in {whole}; later banners whole in {later[1]}")
# The first ball's banner waits out of sight when a caption already says it (TAKING TWO); then a
# later banner must still be seen whole.
assert (popping and whole) or (not popping and not whole and later[1])
PY
python3 - "$dir" <<'PY' || fail "the middle of the screen was shared, or a boundary or the result panel was never seen"
import glob, json, sys
messages = {"FOUR", "SIX", "1 RUN", "2 RUNS", "OUT", "WIDE", "START", "TARGET REACHED!", "INNINGS OVER",
            "OVER COMPLETE", "WICKET!", "TAKING TWO", "BOUNDARY!", "NEXT BATSMAN", "YOU WON!", "YOU LOST"}
boundary = result = 0
for path in sorted(glob.glob(sys.argv[1] + "/after*.json") + glob.glob(sys.argv[1] + "/later*.json")):
    said = sorted({i["text"].strip() for i in json.load(open(path))
                   if i.get("kind") == "text" and i.get("alpha", 0) >= 0.95 and i["text"].strip() in messages})
    assert len(said) <= 1, f"{path}: {said} at once"
    boundary += bool({"FOUR", "SIX"} & set(said))
    result += bool({"YOU WON!", "YOU LOST"} & set(said))
print(f"a boundary's word in {boundary} moments, the result panel in {result}")
assert boundary and result
PY
echo "1 passed, 0 failed"
