#!/usr/bin/env bash
# Installs the Debian packages the build needs; sourced by ./play and ./check.
set -euo pipefail

STARHOLD_PACKAGES=(
  cmake g++ make
  nlohmann-json3-dev libfmt-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core
)

starhold_missing_packages() {
  local missing=() pkg
  for pkg in "${STARHOLD_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  echo "${missing[@]}"
}

starhold_install_deps() {
  local missing
  missing=$(starhold_missing_packages)
  [ -z "$missing" ] && return 0
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
  if [ "$(id -u)" -eq 0 ]; then
    :
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    apt=(sudo env DEBIAN_FRONTEND=noninteractive apt-get)
  else
    echo "Missing packages: $missing" >&2
    echo "Install them with:  sudo apt-get install -y $missing" >&2
    exit 1
  fi
  echo "Installing: $missing"
  "${apt[@]}" update -qq
  # shellcheck disable=SC2086
  "${apt[@]}" install -y -qq $missing
}

starhold_jobs() {
  nproc 2>/dev/null || echo 4
}
