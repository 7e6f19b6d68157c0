#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts the game with a local online service
# (SQLite in the user's data folder, listening on the loopback only), which stops with the game.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
source "$top/scripts/setup.sh"
install_missing_packages
configure_and_build build
game="$top/build/src/mainwindow/dorvessa4"
service="$top/build/src/server/service/dorvessa4-service"
if [ -x "$game" ]; then
  if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "The game needs a graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set); to try it without one: xvfb-run -a ./run.sh" >&2
    exit 1
  fi
  if [ -x "$service" ]; then
    data="${XDG_DATA_HOME:-$HOME/.local/share}/qel/dorvessa4-service"
    mkdir -p "$data"
    # The game's built-in addresses point here. When the port is taken (another game's
    # service is running), this one ends at once and the game uses the running one.
    "$service" --data "$data" --listen 127.0.0.1:25680 --libraries "$top/build/data" \
      --table-server 127.0.0.1:25691 2>>"$data/service.log" &
    service_pid=$!
    trap 'kill "$service_pid" 2>/dev/null || true; wait "$service_pid" 2>/dev/null || true' EXIT
    for _ in $(seq 50); do
      (exec 3<>/dev/tcp/127.0.0.1/25680) 2>/dev/null && break
      kill -0 "$service_pid" 2>/dev/null || break
      sleep 0.1
    done
    # The tournament's table server on ports 25691-25700, with the service's database (started
    # once the service has made it). Three bots for a table, each with a name of its own:
    #   build/bot/dorvessa-bot --tournament http://127.0.0.1:25680 --name Bot1 --password secret
    tables="$top/build/src/server/tables/dorvessa4-tables"
    if [ -x "$tables" ]; then
      "$tables" --base 25690 --data "$data" 2>>"$data/tables.log" &
      tables_pid=$!
      trap 'kill "$service_pid" "$tables_pid" 2>/dev/null || true; wait "$service_pid" "$tables_pid" 2>/dev/null || true' EXIT
    fi
  fi
  "$game" "$@"
  exit
fi
# Until the window exists: a short demo of four computer players.
exec "$top/build/tools/sim/dorvessa-sim" --seed "$(date +%s)" --deals 3
