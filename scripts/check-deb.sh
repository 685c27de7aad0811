#!/usr/bin/env bash
# Builds the Debian package with CPack (dependencies found by dpkg-shlibdeps), checks it with
# lintian (an error or a warning fails), installs it with apt as a user would, checks the
# installed programs and desktop entry, and removes it again.
# Usage: check-deb.sh [BUILD_DIR]. Installing needs root; without it only the package is built.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
rm -f "$build"/quorvane_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/quorvane_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in *libqt6core6*) ;; *) echo "check-deb: no Qt in Depends: $depends" >&2; exit 1 ;; esac
if command -v lintian >/dev/null; then
  # As root lintian says it would rather run unprivileged; that note is no finding.
  if ! lintian --fail-on error,warning "$deb" >"$build/lintian.log" 2>&1; then
    cat "$build/lintian.log" >&2
    echo "check-deb: lintian found errors or warnings in $(basename "$deb")" >&2
    exit 1
  fi
else
  echo "check-deb: lintian is not installed (scripts/install-deps.sh); the package is not checked" >&2
  exit 1
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "check-deb: built $(basename "$deb"); not root, so not installed"
  exit 0
fi
if dpkg-query -W -f='${Status}' quorvane 2>/dev/null | grep -q "install ok installed"; then
  echo "check-deb: a quorvane package is already installed; leaving it alone" >&2
  exit 0
fi
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=300 "$deb" >/dev/null
trap 'apt-get remove -y -qq -o DPkg::Lock::Timeout=300 quorvane >/dev/null' EXIT
[ "$(/usr/bin/quorvane-cli --version)" = "Quorvane 2.2.2.0125" ]
[ "$(/usr/bin/quorvane --version)" = "Quorvane 2.2.2.0125" ]
desktop-file-validate /usr/share/applications/io.github.quorvane.Quorvane.desktop
echo "check-deb: $(basename "$deb") installs and runs (Depends: $depends)"
