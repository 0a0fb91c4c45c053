#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/talmo-runtime-$(id -u)}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# The server tests run against a private PostgreSQL cluster, stopped when the tests end;
# TALMO_TEST_PG_URI set by the caller names another one instead. Where no cluster can start
# (the server's user cannot reach the folders), the server's tests skip and say why.
if [ -z "${TALMO_TEST_PG_URI:-}" ]; then
  pg_dir=$(mktemp -d)
  chmod 755 "$pg_dir" # initdb runs as the user postgres when this runs as root
  if TALMO_TEST_PG_URI=$(scripts/pg-cluster.sh start "$pg_dir/cluster"); then
    export TALMO_TEST_PG_URI
    trap 'scripts/pg-cluster.sh stop "$pg_dir/cluster"; rm -rf "$pg_dir"' EXIT
  else
    echo "scripts/test.sh: no private PostgreSQL cluster could start; the server's tests skip" >&2
    rm -rf "$pg_dir"
  fi
fi
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure --timeout 300 -j"$(nproc)"
