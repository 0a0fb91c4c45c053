#!/usr/bin/env bash
# Times `talmo report --pdf` over a full year (2026) of a demo database of 100 000 titles (or
# the count given): the seconds, the pages written, the peak memory from GNU time and the
# file's size, one line per run. The demo database is made first (not timed), or reused from
# DB=path. Build a Release talmo first:
#   cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build --target talmo
# Usage: bench/payables/report_pdf.sh [TITLES] [REPORT OPTIONS...]
#        (TALMO=path/to/talmo picks another binary; e.g. --no-titles as a report option;
#        RUNS=n times it n times; PERF=1 adds the top ten symbols of `perf record -g` /
#        `perf report --no-children` of one more run). The CPU seconds (user + system) say more
#        than the wall clock on a machine shared with builds.
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
talmo=${TALMO:-$here/build/bin/talmo}
[ -x "$talmo" ] || { echo "no talmo at $talmo (set TALMO=...)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "GNU time is missing (apt-get install time)" >&2; exit 2; }
command -v pdfinfo >/dev/null || { echo "pdfinfo is missing (apt-get install poppler-utils)" >&2; exit 2; }

titles=${1:-100000}
shift || true
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A generated role password stays out of the user's settings.
export XDG_CONFIG_HOME=$work/config

db=${DB:-$work/demo-$titles.db}
if [ ! -f "$db" ]; then
  "$talmo" db init --db "$db" --demo --titles "$titles" >/dev/null 2>"$work/init.txt" \
    || { cat "$work/init.txt" >&2; exit 1; }
fi

pdf=$work/report.pdf
report() {
  "$@" "$talmo" report --db "$db" --user TALMO --from 2026-01-01 --to 2026-12-31 \
    --base-date 2026-12-31 "${options[@]}" --pdf "$pdf" >/dev/null
}
options=("$@")
printf '%-10s %10s %8s %8s %12s %12s\n' titles seconds cpu pages "peak MiB" "pdf MiB"
for _ in $(seq "${RUNS:-1}"); do
  report /usr/bin/time -v 2>"$work/time.txt" || { cat "$work/time.txt" >&2; exit 1; }
  seconds=$(awk -F': ' '/Elapsed \(wall clock\)/ {
      n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; print s }' \
      "$work/time.txt")
  cpu=$(awk -F': ' '/(User|System) time/ { s += $2 } END { printf "%.2f", s }' "$work/time.txt")
  peak=$(awk -F': ' '/Maximum resident set size/ { printf "%.1f", $2 / 1024 }' "$work/time.txt")
  pages=$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')
  size=$(du -m "$pdf" | cut -f1)
  printf '%-10s %10s %8s %8s %12s %12s\n' "$titles" "$seconds" "$cpu" "$pages" "$peak" "$size"
done
if [ "${PERF:-0}" = 1 ]; then
  command -v perf >/dev/null || { echo "perf is missing (apt-get install linux-perf)" >&2; exit 2; }
  report perf record -q -g -o "$work/perf.data" 2>/dev/null
  perf report -i "$work/perf.data" --no-children --stdio -g none 2>/dev/null \
    | grep -E '^ +[0-9]' | head -10
fi
