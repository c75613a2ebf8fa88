#!/bin/sh
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# warnings as errors in build-test/, checks the source layout against
# .clang-format, and runs every test.  Tests run offscreen with a temporary
# home and config folder each, so no real settings file is touched; the
# end-to-end test runs the program under Xvfb.  Then the release packages are
# built and checked; last, each fuzz target runs for half a minute.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh test
# A snapshot rewrite asked for in the shell must not pass the run by rewriting.
unset QT_QPA_PLATFORM MORVID_UPDATE_SNAPSHOTS

sources=$(find src tests bench -name '*.cpp' -o -name '*.h' | sort)
# shellcheck disable=SC2086
clang-format --dry-run --Werror $sources

launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
# Paths relative to the checkout, so a clone in another folder finds what an
# earlier build of the same sources left in the cache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# shellcheck disable=SC2086
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMORVID_SANITIZE=ON -DMORVID_WERROR=ON \
  -DMORVID_TESTS=ON -DMORVID_BENCH=ON $launcher
cmake --build build-test
(cd build-test && ctest --output-on-failure --timeout 600 -j2)

# The packages as tools/package.sh makes them for release: hardened, stripped,
# split into the program and the command-line tool, lintian clean.
tools/package.sh
tests/install/package_test.sh build-pkg "$(sed -n 's/^project(morvid VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" release

# Every fuzz target for a short run, so they keep building and a regression
# in a reader shows at once; tools/fuzz.sh runs one for longer.
tools/fuzz.sh all 30
