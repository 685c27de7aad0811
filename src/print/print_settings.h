#pragma once
// The options of a printed list report, their checks before a preview and the file
// "打印配置.txt" in the settings folder that keeps the stored part of them between runs.
// Texts are engine text (GB18030) unless said otherwise.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {

enum class PageNumberPosition { none = 0, topLeft, topCentre, topRight, bottomLeft, bottomCentre, bottomRight };
constexpr int kPageNumberPositionCount = 7;
// "无页号", "上左", "上中", "上右", "下左", "下中", "下右" (UTF-8).
extern const char* const kPageNumberPositionNames[kPageNumberPositionCount];

struct PaperSize {
    const char* name; // UTF-8, as the combo box shows it
    int widthMm;
    int heightMm;
};
constexpr int kPaperCount = 8;
extern const PaperSize kPapers[kPaperCount];
constexpr int kDefaultPaper = 1; // A4

enum class TotalRowKind { none, count, statistics };
enum class ColourScheme { plain, builtIn, customRows, customColumns };

// A colour as stored in the file: red + green * 256 + blue * 65536.
using ColourValue = uint32_t;
constexpr ColourValue rgbValue(int r, int g, int b) {
    return static_cast<ColourValue>(r) | static_cast<ColourValue>(g) << 8 | static_cast<ColourValue>(b) << 16;
}

struct ReportFont {
    std::string family; // UTF-8; empty: the default sans-serif face
    double pointSize = 16;
    bool bold = true;
    bool italic = false;
};

struct FormulaColumn {
    std::string name;
    std::string formula;
};

struct PrintSettings {
    std::string title;
    ReportFont titleFont;
    std::string header;
    std::string footer;
    std::string remark;
    PageNumberPosition pageNumbers = PageNumberPosition::none;
    std::string rowsPerPage; // as typed; empty: as many as fit
    int paper = kDefaultPaper;
    bool landscape = false;
    int lineStyle = 1; // 1 to 4
    bool centre = false;
    std::string fontSize = "30"; // as typed; body text height in 0.1 mm; empty: 3.3 x the list's font size
    // List columns to print (0-8), in list order.
    std::vector<int> printColumns;
    bool sequenceColumn = false;
    // The size as a number of bytes, in a column titled kSizeBytesTitle after the list's
    // columns up to 文件大小 (asked for on the command line; not stored).
    bool sizeBytesColumn = false;
    std::vector<FormulaColumn> formulas;
    std::string formulaDecimals = "2";
    bool formulaThousands = false;
    TotalRowKind totalRow = TotalRowKind::none;
    // Titles of the summed columns (print column titles or formula names).
    std::vector<std::string> statisticColumns;
    std::string statisticDecimals = "2";
    bool statisticThousands = false;
    ColourScheme colours = ColourScheme::plain;
    ColourValue titleRowColour = rgbValue(222, 223, 206);
    ColourValue oddRowColour = rgbValue(255, 255, 255);
    ColourValue evenRowColour = rgbValue(239, 239, 222);
    ColourValue titleColumnColour = rgbValue(222, 223, 206);
    ColourValue oddColumnColour = rgbValue(255, 255, 255);
    ColourValue evenColumnColour = rgbValue(239, 239, 222);
    bool storeSettings = true;
};

// "文件大小(字节)" (UTF-8).
extern const char* const kSizeBytesTitle;

// The pages of the setup window.
enum class SetupPage { basic = 0, rowsColumns = 1, totalsColours = 2 };

// Why the options cannot be previewed: the message, the page to show and the control to focus
// (its object name, UTF-8; empty for none).
struct SetupProblem {
    std::string message; // UTF-8
    SetupPage page = SetupPage::basic;
    std::string control;
};

// Decimal places as typed (truncated toward zero; non-numeric text is 0).
int decimalsOf(const std::string& typed);
bool decimalsInRange(const std::string& typed);

// The checks made before the settings are stored: decimals of the statistics row (when there
// is one) and of the formula columns, then the bars of the header and footer.
std::optional<SetupProblem> checkSetupRanges(const PrintSettings& s);
// The checks made after: something to print, and something to sum for a statistics row.
std::optional<SetupProblem> checkSetupChoices(const PrintSettings& s);

// The number of "|" a header or footer may hold.
constexpr int kMaxPartBars = 3;

// settingsFolder() / "打印配置.txt", as engine text.
std::string printConfigFile();

// Reads the stored keys into `s`; keys that are missing keep their value. False when the file
// does not exist or cannot be read (then nothing changes).
bool loadPrintConfig(const std::string& file, PrintSettings& s);
// Writes the stored keys (other lines of the file are kept) in GB18030 with CR LF, atomically.
// False with a reason (UTF-8) when the file cannot be written; the old file then stays.
bool savePrintConfig(const std::string& file, const PrintSettings& s, std::string* error = nullptr);

} // namespace qv
