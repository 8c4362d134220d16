#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need, when they are absent.
# Safe to run again: with everything present it changes nothing.
set -euo pipefail

packages=(
  ninja-build
  cmake
  g++
  pkg-config
  python3
  libgtest-dev
  libbenchmark-dev
  libboost-dev
  libboost-date-time-dev
  libboost-thread-dev
  libboost-iostreams-dev
  libpcre2-dev
  zlib1g-dev
  libxerces-c-dev
  libhpdf-dev
  poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
