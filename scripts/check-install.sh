#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks that everything a Linux desktop looks for
# is there and valid: programs, desktop entry, icons, AppStream metainfo, man pages, completions,
# the translations.
# Usage: check-install.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

id=io.github.quorvane.Quorvane
files=(
  bin/quorvane-cli
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$id.svg"
  share/man/man1/quorvane.1.gz
  share/man/man1/quorvane-cli.1.gz
  share/doc/quorvane/copyright
  share/doc/quorvane/changelog.gz
  "share/deepin/dde-file-manager/oem-menuextensions/$id.desktop"
  share/bash-completion/completions/quorvane-cli
  share/zsh/vendor-completions/_quorvane-cli
  share/fish/vendor_completions.d/quorvane-cli.fish
  share/quorvane/translations/quorvane_en.qm
  share/quorvane/translations/quorvane_zh_TW.qm
)
for size in 16 22 24 32 48 64 128 256; do
  files+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
if grep -q '^QUORVANE_BUILD_GUI:BOOL=ON' "$build/CMakeCache.txt"; then
  files+=(bin/quorvane)
fi

status=0
for f in "${files[@]}"; do
  if [ ! -e "$prefix/$f" ]; then
    echo "missing after install: $f" >&2
    status=1
  fi
done
[ $status -eq 0 ] || exit 1

desktop-file-validate "$prefix/share/applications/$id.desktop"
desktop-file-validate "$prefix/share/deepin/dde-file-manager/oem-menuextensions/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null
# The entry starts a program and shows an icon that the install put in place.
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$prefix/share/applications/$id.desktop")
icon_name=$(sed -n 's/^Icon=//p' "$prefix/share/applications/$id.desktop")
[ "$exec_name" = quorvane ] || { echo "Exec names $exec_name" >&2; exit 1; }
[ "$icon_name" = "$id" ] || { echo "Icon names $icon_name" >&2; exit 1; }
for size in 16 256; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "$size x $size" ||
    { echo "icon ${size}x${size} has another size" >&2; exit 1; }
done
bash -n "$prefix/share/bash-completion/completions/quorvane-cli"
if command -v zsh >/dev/null; then zsh -n "$prefix/share/zsh/vendor-completions/_quorvane-cli"; fi
if command -v fish >/dev/null; then fish -n "$prefix/share/fish/vendor_completions.d/quorvane-cli.fish"; fi
for page in quorvane quorvane-cli; do
  [[ "$(gzip -dc "$prefix/share/man/man1/$page.1.gz")" == .TH* ]] || { echo "$page.1.gz is not a man page" >&2; exit 1; }
  if command -v man >/dev/null; then
    warnings=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1.gz" 2>&1 >/dev/null || true)
    [ -z "$warnings" ] || { echo "$page.1: $warnings" >&2; exit 1; }
  fi
done
# The installed programs run from their new place and say their version.
[ "$("$prefix/bin/quorvane-cli" --version)" = "Quorvane 2.2.2.0125" ]
if [ -x "$prefix/bin/quorvane" ]; then
  [ "$("$prefix/bin/quorvane" --version)" = "Quorvane 2.2.2.0125" ]
fi
# The installed CLI finds its catalogues: an English error in English.
said=$(LANGUAGE=en "$prefix/bin/quorvane-cli" --bogus 2>&1 || true)
[[ "$said" == *"unknown option: --bogus"* ]] || { echo "the installed quorvane-cli does not speak English: $said" >&2; exit 1; }
echo "install check: ${#files[@]} files in place and valid"
