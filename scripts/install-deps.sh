#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need (as root, or
# through sudo). Does nothing when they are all there already.
#   install-deps.sh           what the build, the tests and the game need
#   install-deps.sh measure   also a virtual X display, for scripts/measure-startup.sh
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-liberation2 fonts-dejavu-core fonts-urw-base35
)
[ "${1:-}" = measure ] && packages+=(xvfb)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q || true
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
