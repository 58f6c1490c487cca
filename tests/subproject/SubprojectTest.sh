#!/usr/bin/env bash
# A project of three lines that adds this one with add_subdirectory configures it,
# and there warnings stay warnings. Arguments: this project's folder, then targets
# to build as well: none in the suite, where that would be a second full build;
# `CMAKE_BUILD_PARALLEL_LEVEL=8 bash tests/subproject/SubprojectTest.sh . Folvane`
# builds the program by hand.
set -euo pipefail
root=$(cd "$1" && pwd)
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/CMakeLists.txt" <<OUTER
cmake_minimum_required(VERSION 3.25)
project(Outer LANGUAGES CXX)
add_subdirectory("$root" folvane)
OUTER

if ! cmake -S "$work" -B "$work/build" >"$work/configure.log" 2>&1; then
  cat "$work/configure.log"
  echo "the outer project does not configure"
  exit 1
fi
grep -qx "FOLVANE_WARNINGS_AS_ERRORS:BOOL=OFF" "$work/build/CMakeCache.txt" ||
  { echo "warnings are errors in the outer project's build"; exit 1; }

if (($# > 0)); then
  cmake --build "$work/build" --target "$@"
  program="$work/build/folvane/Folvane 3.app/Contents/MacOS/Folvane"
  if [[ " $* " == *" Folvane "* ]]; then
    [[ -x "$program" ]] || { echo "no program at $program"; exit 1; }
  fi
fi
echo "an outer project configures this one${*:+ and builds $*}"
