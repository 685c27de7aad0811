#include "system/file_manager_entries.h"

#include "core/translate.h"

#include "core/codec.h"
#include "platform/posix_io.h"
#include "platform/syscalls.h"

#include <QDomDocument>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {
namespace {

// Every entry file holds this text; removal deletes nothing without it. In Thunar's uca.xml it is
// the unique-id of our action.
constexpr const char* kMarker = "X-Quorvane-Entry";
constexpr const char* kIcon = "io.github.quorvane.Quorvane";
// Written by earlier versions; removal still takes it.
constexpr const char* kLegacyOpenWith = "/applications/quorvane-open-folder.desktop";

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : "/";
}

std::string xdgFolder(const char* variable, const char* fallbackUnderHome) {
    const char* value = std::getenv(variable);
    // Relative values are invalid by the XDG rules and are ignored.
    if (value && value[0] == '/')
        return value;
    return homeFolder() + "/" + fallbackUnderHome;
}

// For a POSIX shell (and GLib's command-line parser): one argument in single quotes.
std::string shellQuoted(const std::string& text) {
    std::string q = "'";
    for (char c : text) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}

// A key-file string value: backslashes doubled so the reader gets the text back.
std::string keyFileEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else
            out += c;
    }
    return out;
}

// The program as the first word of a desktop entry's Exec value: in double quotes with ", `, $
// and \ escaped, "%" doubled (field codes), then escaped as a key-file string.
std::string desktopExecProgram(const std::string& program) {
    std::string q = "\"";
    for (char c : program) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            q += '\\';
        if (c == '%')
            q += '%';
        q += c;
    }
    return keyFileEscaped(q + "\"");
}

std::string nautilusScriptText(const std::string& program) {
    return "#!/bin/sh\n"
           "# Opens the selected files and folders in one Quorvane window.\n"
           "# " + std::string(kMarker) + ": written by Quorvane (添加右键菜单), removed by 删除右键菜单.\n"
           "# The file manager passes the selection as arguments, relative to the folder it runs us in;\n"
           "# each is made absolute (so a name that starts with \"-\" is no option), none means the folder.\n"
           "[ $# -eq 0 ] && set -- .\n"
           "for target do\n"
           "  shift\n"
           "  case $target in\n"
           "  /*) set -- \"$@\" \"$target\" ;;\n"
           "  *) set -- \"$@\" \"$PWD/$target\" ;;\n"
           "  esac\n"
           "done\n"
           "exec " + shellQuoted(program) + " \"$@\"\n";
}

std::string nemoActionText(const std::string& program) {
    // Nemo puts each selected item's URI in double quotes and splits the line like a shell; URIs
    // hold no space, double quote or backslash, so every name arrives whole.
    return "[Nemo Action]\n"
           "Name=Quorvane\n"
           "Comment=用 Quorvane 批量更名\n"
           "Exec=" + keyFileEscaped(shellQuoted(program)) + " %U\n"
           "Quote=double\n"
           "Icon-Name=" + std::string(kIcon) + "\n"
           "Selection=notnone\n"
           "Extensions=Any;\n" +
           std::string(kMarker) + "=true\n";
}

std::string serviceMenuText(const std::string& program) {
    return "[Desktop Entry]\n"
           "Type=Service\n"
           "X-KDE-ServiceTypes=KonqPopupMenu/Plugin\n"
           "MimeType=all/all;\n"
           "Actions=quorvane;\n" +
           std::string(kMarker) + "=true\n"
           "\n"
           "[Desktop Action quorvane]\n"
           "Name=Quorvane\n"
           "Icon=" + std::string(kIcon) + "\n"
           "Exec=" + desktopExecProgram(program) + " %F\n";
}

// The Deepin/UOS file manager's menu extension: a desktop entry whose menu types say where it
// shows (both key spellings, older and newer versions).
std::string deepinMenuText(const std::string& program) {
    const std::string types = "SingleFile;MultiFiles;SingleDir;MultiDirs;FileAndDir;\n";
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Quorvane\n"
           "Name[zh_CN]=用 Quorvane 批量更名\n"
           "Icon=" + std::string(kIcon) + "\n"
           "Exec=" + desktopExecProgram(program) + " %F\n"
           "X-DFM-MenuTypes=" + types +
           "X-DDE-FileManager-MenuTypes=" + types +
           std::string(kMarker) + "=true\n";
}

