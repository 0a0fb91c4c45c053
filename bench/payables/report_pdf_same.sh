#!/usr/bin/env bash
# Checks that two builds of talmo write the same year's PDF: the same text on every page but
# for the emission time (pdftotext -layout), and the same pixels on the pages given
# (pdftoppm -r 50, the emission time's pixels told apart). Both files are kept in the folder
# printed at the end.
# Usage: BEFORE=old/talmo AFTER=new/talmo DB=demo.db bench/payables/report_pdf_same.sh [PAGE...]
#        (pages 1, 2, 700 and the last by default)
set -euo pipefail

for tool in pdftotext pdftoppm pdfinfo; do
  command -v $tool >/dev/null || { echo "$tool is missing (apt-get install poppler-utils)" >&2; exit 2; }
done
[ -x "${BEFORE:-}" ] && [ -x "${AFTER:-}" ] && [ -f "${DB:-}" ] \
  || { echo "set BEFORE, AFTER (talmo binaries) and DB (a demo database)" >&2; exit 2; }
work=$(mktemp -d)
export XDG_CONFIG_HOME=$work/config

for side in before after; do
  talmo=$BEFORE
  [ $side = after ] && talmo=$AFTER
  "$talmo" report --db "$DB" --user TALMO --from 2026-01-01 --to 2026-12-31 \
    --base-date 2026-12-31 --pdf "$work/$side.pdf" >/dev/null 2>&1
  pdftotext -layout "$work/$side.pdf" - | sed -E 's/Emissão [0-9/]+ [0-9:]+/Emissão -/' \
    >"$work/$side.txt"
done
cmp -s "$work/before.txt" "$work/after.txt" \
  || { echo "the texts differ: diff $work/before.txt $work/after.txt" >&2; exit 1; }
last=$(pdfinfo "$work/after.pdf" | awk '/^Pages:/ { print $2 }')
pages=("$@")
[ ${#pages[@]} -gt 0 ] || pages=(1 2 700 "$last")
for page in "${pages[@]}"; do
  for side in before after; do
    pdftoppm -r 50 -gray -f "$page" -l "$page" -singlefile "$work/$side.pdf" "$work/$side-$page"
  done
  # The emission time differs unless both runs fell in the same second: the pixels that
  # differ are told with the box that holds them, for a look at where they are.
  python3 - "$work/before-$page.pgm" "$work/after-$page.pgm" "$page" <<'PY'
import sys
def pixels(name):
    data = open(name, 'rb').read().split(b'\n', 3)
    width, height = map(int, data[1].split())
    return width, data[3]
width, before = pixels(sys.argv[1])
_, after = pixels(sys.argv[2])
differ = [i for i in range(len(before)) if before[i] != after[i]]
if not differ:
    print(f"page {sys.argv[3]}: same pixels")
else:
    rows = [i // width for i in differ]
    cols = [i % width for i in differ]
    print(f"page {sys.argv[3]}: {len(differ)} pixels differ, within rows {min(rows)}-{max(rows)},"
          f" columns {min(cols)}-{max(cols)} of {width}x{len(before) // width}")
PY
done
echo "same text on all $last pages; files in $work"
