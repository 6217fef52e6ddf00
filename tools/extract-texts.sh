#!/bin/sh
# Writes the catalogue template of the interface's texts: every text the
# logic and the Qt front end mark with N_() or pass to Tr(), from the
# sources beside this folder (tests left out). Usage: tools/extract-texts.sh [OUTPUT.pot]
# (po/plumio.pot by default, which also updates po/en.po).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
output=${1:-$root/po/plumio.pot}
cd "$root"
find core colours converter files help input output templates udg ui scenario draw emulator spectrum \
  -path '*/tests' -prune -o \( -name '*.cpp' -o -name '*.h' \) ! -name '*_test.cpp' -print |
  LC_ALL=C sort >"$output.files"
xgettext --language=C++ --from-code=UTF-8 --keyword= --keyword=N_ --keyword=Tr \
  --add-comments=TRANSLATORS: --package-name=plumio \
  --sort-by-file --no-wrap --files-from="$output.files" --output="$output" \
  2>"$output.log" || { cat "$output.log" >&2; exit 1; }
# The interface breaks its lines with \r, as its text boxes expect: not a fault.
grep -v "should not contain the '.r' escape sequence" "$output.log" >&2 || true
rm -f "$output.files" "$output.log"
# Writing the project's own template also brings the English catalogue in
# line with it: new texts come in untranslated (the catalogue test names
# them), texts no longer used go.
if [ "$output" = "$root/po/plumio.pot" ]; then
  msgmerge --quiet --no-wrap --no-fuzzy-matching --add-location=file \
    "$root/po/en.po" "$output" -o "$root/po/en.po.new" 2>/dev/null
  msgattrib --no-wrap --no-obsolete "$root/po/en.po.new" -o "$root/po/en.po" 2>/dev/null
  rm -f "$root/po/en.po.new"
fi
