#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Quorvane needs.
# Idempotent: packages already present are not touched; apt-get update runs only when one is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-image-formats-plugins qt6-multimedia-dev qt6-qpa-plugins
  libgl-dev
  libpcre2-dev libopencc-dev libopencc-data opencc
  rime-data-luna-pinyin libpinyin-data pinyin-database libime-data libime-bin
  unicode-data shared-mime-info
  libfreetype-dev fonts-dejavu-core fonts-wqy-microhei
  libcurl4-openssl-dev
  libexiv2-dev libtag1-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  adwaita-icon-theme hicolor-icon-theme
  libfluidsynth-dev fluid-soundfont-gm
  libgstreamer1.0-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-pulseaudio
  libcanberra-dev libcanberra-pulse libpulse-dev
  pulseaudio pulseaudio-utils sox lame
  xvfb xauth x11-apps imagemagick
  rename attr bc time
  exfat-fuse exfatprogs
  unzip convmv python3
  poppler-utils
  xdg-utils qt6-translations-l10n qt6-l10n-tools openbox locales desktop-file-utils appstream dpkg-dev file librsvg2-bin
  dbus libglib2.0-bin
  lintian
  clang libclang-rt-14-dev
)

# One query for all packages keeps the common case (nothing missing) fast.
missing=()
installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${PACKAGES[@]}" 2>/dev/null | awk '$2 == "installed" { print $1 }' || true)
for p in "${PACKAGES[@]}"; do
  if ! grep -qx -- "$p" <<<"$installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq -o DPkg::Lock::Timeout=300
$SUDO apt-get install -y -qq -o DPkg::Lock::Timeout=300 --no-install-recommends "${missing[@]}" >/dev/null
