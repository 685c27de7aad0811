// quorvane-cli: the headless front end on the same engine as the desktop program.

#include "engine/panel_traits.h"
#include "cli/cli_options.h"
#include "cli/progress_line.h"
#include "cli/row_output.h"
#include "core/codec.h"
#include "core/formats.h"
#include "core/paths.h"
#include "core/translate.h"
#include "core/version.h"
#include "engine/code_conversion.h"
#include "engine/convert.h"
#include "engine/name_repair.h"
#include "filelist/file_list.h"
#include "filelist/loader.h"
#include "platform/filesystem.h"
#include "print/render/report_painter.h"
#include "print/formula.h"
#include "print/print_request.h"
#include "print/report.h"
#include "settings/control_table.h"
#include "settings/run_settings.h"
#include "settings/settings_store.h"
#include "tasks/journal_file.h"
#include "tasks/journal_undo.h"
#include "tasks/list_export.h"
#include "tasks/list_import.h"
#include "tasks/run_controller.h"
#include "tasks/runner.h"
#include "settings/options.h"
#include "settings/presets.h"

#include <QCoreApplication>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#include <QGuiApplication>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>

using namespace qv;

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailures = 1;
constexpr int kExitUsage = 2;

constexpr int kExitBrokenPipe = 141; // as a shell reports a program ended by SIGPIPE

void say(const std::string& utf8) { cli::ProgressLine::message(utf8); }
std::string u8(const std::string& gb) { return gbToUtf8(gb); }
std::string tx(const QString& text) { return text.toStdString(); }
QString q(const std::string& utf8) { return QString::fromStdString(utf8); }

// Balloons and tips go to standard error; questions are answered "yes" (nothing asks in a
// headless run but the undo guard, which a fresh process never meets).
class CliNotifier : public Notifier {
public:
    explicit CliNotifier(bool quiet) : m_quiet(quiet) {}
    void showBalloon(const std::string& title, const std::string& text, int) override {
        if (!m_quiet)
            say("【" + u8(title) + "】\n" + u8(replaceCrLf(text)));
    }
    void showTip(const std::string& title, const std::string& text) override { showBalloon(title, text, 1); }
    bool ask(const std::string&, const std::string&) override { return true; }

private:
    bool m_quiet;
    static std::string replaceCrLf(const std::string& s) {
        std::string out;
        for (size_t i = 0; i < s.size(); ++i)
            if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n'))
                out += s[i];
        return out;
    }
};

// The one presenter of this process, given to every list's task slot.
CliNotifier* g_notices = nullptr;
Notifier& cliNotices() { return g_notices ? *g_notices : defaultPresenter(); }

// Pads UTF-8 text to `columns` terminal columns (CJK characters take two).
std::string padded(const std::string& utf8, int columns) {
    int width = 0;
    for (char32_t cp : gbToCodePoints(utf8ToGb(utf8)))
        width += (cp >= 0x1100 && (cp <= 0x115F || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
                                   (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
                                   (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0xFFE0 && cp <= 0xFFE6) || cp >= 0x20000))
                     ? 2
                     : 1;
    return utf8 + std::string(width < columns ? columns - width : 1, ' ');
}

// One line per control: panel, name, kind, default, INI place and caption; a combo box's items
// follow on lines of their own, each with the index --set takes.
void listControls(int panel) {
    std::printf("%s%s%s%s%s%s\n", padded("PANEL", 6).c_str(), padded("NAME", 28).c_str(), padded("KIND", 7).c_str(),
                padded("DEFAULT", 18).c_str(), padded("INI PLACE", 26).c_str(), "CAPTION");
    for (const ControlInfo& c : controlTable()) {
        if (panel >= 0 && c.panel != panel)
            continue;
        std::string place = "-";
        if (!c.ini.section.empty()) {
            place = "[" + c.ini.section + "] " + c.ini.key;
            if (c.ini.field >= 0)
                place += " #" + std::to_string(c.ini.field + 1);
        }
        std::printf("%s%s%s%s%s%s\n", padded(std::to_string(c.panel), 6).c_str(), padded(c.name, 28).c_str(),
                    padded(controlKindName(c.kind), 7).c_str(), padded(displayValue(c, controlDefault(c)), 18).c_str(),
                    padded(place, 26).c_str(), c.caption.c_str());
        for (size_t i = 0; i < c.items.size(); ++i)
            std::printf("%s%zu = %s\n", std::string(34, ' ').c_str(), i, c.items[i].c_str());
    }
    if (panel >= 0)
        return;
    // The program options of the INI file, set with --set 节/键=值 as well.
    std::printf("\n%s%s%s%s\n", padded("OPTION", 34).c_str(), padded("KIND", 7).c_str(), padded("DEFAULT", 18).c_str(),
                "MEANING");
    for (const ProgramOption& o : programOptions()) {
        std::printf("%s%s%s%s\n", padded(o.section + "/" + o.key, 34).c_str(),
                    padded(o.kind == OptionKind::boolean ? "check" : "edit", 7).c_str(),
                    padded(o.defaultValue.empty() ? "\"\"" : o.defaultValue, 18).c_str(), o.meaning.c_str());
    }
}

// An argument as engine text, made absolute; trailing "/" dropped except for the root.
bool absolutePath(const std::string& raw, std::string& out) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(raw), ec);
    if (ec)
        return false;
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    out = diskToGb(s);
    return true;
}

