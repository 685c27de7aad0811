#pragma once
// The program options of the INI file as one typed record, read at start-up, and the forms of
// the two options that are not plain booleans (the window rectangle and the menu scheme).
// Each toggle stores its own key when it is flipped: SettingsStore::storeToggle(section, key, on).
// Both programs read and write the options only through this file.

#include "settings/settings_store.h"

#include <array>
#include <string>
#include <string_view>

namespace qv {

struct ProgramSettings {
    bool statusBarShown = true;     // 状态条/是否显示
    bool toolBarShown = true;       // 工具条/是否显示
    bool keepOnTop = true;          // 保持前端/是否保持
    bool musicOff = false;          // 背景音乐/是否播放 (true: no music)
    bool autoFitColumns = true;     // 列宽调节/自动调节
    bool previewImages = true;      // 即时预览/图像预览
    bool previewMusic = true;       // 即时预览/音乐预览
    bool previewText = true;        // 即时预览/文本预览
    bool autoPreview = true;        // 即时预览/列表预览
    bool askOnClose = false;        // 程序操作/关闭询问
    bool escCloses = false;         // 程序操作/Esc退出
    bool askBeforePowerAction = true; // 关闭系统/是否提示
    bool clearBeforeDrop = false;   // 输入文件/拖放前清空
    bool clearBeforeRead = true;    // 输入文件/读入前清空
    bool clearBeforeImport = true;  // 输入文件/导入前清空
    bool singleClickLoad = false;   // 鼠标输入/单击输入
    bool showHidden = false;        // 视图/显示隐藏文件
    bool deleteToTrash = false;     // 程序操作/删除到回收站
    bool keepHistory = true;        // 撤销/保留历史
    int historyRuns = 50;           // 撤销/历史次数: the newest runs kept ...
    int historyDays = 30;           // 撤销/历史天数: ... and every run of these days
    int colourScheme = 1;           // 菜单风格/配色方案, 1 to 6
    int treeWidth = 0;              // 目录树/宽度 in pixels, 0: the design width
    std::string lastFolder;         // 目录树/最后目录 (engine text), the home folder when missing
    std::array<bool, 9> columnShown{true, true, true, true, false, false, false, false, false}; // 选择列

    bool operator==(const ProgramSettings&) const = default;
};

ProgramSettings readProgramSettings(SettingsStore& store);

// The key in section 选择列 of list column 1 to 8; empty for column 0 (always shown) and others.
std::string columnOptionKey(int column);

// 菜单风格/配色方案: "2" to "6" give that scheme, any other text scheme 1.
int colourSchemeOf(std::string_view stored);

// 窗口尺寸/矩形: "3" for a maximised window, else left, top, width and height joined by ",".
struct WindowRect {
    enum class Kind { designRect, maximised, placed };
    Kind kind = Kind::designRect;
    int left = 0, top = 0, width = 0, height = 0;
};
// Empty text keeps the design rectangle; other text is cut at "," and its first four pieces are
// read as numbers (missing pieces count as 0).
WindowRect parseWindowRect(std::string_view stored);
std::string windowRectText(const WindowRect& rect);

// The writers of the options that are not toggles; false when the file cannot be written
// (store.lastError() says why; the value stays in effect for this run).
WindowRect readWindowRect(SettingsStore& store);
bool storeWindowRect(SettingsStore& store, const WindowRect& rect);
bool storeColourScheme(SettingsStore& store, int scheme);
bool storeTreeWidth(SettingsStore& store, int width);
bool storeLastFolder(SettingsStore& store, const std::string& folder);
// 界面/语言: "zh_CN", "zh_TW", "en", or empty to follow the system (read at start-up).
bool storeLanguage(SettingsStore& store, const std::string& setting);

} // namespace qv
