#!/usr/bin/env bash
# Load figures of dorvessa4-service with wrk on loopback: a record-table read, a rated game's
# saves and a log-in, with the production password cost. SQLite by default; run it through
# tests/server/run-postgres.sh to measure PostgreSQL (DORVESSA_TEST_POSTGRES is then set).
#   bench/service/bench-service.sh BUILD_DIR [SECONDS]
#   tests/server/run-postgres.sh bench/service/bench-service.sh BUILD_DIR [SECONDS]
# With SOAK=SECONDS it runs the mixed soak instead and checks every confirmed write.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seconds=${2:-10}
exe="$build/src/server/service/dorvessa4-service"
work=$(mktemp -d /tmp/dorvessa-bench.XXXXXX)
port=$((40000 + RANDOM % 20000))
db=()
label=SQLite
if [ -n "${DORVESSA_TEST_POSTGRES:-}" ]; then
  socket=${DORVESSA_TEST_POSTGRES%:*}; pgport=${DORVESSA_TEST_POSTGRES##*:}
  psql -q -h "$socket" -p "$pgport" -U postgres -c "CREATE DATABASE bench" >/dev/null
  db=(--database "postgresql://postgres@/bench?host=$socket&port=$pgport")
  label=PostgreSQL
fi
"$exe" --data "$work/data" --listen "127.0.0.1:$port" --rate-limits 0:0:0 "${db[@]}" \
  2>"$work/service.log" &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -rf "$work"' EXIT
url="http://127.0.0.1:$port"
for i in $(seq 50); do curl -s -o /dev/null "$url/echo" && break; sleep 0.1; done
post() { curl -s -A VodurIziRezav -d "$2" "$url$1"; }
for i in 1 2 3 4; do
  post /account "nick=Bench$i&pw=secret1&city=Reno&country1=USA&country2=3-034&sex=M&email=a%40b.org&dater=1.1.2026&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0" >/dev/null
done
for i in $(seq 40); do
  post /records "gid=68&nick=P$i&city=Reno&country=3-034&score=$((i * 7 % 300))&R7=M&R8=5.7f&R9=%23&R10=%23*" >/dev/null
done
echo "== $label, $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
rss() { awk '/VmRSS/ {print $2 " kB"}' "/proc/$pid/status"; }
if [ -n "${SOAK:-}" ]; then
  echo "memory at start: $(rss)"
  # One connection per thread, so that each answer is counted for the request it answers.
  wrk -t4 -c4 -d"${SOAK}s" -s "$here/soak.lua" "$url" >"$work/wrk.txt" &
  wrk_pid=$!
  while kill -0 $wrk_pid 2>/dev/null; do sleep 30; echo "memory: $(rss)"; done
  wait $wrk_pid
  grep -E 'Requests/sec|Non-2xx|Socket errors|soak:' "$work/wrk.txt"
  posted=$(sed -n 's/^soak: posted \([0-9]*\).*/\1/p' "$work/wrk.txt")
  reports=$(sed -n 's/^soak: posted [0-9]* reports \([0-9]*\).*/\1/p' "$work/wrk.txt")
  count=$(post /records "rgid=68" | tr -dc 0-9)
  deals=$(post /statistics "gid=68" | cut -d' ' -f5)
  echo "records confirmed $((posted + 40)), stored $count; reports confirmed $reports, deals counted $deals (4 each: $((reports * 4)))"
  echo "memory at end: $(rss)"
  # A write may be stored without its answer being counted (in flight when wrk stops), never
  # the other way round.
  [ "$count" -ge $((posted + 40)) ] && [ "$deals" -ge $((reports * 4)) ] || { echo "LOST WRITES"; exit 1; }
  echo "no lost write"
  exit 0
fi
run() {
  local name=$1; shift
  echo "-- $name"
  wrk --latency "$@" | grep -E 'Requests/sec|99%|Non-2xx|Socket errors' | sed 's/^ */   /'
}
run "record-table read (RecordTableRead, 10 records)" -t2 -c8 -d"${seconds}s" -s "$here/read.lua" "$url/records"
run "game-record saves (GameRecordSave, announcement and settlement in turn)" -t4 -c4 -d"${seconds}s" -s "$here/save.lua" "$url/account"
run "log-in, password remembered (AccountLogIn)" -t2 -c8 -d"${seconds}s" -s "$here/login.lua" "$url/account"
echo "memory: $(rss)"
