#!/bin/bash
# Installs the build into a temporary prefix and checks that the program,
# its desktop entry and its icon stand where Linux desktops look for them,
# and that the entry names the program and the icon installed.
set -euo pipefail
build=$1
validate=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
entry=$prefix/share/applications/vornalee.desktop
icon=$prefix/share/icons/hicolor/scalable/apps/vornalee.svg
[ -x "$prefix/bin/vornalee" ] || fail "no program in bin"
[ -f "$entry" ] || fail "no desktop entry"
[ -f "$icon" ] || fail "no scalable icon"
"$validate" "$entry" || fail "installed entry is not valid"
exec_line=$(grep -E '^Exec=' "$entry" | cut -d= -f2 | cut -d' ' -f1)
icon_line=$(grep -E '^Icon=' "$entry" | cut -d= -f2)
[ -x "$prefix/bin/$exec_line" ] || fail "Exec=$exec_line is not the installed program"
[ "$icon_line.svg" = "$(basename "$icon")" ] || fail "Icon=$icon_line is not the installed icon"
grep -q '<svg' "$icon" || fail "the icon is no SVG"
echo "installed: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
