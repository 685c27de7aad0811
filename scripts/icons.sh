#!/usr/bin/env bash
# Renders the PNG sizes of the program's icon from its SVG (run after changing the SVG).
set -euo pipefail
cd "$(dirname "$0")/../data/icons"
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "${size}x${size}"
  rsvg-convert -w "$size" -h "$size" io.github.quorvane.Quorvane.svg -o "${size}x${size}/io.github.quorvane.Quorvane.png"
done
