/*
 * Translates between the INI program options and typed values. readProgramSettings pulls every
 * option through SettingsStore::readOption or readOptionBool, so a missing key takes the option
 * table's default and an in-process override wins over the file. The window rectangle and the
 * colour scheme have text forms that are parsed and produced here. The store* writers clamp or
 * normalise their value before SettingsStore::writeValue writes the file at once, and they return
 * its success flag.
 */
#include "settings/options.h"

#include "core/text.h"

#include <algorithm>

namespace qv {

ProgramSettings readProgramSettings(SettingsStore& store) {
    ProgramSettings s;
    // A toggle is true only when its text equals the engine's true text; any other spelling, or an
    // empty value, reads as false.
    auto flag = [&store](const char* section, const char* key) { return store.readOptionBool(section, key); };
    s.statusBarShown = flag("状态条", "是否显示");
    s.toolBarShown = flag("工具条", "是否显示");
    s.keepOnTop = flag("保持前端", "是否保持");
    s.musicOff = flag("背景音乐", "是否播放");
    s.autoFitColumns = flag("列宽调节", "自动调节");
    s.previewImages = flag("即时预览", "图像预览");
    s.previewMusic = flag("即时预览", "音乐预览");
    s.previewText = flag("即时预览", "文本预览");
    s.autoPreview = flag("即时预览", "列表预览");
    s.askOnClose = flag("程序操作", "关闭询问");
    s.escCloses = flag("程序操作", "Esc退出");
    s.askBeforePowerAction = flag("关闭系统", "是否提示");
    s.clearBeforeDrop = flag("输入文件", "拖放前清空");
    s.clearBeforeRead = flag("输入文件", "读入前清空");
    s.clearBeforeImport = flag("输入文件", "导入前清空");
    s.singleClickLoad = flag("鼠标输入", "单击输入");
    s.showHidden = flag("视图", "显示隐藏文件");
    s.deleteToTrash = flag("程序操作", "删除到回收站");
    s.keepHistory = flag("撤销", "保留历史");
    // Clamped to 0..100000 before narrowing to int, so a huge or negative stored number cannot
    // overflow the cast: "-5" gives 0 and "999999" gives 100000.
    s.historyRuns = static_cast<int>(std::clamp(integerValue(store.readOption("撤销", "历史次数")), 0LL, 100000LL));
    s.historyDays = static_cast<int>(std::clamp(integerValue(store.readOption("撤销", "历史天数")), 0LL, 100000LL));
    s.colourScheme = colourSchemeOf(store.readOption("菜单风格", "配色方案"));
    s.treeWidth = static_cast<int>(std::max(0LL, integerValue(store.readOption("目录树", "宽度"))));
    s.lastFolder = store.readOption("目录树", "最后目录");
    // Column 0 is skipped and keeps its default of shown; columns 1 to 8 each read their own key.
    for (int column = 1; column < static_cast<int>(s.columnShown.size()); ++column)
        s.columnShown[column] = flag("选择列", columnOptionKey(column).c_str());
    return s;
}

std::string columnOptionKey(int column) {
    static const char* const keys[] = {"",         "文件预览", "文件大小", "文件类型", "文件属性",
                                       "创建日期", "访问日期", "修改日期", "所属目录"};
    return column >= 1 && column <= 8 ? keys[column] : "";
}

int colourSchemeOf(std::string_view stored) {
    // Only one character from '2' to '6' maps to its digit; "1", "7", "02" and empty all give
    // scheme 1.
    return stored.size() == 1 && stored[0] >= '2' && stored[0] <= '6' ? stored[0] - '0' : 1;
}

WindowRect parseWindowRect(std::string_view stored) {
    WindowRect r;
    if (stored.empty())
        return r;
    if (stored == "3") {
        r.kind = WindowRect::Kind::maximised;
        return r;
    }
    r.kind = WindowRect::Kind::placed;
    int* const parts[] = {&r.left, &r.top, &r.width, &r.height};
    size_t start = 0;
    // Trace for "10,20,300": the pieces are 10, 20 and 300, then start passes the end, so the
    // fourth pass breaks and height stays 0. Pieces beyond the fourth are ignored.
    for (int* part : parts) {
        if (start > stored.size())
            break;
        const size_t comma = stored.find(',', start);
        const std::string_view piece =
            stored.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        *part = static_cast<int>(integerValue(piece));
        // One past the end when no comma is left, so the next pass stops instead of reading the
        // last piece again.
        start = comma == std::string_view::npos ? stored.size() + 1 : comma + 1;
    }
    return r;
}

std::string windowRectText(const WindowRect& rect) {
    switch (rect.kind) {
    case WindowRect::Kind::designRect:
        return {};
    case WindowRect::Kind::maximised:
        return "3";
    case WindowRect::Kind::placed:
        break;
    }
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.width) + "," +
           std::to_string(rect.height);
}

WindowRect readWindowRect(SettingsStore& store) {
    // Spaces and tabs are trimmed here because an override is returned as typed, so " 3 " still
    // means maximised.
    std::string stored = store.readOption("窗口尺寸", "矩形");
    while (!stored.empty() && (stored.back() == ' ' || stored.back() == '\t'))
        stored.pop_back();
    while (!stored.empty() && (stored.front() == ' ' || stored.front() == '\t'))
        stored.erase(0, 1);
    return parseWindowRect(stored);
}

bool storeWindowRect(SettingsStore& store, const WindowRect& rect) {
    return store.writeValue("窗口尺寸", "矩形", windowRectText(rect));
}

bool storeColourScheme(SettingsStore& store, int scheme) {
    return store.writeValue("菜单风格", "配色方案", std::to_string(scheme >= 1 && scheme <= 6 ? scheme : 1));
}

bool storeLanguage(SettingsStore& store, const std::string& setting) {
    return store.writeValue("界面", "语言", setting);
}

bool storeTreeWidth(SettingsStore& store, int width) {
    return store.writeValue("目录树", "宽度", std::to_string(std::max(0, width)));
}

bool storeLastFolder(SettingsStore& store, const std::string& folder) {
    return store.writeValue("目录树", "最后目录", folder);
}

} // namespace qv
