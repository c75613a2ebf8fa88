#!/bin/sh
# Builds the Debian package of the program: a Release build in build-pkg/
# installed into the package by CPack, its library dependencies worked out by
# dpkg-shlibdeps.  Install it with
#   sudo apt-get install ./build-pkg/morvid_<version>_<arch>.deb
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh package
launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
# shellcheck disable=SC2086
cmake -S . -B build-pkg -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DMORVID_TESTS=OFF -DMORVID_BENCH=OFF $launcher
cmake --build build-pkg
(cd build-pkg && cpack -G DEB)
