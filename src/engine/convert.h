#pragma once
// The convert panel: up to five conversions, in a fixed order, of one part of a name: digits to
// Chinese numerals, letter case, simplified/traditional script, a code conversion, width.
// The MP3 tag panel applies the same transform to its tag texts with its own set of controls.

#include "core/panel_state.h"
#include "core/text.h"
#include "engine/pipeline.h"

#include <string>
#include <string_view>

namespace qv {

struct ConvertSettings {
    NameScope scope = NameScope::wholeName;
    int numeralMode = 0;    // 0 off; 1, 3 simplified; 2, 4 traditional; 3, 4 money style
    int letterCase = 0;     // 0 off, 1 upper, 2 lower
    int chineseScript = 0;  // 0 off, 1 simplified to traditional, 2 traditional to simplified
    int codeConversion = 0; // CodeConversion, 0 off
    std::string refHead;    // item 7's text before each reference
    std::string refTail;    // and after it
    int widthMode = 0;      // 0 off, 1 to full width, 2 to half width
    bool foreignSafe = false; // the whole name made holdable by FAT, exFAT and NTFS, last
    // File names, whose code conversions act on the bytes on disk (name_repair.h); tag texts not.
    bool onDiskNames = false;
};

// The convert panel's controls (组合框数字到汉字, ..., scope from 单选框转换文件名/主名).
ConvertSettings readConvertSettings(const PanelState& state);
// The tag panel's second set (组合框数字到汉字1, ..., 编辑框尾连接符1), scope wholeName.
ConvertSettings readTagConvertSettings(const PanelState& state);

// The new whole name; empty for an empty name or when the conversion leaves nothing.
std::string applyConvert(std::string_view name, const ConvertSettings& settings);

// Empty when the settings can run here, else the reason (the script conversion is unavailable).
std::string convertSettingsError(const ConvertSettings& settings);

NameTransform prepareConvert(const PanelState& state, std::string& error);

} // namespace qv
