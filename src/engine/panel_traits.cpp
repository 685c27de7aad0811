#include "engine/panel_traits.h"

#include "engine/code_conversion.h"
#include "engine/convert.h"
#include "engine/pipeline.h"

namespace qv {
namespace {

using W = PanelWork;

// A name panel: previews, previews by itself, is planned as renames.
constexpr PanelTraits names(const char* caption, const char* button, const char* tip, const char* section,
                            bool expandsMeta = false) {
    PanelTraits t{caption, button, tip, section, W::nameTransform, true, true};
    t.expandsMeta = expandsMeta;
    return t;
}
// A panel with a change of its own per entry.
constexpr PanelTraits steps(const char* caption, const char* button, const char* tip, const char* section) {
    return PanelTraits{caption, button, tip, section, W::entryStep, true, true};
}

constexpr PanelTraits kTraits[kPanelCount] = {
    [] {
        PanelTraits t{"过滤", "控制_过滤", "开启强大的过滤系统，对输入过程执行过滤", "过滤配置"};
        t.startable = false;
        return t;
    }(),
    [] {
        PanelTraits t = names("递增", "控制_递增", "以递增为主，兼具其他增强功能，修改文件名的前缀和后缀", "递增配置", true);
        t.showsPreview = true;
        return t;
    }(),
    names("替换", "控制_替换", "将文件名中的指定字符串替换为新字符串", "替换配置", true),
    names("删除", "控制_删除", "复合型，能根据文件名中某字符串或特定位置删除其两边字符串或将两边字符串调换", "删除配置"),
    names("转换", "控制_转换", "转换文件名中的数字、字母、繁简、内码等的", "转换配置"),
    names("清除", "控制_清除", "对文件名中半角和全角的数字、字母、符号和所有字符进行清除", "清除配置"),
    names("插入", "控制_插入", "在文件名中的任何位置和任意方向插入任意字符", "插入配置", true),
    [] {
        PanelTraits t = steps("属性", "控制_属性", "修改文件的属性", "属性配置");
        t.attributeColumn = true;
        return t;
    }(),
    [] {
        PanelTraits t = steps("时间", "控制_时间", "修改文件名的创建时间、访问时间和修改时间", "时间配置");
        t.timeColumns = true;
        return t;
    }(),
    // Its read mode names entries; the factories of the registry tell which it does.
    steps("标签", "控制_标签", "MP3的ID3标签，支持四大子功能：读出标签、写入标签、转换标签、复制标签", "标签配置"),
    names("拼音", "控制_拼音", "转换文件名中的汉字为拼音并按指定格式输出", "拼音配置"),
    names("提取", "控制_提取", "提取文本文件的指定行和网页文件的标题修改文件名", "提取配置"),
    names("正则", "控制_正则", "应用高级的正则表达式修改文件名", "正则配置", true),
    [] {
        PanelTraits t = steps("路径", "控制_路径", "更改文件的目录路径", "路径配置");
        t.showsPaths = true;
        return t;
    }(),
    [] {
        // Appending cannot be shown before it is done.
        PanelTraits t = steps("文本", "控制_文本", "在文本文件的特定位置追加新文本", "文本配置");
        t.previews = t.autoPreviews = false;
        t.noPreviewTitle = "追加文本";
        t.noPreviewText = "追加文本不允许预览！";
        return t;
    }(),
    steps("分割", "控制_分割", "在文本文件的特定位置追加新文本", "分割配置"),
    [] {
        // Its preview lists what it would create in place of the rows.
        PanelTraits t{"创建", "控制_创建", "在文本文件的特定位置追加新文本", "创建配置", W::ownWalk, true, true};
        t.needsRows = false;
        t.showsPaths = true;
        return t;
    }(),
    PanelTraits{"元变量", "控制_元变量", "首创中文元变量和首拼智能输入", "元变量配置"},
};

constexpr PanelTraits kNone{"", "", "", ""};

} // namespace

const PanelTraits& panelTraits(int panel) { return panel >= 0 && panel < kPanelCount ? kTraits[panel] : kNone; }

bool repairsNames(int panel, const PanelState& state) {
    return panel == panelConvert && readConvertSettings(state).codeConversion == repairGarbled;
}

} // namespace qv
