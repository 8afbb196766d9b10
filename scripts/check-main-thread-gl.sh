#!/usr/bin/env bash
# Checks that the program keeps GL and X to the toolkit's own calls on the
# main thread: no raw GLX call, no display connection or X error handler of
# its own, no XInitThreads, and no change of the environment (other threads
# read it while the program starts). Prints each hit.
# Usage: scripts/check-main-thread-gl.sh [source-root]   (exit status 1 on a hit)
set -euo pipefail
root=${1:-"$(dirname "$0")/../src"}
if hits=$(grep -rnE 'glX|XOpenDisplay|XInitThreads|setenv|unsetenv|XSetErrorHandler' "$root"); then
  echo "$hits"
  echo "GL and X belong to the toolkit on the main thread; the environment is not changed" >&2
  exit 1
fi
