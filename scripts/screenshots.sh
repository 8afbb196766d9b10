#!/usr/bin/env bash
# Makes the README's screenshots from the real program under Xvfb on a
# 1280 x 1024 screen, at the window's default size: the three pages (Vivarium, Boards, Bench), the
# cutting plan exported through File > Export image, and an aquarium. The program runs with a temporary HOME holding a
# settings file in English, and is driven with xdotool like a user would.
# Usage: scripts/screenshots.sh [output folder, default doc/screenshots]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-doc/screenshots}")

source scripts/lib/picture-run.sh
mkdir -p "$out"
under_xvfb 1280x1024 "$0" "$out"
# A settings file in English, with the program's default window size.
make_home scripts/english-settings.xml

HOME=$home build/kvistborg &
pid=$!
win=$(xdotool search --sync --onlyvisible --name 'Kvistborg$')
sleep 3  # the first frames of the 3D view

shot() {
  sleep 2
  import -window "$win" "$out/$1.png"
  echo "wrote $out/$1.png"
}

# Without a window manager the window stands where the settings put it, at
# the screen's top left corner, and XTEST input goes to it.
click() { xdotool mousemove --sync "$1" "$2" click 1; }
shot construction
# The notebook's tabs, below the menu bar.
click 134 43
shot boards
click 209 43
shot bench

# File > Export image > Boards, through the menus and the file dialog.
click 19 12
sleep 1
xdotool key Down Down Down Down Down Right
sleep 1
xdotool key Down Return
xdotool search --sync --onlyvisible --name 'Choose name' >/dev/null
sleep 1
xdotool type --delay 20 "$home/exported-plan.png"
sleep 1
xdotool key alt+s  # the dialog's Save button
for _ in $(seq 50); do
  [[ -s $home/exported-plan.png ]] && break
  sleep 0.2
done
[[ -s $home/exported-plan.png ]] || { import -window root "$out/failed.png"; echo "no export" >&2; exit 1; }
cp "$home/exported-plan.png" "$out/exported-plan.png"
echo "wrote $out/exported-plan.png"

# An aquarium: back on the Vivarium page, the type box's fourth entry.
click 46 43
sleep 1
click 132 122
sleep 1
xdotool key Down Down Down Return
shot aquarium
