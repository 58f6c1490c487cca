#!/usr/bin/env bash
# The build installed into a temporary prefix, as `cmake --install` gives it to
# a user, and used from there.
#   InstallTest.sh <build folder> <source root> tree|strip
#   tree:  every installed file, the desktop entry and the manual page checked,
#          and the sample imposed through <prefix>/bin/folvane from another folder
#   strip: `--strip` leaves no debug information in the program and the plug-in
# Builds nothing. cmake --install writes the build's install_manifest.txt; the
# one a real installation left there is put back.
# Output a check reads is taken whole before grep -q reads it: with pipefail,
# a writer cut off by grep's early end would fail the check.
set -euo pipefail
build=$(cd "$1" && pwd)
root=$(cd "$2" && pwd)
check=$3

work=$(mktemp -d)
manifest="$build/install_manifest.txt"
had_manifest=false
if [[ -e "$manifest" ]]; then
  cp -p "$manifest" "$work/manifest"
  had_manifest=true
fi
restore() {
  if $had_manifest; then cp -p "$work/manifest" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$work"
}
trap restore EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# A prefix with a blank, as a user's own folder may have.
prefix="$work/print shop"
bundle="$prefix/lib/folvane/Folvane 3.app"
program="$bundle/Contents/MacOS/Folvane"
plugin="$bundle/Contents/Resources/Folvane.acroplugin"
interface="$bundle/Contents/Frameworks/libFolvaneInterface.so"
desktop_entry="$prefix/share/applications/com.quillmoor.folvane.desktop"
manual="$prefix/share/man/man1/folvane.1"

install_build() {
  cmake --install "$build" --prefix "$prefix" "$@" >"$work/install.log" 2>&1 ||
    fail "cmake --install $*: $(cat "$work/install.log")"
}

# The program as a script runs it: its own home, no display.
run_folvane() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_DATA_HOME="$work/home/.local/share" TMPDIR="$work/tmp" "$prefix/bin/folvane" "$@"
}

png_size() {
  # IHDR: width and height, big-endian, from byte 16.
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'
}

check_tree() {
  install_build
  [[ -L "$prefix/bin/folvane" ]] || fail "bin/folvane is no symbolic link"
  [[ "$(readlink "$prefix/bin/folvane")" != /* ]] || fail "bin/folvane links by an absolute path"
  [[ "$(readlink -f "$prefix/bin/folvane")" == "$(readlink -f "$program")" ]] ||
    fail "bin/folvane leads to $(readlink -f "$prefix/bin/folvane"), not to the installed bundle"
  [[ -x "$program" && -f "$plugin" && -f "$interface" ]] || fail "the bundle lacks its program, its plug-in or its interface"
  local runpaths
  runpaths=$(grep -E 'R(UN)?PATH' <<<"$(readelf -d "$program" "$plugin" "$interface")" || true)
  if grep -qF "$build" <<<"$runpaths"; then
    fail "the installed bundle still loads from the build folder"
  fi

  desktop-file-validate "$desktop_entry" || fail "desktop-file-validate rejects the desktop entry"
  grep -qx 'Exec=folvane %f' "$desktop_entry" || fail "the desktop entry does not run bin/folvane with the file"
  grep -qx 'MimeType=application/pdf;' "$desktop_entry" || fail "the desktop entry does not open PDFs"
  local icon
  icon=$(sed -n 's/^Icon=//p' "$desktop_entry")
  for size in 16 24 32 48 64 128 256 512; do
    local file="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    [[ -f "$file" ]] || fail "no $size pixel icon $icon"
    [[ "$(png_size "$file")" == "${size}x${size}" ]] || fail "the $size pixel icon is $(png_size "$file")"
  done

  local warnings
  warnings=$(groff -ww -z -man "$manual" 2>&1) || fail "groff fails on folvane(1)"
  [[ -z "$warnings" ]] || fail "folvane(1) renders with warnings: $warnings"

  # From a folder of its own, with names that hold blanks: every argument
  # reaches the program as given.
  mkdir -p "$work/job"
  cp "$root/examples/sample.pdf" "$work/job/the source.pdf"
  local usage
  usage=$(cd "$work/job" && run_folvane --help 2>&1) || fail "folvane --help: $usage"
  grep -q '^Usage: Folvane' <<<"$usage" || fail "folvane --help prints no usage: $usage"
  # The manual page holds every option the usage lists.
  local options option described
  described=$(sed 's/\\-/-/g' "$manual")
  options=$(grep -oE -- '--[a-z][a-z_-]*' <<<"$usage" | sort -u)
  [[ -n "$options" ]] || fail "the usage lists no option: $usage"
  for option in $options; do
    grep -qE -- "(^|[^a-z_-])$option([^a-z_-]|$)" <<<"$described" ||
      fail "folvane(1) does not describe $option"
  done

  # An interface run loads the interface from the installed bundle; with no
  # display to show it on, it says so and ends.
  local interface_run
  interface_run=$(cd "$work/job" && run_folvane 2>&1) && fail "an interface run without a display ended with 0"
  grep -q "cannot be loaded" <<<"$interface_run" && fail "the installed interface cannot be loaded: $interface_run"
  grep -qi "display" <<<"$interface_run" || fail "an interface run without a display does not say why: $interface_run"

  local output
  output=$(cd "$work/job" &&
    run_folvane --impose "--preset=$root/examples/booklet.fvPreset" "the source.pdf" "the booklet.pdf" 2>&1) ||
    fail "the imposition through bin/folvane ended with $?: $output"
  qpdf --check "$work/job/the booklet.pdf" >/dev/null || fail "the booklet is no whole PDF"
  [[ "$(qpdf --show-npages "$work/job/the booklet.pdf")" -gt 0 ]] || fail "the booklet has no page"
  echo "install: the tree is whole, and bin/folvane imposes from another folder"
}

check_strip() {
  install_build --strip
  local file
  for file in "$program" "$plugin" "$interface"; do
    [[ -f "$file" ]] || fail "--strip installs no $(basename "$file")"
    if grep -qE '\.debug_|\.symtab' <<<"$(readelf -S --wide "$file")"; then
      fail "$(basename "$file") keeps debug information or symbols after --strip"
    fi
  done
  grep -qw PlugInMain <<<"$(nm -D --defined-only "$plugin")" || fail "the stripped plug-in lost its entry"
  run_folvane --help >/dev/null 2>&1 || fail "the stripped program does not run"
  echo "install: --strip leaves the program and the plug-in without debug information"
}

mkdir -p "$work/home" "$work/tmp"
case "$check" in
  tree) check_tree ;;
  strip) check_strip ;;
  *) fail "no check $check" ;;
esac
