#!/usr/bin/env bash
# The format check passes a file as the formatter writes it and fails, naming
# it, on one that differs.
set -euo pipefail
check="$1/scripts/check-format"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'int answer()\n{\n    return 42;\n}\n' > "$work/Formatted.cpp"
bash "$check" "$work/Formatted.cpp"

printf 'int  answer( ) {return 42;}\n' > "$work/Misformatted.cpp"
if output=$(bash "$check" "$work/Misformatted.cpp" 2>&1); then
  echo "a misformatted file passed the check"
  exit 1
fi
grep -q "Misformatted.cpp" <<<"$output" || { echo "the failure does not name the file: $output"; exit 1; }
echo "format check: passes the formatted file, fails the misformatted one"
