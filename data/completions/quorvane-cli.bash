# bash completion for quorvane-cli
# SPDX-License-Identifier: GPL-3.0-or-later

# The panel given earlier on the line (--panel P, --panel=P, -p P or -pP), if any.
_quorvane_cli_panel() {
  local i w
  for ((i = 1; i < COMP_CWORD; i++)); do
    w=${COMP_WORDS[i]}
    case "$w" in
      -p | --panel)
        w=${COMP_WORDS[i + 1]}
        [ "$w" = "=" ] && w=${COMP_WORDS[i + 2]}
        echo "$w"; return ;;
      -p?*) echo "${w#-p}"; return ;;
    esac
  done
}

# Control names (with "=") of the chosen panel and program options, as --list-controls prints them.
_quorvane_cli_set_names() {
  quorvane-cli --list-controls $(_quorvane_cli_panel) 2>/dev/null |
    awk '/^OPTION/ { options = 1; next } options && NF { print $1 "="; next } /^[0-9]/ { print $2 "=" }'
}

# The values NAME takes: 真/假 for a check box or a boolean option, a combo box's item indexes.
_quorvane_cli_set_values() {
  quorvane-cli --list-controls 2>/dev/null | awk -v name="$1" '
    /^OPTION/ { options = 1; next }
    options { if ($1 == name && $2 == "check") { print "真"; print "假" } next }
    /^[0-9]/ { current = $2; if (current == name && ($3 == "check" || $3 == "radio")) { print "真"; print "假" } next }
    /^ +[0-9]+ = / { if (current == name) print $1 }'
}

_quorvane_cli() {
  # The word up to the cursor as typed, "=" included: bash splits words at "=" (COMP_WORDBREAKS)
  # and replaces only what follows the last one, so a value's replies are the value alone.
  local line=${COMP_LINE:0:COMP_POINT}
  local word=${line##*[[:space:]]}
  local -a before
  read -ra before <<<"${line%"$word"}"
  local option=${before[${#before[@]} - 1]} value=$word
  if [[ "$word" == --*=* ]]; then
    option=${word%%=*}
    value=${word#*=}
  fi
  local IFS=$'\n'
  case "$option" in
    -p | --panel | --list-controls)
      COMPREPLY=($(compgen -W "$(printf '%s\n' 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 \
        过滤 递增 替换 删除 转换 清除 插入 属性 时间 标签 拼音 提取 正则 路径 文本 分割 创建 元变量 组合)" -- "$value"))
      return ;;
    --preset | --save-preset)
      # The saved presets by name; --preset also takes a preset file.
      COMPREPLY=($(compgen -W "$(quorvane-cli --list-presets 2>/dev/null)" -- "$value"))
      if [ "$option" = --preset ]; then
        COMPREPLY+=($(compgen -f -- "$value"))
        compopt -o filenames 2>/dev/null
      fi
      return ;;
    -s | --set)
      if [[ "$value" == *=* ]]; then
        COMPREPLY=($(compgen -W "$(_quorvane_cli_set_values "${value%%=*}")" -- "${value#*=}"))
      else
        COMPREPLY=($(compgen -W "$(_quorvane_cli_set_names)" -- "$value"))
        compopt -o nospace 2>/dev/null
      fi
      return ;;
    --export-encoding)
      COMPREPLY=($(compgen -W $'utf-8\ngbk' -- "$value"))
      return ;;
    --export-line-end)
      COMPREPLY=($(compgen -W $'lf\ncrlf' -- "$value"))
      return ;;
  esac
  local cur=${COMP_WORDS[COMP_CWORD]}
  if [[ "$cur" == -* ]]; then
    COMPREPLY=($(compgen -W "$(printf '%s\n' --panel --set --ini --save --recursive --apply --journal --undo \
      --import --null --quiet --export --export-encoding --export-line-end --json --hidden --repair-names --history --undo-run --no-history --print-pdf \
      --print-column --print-formula --print-sum --print-count --list-controls --preset --steps --save-preset \
      --list-presets --help --version --)" -- "$cur"))
    return
  fi
  # File names, one per line (IFS above), so a name with spaces stays one word.
  COMPREPLY=($(compgen -f -- "$cur"))
  compopt -o filenames 2>/dev/null
}
complete -F _quorvane_cli quorvane-cli
