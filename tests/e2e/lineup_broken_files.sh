#!/usr/bin/env bash
# A line-up file that cannot be read (garbage, empty, a folder in its place) or a data folder the
# game cannot write: each beat-your-best start logs what is wrong with which file, the side bats
# with a full line-up, and the store ends as it does with the file intact (the unwritable folder:
# as it was before the run).
source "$(dirname "$0")/support/prelude.sh" "$@"
# Runs the command line's beat-your-best on data folder $1; the state line goes to $1.out.
play() {
  "$bin" --headless --seed 3 --data-dir "$1" --match beat --seconds 40 --dump-state >"$1.out" 2>"$1.log" ||
    fail "$1: $(tail -5 "$1.log")"
}

# A player past the tutorial whose first beat-your-best wrote the line-ups of teams 1 and 2.
printf 'wait 1\nset_pref TutorialManager 1\nset_pref Tutorial 1\n' >"$dir/setup.txt"
"$bin" --headless --seed 1 --data-dir "$dir/base" --script "$dir/setup.txt" >/dev/null 2>"$dir/setup.log" ||
  fail "setup: $(tail -3 "$dir/setup.log")"
play "$dir/base"
[ -s "$dir/base/Afghanistan.xml" ] || fail "no line-up file written: $(ls "$dir/base")"
rm -f "$dir/base.out" "$dir/base.log"

cp -a "$dir/base" "$dir/intact"
play "$dir/intact"
prefs() { field "json.dumps(d['prefs'], sort_keys=True)" <"$1.out"; }
# The batting side's names on the scorecard, one line.
names() { field "'|'.join(e['name'] for e in d['scorecard'])" <"$1.out"; }
[ "$(field 'd["scene"]' <"$dir/intact.out")" = "cricket ground plane stadium" ] || fail "intact: $(cat "$dir/intact.out")"
intact_prefs=$(prefs "$dir/intact")
intact_names=$(names "$dir/intact")
[ "$(echo "$intact_names" | tr '|' '\n' | grep -c .)" = 11 ] || fail "intact: not eleven names: $intact_names"

check() { # case, what the log must say
  local case="$1" want="$2"
  play "$dir/$case"
  [ "$(field 'd["scene"]' <"$dir/$case.out")" = "cricket ground plane stadium" ] || fail "$case: no match"
  [ "$(field 'd["match"]["isGameRunning"]' <"$dir/$case.out")" = True ] || fail "$case: not playing: $(cat "$dir/$case.out")"
  [ "$(names "$dir/$case")" = "$intact_names" ] || fail "$case: the side bats as $(names "$dir/$case")"
  grep -q "$want" "$dir/$case.log" || fail "$case: no log line with '$want': $(grep -i lineup "$dir/$case.log" | head -3)"
  [ "$(prefs "$dir/$case")" = "$intact_prefs" ] || fail "$case: the store differs from the intact run"
}

for case in garbage empty folder; do
  cp -a "$dir/base" "$dir/$case"
  rm -f "$dir/$case/Afghanistan.xml"
  case "$case" in
  garbage) printf '\x00\xff<Player><a>unterminated' >"$dir/$case/Afghanistan.xml" ;;
  empty) : >"$dir/$case/Afghanistan.xml" ;;
  folder) mkdir "$dir/$case/Afghanistan.xml" ;;
  esac
  check "$case" "Afghanistan.xml"
  # Rewritten from the shipped line-up where it could be; the folder cannot be replaced.
  if [ "$case" != folder ]; then
    cmp -s "$dir/$case/Afghanistan.xml" "$dir/intact/Afghanistan.xml" || fail "$case: not rewritten as shipped"
  fi
done

# A data folder the game cannot write, without line-up files: root writes anywhere, so as root
# the run is made as an unprivileged user. The side bats with the shipped names.
cp -a "$dir/base" "$dir/readonly"
rm -f "$dir/readonly/"*.xml
chmod a-w "$dir/readonly"
as=()
if [ "$(id -u)" = 0 ]; then
  chmod -R a+rX "$dir" && chmod a+w "$dir"
  as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
"${as[@]}" "$bin" --headless --seed 3 --data-dir "$dir/readonly" --match beat --seconds 40 --dump-state \
  >"$dir/readonly.out" 2>"$dir/readonly.log" || fail "readonly: $(tail -5 "$dir/readonly.log")"
[ "$(field 'd["match"]["isGameRunning"]' <"$dir/readonly.out")" = True ] || fail "readonly: not playing"
[ "$(names "$dir/readonly")" = "$intact_names" ] || fail "readonly: the side bats as $(names "$dir/readonly")"
grep -q "without a file" "$dir/readonly.log" || fail "readonly: no log line: $(grep -i lineup "$dir/readonly.log" | head -3)"
# The store cannot be opened for writing there either (it logs so and plays from memory); on disk
# it stays as it was.
cmp -s "$dir/readonly/prefs.db" "$dir/base/prefs.db" || fail "readonly: the stored progress changed"
ls "$dir/readonly"/*.xml >/dev/null 2>&1 && fail "readonly: a file was written"
echo "line-up broken files: ok"
