#pragma once
// Finding rows of the list: one column or all columns, by plain text, wildcard or regular
// expression; each search goes on after the row of the last match.

#include "filelist/file_list.h"

#include <atomic>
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

// The 1-based row of the last match, 0 when there is none. The find window sets it to 0 whenever
// the search text is edited.
std::atomic<int>& lastFoundRow();

// The text a row is tested on: all nine cells joined without separator, or the chosen column.
std::string findRowText(const FileEntry& row, const FindSettings& settings);

// Searches from the row after lastFoundRow(). On a match the row becomes the only selected one,
// lastFoundRow() its number, the tip "找到项目" names it, and its 0-based index is returned (the
// GUI scrolls to it). No match: the balloon "找不到", lastFoundRow() back to 0, -1. An empty search
// text, an empty list or a pattern that cannot compile: a balloon, -1, lastFoundRow() unchanged.
int findInList(FileList& list, const FindSettings& settings);

} // namespace qv
