#!/bin/sh
# Builds the program, morvid-cli and the Python package (build/python) in
# build/ and runs the program.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVID_TESTS=OFF -DMORVID_BENCH=OFF
cmake --build build --target morvid morvid-cli morvid_python
exec build/src/morvid
