#!/usr/bin/env bash
# The report's query for a year on a demo database of 100 000 titles (or the count given) on a
# private PostgreSQL cluster:
#   1. `talmo report --rows` through the engine, against the same query written by hand for
#      PostgreSQL (q_relatorio.sql) run by psql: best wall time of three runs each, and the
#      client's peak memory (GNU time);
#   2. CLIENTS (16) `talmo report --rows` at once against the one server: wall time of the
#      whole, and whether every output is the lone run's, byte for byte.
# Build a Release talmo first:
#   cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build --target talmo
# Usage: bench/server_report/report_server.sh [TITLES [YEAR]]   (TALMO=path/to/talmo, CLIENTS=n)
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
talmo=${TALMO:-$here/build/bin/talmo}
clients=${CLIENTS:-16}
[ -x "$talmo" ] || { echo "no talmo at $talmo (set TALMO=...)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "GNU time is missing (apt-get install time)" >&2; exit 2; }

titles=${1:-100000}
year=${2:-2026}

work=$(mktemp -d)
chmod 755 "$work"
admin=$("$here/scripts/pg-cluster.sh" start "$work/cluster")
trap '"$here/scripts/pg-cluster.sh" stop "$work/cluster"; rm -rf "$work"' EXIT
# The database's role password, given rather than generated into the user's settings.
export XDG_CONFIG_HOME=$work/config
export TALMO_ROLE_PASSWORD=BENCH0ROLE0PASSWORD0000000000

psql -qX "$admin" -c "CREATE DATABASE demo"
db=${admin%/postgres}/demo
"$talmo" db init --db "$db" --demo --titles "$titles" >/dev/null
# The cluster trusts its local connections: the ERP user needs no password here.
psql -qX "$admin" -c 'CREATE ROLE "TALMO" LOGIN NOINHERIT IN ROLE "TALMO_USER"'
user_db=${db/postgres@/TALMO@}

request=(report --db "$db" --user TALMO --from "$year-01-01" --to "$year-12-31"
         --base-date "$year-12-31" --rows)
binds=(-v data_inicial="$year-01-01" -v data_final="$year-12-31" -v data_base="$year-12-31"
       -v tipo_data=V -v empresa=0 -v empresa_local=0 -v objeto_custo=0 -v empenho=0
       -v codigo_fornecedor=0 -v especie= -v indice= -v usuario=TALMO -v pendentes=S
       -v liquidados=S)

# Runs a command under GNU time; prints wall seconds and peak MiB of the command's process.
measure() {
  local out=$1
  shift
  /usr/bin/time -v "$@" 2>"$work/time.txt" >"$out" || { cat "$work/time.txt" >&2; exit 1; }
  awk -F': ' '/Elapsed \(wall clock\)/ {
      n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; printf "%s ", s }
    /Maximum resident set size/ { printf "%.1f", $2 / 1024 }
    END { print "" }' "$work/time.txt"
}

best() { sort -n | head -1; }

engine_runs=() psql_runs=() peak=
for run in 1 2 3; do
  read -r seconds peak < <(measure "$work/lone.csv" "$talmo" "${request[@]}")
  engine_runs+=("$seconds")
  read -r seconds _ < <(measure "$work/psql.csv" psql -qX --csv "${binds[@]}" \
                          -f "$here/bench/server_report/q_relatorio.sql" "$user_db")
  psql_runs+=("$seconds")
done
engine=$(printf '%s\n' "${engine_runs[@]}" | best)
handwritten=$(printf '%s\n' "${psql_runs[@]}" | best)
rows=$(($(wc -l <"$work/lone.csv") - 1))
psql_rows=$(($(wc -l <"$work/psql.csv") - 1))

start=$(date +%s.%N)
for i in $(seq "$clients"); do
  "$talmo" "${request[@]}" >"$work/client$i.csv" 2>"$work/client$i.err" &
done
wait
together=$(echo "$(date +%s.%N) - $start" | bc)
identical=0
for i in $(seq "$clients"); do
  cmp -s "$work/lone.csv" "$work/client$i.csv" && identical=$((identical + 1))
done

echo "titles $titles, year $year: $rows report rows (the hand-written query: $psql_rows)"
printf '%-34s %10s\n' "talmo report --rows, best of 3" "${engine}s"
printf '%-34s %10s\n' "hand-written query in psql" "${handwritten}s"
printf '%-34s %10s\n' "ratio" "$(echo "scale=2; $engine / $handwritten" | bc)"
printf '%-34s %10s\n' "client peak memory" "${peak} MiB"
printf '%-34s %10s\n' "$clients clients at once" "${together}s"
printf '%-34s %10s\n' "outputs identical to the lone run" "$identical of $clients"
[ "$identical" -eq "$clients" ]