// A DES-EMA action (file-manager/actions): the reader puts each selected path, quoted, in %F.
std::string fileManagerActionText(const std::string& program) {
    return "[Desktop Entry]\n"
           "Type=Action\n"
           "Name=Quorvane\n"
           "Name[zh_CN]=用 Quorvane 批量更名\n"
           "Icon=" + std::string(kIcon) + "\n"
           "Profiles=quorvane;\n" +
           std::string(kMarker) + "=true\n"
           "\n"
           "[X-Action-Profile quorvane]\n"
           "Name=Quorvane\n"
           "MimeTypes=all/all;\n"
           "SelectionCount=>0\n"
           "Exec=" + desktopExecProgram(program) + " %F\n";
}

bool fail(IntegrationResult& r, const std::string& gbText) {
    if (r.ok)
        r.error = gbText;
    r.ok = false;
    return false;
}

std::string folderOfPath(const std::string& path) { return path.substr(0, path.find_last_of('/')); }

// Creates the missing folders above `path`, outermost first, noting each one created.
bool makeFolders(const std::string& folder, IntegrationResult& r) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return true;
        std::string why;
        posix::fail(&why, QT_TRANSLATE_NOOP("qv", "无法创建目录"), ENOTDIR);
        return fail(r, why + trGb("：") + diskToGb(folder));
    }
    const size_t slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !makeFolders(folder.substr(0, slash), r))
        return false;
    if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
        std::string why;
        posix::fail(&why, QT_TRANSLATE_NOOP("qv", "无法创建目录"), errno);
        return fail(r, why + trGb("：") + diskToGb(folder));
    }
    r.createdFolders.push_back(folder);
    return true;
}

// True when `path` is a regular file that carries the marker.
bool isOurEntry(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    posix::Fd in(sys::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!in.valid())
        return false;
    char head[4096];
    const ssize_t n = sys::read(in.get(), head, sizeof head);
    return n > 0 && std::string_view(head, static_cast<size_t>(n)).find(kMarker) != std::string_view::npos;
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Thunar runs the command through its shell-like parser and puts each selected path, quoted, in
// place of %F; a "%" of our own is written "%%".
QString ucaCommand(const std::string& program) {
    std::string quoted;
    for (const char c : shellQuoted(program)) {
        quoted += c;
        if (c == '%')
            quoted += '%';
    }
    return QString::fromUtf8(quoted) + QStringLiteral(" %F");
}

QDomElement ucaAction(QDomDocument& doc, const std::string& program) {
    QDomElement action = doc.createElement(QStringLiteral("action"));
    const auto add = [&](const char* tag, const QString& text) {
        QDomElement e = doc.createElement(QString::fromLatin1(tag));
        if (!text.isEmpty())
            e.appendChild(doc.createTextNode(text));
        action.appendChild(e);
    };
    add("icon", QString::fromLatin1(kIcon));
    add("name", QStringLiteral("Quorvane"));
    add("submenu", {});
    add("unique-id", QString::fromLatin1(kMarker));
    add("command", ucaCommand(program));
    add("description", QStringLiteral("用 Quorvane 批量更名"));
    add("range", {});
    add("patterns", QStringLiteral("*"));
    for (const char* kind : {"directories", "audio-files", "image-files", "other-files", "text-files", "video-files"})
        add(kind, {});
    return action;
}

bool readWhole(const std::string& path, std::string& bytes) {
    posix::Fd in(sys::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!in.valid())
        return false;
    bytes.clear();
    char buf[65536];
    for (ssize_t n; (n = sys::read(in.get(), buf, sizeof buf)) != 0;) {
        if (n < 0)
            return false;
        bytes.append(buf, static_cast<size_t>(n));
    }
    return true;
}

// Replaces `path` as a whole, atomically, with `bytes`.
bool writeEntry(const std::string& path, const std::string& bytes, unsigned mode, IntegrationResult& r) {
    std::string temp, why;
    if (!posix::writeTempBeside(path, bytes, mode, nullptr, temp, &why) || !posix::installTemp(temp, path, true, &why))
        return fail(r, why + trGb("：") + diskToGb(path)); // the reason survives a cut
    return true;
}

// Our action in (or, `program` empty, out of) Thunar's uca.xml; a file without it stays untouched.
bool updateUcaFile(const std::string& path, const std::string& program, IntegrationResult& r) {
    std::string existing, merged, error;
    const bool had = exists(path);
    if (had && !readWhole(path, existing)) {
        std::string why;
        posix::fail(&why, QT_TRANSLATE_NOOP("qv", "无法读取"), errno);
        return fail(r, why + trGb("：") + diskToGb(path));
    }
    if (!mergedUcaXml(existing, program, merged, error))
        return fail(r, error + trGb("：") + diskToGb(path));
    if (merged == existing || (!had && program.empty()))
        return false; // nothing of ours to take out
    return writeEntry(path, merged, 0644, r);
}

} // namespace

