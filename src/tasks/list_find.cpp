/*
 * Finds the next list row whose text matches the find settings, continuing after the last match.
 * The process-wide counter lastFoundRow keeps the 1-based number of the last match between calls.
 * findInList prepares a wildcard matcher or regular expression once, then tests rows starting
 * after that number. It selects the first match alone and reports it, or resets the counter to 0
 * when the end is reached.
 */
#include "tasks/list_find.h"

#include "core/translate.h"

#include "core/codec.h"
#include "core/run_control.h"
#include "core/text.h"
#include "engine/regex_object.h"
#include "filelist/loader.h"

#include <optional>

namespace qv {

// One counter is shared by every call and every list; 0 means the next search starts at the first
// row.
std::atomic<int>& lastFoundRow() {
    static std::atomic<int> row{0};
    return row;
}

std::string findRowText(const FileEntry& row, const FindSettings& settings) {
    if (!settings.allColumns)
        return settings.column >= 0 && settings.column < kColumnCount ? row.cells[settings.column] : std::string();
    std::string text;
    for (const std::string& cell : row.cells)
        text += cell;
    return text;
}

int findInList(FileList& list, const FindSettings& settings) {
    static const std::string empty = trGb("空");
    if (settings.searchText.empty()) {
        list.tasks().presenter().showBalloon(empty, trGb("查找源字符串不能为空"), 2);
        return -1;
    }
    const std::vector<FileEntry> rows = list.entries();
    if (rows.empty()) {
        list.tasks().presenter().showBalloon(empty, trGb("当前列表框中没有项目"), 2);
        return -1;
    }
    const int count = static_cast<int>(rows.size());
    // If the list has shrunk below the last match, the search starts again from the top. A value
    // equal to count leaves the loop empty, which gives the "找不到" balloon and a reset.
    if (lastFoundRow() > count)
        lastFoundRow() = 0;

    std::optional<WildcardMatcher> wildcard;
    std::optional<RegexObject> regex;
    if (settings.wildcard) {
        wildcard.emplace();
        if (!wildcard->prepare(settings.searchText, settings.caseSensitive, settings.fuzzy)) {
            list.tasks().presenter().showBalloon(trGb("通配符有误"), wildcard->errorMessage(), 3);
            return -1;
        }
    } else if (settings.regex) {
        regex.emplace();
        if (!regex->create(settings.searchText, !settings.caseSensitive, true, true)) {
            list.tasks().presenter().showBalloon(trGb("正则表达式有误"), regex->errorMessage(), 3);
            return -1;
        }
    }
    auto matches = [&](const std::string& text) {
        if (wildcard)
            return wildcard->matches(text);
        if (regex) {
            if (regex->execute(text) == 0)
                return false;
            // Without fuzzy, the text must equal matchValue(1) after the execution, so a match
            // that covers only part of the row text is refused.
            return settings.fuzzy || regex->matchValue(1) == text;
        }
        if (settings.fuzzy)
            return findChars(text, settings.searchText, 0, settings.caseSensitive) != std::string::npos;
        return text == settings.searchText;
    };

    // i is 1-based: with lastFoundRow at 3, testing starts at rows[3], the fourth row.
    for (int i = lastFoundRow() + 1; i <= count; ++i) {
        if (!matches(findRowText(rows[i - 1], settings)))
            continue;
        list.deselectAll();
        list.setSelected(i - 1, true);
        lastFoundRow() = i;
        list.tasks().presenter().showTip(
            trGb("找到项目"), trGb("于第 %1 条找到匹配项目：\r\n\r\n%2\r\n\r\n在不修改条件的情况下再次查找则定位下一条...",
                                   {std::to_string(i), rows[i - 1].cells[nameColumn]}));
        // The return value is the 0-based row index, one less than the number stored in
        // lastFoundRow.
        return i - 1;
    }
    list.tasks().presenter().showBalloon(trGb("找不到"), trGb("已经找不到啦\r\n若继续查找或修改查找字符\r\n将从头开始查找。"), 2);
    // Reset so that the next call starts again from the first row.
    lastFoundRow() = 0;
    return -1;
}

} // namespace qv
