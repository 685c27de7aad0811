// The 组合 panel and the 方案 menu in the real main window: steps added, opened, switched off,
// previewed with their tip, run and undone once; a preset saved in the window and run by the CLI.

#include "app_fixture.h"

#include "app/dialogs/preset_window.h"
#include "app/lists/file_list_model.h"
#include "app/notices/notices.h"
#include "app/notices/tip_window.h"
#include "app/panels/panel_window.h"
#include "core/codec.h"
#include "engine/steps.h"
#include "settings/presets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <filesystem>

namespace qv::test {
namespace {

namespace fs = std::filesystem;

class StepsWindowTest : public AppTest {
protected:
    template <typename T = QWidget>
    T* control(const char* name) {
        T* w = m_window->panelWindow()->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString cell(int row, int column, int role = Qt::DisplayRole) {
        m_window->listModel()->poll();
        return m_window->listModel()->data(m_window->listModel()->index(row, column), role).toString();
    }
    // The window on a folder of IMG_1.JPG and IMG_2.JPG, with two steps: IMG_ → 照片_, and the
    // extension in lower case.
    MainWindow& startWithTwoSteps() {
        m_folder = makeFolder("相册", {"IMG_1.JPG", "IMG_2.JPG"});
        MainWindow& w = start();
        w.selectTreeFolder(m_folder, false);
        w.action(QStringLiteral("&1、操作/&4、读入文件"))->trigger();
        settle();
        QTest::mouseClick(w.panelButton(panelReplace), Qt::LeftButton);
        typeText(control("编辑框替换源"), QStringLiteral("IMG_"));
        typeText(control("编辑框替换标"), QStringLiteral("照片_"));
        QTest::mouseClick(w.panelButton(panelConvert), Qt::LeftButton);
        control<QRadioButton>("单选框转换扩展名")->click();
        control<QComboBox>("组合框字母大小写")->setCurrentIndex(2);
        QTest::mouseClick(w.panelButton(panelSteps), Qt::LeftButton);
        for (int panel : {panelReplace, panelConvert}) {
            control<QComboBox>("组合框组合步骤面板")->setCurrentIndex(panel - 1);
            control<QPushButton>("按钮组合添加步骤")->click();
        }
        settle();
        return w;
    }
    QString m_folder;
};

TEST_F(StepsWindowTest, StepsAreAddedOpenedSwitchedOffPreviewedRunAndUndoneOnce) {
    MainWindow& w = startWithTwoSteps();
    auto* list = control<QListWidget>("列表框组合步骤");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(cell(0, previewColumn), QStringLiteral("照片_1.jpg"));
    EXPECT_EQ(cell(0, previewColumn, Qt::ToolTipRole), QStringLiteral("1.替换 → 照片_1.JPG\n2.转换 → 照片_1.jpg"));

    // Opened, the step shows in its panel; the change goes back to the step, and the panel
    // gets its own settings again when 组合 is shown.
    list->setCurrentRow(0);
    control<QPushButton>("按钮组合打开步骤")->click();
    EXPECT_EQ(w.panelWindow()->currentPanel(), panelReplace);
    EXPECT_TRUE(w.panelButton(panelReplace)->isChecked());
    control<QLineEdit>("编辑框替换标")->clear();
    typeText(control("编辑框替换标"), QStringLiteral("旅行_"));
    QTest::mouseClick(w.panelButton(panelSteps), Qt::LeftButton);
    EXPECT_EQ(readSteps(w.panelWindow()->state())[0].settings.text("编辑框替换标"), utf8ToGb("旅行_"));
    EXPECT_EQ(w.panelWindow()->state().text("编辑框替换标"), utf8ToGb("照片_"));
    settle();
    EXPECT_EQ(cell(0, previewColumn), QStringLiteral("旅行_1.jpg"));

    // Switched off, the first step is skipped; moved down, it would come after the other.
    list->item(0)->setCheckState(Qt::Unchecked);
    settle();
    EXPECT_EQ(cell(0, previewColumn), QStringLiteral("IMG_1.jpg"));
    list->item(0)->setCheckState(Qt::Checked);
    list->setCurrentRow(0);
    control<QPushButton>("按钮组合下移")->click();
    EXPECT_EQ(readSteps(w.panelWindow()->state())[0].panel, panelConvert);

    w.startRun(RunMode::renameMode);
    settle();
    const fs::path folder(m_folder.toStdString());
    EXPECT_TRUE(fs::exists(folder / "旅行_1.jpg"));
    EXPECT_TRUE(fs::exists(folder / "旅行_2.jpg"));
    w.undoLastRun();
    settle();
    EXPECT_TRUE(fs::exists(folder / "IMG_1.JPG"));
    EXPECT_TRUE(fs::exists(folder / "IMG_2.JPG"));

    // A panel acting on files says it must come last.
    control<QComboBox>("组合框组合步骤面板")->setCurrentIndex(panelAttributes - 1);
    control<QPushButton>("按钮组合添加步骤")->click();
    list->setCurrentRow(2);
    control<QPushButton>("按钮组合上移")->click();
    EXPECT_TRUE(control<QLabel>("标签组合提示")->text().contains(QStringLiteral("只能作为最后一步")));
    control<QPushButton>("按钮组合移除")->click();
    EXPECT_TRUE(control<QLabel>("标签组合提示")->text().isEmpty());
}

TEST_F(StepsWindowTest, APresetSavedInTheWindowGivesTheCliTheSameNames) {
    MainWindow& w = startWithTwoSteps();
    ASSERT_TRUE(w.savePresetNamed(QStringLiteral("相册整理")));
    const QString windowName = cell(1, previewColumn);
    EXPECT_EQ(windowName, QStringLiteral("照片_2.jpg"));

    QProcess cli;
    cli.start(QStringLiteral(QV_BIN_DIR "/quorvane-cli"), {QStringLiteral("--preset"), QStringLiteral("相册整理"), m_folder});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(cli.readAllStandardOutput()),
              QStringLiteral("IMG_1.JPG\t照片_1.jpg\nIMG_2.JPG\t") + windowName + QStringLiteral("\n"));

