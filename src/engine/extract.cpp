#include "engine/extract.h"

#include "core/codec.h"
#include "core/paths.h"
#include "core/text.h"
#include "platform/filesystem.h"

#include <optional>

namespace qv {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// Items are compared without surrounding spaces or a leading ".", ignoring ASCII case.
bool acceptsType(const std::string& textTypes, const std::string& fullPath) {
    if (textTypes.empty())
        return true;
    const std::string extension = asciiLower(extensionOf(fullPath));
    for (std::string_view item : splitText(textTypes, ",")) {
        item = trimmed(item);
        if (!item.empty() && item.front() == '.')
            item.remove_prefix(1);
        if (asciiLower(item) == extension)
            return true;
    }
    return false;
}

struct FileText {
    std::string text;     // engine text
    bool complete = true; // false when only the first kExtractReadLimit bytes were read
};

std::optional<FileText> readText(const std::string& path) {
    FileSystem& fs = fileSystem();
    const int64_t size = fs.fileSize(path);
    std::string bytes;
    FileText t;
    if (size > kExtractReadLimit) {
        if (!fs.readRange(path, 0, kExtractReadLimit, bytes))
            return std::nullopt;
        t.complete = false;
        t.text = decodeFileTextPrefix(bytes).text;
        return t;
    }
    if (!fs.readFile(path, bytes))
        return std::nullopt;
    t.text = decodeFileText(bytes).text;
    return t;
}

// The text between the tags as it is, spaces included. Only line breaks and tabs, which cannot
// stand in a name typed on one line, go: dropped at either end, one space inside.
std::string webTitleOf(const FileText& file) {
    static const std::string_view open = "<title>", close = "</title>";
    const size_t start = findChars(file.text, open, 0, false);
    if (start == std::string::npos)
        return {};
    const size_t from = start + open.size();
    const size_t end = findChars(file.text, close, from, false);
    if (end == std::string::npos)
        return {};
    const auto isBreak = [](char c) { return c == '\r' || c == '\n' || c == '\t'; };
    std::string_view raw = std::string_view(file.text).substr(from, end - from);
    while (!raw.empty() && isBreak(raw.front()))
        raw.remove_prefix(1);
    while (!raw.empty() && isBreak(raw.back()))
        raw.remove_suffix(1);
    std::string title;
    for (size_t i = 0; i < raw.size();) {
        const size_t n = std::min(charBytesAt(raw, i), raw.size() - i);
        if (n == 1 && isBreak(raw[i])) {
            if (!isBreak(raw[i - 1])) // one space for a run
                title += ' ';
        } else {
            title.append(raw.substr(i, n));
        }
        i += n;
    }
    return title;
}

// Line n (1-based) of the text; lines end at "\r\n" or a lone "\n". With skipEmpty an empty line
// gives way to the next non-empty one.
std::string lineOf(const FileText& file, long long n, bool skipEmpty) {
    const std::string_view text = file.text;
    long long line = 1;
    size_t start = 0;
    while (true) {
        const size_t newline = text.find('\n', start);
        const bool ends = newline != std::string_view::npos;
        if (!ends && !file.complete)
            return {}; // the rest of the line was not read
        size_t end = ends ? newline : text.size();
        if (ends && end > start && text[end - 1] == '\r')
            --end;
        if (line >= n) {
            if (end > start)
                return std::string(text.substr(start, end - start));
            if (!skipEmpty)
                return {};
        }
        if (!ends)
            return {};
        start = newline + 1;
        ++line;
    }
}

} // namespace

ExtractSettings readExtractSettings(const PanelState& state) {
    ExtractSettings s;
    s.webTitle = state.flag("单选框提取网页标题");
    s.lineNumber = state.number("编辑框提取行号");
    s.skipEmptyLines = state.flag("选择框空则取下一行");
    if (state.has(kExtractTextTypesKey))
        s.textTypes = state.text(kExtractTextTypesKey);
    return s;
}

std::string applyExtract(const std::string& fullPath, const ExtractSettings& s) {
    if (!acceptsType(s.textTypes, fullPath))
        return {};
    const std::optional<FileText> file = readText(fullPath);
    if (!file)
        return {};
    return s.webTitle ? webTitleOf(*file) : lineOf(*file, s.lineNumber, s.skipEmptyLines);
}

NameTransform prepareExtract(const PanelState& state, std::string&) {
    const ExtractSettings settings = readExtractSettings(state);
    return [settings](const std::string&, const std::string& fullPath) {
        return applyExtract(fullPath, settings);
    };
}

} // namespace qv
