#!/usr/bin/env bash
# The Debian package, checked as a distribution would: builds the release preset
# (-O3, warnings as errors) with Debian's own build flags, makes the package with
# CPack, runs lintian on it (any error or warning fails), then unpacks it into a
# temporary folder and runs the programs from there: velorim --version without a
# display, the command lines, every scenario through the packaged velorim-sim, the
# manual pages through man and the AppStream data through appstreamcli.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${VELORIM_PACKAGE_JOBS:-$(nproc)}"

# What dpkg-buildpackage would pass, hardening included.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
cmake --preset release -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build --preset release -j"$jobs"

build=build/release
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
