#!/usr/bin/env bash
# Builds the Debian package from a build tree and checks it as an installer
# would: the menu entry is valid, the package holds the two programs, the
# entry, the icons and the man pages, its dependencies are run-time packages
# only, and both programs run from a throw-away root it is unpacked into.
# Usage: check-package.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
debs=("$work"/out/plumio_*.deb)
[[ -f "${debs[0]}" ]] || fail "no plumio_*.deb was built"
deb=${debs[0]}
echo "built $(basename "$deb")"

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in \
  ./usr/bin/plumio \
  ./usr/bin/lintap.dll \
  ./usr/share/applications/plumio.desktop \
  ./usr/share/icons/hicolor/scalable/apps/plumio.svg \
  ./usr/share/icons/hicolor/48x48/apps/plumio.png \
  ./usr/share/icons/hicolor/256x256/apps/plumio.png \
  ./usr/share/man/man1/plumio.1.gz \
  ./usr/share/man/man1/lintap.dll.1.gz \
  ./usr/share/doc/plumio/copyright \
  ./usr/share/locale/en/LC_MESSAGES/plumio.mo; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done

[[ $(dpkg-deb -f "$deb" Package) == plumio ]] || fail "the package is not named plumio"
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
grep -q 'libqt6widgets6' <<<"$depends" || fail "the dependencies lack the Qt widgets library"
if grep -qE -- '-dev\b|cmake|ninja|g\+\+|libgtest|libbenchmark' <<<"$depends"; then
  fail "build-time packages among the dependencies: $depends"
fi

root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/plumio.desktop" ||
  fail "the menu entry is not valid"
"$root/usr/bin/lintap.dll" --help >"$work/help.txt" || fail "lintap.dll --help failed"
[[ -s "$work/help.txt" ]] || fail "lintap.dll --help printed nothing"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/plumio" --version) ||
  fail "plumio --version failed"
[[ $version == "plumio $(dpkg-deb -f "$deb" Version)" ]] ||
  fail "plumio --version printed '$version'"
grep -q '^License: GPL-3+$' "$root/usr/share/doc/plumio/copyright" ||
  fail "the copyright file does not give the GPL-3+ licence"
echo "package ok: $version"
