#!/usr/bin/env bash
# Makes the manual's pictures of the building document: exports the PDF of
# an aquarium whose 6 mm glass is too thin (scripts/document-settings.xml)
# from the real program under Xvfb, and turns its 3D page and its safety
# page into PNGs with pdftoppm.
# Usage: scripts/document-page.sh [output folder, default doc/manual]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-doc/manual}")
[[ -x build/kvistborg ]] || scripts/build.sh
mkdir -p "$out"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.kvistborg"
cp scripts/document-settings.xml "$home/.kvistborg/kvistborg.xml"

HOME=$home LANG=en_GB.UTF-8 xvfb-run -a -s "-screen 0 1400x900x24 +extension GLX" \
  build/kvistborg --export "$home/document.pdf" --construction "Reef 120"
# The 3D page with its figures, and the safety section.
pdftoppm -r 60 -png -f 1 -l 1 -singlefile "$home/document.pdf" "$out/document-model"
pdftoppm -r 60 -png -f 3 -l 3 -singlefile "$home/document.pdf" "$out/document-safety"
echo "wrote $out/document-model.png and $out/document-safety.png"
