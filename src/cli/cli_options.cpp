/*
 * Turns the quorvane-cli arguments into an Options record, driven by one table in which each row
 * pairs a long name, an optional short letter and whether a value is needed with an apply function
 * that writes into Options. parseOptions builds getopt_long's short and long specs from that
 * table, hands each value to its row's function and collects paths. It then refuses combinations
 * that cannot go together and expands --repair-names last. Errors come back as UTF-8 text in the
 * UI language through said. helpText returns the translated usage text.
 */
#include "engine/panel_traits.h"
#include "cli/cli_options.h"

#include "core/translate.h"

#include "engine/code_conversion.h"
#include "engine/pipeline.h"

#include <getopt.h>

#include <cctype>
#include <charconv>
#include <string_view>

namespace qv::cli {

int parsePanel(const std::string& text) {
    int n = -1;
    // A string that is entirely a number is taken as an index, so "-1" or "25" return -1 without a
    // caption lookup; "3x" stops early in from_chars and is looked up as a name instead.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec == std::errc() && end == text.data() + text.size())
        return n >= 0 && n < kPanelCount ? n : -1;
    std::string name = text;
    // "2.替换" names the tab as its caption does.
    if (const size_t dot = name.find('.'); dot != std::string::npos && dot > 0 && dot < 3)
        name = name.substr(dot + 1);
    return panelWithCaption(name);
}

namespace {

// A message in the UI language, its argument (UTF-8) put in place of %1.
std::string said(const QString& message, const std::string& argument = {}) {
    // With an empty argument arg() is not called, so the message comes out exactly as given.
    return (argument.empty() ? message : message.arg(QString::fromStdString(argument))).toStdString();
}

using Apply = bool (*)(Options&, const std::string&, std::string&);

// Every row needs the same function type; the member pointer as a template argument makes each
// flag<&Options::x> a separate plain function. The value and error are ignored.
template <bool Options::*Field>
bool flag(Options& o, const std::string&, std::string&) {
    o.*Field = true;
    return true;
}

// A repeated option overwrites the earlier value, so the last one counts.
template <std::string Options::*Field>
bool text(Options& o, const std::string& value, std::string&) {
    o.*Field = value;
    return true;
}

// Keeps every occurrence, in command-line order.
template <std::vector<std::string> Options::*Field>
bool append(Options& o, const std::string& value, std::string&) {
    (o.*Field).push_back(value);
    return true;
}

bool panelOption(Options& o, const std::string& value, std::string& error) {
    // The -1 from parsePanel is stored as well, and the function returns false.
    o.panel = parsePanel(value);
    if (o.panel < 0)
        error = said(Tr::tr("未知的面板：%1（请用 0 到 18 或标签名，如 替换）"), value);
    return o.panel >= 0;
}

bool setOption(Options& o, const std::string& value, std::string& error) {
    // Only the presence of '=' is checked here; "=x" passes, and the order of the --set lines is
    // kept.
    if (value.find('=') == std::string::npos) {
        error = said(Tr::tr("--set 需要 名称=值，收到的是：%1"), value);
        return false;
    }
    o.sets.push_back(value);
    return true;
}

bool printFormulaOption(Options& o, const std::string& value, std::string& error) {
    // The empty string has no '=', so the first test already refuses it and front() is never
    // called on an empty value.
    if (value.find('=') == std::string::npos || value.front() == '=') {
        error = said(Tr::tr("--print-formula 需要 名称=公式，收到的是：%1"), value);
        return false;
    }
    o.printFormulas.push_back(value);
    return true;
}

bool exportEncodingOption(Options& o, const std::string& value, std::string& error) {
    std::string v;
    // The cast to unsigned char keeps tolower defined for bytes above 127; "UTF-8" becomes "utf-8"
    // and matches.
    for (const char c : value)
        v += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (v == "utf-8" || v == "utf8")
        o.exportEncoding = ExportEncoding::utf8;
    else if (v == "gbk" || v == "gb18030")
        o.exportEncoding = ExportEncoding::gb18030;
    else {
        error = said(Tr::tr("--export-encoding 只能是 utf-8 或 gbk，收到的是：%1"), value);
        return false;
    }
    return true;
}

bool exportLineEndOption(Options& o, const std::string& value, std::string& error) {
    // Only all-lower or all-upper spellings match, so "Crlf" is refused. When the option is
    // absent, exportCrLf stays -1.
    if (value == "lf" || value == "LF")
        o.exportCrLf = 0;
    else if (value == "crlf" || value == "CRLF")
        o.exportCrLf = 1;
    else {
        error = said(Tr::tr("--export-line-end 只能是 lf 或 crlf，收到的是：%1"), value);
        return false;
    }
    return true;
}

// "--list-controls" alone lists every panel; "--list-controls=P" (or P as the next argument,
// see parseOptions) one panel.
bool listControlsOption(Options& o, const std::string& value, std::string& error) {
    o.listControls = true;
    // The value is empty for a bare "--list-controls"; in that case listPanel stays -1 and every
    // panel is listed.
    if (value.empty())
        return true;
    o.listPanel = parsePanel(value);
    if (o.listPanel < 0)
        error = said(Tr::tr("未知的面板：%1"), value);
    return o.listPanel >= 0;
}

// Shared by the table and parseOptions, which picks out this one row by name to give it an
// optional argument.
const char* kListControls = "list-controls";

// --repair-names is the convert panel with the repair as its only conversion, on whole names;
// --set options given with it still apply after these.
bool takeRepairNames(Options& out, std::string& error) {
    // This runs after every option has been read, so a --panel anywhere on the line is checked. A
    // --panel naming the convert panel itself is accepted.
    if (out.panel >= 0 && out.panel != panelConvert) {
        error = said(Tr::tr("--repair-names 运行“转换”面板，不能与其他 --panel 同用"));
        return false;
    }
    out.panel = panelConvert;
    const std::vector<std::string> repairOnly = {
        "单选框转换文件名=真",  "组合框数字到汉字=0",  "组合框字母大小写=0", "组合框汉字大小写=0",
        "组合框全半角转换=0", "组合框内码转换=" + std::to_string(repairGarbled)};
    // The lines go in front of the user's --set lines. For example, "--repair-names --set
    // 组合框字母大小写=1" yields the six lines above followed by the user's line, which comes later in
    // order.
    out.sets.insert(out.sets.begin(), repairOnly.begin(), repairOnly.end());
    return true;
}

} // namespace

const std::vector<OptionRow>& optionTable() {
    // Built once on first call. A row's position is part of its getopt code (256 + index), so the
    // order has to match between the table and parseOptions.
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
        // The list-controls row has takesValue false but still gets optional_argument. getopt only
        // attaches "=P" for that; the separate-argument form is handled with listPanelMayFollow.
        const bool optional = row.longName == std::string_view(kListControls);
        longOptions.push_back({row.longName, row.takesValue ? required_argument : optional ? optional_argument : no_argument,
                               nullptr, static_cast<int>(256 + i)});
        if (row.shortName) {
            shortOptions += row.shortName;
            if (row.takesValue)
                shortOptions += ':';
        }
    }
    // getopt_long stops at this all-zero entry.
    longOptions.push_back({nullptr, 0, nullptr, 0});
    // getopt needs writable char* and may reorder argv; storage owns the bytes for as long as argv
    // points into them.
    std::vector<std::string> storage = args;
    // getopt starts scanning at index 1, so a program name fills slot 0.
    std::string program = "quorvane-cli";
    std::vector<char*> argv{program.data()};
    for (std::string& a : storage)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // argc leaves out the trailing nullptr.
    const int argc = static_cast<int>(argv.size() - 1);

