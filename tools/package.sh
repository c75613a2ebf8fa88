#!/bin/sh
# Builds the Debian packages of the program: a Release build in build-pkg/
# with Debian's hardening flags, installed into one package per component by
# CPack (morvid, the desktop program; morvid-cli, the command-line tool;
# morvid-data, the example files; python3-morvid, the Python module), the
# library dependencies worked out by dpkg-shlibdeps.  Install them with
#   sudo apt-get install ./build-pkg/morvid_<version>_<arch>.deb ./build-pkg/morvid-cli_<version>_<arch>.deb \
#     ./build-pkg/morvid-data_<version>_all.deb
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh package
launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
# The flags a Debian package build uses (fortified functions, strong stack
# protector, read-only relocations bound at start, position-independent
# executables, -O2), as given: the Release build type adds only NDEBUG, not
# an -O3 of its own after them.  A warning fails the build, as in the tests.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
# shellcheck disable=SC2086
cmake -S . -B build-pkg -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
  -DCMAKE_CXX_FLAGS="$CXXFLAGS" -DCMAKE_SHARED_LINKER_FLAGS="$LDFLAGS" -DCMAKE_MODULE_LINKER_FLAGS="$LDFLAGS" \
  -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" -DCMAKE_INSTALL_PREFIX=/usr -DMORVID_WERROR=ON \
  -DCMAKE_STRIP="$PWD/tools/strip-binary.sh" -DMORVID_TESTS=OFF -DMORVID_BENCH=OFF $launcher
cmake --build build-pkg
(cd build-pkg && cpack -G DEB)
