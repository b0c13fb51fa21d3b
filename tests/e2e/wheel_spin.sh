#!/usr/bin/env bash
# The prize wheel with seed 1: the first-run spin turns the wheel to its drawn prize, the prize
# is shown and its coins credited; the wheel then waits 20 minutes of the device's clock, which
# a stored spin time 21 minutes old ends, while a time ahead of the clock does not.
source "$(dirname "$0")/support/prelude.sh" "$@"
data="$dir/data"
run() {
    "$bin" --headless --seed 1 --data-dir "$data" --script "$1" >"$1.out" 2>"$1.log" ||
        fail "$1: $(grep -h 'script failed' "$1.log" "$1.out" | tail -1)"
}
open_wheel='until MAINMENU 15
wait 0.5
click MainMenuPanel/Tabs/CustomTab
click MainMenuPanel/ModeContent/customObject/SpinWheelButton
wait 0.5'

cat >"$dir/first.txt" <<SCRIPT
until MAINMENU 15
set_pref myCoin 0
$open_wheel
expect_pref FirstSpin 1
expect_pref U_FreeSpins 1
expect_text SpinWheel/Card/RemainingSpins/RemaininSpins 1
click SpinWheel/Card/spinBtn
wait 10
expect_text SpinWheel/Card/dialogueBox/Card/rewardText "100 Coins"
expect_pref myCoin 100
expect_pref U_FreeSpins 0
click SpinWheel/Card/dialogueBox/Card/OkButton
expect_text SpinWheel/Card/watchAdbtn/Label "GET A SPIN"
click SpinWheel/Card/backBtn
expect_text MainMenuPanel/TopBar/CoinBox/coinText 100
wait 1
SCRIPT
run "$dir/first.txt"
grep -q 'wheel turns .* to 1[2-6][0-9] degrees: 100 Coins' "$dir/first.txt.log" ||
    fail "the turn's stop angle is not in the 100 Coins sector: $(grep 'wheel turns' "$dir/first.txt.log")"

# After a restart the wait goes on; a spin time 21 minutes old ends it.
cat >"$dir/later.txt" <<SCRIPT
$open_wheel
expect_text SpinWheel/Card/watchAdbtn/Label "GET A SPIN"
set_pref PlayTime "$(date -d '-21 min' '+%m/%d/%Y %H:%M:%S')"
click SpinWheel/Card/backBtn
click MainMenuPanel/ModeContent/customObject/SpinWheelButton
wait 0.5
expect_text SpinWheel/Card/spinBtn/Label SPIN
expect_text SpinWheel/Card/RemainingSpins/RemaininSpins 1
expect_text SpinWheel/Card/timerText ""
wait 1
SCRIPT
run "$dir/later.txt"

# A stored time ahead of the clock starts the wait again from now.
cat >"$dir/ahead.txt" <<SCRIPT
until MAINMENU 15
set_pref PlayTime "$(date -d '+3 hour' '+%m/%d/%Y %H:%M:%S')"
$open_wheel
expect_text SpinWheel/Card/watchAdbtn/Label "GET A SPIN"
wait 1
SCRIPT
run "$dir/ahead.txt"
grep -q 'ahead of the clock' "$dir/ahead.txt.log" || fail "a time ahead of the clock was not logged"
echo "3 runs passed, 0 failed"
