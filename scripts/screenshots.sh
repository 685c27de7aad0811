#!/usr/bin/env bash
# Takes the documentation's screenshots (docs/*.png) on a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --build "${BUILD_DIR:-build}" --target test_app
mkdir -p docs
QV_SCREENSHOT_DIR="$PWD/docs" QT_QPA_PLATFORM=xcb QUORVANE_MUTE=1 \
  xvfb-run -a -s "-screen 0 1280x800x24" "${BUILD_DIR:-build}/bin/test_app" --gtest_filter='Screenshots.*'
