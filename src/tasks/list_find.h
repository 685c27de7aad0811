#pragma once
// Finding rows of the list: one column or all columns, by plain text, wildcard or regular
// expression; each search goes on after the row of the last match.

#include "filelist/file_list.h"

#include <cstdint>
#include <string>

namespace qv {

// The find window's settings (not stored).
struct FindSettings {
    int column = 0;           // 组合框查找列
    bool allColumns = false;  // 选择框查找全部列
    std::string searchText;   // 编辑框查找字符串, engine text
    bool wildcard = false;    // 选择框应用通配符
    bool regex = false;       // 选择框应用正则
    bool caseSensitive = false; // 选择框区分大小写
    bool fuzzy = false;       // 选择框模糊匹配
};

// The text a row is tested on: all nine cells joined without separator, or the chosen column.
std::string findRowText(const FileEntry& row, const FindSettings& settings);

// Searches from the row after list.lastFoundRow() (the find window sets it to 0 whenever the
// search text is edited). On a match the row becomes the only selected one, lastFoundRow() its
// number, the tip "找到项目" names it, and the id of its entry is returned: the GUI finds the row
// by it, as a sort may have moved it meanwhile. No match: the balloon "找不到", lastFoundRow()
// back to 0, 0. An empty search text, an empty list or a pattern that cannot compile: a balloon,
// 0, lastFoundRow() unchanged.
uint64_t findInList(FileList& list, const FindSettings& settings);

} // namespace qv
