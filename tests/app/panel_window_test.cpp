// The panel window's own rules: which changes start the automatic preview, and the controls that
// other controls switch on, off or around.

#include "app_fixture.h"

#include "app/notices/notices.h"
#include "app/panels/panel_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>

namespace qv::test {
namespace {

// Each test gets a fresh temporary folder and a host widget that parents both the notice centre
// and the panel window. Destroying `m_host` therefore also deletes `m_notices` and `m_panels`, so
// those two stay plain pointers.
class PanelWindowTest : public ::testing::Test {
protected:
    // The notice centre is built before the panel window because the panel window's constructor
    // takes it.
    void SetUp() override {
        m_dir = std::make_unique<TempDir>();
        m_host = std::make_unique<QWidget>();
        m_notices = new NoticeCenter(m_host.get());
        m_panels = new PanelWindow(m_notices, m_host.get());
    }
    template <typename T = QWidget>
    T* control(const char* name) {
        // Controls are found by object name anywhere under the panel window. A missing name is
        // recorded as a failure with that name, and null is returned.
        T* w = m_panels->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    std::unique_ptr<TempDir> m_dir;
    std::unique_ptr<QWidget> m_host;
    NoticeCenter* m_notices = nullptr;
    PanelWindow* m_panels = nullptr;
};

TEST_F(PanelWindowTest, ChangesStartThePreviewExceptWhereThePanelsSayNot) {
    // Counts each emission of `autoPreviewWanted`; the loop clears it before every case.
    QSignalSpy previews(m_panels, &PanelWindow::autoPreviewWanted);
    struct Case {
        const char* what;
        std::function<void()> act;
        int previews;
    };
    // The cases run in order on one panel window and depend on each other. The replacement counts
    // only because the pattern was typed just before it, and the minute box counts only after the
    // row's own box was switched on.
    const Case cases[] = {
        {"a scope radio box", [&] { control<QRadioButton>("单选框替换主名")->click(); }, 1},
        {"the delete panel's target mode", [&] { control<QRadioButton>("单选框删除目标位置")->click(); }, 0},
        {"a tag operation", [&] { control<QRadioButton>("单选框标签写入")->click(); }, 0},
        {"a tag version", [&] { control<QRadioButton>("单选框版本1")->click(); }, 1},
        {"pinyin back to 文件名", [&] {
             control<QRadioButton>("单选框拼音主名")->click();
             // Clicking 主名 may itself want a preview, so the spy is cleared again. That way only
             // the switch back to 文件名 is counted, and it must give 0.
             previews.clear();
             control<QRadioButton>("单选框拼音文件名")->click();
         }, 0},
        {"a pattern without a replacement", [&] { typeText(control("编辑框正则_匹配"), QStringLiteral("a")); }, 0},
        {"the replacement once both are there", [&] { typeText(control("编辑框正则_替换"), QStringLiteral("b")); }, 1},
        {"a time box of a row that is off", [&] { typeText(control("编辑框创建时间_小时"), QStringLiteral("9")); }, 0},
        {"the row's own box", [&] { control<QCheckBox>("选择框修改创建时间")->click(); }, 1},
        {"a time box of a row that is on", [&] { typeText(control("编辑框创建时间_分钟"), QStringLiteral("5")); }, 1},
        {"the filter panel", [&] { control<QCheckBox>("选择框允许过滤")->click(); }, 0},
        {"the append panel", [&] { typeText(control("编辑框追加文本位置"), QStringLiteral("3")); }, 0},
        {"the meta-variable switch", [&] { control<QCheckBox>("选择框启用元变量")->click(); }, 0},
        {"a numbering field", [&] { typeText(control("编辑框数字起始值"), QStringLiteral("0")); }, 1},
    };
    for (const Case& c : cases) {
        previews.clear();
        c.act();
        EXPECT_EQ(previews.count(), c.previews) << c.what;
    }
    // The values went into the state all the same.
    EXPECT_EQ(m_panels->state().text("编辑框正则_匹配"), "a");
    // The two delete-target radio boxes are one choice: after the position mode was clicked, it is
    // set and the string mode is not.
    EXPECT_TRUE(m_panels->state().flag("单选框删除目标位置"));
    EXPECT_FALSE(m_panels->state().flag("单选框删除目标字符串"));
}

TEST_F(PanelWindowTest, ControlsFollowTheirSwitches) {
    // Tag operations show their page; version 1 has no slots 3, 4, 8, 11, 12 and 13.
    control<QRadioButton>("单选框标签复制")->click();
    // Choosing the copy operation brings up the fourth tag page (index 3).
    EXPECT_EQ(control<QTabWidget>("选择夹标签")->currentIndex(), 3);
    EXPECT_TRUE(control("选择框标签3")->isEnabled());
    control<QRadioButton>("单选框版本1")->click();
    for (const char* name : {"选择框标签3", "编辑框标签8", "超级按钮标签13"})
        EXPECT_FALSE(control(name)->isEnabled()) << name;
    EXPECT_TRUE(control("选择框标签5")->isEnabled());
    // A placeholder button adds to the read expression.
    control<QWidget>("超级按钮标签2")->metaObject()->invokeMethod(control("超级按钮标签2"), "click");
    EXPECT_EQ(control<QLineEdit>("编辑框标签读出表达式")->text(), QStringLiteral("#2"));

    // The joiners of the convert panel show only for code conversion item 7.
    m_panels->setCurrentPanel(4);
    m_host->show();
    EXPECT_FALSE(control("外形框连接符")->isVisible());
    control<QComboBox>("组合框内码转换")->setCurrentIndex(7);
    EXPECT_TRUE(control("外形框连接符")->isVisible());

    // A position in the delete panel is a whole number.
    control<QRadioButton>("单选框删除目标位置")->click();
    auto* source = control<QLineEdit>("编辑框删除源");
    // In position mode the source box keeps only digits, so typing "2x" leaves "2".
    typeText(source, QStringLiteral("2x"));
    EXPECT_EQ(source->text(), QStringLiteral("2"));
    control<QRadioButton>("单选框删除目标字符串")->click();
    // In string mode the typed "x" is added after the "2" already there, giving "2x".
    typeText(source, QStringLiteral("x"));
    EXPECT_EQ(source->text(), QStringLiteral("2x"));
}

TEST_F(PanelWindowTest, ALoadedGroupMayEndWithNoRadioBoxChecked) {
    // The tag copy modes start with none chosen; setting the chosen one off leaves none again.
    m_panels->setValue("单选框交换标签", "1");
    EXPECT_TRUE(control<QRadioButton>("单选框交换标签")->isChecked());
    m_panels->setValue("单选框交换标签", "0");
    // After the chosen box is set to "0", none of the four copy modes is checked.
    for (const char* name : {"单选框版本1到版本2", "单选框版本2到版本1", "单选框交换标签", "单选框互补标签"})
        EXPECT_FALSE(control<QRadioButton>(name)->isChecked()) << name;
}

} // namespace
} // namespace qv::test

namespace qv::test {
namespace {

TEST_F(PanelWindowTest, NotesLabelsAndCentredNumberBoxes) {
    bool timeNote = false, pathLabel = false;
    // Both texts must appear on some label of the panel window; any number of other labels may be
    // there too.
    for (QLabel* label : m_panels->findChildren<QLabel*>()) {
        timeNote |= label->text() == QStringLiteral("说明：只修改勾选的时间项目；时间部分为空的保留原值");
        pathLabel |= label->text() == QStringLiteral("到该目录下");
    }
    EXPECT_TRUE(timeNote);
    EXPECT_TRUE(pathLabel);
    for (const char* box : {"编辑框替换次数", "编辑框插入位置", "编辑框分割参数"})
        EXPECT_EQ(control<QLineEdit>(box)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << box;
}

} // namespace
} // namespace qv::test
