/*
 * Splits and joins '/'-separated engine-text paths. Every search for '/' or '.' steps through
 * whole GB18030 characters with charBytesAt, so a byte inside a multi-byte character is never
 * taken for a separator. A trailing '/' marks a folder: the folder functions skip that slash, and
 * a folder path has no base name or extension.
 */
#include "core/paths.h"

#include "core/text.h"

namespace qv {
namespace {

// Last "/" or "." at a character start (the second byte of a GBK character can be neither,
// since trail bytes are 0x40 and above, but four-byte characters are scanned properly too).
size_t lastOf(std::string_view text, char what, size_t endExclusive = std::string_view::npos) {
    if (endExclusive == std::string_view::npos)
        endExclusive = text.size();
    size_t found = std::string_view::npos;
    // Scans from the start and keeps the last match found before endExclusive.
    for (size_t i = 0; i < endExclusive; i += charBytesAt(text, i))
        if (text[i] == what)
            found = i;
    return found;
}

} // namespace

std::string fileNameOf(std::string_view path) {
    // A relative path gives an empty name; a folder path ending in '/' is returned whole.
    if (path.empty() || !isAbsolutePath(path))
        return {};
    if (path.back() == '/')
        return std::string(path);
    const size_t slash = lastOf(path, '/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(slash + 1));
}

std::string folderOf(std::string_view path) {
    if (path.empty())
        return {};
    // '/a/b/' gives '/a/b', '/a/b' gives '/a', and a path with no slash gives empty.
    if (path.back() == '/')
        return std::string(path.substr(0, path.size() - 1));
    const size_t slash = lastOf(path, '/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

std::string parentFolderOf(std::string_view path) {
    if (path.empty())
        return {};
    // The trailing '/' is left out of the search, so '/a/b/' and '/a/b' both give '/a'.
    const size_t slash = lastOf(path, '/', path.back() == '/' ? path.size() - 1 : path.size());
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

std::string folderNameOf(std::string_view path) {
    // Names the folder that holds the item: '/a/b/c.txt' gives 'b' and '/a/b/' gives 'a'. Fewer
    // than two slashes gives empty.
    if (!path.empty() && path.back() == '/')
        path.remove_suffix(1);
    const size_t last = lastOf(path, '/');
    if (last == std::string_view::npos)
        return {};
    const size_t before = lastOf(path, '/', last);
    if (before == std::string_view::npos)
        return {};
    return std::string(path.substr(before + 1, last - before - 1));
}

namespace {
std::string_view nameAfterSlash(std::string_view path) {
    const size_t slash = lastOf(path, '/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
} // namespace

std::string baseNameOf(std::string_view path) {
    // A folder path has no base name or extension.
    if (path.empty() || path.back() == '/')
        return {};
    return splitBaseExtension(nameAfterSlash(path)).first;
}

std::string extensionOf(std::string_view path) {
    if (path.empty() || path.back() == '/')
        return {};
    return splitBaseExtension(nameAfterSlash(path)).second;
}

std::string joinedPath(std::string_view folder, std::string_view name) {
    std::string path;
    path.reserve(folder.size() + name.size());
    // Plain concatenation: folder is expected to end in '/' already (see withTrailingSlash).
    return path.append(folder).append(name);
}

std::string withTrailingSlash(std::string_view folder) {
    std::string s(folder);
    if (s.empty() || s.back() != '/')
        s += '/';
    return s;
}

std::string asciiLower(std::string_view text) {
    std::string s(text);
    // Only bytes at character starts change, so a GBK trail byte in the 'A'..'Z' range stays as it
    // is.
    for (size_t i = 0; i < s.size(); i += charBytesAt(s, i))
        if (s[i] >= 'A' && s[i] <= 'Z')
            s[i] = static_cast<char>(s[i] - 'A' + 'a');
    return s;
}

std::string asciiUpper(std::string_view text) {
    std::string s(text);
    for (size_t i = 0; i < s.size(); i += charBytesAt(s, i))
        if (s[i] >= 'a' && s[i] <= 'z')
            s[i] = static_cast<char>(s[i] - 'a' + 'A');
    return s;
}

} // namespace qv
