#!/usr/bin/env bash
# A bowling match through the real binary, headless: once the match waits for the bowl button the
# arrow sweeps the bowling slider a step every frame, and the bowl button bowls the delivery whose
# zone is under the arrow at the press. Three balls are bowled at different moments of the sweep.
source "$(dirname "$0")/support/prelude.sh" "$@"

{
  echo "wait 3"
  for _ in 1 2 3; do echo "click CutScenes/CutCanvas/Skip"; echo "wait 1"; done
  echo "wait 13"
  echo "click tutorialPanel/Card/Play"
  for wait in 5 17 29; do
    echo "frames $wait"
    echo "dump"; echo "frames 1"; echo "dump"; echo "frames 1"; echo "dump"
    echo "click HUDPanel/bowlingSlider/BowlButton"
    echo "dump"
    echo "ball 30"
    echo "wait 12"
  done
} >"$dir/script.txt"

"$bin" --headless --seed 1 --match bowling --data-dir "$dir/data" --script "$dir/script.txt" >"$dir/out.txt" 2>"$dir/log.txt" ||
  { echo "FAIL: the script stopped: $(grep -i fail "$dir/log.txt" | tail -3)" >&2; exit 1; }

python3 - "$dir/out.txt" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1]) if l.startswith('{')]
assert len(lines) == 12, f"expected 12 state lines, got {len(lines)}"

# The slider's zones, tested in this order; anything else is a good length.
ZONES = [(3.7, 4.2, True, "LEGSPIN"), (2.9, 3.6, False, "OFFSPIN"), (4.5, 5.1, False, "GOODLENGTH"),
         (1.7, 2.8, False, "FLIPPER"), (0.0, 1.7, False, "BOUNCER"), (6.2, 7.0, False, "YORKER"),
         (5.3, 6.1, True, "WIDE")]
def delivery(v):
    for low, high, low_in, name in ZONES:
        if (v >= low if low_in else v > low) and v <= high:
            return name
    return "GOODLENGTH"

bowled = []
for ball in range(3):
    before, after = lines[ball * 4: ball * 4 + 3], lines[ball * 4 + 3]
    values = [l["bowlingArrow"]["value"] for l in before]
    for l in before:
        assert l["bowlingArrow"]["shown"] and l["bowlingArrow"]["sweeping"], f"ball {ball}: not sweeping: {l['bowlingArrow']}"
    for a, b in zip(values, values[1:]):
        step = abs(b - a)
        # A step of 0.15, or less where the arrow turns at an end (1 or 7).
        assert 0 < step <= 0.1501 and (step > 0.1499 or b in (1.0, 7.0) or a in (1.0, 7.0)), f"ball {ball}: {values}"
        assert 1.0 <= b <= 7.0, values
    taken = after["bowlingArrow"]["value"]
    assert not after["bowlingArrow"]["sweeping"], f"ball {ball}: still sweeping after the press"
    # The press lands within a frame or two of the last look; the arrow stops where it was taken.
    assert abs(taken - values[-1]) <= 0.3001, f"ball {ball}: taken {taken} after {values}"
    got = after["match"]["powerState"]
    assert got == delivery(taken), f"ball {ball}: bowled {got}, the arrow was over {delivery(taken)} ({taken})"
    bowled.append((taken, got))
assert len({v for v, _ in bowled}) == 3, f"the presses took one value: {bowled}"
print("bowled", bowled)
PY
