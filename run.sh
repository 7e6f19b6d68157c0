#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts the game.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
source "$top/scripts/setup.sh"
install_missing_packages
configure_and_build build
if [ -x "$top/build/src/mainwindow/dorvessa4" ]; then
  exec "$top/build/src/mainwindow/dorvessa4" "$@"
fi
# Until the window exists: a short demo of four computer players.
exec "$top/build/tools/sim/dorvessa-sim" --seed "$(date +%s)" --deals 3
