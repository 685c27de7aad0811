/*
 * Holds the paper and page-number tables, the checks that must pass before a preview, and the
 * loading and saving of the stored report options in one INI section. Loading reads and parses the
 * file, then copies each present key into the settings through small typed readers that skip
 * out-of-range values, so a missing or bad key keeps the caller's value. Saving first reparses any
 * existing file so that unknown keys survive, then overwrites the known keys, creates the folder
 * and writes through the filesystem layer. Key names and the section name are converted from UTF-8
 * to GB text before each lookup.
 */
#include "print/print_settings.h"

#include "core/codec.h"
#include "core/text.h"
#include "platform/filesystem.h"
#include "settings/ini_document.h"
#include "settings/settings_store.h"

#include <algorithm>
#include <filesystem>

namespace qv {

// applyPrintRequest also compares this UTF-8 text with column names typed on the command line.
const char* const kSizeBytesTitle = "文件大小(字节)";

// Indexed by the integer value of PageNumberPosition, so this order must follow that enum.
const char* const kPageNumberPositionNames[kPageNumberPositionCount] = {"无页号", "上左", "上中", "上右",
                                                                         "下左",   "下中", "下右"};

// Indexed by PrintSettings::paper. Sizes are portrait millimetres, and the report code swaps width
// and height for landscape.
const PaperSize kPapers[kPaperCount] = {
    {"A3纸(297x420毫米)", 297, 420},  {"A4纸(210x297毫米)", 210, 297},   {"A5纸(148x210毫米)", 148, 210},
    {"B4纸(250x354毫米)", 250, 354},  {"B5纸(182x257毫米)", 182, 257},   {"四开(215x275毫米)", 215, 275},
    {"十六开(146x215毫米)", 146, 215}, {"三十二开(97x151毫米)", 97, 151},
};

namespace {

const std::string& section() {
    // Converted once, on the first call, and then reused by every lookup and write.
    static const std::string s = utf8ToGb("打印设置");
    return s;
}

std::string key(const char* utf8) { return utf8ToGb(utf8); }

std::string boolText(bool on) { return on ? iniTrueText() : iniFalseText(); }

// Counts separators, so "a|b|c" has 2 bars and splits into three parts.
size_t barCount(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '|')); }

} // namespace

// The clamp keeps the cast to int in range. For example, "99999999999" becomes 1000, which
// decimalsInRange then rejects.
int decimalsOf(const std::string& typed) {
    const long long v = integerValue(typed);
    return static_cast<int>(std::clamp<long long>(v, -1000, 1000));
}

// Accepts -3 to 3 inclusive: "3" and "-3" pass, "4" and "-4" fail.
bool decimalsInRange(const std::string& typed) {
    const int d = decimalsOf(typed);
    return d >= -3 && d <= 3;
}

// The checks run in a fixed order and the first failure is returned, together with the page to
// show and the control to focus.
std::optional<SetupProblem> checkSetupRanges(const PrintSettings& s) {
    // The statistic decimals can only be edited (and only matter) with a statistics row.
    if (s.totalRow == TotalRowKind::statistics && !decimalsInRange(s.statisticDecimals))
        return SetupProblem{"统计行保留位数的设置范围为-3到3之间！", SetupPage::totalsColours, "统计行保留位数"};
    if (!decimalsInRange(s.formulaDecimals))
        return SetupProblem{"新增列保留位数的设置范围为-3到3之间！", SetupPage::rowsColumns, "新增列保留位数"};
    // More than kMaxPartBars bars is refused. For example, "a|b|c|d|e" has 4 bars, so at most four
    // parts are allowed.
    if (barCount(s.header) > kMaxPartBars)
        return SetupProblem{"页眉中设置的“|”不能多于3个！", SetupPage::basic, "页眉"};
    if (barCount(s.footer) > kMaxPartBars)
        return SetupProblem{"页脚中设置的“|”不能多于3个！", SetupPage::basic, "页脚"};
    return std::nullopt;
}

std::optional<SetupProblem> checkSetupChoices(const PrintSettings& s) {
    // The byte-size column alone is enough to print, even when no list column is chosen.
    if (s.printColumns.empty() && !s.sizeBytesColumn)
        return SetupProblem{"没有选择要进行打印的列！", SetupPage::rowsColumns, "显示列表框"};
    if (s.totalRow == TotalRowKind::statistics && s.statisticColumns.empty())
        return SetupProblem{"没有选择要进行统计的列！", SetupPage::totalsColours, "统计列表框"};
    return std::nullopt;
}

// The joined path, which is in disk encoding, is converted to engine text like every other path
// handed to the filesystem layer.
std::string printConfigFile() { return diskToGb((settingsFolder() / "打印配置.txt").native()); }

