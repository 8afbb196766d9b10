#!/usr/bin/env bash
# Checks that no window writes the construction: src/gui holds the model
# only as `const VivData` (read through kvistborg::Editor::Model()) and
# changes it only by handing the editor a Change. The compiler refuses a
# write through a const handle; this catches the ways round it: a handle
# that is not const, and a const_cast of one. Saved constructions are
# written, removed and read only through the core's ConstructionDocument:
# no window calls the store's construction functions. Nor does a window
# write the settings file itself: the store's functions that change it
# (dbSet*, dbClear, dbInit, dbSave*, dbRemove*) are reached only through
# the core's ProgramSettings; reading a setting (dbGet*) stays allowed.
# Usage: scripts/check-model-writes.sh [source-root]   (exit status 1 on a fault)
set -euo pipefail
root=${1:-"$(dirname "$0")/../src"}
cd "$root"
status=0
while IFS= read -r hit; do
  echo "a window holds the model writable: $hit"
  status=1
done < <(grep -rnE '(^|[^[:alnum:]_])VivData[[:space:]]*[*&]' gui main.cpp | grep -vE 'const[[:space:]]+VivData[[:space:]]*[*&]' || true)
while IFS= read -r hit; do
  echo "a window casts the model's constness away: $hit"
  status=1
done < <(grep -rnE 'const_cast[[:space:]]*<[^>]*(VivData|Rack)' gui main.cpp || true)
while IFS= read -r hit; do
  echo "a window calls the construction store (use kvistborg::ConstructionDocument): $hit"
  status=1
done < <(grep -rnE '(^|[^[:alnum:]_])db(Save|SaveReplacing|Remove|Load)[[:space:]]*\(' gui main.cpp || true)
while IFS= read -r hit; do
  echo "a window writes the settings file (use kvistborg::ProgramSettings): $hit"
  status=1
done < <(grep -rnE '(^|[^[:alnum:]_])db(Set|Clear|Init|Save|Remove)([[:upper:]][[:alnum:]_]*)?[[:space:]]*\(' gui main.cpp || true)
exit $status
