#!/usr/bin/env bash
# Checks that a display-free program links no window system: no GTK, GDK,
# X11, OpenGL or cairo library, and no toolkit library beyond wx base/xml.
# Usage: scripts/check-core-links.sh <executable>
set -euo pipefail
libs=$(ldd "$1" | awk '{print $1}')
bad=$(grep -E 'gtk|gdk|libX11|libGL|cairo|wx_gtk' <<<"$libs" || true)
if [[ -n "$bad" ]]; then
  echo "$1 links window code:"
  sed 's/^/  /' <<<"$bad"
  exit 1
fi
echo "$1 links no window code ($(wc -l <<<"$libs") libraries)"
