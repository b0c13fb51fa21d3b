#!/usr/bin/env bash
# "Realistic scoring": the settings switch stores the setting and shows it; with it on, bot-played
# quick matches reach their results with singles and threes run, boundaries rare, wides and no-balls
# from the computer bowler (a free hit after each no-ball) and each ball's runs adding up to the
# score; with it off no key is written.
source "$(dirname "$0")/support/prelude.sh" "$@"

cat >"$dir/switch.txt" <<'TXT'
until MAINMENU 20
wait 3
click MainMenuPanel/Tabs/ExtraTab
click MainMenuPanel/ModeContent/extraObject/SettingsButton
until SETTING 5
expect_text SettingPanel/Card/REALISTICLabel "Realistic scoring"
click SettingPanel/Card/realisticbtn
expect_pref RealisticScoring 1
click SettingPanel/Card/realisticbtn
expect_pref RealisticScoring 0
click SettingPanel/Card/realisticbtn
expect_pref RealisticScoring 1
TXT
"$bin" --headless --seed 1 --data-dir "$dir/data" --script "$dir/switch.txt" >"$dir/switch.out" 2>&1 ||
  fail "the settings switch: $(tail -3 "$dir/switch.out")"

"$bin" --headless --autoplay --seed 3 --matches 4 --match quick --overs 3 --skill 0.5 --data-dir "$dir/data" \
  --report "$dir/real.json" >"$dir/real.out" 2>"$dir/real.log" || fail "realistic matches: $(tail -3 "$dir/real.log")"
"$bin" --headless --autoplay --seed 3 --matches 1 --match quick --overs 1 --data-dir "$dir/plain" --dump-state \
  >"$dir/plain.out" 2>"$dir/plain.log" || fail "a default match: $(tail -3 "$dir/plain.log")"
grep -q '"RealisticScoring"' "$dir/plain.out" && fail "a default run stored the realistic setting"

python3 - "$dir/real.json" <<'PY' || fail "the realistic matches do not score as cricket"
import json, sys
matches = json.load(open(sys.argv[1]))["matches"]
assert len(matches) == 4, len(matches)
balls = [b for m in matches for b in m["balls"]]
for m in matches:
    assert m["result"] in ("WIN", "LOST"), m["result"]
    assert sum(b["runs"] for b in m["balls"]) == m["score"], m
# Off the bat: a no-ball's own run is an extra.
runs = [b["runs"] - (1 if b.get("noBall") else 0) for b in balls if not b["wide"]]
assert set(runs) <= {0, 1, 2, 3, 4, 6}, set(runs)
assert runs.count(1) > 0, "no singles"
boundaries = sum(r in (4, 6) for r in runs) / len(runs)
assert boundaries < 0.3, boundaries
for b in balls:
    if b["wicket"] and b["hit"]:
        assert b["runs"] == 0, b
    # Nobody is bowled or caught off a no-ball or a free hit.
    if b.get("noBall") or b.get("freeHit"):
        assert not b["wicket"], b
for m in matches:
    for b, after in zip(m["balls"], m["balls"][1:]):
        if b.get("noBall"):
            assert b["runs"] >= 1 and after.get("freeHit"), (b, after)
            assert (after["over"], after["ball"]) == (b["over"], b["ball"]), "a no-ball is bowled again"
PY
echo "realistic scoring ok"
