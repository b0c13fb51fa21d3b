#!/usr/bin/env bash
# A short pass of every fuzz target (20 s each), as the test command runs it.
exec "$(dirname "$0")/../bench/fuzz.sh" 20
