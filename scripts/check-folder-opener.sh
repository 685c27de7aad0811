#!/usr/bin/env bash
# Installs a build into a temporary prefix beside stub file managers that claim folders as real
# ones do, and asks xdg-mime which program opens a folder: always the file manager, never
# Quorvane, whichever comes first in XDG_DATA_DIRS. Usage: check-folder-opener.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
for tool in xdg-mime update-desktop-database; do
  command -v "$tool" >/dev/null || { echo "check-folder-opener: $tool is missing (scripts/install-deps.sh)" >&2; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
id=io.github.quorvane.Quorvane
[ -f "$prefix/share/applications/$id.desktop" ] || { echo "no desktop entry installed" >&2; exit 1; }

# One folder of stub file managers, each with the entry its real package installs.
stubs=$work/stubs/share
mkdir -p "$stubs/applications"
for fm in org.gnome.Nautilus org.kde.dolphin thunar nemo pcmanfm-qt caja dde-file-manager peony; do
  cat >"$stubs/applications/$fm.desktop" <<ENTRY
[Desktop Entry]
Type=Application
Name=$fm
Exec=true %U
MimeType=inode/directory;
ENTRY
done
update-desktop-database "$stubs/applications"
update-desktop-database "$prefix/share/applications"

# No desktop session and no user choice: xdg-mime falls back to the mimeinfo caches.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CONFIG_DIRS=$work/config-dirs
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
status=0
for order in "$prefix/share:$stubs" "$stubs:$prefix/share"; do
  answer=$(XDG_DATA_DIRS=$order xdg-mime query default inode/directory)
  case "$answer" in
    "$id.desktop" | "")
      echo "check-folder-opener: with XDG_DATA_DIRS=$order folders open with '${answer:-nothing}'" >&2
      status=1 ;;
  esac
done
# Quorvane alone claims nothing either: a folder is never opened by the renamer by default.
answer=$(XDG_DATA_DIRS=$prefix/share xdg-mime query default inode/directory)
if [ -n "$answer" ]; then
  echo "check-folder-opener: Quorvane alone still answers for folders: $answer" >&2
  status=1
fi
[ $status -eq 0 ] && echo "check-folder-opener: folders open with the file manager"
exit $status
