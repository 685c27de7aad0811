#!/usr/bin/env bash
# Takes the documentation's screenshots (docs/*.png) on a virtual X server with a window manager,
# in a Chinese locale: the light look, a dark palette and 2x scaling.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --build "${BUILD_DIR:-build}" --target test_app
mkdir -p docs
take() {
  QV_SCREENSHOT_DIR="$PWD/docs" QT_QPA_PLATFORM=xcb QUORVANE_MUTE=1 LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 \
    xvfb-run -a -s "-screen 0 2560x1600x24" sh -c 'openbox >/dev/null 2>&1 & sleep 1; exec "$0" "$@"' \
    "${BUILD_DIR:-build}/bin/test_app" --gtest_filter='Screenshots.*'
}
take
QV_SCREENSHOT_SUFFIX=_dark QV_SCREENSHOT_DARK=1 take
QV_SCREENSHOT_SUFFIX=_2x QT_SCALE_FACTOR=2 take
rm -f docs/tip_window_dark.png docs/tip_window_2x.png
