#!/bin/sh
# Builds the program in build/ and runs it.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVID_TESTS=OFF -DMORVID_BENCH=OFF
cmake --build build --target morvid
exec build/src/morvid
