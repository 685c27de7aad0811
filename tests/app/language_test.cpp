// The desktop program in each language: menus, panels and notices speak it, while every object
// name and menu path stays the Simplified Chinese key the code and the settings use; layouts
// grow with the longer texts instead of cutting them.

#include "app_fixture.h"

#include "app/main/qt_translations.h"
#include "app/notices/notices.h"
#include "app/panels/panel_window.h"
#include "core/translate.h"
#include "engine/pipeline.h"
#include "settings/settings_store.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace qv::test {
namespace {

class Languages : public AppTest {
protected:
    void TearDown() override {
        AppTest::TearDown();
        installProgramTranslation(UiLanguage::simplified);
    }
};

// Visible labels and buttons that do not show their whole text, as "objectName: text".
QStringList cutTexts(const QWidget* root) {
    QStringList cut;
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root) || w->width() <= 0)
            continue;
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(w); label && !label->wordWrap() && label->pixmap().isNull())
            text = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            text = button->text();
        if (text.isEmpty())
            continue;
        // Narrower than the text, or (partly) outside the widget that holds it.
        if (w->width() < w->minimumSizeHint().width() ||
            (w->parentWidget() && !w->parentWidget()->rect().contains(w->geometry())))
            cut << w->objectName() + QStringLiteral(": ") + text;
    }
    return cut;
}

TEST_F(Languages, WindowsSpeakTheLanguageAndKeepTheirKeys) {
    const struct {
        UiLanguage language;
        const char* renameItem;
        const char* replaceTab;
        const char* caseBox; // the caption of 选择框替换区分大小写
    } cases[] = {
        {UiLanguage::english, "&1. Rename", "2.Replace", "Match case   Replacements (below 1: all):"},
        {UiLanguage::traditional, "&1、開始重新命名", "2.替換", "區分大小寫   替換次數(小1替換全部)："},
        {UiLanguage::simplified, "&1、开始更名", "2.替换", "区分大小写   替换次数(小1替换全部)："},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(languageSetting(c.language));
        ASSERT_TRUE(installProgramTranslation(c.language));
        MainWindow& w = start();
        QAction* rename = w.action(QStringLiteral("&1、操作/&1、开始更名"));
        ASSERT_NE(rename, nullptr) << "menu paths stay the keys";
        EXPECT_EQ(rename->text(), QString::fromUtf8(c.renameItem));
        EXPECT_EQ(rename->objectName(), QStringLiteral("&1、开始更名"));
        // A panel built from the control table: captions translated, object names kept.
        QTest::mouseClick(w.panelButton(panelReplace), Qt::LeftButton);
        auto* tabs = w.panelWindow()->findChild<QTabWidget*>(QStringLiteral("选择夹"));
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->tabText(panelReplace), QString::fromUtf8(c.replaceTab));
        auto* caseBox = w.panelWindow()->findChild<QCheckBox*>(QStringLiteral("选择框替换区分大小写"));
        ASSERT_NE(caseBox, nullptr);
        EXPECT_EQ(caseBox->text().remove(QLatin1Char('&')), QString::fromUtf8(c.caseBox));
        // Every panel, every caption whole.
        for (int panel = 0; panel < kPanelCount; ++panel) {
            QTest::mouseClick(w.panelButton(panel), Qt::LeftButton);
            pump(20);
            EXPECT_EQ(cutTexts(&w).join(QStringLiteral("; ")).toStdString(), "") << "panel " << panel;
        }
        stop();
    }
}

TEST_F(Languages, TheHelpMenuStoresTheChoiceForTheNextStart) {
    const QString menu = QStringLiteral("&4、信息/&3、界面语言/");
    MainWindow* w = &start();
    ASSERT_NE(w->action(menu + QStringLiteral("English")), nullptr);
    EXPECT_TRUE(w->action(menu + QStringLiteral("跟随系统"))->isChecked()) << "nothing stored: the system's language";
    // Each language is named in its own words, whatever the language of the window.
    EXPECT_EQ(w->action(menu + QStringLiteral("繁體中文"))->text(), QStringLiteral("繁體中文"));
    w->action(menu + QStringLiteral("English"))->trigger();
    EXPECT_EQ(settingsStore().readOption("界面", "语言"), "en");
    EXPECT_EQ(w->notices()->lastBalloonText(), QStringLiteral("新的界面语言在程序下次启动时生效。"));
    // Applied at the next start: this window keeps its language; the next one shows the choice.
    EXPECT_EQ(w->action(QStringLiteral("&1、操作/&1、开始更名"))->text(), QStringLiteral("&1、开始更名"));
    stop();
    w = &start();
    EXPECT_TRUE(w->action(menu + QStringLiteral("English"))->isChecked());
    w->action(menu + QStringLiteral("跟随系统"))->trigger();
    EXPECT_EQ(settingsStore().readOption("界面", "语言"), "");
    stop();
}

} // namespace
} // namespace qv::test
