#!/usr/bin/env bash
# Checks the layering of src/: the core includes nothing from the GUI (no
# gui/ header, no window, GL, cairo or GTK header), and no two folders
# include each other, directly or round a longer circle.
# Usage: scripts/check-layers.sh [source-root]   (exit status 1 on a fault)
set -euo pipefail
root=${1:-"$(dirname "$0")/../src"}
cd "$root"
status=0

# Window-system headers the core must not use. wx base and xml are allowed.
gui_wx='wx/(app|bitmap|brush|button|choice|colour|dc|dcclient|dcmemory|frame|gdicmn|glcanvas|icon|image|menu|msgdlg|panel|pen|settings|sizer|spinctrl|stattext|window|font|cursor|clipbrd|dialog)\.h'
while IFS= read -r hit; do
  echo "core includes window code: $hit"
  status=1
done < <(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"](gui/|GL/|cairo|gtk/|gdk/|$gui_wx)" core || true)

# Folder graph: "a b" for every include from folder a of a header in folder b.
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
while IFS= read -r file; do
  from=$(dirname "$file")
  { grep -hoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$file" || true; } | sed -E 's/.*"([^"]+)"/\1/' |
    while IFS= read -r inc; do
      [[ -f "$inc" ]] || continue
      to=$(dirname "$inc")
      if [[ "$from" != "$to" ]]; then echo "$from $to"; fi
    done
done < <(find core gui -name '*.h' -o -name '*.cpp' | sed 's#^\./##') | sort -u > "$edges"

if ! tsort "$edges" > /dev/null 2> "$edges.err"; then
  echo "folders include each other in a circle:"
  sed -n 's/^tsort: //p' "$edges.err" | grep -v 'input contains a loop' | sed 's/^/  /'
  status=1
fi
rm -f "$edges.err"
[[ $status -eq 0 ]] && echo "layers: core free of window code, no include circles between $(cut -d' ' -f1 "$edges" | sort -u | wc -l) folders"
exit $status
