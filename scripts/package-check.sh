#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh), then installs it with apt on a fresh Debian 12
# root (../shared/tools/fresh-machine-run beside the project, whose root gets only the package and the check
# below) and runs it there: the batch report of a small demo database first, with nothing but
# the package's own dependencies installed; then, with the check tools, the PDF's text, the
# manual page, and the report window opened on Xvfb and photographed. The photograph lands
# beside the package as window.png. Needs root (the fresh root is a chroot); not run in CI.
set -euo pipefail
cd "$(dirname "$0")/.."
fresh=${FRESH_MACHINE_RUN:-$(pwd)/../shared/tools/fresh-machine-run}
build_dir=${BUILD_DIR:-build-release}

log=$(mktemp)
stage=$(mktemp -d)
trap 'rm -rf "$log" "$stage"' EXIT
scripts/package.sh | tee "$log"
deb=$(tail -n 1 "$log")
echo "package-check: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB," \
     "$(dpkg-deb -f "$deb" Installed-Size) KiB installed"

# The fresh root copies a git checkout's HEAD: a throwaway repository holds what it needs.
cp "$deb" "$stage/"
cat >"$stage/check.sh" <<'EOF'
set -euo pipefail
apt-get update -qq
apt-get install -y -qq --no-install-recommends ./talmo_*.deb >/dev/null
echo "check: installed $(dpkg-query -W -f='${Package} ${Version}' talmo)"
cd "$(mktemp -d)"
talmo --help >help.txt && head -n 3 help.txt
talmo db init --db demo.db --demo --titles 200
talmo report --db demo.db --user TALMO --from 2026-01-01 --to 2026-12-31 --pdf year.pdf
ls -l year.pdf

apt-get install -y -qq --no-install-recommends poppler-utils man-db xvfb xauth imagemagick >/dev/null
pdftotext year.pdf year.txt && grep -m 1 "Títulos a Pagar por Objeto de Custo" year.txt
echo "check: $(pdfinfo year.pdf | grep Pages)"
man -P cat talmo >man.txt && head -n 4 man.txt
xvfb-run -a -s "-screen 0 1366x900x24" bash -c \
  'talmo --db demo.db & pid=$!; sleep 15; import -window root shot.png; kill $pid; wait $pid || true'
colours=$(convert shot.png -format %k info:)
echo "check: the screen shows $colours colours"
[ "$colours" -gt 16 ]
echo "window-png:$(base64 -w 0 shot.png)"
echo "check: passed"
EOF
git -C "$stage" init -q
git -C "$stage" add .
git -C "$stage" -c user.name=package-check -c user.email=package-check@localhost commit -qm package
"$fresh" "$stage" 'bash check.sh' | tee "$log" | grep -v '^window-png:'
sed -n 's/^window-png://p' "$log" | base64 -d >"$build_dir/packages/window.png"
grep -q '^check: passed' "$log"
echo "package-check: passed; the window: $build_dir/packages/window.png"
