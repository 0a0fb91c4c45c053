#!/usr/bin/env bash
# A private PostgreSQL cluster for tests and measurements, never the system's own on 5432.
#   scripts/pg-cluster.sh start DIR   creates DIR, starts a cluster in it and prints its admin
#                                     URI: postgresql://postgres@127.0.0.1:PORT/postgres
#   scripts/pg-cluster.sh restart DIR restarts it, as a server's overnight restart does
#   scripts/pg-cluster.sh stop DIR    stops it and removes DIR
# The cluster trusts connections from 127.0.0.1 only (initdb -A trust; it listens on no other
# address), keeps its Unix socket in DIR and runs without fsync: a throw-away cluster for tests.
# initdb and postgres refuse to run as root: as root they run as the unprivileged user postgres
# (DIR and its parent folders must then be open to that user).
set -euo pipefail

usage() { echo "usage: $0 start|restart|stop DIR" >&2; exit 2; }
[ $# -eq 2 ] || usage
command=$1
dir=$2

bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[ -n "$bin" ] || { echo "PostgreSQL's server is not installed (scripts/install-deps.sh)" >&2; exit 1; }

as_owner=()
if [ "$(id -u)" -eq 0 ]; then
  as_owner=(runuser -u postgres --)
fi

case "$command" in
start)
  [ ! -e "$dir/data" ] || { echo "$dir already holds a cluster" >&2; exit 1; }
  mkdir -p "$dir"
  dir=$(cd "$dir" && pwd)
  [ ${#as_owner[@]} -eq 0 ] || chown postgres "$dir"
  # A free port: the system hands one out for port 0.
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  "${as_owner[@]}" "$bin/initdb" -D "$dir/data" -A trust -U postgres -E UTF8 --locale=C.UTF-8 \
    >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; exit 1; }
  # Bulk loads write no WAL for tables created in their own transaction (wal_level minimal),
  # and checkpoints wait for a large WAL.
  "${as_owner[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w \
    -o "-p $port -k $dir -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off \
        -c full_page_writes=off -c wal_level=minimal -c max_wal_senders=0 -c max_wal_size=4GB \
        -c maintenance_work_mem=256MB -c shared_buffers=256MB" \
    start >/dev/null || { cat "$dir/server.log" >&2; exit 1; }
  echo "postgresql://postgres@127.0.0.1:$port/postgres"
  ;;
restart)
  [ -d "$dir/data" ] || { echo "$dir holds no cluster" >&2; exit 1; }
  "${as_owner[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -m fast -w restart >/dev/null
  ;;
stop)
  [ -d "$dir/data" ] || { echo "$dir holds no cluster" >&2; exit 1; }
  "${as_owner[@]}" "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null
  rm -rf "$dir"
  ;;
*)
  usage
  ;;
esac
