#include "tasks/list_import.h"

#include "core/codec.h"
#include "core/paths.h"
#include "core/run_control.h"
#include "platform/filesystem.h"

namespace qv {

namespace {

// The path of one line: made absolute, without "." parts, doubled "/" or a trailing "/".
std::string lineToPath(std::string_view line, const std::string& baseFolder) {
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
    const std::string text = decodeFileText(fileBytes).text;
    FileSystem& fs = fileSystem();
    std::vector<std::string> paths;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        start = end + 1;
        if (line.empty() || line.find('\0') != std::string_view::npos)
            continue;
        if (!isAbsolutePath(line) && !isAbsolutePath(baseFolder))
            continue;
        std::string path = lineToPath(line, baseFolder);
        if (!path.empty() && fs.exists(path))
            paths.push_back(std::move(path));
    }
    return paths;
}

ImportOutcome importList(const std::string& file, Loader& loader, const LoadSettings& settings,
                         const std::string& baseFolder, Task* task) {
    ImportOutcome out;
    std::string bytes;
    std::vector<std::string> paths;
    if (fileSystem().readFile(file, bytes)) {
        std::string base = baseFolder.empty() ? folderOf(file) : baseFolder;
        paths = importedPaths(bytes, base.empty() ? std::string("/") : base);
    }
    if (paths.empty()) {
        notifier().showBalloon(utf8ToGb("格式错误"), utf8ToGb("您选择的文件格式错误或没有内容！导入失败！"), 3);
        return out;
    }
    out.paths = static_cast<int>(paths.size());
    out.load = loader.loadBatch(std::move(paths), LoadSource::fromImport, settings, task);
    out.loaded = out.load.loaded;
    return out;
}

} // namespace qv
