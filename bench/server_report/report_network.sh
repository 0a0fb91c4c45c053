#!/usr/bin/env bash
# What a clerk waits for a year's report on the file engine, on a PostgreSQL server on loopback,
# and on the same server through a network with a round trip of RTT_MS (1 ms, an office
# network; ../shared/tools/delay-proxy holds every chunk half of it each way):
#   `talmo report --pdf`, `talmo report --rows`, and the preview's "&Visualiza" to its first
#   page and to the pages counted (payables_window_bench), with the statements and round trips
#   the preview's run sent; then CLIENTS (16) previews counted at once on the server, each
#   count compared with the lone run's.
# Demo database of TITLES (100 000) titles, the year YEAR (2026). Build Release first:
#   cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
#   cmake --build build --target talmo Z85160_KD17441 payables_window_bench
# Usage: bench/server_report/report_network.sh [TITLES [YEAR]]
#        (TALMO=..., WINDOW_BENCH=..., DELAY_PROXY=..., RTT_MS=1, CLIENTS=16)
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
bin=$here/build/bin
talmo=${TALMO:-$bin/talmo}
window_bench=${WINDOW_BENCH:-$bin/payables_window_bench}
proxy=${DELAY_PROXY:-$here/../shared/tools/delay-proxy}
rtt=${RTT_MS:-1}
clients=${CLIENTS:-16}
titles=${1:-100000}
year=${2:-2026}
for tool in "$talmo" "$window_bench" "$proxy"; do
  [ -x "$tool" ] || { echo "missing $tool" >&2; exit 2; }
done

work=$(mktemp -d)
chmod 755 "$work"
admin=$("$here/scripts/pg-cluster.sh" start "$work/cluster")
proxy_pid=
cleanup() {
  [ -z "$proxy_pid" ] || kill "$proxy_pid" 2>/dev/null || true
  "$here/scripts/pg-cluster.sh" stop "$work/cluster"
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
export TALMO_ROLE_PASSWORD=BENCH0ROLE0PASSWORD0000000000

file_db=$work/demo.db
"$talmo" db init --db "$file_db" --demo --titles "$titles" >/dev/null
psql -qX "$admin" -c "CREATE DATABASE demo"
loopback=${admin%/postgres}/demo
"$talmo" db init --db "$loopback" --demo --titles "$titles" >/dev/null
# The cluster trusts its local connections: the ERP user needs no password here.
psql -qX "$admin" -c 'CREATE ROLE "TALMO" LOGIN NOINHERIT IN ROLE "TALMO_USER"'

port=${loopback##*:}
port=${port%%/*}
proxy_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"$proxy" "$proxy_port" "$port" "$(echo "scale=3; $rtt / 2" | bc)" &
proxy_pid=$!
sleep 0.5
remote=${loopback/:$port\//:$proxy_port/}

seconds() { # COMMAND...: the wall seconds it took
  local start
  start=$(date +%s.%N)
  "$@" >/dev/null 2>"$work/err.txt" || { cat "$work/err.txt" >&2; exit 1; }
  echo "scale=1; ($(date +%s.%N) - $start) / 1" | bc
}
period=(--from "$year-01-01" --to "$year-12-31" --base-date "$year-12-31")
preview() { # LOCATION [ITERATIONS]: first page s, counted s, pages, statements, round trips
  TALMO_BENCH_DB=$1 TALMO_BENCH_YEAR=$year TALMO_BENCH_ITERATIONS=${2:-1} "$window_bench" \
    --benchmark_format=json 2>/dev/null | python3 -c '
import json, sys
run = json.load(sys.stdin)["benchmarks"][0]
print("%.2f %.2f %d %d %d" % (run["real_time"] / 1000, run["counted_s"], run["pages"],
                             run["statements"], run["round_trips"]))'
}

printf '%-10s %8s %8s %11s %11s %7s %11s %11s\n' engine pdf_s rows_s first_page_s counted_s \
  pages statements round_trips
for engine in file loopback remote; do
  case $engine in
    file) db=$file_db ;;
    loopback) db=$loopback ;;
    remote) db=$remote ;;
  esac
  pdf=$(seconds "$talmo" report --db "$db" --user TALMO "${period[@]}" --pdf "$work/year.pdf")
  rows=$(seconds "$talmo" report --db "$db" --user TALMO "${period[@]}" --rows)
  read -r first counted pages statements trips < <(preview "$db")
  printf '%-10s %8s %8s %11s %11s %7s %11s %11s\n' "$engine" "$pdf" "$rows" "$first" \
    "$counted" "$pages" "$statements" "$trips"
done

lone_pages=$(preview "$loopback" | awk '{ print $3 }')
start=$(date +%s.%N)
pids=()
for i in $(seq "$clients"); do
  preview "$loopback" >"$work/client$i.txt" &
  pids+=($!)
done
wait "${pids[@]}"
together=$(echo "scale=1; ($(date +%s.%N) - $start) / 1" | bc)
same=0
for i in $(seq "$clients"); do
  [ "$(awk '{ print $3 }' "$work/client$i.txt")" = "$lone_pages" ] && same=$((same + 1))
done
echo "$clients previews counted at once on the server: ${together}s;" \
  "$same of $clients counts equal to the lone run's ($lone_pages pages)"
[ "$same" -eq "$clients" ]
