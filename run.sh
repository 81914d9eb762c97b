#!/usr/bin/env bash
# Installs what is missing, builds in Release, installs the program into its own folder
# ($HOME/Rotavia unless ROTAVIA_HOME names another) and starts it there.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
install_deps run

target=${ROTAVIA_HOME:-$HOME/Rotavia}
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-release -j "$(nproc)"
cmake --install build-release --prefix "$target"
exec "$target/rotavia" "$@"
