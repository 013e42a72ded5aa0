#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need.
# Idempotent: installs only what is missing, and refreshes the package lists
# only when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache lld pkg-config
  libsdl2-dev zlib1g-dev libdeflate-dev liblz4-dev libminizip-dev libyaml-dev rapidjson-dev
  libpugixml-dev libpng-dev libjpeg-dev libfreetype-dev libopenal-dev
  libvorbis-dev libogg-dev libutf8proc-dev libglm-dev libstb-dev libimgui-dev
  libgtest-dev libgmock-dev libbenchmark-dev libboost-dev libssl-dev
  libgl-dev libegl-dev libgl1-mesa-dri libegl-mesa0 mesa-utils-bin
  libopenal1 openssl fonts-dejavu-core fonts-dejavu-extra fonts-wqy-microhei xvfb xauth imagemagick xdotool
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "setup: installing ${missing[*]}"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
