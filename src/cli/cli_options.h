#pragma once
// The command line of quorvane-cli.

#include <string>
#include <vector>

namespace qv::cli {

struct Options {
    int panel = -1;                   // -1: not given
    std::vector<std::string> sets;    // "NAME=VALUE", UTF-8, in order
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
    std::string importFile;           // --import ("-": standard input)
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

// Parses argv; on a usage error returns false with a message (UTF-8).
bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error);

// A panel given as 0-17 or as a tab name such as "替换" (also "2.替换"); -1 when unknown.
int parsePanel(const std::string& text);

const char* helpText();

} // namespace qv::cli
