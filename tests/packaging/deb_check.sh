#!/usr/bin/env bash
# Builds the Debian package with cpack and checks it: it depends on the
# package of every shared library the program links, holds the installed
# files under /usr, and installs into and removes from a throwaway dpkg
# database and root without leaving a file behind.
# Usage: deb_check.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/*.deb)
[[ $(wc -w <<<"$deb") -eq 1 ]] || fail "expected one package, found: $deb"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# The package names alone, one a line (alternatives included).
depended=$(tr ',|' '\n\n' <<<"$depends" | awk '{print $1}')
# Every library the program needs comes from a package that is depended on.
while read -r lib; do
  # (Every reader below reads its input to the end: a reader that stops
  # early kills the writer with SIGPIPE, which pipefail counts as failure.)
  known=$(ldconfig -p)
  path=$(awk -v l="$lib" '$1 == l && /x86-64|x86_64|64bit/ && !found {print $NF; found = 1}' <<<"$known")
  [[ -n $path ]] || path=$(awk -v l="$lib" '$1 == l && !found {print $NF; found = 1}' <<<"$known")
  [[ -n $path ]] || fail "$lib is not known to ldconfig"
  owners=$(dpkg -S "$(readlink -f "$path")" 2>/dev/null || dpkg -S "$path" 2>/dev/null || true)
  pkg=$(sed -n '1s/:.*//p' <<<"$owners")
  [[ -n $pkg ]] || fail "$lib ($path) belongs to no package"
  grep -qxF "$pkg" <<<"$depended" || fail "$lib (from $pkg) is not among the dependencies"
done < <(objdump -p "$build/kvistborg" | awk '$1 == "NEEDED" {print $2}')

contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/kvistborg ./usr/share/kvistborg/manual/index.html \
         ./usr/share/applications/ ./usr/share/metainfo/ \
         ./usr/share/icons/hicolor/256x256/apps/kvistborg.png; do
  grep -q " $f" <<<"$contents" || fail "$f is not in the package"
done

# Install and remove with a database and a root of their own; the
# dependencies are checked above against this machine's packages.
admin=$work/admin root=$work/root
mkdir -p "$admin/updates" "$admin/info" "$root"
touch "$admin/status" "$admin/available"
dpkg --admindir="$admin" --instdir="$root" --force-depends --force-not-root \
  --log=/dev/null -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i"; }
[[ -x $root/usr/bin/kvistborg ]] || fail "the installed package has no /usr/bin/kvistborg"
status=$(dpkg-query --admindir="$admin" -W -f='${Status}' kvistborg)
[[ $status == "install ok installed" ]] || fail "after install: $status"
dpkg --admindir="$admin" --instdir="$root" --force-depends --force-not-root \
  --log=/dev/null --purge kvistborg >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg --purge"; }
left=$(find "$root" -type f -o -type l)
[[ -z $left ]] || fail "files left after removal: $left"
echo "$(basename "$deb"): all checks passed"
