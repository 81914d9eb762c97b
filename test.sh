#!/usr/bin/env bash
# Installs what is missing, builds, runs every test; then the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer; then every fuzz target over its corpus.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
install_deps test

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

scripts/format-check.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
scripts/tidy.sh build "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DROTAVIA_SANITIZE=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs"

scripts/fuzz.sh regress
