# Shared start of the scripts that make pictures from the real program:
# sourced, never run. The caller has cd'ed to the project's root.
#
#   under_xvfb WIDTHxHEIGHT SCRIPT ARGS...  runs SCRIPT again inside a fresh
#       Xvfb screen of that size (GLX on) unless it already runs in one,
#       building the program first when there is none;
#   make_home SETTINGS  makes a temporary HOME holding SETTINGS as the
#       program's settings file, in $home, removed again at exit together
#       with the program started in the background ($pid), if any.

under_xvfb() {
  local screen=$1
  shift
  [[ -n ${KVISTBORG_SHOTS_DISPLAY:-} ]] && return 0
  [[ -x build/kvistborg ]] || scripts/build.sh
  exec xvfb-run -a -s "-screen 0 ${screen}x24 +extension GLX" \
    env KVISTBORG_SHOTS_DISPLAY=1 "$@"
}

make_home() {
  home=$(mktemp -d)
  pid=
  trap 'if [[ -n $pid ]]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$home"' EXIT
  mkdir -p "$home/.kvistborg"
  if [[ $1 == - ]]; then
    cat > "$home/.kvistborg/kvistborg.xml"
  else
    cp "$1" "$home/.kvistborg/kvistborg.xml"
  fi
}
