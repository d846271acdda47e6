#!/usr/bin/env bash
# Installs the Debian packages that Velorim needs and this machine lacks.
# Quick when everything is there: it only asks dpkg.
set -euo pipefail

PACKAGES=(
  # build (the presets use Ninja); scdoc makes the manual pages
  cmake ninja-build make g++ git pkg-config file dpkg-dev scdoc
  # the game: Qt 6 Widgets, SDL2 audio, fonts for the named faces; Qt SVG writes
  # the scalable icon at build time; Qt Charts draws the debrief's charts (its CMake
  # files need Qt OpenGL's, which qt6-charts-dev does not pull in); XCB tells an X
  # window manager what the toolkit does not
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-svg-dev libgl-dev libsdl2-dev
  qt6-charts-dev libqt6opengl6-dev libxcb1-dev
  fonts-dejavu-core fonts-liberation
  # Qt's own words (file dialogs, the buttons of boxes) in Brazilian Portuguese
  qt6-translations-l10n qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools  # and the game's own (lupdate, lrelease)
  # the scenario runner's state dump (JSON); the flight recordings' CRC-32 (zlib)
  nlohmann-json3-dev zlib1g-dev
  # tests: GoogleTest, a private sound server for the audio check, AppStream validation,
  # man to render the manual pages, lintian to check the Debian package
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  pulseaudio pulseaudio-utils appstream man-db lintian
  # tests: the game on a Wayland desktop (a nested Weston with XWayland, driven by xdotool)
  weston xwayland qt6-wayland xvfb xdotool x11-utils imagemagick
  # tests: the game on X11 under a window manager, read back from the screen (OCR), and
  # Xlib for the tool that lists the game's windows, frames and stacking in one call
  openbox tesseract-ocr tesseract-ocr-por libx11-dev
  # benchmarks: callgrind counts the instructions of a wake (bench/gui/frame_cost.cpp)
  valgrind
  # fuzzing and the sanitizer runtime
  clang libclang-rt-14-dev
  # ./check: the C++ sources as the repository's .clang-format lays them out
  clang-format-14
)

# One dpkg-query for the whole list (it names only the packages it knows).
installed=" $(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${PACKAGES[@]}" 2>/dev/null |
  awk '$1 == "installed" { printf "%s ", $2 }' || true)"
missing=()
for p in "${PACKAGES[@]}"; do
  [[ "$installed" == *" $p "* ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
