#pragma once
// The command line of quorvane-cli.

#include <string>
#include <vector>

namespace qv::cli {

enum class ExportEncoding { asStored, gb18030, utf8 };

struct Options {
    int panel = -1;                   // -1: not given
    std::vector<std::string> sets;    // "NAME=VALUE", UTF-8, in order
    std::string preset;               // --preset NAME|FILE
    std::string stepsFile;            // --steps FILE
    std::string savePreset;           // --save-preset NAME
    bool listPresets = false;         // --list-presets
    std::string iniFile;              // --ini
    bool save = false;
    bool recursive = false;
    bool apply = false;
    std::string journalFile;          // --journal
    std::string undoFile;             // --undo
    bool noHistory = false;           // --no-history: an --apply run stays out of the run history
    bool history = false;             // --history: list the run history
    std::string undoRun;              // --undo-run ID
    bool listControls = false;
    int listPanel = -1;               // --list-controls PANEL
    std::string exportFile;           // --export
    ExportEncoding exportEncoding = ExportEncoding::asStored; // --export-encoding
    int exportCrLf = -1;              // --export-line-end: 1 CR LF, 0 LF, -1 as the encoding goes
    std::string importFile;           // --import ("-": standard input)
    bool nulSeparated = false;        // -0, --null: path lists are separated by NUL bytes
    bool quiet = false;               // -q, --quiet: no summary, notices or progress line
    bool json = false;                // --json: one JSON object per row
    bool hidden = false;              // --hidden: load entries whose names start with "."
    bool repairNames = false;         // --repair-names: panel 转换 with the repair item only
    std::string printPdf;                  // --print-pdf
    std::vector<std::string> printColumns; // --print-column TITLE, UTF-8
    std::vector<std::string> printFormulas; // --print-formula NAME=FORMULA, UTF-8
    std::vector<std::string> printSums;    // --print-sum TITLE, UTF-8
    bool printCount = false;               // --print-count
    bool help = false;
    bool version = false;
    std::vector<std::string> paths;   // raw bytes as given
};

// One row of the option table: a long name, an optional short letter, whether it takes a value,
// and what it does to the options (false with `error` set refuses the command line).
struct OptionRow {
    const char* longName;
    char shortName; // 0: none
    bool takesValue;
    bool (*apply)(Options& out, const std::string& value, std::string& error);
};
const std::vector<OptionRow>& optionTable();

// Parses argv (without the program name) as GNU tools do: options and paths in any order,
// "--opt=value" or "--opt value", bundled short options ("-rq0", "-p2"), unique prefixes of long
// names, "--" ending the options. On a usage error returns false with a message (UTF-8).
bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error);

// A panel given as 0-18 or as a tab name such as "替换" (also "2.替换"); -1 when unknown.
int parsePanel(const std::string& text);

std::string helpText();

} // namespace qv::cli
