#!/usr/bin/env bash
# Drives the bash completion of quorvane-cli as bash does (COMP_LINE, COMP_WORDS split at "=")
# against the built program: file names with spaces stay whole, values of --set and --opt=value
# are completed. Usage: check-completion.sh BUILD_DIR
set -uo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
export PATH="$build/bin:$PATH" XDG_CONFIG_HOME=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$work" "$XDG_CONFIG_HOME"' EXIT
# compopt only works inside a real completion; here it is a no-op.
compopt() { :; }
source "$here/data/completions/quorvane-cli.bash"
cd "$work"
touch "my holiday photo.jpg" "my notes.txt" "other.txt"
status=0

# complete LINE: fills COMPREPLY as bash would for LINE with the cursor at its end.
complete_line() {
  COMP_LINE=$1
  COMP_POINT=${#1}
  # Words as bash splits them for completion: at blanks, and "=" as a word of its own.
  local spaced=${1//=/ = }
  read -ra COMP_WORDS <<<"$spaced"
  [[ "$1" == *" " || "$1" == *= ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _quorvane_cli
}
expect() { # expect WHAT LINE REPLY... : the replies, in any order
  local what=$1 line=$2
  shift 2
  complete_line "$line"
  local got want
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort)
  want=$(printf '%s\n' "$@" | sort)
  if [ "$got" != "$want" ]; then
    printf 'completion: %s: for "%s" got [%s], want [%s]\n' "$what" "$line" "${got//$'\n'/|}" "${want//$'\n'/|}" >&2
    status=1
  fi
}

expect "a file name with spaces stays one word" "quorvane-cli my" "my holiday photo.jpg" "my notes.txt"
expect "after an option that takes a file" "quorvane-cli --export my" "my holiday photo.jpg" "my notes.txt"
expect "panel names" "quorvane-cli --panel 替" "替换"
expect "--opt=value" "quorvane-cli --panel=替" "替换"
expect "a check box takes 真/假" "quorvane-cli -p 替换 --set 选择框替换区分大小写=" "真" "假"
expect "a program option takes 真/假" "quorvane-cli --set MP3标签/UTF16文本=" "真" "假"
expect "an option's values" "quorvane-cli --export-encoding=u" "utf-8"
# Saved presets by name; --preset also completes files, --save-preset names only.
quorvane-cli -q -p 替换 --save-preset 照片整理 && quorvane-cli -q -p 递增 --save-preset 歌曲
expect "preset names" "quorvane-cli --save-preset 照" "照片整理"
expect "preset names or files" "quorvane-cli --preset=my" "my holiday photo.jpg" "my notes.txt"
expect "preset names before files" "quorvane-cli --preset 歌" "歌曲"
complete_line "quorvane-cli -p 替换 --set 编辑框替换"
case " ${COMPREPLY[*]} " in *" 编辑框替换源= "*) ;; *) echo "completion: control names: ${COMPREPLY[*]}" >&2; status=1 ;; esac
complete_line "quorvane-cli --set 组合框目录操作="
[ ${#COMPREPLY[@]} -gt 1 ] && [ "${COMPREPLY[0]}" = 0 ] ||
  { echo "completion: a combo box's indexes: ${COMPREPLY[*]}" >&2; status=1; }
[ $status -eq 0 ] && echo "completion: every case completes"
exit $status
