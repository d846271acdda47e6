#!/usr/bin/env bash
# The Debian package, checked as a distribution would: makes the package with CPack
# from the default preset's build (-O3, Debian's own build flags with hardening,
# warnings as errors: the build the tests ran), runs lintian on it (any error or
# warning fails), then unpacks it into a temporary folder and runs the programs from
# there: velorim --version without a display, the command lines, every scenario
# through the packaged velorim-sim, the manual pages through man and the AppStream
# data through appstreamcli. Builds what is not built yet.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${VELORIM_PACKAGE_JOBS:-$(nproc)}"

cmake --preset default >/dev/null
cmake --build --preset default -j"$jobs"
build=build/default
# What dpkg-buildpackage would pass, hardening included, or the package is not the
# one a distribution would build.
grep -qE '^VELORIM_DEBIAN_BUILDFLAGS:[A-Z]+=ON$' "$build/CMakeCache.txt" || {
  echo "package: $build is not built with Debian's build flags (VELORIM_DEBIAN_BUILDFLAGS)" >&2
  exit 1
}

rm -f "$build"/velorim_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/velorim_*.deb)"
version="$(dpkg-deb -f "$deb" Version)"
echo "package: $deb"

echo "package: lintian (every tag shown; an error or a warning fails)"
status=0
tags="$(lintian --fail-on error,warning --display-info --pedantic "$deb" 2>&1)" || status=$?
# As root (as in CI) lintian says so; that line is not about the package.
grep -v "^running with root privileges is not recommended!$" <<<"$tags" || true
if [ "$status" -ne 0 ]; then
  echo "package: lintian finds errors or warnings (exit status $status)" >&2
  exit 1
fi

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
games="$root/usr/games"

echo "package: the programs from the unpacked package"
bash tests/gui/programs.sh "$games/velorim" "$games/velorim-sim" "$version"
"$games/velorim-sim" tests/scenarios/*.scn >/dev/null
echo "package: every scenario passes through the packaged velorim-sim"

for page in "$root"/usr/share/man/man6/velorim.6.gz "$root"/usr/share/man/man6/velorim-sim.6.gz; do
  sh docs/man/check-page.sh "$page"
done
appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml
for icon in "$root"/usr/share/icons/hicolor/scalable/apps/*.svg; do
  [ -s "$icon" ] || { echo "package: no scalable icon" >&2; exit 1; }
done
echo "package: $deb passes"