    // Long codes index the table directly; short codes are found by searching the letters;
    // anything else gives null.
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
    // getopt prints nothing itself; its '?' and ':' results are turned into translated messages
    // below.
    opterr = 0;
    bool listPanelMayFollow = false; // "--list-controls P": P is the next argument
    int code;
    int longIndex = -1;
    while ((code = getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(), &longIndex)) != -1) {
        // The flag is cleared at once, so only the very next argument can be the panel.
        // "--list-controls 替换" lists one panel; in "--list-controls -r x", x is a path. A bare
        // word right after the option is always read as a panel, so an unknown one is an error
        // rather than a path.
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
            // A short option is shown as "-x". Otherwise the argument is shown as typed: an
            // unknown long option has optopt 0, so "--pnael=3" is shown whole. For a missing value
            // the text is cut at '='.
            const std::string given = optopt && optopt < 256 ? std::string("-") + static_cast<char>(optopt) : shownName(optind - 1);
            if (code == ':')
                error = said(Tr::tr("%1 需要一个值"), given.substr(0, given.find('=')));
            else if (optopt >= 256)
                error = said(Tr::tr("%1 不带值"), "--" + std::string(table[static_cast<size_t>(optopt - 256)].longName));
            else
                error = said(Tr::tr("未知的选项：%1（见 --help）"), given);
            return false;
        }
        const OptionRow* row = rowOf(code);
        // Codes with no row are skipped without error.
        if (!row)
            continue;
        // Options without a value have a null optarg and receive "", which the flag functions
        // ignore.
        const std::string value = optarg ? optarg : "";
        if (!row->apply(out, value, error))
            return false;
        // This is true only after a bare "--list-controls"; "--list-controls=5" already carried
        // its panel.
        listPanelMayFollow = row->apply == listControlsOption && !optarg;
    }
    // Because of the leading '-' in the short spec, every other non-option has already come back
    // as code 1. Only the arguments after "--" are left here.
    for (int i = optind; i < argc; ++i) // after "--"
        out.paths.push_back(argv[static_cast<size_t>(i)]);

    // These checks run after the whole line is read, so the order of options does not matter.
    if (out.printPdf.empty() &&
        (!out.printColumns.empty() || !out.printFormulas.empty() || !out.printSums.empty() || out.printCount)) {
        error = said(Tr::tr("--print-* 选项需要 --print-pdf 文件"));
        return false;
    }
    // The report has only one total row, so it cannot hold both a count and sums.
    if (out.printCount && !out.printSums.empty()) {
        error = said(Tr::tr("--print-count 与 --print-sum 不能同用（只有一行合计）"));
        return false;
    }
    if (!out.preset.empty() && !out.stepsFile.empty()) {
        error = said(Tr::tr("--preset 与 --steps 不能同用（步骤文件就是“组合”面板的方案）"));
        return false;
    }
    if (!out.journalFile.empty() && !out.apply) {
        error = said(Tr::tr("--journal 把更名记录到磁盘，需要 --apply"));
        return false;
    }
    // exportCrLf of 0 or more, or any encoding other than asStored, means the option was given.
    if (out.exportFile.empty() && (out.exportCrLf >= 0 || out.exportEncoding != ExportEncoding::asStored)) {
        error = said(Tr::tr("--export-encoding 与 --export-line-end 需要 --export 文件"));
        return false;
    }
    // The repair is expanded only when every other check passed; its own refusal sets the error.
    return !out.repairNames || takeRepairNames(out, error);
}

