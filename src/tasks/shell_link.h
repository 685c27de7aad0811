#pragma once
// Shortcuts. A shortcut made here is a symbolic link named like a Windows shortcut ("a.lnk");
// reading a shortcut also understands Windows .lnk files (Shell Link binary format), so links
// brought over from Windows show their targets.

#include <string>
#include <string_view>

namespace qv {

// The file name of a shortcut: ".lnk" appended unless the last four bytes already are ".lnk" in
// any case (a path shorter than five bytes always gets it).
std::string shellLinkPath(const std::string& linkPath);

// Makes a symbolic link to `targetPath` at shellLinkPath(linkPath). Never replaces an existing
// entry; false (with the reason in `error`) when the link cannot be made.
bool createShellLink(const std::string& linkPath, const std::string& targetPath, std::string* error = nullptr);

// Where a shortcut points: a symbolic link's target (a relative one resolved against the link's
// folder), else the path held by a Windows .lnk file; empty when the file is neither.
std::string shortcutTarget(const std::string& path);

// The target path held by the bytes of a Windows .lnk file (engine text; ANSI strings are taken
// as GBK): the LinkInfo local or network path, else the path the item ID list spells out, else the
// environment-variable target, else the relative path. Empty when nothing can be read. Never
// reads outside the bytes, whatever they hold.
std::string parseShellLinkTarget(std::string_view bytes);

} // namespace qv
