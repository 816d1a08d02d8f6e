#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. Arguments go to the program
# (a ".RVD", ".MAK" or ".NSM" file to open).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
BUILD_DIR="${VEXA_BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target vexa
exec "$BUILD_DIR/vexa" "$@"
