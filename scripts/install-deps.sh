#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need (zlib1g-dev:
# libxlsxwriter links zlib, and its -dev package does not bring the headers and link name;
# postgresql: the server tests run a private cluster, scripts/pg-cluster.sh; fonts-dejavu-core:
# the windows' face, which the package depends on and the layout tests measure; ccache: the
# build folders of one machine share their compiled objects, CMakeLists.txt picks it up).
# Runs as root (CI, a fresh machine) or through sudo when available.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ccache
  qt6-base-dev qt6-translations-l10n libsqlite3-dev libxlsxwriter-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  postgresql libpq-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core fonts-liberation poppler-utils python3 python3-openpyxl time
  "$@" # what one script alone needs, such as scripts/package.sh's packaging tools
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

run=()
[ "$(id -u)" -eq 0 ] || run=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -qq
"${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
