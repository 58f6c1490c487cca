#!/usr/bin/env bash
# Runs every fuzz target in the folder given, all at once, each for the given
# seconds on a copy of its corpus in corpus/<name> (what it finds on the way
# goes into the copy, never into the repository). An input that crashes,
# hangs, leaks or breaks a target's promise is kept in the folder's findings/
# and fails the run.
set -euo pipefail

targets=$(cd "$1" && pwd)
seconds=${2:-60}
corpora=$(cd "$(dirname "$0")/corpus" && pwd)
findings="$targets/findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$findings"

names=()
pids=()
for target in "$targets"/*_fuzzer; do
  name=$(basename "$target" _fuzzer)
  if [[ ! -d "$corpora/$name" ]]; then
    echo "The fuzz target $name has no corpus in $corpora" >&2
    exit 1
  fi
  cp -r "$corpora/$name" "$work/$name"
  ASAN_OPTIONS=detect_leaks=1 "$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$findings/$name-" "$work/$name" >"$work/$name.log" 2>&1 &
  names+=("$name")
  pids+=($!)
done
if ((${#names[@]} == 0)); then
  echo "No fuzz target in $targets" >&2
  exit 1
fi

failed=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log")
    echo "$name: ${runs:-?} runs, no finding"
  else
    echo "$name: a finding, kept in $findings; the end of its log:"
    tail -n 40 "$work/$name.log"
    failed=1
  fi
done
exit $failed
