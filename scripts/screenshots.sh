#!/usr/bin/env bash
# Takes the documentation's screenshots (docs/*.png) on a virtual X server with a window manager,
# in a Chinese locale: the light look, a dark palette and 2x scaling (the main window also in English
# and Traditional Chinese); and the first page of a
# printed 300-row report (quorvane-cli --print-pdf, then pdftoppm).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --build "${BUILD_DIR:-build}" --target test_app quorvane-cli
mkdir -p docs
# The pictured folders stand in a user's home (/home/小明/图片) on a private tmpfs, seen only by the
# screenshot run (a mount namespace), so the folder tree shows what a user's would; without
# namespaces they go to a temporary folder of that name.
in_home() {
  if unshare -rm true 2>/dev/null; then
    QV_SCREENSHOT_HOME=/home/小明/图片 unshare -rm \
      sh -c 'mount -t tmpfs tmpfs /home && mkdir -p "$QV_SCREENSHOT_HOME" && exec "$@"' sh "$@"
  else
    local fallback rc=0
    fallback=$(mktemp -d)
    mkdir -p "$fallback/小明/图片"
    QV_SCREENSHOT_HOME="$fallback/小明/图片" "$@" || rc=$?
    rm -rf "$fallback"
    return $rc
  fi
}
take() {
  QV_SCREENSHOT_DIR="$PWD/docs" QT_QPA_PLATFORM=xcb QUORVANE_MUTE=1 LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 \
    in_home xvfb-run -a -s "-screen 0 ${QV_SCREEN:-2560x1600x24}" sh -c 'openbox >/dev/null 2>&1 & sleep 1; exec "$0" "$@"' \
    "${BUILD_DIR:-build}/bin/test_app" --gtest_filter="${QV_FILTER:-Screenshots.*}"
}
take
QV_SCREENSHOT_SUFFIX=_dark QV_SCREENSHOT_DARK=1 take
QV_SCREENSHOT_SUFFIX=_2x QT_SCALE_FACTOR=2 take
# The first start at 2x on a 1280 x 800 screen (640 x 400 in the window's units).
QV_SCREENSHOT_SUFFIX=_2x QT_SCALE_FACTOR=2 QV_SCREENSHOT_FIRST_START=1 QV_SCREEN=1280x800x24 \
  QV_FILTER=Screenshots.MainWindowFirstStartOnASmallScreen take
# The README shows only the main window in the dark and 2x looks.
for picture in tip_window print_setup_window preview_image preview_text meta_input find_window export_window \
  main_window_large_font main_window_en main_window_zh_TW steps_panel preset_menu; do
  rm -f "docs/${picture}_dark.png" "docs/${picture}_2x.png"
done

# The report of the CLI's 300-row print test: Chinese names, a sequence column, a formula column
# and a statistics row, with the header spread over the page and page numbers at the bottom.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/d" "$work/config/Quorvane"
for i in $(seq 1 300); do : >"$work/d/报告_第${i}号_西湖.txt"; done
printf '[打印设置]\r\n标题=文件清单\r\n页眉=左边|中间|右边\r\n增加序号=真\r\n页号位置=5\r\n自配色=真\r\n默认色=假\r\n' |
  iconv -f UTF-8 -t GB18030 >"$work/config/Quorvane/打印配置.txt"
XDG_CONFIG_HOME="$work/config" QUORVANE_MUTE=1 "${BUILD_DIR:-build}/bin/quorvane-cli" --print-pdf "$work/report.pdf" \
  --print-column 文件名称 --print-formula '两倍=[序号]*2' --print-sum 两倍 "$work/d" >/dev/null
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/report.pdf" docs/print_report
