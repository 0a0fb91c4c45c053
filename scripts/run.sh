#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks, builds, and runs the main job on the embedded
# default database (created with demo data on first use). Arguments go to talmo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/bin/talmo "$@"
