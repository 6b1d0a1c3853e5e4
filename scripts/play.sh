#!/usr/bin/env bash
# Installs what is missing, builds, makes the data tree in the game folder and starts the game.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-packages.sh"
"$top/scripts/build.sh"
build=${BUILD_DIR:-$top/build}
game=${GAME_DIR:-$top/game}
mkdir -p "$game"
cmake --build "$build" --target datatree >/dev/null
cd "$game"
exec "$build/src/app/game" "$@"
