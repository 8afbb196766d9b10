#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Kvistborg.
# Idempotent and quick when everything is already there.
set -euo pipefail

packages=(
  g++ make cmake pkg-config
  libwxgtk3.2-dev libglu1-mesa-dev libgl-dev libx11-dev libcairo2-dev libpango1.0-dev libexpat1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri fonts-dejavu-core
  ghostscript locales poppler-utils librsvg2-bin python3
  desktop-file-utils appstream dpkg-dev file
  xdotool imagemagick ccache
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive

if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# A locale with a decimal comma, for the tests of settings files moved
# between locales.
if ! locale -a 2>/dev/null | grep -qix 'sv_SE.utf8'; then
  "${sudo[@]}" localedef -i sv_SE -f UTF-8 sv_SE.UTF-8
fi
