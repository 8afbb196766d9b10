#!/usr/bin/env bash
# Makes the window icon (icon.png, 128 x 128, built into the program) and the
# icons of the desktop's hicolor theme (hicolor/<n>x<n>/apps/kvistborg.png)
# from make_icon.cpp.
set -euo pipefail
cd "$(dirname "$0")"
tool=$(mktemp)
trap 'rm -f "$tool"' EXIT
g++ -O2 make_icon.cpp $(pkg-config --cflags --libs cairo) -o "$tool"
"$tool" icon.png 128
for n in 16 32 48 64 128 256; do
  mkdir -p "hicolor/${n}x${n}/apps"
  "$tool" "hicolor/${n}x${n}/apps/kvistborg.png" "$n"
done