// Undoes a journal file under its lock and reports as every undo does.
int undoJournalAt(const std::string& gbPath, const std::string& shown, const LaterChange& changedLater = {}) {
    FileList empty;
    empty.tasks().setPresenter(&cliNotices());
    const JournalFileUndo undo = undoJournalFile(gbPath, empty, changedLater);
    switch (undo.refused) {
    case UndoRefusal::none:
        break;
    case UndoRefusal::unreadable:
        say("quorvane-cli: " + u8(undo.error));
        return kExitUsage;
    case UndoRefusal::alreadyUndone:
        say("quorvane-cli: " + tx(Tr::tr("%1：这份日志已经撤销过").arg(q(shown))));
        return kExitFailures;
    case UndoRefusal::busy:
        say("quorvane-cli: " + tx(Tr::tr("%1：这份日志的更名或撤销仍在进行，请在它结束后再试").arg(q(shown))));
        return kExitFailures;
    case UndoRefusal::empty:
        cliNotices().showBalloon(trGb("不能撤销"), trGb("当前不能撤销，因为尚未有更名记录或更名记录已被删除！"), 2);
        return kExitFailures;
    }
    if (!undo.error.empty())
        say("quorvane-cli: " + u8(undo.error));
    const UndoOutcome& out = undo.outcome;
    say(tx(Tr::tr("恢复 %1 项，失败 %2 项").arg(out.restored).arg(out.failed)));
    if (out.failed > 0) {
        say(u8(out.failureLog));
        return kExitFailures;
    }
    return kExitOk;
}

int undoFromFile(const std::string& file) { return undoJournalAt(diskToGb(file), file); }

int undoFromHistory(const std::string& id) {
    RunHistory history;
    RunInfo run;
    if (!history.find(id, run)) {
        say("quorvane-cli: " + tx(Tr::tr("更名历史中没有 %1（见 --history）").arg(q(id))));
        return kExitUsage;
    }
    return undoJournalAt(run.path, id, history.laterChanges(id));
}

// The run history, newest first: TSV or one JSON object per run.
int listHistory(bool json) {
    for (const RunInfo& r : RunHistory().runs()) {
        const JournalHeader& h = r.summary.header;
        const std::string when = runTimeText(h.startedMs);
        const std::string changes = r.summary.closed ? std::to_string(r.summary.made) : std::string("?");
        if (json) {
            std::string line = "{\"id\":";
            appendJsonString(line, r.id);
            line += ",\"started\":";
            appendJsonString(line, when);
            line += ",\"panel\":";
            appendJsonString(line, gbToUtf8(h.panel));
            line += ",\"folder\":";
            appendJsonString(line, gbToUtf8(h.folder));
            line += ",\"program\":";
            appendJsonString(line, h.program);
            line += ",\"changes\":" + (r.summary.closed ? changes : std::string("null"));
            line += ",\"state\":";
            appendJsonString(line, u8(runStateText(r.state)));
            line += "}\n";
            std::fputs(line.c_str(), stdout);
        } else {
            std::printf("%s\t%s\t%s\t%s\t%s\t%s\n", r.id.c_str(), when.c_str(), gbToUtf8(h.panel).c_str(),
                        gbToUtf8(h.folder).c_str(), changes.c_str(), u8(runStateText(r.state)).c_str());
        }
    }
    return std::fflush(stdout) == 0 ? kExitOk : kExitFailures;
}

