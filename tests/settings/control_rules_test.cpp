// The rules every layer reads from two tables: what each panel is (its traits) and what enables,
// shows and previews each control.

#include "settings/control_table.h"

#include "engine/panel_registry.h"
#include "engine/panel_traits.h"
#include "engine/pipeline.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <set>

namespace qv {
namespace {

using test::gb;

TEST(PanelTraits, EveryPanelHasOneRowThatAgreesWithTheControlTable) {
    std::set<std::string> sections, buttons;
    for (int p = 0; p < kPanelCount; ++p) {
        const PanelTraits& t = panelTraits(p);
        SCOPED_TRACE(t.caption);
        EXPECT_TRUE(sections.insert(t.section).second);
        EXPECT_TRUE(buttons.insert(t.button).second);
        EXPECT_EQ(std::string(t.button), std::string("控制_") + t.caption);
        EXPECT_EQ(panelSection(p), t.section);
        for (const ControlInfo* c : panelControls(p)) {
            if (!c->ini.section.empty()) {
                EXPECT_EQ(c->ini.section, t.section) << c->name;
            }
        }
        // A panel that names entries has a transform to do it with (组合 composes those of its
        // steps); what previews by itself also previews on demand.
        EXPECT_TRUE(!t.namesEntries() || t.composesSteps || nameTransformFactory(p) != nullptr);
        EXPECT_TRUE(!t.autoPreviews || t.previews);
        EXPECT_TRUE(!t.expandsMeta || t.namesEntries());
    }
    EXPECT_FALSE(panelTraits(-1).runs());
    EXPECT_FALSE(panelTraits(kPanelCount).runs());
}

TEST(ControlRules, EveryRuleNamesAControlOfItsOwnPanel) {
    for (const ControlInfo& c : controlTable()) {
        std::vector<std::string> named;
        for (const std::string& n : c.enabledBy)
            named.push_back(n.starts_with('!') ? n.substr(1) : n);
        named.insert(named.end(), c.previewNeeds.begin(), c.previewNeeds.end());
        for (const std::string* n : {&c.shownBy, &c.integerWhen, &c.focusOnSelect})
            if (!n->empty())
                named.push_back(*n);
        for (const std::string& n : named) {
            const ControlInfo* other = findControl(n);
            ASSERT_NE(other, nullptr) << c.name << " names " << n;
            EXPECT_EQ(other->panel, c.panel) << c.name << " names " << n;
        }
        EXPECT_TRUE((c.focusOnSelect.empty() && c.pageControl.empty()) || c.kind == ControlKind::radio) << c.name;
    }
}

// Each case: the boxes switched on (the rest at their defaults), the control, and whether it is
// in effect and whether a change of it previews.
TEST(ControlRules, EnablingAndPreviewFollowTheTable) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> set;
        const char* control;
        bool inEffect, previews;
    };
    const Case cases[] = {
        {{}, "选择框按属性只读", false, false},
        {{{"选择框允许过滤", "1"}}, "选择框按属性只读", false, false},
        {{{"选择框允许过滤", "1"}, {"选择框按属性", "1"}}, "选择框按属性只读", true, false},
        {{{"选择框允许过滤", "1"}}, "选择框按乱码", true, false},
        {{{"选择框拖放_遍历子目录", "0"}}, "选择框拖放_忽略文件", false, false},
        {{{"单选框版本1", "1"}, {"单选框版本2", "0"}}, "编辑框标签3", false, true},
        {{{"单选框版本1", "1"}, {"单选框版本2", "0"}}, "编辑框标签1", true, true},
        {{{"单选框版本2", "1"}}, "编辑框标签3", true, true},
        {{{"编辑框正则_匹配", "a"}}, "选择框正则_全局匹配", true, false},
        {{{"编辑框正则_匹配", "a"}, {"编辑框正则_替换", "b"}}, "选择框正则_全局匹配", true, true},
        {{{"选择框修改访问时间", "0"}}, "编辑框访问时间_小时", true, false},
        {{{"选择框修改访问时间", "1"}}, "编辑框访问时间_小时", true, true},
        {{{"选择框修改访问时间", "0"}}, "选择框修改访问时间", true, true},
        {{{"单选框拼音文件名", "1"}}, "单选框拼音文件名", true, false},
        {{}, "编辑框替换源", true, true},
        {{}, "编辑框追加文本位置", true, false}, // the append panel never previews by itself
    };
    for (const Case& k : cases) {
        PanelState state = defaultPanelState();
        for (const auto& [name, value] : k.set)
            state.set(name, value);
        const ControlInfo* c = findControl(k.control);
        ASSERT_NE(c, nullptr) << k.control;
        EXPECT_EQ(controlInEffect(*c, state), k.inEffect) << k.control;
        EXPECT_EQ(changeStartsPreview(*c, state), k.previews) << k.control;
    }
}

TEST(ControlRules, ShownIntegerAndNoEffectReasons) {
    PanelState state = defaultPanelState();
    const ControlInfo& joiner = *findControl("编辑框头连接符");
    EXPECT_FALSE(controlShown(joiner, state));
    state.setIndex("组合框内码转换", 7);
    EXPECT_TRUE(controlShown(joiner, state));
    EXPECT_EQ(noEffectReason(joiner, panelConvert, state), "");

    const ControlInfo& source = *findControl("编辑框删除源");
    EXPECT_FALSE(takesIntegers(source, state));
    setControl(state, *findControl("单选框删除目标位置"), "1");
    EXPECT_TRUE(takesIntegers(source, state));

    // Another panel's control, a control whose switch is off; the filter acts in every run.
    EXPECT_NE(noEffectReason(*findControl("编辑框替换源"), panelNumbering, state), "");
    EXPECT_NE(noEffectReason(*findControl("选择框按属性只读"), panelReplace, state).find("选择框"), std::string::npos);
    state.set("选择框允许过滤", "1");
    EXPECT_EQ(noEffectReason(*findControl("选择框按属性"), panelReplace, state), "");
    EXPECT_EQ(radioIndex(*findControl("单选框标签转换")), 2);
}

} // namespace
} // namespace qv
