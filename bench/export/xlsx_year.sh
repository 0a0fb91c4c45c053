#!/usr/bin/env bash
# `talmo report --xlsx` of a whole year on a demo database of 100 000 titles (or the count
# given): wall time, peak memory (GNU time) and file size, beside `--rows` of the same request
# so that the spreadsheet's own share shows. Build a Release talmo first:
#   cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build --target talmo
# Usage: bench/export/xlsx_year.sh [TITLES [YEAR]]    (TALMO=path/to/talmo to pick another binary)
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
talmo=${TALMO:-$here/build/bin/talmo}
[ -x "$talmo" ] || { echo "no talmo at $talmo (set TALMO=...)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "GNU time is missing (apt-get install time)" >&2; exit 2; }

titles=${1:-100000}
year=${2:-2026}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The demo database's role password is generated on first use: keep it out of the user's settings.
export XDG_CONFIG_HOME=$work/config

db=$work/demo.db
"$talmo" db init --db "$db" --demo --titles "$titles" >/dev/null 2>&1
request=(report --db "$db" --user TALMO --from "$year-01-01" --to "$year-12-31"
         --base-date "$year-12-31")

# Runs talmo with the arguments under GNU time; prints seconds and peak MiB.
measure() {
  /usr/bin/time -v "$talmo" "$@" 2>"$work/time.txt" >"$work/out.txt" \
    || { cat "$work/time.txt" >&2; exit 1; }
  awk -F': ' '/Elapsed \(wall clock\)/ {
      n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; printf "%s ", s }
    /Maximum resident set size/ { printf "%.1f", $2 / 1024 }
    END { print "" }' "$work/time.txt"
}

read -r rows_seconds rows_peak < <(measure "${request[@]}" --rows)
rows=$(($(wc -l <"$work/out.txt") - 1))
read -r xlsx_seconds xlsx_peak < <(measure "${request[@]}" --xlsx "$work/year.xlsx")
size=$(awk '{ printf "%.1f", $1 / 1048576 }' < <(stat -c %s "$work/year.xlsx"))

echo "titles $titles, year $year: $rows report rows"
printf '%-8s %10s %12s %12s\n' output seconds "peak MiB" "file MiB"
printf '%-8s %10s %12s %12s\n' rows "$rows_seconds" "$rows_peak" -
printf '%-8s %10s %12s %12s\n' xlsx "$xlsx_seconds" "$xlsx_peak" "$size"