// A load of many entries builds large arrays of small records and frees some on the way. The heap
// keeps what is freed (big blocks too, which would otherwise be mappings of their own, unmapped
// when freed), so memory is reused instead of being faulted in anew; and its room asks for
// transparent huge pages, faulted in 2 MiB at a time instead of 4 KiB. Advice only: where the
// system says no, nothing changes but speed.
void tuneHeap() {
    constexpr int kMiB = 1 << 20;
    constexpr uintptr_t kHugePage = 2 * kMiB;
    mallopt(M_MMAP_THRESHOLD, 32 * kMiB);
    mallopt(M_TRIM_THRESHOLD, 512 * kMiB);
    mallopt(M_TOP_PAD, 256 * kMiB);
    // The next growth of the heap brings the padding with it: that room gets the advice.
    const auto before = reinterpret_cast<uintptr_t>(sbrk(0));
    void* volatile grown = std::malloc(kMiB); // volatile: the compiler may not drop the pair
    std::free(grown);
    const auto after = reinterpret_cast<uintptr_t>(sbrk(0));
    const uintptr_t start = (before + kHugePage - 1) & ~(kHugePage - 1);
    if (after > start + kHugePage)
        madvise(reinterpret_cast<void*>(start), after - start, MADV_HUGEPAGE);
}

extern "C" void onStopSignal(int signal) { requestInterrupt(signal); }

// SIGPIPE would kill a run halfway through (`... | head -1`): write errors are reported instead.
// SIGINT and SIGTERM stop the run between two entries.
void installSignalHandlers() {
    std::signal(SIGPIPE, SIG_IGN);
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// Failure lines by the name they begin with ("【name】..." or the bare name), in log order, so
// each failed row finds its own line.
std::multimap<std::string, std::string> failuresByName(const std::string& log) {
    std::multimap<std::string, std::string> out;
    const std::string open = utf8ToGb("【"), close = utf8ToGb("】");
    size_t start = 0;
    while (start < log.size()) {
        size_t end = log.find("\r\n", start);
        if (end == std::string::npos)
            end = log.size();
        const std::string line = log.substr(start, end - start);
        start = end + 2;
        if (line.empty())
            continue;
        std::string name = line;
        if (line.compare(0, open.size(), open) == 0)
            if (const size_t c = line.find(close, open.size()); c != std::string::npos)
                name = line.substr(open.size(), c - open.size());
        out.emplace(name, line);
    }
    return out;
}

// The names of the rows before the run, in row order, each followed by a NUL (no file name holds
// one): a million rows cost their bytes instead of a million string objects.
std::string packedNames(const FileList& list) {
    std::string names;
    for (int r = 0; r < list.rowCount(); ++r) {
        names += list.cellText(r, nameColumn);
        names += '\0';
    }
    return names;
}

// How the repair of garbled names read a name, as JSON fields: for scripts that check its guesses.
std::string repairFields(const std::string& name) {
    const auto reading = [](const NameReading& r) {
        std::string out = "\"encoding\":" + (r.encoding.empty() ? std::string("null") : cli::jsonString(r.encoding));
        out += ",\"misread_as\":[";
        for (size_t i = 0; i < r.misreadAs.size(); ++i)
            out += (i ? "," : "") + cli::jsonString(r.misreadAs[i]);
        return out + "]";
    };
    const NameRepair repair = repairName(name);
    std::string out = "," + reading(repair.best) + ",\"possible\":[";
    for (size_t i = 0; i < repair.ties.size(); ++i)
        out += (i ? ",{" : "{") + reading(repair.ties[i]) + ",\"name\":" + cli::jsonString(u8(repair.ties[i].name)) + "}";
    return out + "]";
}

// False when standard output could not take a line (errno tells why).
bool printRows(const FileList& list, int panel, const std::string& namesBefore, bool applied, bool json,
               bool withRepair, const std::string& failureLog) {
    std::multimap<std::string, std::string> failures = failuresByName(failureLog);
    size_t next = 0; // the next row's name in namesBefore
    std::string line; // one row's output, its buffer kept from row to row
    // Most names are ASCII, which needs no converted copy. A name that is not UTF-8 is written as
    // its own bytes, so a folder and a name taken from the output find the entry on disk.
    const auto appendField = [&line](const std::string& gb) {
        if (isAscii(gb))
            cli::appendTsvField(line, gb);
        else
            cli::appendTsvField(line, gbToDisk(gb));
    };
    std::vector<std::pair<const char*, std::string>> cells; // the cells after the name: (JSON key, text)
    for (int r = 0; r < list.rowCount(); ++r) {
        const bool known = next < namesBefore.size(); // else a row the run added
        std::string before;
        if (known) {
            const size_t end = namesBefore.find('\0', next);
            before = namesBefore.substr(next, end - next);
            next = end + 1;
        } else {
            before = list.cellText(r, nameColumn);
        }
        cells.clear();
        bool renamed = false;
        const PanelTraits& traits = panelTraits(panel);
        if (traits.attributeColumn) {
            cells.emplace_back("attributes", applied ? attributeText(fileSystem().attributes(list.fullPath(r)))
                                                     : list.cellText(r, attributeColumn));
        } else if (traits.timeColumns) {
            FileTimes t;
            if (applied)
                fileSystem().readFileTimes(list.fullPath(r), t);
            cells.emplace_back("created", applied ? fileTimeText(t.created) : list.cellText(r, createdColumn));
            cells.emplace_back("accessed", applied ? fileTimeText(t.accessed) : list.cellText(r, accessedColumn));
            cells.emplace_back("modified", applied ? fileTimeText(t.modified) : list.cellText(r, modifiedColumn));
        } else if (traits.showsPaths && applied) {
            // Where the entry (or, for a copy, its copy) is now; a created entry by its path, and
            // a status row of the create panel (nothing was made) by its status.
            const std::string name = list.cellText(r, nameColumn);
            cells.emplace_back("path", name.empty() ? list.cellText(r, previewColumn) : list.fullPath(r));
        } else if (applied && (!known || list.cellText(r, nameColumn) != before)) {
            cells.emplace_back("new_name", list.cellText(r, nameColumn));
            renamed = true;
        } else {
            cells.emplace_back(applied ? "new_name" : "preview", list.cellText(r, previewColumn));
        }
        std::string error;
        if (const auto it = failures.find(before); it != failures.end()) {
            error = it->second;
            failures.erase(it);
        }
        if (!json) {
            line.clear();
            appendField(before);
            for (const auto& cell : cells) {
                line += '\t';
                appendField(cell.second);
            }
            line += '\n';
            if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size())
                return false;
            continue;
        }
        const char* status = !error.empty() ? "failed" : !applied ? "preview" : renamed ? "renamed" : "unchanged";
        std::string line = "{\"name\":" + cli::jsonString(gbToDisk(before)) +
                           ",\"folder\":" + cli::jsonString(gbToDisk(list.cellText(r, folderColumn)));
        for (const auto& cell : cells)
            line += ",\"" + std::string(cell.first) + "\":" + cli::jsonString(gbToDisk(cell.second));
        if (withRepair)
            line += repairFields(before);
        line += ",\"status\":\"" + std::string(status) + "\",\"error\":" +
                (error.empty() ? std::string("null") : cli::jsonString(gbToDisk(error))) + "}\n";
        if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size())
            return false;
    }
    return true;
}

