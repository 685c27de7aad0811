#pragma once
// Importing a list file: the full paths it names, one per line, loaded through the batch load.
// Lines end in CR LF or LF; each line is UTF-8 or GB18030 on its own, so a list that mixes the
// two (names gathered from old and new disks) loses none of them.

#include "filelist/loader.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The paths named by the lines that exist, in file order. A relative line (as `find .` writes
// them) is taken from `baseFolder`; "." parts and doubled "/" are dropped. Lines are not trimmed
// otherwise; empty lines and the bare root are passed over.
std::vector<std::string> importedPaths(std::string_view fileBytes, const std::string& baseFolder);

struct ImportedPaths {
    std::vector<std::string> paths;   // engine text, in list order
    std::vector<std::string> missing; // engine text of the lines that name nothing, as written
};
// The same, telling the lines that name nothing. With `nulSeparated` the entries are separated by
// NUL bytes (as `find -print0` writes them) and taken whole, a CR at the end included. A line that
// is valid UTF-8 is read as UTF-8; another names the file with exactly those bytes when there is
// one, else it is read as GB18030.
ImportedPaths readImportedPaths(std::string_view fileBytes, const std::string& baseFolder, bool nulSeparated = false);

struct ImportOutcome {
    bool loaded = false; // false: unreadable, or no line named an existing path ("格式错误")
    int paths = 0;       // the paths handed to the load
    LoadResult load;
};

// Reads `file` (engine text) and loads its existing paths with loadBatch(fromImport). Relative
// lines are taken from `baseFolder`, or from the list file's own folder when it is empty.
// `task` as for Loader::loadBatch.
ImportOutcome importList(const std::string& file, Loader& loader, const LoadSettings& settings,
                         const std::string& baseFolder = {}, Task* task = nullptr);

} // namespace qv
