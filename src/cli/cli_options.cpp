#include "cli/cli_options.h"

#include "engine/code_conversion.h"
#include "engine/pipeline.h"

#include <getopt.h>

#include <cctype>
#include <charconv>
#include <string_view>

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
    return panelNamed(name);
}

namespace {

using Apply = bool (*)(Options&, const std::string&, std::string&);

template <bool Options::*Field>
bool flag(Options& o, const std::string&, std::string&) {
    o.*Field = true;
    return true;
}

template <std::string Options::*Field>
bool text(Options& o, const std::string& value, std::string&) {
    o.*Field = value;
    return true;
}

template <std::vector<std::string> Options::*Field>
bool append(Options& o, const std::string& value, std::string&) {
    (o.*Field).push_back(value);
    return true;
}

bool panelOption(Options& o, const std::string& value, std::string& error) {
    o.panel = parsePanel(value);
    if (o.panel < 0)
        error = "unknown panel: " + value + " (use 0 to 18 or a tab name such as 替换)";
    return o.panel >= 0;
}

bool setOption(Options& o, const std::string& value, std::string& error) {
    if (value.find('=') == std::string::npos) {
        error = "--set needs NAME=VALUE, got: " + value;
        return false;
    }
    o.sets.push_back(value);
    return true;
}

bool printFormulaOption(Options& o, const std::string& value, std::string& error) {
    if (value.find('=') == std::string::npos || value.front() == '=') {
        error = "--print-formula needs NAME=FORMULA, got: " + value;
        return false;
    }
    o.printFormulas.push_back(value);
    return true;
}

bool exportEncodingOption(Options& o, const std::string& value, std::string& error) {
    std::string v;
    for (const char c : value)
        v += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (v == "utf-8" || v == "utf8")
        o.exportEncoding = ExportEncoding::utf8;
    else if (v == "gbk" || v == "gb18030")
        o.exportEncoding = ExportEncoding::gb18030;
    else {
        error = "--export-encoding is utf-8 or gbk, got: " + value;
        return false;
    }
    return true;
}

bool exportLineEndOption(Options& o, const std::string& value, std::string& error) {
    if (value == "lf" || value == "LF")
        o.exportCrLf = 0;
    else if (value == "crlf" || value == "CRLF")
        o.exportCrLf = 1;
    else {
        error = "--export-line-end is lf or crlf, got: " + value;
        return false;
    }
    return true;
}

// "--list-controls" alone lists every panel; "--list-controls=P" (or P as the next argument,
// see parseOptions) one panel.
bool listControlsOption(Options& o, const std::string& value, std::string& error) {
    o.listControls = true;
    if (value.empty())
        return true;
    o.listPanel = parsePanel(value);
    if (o.listPanel < 0)
        error = "unknown panel: " + value;
    return o.listPanel >= 0;
}

const char* kListControls = "list-controls";

// --repair-names is the convert panel with the repair as its only conversion, on whole names;
// --set options given with it still apply after these.
bool takeRepairNames(Options& out, std::string& error) {
    if (out.panel >= 0 && out.panel != panelConvert) {
        error = "--repair-names runs the panel 转换: it cannot be combined with another --panel";
        return false;
    }
    out.panel = panelConvert;
    const std::vector<std::string> repairOnly = {
        "单选框转换文件名=真",  "组合框数字到汉字=0",  "组合框字母大小写=0", "组合框汉字大小写=0",
        "组合框全半角转换=0", "组合框内码转换=" + std::to_string(repairGarbled)};
    out.sets.insert(out.sets.begin(), repairOnly.begin(), repairOnly.end());
    return true;
}

} // namespace