// The stored print options with those given here; the problem (UTF-8) when they cannot make a
// report. The same before the run (nothing changed yet) and when the report is written.
std::string printSettingsOf(const FileList& list, const cli::Options& opt, PrintSettings& settings) {
    loadPrintConfig(printConfigFile(), settings);
    std::array<bool, kColumnCount> shown{};
    for (int c = 0; c < kColumnCount; ++c)
        shown[static_cast<size_t>(c)] = list.isColumnShown(c);
    return applyPrintRequest({opt.printColumns, opt.printFormulas, opt.printSums, opt.printCount}, shown, settings);
}

// The checked rows as a PDF table report, with the stored print options and those given here.
bool printPdf(const FileList& list, const cli::Options& opt) {
    PrintSettings settings;
    if (const std::string problem = printSettingsOf(list, opt, settings); !problem.empty()) {
        say("quorvane-cli: " + problem);
        return false;
    }
    ListSnapshot snapshot = snapshotList(list, true, settings.sizeBytesColumn);
    fitSnapshotWidths(snapshot);
    const ReportTable table = buildReportTable(settings, snapshot);
    for (const std::string& warning : table.warnings)
        say("quorvane-cli: " + warning);
    // Nobody can answer the question about a table wider than the paper: it is scaled to fit.
    if (tableTooWide(table, settings))
        say("quorvane-cli: " + tx(Tr::tr("表格比纸宽，已缩放到纸宽")));
    const PageLayout layout = layoutPages(table, settings, true);
    std::string file, error;
    if (!absolutePath(opt.printPdf, file) || !writeReportPdf(file, table, layout, &error)) {
        say("quorvane-cli: " + tx(Tr::tr("无法写入报表：%1").arg(q(error.empty() ? opt.printPdf : error))));
        return false;
    }
    if (!opt.quiet)
        say("quorvane-cli: " + tx(Tr::tr("%1 行共 %2 页，已写入 %3")
                                      .arg(table.dataRowCount)
                                      .arg(layout.pages.size())
                                      .arg(q(opt.printPdf))));
    return true;
}