std::string helpText() {
    // The English text is the catalogue's translation of this one (translations/quorvane_en.ts).
    return Tr::tr(R"(用法：quorvane-cli [选项] 路径...
      命令 | quorvane-cli [选项]
      quorvane-cli --undo 日志 | --undo-run 编号 | --history [--json]
      quorvane-cli --list-controls [面板]

把每个路径读入列表（目录给出其中的文件，然后是其子目录），经过配置文件中保存的输入过滤，
勾选每一行，以预览方式运行一个面板，并为每行输出一行：当前名称、一个 TAB、预览单元格。
面板 7（属性）输出属性单元格，面板 8（时间）输出三个时间单元格；加 --apply 后，面板 13（路径）
输出每个项目现在的位置。面板 16（创建）不需要路径。没有给出路径而标准输入不是终端时，
从标准输入逐行读取路径。运行摘要写到标准错误；长时间运行时，若标准错误是终端，
会在那里显示一行进度。

选项与路径可按任意顺序给出；"--opt=值" 与 "--opt 值" 相同，短选项可以合写（"-rq0"），
"--" 之后的每个参数都是路径。

每行中名称里的反斜杠、TAB、换行和回车写成 \\、\t、\n 和 \r，因此每行就是一行列表，
每个 TAB 分隔两个单元格。不是有效 UTF-8 的名称按原字节写出，因此输出中的目录与名称能在
磁盘上找到它。

选项：
  -p, --panel N          面板：0 到 18 或标签名
                         （过滤 递增 替换 删除 转换 清除 插入 属性 时间 标签 拼音 提取 正则
                          路径 文本 分割 创建 元变量 组合）；不加时为 --preset 保存时的
                         面板，否则为 替换
  -s, --set 名称=值      设置面板窗口的一个控件（可重复）；布尔值写成 真/假、true/false
                         或 1/0，组合框用序号，日期写成 YYYY-MM-DD
  --preset 名称|文件     在保存的设置之上载入一个方案（由窗口的“方案”菜单或 --save-preset
                         保存），先于 --panel 和 --set，后两者仍可覆盖它；本版本不认识的
                         键会在标准错误中列出并跳过
  --steps 文件           运行该文件中保存的步骤列表（“组合”面板的方案）
  --save-preset 名称     把面板经 --preset 和 --set 之后的设置以该名称保存为方案（替换同名
                         方案），存于 $XDG_CONFIG_HOME/Quorvane/方案/名称.ini
  --list-presets         输出已保存方案的名称，每行一个
  --ini 文件             从该文件而不是用户的 Quorvane.ini 读取设置
  --save                 把设置（含 --set 的更改）写回 INI 文件；不加则不写任何 INI 文件
  -r, --recursive        进入子目录（即“遍历子目录”）
  --apply                修改文件（执行更名）而不是预览
  --journal 文件         与 --apply 同用：每项更改发生时记录到该文件（文件在第一项更改
                         之前创建，无法创建时拒绝运行）；被终止或中断的运行留下的日志
                         仍然可用
  --undo 文件            撤销该文件记录的更名，从最新的更改开始；已不是当初所改项目的
                         条目会被跳过并报告；一份日志只能撤销一次，也不会在另一个更名
                         或撤销占用它时撤销
  --history              列出更名历史，最新的在前：编号、开始时间、面板、目录、更改数、
                         状态（TSV，加 --json 则为 JSON 对象）
  --undo-run 编号        撤销历史中的一次更名；之后的更名又改过的条目会被跳过，并以那次
                         更名为原因
  --no-history           与 --apply 同用：这次更名不记入更名历史（每次 --apply 默认都会
                         记入 $XDG_STATE_HOME/Quorvane）
  --import 文件          另外读入该文件列出的路径，每行一个（LF 或 CR LF；每行各自为
                         UTF-8 或 GB18030；相对路径从当前目录算起）；"-" 或管道从标准
                         输入读取列表。不指向任何项目的行会在标准错误中报告，并使退出
                         状态为 1
  -0, --null             列出的路径以 NUL 字节而不是换行分隔
                         （find -print0 | quorvane-cli -0）
  -q, --quiet            不输出摘要、提示和进度行；只输出各行与错误
  --hidden               也从目录读入名称以 "." 开头的项目
                         （即桌面程序的“显示隐藏文件”选项）
  --json                 每行输出一个 JSON 对象而不是 TSV：
                         {"name", "folder", "preview" 或 "new_name", "status", "error"}；
                         status 为 "preview"、"renamed"、"unchanged" 或 "failed"；名称中
                         不是有效 UTF-8 的字节写成 \udcXX（XX 为其值），Python 的
                         os.fsencode(json.loads(...)) 可把它还原；修复乱码名称时还有
                         "encoding"（名称字节原来的编码，没有可读的解读时为 null）、
                         "misread_as"（工具误用来解码的代码页）和 "possible"（得分同样高的
                         其他解读：请检查该行）
  --repair-names         让乱码名称恢复可读：即带“修复乱码”的“转换”面板
                         （GBK、Big5 和 Shift-JIS 字节；被压缩工具及代码页 437、850、1252
                         或 Latin-1 弄乱的名称；两次编码的 UTF-8）
  --export 文件          运行之后按配置文件中保存的导出形式把列表写入该文件
                         （导出 节；默认为完整路径）
  --export-encoding E    导出文件的编码：gbk（GB18030）或 utf-8；默认为配置文件中保存的
                         编码（导出/文件编码，未改动时为 GBK）
  --export-line-end L    行之间用 crlf 或 lf；默认 gbk 用 crlf，utf-8 用 lf
  --print-pdf 文件       运行之后把勾选的行作为表格报表打印到该 PDF 文件，使用配置文件
                         旁 打印配置.txt 中保存的选项（标题、页眉与页脚 "左|中|右"、页号、
                         纸张、序号列、颜色）；不需要显示器
  --print-column 标题    要打印的列表列（可重复；默认为显示的列）；还有 序号 和
                         文件大小(字节)，即以字节数表示的大小
  --print-formula 名称=公式
                         计算列，如 千字节=[文件大小(字节)]/1024（可重复）；对数字和
                         [列] 单元格使用 + - * / 和括号
  --print-sum 标题       对该列求和的统计行（可重复）
  --print-count          统计记录数的合计行
  --list-controls [P]    输出所有面板或面板 P 的控件（名称、类型、默认值、INI 位置）
  -h, --help             本说明
  -V, --version          程序的版本

退出状态：每个项目都完成时为 0；有项目失败（其记录在标准错误中，或有导入行不指向任何
项目）或无法写出输出时为 1；用法错误、未知的控件名、无法运行的面板或无法创建的日志为 2；
预览的读取方提前停止（`| head`）时为 141。Ctrl-C（SIGINT）或 SIGTERM 会在两个项目之间
停止运行，补全日志，并以 130 或 143 退出。

示例：
  quorvane-cli --panel 替换 --set 编辑框替换源=IMG_ --set 编辑框替换标=照片_ ~/Pictures
  quorvane-cli --panel 替换 --set 编辑框替换源=IMG_ --set 编辑框替换标=照片_ --apply --journal /tmp/run.journal ~/Pictures
  quorvane-cli --undo /tmp/run.journal
  quorvane-cli --history; quorvane-cli --undo-run 1765645200000-4242-1
  quorvane-cli --repair-names --apply --journal repair.json -r ~/下载/解压
  quorvane-cli --panel 递增 --set 单选框新前缀递增=真 --set 编辑框新前缀=歌曲_ -r ~/Music
  quorvane-cli --panel 路径 --set 组合框目录操作=1 --apply ~/Music
  quorvane-cli --panel 分割 --set 编辑框分割参数=1048576 --apply big.log
  quorvane-cli --panel 创建 --set 选择框动态路径=真 --set 编辑框动态路径=/tmp/t/*.txt --set 编辑框创建上限=3 --apply
  find . -name '*.jpg' > list.txt; quorvane-cli --import list.txt --export names.txt
  find . -name '*.log' | quorvane-cli --panel 替换 --set 编辑框替换源=.log --json
  find . -name 'IMG_*' -print0 | quorvane-cli -0q --panel=替换 --set=编辑框替换源=IMG_ -s 编辑框替换标=照片_
  quorvane-cli --list-controls 替换
  quorvane-cli --panel 替换 --set 编辑框替换源=IMG_ --save-preset 照片; quorvane-cli --preset 照片 ~/Pictures
  quorvane-cli --steps 整理歌曲.ini --apply ~/Music
  quorvane-cli --print-pdf list.pdf --print-formula 两倍=[序号]*2 --print-sum 两倍 ~/Music
)").toStdString();
}

} // namespace qv::cli
