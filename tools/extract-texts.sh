#!/bin/sh
# Writes the catalogue template of the interface's texts: every text the
# logic marks with N_() or passes to Tr(), from the sources beside this
# folder (tests left out). Usage: tools/extract-texts.sh [OUTPUT.pot]
# (po/plumio.pot by default).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
output=${1:-$root/po/plumio.pot}
cd "$root"
find core colours converter draw emulator help output templates udg ui scenario \
  -path ui/qt -prune -o \( -name '*.cpp' -o -name '*.h' \) ! -name '*_test.cpp' -print |
  LC_ALL=C sort >"$output.files"
xgettext --language=C++ --from-code=UTF-8 --keyword= --keyword=N_ --keyword=Tr \
  --add-comments=TRANSLATORS: --package-name=plumio \
  --sort-by-file --no-wrap --files-from="$output.files" --output="$output" \
  2>"$output.log" || { cat "$output.log" >&2; exit 1; }
# The interface breaks its lines with \r, as its text boxes expect: not a fault.
grep -v "should not contain the '.r' escape sequence" "$output.log" >&2 || true
rm -f "$output.files" "$output.log"
