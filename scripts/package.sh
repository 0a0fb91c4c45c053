#!/usr/bin/env bash
# Builds talmo in Release for /usr with Debian's hardening flags, writes its Debian package
# (cpack -G DEB) into BUILD_DIR/packages (default build-release) and checks it with lintian,
# whose findings it prints. The package's path is the last line of the output.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh dpkg-dev lintian desktop-file-utils file
build_dir=${BUILD_DIR:-build-release}

# CMake reads CFLAGS, CXXFLAGS and LDFLAGS but not CPPFLAGS, where _FORTIFY_SOURCE is; the
# package is stripped, so debug information would only slow the build down.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CFLAGS_MAINT_STRIP=-g DEB_CXXFLAGS_MAINT_STRIP=-g \
        dpkg-buildflags --export=sh)"
export CFLAGS="$CFLAGS $CPPFLAGS" CXXFLAGS="$CXXFLAGS $CPPFLAGS"
BUILD_DIR=$build_dir BUILD_TYPE=Release scripts/build.sh \
  -DCMAKE_INSTALL_PREFIX=/usr -DTALMO_BUILD_TESTS=OFF -DTALMO_BUILD_BENCH=OFF

desktop-file-validate dist/talmo.desktop
rm -rf "$build_dir/packages"
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$build_dir/packages" >/dev/null
rm -rf "$build_dir/packages/_CPack_Packages"
deb=$(ls "$build_dir"/packages/talmo_*.deb)
# Errors fail the script; warnings and notes are shown.
lintian --display-info "$deb" || { echo "package.sh: lintian found errors in $deb" >&2; exit 1; }
echo "$deb"
