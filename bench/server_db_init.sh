#!/usr/bin/env bash
# Times the ERP database's creation with demo data on a private PostgreSQL cluster, for
# 100 000 and 1 000 000 titles (or the counts given), one line per run. Build first:
#   cmake --build build --target server_db_init
# Usage: bench/server_db_init.sh [TITLES...]
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
bin=${SERVER_DB_INIT:-$here/build/bin/server_db_init}
[ -x "$bin" ] || { echo "no server_db_init at $bin" >&2; exit 2; }

work=$(mktemp -d)
chmod 755 "$work"
uri=$("$here/scripts/pg-cluster.sh" start "$work/cluster")
trap '"$here/scripts/pg-cluster.sh" stop "$work/cluster"; rm -rf "$work"' EXIT
# The run generates a role password when none is set: keep it out of the user's settings.
export XDG_CONFIG_HOME=$work/config

counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(100000 1000000)
for titles in "${counts[@]}"; do
  psql -q "$uri" -c "CREATE DATABASE demo_$titles"
  "$bin" "${uri%/postgres}/demo_$titles" "$titles"
  psql -qAt "${uri%/postgres}/demo_$titles" \
    -c "SELECT 'database size: ' || pg_size_pretty(pg_database_size(current_database()))"
  psql -q "$uri" -c "DROP DATABASE demo_$titles"
done
