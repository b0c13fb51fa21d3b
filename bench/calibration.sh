#!/usr/bin/env bash
# Bot-played quick matches at skill 0.3, 0.5 and 0.8 under the game's own rules and under
# realistic scoring, each run's ball-by-ball report summed up by the calibration program beside
# real men's T20 figures.
#   bench/calibration.sh [BUILD_DIR] [MATCHES] [OVERS] [OUT_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
matches="${2:-30}"
overs="${3:-4}"
out="${4:-$build/calibration-out}"
bin="$build/cricket"
calibration="$build/calibration"
for b in "$bin" "$calibration"; do
  [ -x "$b" ] || { echo "no $b: build the cricket and calibration targets first" >&2; exit 1; }
done
rm -rf "$out"
mkdir -p "$out"

play() { # rules(0|1) skill
  local rules="$1" skill="$2" name="rules$1-skill$2"
  local data="$out/$name-data"
  mkdir -p "$data"
  printf 'until MAINMENU 30\nset_pref RealisticScoring %s\n' "$rules" >"$out/$name-setting.txt"
  SDL_AUDIODRIVER=dummy "$bin" --headless --data-dir "$data" --script "$out/$name-setting.txt" \
    >"$out/$name-setting.out" 2>&1 || { echo "$name: the setting could not be stored" >&2; return 1; }
  SDL_AUDIODRIVER=dummy "$bin" --headless --autoplay --match quick --matches "$matches" --overs "$overs" --skill "$skill" \
    --seed 7 --data-dir "$data" --report "$out/$name.json" >"$out/$name.out" 2>"$out/$name.log" ||
    { echo "$name: the run failed: $(tail -3 "$out/$name.log")" >&2; return 1; }
}

pids=()
for rules in 0 1; do
  for skill in 0.3 0.5 0.8; do
    play "$rules" "$skill" & pids+=($!)
  done
done
status=0
for p in "${pids[@]}"; do wait "$p" || status=1; done
[ "$status" = 0 ] || exit 1

args=()
for rules in 0 1; do
  label=$([ "$rules" = 1 ] && echo real || echo game)
  for skill in 0.3 0.5 0.8; do args+=("$label-$skill=$out/rules$rules-skill$skill.json"); done
done
echo "$matches bot quick matches of $overs overs a column; game: the game's rules, real: realistic scoring"
"$calibration" "${args[@]}"
