#!/usr/bin/env bash
# Installs what is missing, builds the program in Release, installs it into its own folder
# ($HOME/Rotavia unless ROTAVIA_HOME names another) with a menu entry, and starts it there.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
install_deps run

target=${ROTAVIA_HOME:-$HOME/Rotavia}
mkdir -p build-release
# Only the program and what it installs: no tests, no benchmark. CMake's notes on optional
# packages it does not need are kept in the log and shown only if the configuration fails.
if ! cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DROTAVIA_TESTS=OFF \
    > build-release/configure.log 2>&1; then
    cat build-release/configure.log
    exit 1
fi
cmake --build build-release -j "$(nproc)" --target rotavia
cmake --install build-release --prefix "$target" > /dev/null

# The menu entry of the desktop, pointing at this installation.
apps=${XDG_DATA_HOME:-$HOME/.local/share}/applications
mkdir -p "$apps"
sed -e "s|@FOLDER@|$target|g" "$target/rotavia.desktop" > "$apps/rotavia.desktop"

echo "Rotavia è installato in $target"
exec "$target/rotavia" "$@"
