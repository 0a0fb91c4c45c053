#!/usr/bin/env bash
# Times `talmo db init --demo` for 100 000 and 1 000 000 titles (or the counts given), with
# peak memory from GNU time, and prints one line per run. Build a Release talmo first:
#   cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build --target talmo
# Usage: bench/db_init.sh [TITLES...]    (TALMO=path/to/talmo to pick another binary)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
talmo=${TALMO:-$here/build/bin/talmo}
[ -x "$talmo" ] || { echo "no talmo at $talmo (set TALMO=...)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "GNU time is missing (apt-get install time)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The run generates a role password when none is set: keep it out of the user's settings.
export XDG_CONFIG_HOME=$work/config

counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(100000 1000000)

printf '%-10s %10s %12s %12s\n' titles seconds "peak MiB" "file MiB"
for titles in "${counts[@]}"; do
  db=$work/demo-$titles.db
  /usr/bin/time -v "$talmo" db init --db "$db" --demo --titles "$titles" \
    >/dev/null 2>"$work/time.txt" || { cat "$work/time.txt" >&2; exit 1; }
  seconds=$(awk -F': ' '/Elapsed \(wall clock\)/ {
      n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; print s }' \
      "$work/time.txt")
  peak=$(awk -F': ' '/Maximum resident set size/ { printf "%.1f", $2 / 1024 }' "$work/time.txt")
  size=$(du -m "$db" | cut -f1)
  printf '%-10s %10s %12s %12s\n' "$titles" "$seconds" "$peak" "$size"
  rm -f "$db"
done
