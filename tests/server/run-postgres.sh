#!/usr/bin/env bash
# Runs the service tests once against a throwaway PostgreSQL server: a cluster in a temporary
# folder, run by the "postgres" system user (the server refuses to run as root), listening
# only on a socket in that folder. Exit status 77 (skipped) when PostgreSQL is not installed.
set -uo pipefail
test_binary=$1
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ] || ! id postgres >/dev/null 2>&1; then
  echo "PostgreSQL is not installed (package postgresql): the PostgreSQL stage is skipped"
  exit 77
fi
as_postgres=()
[ "$(id -u)" -eq 0 ] && as_postgres=(runuser -u postgres --)
dir=$(mktemp -d /tmp/dorvessa-pg.XXXXXX)
chmod 755 "$dir"
[ "$(id -u)" -eq 0 ] && chown postgres "$dir"
port=$((20000 + RANDOM % 20000))
cleanup() {
  "${as_postgres[@]}" "$bin/pg_ctl" -D "$dir/db" -m fast stop >/dev/null 2>&1
  rm -rf "$dir"
}
trap cleanup EXIT
"${as_postgres[@]}" "$bin/initdb" -D "$dir/db" -A trust -U postgres >"$dir/initdb.log" 2>&1 ||
  { cat "$dir/initdb.log"; exit 1; }
"${as_postgres[@]}" "$bin/pg_ctl" -D "$dir/db" -o "-k $dir -p $port -c listen_addresses=''" \
  -l "$dir/server.log" -w start >/dev/null || { cat "$dir/server.log"; exit 1; }
echo "PostgreSQL $("$bin/postgres" --version | awk '{print $3}') on socket $dir, port $port"
DORVESSA_TEST_POSTGRES="$dir:$port" "$test_binary" "${@:2}"
