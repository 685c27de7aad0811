#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quorvane on PATH (optional).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh >&2
BIN=${BUILD_DIR:-build}/bin
if [ -x "$BIN/quorvane" ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Quorvane needs a graphical display (no DISPLAY or WAYLAND_DISPLAY is set)." >&2
    echo "Use the headless front end instead:  $BIN/quorvane-cli --help" >&2
    exit 1
  fi
  exec "$BIN/quorvane" "$@"
fi
exec "$BIN/quorvane-cli" "$@"
