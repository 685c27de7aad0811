/*
 * Holds a compile-time table of every panel's caption, control name, tip, settings section and
 * kind of work, indexed by panel number, and answers questions from it: the traits of a panel, the
 * panel with a given caption, the role a panel can take as a step of a combination, and whether
 * the convert panel is set to repair garbled names. Out-of-range numbers get an empty record
 * instead of an error.
 */
#include "engine/panel_traits.h"

#include "core/translate.h"
#include "engine/code_conversion.h"
#include "engine/convert.h"
#include "engine/pipeline.h"

namespace qv {
namespace {

using W = PanelWork;

// A name panel: previews, previews by itself, is planned as renames.
constexpr PanelTraits names(const char* caption, const char* button, const char* tip, const char* section,
                            bool expandsMeta = false) {
    // The positional fields after section are the kind of work and two flags set true; expandsMeta
    // is set apart from them.
    PanelTraits t{caption, button, tip, section, W::nameTransform, true, true};
    t.expandsMeta = expandsMeta;
    return t;
}
// A panel with a change of its own per entry.
constexpr PanelTraits steps(const char* caption, const char* button, const char* tip, const char* section) {
    return PanelTraits{caption, button, tip, section, W::entryStep, true, true};
}

// Entries are positional, so their order must follow the panel numbers; entries needing a field
// beyond the helpers are built in immediately invoked lambdas, which stay usable in a constexpr
// initialiser.
constexpr PanelTraits kTraits[kPanelCount] = {
    [] {
        // Built from the four strings alone, so every other field keeps its default; startable is
        // then cleared.
        PanelTraits t{QT_TRANSLATE_NOOP("qv", "过滤"), "控制_过滤", QT_TRANSLATE_NOOP("qv", "开启强大的过滤系统，对输入过程执行过滤"), "过滤配置"};
        t.startable = false;
        return t;
    }(),
    [] {
        PanelTraits t = names(QT_TRANSLATE_NOOP("qv", "递增"), "控制_递增", QT_TRANSLATE_NOOP("qv", "以递增为主，兼具其他增强功能，修改文件名的前缀和后缀"), "递增配置", true);
        t.showsPreview = true;
        return t;
    }(),
    names(QT_TRANSLATE_NOOP("qv", "替换"), "控制_替换", QT_TRANSLATE_NOOP("qv", "将文件名中的指定字符串替换为新字符串"), "替换配置", true),
    names(QT_TRANSLATE_NOOP("qv", "删除"), "控制_删除", QT_TRANSLATE_NOOP("qv", "复合型，能根据文件名中某字符串或特定位置删除其两边字符串或将两边字符串调换"), "删除配置"),
    names(QT_TRANSLATE_NOOP("qv", "转换"), "控制_转换", QT_TRANSLATE_NOOP("qv", "转换文件名中的数字、字母、繁简、内码等的"), "转换配置"),
    names(QT_TRANSLATE_NOOP("qv", "清除"), "控制_清除", QT_TRANSLATE_NOOP("qv", "对文件名中半角和全角的数字、字母、符号和所有字符进行清除"), "清除配置"),
    names(QT_TRANSLATE_NOOP("qv", "插入"), "控制_插入", QT_TRANSLATE_NOOP("qv", "在文件名中的任何位置和任意方向插入任意字符"), "插入配置", true),
    [] {
        PanelTraits t = steps(QT_TRANSLATE_NOOP("qv", "属性"), "控制_属性", QT_TRANSLATE_NOOP("qv", "修改文件的属性"), "属性配置");
        t.attributeColumn = true;
        return t;
    }(),
    [] {
        PanelTraits t = steps(QT_TRANSLATE_NOOP("qv", "时间"), "控制_时间", QT_TRANSLATE_NOOP("qv", "修改文件名的创建时间、访问时间和修改时间"), "时间配置");
        t.timeColumns = true;
        return t;
    }(),
    // Its read mode names entries; the factories of the registry tell which it does.
    steps(QT_TRANSLATE_NOOP("qv", "标签"), "控制_标签", QT_TRANSLATE_NOOP("qv", "MP3的ID3标签，支持四大子功能：读出标签、写入标签、转换标签、复制标签"), "标签配置"),
    names(QT_TRANSLATE_NOOP("qv", "拼音"), "控制_拼音", QT_TRANSLATE_NOOP("qv", "转换文件名中的汉字为拼音并按指定格式输出"), "拼音配置"),
    names(QT_TRANSLATE_NOOP("qv", "提取"), "控制_提取", QT_TRANSLATE_NOOP("qv", "提取文本文件的指定行和网页文件的标题修改文件名"), "提取配置"),
    names(QT_TRANSLATE_NOOP("qv", "正则"), "控制_正则", QT_TRANSLATE_NOOP("qv", "应用高级的正则表达式修改文件名"), "正则配置", true),
    [] {
        PanelTraits t = steps(QT_TRANSLATE_NOOP("qv", "路径"), "控制_路径", QT_TRANSLATE_NOOP("qv", "更改文件的目录路径"), "路径配置");
        t.showsPaths = true;
        return t;
    }(),
    [] {
        // Appending cannot be shown before it is done.
        PanelTraits t = steps(QT_TRANSLATE_NOOP("qv", "文本"), "控制_文本", QT_TRANSLATE_NOOP("qv", "在文本文件的特定位置追加新文本"), "文本配置");
        t.previews = t.autoPreviews = false;
        t.noPreviewTitle = QT_TRANSLATE_NOOP("qv", "追加文本");
        t.noPreviewText = QT_TRANSLATE_NOOP("qv", "追加文本不允许预览！");
        return t;
    }(),
    steps(QT_TRANSLATE_NOOP("qv", "分割"), "控制_分割", QT_TRANSLATE_NOOP("qv", "在文本文件的特定位置追加新文本"), "分割配置"),
    [] {
        // Its preview lists what it would create in place of the rows.
        PanelTraits t{QT_TRANSLATE_NOOP("qv", "创建"), "控制_创建", QT_TRANSLATE_NOOP("qv", "在文本文件的特定位置追加新文本"), "创建配置", W::ownWalk, true, true};
        // It walks entries itself, so it runs without rows, and its preview shows paths.
        t.needsRows = false;
        t.showsPaths = true;
        return t;
    }(),
    PanelTraits{QT_TRANSLATE_NOOP("qv", "元变量"), "控制_元变量", QT_TRANSLATE_NOOP("qv", "首创中文元变量和首拼智能输入"), "元变量配置"},
    [] {
        // Its names are the composed names of its steps; a last step on files runs after them.
        PanelTraits t = names(QT_TRANSLATE_NOOP("qv", "组合"), "控制_组合", QT_TRANSLATE_NOOP("qv", "把几个面板按顺序组合成一次更名：一次预览、一次更名、一次撤销"), "组合配置");
        t.showsPreview = true;
        t.composesSteps = true;
        return t;
    }(),
};

// The fallback for numbers outside the table: empty strings and defaults for the rest.
constexpr PanelTraits kNone{"", "", "", ""};

} // namespace

const PanelTraits& panelTraits(int panel) { return panel >= 0 && panel < kPanelCount ? kTraits[panel] : kNone; }

// QT_TRANSLATE_NOOP yields its source literal, so this matches the untranslated caption only; no
// match gives -1.
int panelWithCaption(std::string_view utf8) {
    for (int p = 0; p < kPanelCount; ++p)
        if (utf8 == kTraits[p].caption)
            return p;
    return -1;
}

StepRole stepRole(int panel) {
    const PanelTraits& t = panelTraits(panel);
    // Combining panels cannot be steps of a combination, whatever their work; other panels with an
    // entry step or their own walk may only be the last step.
    if (t.composesSteps)
        return StepRole::none;
    switch (t.work) {
    case PanelWork::nameTransform:
        return StepRole::name;
    case PanelWork::entryStep:
    case PanelWork::ownWalk:
        return StepRole::lastOnly;
    case PanelWork::none:
        break;
    }
    // Reached for PanelWork::none and any value outside the enum.
    return StepRole::none;
}

bool repairsNames(int panel, const PanelState& state) {
    // Reads the whole convert settings record on each call; only the convert panel can answer
    // true.
    return panel == panelConvert && readConvertSettings(state).codeConversion == repairGarbled;
}

} // namespace qv
