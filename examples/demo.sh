#!/bin/bash
# Imposes the sample with the bundled booklet preset into the folder and prints
# the booklet's absolute path; on failure prints the run's log and fails.
#   examples/demo.sh <Folvane program> <output folder>
set -u
examples=$(cd "$(dirname "$0")" && pwd)
folder=$(cd "$2" && pwd) || exit 1
booklet="$folder/sample-booklet.pdf"
log="$folder/demo-log.txt"
if "$1" --log-file="$log" --impose --preset="$examples/booklet.fvPreset" "$examples/sample.pdf" "$booklet" \
    >/dev/null 2>&1; then
    echo "$booklet"
else
    echo "The demo imposition failed; its log is $log" >&2
    exit 1
fi