    // Loaded back after the window's own settings changed, it brings the list back and shows 组合.
    w.panelWindow()->removeStep(0);
    w.panelWindow()->removeStep(0);
    QTest::mouseClick(w.panelButton(panelReplace), Qt::LeftButton);
    ASSERT_TRUE(w.loadPresetFile(QString::fromStdString(findPreset("相册整理").string())));
    EXPECT_EQ(w.panelWindow()->currentPanel(), panelSteps);
    EXPECT_EQ(control<QListWidget>("列表框组合步骤")->count(), 2);
}

TEST_F(StepsWindowTest, PresetMenuSavesOverOnlyAfterAQuestionAndManagerDeletesAfterOne) {
    MainWindow& w = start();
    QTest::mouseClick(w.panelButton(panelReplace), Qt::LeftButton);
    ASSERT_TRUE(w.savePresetNamed(QStringLiteral("甲")));
    ASSERT_NE(w.menu(QStringLiteral("方案(&P)")), nullptr);
    // Saving over a preset asks; the question defaults to 取消.
    bool defaultIsCancel = false;
    whenModal([&](QWidget* box) {
        auto* question = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(question, nullptr);
        defaultIsCancel = question->defaultButton() == question->button(QMessageBox::Cancel);
        question->reject();
    });
    EXPECT_FALSE(w.savePresetNamed(QStringLiteral("甲")));
    EXPECT_TRUE(defaultIsCancel);

    w.showPresetManager();
    PresetWindow* manager = w.presetWindow();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->list()->count(), 1);
    manager->list()->setCurrentRow(0);
    defaultIsCancel = false;
    whenModal([&](QWidget* box) {
        auto* question = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(question, nullptr);
        defaultIsCancel = question->defaultButton() == question->button(QMessageBox::Cancel);
        QTest::keyClick(question, Qt::Key_Return); // the default: nothing deleted
    });
    EXPECT_FALSE(manager->removeSelected());
    EXPECT_TRUE(defaultIsCancel);
    EXPECT_FALSE(findPreset("甲").empty());
    EXPECT_TRUE(manager->renameSelected(QStringLiteral("乙")));
    EXPECT_FALSE(findPreset("乙").empty());
    EXPECT_TRUE(manager->removeSelected(false));
    EXPECT_EQ(manager->list()->count(), 0);

    // A preset of another version loads, and the window lists what it skipped.
    const fs::path future = m_dir->path() / "future.ini";
    {
        std::FILE* f = std::fopen(future.c_str(), "wb");
        const std::string text = utf8ToGb("[方案]\r\n面板=替换\r\n[替换配置]\r\n全部=真,,,假,,,假,,,a,,,b\r\n以后的键=1\r\n");
        ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), f), text.size());
        std::fclose(f);
    }
    ASSERT_TRUE(w.loadPresetFile(QString::fromStdString(future.string())));
    EXPECT_EQ(w.panelWindow()->state().text("编辑框替换源"), "a");
    EXPECT_TRUE(w.notices()->tipWindow()->bodyText().contains(QStringLiteral("[替换配置] 以后的键")));
}

} // namespace
} // namespace qv::test
