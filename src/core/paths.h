#pragma once
// Path helpers on engine text. Paths use "/" and a folder text ends with "/".
// "Contains a drive" becomes "is absolute" (begins with "/"); the drive root is the empty text.

#include <string>
#include <string_view>

namespace qv {

std::string fileNameOf(std::string_view path);
std::string folderOf(std::string_view path);
std::string parentFolderOf(std::string_view path);
std::string folderNameOf(std::string_view path);
std::string baseNameOf(std::string_view path);
std::string extensionOf(std::string_view path);

// The path of `name` in `folder` (a folder text, ending with "/").
std::string joinedPath(std::string_view folder, std::string_view name);
// Appends "/" unless the text already ends with one.
std::string withTrailingSlash(std::string_view folder);
inline bool isAbsolutePath(std::string_view path) { return !path.empty() && path.front() == '/'; }

// ASCII lower case (multi-byte characters untouched).
std::string asciiLower(std::string_view text);
std::string asciiUpper(std::string_view text);

} // namespace qv
