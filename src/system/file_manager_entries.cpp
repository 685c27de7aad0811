#include "system/file_manager_entries.h"

#include "core/codec.h"
#include "platform/posix_io.h"

#include <QStandardPaths>
#include <QString>
#include <QUrl>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {
namespace {

// Every entry file holds this text; removal deletes nothing without it.
constexpr const char* kMarker = "X-Quorvane-Entry";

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
           "# Opens the clicked file or folder in Quorvane.\n"
           "# " + std::string(kMarker) + ": written by Quorvane (添加右键菜单), removed by 删除右键菜单.\n"
           "# The file manager passes the selection as arguments, relative to the folder it runs us in.\n"
           "target=${1:-.}\n"
           "case $target in\n"
           "/*) ;;\n"
           "*) target=\"$PWD/$target\" ;;\n"
           "esac\n"
           "exec " + shellQuoted(program) + " \"$target\"\n";
}

std::string nemoActionText(const std::string& program) {
    // Nemo puts each selected item's URI in double quotes and splits the line like a shell; URIs
    // hold no space, double quote or backslash, so every name arrives whole.
    return "[Nemo Action]\n"
           "Name=Quorvane\n"
           "Comment=用 Quorvane 批量更名\n"
           "Exec=" + keyFileEscaped(shellQuoted(program)) + " %U\n"
           "Quote=double\n"
           "Icon-Name=quorvane\n"
           "Selection=s\n"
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
           "Icon=quorvane\n"
           "Exec=" + desktopExecProgram(program) + " %f\n";
}

std::string openWithText(const std::string& program) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Quorvane\n"
           "GenericName=批量更名\n"
           "Comment=用 Quorvane 批量更名这个文件夹里的文件\n"
           "Exec=" + desktopExecProgram(program) + " %f\n"
           "Icon=quorvane\n"
           "MimeType=inode/directory;\n"
           "NoDisplay=true\n"
           "Terminal=false\n" +
           std::string(kMarker) + "=true\n";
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
        posix::fail(&why, "无法创建目录", ENOTDIR);
        return fail(r, why + utf8ToGb("：") + diskToGb(folder));
    }
    const size_t slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !makeFolders(folder.substr(0, slash), r))
        return false;
    if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
        std::string why;
        posix::fail(&why, "无法创建目录", errno);
        return fail(r, why + utf8ToGb("：") + diskToGb(folder));
    }
    r.createdFolders.push_back(folder);
    return true;
}

// True when `path` is a regular file that carries the marker.
bool isOurEntry(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    posix::Fd in(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!in.valid())
        return false;
    char head[4096];
    const ssize_t n = ::read(in.get(), head, sizeof head);
    return n > 0 && std::string_view(head, static_cast<size_t>(n)).find(kMarker) != std::string_view::npos;
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

} // namespace

UserPlaces currentUserPlaces() {
    return {xdgFolder("XDG_DATA_HOME", ".local/share"), xdgFolder("XDG_CONFIG_HOME", ".config")};
}

std::vector<EntryFile> fileManagerEntries(const UserPlaces& places, const std::string& program, unsigned kinds) {
    const std::string script = nautilusScriptText(program);
    const std::string serviceMenu = serviceMenuText(program);
    const std::vector<EntryFile> all = {
        {nautilusScript, places.dataHome + "/nautilus/scripts/Quorvane", script, 0755},
        {cajaScript, places.configHome + "/caja/scripts/Quorvane", script, 0755},
        {nemoAction, places.dataHome + "/nemo/actions/quorvane.nemo_action", nemoActionText(program), 0644},
        {dolphinKf5, places.dataHome + "/kservices5/ServiceMenus/quorvane.desktop", serviceMenu, 0644},
        // KF6 loads service menus from the user's folder only when they are executable.
        {dolphinKf6, places.dataHome + "/kio/servicemenus/quorvane.desktop", serviceMenu, 0755},
        {openWithEntry, places.dataHome + "/applications/quorvane-open-folder.desktop", openWithText(program), 0644},
    };
    std::vector<EntryFile> chosen;
    for (const EntryFile& e : all)
        if (kinds & e.kind)
            chosen.push_back(e);
    return chosen;
}

unsigned installedFileManagers() {
    unsigned kinds = openWithEntry;
    auto found = [](const char* program) { return !QStandardPaths::findExecutable(QString::fromUtf8(program)).isEmpty(); };
    if (found("nautilus"))
        kinds |= nautilusScript;
    if (found("caja"))
        kinds |= cajaScript;
    if (found("nemo"))
        kinds |= nemoAction;
    if (found("dolphin"))
        kinds |= dolphinKf5 | dolphinKf6;
    return kinds;
}

IntegrationResult addFileManagerEntries(const UserPlaces& places, const std::string& program, unsigned kinds) {
    IntegrationResult r;
    if (program.empty() || program[0] != '/' || program.find_first_of("\r\n") != std::string::npos) {
        fail(r, utf8ToGb("程序路径无效：") + diskToGb(program));
        return r;
    }
    for (const EntryFile& e : fileManagerEntries(places, program, kinds)) {
        // Nemo has no escape for "%" in its command line.
        if (e.kind == nemoAction && program.find('%') != std::string::npos) {
            fail(r, utf8ToGb("程序路径含有 %，无法写入 Nemo 动作"));
            continue;
        }
        if (exists(e.path) && !isOurEntry(e.path)) {
            fail(r, utf8ToGb("已有同名文件，不是本程序写入的，未覆盖：") + diskToGb(e.path));
            continue;
        }
        if (!makeFolders(folderOfPath(e.path), r))
            continue;
        std::string temp, why;
        if (!posix::writeTempBeside(e.path, e.content, e.mode, nullptr, temp, &why) ||
            !posix::installTemp(temp, e.path, true, &why)) {
            fail(r, why + utf8ToGb("：") + diskToGb(e.path)); // the reason survives a cut
            continue;
        }
        r.files.push_back(e.path);
    }
    return r;
}

IntegrationResult removeFileManagerEntries(const UserPlaces& places, const std::vector<std::string>& createdFolders) {
    IntegrationResult r;
    for (const EntryFile& e : fileManagerEntries(places, "/", allFileManagers)) {
        if (!isOurEntry(e.path))
            continue; // absent, or somebody else's file of that name
        if (::unlink(e.path.c_str()) != 0) {
            std::string why;
            posix::fail(&why, "无法删除", errno);
            fail(r, why + utf8ToGb("：") + diskToGb(e.path));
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

QString launchArgumentPath(const QString& argument) {
    if (!argument.startsWith(QLatin1String("file://"), Qt::CaseInsensitive))
        return argument;
    const QUrl url(argument, QUrl::StrictMode);
    return url.isValid() && url.isLocalFile() ? url.toLocalFile() : argument;
}

} // namespace qv
