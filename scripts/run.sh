#!/usr/bin/env bash
# Starts Quorvane on PATH... (optional). Installs only missing packages and builds only the two
# programs, and only what changed, so a start on a ready checkout takes about a second. Writes
# nothing outside the build folder and the settings folder.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
# The package check runs again only when the package database or the list changed.
stamp=$BUILD_DIR/.packages-checked
if [ ! -f "$stamp" ] || [ /var/lib/dpkg/status -nt "$stamp" ] || [ scripts/install-deps.sh -nt "$stamp" ]; then
  bash scripts/install-deps.sh
  mkdir -p "$BUILD_DIR"
  touch "$stamp"
fi
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
fi
targets=(quorvane-cli)
if grep -q '^QUORVANE_BUILD_GUI:BOOL=ON' "$BUILD_DIR/CMakeCache.txt"; then
  targets+=(quorvane)
fi
# Ninja checks the state quickly and does nothing when the programs are up to date.
cmake --build "$BUILD_DIR" --target "${targets[@]}" >&2
BIN=$BUILD_DIR/bin
if [ -x "$BIN/quorvane" ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Quorvane needs a graphical display (no DISPLAY or WAYLAND_DISPLAY is set)." >&2
    echo "Use the headless front end instead:  $BIN/quorvane-cli --help" >&2
    exit 1
  fi
  exec "$BIN/quorvane" "$@"
fi
exec "$BIN/quorvane-cli" "$@"