bool mergedUcaXml(const std::string& existing, const std::string& program, std::string& merged, std::string& error) {
    QDomDocument doc;
    if (existing.find_first_not_of(" \t\r\n") == std::string::npos) {
        doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                        QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
        doc.appendChild(doc.createElement(QStringLiteral("actions")));
    } else {
        QString why;
        int line = 0;
        if (!doc.setContent(QByteArray::fromStdString(existing), &why, &line)) {
            error = utf8ToGb("Thunar 的自定义动作文件不是完好的 XML（第 " + std::to_string(line) + " 行：" +
                             why.toStdString() + "），未改动");
            return false;
        }
        if (doc.documentElement().tagName() != QLatin1String("actions")) {
            error = trGb("Thunar 的自定义动作文件的根元素不是 actions，未改动");
            return false;
        }
    }
    QDomElement root = doc.documentElement();
    bool changed = false;
    for (QDomElement a = root.firstChildElement(QStringLiteral("action")); !a.isNull();) {
        const QDomElement next = a.nextSiblingElement(QStringLiteral("action"));
        if (a.firstChildElement(QStringLiteral("unique-id")).text() == QLatin1String(kMarker)) {
            root.removeChild(a);
            changed = true;
        }
        a = next;
    }
    if (!program.empty()) {
        root.appendChild(ucaAction(doc, program));
        changed = true;
    }
    merged = changed ? doc.toByteArray(2).toStdString() : existing;
    return true;
}

UserPlaces currentUserPlaces() {
    return {xdgFolder("XDG_DATA_HOME", ".local/share"), xdgFolder("XDG_CONFIG_HOME", ".config")};
}

std::vector<EntryFile> fileManagerEntries(const UserPlaces& places, const std::string& program, unsigned kinds) {
    const std::string script = nautilusScriptText(program);
    const std::string serviceMenu = serviceMenuText(program);
    std::string uca, error;
    mergedUcaXml({}, program, uca, error);
    const std::vector<EntryFile> all = {
        {nautilusScript, places.dataHome + "/nautilus/scripts/Quorvane", script, 0755},
        {cajaScript, places.configHome + "/caja/scripts/Quorvane", script, 0755},
        {nemoAction, places.dataHome + "/nemo/actions/quorvane.nemo_action", nemoActionText(program), 0644},
        {dolphinKf5, places.dataHome + "/kservices5/ServiceMenus/quorvane.desktop", serviceMenu, 0644},
        // KF6 loads service menus from the user's folder only when they are executable.
        {dolphinKf6, places.dataHome + "/kio/servicemenus/quorvane.desktop", serviceMenu, 0755},
        {thunarAction, places.configHome + "/Thunar/uca.xml", uca, 0644},
        {deepinMenu, places.dataHome + "/deepin/dde-file-manager/oem-menuextensions/quorvane.desktop",
         deepinMenuText(program), 0644},
        {fileManagerActions, places.dataHome + "/file-manager/actions/quorvane.desktop", fileManagerActionText(program),
         0644},
    };
    std::vector<EntryFile> chosen;
    for (const EntryFile& e : all)
        if (kinds & e.kind)
            chosen.push_back(e);
    return chosen;
}

