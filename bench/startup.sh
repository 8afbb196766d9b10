#!/usr/bin/env bash
# Start-up to the first frame shown: the application (with a settings file
# present) against a bare wx frame with one GL canvas at the application's
# default window size (bench/BareGLFrame.cpp), each started with
# --first-frame-exit, which ends it once its first frame is on screen. Runs
# them alternately under one Xvfb and prints the medians and their ratio.
#
#   bench/startup.sh [runs]        (default 15; needs a build in ./build)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
app=build/kvistborg
bare=build/bench/BareGLFrame
[[ -x $app && -x $bare ]] || { echo "build first (scripts/build.sh)" >&2; exit 2; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.kvistborg"
# A settings file in English, with the program's default window size.
cp scripts/english-settings.xml "$home/.kvistborg/kvistborg.xml"

# The timing runs inside one Xvfb (xvfb-run is a POSIX shell script, which
# drops exported bash functions, so the loop is a script of its own). It
# prints "app <us>" and "bare <us>" lines; the medians are taken here.
cat >"$home/runs.sh" <<'RUNS'
time_one() {
  local start end
  start=$(date +%s%N)
  HOME="$home" timeout 60 "$1" --first-frame-exit >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}
time_one "$app" >/dev/null; time_one "$bare" >/dev/null   # warm the caches
for ((i = 0; i < runs; ++i)); do
  echo "app $(time_one "$app")"
  echo "bare $(time_one "$bare")"
done
RUNS

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

export home app bare runs
times=$(xvfb-run -a -s "-screen 0 1920x1080x24 +extension GLX" bash "$home/runs.sh")
ma=$(awk '$1 == "app" {print $2}' <<<"$times" | median)
mb=$(awk '$1 == "bare" {print $2}' <<<"$times" | median)
awk -v a="$ma" -v b="$mb" 'BEGIN {printf "application %.1f ms, bare GL frame %.1f ms, ratio %.2f\n", a / 1000, b / 1000, a / b}'
