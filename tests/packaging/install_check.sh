#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop expects
# there: the program, its manual, a valid desktop entry naming the program
# and an icon of the hicolor theme at every size, and valid AppStream
# metainfo naming the desktop entry.
# Usage: install_check.sh <build folder>
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

[[ -x $prefix/bin/kvistborg ]] || fail "no executable bin/kvistborg"
[[ -s $prefix/share/kvistborg/manual/index.html ]] || fail "no manual"

desktop=$(ls "$prefix"/share/applications/*.desktop)
[[ $(wc -w <<<"$desktop") -eq 1 ]] || fail "expected one desktop entry, found: $desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate: $desktop"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[[ -x $prefix/bin/$exec_name ]] || fail "Exec=$exec_name is not installed in bin"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for n in 16 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${n}x${n}/apps/$icon.png
  [[ -f $png ]] || fail "no $n x $n icon $icon"
  file -b "$png" | grep -q "PNG image data, $n x $n," || fail "$png is not a $n x $n PNG: $(file -b "$png")"
done

metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml)
[[ $(wc -w <<<"$metainfo") -eq 1 ]] || fail "expected one metainfo file, found: $metainfo"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate: $metainfo"
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" \
  || fail "the metainfo does not launch $(basename "$desktop")"
grep -q "<description>" "$metainfo" || fail "the metainfo has no description"
grep -q "<screenshot" "$metainfo" || fail "the metainfo has no screenshots"
grep -q '@' <(grep -v 'xml version' "$metainfo" | grep -o '@[A-Z_]*@') && fail "unreplaced placeholder in $metainfo"
echo "install into $prefix: all checks passed"
