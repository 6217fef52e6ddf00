#!/usr/bin/env bash
# Readies the emulated Spectrum that the fidelity tests run listings on, once,
# before the tests start in parallel: zx-run installs its own packages and
# fetches the ROM on its first run, and two first runs at once would fight
# over the package manager's lock. Where zx-run is absent the tests skip, so
# this does nothing; a failure here is left for the tests to report.
set -u

zx_run="${1:?usage: spectrum-ready.sh PATH-TO-ZX-RUN}"
[[ -x "$zx_run" ]] || exit 0

program=$(mktemp --suffix=.bas)
trap 'rm -f "$program"' EXIT
printf '10 PRINT 1\r\n' >"$program"
"$zx_run" "$program" >/dev/null 2>&1 || echo "spectrum-ready: $zx_run did not run a program; its tests will say why" >&2
exit 0
