# fish completion for quorvane-cli
set -l __qv_panels 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 过滤 递增 替换 删除 转换 清除 插入 属性 时间 标签 拼音 提取 正则 路径 文本 分割 创建 元变量 组合

function __quorvane_cli_controls
    set -l tokens (commandline -opc)
    set -l panel
    for i in (seq (count $tokens))
        if contains -- $tokens[$i] -p --panel
            set panel $tokens[(math $i + 1)]
        end
    end
    quorvane-cli --list-controls $panel 2>/dev/null | awk '/^[0-9]/ { print $2 "=" }'
end

complete -c quorvane-cli -s p -l panel -x -a "$__qv_panels" -d 'the panel'
complete -c quorvane-cli -s s -l set -x -a '(__quorvane_cli_controls)' -d 'set one control'
complete -c quorvane-cli -l ini -r -F -d 'settings file'
complete -c quorvane-cli -l preset -r -F -a '(quorvane-cli --list-presets 2>/dev/null)' -d 'load a preset by name or file'
complete -c quorvane-cli -l steps -r -F -d 'run the list of steps in a file'
complete -c quorvane-cli -l save-preset -x -a '(quorvane-cli --list-presets 2>/dev/null)' -d 'save the settings as a preset'
complete -c quorvane-cli -l list-presets -d 'print the names of the saved presets'
complete -c quorvane-cli -l save -d 'write the settings back'
complete -c quorvane-cli -s r -l recursive -d 'descend into sub-folders'
complete -c quorvane-cli -l apply -d 'change the files'
complete -c quorvane-cli -l journal -r -F -d 'record the run'
complete -c quorvane-cli -l undo -r -F -d 'undo a recorded run'
complete -c quorvane-cli -l import -r -F -d 'load the listed paths (- for standard input)'
complete -c quorvane-cli -l export -r -F -d 'write the list'
complete -c quorvane-cli -l export-encoding -x -a 'utf-8 gbk' -d 'the export file encoding'
complete -c quorvane-cli -l export-line-end -x -a 'lf crlf' -d 'the export line end'
complete -c quorvane-cli -s 0 -l null -d 'listed paths are NUL-separated'
complete -c quorvane-cli -s q -l quiet -d 'rows and errors only'
complete -c quorvane-cli -l json -d 'one JSON object per row'
complete -c quorvane-cli -l hidden -d 'load entries whose names start with a dot'
complete -c quorvane-cli -l print-pdf -r -F -d 'print the checked rows as a PDF report'
complete -c quorvane-cli -l print-column -x -d 'a list column to print'
complete -c quorvane-cli -l print-formula -x -d 'a computed column NAME=FORMULA'
complete -c quorvane-cli -l print-sum -x -d 'a statistics row summing a column'
complete -c quorvane-cli -l print-count -d 'a total row counting the records'
complete -c quorvane-cli -l list-controls -x -a "$__qv_panels" -d 'print the controls'
complete -c quorvane-cli -s h -l help -d 'show the help'
complete -c quorvane-cli -s V -l version -d 'show the version'