// The bytes of an import list: "-" is standard input; pipes and devices are read as streams
// (the file layer refuses them so that a load never waits on one).
bool readImportList(const std::string& raw, const std::string& file, std::string& bytes) {
    if (raw == "-") {
        std::cin >> std::noskipws;
        bytes.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return !std::cin.bad();
    }
    std::error_code ec;
    const auto status = std::filesystem::status(raw, ec);
    if (!ec && (std::filesystem::is_fifo(status) || std::filesystem::is_character_file(status))) {
        std::ifstream in(raw, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return !in.bad();
    }
    return fileSystem().readFile(file, bytes);
}

// --preset / --steps: the preset over the stored settings; the panel it was saved from when
// --panel is not given. False (with a message said) when it cannot be loaded.
bool loadPresetOption(cli::Options& opt, PanelState& state) {
    const bool steps = !opt.stepsFile.empty();
    const std::string& given = steps ? opt.stepsFile : opt.preset;
    if (given.empty())
        return true;
    const std::filesystem::path file = findPreset(given);
    if (file.empty()) {
        say("quorvane-cli: " + tx(Tr::tr("没有方案 %1（见 --list-presets）").arg(q(given))));
        return false;
    }
    const PresetLoad load = loadPreset(file, state);
    if (!load.loaded) {
        say("quorvane-cli: " + load.error);
        return false;
    }
    if (steps && !panelTraits(load.panel).composesSteps) {
        say("quorvane-cli: " + tx(Tr::tr("%1 里没有步骤列表（它不是“组合”面板的方案）").arg(q(given))));
        return false;
    }
    if (!load.unknown.empty())
        say("quorvane-cli: " + tx(Tr::tr("%1：跳过了本版本不认识的设置：").arg(q(given))) + "\n" +
            unknownKeysText(load.unknown));
    if (steps || opt.panel < 0)
        opt.panel = load.panel;
    return true;
}

// What the command line and the import list name, with what their listings said of each. A path
// that is missing or a folder that cannot be read ends the run: its exit status.
struct Named {
    LoadCandidates candidates; // with what the listings said of each, so none is asked again
    std::vector<std::string> unreadable;
    bool listNamedNothing = false; // some lines of the import list name no entry
};

std::optional<int> collectNamed(const cli::Options& opt, const std::string& importFile, const std::string& stdinList,
                                bool showHidden, Named& named) {
    LoadCandidates& candidates = named.candidates;
    std::vector<std::string>& unreadable = named.unreadable;
    for (const std::string& raw : opt.paths) {
        std::string path;
        if (!absolutePath(raw, path) || !fileSystem().exists(path)) {
            say("quorvane-cli: " + tx(Tr::tr("没有这个文件或目录：%1").arg(q(raw))));
            return kExitUsage;
        }
        if (fileSystem().isFolder(path)) {
            const size_t known = unreadable.size();
            collectDirectory(path, opt.recursive, false, false, candidates, &unreadable, showHidden);
            // A folder named on the command line that cannot be read stops everything.
            FolderListing probe;
            std::string error;
            if (unreadable.size() > known && !fileSystem().readListing(path, probe, &error)) {
                say("quorvane-cli: " + tx(Tr::tr("无法读取 %1：%2").arg(q(raw), q(u8(error)))));
                return kExitFailures;
            }
        } else {
            candidates.addPath(path);
        }
    }
    if (!importFile.empty()) {
        // Relative lines (as `find .` writes them) are taken from the current folder.
        std::string file, here, bytes = stdinList;
        ImportedPaths listed;
        const std::string shown = importFile == "-" ? tx(Tr::tr("标准输入")) : importFile;
        if (absolutePath(importFile, file) && absolutePath(".", here) &&
            (!stdinList.empty() || readImportList(importFile, file, bytes)))
            listed = readImportedPaths(bytes, here, opt.nulSeparated);
        // Each line that names nothing is told (the first few by name), and the run ends in 1.
        constexpr size_t kShown = 10;
        for (size_t i = 0; i < listed.missing.size() && i < kShown; ++i)
            say("quorvane-cli: " + tx(Tr::tr("%1：指向的项目不存在：%2").arg(q(shown), q(gbToDisk(listed.missing[i])))));
        if (!listed.missing.empty()) {
            say("quorvane-cli: " + tx(Tr::tr("%1：%2 项中有 %3 项指向的项目不存在")
                                          .arg(q(shown))
                                          .arg(listed.missing.size() + listed.paths.size())
                                          .arg(listed.missing.size())));
            named.listNamedNothing = true;
        }
        if (listed.paths.empty()) {
            say("quorvane-cli: " + shown + "：" + tx(Tr::tr("您选择的文件格式错误或没有内容！导入失败！")));
            return kExitUsage;
        }
        for (const std::string& p : listed.paths)
            candidates.addPath(p);
    }
    return std::nullopt;
}

// --export: the list in the stored form (GB18030 with CR LF unless 文件编码 says UTF-8), unless
// asked otherwise. False (and said) when it could not be written.
bool exportRows(const FileList& list, const cli::Options& opt, SettingsStore& store) {
    ExportSettings form = storedExportSettings(store);
    if (opt.exportEncoding != cli::ExportEncoding::asStored) {
        form.utf8 = opt.exportEncoding == cli::ExportEncoding::utf8;
        form.crLf = !form.utf8;
    }
    if (opt.exportCrLf >= 0)
        form.crLf = opt.exportCrLf == 1;
    std::string file;
    if (absolutePath(opt.exportFile, file) && exportList(list, form, [&] { return file; }) == ExportResult::written)
        return true;
    say("quorvane-cli: " + tx(Tr::tr("无法把列表写入 %1").arg(q(opt.exportFile))));
    return false;
}

// After a run: its messages, the rows on standard output, --export and --print-pdf; the exit
// status. `loadFailed`: some named entry could not be read or found.
int reportRun(const RecordedRun& recorded, FileList& list, int panel, const PanelState& state,
              const std::string& namesBefore, const cli::Options& opt, SettingsStore& store, bool loadFailed) {
    const RunOutcome& outcome = recorded.outcome;
    int status = outcome.failed > 0 || loadFailed ? kExitFailures : kExitOk;
    if (!recorded.journalError.empty()) {
        say("quorvane-cli: " + u8(recorded.journalError));
        status = kExitFailures;
    }
    if (!outcome.started) {
        say("quorvane-cli: " + u8(outcome.error));
        return kExitUsage;
    }
    if (!outcome.warning.empty())
        say("quorvane-cli: " + u8(outcome.warning));
    if (outcome.stoppedEarly)
        say("quorvane-cli: " + tx(interruptSignal() != 0 ? Tr::tr("已中断；最后处理的项目之后的项目保持原样")
                                                          : Tr::tr("无法写入日志，更名已停止")));
    // Renames refused before the run, with the reason.
    for (int r = 0; r < list.rowCount(); ++r)
        if (const std::string reason = list.conflict(r); !reason.empty())
            say("quorvane-cli: " + u8(list.fullPath(r)) + ": " + u8(reason));
    const bool withRepair = repairsNames(panel, state);
    bool printed = printRows(list, panel, namesBefore, opt.apply, opt.json, withRepair, outcome.failureLog);
    printed = std::fflush(stdout) == 0 && printed && !std::ferror(stdout);
    if (!printed && errno == EPIPE && !opt.apply) {
        // A reader that stopped early (`| head`) during a preview: nothing was changed, so the
        // preview ends quietly as any filter does.
        status = kExitBrokenPipe;
    } else if (!printed) {
        say("quorvane-cli: " + tx(Tr::tr("无法写出结果：%1").arg(q(std::strerror(errno)))));
        status = kExitFailures;
    }
    if (!opt.exportFile.empty() && !exportRows(list, opt, store))
        status = kExitFailures;
    if (!opt.printPdf.empty() && !printPdf(list, opt))
        status = kExitFailures;
    if (interruptSignal() != 0)
        return 128 + interruptSignal();
    if (outcome.stoppedEarly)
        return kExitFailures;
    return status;
}

// A value given for a control this run does not read is almost always a mistake: say so.
void warnIneffectiveSets(const cli::Options& opt, int panel, const PanelState& state) {
    for (const std::string& assignment : opt.sets) {
        const std::string name = assignment.substr(0, assignment.find('='));
        if (const ControlInfo* c = findControl(name))
            if (const std::string why = noEffectReason(*c, panel, state); !why.empty())
                say("quorvane-cli: " + tx(Tr::tr("警告：--set %1：%2").arg(q(name), q(why))));
    }
}

// Shows the columns the chosen panel writes, so the preview can show them. Lines and JSON objects
// carry no other cell, so without an export or a report a load reads nothing else.
void showWrittenColumns(FileList& list, const cli::Options& opt, int panel) {
    const bool cellsPrinted = !opt.exportFile.empty() || !opt.printPdf.empty();
    for (int c = sizeColumn; c <= modifiedColumn; ++c) {
        const bool wanted = cellsPrinted || (panelTraits(panel).attributeColumn && c == attributeColumn) ||
                            (panelTraits(panel).timeColumns && c >= createdColumn);
        if (list.isColumnShown(c) != wanted)
            (void)list.toggleColumn(c); // the CLI's list is never stored
    }
}

// The journals exist before the first change (the run history's, unless --no-history, and
// --journal's); a run that cannot keep them does not start.
RunJournalPlan journalPlan(const cli::Options& opt, SettingsStore& store, const FileList& list, int panel,
                           RunHistory& history) {
    const ProgramSettings program = readProgramSettings(store);
    RunJournalPlan plan;
    plan.history = opt.noHistory ? nullptr : &history;
    if (!opt.journalFile.empty())
        plan.extraFile = diskToGb(std::filesystem::absolute(opt.journalFile).string());
    plan.header = {epochMs(), utf8ToGb(panelTraits(panel).caption), list.rowCount() > 0 ? list.cellText(0, folderColumn) : std::string(),
                   "quorvane-cli"};
    plan.keepRuns = program.historyRuns;
    plan.keepDays = program.historyDays;
    return plan;
}

int run(cli::Options opt) {
    if (opt.listPresets) {
        for (const PresetInfo& p : listPresets())
            std::printf("%s\n", p.name.c_str());
        return kExitOk;
    }
    if (opt.listControls) {
        listControls(opt.listPanel);
        return kExitOk;
    }
    if (!opt.undoFile.empty())
        return undoFromFile(opt.undoFile);
    if (!opt.undoRun.empty())
        return undoFromHistory(opt.undoRun);
    if (opt.history)
        return listHistory(opt.json);

    std::unique_ptr<SettingsStore> ownStore;
    if (!opt.iniFile.empty())
        ownStore = std::make_unique<SettingsStore>(std::filesystem::absolute(opt.iniFile));
    SettingsStore& store = ownStore ? *ownStore : settingsStore();
    std::string error;
    PanelState stored = defaultPanelState();
    store.loadAllPanels(stored);
    if (!loadPresetOption(opt, stored))
        return kExitUsage;
    RunSettings settings = assembleRunSettings(store, &stored, opt.sets, &error);
    if (!error.empty()) {
        say("quorvane-cli: " + error);
        return kExitUsage;
    }
    if (opt.hidden)
        settings.load.options.showHidden = true;
    const PanelState& state = settings.state;
    if (opt.save && !(store.saveAllPanels(state) && store.writeOverrides())) {
        say("quorvane-cli: " + tx(Tr::tr("无法写入配置文件：%1").arg(q(store.lastError()))));
        return kExitUsage;
    }
    if (!opt.savePreset.empty()) {
        std::filesystem::path written;
        if (!savePreset(opt.savePreset, opt.panel >= 0 ? opt.panel : panelReplace, state, error, &written)) {
            say("quorvane-cli: " + error);
            return kExitUsage;
        }
        if (!opt.quiet)
            say(tx(Tr::tr("方案 %1 已保存到 %2").arg(q(opt.savePreset), q(gbToUtf8(diskToGb(written.native()))))));
    }

    // Without a PATH, paths piped in are read as a list (`find | quorvane-cli`); a terminal is
    // never waited on.
    std::string importFile = opt.importFile, stdinList;
    if (opt.paths.empty() && importFile.empty() && panelTraits(opt.panel).needsRows && !isatty(STDIN_FILENO) &&
        readImportList("-", "", stdinList) && !stdinList.empty())
        importFile = "-";
    if (opt.paths.empty() && importFile.empty() && panelTraits(opt.panel).needsRows) {
        if (opt.save || !opt.savePreset.empty())
            return kExitOk;
        say("quorvane-cli: " + tx(Tr::tr("没有给出路径（见 --help）")));
        return kExitUsage;
    }
    const int panel = opt.panel >= 0 ? opt.panel : panelReplace;
    warnIneffectiveSets(opt, panel, state);

    FileList list;
    list.tasks().setPresenter(&cliNotices());
    showWrittenColumns(list, opt, panel);
    if (PrintSettings probe; !opt.printPdf.empty()) {
        if (const std::string problem = printSettingsOf(list, opt, probe); !problem.empty()) {
            say("quorvane-cli: " + problem);
            return kExitUsage;
        }
    }

    Named named;
    if (const std::optional<int> status = collectNamed(opt, importFile, stdinList, settings.load.options.showHidden, named))
        return *status;
    LoadCandidates& candidates = named.candidates;
    const std::vector<std::string>& unreadable = named.unreadable;
    const bool listNamedNothing = named.listNamedNothing;
    for (const std::string& problem : unreadable)
        say("quorvane-cli: " + u8(problem));
    const LoadSettings& load = settings.load;
    Loader loader(list);
    if (!candidates.empty()) {
        const cli::ProgressLine progress("读入", static_cast<long long>(candidates.size()),
                                         [&list] { const auto task = list.tasks().current(); return task ? task->progress() : 0LL; });
        loader.loadBatch(candidates, LoadSource::fromTree, load);
    }
    candidates = LoadCandidates(); // the rows hold it all now; a million names are not kept twice

    const std::string namesBefore = packedNames(list);

    if (list.rowCount() == 0 && panelTraits(panel).needsRows) {
        say("quorvane-cli: " + tx(Tr::tr("无事可做：列表是空的")));
        // A report asked for is still written: it says that there were no rows.
        if (!opt.printPdf.empty() && !printPdf(list, opt))
            return kExitFailures;
        return unreadable.empty() && !listNamedNothing ? kExitOk : kExitFailures;
    }
    if (interruptSignal() != 0)
        return 128 + interruptSignal(); // stopped while loading: nothing was changed

    RunHistory history;
    const RunJournalPlan plan = journalPlan(opt, store, list, panel, history);
    const RunMode mode = opt.apply ? RunMode::renameMode : RunMode::previewMode;
    RecordedRun recorded;
    {
        const cli::ProgressLine progress(opt.apply ? "更名" : "预览", list.rowCount(),
                                         [&list] { const auto task = list.tasks().current(); return task ? task->progress() : 0LL; });
        recorded = runRecorded(mode, panel, state, list, nullptr, plan);
    }
    return reportRun(recorded, list, panel, state, namesBefore, opt, store, !unreadable.empty() || listNamedNothing);
}

} // namespace

