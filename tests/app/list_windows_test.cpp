// Find and export from the main window: the menu items open the windows, a search steps from
// match to match in each mode, and the export writes the form stored by its window.

#include "app_fixture.h"

#include "app/lists/file_list_model.h"
#include "app/lists/list_windows.h"
#include "app/panels/lyrics_window.h"
#include "app/previews/content_preview.h"
#include "app/panels/panel_window.h"
#include "engine/tag_panel.h"
#include "app/notices/notices.h"
#include "core/codec.h"
#include "tasks/list_find.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <fstream>
#include <sstream>

namespace qv::test {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class ListWindowsTest : public AppTest {
protected:
    MainWindow& startWith(const std::vector<std::string>& files) {
        const QString folder = makeFolder("list", files);
        MainWindow& w = start();
        QStringList paths;
        for (const std::string& f : files)
            paths << folder + QLatin1Char('/') + QString::fromStdString(f);
        w.dropPaths(paths);
        settle();
        EXPECT_EQ(w.listModel()->rowCount(), int(files.size()));
        return w;
    }
    template <typename T>
    T* in(QWidget* window, const char* name) {
        T* w = window->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Runs one search through the button and waits for it.
    void findOnce(MainWindow& w) {
        QTest::mouseClick(in<QPushButton>(w.findWindow(), "按钮查找"), Qt::LeftButton);
        settle();
    }
};

TEST_F(ListWindowsTest, FindStepsFromMatchToMatchInEachMode) {
    MainWindow& w = startWith({"a1.txt", "b.txt", "a2.txt", "abc.txt", "ABC.txt"});
    QAction* find = w.action(QStringLiteral("&2、视图/&6、查找表项/&1、查找..."));
    QAction* next = w.action(QStringLiteral("&2、视图/&6、查找表项/&2、下一个"));
    ASSERT_TRUE(find && next);
    EXPECT_EQ(next->shortcut(), QKeySequence(Qt::Key_F3));
    find->trigger();
    FindWindow* f = w.findWindow();
    ASSERT_TRUE(f && f->isVisible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("查找表项"));
    QLineEdit* text = in<QLineEdit>(f, "编辑框查找字符串");

    // Empty search text.
    findOnce(w);
    EXPECT_EQ(w.notices()->lastBalloonText(), QStringLiteral("查找源字符串不能为空"));

    struct Case {
        const char* mode;
        QString pattern;
        const char* box; // the mode's check box, or nullptr for plain text
        bool fuzzy;
        std::vector<int> rows; // the 1-based rows found one after the other
    };
    const Case cases[] = {
        {"plain, whole cell and case exact", QStringLiteral("abc.txt"), nullptr, false, {4}},
        {"plain, anywhere", QStringLiteral("a"), nullptr, true, {1, 3, 4, 5}},
        {"wildcard", QStringLiteral("a?.txt"), "选择框应用通配符", false, {1, 3}},
        {"regex", QStringLiteral("^a\\d"), "选择框应用正则", true, {1, 3}},
    };
    for (const Case& c : cases) {
        in<QCheckBox>(f, "选择框应用通配符")->setChecked(false);
        in<QCheckBox>(f, "选择框应用正则")->setChecked(false);
        if (c.box)
            in<QCheckBox>(f, c.box)->setChecked(true);
        in<QCheckBox>(f, "选择框模糊匹配")->setChecked(c.fuzzy);
        text->setText(c.pattern); // an edit starts again at the first row
        EXPECT_EQ(w.fileList().lastFoundRow().load(), 0);
        for (size_t i = 0; i < c.rows.size(); ++i) {
            if (i == 0)
                findOnce(w);
            else {
                next->trigger(); // F3: the next match
                settle();
            }
            EXPECT_EQ(w.fileList().lastFoundRow().load(), c.rows[i]) << c.mode << " step " << i;
            EXPECT_EQ(w.fileList().selectedRows(), std::vector<int>{c.rows[i] - 1}) << c.mode;
        }
        next->trigger();
        settle();
        EXPECT_EQ(w.fileList().lastFoundRow().load(), 0) << c.mode;
        EXPECT_EQ(w.notices()->lastBalloonTitle(), QStringLiteral("找不到")) << c.mode;
    }

    // Wildcard and regex exclude each other; Enter in the search box searches.
    in<QCheckBox>(f, "选择框应用通配符")->setChecked(true);
    in<QCheckBox>(f, "选择框应用正则")->setChecked(true);
    EXPECT_FALSE(in<QCheckBox>(f, "选择框应用通配符")->isChecked());
    in<QCheckBox>(f, "选择框应用正则")->setChecked(false);
    text->setText(QStringLiteral("b.txt"));
    QTest::keyClick(text, Qt::Key_Return);
    settle();
    EXPECT_EQ(w.fileList().lastFoundRow().load(), 2);

    // The menu item hides the window again; "下一个" with nothing found opens it.
    find->trigger();
    EXPECT_FALSE(f->isVisible());
    text->setText(QStringLiteral("zzz"));
    next->trigger();
    EXPECT_TRUE(f->isVisible());
}

TEST_F(ListWindowsTest, ExportWritesTheStoredForm) {
    MainWindow& w = startWith({"a.txt", "b.txt"});
    w.action(QStringLiteral("&3、功能/&1、列表操作/&2、导出配置..."))->trigger();
    ExportConfigWindow* config = w.exportConfigWindow();
    ASSERT_TRUE(config && config->isVisible());
    EXPECT_EQ(config->windowTitle(), QStringLiteral("配置导出参数"));
    EXPECT_TRUE(in<QRadioButton>(config, "单选框全部")->isChecked());
    EXPECT_TRUE(in<QRadioButton>(config, "单选框完整路径")->isChecked());

    const fs::path out = m_dir->path() / "导出.txt";
    const QString outPath = QString::fromStdString(out.string());
    in<QPushButton>(config, "按钮立即导出"); // exists; the dialog path is the menu's
    w.exportListNow(outPath);
    settle();
    const std::string folder = diskToGb((m_dir->path() / "list").string());
    EXPECT_EQ(readAll(out), folder + "/a.txt\r\n" + folder + "/b.txt");
    EXPECT_EQ(w.notices()->lastBalloonText(), QStringLiteral("导出成功"));

    // A template, stored with 应用, is what the next export writes.
    in<QRadioButton>(config, "单选框自由组合")->setChecked(true);
    in<QLineEdit>(config, "编辑框导出组合")->setText(QStringLiteral("#1 - 名"));
    QTest::mouseClick(in<QPushButton>(config, "按钮确定"), Qt::LeftButton);
    EXPECT_FALSE(config->isVisible());
    EXPECT_EQ(w.notices()->lastBalloonTitle(), QStringLiteral("已保存"));
    w.exportListNow(outPath);
    settle();
    EXPECT_EQ(readAll(out), "a.txt - " + utf8ToGb("名") + "\r\nb.txt - " + utf8ToGb("名"));

    // Reopened, the window shows the stored template.
    w.action(QStringLiteral("&3、功能/&1、列表操作/&2、导出配置..."))->trigger();
    EXPECT_TRUE(in<QRadioButton>(config, "单选框自由组合")->isChecked());
    EXPECT_EQ(in<QLineEdit>(config, "编辑框导出组合")->text(), QStringLiteral("#1 - 名"));

    // GBK is the default encoding; UTF-8, once stored, writes UTF-8 with LF.
    EXPECT_TRUE(in<QRadioButton>(config, "单选框导出GBK")->isChecked());
    in<QRadioButton>(config, "单选框导出UTF8")->setChecked(true);
    QTest::mouseClick(in<QPushButton>(config, "按钮确定"), Qt::LeftButton);
    w.exportListNow(outPath);
    settle();
    EXPECT_EQ(readAll(out), "a.txt - 名\nb.txt - 名");
}

TEST_F(ListWindowsTest, ExportOfAnEmptyListSaysSo) {
    MainWindow& w = start();
    w.action(QStringLiteral("&3、功能/&1、列表操作/&1、导出列表"))->trigger();
    EXPECT_EQ(w.notices()->lastBalloonTitle(), QStringLiteral("无数据"));
}

TEST_F(ListWindowsTest, LyricsAreSavedAndEdited) {
    MainWindow& w = startWith({"song.mp3", "notes.txt"});
    QAction* extract = w.action(QStringLiteral("&3、功能/&7、提取歌词..."));
    ASSERT_NE(extract, nullptr);
    extract->trigger();
    EXPECT_EQ(w.notices()->lastBalloonTitle(), QStringLiteral("没有选定文件"));

    // The lyrics the preview last read are written byte for byte.
    const std::string lyrics = utf8ToGb("第一行\r\n第二行");
    w.contentPreview()->setLyrics(lyrics);
    w.fileList().setSelected(0, true);
    const fs::path out = m_dir->path() / "歌词.txt";
    w.extractLyrics(QString::fromStdString(out.string()));
    EXPECT_EQ(readAll(out), lyrics);
    EXPECT_EQ(w.notices()->lastBalloonTitle(), QStringLiteral("保存歌词"));
    EXPECT_TRUE(w.notices()->lastBalloonText().startsWith(QStringLiteral("写出成功")));

    // Without lyrics a text file is not music.
    w.contentPreview()->setLyrics({});
    w.fileList().setSelected(0, false);
    w.fileList().setSelected(1, true);
    extract->trigger();
    EXPECT_EQ(w.notices()->lastBalloonText(), QStringLiteral("这不是一个MP3音乐文件！"));

    // A press on the checked 歌词 box opens the editor with the slot's text; 确定 copies it back.
    PanelWindow* panels = w.panelWindow();
    auto* box = in<QCheckBox>(panels, "选择框标签8");
    auto* slot = in<QLineEdit>(panels, "编辑框标签8");
    box->setEnabled(true);
    box->setChecked(true);
    slot->setText(QStringLiteral("旧\r\n词"));
    bool opened = false;
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<LyricsEditWindow*>(modal);
        ASSERT_NE(dialog, nullptr);
        opened = true;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("编辑“歌词”标签信息"));
        auto* edit = dialog->findChild<QPlainTextEdit*>(QStringLiteral("编辑框歌词"));
        EXPECT_EQ(edit->toPlainText(), QStringLiteral("旧\n词"));
        edit->setPlainText(QStringLiteral("新\n词"));
        dialog->findChild<QPushButton*>(QStringLiteral("按钮确定"))->click();
    });
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2)); // on the caption
    EXPECT_TRUE(opened);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(slot->text(), QStringLiteral("新\r\n词"));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));

    // A click on the tick box itself unticks it, with no editor.
    QStyleOptionButton option;
    option.initFrom(box);
    const QPoint tick = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
    opened = false;
    whenModal([&](QWidget* modal) {
        opened = true;
        modal->close();
    }, 300);
    QTest::mouseClick(box, Qt::LeftButton, {}, tick);
    pump(400);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(box->isChecked());
}

} // namespace
} // namespace qv::test
