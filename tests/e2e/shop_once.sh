#!/usr/bin/env bash
# A ground and an avatar bought from the main menu by clicks: each price is taken once, however
# often the screens are opened again, and both purchases are still owned after a restart.
source "$(dirname "$0")/support/prelude.sh" "$@"

run() { # script
  "$bin" --headless --seed 1 --data-dir "$dir/data" --script "$1" >"$1.out" 2>"$1.log" ||
    fail "$(basename "$1"): $(tail -5 "$1.log")"
}
ground=EnrSelectionPanel/Grounds/List/2
avatar=avatarSelectionPanel/Avatars/3

# 500 coins: the third ground costs 200 and the fourth avatar 200.
cat >"$dir/buy.txt" <<S
wait 1
set_pref myCoin 500
click MainMenuPanel/Tabs/CustomTab
click MainMenuPanel/ModeContent/customObject/StadiumButton
expect_state ENRSELECTION
click $ground/Buy
expect_pref myCoin 300
expect_pref Environment2 1
expect_pref LastSelectedEnv 0
click $ground
expect_pref LastSelectedEnv 2
click EnrSelectionPanel/TopBar/BackButton
click MainMenuPanel/Tabs/CustomTab
click MainMenuPanel/ModeContent/customObject/StadiumButton
expect_pref myCoin 300
dump_ui $dir/stadiums-again.json
click EnrSelectionPanel/TopBar/BackButton
click MainMenuPanel/Tabs/UpperBar/avatarPic
click $avatar
click avatarSelectionPanel/buyButton
expect_pref myCoin 100
expect_pref Avatar3 1
expect_text $avatar/Caption/Label UNLOCKED
click avatarSelectionPanel/selectButton
expect_pref AvatarIndex 3
click avatarSelectionPanel/Avatars/0
click $avatar
expect_pref myCoin 100
dump_ui $dir/avatars-again.json
S
run "$dir/buy.txt"

# After a restart: both owned, nothing more to pay, the ground and the avatar still in use.
cat >"$dir/restart.txt" <<S
wait 1
expect_pref myCoin 100
expect_pref Environment2 1
expect_pref Avatar3 1
expect_pref LastSelectedEnv 2
expect_pref AvatarIndex 3
click MainMenuPanel/Tabs/CustomTab
click MainMenuPanel/ModeContent/customObject/StadiumButton
click $ground
expect_pref myCoin 100
dump_ui $dir/stadiums-restart.json
click EnrSelectionPanel/TopBar/BackButton
click MainMenuPanel/Tabs/UpperBar/avatarPic
click $avatar
expect_text $avatar/Caption/Label UNLOCKED
dump_ui $dir/avatars-restart.json
S
run "$dir/restart.txt"

python3 - "$dir" <<'PY' || fail "a bought item still offers itself for sale"
import json, sys, os
d = sys.argv[1]
def paths(name):
    return json.dumps(json.load(open(os.path.join(d, name))))
for f in ("stadiums-again.json", "stadiums-restart.json"):
    assert "EnrSelectionPanel/Grounds/List/2/Buy" not in paths(f), f
    assert "EnrSelectionPanel/Grounds/List/3/Buy" in paths(f), f
for f in ("avatars-again.json", "avatars-restart.json"):
    assert "avatarSelectionPanel/buyButton" not in paths(f), f
    assert "avatarSelectionPanel/selectButton" in paths(f), f
PY
echo "shop: a ground and an avatar bought once, still owned after a restart"
