#!/bin/sh
# Fails when a text of the interface has no English: every text a fresh
# extraction finds must have a translation in po/en.po, and po/plumio.pot
# must be that extraction (tools/extract-texts.sh writes it afresh).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sh "$root/tools/extract-texts.sh" "$work/fresh.pot"
status=0
# msgcmp names each text of the template that the catalogue lacks or leaves
# untranslated, and fails on any.
if ! msgcmp "$root/po/en.po" "$work/fresh.pot" 2>"$work/missing"; then
  echo "Texts without English in po/en.po:" >&2
  cat "$work/missing" >&2
  status=1
fi
if ! msgcmp --use-untranslated "$root/po/plumio.pot" "$work/fresh.pot" >/dev/null 2>&1 ||
  ! msgcmp --use-untranslated "$work/fresh.pot" "$root/po/plumio.pot" >/dev/null 2>&1; then
  echo "po/plumio.pot is out of date: run tools/extract-texts.sh" >&2
  status=1
fi
exit $status
