#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks, builds, and runs the main job on the embedded
# default database (created with demo data on first use). Arguments go to talmo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The program and the module it loads; tests and benchmarks are the test command's.
BUILD_TARGETS=talmo scripts/build.sh
exec build/bin/talmo "$@"
