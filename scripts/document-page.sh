#!/usr/bin/env bash
# Makes the manual's pictures of the building document: exports the PDF of
# an aquarium whose 6 mm glass is too thin (scripts/document-settings.xml)
# from the real program under Xvfb, and turns its 3D page and its safety
# page into PNGs with pdftoppm.
# Usage: scripts/document-page.sh [output folder, default doc/manual]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-doc/manual}")

source scripts/lib/picture-run.sh
mkdir -p "$out"
under_xvfb 1400x900 "$0" "$out"
make_home scripts/document-settings.xml

HOME=$home build/kvistborg --export "$home/document.pdf" --construction "Reef 120" &
pid=$!
# A message about values brought within range, if any, is answered.
for _ in $(seq 1 100); do
  [[ -s $home/document.pdf ]] && break
  if xdotool search --onlyvisible --name '^Information$' >/dev/null 2>&1; then
    xdotool key Return
  fi
  sleep 0.2
done
wait "$pid"
pid=
# The 3D page with its figures, and the safety section.
pdftoppm -r 60 -png -f 1 -l 1 -singlefile "$home/document.pdf" "$out/document-model"
pdftoppm -r 60 -png -f 3 -l 3 -singlefile "$home/document.pdf" "$out/document-safety"
echo "wrote $out/document-model.png and $out/document-safety.png"
