#!/usr/bin/env bash
# Makes the manual's build list picture from the real program: two saved
# constructions and a build list of them (six and two copies) in a
# temporary HOME, the batch's PDF written with --export --build-list, and
# its summary page and first board page side by side.
# Usage: scripts/build-list-picture.sh [output file, default doc/manual/build-list.png]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-doc/manual/build-list.png}")
[[ -x build/kvistborg ]] || scripts/build.sh
source scripts/lib/picture-run.sh
make_home - <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<kvistborg version="4.0">
 <display sizex="-1" sizey="-1" positionx="0" positiony="0" red="255" green="255" blue="255"/>
 <constructions>
  <construction name="Leopard gecko" width="900" height="450" depth="450" lower_baffle="100" upper_baffle="50" slant="0" side_baffle="30" type="0" surface="0" thickness="12" material_price="150" glass_price="300" glass_list_price="25" truss="1" trussw="45" trussh="34" trussprice="12" trussonly="0">
   <bench depth="0" height="0" width="0" trussw="45" trussh="45" boardthickness="18" boardprice="200" trussprice="10"/>
  </construction>
  <construction name="Tree frog" width="450" height="600" depth="450" lower_baffle="100" upper_baffle="50" slant="0" side_baffle="30" type="0" surface="0" thickness="12" material_price="150" glass_price="300" glass_list_price="25" truss="0" trussw="45" trussh="34" trussprice="12" trussonly="0">
   <bench depth="0" height="0" width="0" trussw="45" trussh="45" boardthickness="18" boardprice="200" trussprice="10"/>
  </construction>
 </constructions>
 <language value="en"/>
 <buildlists>
  <buildlist name="Breeder">
   <item construction="Leopard gecko" count="6"/>
   <item construction="Tree frog" count="2"/>
  </buildlist>
 </buildlists>
</kvistborg>
XML

HOME=$home DISPLAY= build/kvistborg --export "$home/batch.pdf" --build-list Breeder
pdftoppm -r 60 -png -f 1 -l 2 "$home/batch.pdf" "$home/page"
mkdir -p "$(dirname "$out")"
montage "$home"/page-*.png -tile 2x1 -geometry +8+8 -background '#dddddd' "$out"
echo "wrote $out"