unsigned installedFileManagers() {
    unsigned kinds = 0;
    auto found = [](const char* program) { return !QStandardPaths::findExecutable(QString::fromUtf8(program)).isEmpty(); };
    if (found("nautilus"))
        kinds |= nautilusScript;
    if (found("caja"))
        kinds |= cajaScript;
    if (found("nemo"))
        kinds |= nemoAction;
    if (found("dolphin"))
        kinds |= dolphinKf5 | dolphinKf6;
    if (found("thunar"))
        kinds |= thunarAction;
    if (found("dde-file-manager"))
        kinds |= deepinMenu;
    if (found("pcmanfm-qt") || found("pcmanfm"))
        kinds |= fileManagerActions;
    return kinds;
}

IntegrationResult addFileManagerEntries(const UserPlaces& places, const std::string& program, unsigned kinds) {
    IntegrationResult r;
    if (program.empty() || program[0] != '/' || program.find_first_of("\r\n") != std::string::npos) {
        fail(r, trGb("程序路径无效：") + diskToGb(program));
        return r;
    }
    for (const EntryFile& e : fileManagerEntries(places, program, kinds)) {
        // Nemo has no escape for "%" in its command line.
        if (e.kind == nemoAction && program.find('%') != std::string::npos) {
            fail(r, trGb("程序路径含有 %，无法写入 Nemo 动作"));
            continue;
        }
        if (e.kind == thunarAction) {
            // XML holds text, not bytes: a program path that is not UTF-8 cannot be written there.
            if (!isValidUtf8(program))
                fail(r, trGb("程序路径不是 UTF-8，无法写入 Thunar 自定义动作"));
            else if (makeFolders(folderOfPath(e.path), r) && updateUcaFile(e.path, program, r))
                r.files.push_back(e.path);
            continue;
        }
        if (exists(e.path) && !isOurEntry(e.path)) {
            fail(r, trGb("已有同名文件，不是本程序写入的，未覆盖：") + diskToGb(e.path));
            continue;
        }
        if (!makeFolders(folderOfPath(e.path), r))
            continue;
        if (writeEntry(e.path, e.content, e.mode, r))
            r.files.push_back(e.path);
    }
    return r;
}

IntegrationResult removeFileManagerEntries(const UserPlaces& places, const std::vector<std::string>& createdFolders) {
    IntegrationResult r;
    std::vector<EntryFile> entries = fileManagerEntries(places, "/", allFileManagers);
    entries.push_back({allFileManagers, places.dataHome + kLegacyOpenWith, {}, 0});
    for (const EntryFile& e : entries) {
        if (e.kind == thunarAction) {
            if (!updateUcaFile(e.path, {}, r))
                continue;
            r.files.push_back(e.path);
            // A uca.xml that adding created (in a folder it created) goes when it holds nothing else.
            const bool ourFolder = std::find(createdFolders.begin(), createdFolders.end(), folderOfPath(e.path)) !=
                                   createdFolders.end();
            std::string left;
            QDomDocument doc;
            if (ourFolder && readWhole(e.path, left) && doc.setContent(QByteArray::fromStdString(left)) &&
                doc.documentElement().firstChildElement().isNull())
                ::unlink(e.path.c_str());
            continue;
        }
        if (!isOurEntry(e.path))
            continue; // absent, or somebody else's file of that name
        if (::unlink(e.path.c_str()) != 0) {
            std::string why;
            posix::fail(&why, QT_TRANSLATE_NOOP("qv", "无法删除"), errno);
            fail(r, why + trGb("：") + diskToGb(e.path));
            continue;
        }
        r.files.push_back(e.path);
    }
    // Deepest first; a folder that holds anything else stays.
    for (auto it = createdFolders.rbegin(); it != createdFolders.rend(); ++it)
        if (::rmdir(it->c_str()) == 0)
            r.createdFolders.push_back(*it);
    return r;
}

std::string launchArgumentPath(const std::string& argument) {
    const QByteArray encoded = QByteArray::fromStdString(argument);
    if (!encoded.startsWith("file://") && !encoded.toLower().startsWith("file://"))
        return argument;
    const QUrl url = QUrl::fromEncoded(encoded, QUrl::StrictMode);
    if (!url.isValid() || !url.isLocalFile())
        return argument;
    // The escapes stand for bytes: decoded as bytes, a name that is not UTF-8 keeps its own.
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

} // namespace qv