bool loadPrintConfig(const std::string& file, PrintSettings& s) {
    std::string bytes;
    // A missing or unreadable file returns false before `s` is touched.
    if (!fileSystem().exists(file) || !fileSystem().readFile(file, bytes))
        return false;
    IniDocument doc;
    doc.parse(decodeFileText(bytes).text);
    auto text = [&](const char* name, std::string& out) {
        if (auto v = doc.value(section(), key(name)))
            out = *v;
    };
    auto flag = [&](const char* name, bool& out) {
        if (auto v = doc.value(section(), key(name)))
            out = *v == iniTrueText();
    };
    // An index outside 0 to count-1 is ignored rather than clamped: a stored paper of 8 keeps the
    // current paper.
    auto index = [&](const char* name, int count, int& out) {
        if (auto v = doc.value(section(), key(name))) {
            const long long i = integerValue(*v);
            if (i >= 0 && i < count)
                out = static_cast<int>(i);
        }
    };
    // Only 24-bit colour values are taken; 16777216 (0x1000000) or a negative value leaves the
    // colour unchanged.
    auto colour = [&](const char* name, ColourValue& out) {
        if (auto v = doc.value(section(), key(name))) {
            const long long c = integerValue(*v);
            if (c >= 0 && c <= 0xFFFFFF)
                out = static_cast<ColourValue>(c);
        }
    };
    text("标题", s.title);
    text("页眉", s.header);
    text("页脚", s.footer);
    text("备注", s.remark);
    // The position goes through an int so that index can range-check it before it is cast back to
    // the enum.
    int position = static_cast<int>(s.pageNumbers);
    index("页号位置", kPageNumberPositionCount, position);
    s.pageNumbers = static_cast<PageNumberPosition>(position);
    index("纸张", kPaperCount, s.paper);
    text("字体大小", s.fontSize);
    text("每页行数", s.rowsPerPage);
    flag("增加序号", s.sequenceColumn);
    flag("居中打印", s.centre);
    // Orientation is stored as "1" or "0"; any value other than 1 reads as portrait.
    if (auto v = doc.value(section(), key("纸张方向")))
        s.landscape = integerValue(*v) == 1;
    bool plain = false, builtIn = false, rows = false, columns = false;
    flag("默认色", plain);
    flag("自配色", builtIn);
    flag("自定义行", rows);
    flag("自定义列", columns);
    // The four scheme flags are tested in this order and the first true one wins; when none is
    // true, the scheme stays as it was.
    if (plain)
        s.colours = ColourScheme::plain;
    else if (builtIn)
        s.colours = ColourScheme::builtIn;
    else if (rows)
        s.colours = ColourScheme::customRows;
    else if (columns)
        s.colours = ColourScheme::customColumns;
    colour("行标", s.titleRowColour);
    colour("奇行", s.oddRowColour);
    colour("偶行", s.evenRowColour);
    colour("列标", s.titleColumnColour);
    colour("奇列", s.oddColumnColour);
    colour("偶列", s.evenColumnColour);
    return true;
}

bool savePrintConfig(const std::string& file, const PrintSettings& s, std::string* error) {
    IniDocument doc;
    std::string bytes;
    // Keys and lines this program does not know survive the rewrite.
    if (fileSystem().exists(file) && fileSystem().readFile(file, bytes))
        doc.parse(decodeFileText(bytes).text);
    // Each call replaces one key's value in the print section, adding the key when the file lacks
    // it.
    auto set = [&](const char* name, const std::string& value) {
        // A line break would split the file; the edit boxes are single-line, so cut it there.
        doc.setValue(section(), key(name), value.substr(0, value.find_first_of("\r\n")));
    };
    set("标题", s.title);
    set("页眉", s.header);
    set("页脚", s.footer);
    set("备注", s.remark);
    set("页号位置", std::to_string(static_cast<int>(s.pageNumbers)));
    set("纸张", std::to_string(s.paper));
    set("字体大小", s.fontSize);
    set("每页行数", s.rowsPerPage);
    set("增加序号", boolText(s.sequenceColumn));
    set("居中打印", boolText(s.centre));
    set("纸张方向", s.landscape ? "1" : "0");
    set("默认色", boolText(s.colours == ColourScheme::plain));
    set("自配色", boolText(s.colours == ColourScheme::builtIn));
    set("自定义行", boolText(s.colours == ColourScheme::customRows));
    set("自定义列", boolText(s.colours == ColourScheme::customColumns));
    set("行标", std::to_string(s.titleRowColour));
    set("奇行", std::to_string(s.oddRowColour));
    set("偶行", std::to_string(s.evenRowColour));
    set("列标", std::to_string(s.titleColumnColour));
    set("奇列", std::to_string(s.oddColumnColour));
    set("偶列", std::to_string(s.evenColumnColour));

    // The folder is found from the disk-encoded path. A bare file name gives an empty folder, and
    // creation is then skipped.
    const std::filesystem::path folder = std::filesystem::path(gbToDisk(file)).parent_path();
    std::error_code ec;
    // create_directories also returns false when the folder already exists, so only a set error
    // code counts as failure.
    if (!folder.empty() && !std::filesystem::create_directories(folder, ec) && ec) {
        if (error)
            *error = "无法创建目录 " + gbToUtf8(diskToGb(folder.native())) + "：" + ec.message();
        return false;
    }
    std::string writeError;
    // The writer's reason comes back in GB text and is converted to UTF-8 for `error`.
    if (!fileSystem().writeSettingsFile(file, doc.serialize(), &writeError)) {
        if (error)
            *error = "无法写入 " + gbToUtf8(file) + "：" + gbToUtf8(writeError);
        return false;
    }
    return true;
}

} // namespace qv
