/*
 * Reads a list file of paths and hands the paths that exist to the loader's batch load.
 * readImportedPaths splits the bytes into lines or NUL-separated entries and decodes each one on
 * its own. It makes each into an absolute, normalized path with lineToPath and sorts it into found
 * paths or missing lines by asking the file system. importList reads the file, picks the base
 * folder and calls loadBatch.
 */
#include "tasks/list_import.h"

#include "core/translate.h"

#include "core/codec.h"
#include "core/paths.h"
#include "core/run_control.h"
#include "platform/filesystem.h"

namespace qv {

namespace {

// The path of one line: made absolute, without "." parts, doubled "/" or a trailing "/".
std::string lineToPath(std::string_view line, const std::string& baseFolder) {
    // With base "/home/u" and line "./a//b.txt", whole is "/home/u/./a//b.txt" and the result is
    // "/home/u/a/b.txt". ".." parts are kept as written, and a path made only of "/" and "." parts
    // yields an empty string.
    std::string whole = isAbsolutePath(line) ? std::string(line) : withTrailingSlash(baseFolder) + std::string(line);
    std::string path;
    size_t i = 0;
    while (i < whole.size()) {
        size_t j = whole.find('/', i);
        if (j == std::string::npos)
            j = whole.size();
        const std::string_view part(whole.data() + i, j - i);
        if (!part.empty() && part != ".")
            path.append("/").append(part);
        i = j + 1;
    }
    return path;
}

} // namespace

std::vector<std::string> importedPaths(std::string_view fileBytes, const std::string& baseFolder) {
    return readImportedPaths(fileBytes, baseFolder).paths;
}

ImportedPaths readImportedPaths(std::string_view bytes, const std::string& baseFolder, bool nulSeparated) {
    // A UTF-8 byte order mark is removed only at the very start of the bytes.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    FileSystem& fs = fileSystem();
    ImportedPaths out;
    const char separator = nulSeparated ? '\0' : '\n';
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find(separator, start);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view raw = bytes.substr(start, end - start);
        start = end + 1;
        // A trailing CR is removed only in line mode, so CR LF and LF files read alike.
        if (!nulSeparated && !raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        // A line with an embedded NUL is dropped silently: it is put neither in paths nor in
        // missing.
        if (raw.empty() || raw.find('\0') != std::string_view::npos)
            continue;
        // Each line on its own: UTF-8 (or bytes that name a file as they are), else GB18030.
        std::string line = diskToGb(raw);
        bool found = false;
        std::string path;
        // A relative line with a relative base is not resolved: path stays empty and the line goes
        // to missing.
        if (isAbsolutePath(line) || isAbsolutePath(baseFolder)) {
            path = lineToPath(line, baseFolder);
            found = !path.empty() && fs.exists(path);
            // On a retry the undecoded bytes are tried as the name; when they exist, line holds
            // those raw bytes.
            if (!found && !isValidUtf8(raw) && isWellFormedGb(raw)) {
                line = std::string(raw);
                path = lineToPath(line, baseFolder);
                found = !path.empty() && fs.exists(path);
            }
        }
        if (found)
            out.paths.push_back(std::move(path));
        else if (!(isAbsolutePath(line) && path.empty())) // the bare root is passed over
            out.missing.push_back(std::move(line));
    }
    return out;
}

ImportOutcome importList(const std::string& file, Loader& loader, const LoadSettings& settings,
                         const std::string& baseFolder, Task* task) {
    ImportOutcome out;
    std::string bytes;
    std::vector<std::string> paths;
    if (fileSystem().readFile(file, bytes)) {
        // The list file's folder is the default base, and the root when even that is empty.
        std::string base = baseFolder.empty() ? folderOf(file) : baseFolder;
        paths = importedPaths(bytes, base.empty() ? std::string("/") : base);
    }
    // An unreadable file and a file with no existing paths both end here, with loaded left false.
    if (paths.empty()) {
        loader.list().tasks().presenter().showBalloon(trGb("格式错误"), trGb("您选择的文件格式错误或没有内容！导入失败！"), 3);
        return out;
    }
    out.paths = static_cast<int>(paths.size());
    out.load = loader.loadBatch(std::move(paths), LoadSource::fromImport, settings, task);
    out.loaded = out.load.loaded;
    return out;
}

} // namespace qv
