#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite headless
# under Xvfb (display-free tests in parallel, GUI tests one at a time).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
cd build
exec xvfb-run -a -s "-screen 0 1920x1080x24 +extension GLX" \
  ctest --output-on-failure -j"$(nproc)" "$@"