int main(int argc, char** argv) {
    tuneHeap();
    std::vector<std::string> args(argv + 1, argv + argc);
    cli::Options opt;
    std::string error;
    const bool parsed = cli::parseOptions(args, opt, error);
    // Drawing a report needs fonts, which need a GUI application; it runs on the offscreen
    // platform unless asked otherwise, so no display is needed. Other runs stay headless.
    const bool printing = parsed && !opt.printPdf.empty();
    if (printing && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app = printing ? std::make_unique<QGuiApplication>(argc, argv)
                                                     : std::make_unique<QCoreApplication>(argc, argv);
    // The desktop program's language (界面/语言 of the settings file, else the system's); a
    // message of the option parser is made again in it.
    {
        std::unique_ptr<SettingsStore> ownStore;
        if (!opt.iniFile.empty())
            ownStore = std::make_unique<SettingsStore>(std::filesystem::absolute(opt.iniFile));
        installProgramTranslation(chosenLanguage((ownStore ? *ownStore : settingsStore()).readOption("界面", "语言")));
    }
    if (!parsed) {
        opt = {};
        error.clear();
        cli::parseOptions(args, opt, error);
        say("quorvane-cli: " + error);
        return kExitUsage;
    }
    if (opt.help) {
        std::fputs(cli::helpText().c_str(), stdout);
        return kExitOk;
    }
    if (opt.version) {
        std::printf("Quorvane %s\n", kProgramVersion);
        return kExitOk;
    }
    CliNotifier notices(opt.quiet);
    if (opt.quiet)
        cli::ProgressLine::disable();
    g_notices = &notices;
    installSignalHandlers();
    const int status = run(opt);
    g_notices = nullptr;
    return status;
}
