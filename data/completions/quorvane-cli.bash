# bash completion for quorvane-cli
_quorvane_cli_panel() {
  local i
  for ((i = 1; i < COMP_CWORD; i++)); do
    case "${COMP_WORDS[i]}" in
      -p | --panel) echo "${COMP_WORDS[i + 1]}"; return ;;
    esac
  done
}

_quorvane_cli() {
  local cur prev
  cur=${COMP_WORDS[COMP_CWORD]}
  prev=${COMP_WORDS[COMP_CWORD - 1]}
  case "$prev" in
    -p | --panel | --list-controls)
      local IFS=$'\n'
      COMPREPLY=($(compgen -W "$(printf '%s\n' 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 \
        过滤 递增 替换 删除 转换 清除 插入 属性 时间 标签 拼音 提取 正则 路径 文本 分割 创建 元变量)" -- "$cur"))
      return ;;
    -s | --set)
      # Control names of the chosen panel (all panels without one), as --list-controls prints them.
      local IFS=$'\n' panel names
      panel=$(_quorvane_cli_panel)
      names=$(quorvane-cli --list-controls $panel 2>/dev/null | awk 'NR > 1 { print $2 "=" }')
      COMPREPLY=($(compgen -W "$names" -- "$cur"))
      compopt -o nospace 2>/dev/null
      return ;;
    --ini | --journal | --undo | --import | --export | --print-pdf)
      COMPREPLY=($(compgen -f -- "$cur"))
      return ;;
  esac
  if [[ "$cur" == -* ]]; then
    COMPREPLY=($(compgen -W "--panel --set --ini --save --recursive --apply --journal --undo --import
      --export --json --hidden --repair-names --print-pdf --print-column --print-formula --print-sum --print-count
      --list-controls --help --version --" -- "$cur"))
    return
  fi
  COMPREPLY=($(compgen -f -- "$cur"))
}
complete -o filenames -F _quorvane_cli quorvane-cli
