#include "cli/cli_options.h"

#include "engine/pipeline.h"

#include <charconv>

namespace qv::cli {

int parsePanel(const std::string& text) {
    int n = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec == std::errc() && end == text.data() + text.size())
        return n >= 0 && n < kPanelCount ? n : -1;
    std::string name = text;
    // "2.替换" names the tab as its caption does.
    if (const size_t dot = name.find('.'); dot != std::string::npos && dot > 0 && dot < 3)
        name = name.substr(dot + 1);
    for (int p = 0; p < kPanelCount; ++p)
        if (name == kPanelNames[p])
            return p;
    return -1;
}

bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error) {
    auto needValue = [&](size_t& i, std::string& into) {
        if (i + 1 >= args.size()) {
            error = args[i] + " needs a value";
            return false;
        }
        into = args[++i];
        return true;
    };
    bool onlyPaths = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (onlyPaths || a.empty() || a[0] != '-' || a == "-") {
            out.paths.push_back(a);
            continue;
        }
        std::string value;
        if (a == "--") {
            onlyPaths = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--version" || a == "-V") {
            out.version = true;
        } else if (a == "--json") {
            out.json = true;
        } else if (a == "--hidden") {
            out.hidden = true;
        } else if (a == "--panel" || a == "-p") {
            if (!needValue(i, value))
                return false;
            out.panel = parsePanel(value);
            if (out.panel < 0) {
                error = "unknown panel: " + value + " (use 0 to 17 or a tab name such as 替换)";
                return false;
            }
        } else if (a == "--set" || a == "-s") {
            if (!needValue(i, value))
                return false;
            if (value.find('=') == std::string::npos) {
                error = "--set needs NAME=VALUE, got: " + value;
                return false;
            }
            out.sets.push_back(value);
        } else if (a == "--ini") {
            if (!needValue(i, out.iniFile))
                return false;
        } else if (a == "--save") {
            out.save = true;
        } else if (a == "--recursive" || a == "-r") {
            out.recursive = true;
        } else if (a == "--apply") {
            out.apply = true;
        } else if (a == "--journal") {
            if (!needValue(i, out.journalFile))
                return false;
        } else if (a == "--undo") {
            if (!needValue(i, out.undoFile))
                return false;
        } else if (a == "--undo-run") {
            if (!needValue(i, out.undoRun))
                return false;
        } else if (a == "--history") {
            out.history = true;
        } else if (a == "--no-history") {
            out.noHistory = true;
        } else if (a == "--export") {
            if (!needValue(i, out.exportFile))
                return false;
        } else if (a == "--import") {
            if (!needValue(i, out.importFile))
                return false;
        } else if (a == "--print-pdf") {
            if (!needValue(i, out.printPdf))
                return false;
        } else if (a == "--print-column" || a == "--print-sum") {
            if (!needValue(i, value))
                return false;
            (a == "--print-column" ? out.printColumns : out.printSums).push_back(value);
        } else if (a == "--print-formula") {
            if (!needValue(i, value))
                return false;
            if (value.find('=') == std::string::npos || value.front() == '=') {
                error = "--print-formula needs NAME=FORMULA, got: " + value;
                return false;
            }
            out.printFormulas.push_back(value);
        } else if (a == "--print-count") {
            out.printCount = true;
        } else if (a == "--list-controls") {
            out.listControls = true;
            if (i + 1 < args.size() && !args[i + 1].empty() && args[i + 1][0] != '-') {
                out.listPanel = parsePanel(args[i + 1]);
                if (out.listPanel < 0) {
                    error = "unknown panel: " + args[i + 1];
                    return false;
                }
                ++i;
            }
        } else {
            error = "unknown option: " + a + " (see --help)";
            return false;
        }
    }
    if (out.printPdf.empty() &&
        (!out.printColumns.empty() || !out.printFormulas.empty() || !out.printSums.empty() || out.printCount)) {
        error = "the --print-* options need --print-pdf FILE";
        return false;
    }
    if (out.printCount && !out.printSums.empty()) {
        error = "--print-count and --print-sum exclude each other (one total row)";
        return false;
    }
    if (!out.journalFile.empty() && !out.apply) {
        error = "--journal records a run on disk: it needs --apply";
        return false;
    }
    return true;
}

