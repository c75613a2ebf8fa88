#!/bin/sh
# Installs the Debian packages the build needs (librsvg2-bin renders the
# icon's PNG sizes; python3-dev and pybind11-dev build the Python package);
# with "test", also those the tests, benchmarks and format check need
# (desktop-file-utils and appstream check the installed menu entry and
# metainfo, dpkg-dev builds and reads the .debs, lintian checks them, pytest
# and numpy test the Python package, at-spi2-core, python3-pyatspi and
# dbus-daemon's dbus-run-session let the screen reader test read the program
# over a private accessibility bus, qt6ct is the platform theme the menu font
# test runs the program under, weston and qt6-wayland run it natively under a
# headless Wayland compositor, bash-completion completes as a desktop's shell
# does); with "package", also what building the
# .debs needs; with "screenshots", what tools/screenshots.sh needs
# (adwaita-qt6 gives the dark style of the dark screenshot).  Safe to run
# again: packages
# already present are left as they are.
set -eu
packages="g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6printsupport6 fonts-liberation2 \
  libfontconfig-dev libcairo2-dev libexpat1-dev libcli11-dev nlohmann-json3-dev librsvg2-bin python3-dev pybind11-dev"
if [ "${1:-}" = package ]; then
  packages="$packages dpkg-dev lintian"
fi
if [ "${1:-}" = screenshots ]; then
  packages="$packages xvfb xauth xdotool imagemagick adwaita-qt6"
fi
if [ "${1:-}" = test ]; then
  packages="$packages libgtest-dev libgmock-dev googletest libbenchmark-dev clang-format clang libclang-rt-14-dev \
    xvfb xauth xdotool poppler-utils desktop-file-utils appstream dpkg-dev lintian man-db python3-pytest \
    python3-numpy at-spi2-core python3-pyatspi dbus-daemon qt6ct weston qt6-wayland bash-completion"
fi
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
