#!/usr/bin/env bash
# After a ctest run: one line per label with how many of its tests ran and passed, naming those
# that failed. Reads the run's output (ctest's "N/M Test #K: name .... Passed" lines) and asks
# ctest which tests carry each label.
#   scripts/test-summary.sh BUILD_DIR CTEST_OUTPUT [LABEL...]   (default: unit e2e window reliability)
set -euo pipefail
build="${1:?usage: test-summary.sh BUILD_DIR CTEST_OUTPUT [LABEL...]}"
output="${2:?usage: test-summary.sh BUILD_DIR CTEST_OUTPUT [LABEL...]}"
shift 2
labels=("$@")
[ ${#labels[@]} -gt 0 ] || labels=(unit e2e window reliability)
declare -A result=()
while read -r name verdict; do result["$name"]="$verdict"; done < <(
  sed -n -E 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) \.*[ *]*(Passed|Failed|Not Run|Timeout|Exception|Subprocess aborted).*/\1 \2/p' "$output")
status=0
for label in "${labels[@]}"; do
  ran=0
  bad=()
  while read -r name; do
    verdict="${result[$name]:-}"
    [ -n "$verdict" ] || continue
    ran=$((ran + 1))
    [ "$verdict" = Passed ] || bad+=("$name")
  done < <(cd "$build" && ctest -N -L "^${label}\$" | sed -n 's/^ *Test *#[0-9]*: //p')
  if [ "$ran" -eq 0 ]; then
    printf '%-12s not run\n' "$label"
  elif [ ${#bad[@]} -eq 0 ]; then
    printf '%-12s passed  %d of %d\n' "$label" "$ran" "$ran"
  else
    status=1
    printf '%-12s FAILED  %d of %d: %s\n' "$label" "${#bad[@]}" "$ran" "${bad[*]}"
  fi
done
exit $status
