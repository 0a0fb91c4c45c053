#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the prefix elsewhere (the run paths must be
# relative), and runs the installed talmo from there in a bare environment: its help, then a
# batch report of a small demo database. The dynamic loader's trace must show every library,
# the module and Qt's plugins coming from the moved prefix or the system, never from the build.
# Usage: installed_talmo.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "installed_talmo: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/prefix"
prefix=$work/prefix

# The layout that the desktop, man and the loader expect.
module=$(find "$prefix/lib" -path '*/talmo/libZ85160_KD17441.so')
[[ $module == "$prefix"/lib/*-*/talmo/libZ85160_KD17441.so ]] || fail "no module in lib/<multiarch>/talmo"
for file in bin/talmo share/applications/talmo.desktop share/man/man1/talmo.1 \
            share/icons/hicolor/scalable/apps/talmo.svg share/icons/hicolor/48x48/apps/talmo.png; do
  [[ -f $prefix/$file ]] || fail "$file is not installed"
done
if find "$prefix" -name '*test*' -o -name '*bench*' | grep -q .; then
  fail "tests or benchmarks are installed"
fi
runpath=$(readelf -d "$prefix/bin/talmo" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
[[ $runpath == "\$ORIGIN/../lib/"*"/talmo" ]] || fail "talmo's run path is '$runpath'"

# A bare environment, but for the sanitizers' settings of a sanitized build.
sanitizers=()
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [[ -z ${!name:-} ]] || sanitizers+=("$name=${!name}")
done
run() {
  env -i "${sanitizers[@]}" HOME="$work/home" PATH=/usr/bin:/bin LANG=C.UTF-8 \
    LD_DEBUG=libs LD_DEBUG_OUTPUT="$work/trace" "$prefix/bin/talmo" "$@"
}
mkdir -p "$work/home"
run --help >"$work/help.txt" || fail "talmo --help failed"
grep -q "talmo report --db" "$work/help.txt" || fail "talmo --help lists no report command"
run db init --db "$work/demo.db" --demo --titles 200 >/dev/null 2>"$work/err" \
  || { cat "$work/err" >&2; fail "talmo db init failed"; }
run report --db "$work/demo.db" --user TALMO --from 2026-01-01 --to 2026-12-31 \
  --pdf "$work/out.pdf" 2>"$work/err" || { cat "$work/err" >&2; fail "talmo report failed"; }
pdftotext "$work/out.pdf" "$work/out.txt"
grep -q "Títulos a Pagar por Objeto de Custo" "$work/out.txt" || fail "the report's PDF lacks its title"

# What the loader opened: nothing from the build folder, the module from the moved prefix.
if grep -hF "$build/" "$work"/trace.*; then
  fail "the installed talmo reached into the build folder"
fi
loaded=$(sed -n 's/.*calling init: //p' "$work"/trace.* | xargs realpath | sort -u)
grep -qxF "$module" <<<"$loaded" || fail "the module was not loaded from $module"
echo "installed_talmo: the moved prefix ran alone ($(wc -l <<<"$loaded") objects loaded)"
