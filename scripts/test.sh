#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Warnings fail the test build; a user's build only shows them.
bash scripts/build.sh -DQUORVANE_WERROR=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure --timeout 300 -j "$(nproc)"
# The Debian package, installed and run (QUORVANE_SKIP_DEB=1 leaves it out).
if [ "${QUORVANE_SKIP_DEB:-0}" != 1 ]; then
  bash scripts/check-deb.sh "${BUILD_DIR:-build}"
fi
