#!/usr/bin/env bash
# Installs what is missing, builds and runs every benchmark (GL ones under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
for b in build/bench/*Bench; do
  [[ -x "$b" ]] || continue
  echo "== $(basename "$b")"
  xvfb-run -a -s "-screen 0 1920x1080x24 +extension GLX" "$b" "$@"
done
