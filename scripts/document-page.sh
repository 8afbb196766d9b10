#!/usr/bin/env bash
# Makes the manual's pictures of the building document: exports the PDF of
# an aquarium whose 6 mm glass is too thin (scripts/document-settings.xml)
# from the real program under Xvfb, and turns its 3D page and its safety
# page into PNGs with pdftoppm.
# Usage: scripts/document-page.sh [output folder, default doc/manual]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-doc/manual}")

if [[ -z ${KVISTBORG_SHOTS_DISPLAY:-} ]]; then
  [[ -x build/kvistborg ]] || scripts/build.sh
  mkdir -p "$out"
  exec xvfb-run -a -s "-screen 0 1400x900x24 +extension GLX" \
    env KVISTBORG_SHOTS_DISPLAY=1 "$0" "$out"
fi

home=$(mktemp -d)
pid=
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT
mkdir -p "$home/.kvistborg"
cp scripts/document-settings.xml "$home/.kvistborg/kvistborg.xml"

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
