#!/bin/sh
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-test/ and runs every test.  Tests run offscreen with a temporary home
# and config folder each (set by ctest), so no real settings file is touched;
# the end-to-end test runs the program under Xvfb.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh
unset QT_QPA_PLATFORM
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMORVID_SANITIZE=ON
cmake --build build-test
cd build-test
ctest --output-on-failure --timeout 600
