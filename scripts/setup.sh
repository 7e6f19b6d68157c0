#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: installs the missing Debian packages, then configures
# and builds into build/. Quick when nothing changed.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
  local wanted=() missing=()
  mapfile -t wanted < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$top/scripts/packages.txt")
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_and_build DIR [cmake options...]
configure_and_build() {
  local dir=$1; shift
  local gen=()
  [ -f "$top/$dir/CMakeCache.txt" ] || gen=(-G Ninja)
  cmake -S "$top" -B "$top/$dir" "${gen[@]}" "$@" >/dev/null
  cmake --build "$top/$dir" --parallel "$(nproc)"
}