const std::vector<OptionRow>& optionTable() {
    static const std::vector<OptionRow> table = {
        {"help", 'h', false, flag<&Options::help>},
        {"version", 'V', false, flag<&Options::version>},
        {"panel", 'p', true, panelOption},
        {"set", 's', true, setOption},
        {"ini", 0, true, text<&Options::iniFile>},
        {"preset", 0, true, text<&Options::preset>},
        {"steps", 0, true, text<&Options::stepsFile>},
        {"save-preset", 0, true, text<&Options::savePreset>},
        {"list-presets", 0, false, flag<&Options::listPresets>},
        {"save", 0, false, flag<&Options::save>},
        {"recursive", 'r', false, flag<&Options::recursive>},
        {"apply", 0, false, flag<&Options::apply>},
        {"journal", 0, true, text<&Options::journalFile>},
        {"undo", 0, true, text<&Options::undoFile>},
        {"undo-run", 0, true, text<&Options::undoRun>},
        {"history", 0, false, flag<&Options::history>},
        {"no-history", 0, false, flag<&Options::noHistory>},
        {"repair-names", 0, false, flag<&Options::repairNames>},
        {"import", 0, true, text<&Options::importFile>},
        {"null", '0', false, flag<&Options::nulSeparated>},
        {"quiet", 'q', false, flag<&Options::quiet>},
        {"hidden", 0, false, flag<&Options::hidden>},
        {"json", 0, false, flag<&Options::json>},
        {"export", 0, true, text<&Options::exportFile>},
        {"export-encoding", 0, true, exportEncodingOption},
        {"export-line-end", 0, true, exportLineEndOption},
        {"print-pdf", 0, true, text<&Options::printPdf>},
        {"print-column", 0, true, append<&Options::printColumns>},
        {"print-formula", 0, true, printFormulaOption},
        {"print-sum", 0, true, append<&Options::printSums>},
        {"print-count", 0, false, flag<&Options::printCount>},
        {kListControls, 0, false, listControlsOption},
    };
    return table;
}

bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error) {
    const std::vector<OptionRow>& table = optionTable();
    // getopt_long: a leading '-' returns paths in place (code 1), ':' reports a missing value.
    std::string shortOptions = "-:";
    std::vector<option> longOptions;
    for (size_t i = 0; i < table.size(); ++i) {
        const OptionRow& row = table[i];
        const bool optional = row.longName == std::string_view(kListControls);
        longOptions.push_back({row.longName, row.takesValue ? required_argument : optional ? optional_argument : no_argument,
                               nullptr, static_cast<int>(256 + i)});
        if (row.shortName) {
            shortOptions += row.shortName;
            if (row.takesValue)
                shortOptions += ':';
        }
    }
    longOptions.push_back({nullptr, 0, nullptr, 0});
    std::vector<std::string> storage = args;
    std::string program = "quorvane-cli";
    std::vector<char*> argv{program.data()};
    for (std::string& a : storage)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(argv.size() - 1);

    const auto rowOf = [&](int code) -> const OptionRow* {
        if (code >= 256)
            return &table[static_cast<size_t>(code - 256)];
        for (const OptionRow& row : table)
            if (row.shortName == code)
                return &row;
        return nullptr;
    };
    const auto shownName = [&](int index) { return std::string(argv[static_cast<size_t>(index)]); };

    optind = 0; // a fresh scan (GNU), so the parser can run more than once in a process
    opterr = 0;
    bool listPanelMayFollow = false; // "--list-controls P": P is the next argument
    int code;
    int longIndex = -1;
    while ((code = getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(), &longIndex)) != -1) {
        const bool followsListControls = listPanelMayFollow;
        listPanelMayFollow = false;
        if (code == 1) {
            if (followsListControls) {
                if (!listControlsOption(out, optarg, error))
                    return false;
                continue;
            }
            out.paths.push_back(optarg);
            continue;
        }
        if (code == '?' || code == ':') {
            const std::string given = optopt && optopt < 256 ? std::string("-") + static_cast<char>(optopt) : shownName(optind - 1);
            if (code == ':')
                error = given.substr(0, given.find('=')) + " needs a value";
            else if (optopt >= 256)
                error = "--" + std::string(table[static_cast<size_t>(optopt - 256)].longName) + " takes no value";
            else
                error = "unknown option: " + given + " (see --help)";
            return false;
        }
        const OptionRow* row = rowOf(code);
        if (!row)
            continue;
        const std::string value = optarg ? optarg : "";
        if (!row->apply(out, value, error))
            return false;
        listPanelMayFollow = row->apply == listControlsOption && !optarg;
    }
    for (int i = optind; i < argc; ++i) // after "--"
        out.paths.push_back(argv[static_cast<size_t>(i)]);

    if (out.printPdf.empty() &&
        (!out.printColumns.empty() || !out.printFormulas.empty() || !out.printSums.empty() || out.printCount)) {
        error = "the --print-* options need --print-pdf FILE";
        return false;
    }
    if (out.printCount && !out.printSums.empty()) {
        error = "--print-count and --print-sum exclude each other (one total row)";
        return false;
    }
    if (!out.preset.empty() && !out.stepsFile.empty()) {
        error = "--preset and --steps exclude each other (a steps file is a preset of the panel 组合)";
        return false;
    }
    if (!out.journalFile.empty() && !out.apply) {
        error = "--journal records a run on disk: it needs --apply";
        return false;
    }
    if (out.exportFile.empty() && (out.exportCrLf >= 0 || out.exportEncoding != ExportEncoding::asStored)) {
        error = "--export-encoding and --export-line-end need --export FILE";
        return false;
    }
    return !out.repairNames || takeRepairNames(out, error);
}