const char* helpText() {
    return R"(Usage: quorvane-cli [options] PATH...
       quorvane-cli --undo JOURNAL | --undo-run ID | --history [--json]
       quorvane-cli --list-controls [PANEL]

Loads each PATH into the list (a folder gives its files, then its sub-folders), through the
input filter stored in the settings file, checks every row, runs one panel as a preview and
prints one line per row: the current name, a TAB, the preview cell. Panel 7 (属性) prints the
attribute cell instead, panel 8 (时间) the three time cells; after --apply, panel 13 (路径)
prints where each entry is now. Panel 16 (创建) takes no PATH. The run's summary goes to
standard error; while a long run works, a progress line is drawn there when it is a terminal.

In each line a backslash, TAB, newline or carriage return inside a name is written as \\, \t,
\n or \r, so every line is one row and every TAB separates two cells.

Options:
  -p, --panel N          the panel: 0 to 17 or the tab's name
                         (过滤 递增 替换 删除 转换 清除 插入 属性 时间 标签 拼音 提取 正则
                          路径 文本 分割 创建 元变量)
  -s, --set NAME=VALUE   set one control of the panel window (repeatable); booleans as
                         真/假, true/false or 1/0, combo boxes by index, dates YYYY-MM-DD
  --ini FILE             read the settings from FILE instead of the user's Quorvane.ini
  --save                 write the settings (with the --set changes) back to the INI file;
                         without it nothing is written to any INI file
  -r, --recursive        descend into sub-folders (as "遍历子目录")
  --apply                change the files (a rename run) instead of previewing
  --journal FILE         with --apply: record every change in FILE as it is made (the file
                         is created before the first change; a run is refused when it
                         cannot be); a killed or interrupted run leaves a usable journal
  --undo FILE            undo the run recorded in FILE, newest change first; an entry that
                         is no longer the one the run changed is skipped and reported; a
                         journal is undone only once, and never while another run or undo
                         holds it
  --history              list the run history, newest first: id, start time, panel, folder,
                         changes, state (TSV, or JSON objects with --json)
  --undo-run ID          undo a run of the history; entries that a later run changed again
                         are skipped with the later run as the reason
  --no-history           with --apply: keep this run out of the run history (every --apply
                         run is recorded there by default, in $XDG_STATE_HOME/Quorvane)
  --import FILE          also load the paths listed in FILE, one per line (LF or CR LF,
                         UTF-8 or GB18030; relative lines are taken from the current folder);
                         "-" or a pipe reads the list from standard input
  --hidden               also load entries whose names start with "." from folders
                         (as the option 显示隐藏文件 of the desktop program)
  --json                 print one JSON object per row instead of TSV:
                         {"name", "folder", "preview" or "new_name", "status", "error"};
                         status is "preview", "renamed", "unchanged" or "failed"
  --export FILE          after the run, write the list to FILE in the export form stored in
                         the settings file (section 导出; full paths by default)
  --print-pdf FILE       after the run, print the checked rows as a table report to the PDF
                         FILE, with the options stored in 打印配置.txt beside the settings
                         file (title, header and footer "左|中|右", page numbers, paper,
                         sequence column, colours); needs no display
  --print-column TITLE   a list column to print (repeatable; default: the shown columns);
                         also 序号 and 文件大小(字节), the size as a number of bytes
  --print-formula NAME=FORMULA
                         a computed column, e.g. 千字节=[文件大小(字节)]/1024 (repeatable);
                         + - * / and parentheses over numbers and [column] cells
  --print-sum TITLE      a statistics row summing this column (repeatable)
  --print-count          a total row counting the records
  --list-controls [P]    print the controls (name, kind, default, INI place) of all panels
                         or of panel P
  -h, --help             this text
  -V, --version          the program's version

Exit status: 0 when every entry went through, 1 when some failed (their log on standard
error) or the output could not be written, 2 for a usage error, an unknown control name, a
panel that cannot run or a journal that cannot be created. Ctrl-C (SIGINT) or SIGTERM stops
the run between two entries, completes the journal and exits with 130 or 143.

Examples:
  quorvane-cli --panel 替换 --set 编辑框替换源=IMG_ --set 编辑框替换标=照片_ ~/Pictures
  quorvane-cli --panel 替换 --set 编辑框替换源=IMG_ --set 编辑框替换标=照片_ \
               --apply --journal /tmp/run.journal ~/Pictures
  quorvane-cli --undo /tmp/run.journal
  quorvane-cli --history; quorvane-cli --undo-run 1765645200000-4242-1
  quorvane-cli --panel 递增 --set 单选框新前缀递增=真 --set 编辑框新前缀=歌曲_ -r ~/Music
  quorvane-cli --panel 路径 --set 组合框目录操作=1 --apply ~/Music
  quorvane-cli --panel 分割 --set 编辑框分割参数=1048576 --apply big.log
  quorvane-cli --panel 创建 --set 选择框动态路径=真 --set 编辑框动态路径=/tmp/t/*.txt \
               --set 编辑框创建上限=3 --apply
  find . -name '*.jpg' > list.txt; quorvane-cli --import list.txt --export names.txt
  find . -name '*.log' | quorvane-cli --import - --panel 替换 --set 编辑框替换源=.log --json
  quorvane-cli --list-controls 替换
  quorvane-cli --print-pdf list.pdf --print-formula 两倍=[序号]*2 --print-sum 两倍 ~/Music
)";
}

} // namespace qv::cli