const char* helpText() {
    return R"(Usage: quorvane-cli [options] PATH...
       COMMAND | quorvane-cli [options]
       quorvane-cli --undo JOURNAL | --undo-run ID | --history [--json]
       quorvane-cli --list-controls [PANEL]

Loads each PATH into the list (a folder gives its files, then its sub-folders), through the
input filter stored in the settings file, checks every row, runs one panel as a preview and
prints one line per row: the current name, a TAB, the preview cell. Panel 7 (属性) prints the
attribute cell instead, panel 8 (时间) the three time cells; after --apply, panel 13 (路径)
prints where each entry is now. Panel 16 (创建) takes no PATH. Without a PATH, the paths are
read from standard input, one per line, when it is not a terminal. The run's summary goes to
standard error; while a long run works, a progress line is drawn there when it is a terminal.

Options and paths may come in any order; "--opt=value" and "--opt value" are the same, short
options bundle ("-rq0"), and every argument after "--" is a path.

In each line a backslash, TAB, newline or carriage return inside a name is written as \\, \t,
\n or \r, so every line is one row and every TAB separates two cells. A name that is not valid
UTF-8 is written as its own bytes, so a folder and a name from the output find it on disk.

Options:
  -p, --panel N          the panel: 0 to 18 or the tab's name
                         (过滤 递增 替换 删除 转换 清除 插入 属性 时间 标签 拼音 提取 正则
                          路径 文本 分割 创建 元变量 组合); without it the panel a
                         --preset was saved from, else 替换
  -s, --set NAME=VALUE   set one control of the panel window (repeatable); booleans as
                         真/假, true/false or 1/0, combo boxes by index, dates YYYY-MM-DD
  --preset NAME|FILE     load a preset (saved by the window's 方案 menu or --save-preset)
                         over the stored settings, before --panel and --set, which still
                         override it; keys this version does not know are listed on
                         standard error and skipped
  --steps FILE           run the list of steps saved in FILE (a preset of the panel 组合)
  --save-preset NAME     save the panel's settings as they stand after --preset and --set
                         under NAME (replacing a preset of that name), in
                         $XDG_CONFIG_HOME/Quorvane/方案/NAME.ini
  --list-presets         print the names of the saved presets, one per line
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
  --import FILE          also load the paths listed in FILE, one per line (LF or CR LF;
                         each line UTF-8 or GB18030 on its own; relative lines are taken
                         from the current folder); "-" or a pipe reads the list from
                         standard input. Lines that name nothing are reported on standard
                         error and make the exit status 1
  -0, --null             the listed paths are separated by NUL bytes, not lines
                         (find -print0 | quorvane-cli -0)
  -q, --quiet            no summary, notices or progress line; rows and errors only
  --hidden               also load entries whose names start with "." from folders
                         (as the option 显示隐藏文件 of the desktop program)
  --json                 print one JSON object per row instead of TSV:
                         {"name", "folder", "preview" or "new_name", "status", "error"};
                         status is "preview", "renamed", "unchanged" or "failed"; a byte of
                         a name that is not valid UTF-8 is written as \udcXX (XX its value),
                         which Python's os.fsencode(json.loads(...)) turns back into it;
                         with the repair of garbled names also "encoding" (what the name's
                         bytes were written in, null when none reads well), "misread_as"
                         (the code pages a tool decoded them with) and "possible" (other
                         readings that scored as well: check the row)
  --repair-names         make garbled names readable: the panel 转换 with "修复乱码"
                         (GBK, Big5 and Shift-JIS bytes; names garbled by archive tools
                         and by code pages 437, 850, 1252 or Latin-1; twice-encoded UTF-8)
  --export FILE          after the run, write the list to FILE in the export form stored in
                         the settings file (section 导出; full paths by default)
  --export-encoding E    the export file's encoding: gbk (GB18030) or utf-8; by default the
                         one stored in the settings file (导出/文件编码, GBK unless changed)
  --export-line-end L    crlf or lf between the lines; by default crlf for gbk and lf for
                         utf-8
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
error, an import line named nothing) or the output could not be written, 2 for a usage error,
an unknown control name, a panel that cannot run or a journal that cannot be created, 141
when the reader of a preview stopped early (`| head`). Ctrl-C (SIGINT) or SIGTERM stops the
run between two entries, completes the journal and exits with 130 or 143.

Examples:
  quorvane-cli --panel 替换 --set 编辑框替换源=IMG_ --set 编辑框替换标=照片_ ~/Pictures
  quorvane-cli --panel 替换 --set 编辑框替换源=IMG_ --set 编辑框替换标=照片_ \
               --apply --journal /tmp/run.journal ~/Pictures
  quorvane-cli --undo /tmp/run.journal
  quorvane-cli --history; quorvane-cli --undo-run 1765645200000-4242-1
  quorvane-cli --repair-names --apply --journal repair.json -r ~/下载/解压
  quorvane-cli --panel 递增 --set 单选框新前缀递增=真 --set 编辑框新前缀=歌曲_ -r ~/Music
  quorvane-cli --panel 路径 --set 组合框目录操作=1 --apply ~/Music
  quorvane-cli --panel 分割 --set 编辑框分割参数=1048576 --apply big.log
  quorvane-cli --panel 创建 --set 选择框动态路径=真 --set 编辑框动态路径=/tmp/t/*.txt \
               --set 编辑框创建上限=3 --apply
  find . -name '*.jpg' > list.txt; quorvane-cli --import list.txt --export names.txt
  find . -name '*.log' | quorvane-cli --panel 替换 --set 编辑框替换源=.log --json
  find . -name 'IMG_*' -print0 | quorvane-cli -0q --panel=替换 --set=编辑框替换源=IMG_ -s 编辑框替换标=照片_
  quorvane-cli --list-controls 替换
  quorvane-cli --panel 替换 --set 编辑框替换源=IMG_ --save-preset 照片; quorvane-cli --preset 照片 ~/Pictures
  quorvane-cli --steps 整理歌曲.ini --apply ~/Music
  quorvane-cli --print-pdf list.pdf --print-formula 两倍=[序号]*2 --print-sum 两倍 ~/Music
)";
}

} // namespace qv::cli
