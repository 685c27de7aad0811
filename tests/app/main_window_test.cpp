// The real main window driven as a user would: load through the tree, edit a panel, rename,
// undo, drop, hide and sort columns, and come back after a restart.

#include "app_fixture.h"

#include "app/notices/busy_pane.h"
#include "app/lists/file_list_model.h"
#include "app/lists/list_view.h"
#include "app/notices/notices.h"
#include "app/panels/panel_window.h"
#include "app/notices/tip_window.h"
#include "core/codec.h"
#include "settings/settings_store.h"
#include "tasks/list_file_ops.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <map>

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// Builds `count` names of the form stem_NN.txt, numbered from 1 and zero-padded to at least two
// digits, so "photo" with 25 gives photo_01.txt … photo_25.txt and the names sort in numeric order
// up to 99. Past 99 the number simply takes more digits, as with the 2000 "row" files.
std::vector<std::string> numberedFiles(const std::string& stem, int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i) {
        char name[64];
        // snprintf writes at most 63 characters plus the terminator into the buffer, so a very
        // long stem is cut short rather than written past the array.
        std::snprintf(name, sizeof name, "%s_%02d.txt", stem.c_str(), i);
        out.push_back(name);
    }
    return out;
}

// Reads the display text of one model cell. A cell with no display data gives an invalid QVariant,
// whose toString is an empty QString; the preview checks rely on that for rows the preview leaves
// alone.
QString cell(MainWindow& w, int row, int column) {
    return w.listModel()->data(w.listModel()->index(row, column), Qt::DisplayRole).toString();
}

// Reads a stored value through the settings store and converts it with gbToQString. The tests
// compare the result with plain Qt strings such as "真" or "3", and treat a key that was never
// written as an empty string.
QString iniValue(const char* section, const char* key) {
    return gbToQString(settingsStore().readValue(section, key));
}

// Fixture for the main-window tests: on top of AppTest it adds a folder load through the tree, the
// way a user reads files, and a lookup of panel line edits by object name.
class MainWindowTest : public AppTest {
protected:
    // Selects the folder in the tree and reads it with "&4、读入文件".
    void loadThroughTree(const QString& folder) {
        // Works on the window made by start(), so it may only be called after start() in the same
        // test.
        MainWindow& w = *m_window;
        // The false keeps the selection from loading by itself; the tree test shows a plain
        // selection leaves the list empty, so the menu action below does the read.
        w.selectTreeFolder(folder, false);
        // The tree reports its folder in the converted form with a trailing slash. An ASSERT
        // inside this void helper ends only the helper, not the calling test.
        ASSERT_EQ(w.treeFolder(), diskToGb(folder.toStdString()) + "/");
        // settle() then waits for the load worker, so callers may read rows right after the helper
        // returns.
        w.action(QStringLiteral("&1、操作/&4、读入文件"))->trigger();
        settle();
    }
    // Returns null for a name the panel window does not have; every caller dereferences the result
    // at once, so only existing object names are passed.
    QLineEdit* edit(const char* name) {
        return m_window->panelWindow()->findChild<QLineEdit*>(QString::fromUtf8(name));
    }
};

// Twenty-five files are used so the list is longer than the twenty rows the live preview fills,
// and both sides of that limit can be checked.
TEST_F(MainWindowTest, LoadReplacePreviewRenameAndUndo) {
    const QString folder = makeFolder("照片", numberedFiles("photo", 25));
    MainWindow& w = start();
    loadThroughTree(folder);
    ASSERT_EQ(w.listModel()->rowCount(), 25);
    // Only the prefix is compared because the rest of the status text holds the elapsed time,
    // which changes from run to run.
    EXPECT_TRUE(w.statusText().startsWith(QStringLiteral("共载入 25 个文件\r\n总消耗 ")));
    EXPECT_EQ(w.notices()->lastBalloonTitle(), QStringLiteral("载入列表完毕"));
    // Every row is checked after a load.
    EXPECT_EQ(w.listModel()->data(w.listModel()->index(24, 0), Qt::CheckStateRole).toInt(), Qt::Checked);

    // Open the replace panel and type: the first 20 preview cells follow each keystroke.
    QTest::mouseClick(w.panelButton(panelReplace), Qt::LeftButton);
    // The panel window opens on the tab of the pressed button.
    ASSERT_TRUE(w.panelWindow()->isVisible());
    EXPECT_EQ(w.panelWindow()->tabs()->currentIndex(), panelReplace);
    // typeText sends the text one keystroke at a time, so the preview is rebuilt after each key
    // rather than once at the end.
    typeText(edit("编辑框替换源"), QStringLiteral("photo"));
    typeText(edit("编辑框替换标"), QStringLiteral("图片"));
    // Polled before the cells are read, as the other tests also do after actions that change rows.
    w.listModel()->poll();
    EXPECT_EQ(cell(w, 0, previewColumn), QStringLiteral("图片_01.txt"));
    // Row index 19 is the twentieth file, the last one the preview fills.
    EXPECT_EQ(cell(w, 19, previewColumn), QStringLiteral("图片_20.txt"));
    // Row index 20, the twenty-first file, gets no preview text.
    EXPECT_EQ(cell(w, 20, previewColumn), QString()); // row 21 is left alone

    // Rename on a worker; the files change on disk and the summary reaches the status bar.
    w.action(QStringLiteral("&1、操作/&1、开始更名"))->trigger();
    // Either the rename pane is showing, or the worker has already finished before this line runs;
    // both are accepted so that a fast run does not fail the test.
    EXPECT_TRUE(w.renamePane()->isVisible() || w.activeWorkers() == 0);
    settle();
    EXPECT_FALSE(w.renamePane()->isVisible());
    // The twenty-fifth file is renamed too, so the run itself is not held to the twenty preview
    // rows.
    EXPECT_TRUE(fs::exists(m_dir->path() / "照片" / "图片_25.txt"));
    EXPECT_FALSE(fs::exists(m_dir->path() / "照片" / "photo_01.txt"));
    // The list row follows the new name on disk.
    EXPECT_EQ(cell(w, 0, nameColumn), QStringLiteral("图片_01.txt"));
    EXPECT_TRUE(w.statusText().startsWith(QStringLiteral("更名完毕\r\n25 个文件参与执行\r\n总耗时 ")));
    EXPECT_EQ(w.notices()->lastBalloonTitle(), QStringLiteral("任务已经完成"));

    // Undo puts every name back; a second undo has nothing left.
    w.action(QStringLiteral("&1、操作/&2、撤销更名"))->trigger();
    // Undo runs on a worker as well, so the test waits before checking the disk.
    settle();
    EXPECT_TRUE(fs::exists(m_dir->path() / "照片" / "photo_01.txt"));
    EXPECT_TRUE(fs::exists(m_dir->path() / "照片" / "photo_25.txt"));
    EXPECT_EQ(cell(w, 24, nameColumn), QStringLiteral("photo_25.txt"));
    // The first undo has used up the record, so the second only reports that nothing can be
    // undone.
    w.action(QStringLiteral("&1、操作/&2、撤销更名"))->trigger();
    settle();
    EXPECT_EQ(w.notices()->lastBalloonTitle(), QStringLiteral("不能撤销"));
}

// With the run history off, reading again while an undo record exists has to ask the user first.
TEST_F(MainWindowTest, BusyWhileALoadAsksAboutTheUndoRecord) {
    const QString folder = makeFolder("busy", numberedFiles("a", 3));
    MainWindow& w = start();
    // The question comes only when the run history is switched off.
    settingsStore().writeValue("撤销", "保留历史", utf8ToGb("假"));
    loadThroughTree(folder);
    QTest::mouseClick(w.panelButton(panelReplace), Qt::LeftButton);
    typeText(edit("编辑框替换源"), QStringLiteral("a_"));
    typeText(edit("编辑框替换标"), QStringLiteral("b_"));
    w.action(QStringLiteral("&1、操作/&1、开始更名"))->trigger();
    settle();

    // Reading again would drop the undo record: the load asks first, on the GUI thread, before
    // its task begins (no worker waits on the answer).
    QString question, title;
    // whenModal runs this callback while the message box is up. The busy check shows that no task
    // has started yet, so no worker is waiting on the answer.
    whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        question = box->text();
        EXPECT_FALSE(w.fileList().tasks().busy());
        // Cancel is the choice under test: it must leave both the list and the undo record as they
        // were.
        box->button(QMessageBox::Cancel)->click();
    });
    w.action(QStringLiteral("&1、操作/&4、读入文件"))->trigger();
    settle();
    EXPECT_EQ(title, QStringLiteral("更名记录已存在！"));
    EXPECT_TRUE(question.startsWith(QStringLiteral("您之前已经执行过一次更名操作，撤销记录已存在。")));
    // The list still shows the renamed names, so the read did not happen.
    EXPECT_EQ(cell(w, 0, nameColumn), QStringLiteral("b_01.txt")); // Cancel kept list and journal
    // An undo that still works proves that Cancel kept the journal.
    w.action(QStringLiteral("&1、操作/&2、撤销更名"))->trigger();
    settle();
    EXPECT_TRUE(fs::exists(m_dir->path() / "busy" / "a_01.txt"));
}

// A dropped file becomes one row and a dropped folder another, without its contents.
TEST_F(MainWindowTest, DroppedFilesAndFoldersBecomeRows) {
    const QString folder = makeFolder("drop", {"one.txt", "two.txt"});
    makeFolder("drop/inner", {"deep.txt"});
    MainWindow& w = start();
    // The mime data is created on the heap and deleted at the end by the test, once both events
    // have been sent.
    auto* mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(folder + QStringLiteral("/one.txt")),
                   QUrl::fromLocalFile(folder + QStringLiteral("/inner"))});
    // Item views take drag and drop on their viewport, so that is where the events go.
    QWidget* target = w.listView()->viewport();
    const QPoint at = target->rect().center();
    // The enter event is sent straight to the widget; being accepted shows the view would take
    // this drag.
    QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    settle();
    // inner/deep.txt is not listed: with 遍历子目录 off, the folder counts as one row of its own.
    ASSERT_EQ(w.listModel()->rowCount(), 2); // a folder is one row while 遍历子目录 is off
    EXPECT_EQ(cell(w, 0, nameColumn), QStringLiteral("one.txt"));
    EXPECT_EQ(cell(w, 1, nameColumn), QStringLiteral("inner"));
    // The folder row has its type column filled with the folder label.
    EXPECT_EQ(cell(w, 1, typeColumn), QStringLiteral("文件夹"));
    delete mime;
}

TEST_F(MainWindowTest, ColumnsHideShowAndSort) {
    const QString folder = makeFolder("cols", {"b.txt", "c.txt", "a.txt"});
    MainWindow& w = start();
    QHeaderView* header = w.listView()->horizontalHeader();
    // The attribute column starts hidden; the size column starts shown.
    EXPECT_TRUE(header->isSectionHidden(attributeColumn)); // hidden by design
    EXPECT_FALSE(header->isSectionHidden(sizeColumn));

    // Each column is a checkable menu item under 选择列, named after the column.
    QAction* size = w.action(QStringLiteral("&2、视图/&5、选择列.../文件大小"));
    size->trigger();
    // pump lets queued updates run before the header and the stored value are checked.
    pump(50);
    EXPECT_FALSE(size->isChecked());
    EXPECT_TRUE(header->isSectionHidden(sizeColumn));
    // Toggling the item writes the choice to the settings at once, as "假" for a hidden column and
    // "真" for a shown one.
    EXPECT_EQ(iniValue("选择列", "文件大小"), QStringLiteral("假"));
    w.action(QStringLiteral("&2、视图/&5、选择列.../文件属性"))->trigger();
    pump(50);
    EXPECT_FALSE(header->isSectionHidden(attributeColumn));
    EXPECT_EQ(iniValue("选择列", "文件属性"), QStringLiteral("真"));

    // Files are loaded only after the column changes, so the sort below runs on the changed
    // header.
    loadThroughTree(folder);
    // Clicks 5 px into the name section: sectionViewportPosition gives the section's left edge in
    // viewport coordinates, and y is half the header's height.
    auto clickNameHeader = [&] {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(nameColumn) + 5, header->height() / 2));
        w.listModel()->poll();
    };
    // First click: ascending with "↓"; second click: descending with "↑".
    clickNameHeader();
    // The sort direction is shown as an arrow appended to the header text; "↓" goes with ascending
    // order.
    EXPECT_EQ(w.listModel()->headerData(nameColumn, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("文件名称↓"));
    // Loaded as b, c, a, the rows read a, b, c after the first click.
    EXPECT_EQ(cell(w, 0, nameColumn), QStringLiteral("a.txt"));
    EXPECT_EQ(cell(w, 2, nameColumn), QStringLiteral("c.txt"));
    clickNameHeader();
    EXPECT_EQ(w.listModel()->headerData(nameColumn, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("文件名称↑"));
    // The second click reverses the order, putting c.txt first.
    EXPECT_EQ(cell(w, 0, nameColumn), QStringLiteral("c.txt"));

    // The column choice comes back at the next start.
    stop();
    MainWindow& again = start();
    EXPECT_TRUE(again.listView()->horizontalHeader()->isSectionHidden(sizeColumn));
    EXPECT_FALSE(again.action(QStringLiteral("&2、视图/&5、选择列.../文件大小"))->isChecked());
    EXPECT_FALSE(again.listView()->horizontalHeader()->isSectionHidden(attributeColumn));
}

// Ctrl+A selects all rows, Ctrl+S clears the selection, and Ctrl+D inverts it.
TEST_F(MainWindowTest, KeysSelectRowsAndLabelEditsRename) {
    const QString folder = makeFolder("keys", {"a.txt", "b.txt", "c.txt"});
    MainWindow& w = start();
    loadThroughTree(folder);
    ListView* view = w.listView();
    view->setFocus();
    // The view has focus, so the shortcuts reach it.
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.fileList().selectedRows().size(), 3u);
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(w.fileList().selectedRows().empty());
    view->selectionModel()->select(w.listModel()->index(1, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // With only row 1 selected, inverting gives rows 0 and 2.
    QTest::keyClick(view, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(w.fileList().selectedRows(), (std::vector<int>{0, 2}));
    // Adding Shift must not select all: the selection stays {0, 2}.
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier); // not "select all"
    EXPECT_EQ(w.fileList().selectedRows(), (std::vector<int>{0, 2}));

    // A label edit renames on disk and the preview follows the new name; a name that exists
    // keeps the old label.
    QTest::mouseClick(w.panelButton(panelReplace), Qt::LeftButton);
    typeText(edit("编辑框替换源"), QStringLiteral(".txt"));
    typeText(edit("编辑框替换标"), QStringLiteral(".md"));
    settle();
    // The live preview shows the replacement .txt → .md.
    EXPECT_EQ(cell(w, 0, previewColumn), QStringLiteral("a.md"));
    // setData with EditRole on column 0 renames the file on disk and returns true.
    EXPECT_TRUE(w.listModel()->setData(w.listModel()->index(0, 0), QStringLiteral("甲.txt"), Qt::EditRole));
    EXPECT_TRUE(fs::exists(m_dir->path() / "keys" / "甲.txt"));
    settle();
    // The preview is rebuilt from the new name, so 甲.txt now shows as 甲.md.
    EXPECT_EQ(cell(w, 0, previewColumn), QStringLiteral("甲.md"));
    // Renaming b.txt to c.txt, which already exists, returns false, and the row keeps its old
    // name.
    EXPECT_FALSE(w.listModel()->setData(w.listModel()->index(1, 0), QStringLiteral("c.txt"), Qt::EditRole));
    w.listModel()->poll();
    EXPECT_EQ(cell(w, 1, nameColumn), QStringLiteral("b.txt"));
}

// Two thousand rows make the scroll range large enough for many values to map to the same handle
// position.
TEST_F(MainWindowTest, ListScrollBarRepaintsWhenItsHandleMovesOnly) {
    const QString folder = makeFolder("long", numberedFiles("row", 2000));
    MainWindow& w = start();
    loadThroughTree(folder);
    // qobject_cast gives null when the view's vertical bar is not a ListScrollBar, which stops the
    // test here.
    auto* bar = qobject_cast<ListScrollBar*>(w.listView()->verticalScrollBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    ASSERT_GT(bar->maximum(), 1000);
    int paints = 0;
    // Counts Paint events on the bar and returns false, so each paint still goes through.
    struct PaintCounter : QObject {
        int* count;
        explicit PaintCounter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override {
            *count += e->type() == QEvent::Paint;
            return false;
        }
    } counter(&paints);
    bar->installEventFilter(&counter);
    // Lets pending paints run, with the counter already installed.
    pump(20);

    // Row by row as a held arrow key scrolls, then to either end: the drawn handle always stands
    // where the value puts it, though most steps leave it on the same pixels.
    std::vector<int> values;
    // Values 1 to 400 step the bar row by row, as a held arrow key would; then come the maximum,
    // one below it, and 0.
    for (int v = 1; v <= 400; ++v)
        values.push_back(v);
    values.push_back(bar->maximum());
    values.push_back(bar->maximum() - 1);
    values.push_back(0);
    for (const int v : values) {
        bar->setValue(v);
        // processEvents lets a scheduled repaint happen before the drawn handle is compared.
        QCoreApplication::processEvents();
        // The handle last drawn must match the handle the current value gives, at every step and
        // not only at the end.
        ASSERT_EQ(bar->paintedHandle(), bar->handleRect()) << "value " << v;
    }
    // The jumps to either end must cause repaints. Fewer than 200 paints over 403 steps shows that
    // steps which leave the handle on the same pixels are not repainted.
    EXPECT_GT(paints, 3);
    EXPECT_LT(paints, 200);
    bar->removeEventFilter(&counter);
}

// The normal close saves every panel, and the next start fills the controls from what was saved.
TEST_F(MainWindowTest, PanelSettingsSurviveARestart) {
    MainWindow& w = start();
    QTest::mouseClick(w.panelButton(panelReplace), Qt::LeftButton);
    typeText(edit("编辑框替换源"), QStringLiteral("旧"));
    w.panelWindow()->findChild<QCheckBox*>(QStringLiteral("选择框替换区分大小写"))->click();
    // queryClose returns true when the exit goes ahead, sets the exit code to 0 and stores the
    // window rectangle.
    ASSERT_TRUE(w.queryClose()); // the normal exit saves every panel
    EXPECT_EQ(m_exitCode, 0);
    EXPECT_FALSE(iniValue("窗口尺寸", "矩形").isEmpty());
    stop();

    MainWindow& again = start();
    EXPECT_EQ(edit("编辑框替换源")->text(), QStringLiteral("旧"));
    EXPECT_TRUE(again.panelWindow()->findChild<QCheckBox*>(QStringLiteral("选择框替换区分大小写"))->isChecked());
    // The panel state holds the text in converted form, which is why the expected value goes
    // through utf8ToGb.
    EXPECT_EQ(again.panelWindow()->state().text("编辑框替换源"), utf8ToGb("旧"));
}

// A left click on the save button stores the current panel only; a right click stores every panel.
TEST_F(MainWindowTest, SaveButtonSavesTheCurrentPanelOrAll) {
    MainWindow& w = start();
    QTest::mouseClick(w.panelButton(panelRegex), Qt::LeftButton);
    typeText(edit("编辑框正则_匹配"), QStringLiteral("x+"));
    // The replace panel is chosen last, so it is the current one when the button is pressed.
    QTest::mouseClick(w.panelButton(panelReplace), Qt::LeftButton);
    typeText(edit("编辑框替换源"), QStringLiteral("q"));
    QTest::mouseClick(w.saveButton(), Qt::LeftButton); // the current panel only
    EXPECT_EQ(w.notices()->lastBalloonTitle(), QStringLiteral("保存配置 OK"));
    // The stored record of the panel holds the typed source among its comma-separated fields.
    EXPECT_TRUE(iniValue("替换配置", "全部").contains(QStringLiteral(",,,q,,,")));
    // The regex panel was edited but not saved by the left click.
    EXPECT_TRUE(iniValue("正则配置", "全部").isEmpty());
    // The right click also stores the regex panel, with its typed pattern.
    QTest::mouseClick(w.saveButton(), Qt::RightButton); // every panel
    EXPECT_TRUE(iniValue("正则配置", "全部").contains(QStringLiteral("x+")));
}

TEST_F(MainWindowTest, PanelButtonsFoldAndSwitch) {
    MainWindow& w = start();
    // Pressing another panel's button switches the tab and unchecks the button that was pressed
    // before.
    QTest::mouseClick(w.panelButton(panelDelete), Qt::LeftButton);
    EXPECT_TRUE(w.panelWindow()->isVisible());
    QTest::mouseClick(w.panelButton(panelInsert), Qt::LeftButton);
    EXPECT_TRUE(w.panelWindow()->isVisible());
    EXPECT_EQ(w.currentPanel(), panelInsert);
    EXPECT_FALSE(w.panelButton(panelDelete)->isChecked());
    // Pressing the button that is already down hides the panel window.
    QTest::mouseClick(w.panelButton(panelInsert), Qt::LeftButton); // the pressed button folds
    pump(20);
    EXPECT_FALSE(w.panelWindow()->isVisible());
    // The current panel does not change when the window folds, so the save button still knows
    // which panel to store.
    EXPECT_EQ(w.currentPanel(), panelInsert); // the tab stays for the save button
}

// Each rule's box enables that rule's controls, and the rules themselves stay disabled until 允许过滤
// is ticked.
TEST_F(MainWindowTest, FilterPanelEnablesRulesByTheirBoxes) {
    MainWindow& w = start();
    PanelWindow* p = w.panelWindow();
    auto box = [p](const char* name) { return p->findChild<QWidget*>(QString::fromUtf8(name)); };
    EXPECT_FALSE(box("选择框按通配")->isEnabled());
    static_cast<QCheckBox*>(box("选择框允许过滤"))->click();
    EXPECT_TRUE(box("选择框按通配")->isEnabled());
    EXPECT_FALSE(box("编辑框按通配元文本")->isEnabled());
    static_cast<QCheckBox*>(box("选择框按通配"))->click();
    EXPECT_TRUE(box("编辑框按通配元文本")->isEnabled());
    EXPECT_TRUE(box("选择框按通配取反")->isEnabled());
    // 忽略文件 depends on 遍历子目录 and turns on only when that box is ticked.
    EXPECT_FALSE(box("选择框拖放_忽略文件")->isEnabled());
    static_cast<QCheckBox*>(box("选择框拖放_遍历子目录"))->click();
    EXPECT_TRUE(box("选择框拖放_忽略文件")->isEnabled());
}

TEST_F(MainWindowTest, BalloonsAndTipsCarryTheirTexts) {
    MainWindow& w = start();
    // The ready balloon of the start-up, inside the window when there is no tray.
    BalloonNotice* notice = w.notices()->inWindowNotice();
    EXPECT_EQ(w.notices()->lastBalloonTitle(), QStringLiteral("已经就绪"));
    EXPECT_TRUE(w.notices()->lastBalloonText().startsWith(
        QStringLiteral("程序已处于就绪状态。您可开始更名之旅啦！\r\nVextal工作室 ")));
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->title(), QStringLiteral("已经就绪"));

    // A run over an empty list offers, in the tip window, to load files.
    w.action(QStringLiteral("&1、操作/&3、预览效果"))->trigger();
    TipWindow* tip = w.notices()->tipWindow();
    // Waits until the tip reports that it is holding before its texts are read.
    ASSERT_TRUE(waitFor([tip] { return tip->holding(); }));
    EXPECT_EQ(tip->titleText(), QStringLiteral("尚未载入文件名"));
    EXPECT_EQ(tip->bodyText(), QStringLiteral("您尚未载入待操作的文件名列表\r\n\r\n>>> 点击载入文件名到列表"));
    EXPECT_TRUE(tip->hasAction());
    EXPECT_EQ(tip->findChild<QLabel*>(QStringLiteral("标签标题"))->text(), QStringLiteral("尚未载入文件名"));
    EXPECT_TRUE(tip->isVisible());
    // The effect number the first tip came in with.
    const int first = tip->effect();

    // Panel 0 has no per-entry work.
    makeFolder("one", {"x.txt"});
    loadThroughTree(QString::fromStdString((m_dir->path() / "one").string()));
    // The load is finished and no panel has been chosen, so the run stops with a balloon.
    w.startRun(RunMode::renameMode);
    EXPECT_EQ(w.notices()->lastBalloonTitle(), QStringLiteral("尚未指定更名类型"));
    EXPECT_EQ(w.notices()->lastBalloonText(), QStringLiteral("您尚未选定控制面板里的焦点更名板块"));

    // The next tip comes in by the next effect; the close label hides it.
    w.notices()->tip(QStringLiteral("标题"), QStringLiteral("正文"));
    // Effects go round from 1 to 7: first % 7 + 1 turns 3 into 4 and 7 into 1.
    EXPECT_EQ(tip->effect(), first % 7 + 1);
    ASSERT_TRUE(waitFor([tip] { return tip->holding(); }));
    // A click on the close label hides the tip; the wait allows for it to animate away.
    QTest::mouseClick(tip->findChild<QLabel*>(QStringLiteral("标签关闭")), Qt::LeftButton);
    EXPECT_TRUE(waitFor([tip] { return !tip->isVisible(); }));
}

TEST_F(MainWindowTest, OptionsAreStoredWhenToggledAndRestored) {
    MainWindow& w = start();
    // The six scheme items act as one exclusive group: exactly one is checked, and its number is
    // stored.
    w.action(QStringLiteral("&2、视图/&7、菜单风格/&3、雅绿树林"))->trigger();
    EXPECT_EQ(w.colourScheme(), 3);
    int checked = 0;
    for (const char* c : {"&1、蓝色海洋", "&2、灰色水泥", "&3、雅绿树林", "&4、粉红女孩", "&5、青春四射", "&6、古朴纯然"})
        checked += w.action(QStringLiteral("&2、视图/&7、菜单风格/") + QString::fromUtf8(c))->isChecked();
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(iniValue("菜单风格", "配色方案"), QStringLiteral("3"));
    // Hiding the toolbar stores "假" at once.
    w.action(QStringLiteral("&2、视图/&1、显示工具"))->trigger();
    EXPECT_EQ(iniValue("工具条", "是否显示"), QStringLiteral("假"));
    // The preview button turns automatic preview off and stores that choice.
    QTest::mouseClick(w.previewButton(), Qt::LeftButton);
    EXPECT_FALSE(w.autoPreviewOn());
    EXPECT_EQ(iniValue("即时预览", "列表预览"), QStringLiteral("假"));
    w.action(QStringLiteral("&3、功能/&1、背景音乐/&1、禁止播放"))->trigger();
    // The test expects 是否播放 to be stored as "真" after 禁止播放 is triggered.
    EXPECT_EQ(iniValue("背景音乐", "是否播放"), QStringLiteral("真"));
    // stop() without queryClose: every option was stored when it was toggled, not at close.
    stop();

    MainWindow& again = start();
    EXPECT_EQ(again.colourScheme(), 3);
    EXPECT_FALSE(again.action(QStringLiteral("&2、视图/&1、显示工具"))->isChecked());
    EXPECT_FALSE(again.findChild<QToolBar*>(QStringLiteral("工具条"))->isVisible());
    EXPECT_FALSE(again.previewButton()->isChecked());
    EXPECT_TRUE(again.action(QStringLiteral("&3、功能/&1、背景音乐/&1、禁止播放"))->isChecked());
}

TEST_F(MainWindowTest, WindowRectangleFromTheSettingsFile) {
    // Left, top, width, height; a fifth piece is ignored. (The test screen is 800 x 600.)
    settingsStore().writeValue("窗口尺寸", "矩形", "40,30,700,500,99");
    MainWindow& w = start();
    // The stored 700 x 500 at (40, 30) fits the 800 x 600 test screen, so top and height come back
    // unchanged.
    EXPECT_EQ(w.geometry().top(), 30);
    EXPECT_EQ(w.height(), 500);
    stop();
    // A single piece, "3", starts the window maximised.
    settingsStore().writeValue("窗口尺寸", "矩形", "3");
    MainWindow& max = start();
    EXPECT_TRUE(max.windowState().testFlag(Qt::WindowMaximized));
    stop();
    // An empty value starts at the design size, cut down to fit the screen.
    settingsStore().writeValue("窗口尺寸", "矩形", "");
    MainWindow& design = start();
    // The design size, cut to the 800 x 600 test screen on first start.
    EXPECT_EQ(design.height(), 575);
    EXPECT_LE(design.width(), 800);
    // The whole frame, title bar included, lies inside the available area.
    EXPECT_TRUE(design.screen()->availableGeometry().contains(design.frameGeometry()));
}

// Each close stores the rectangle and each start reads it back. Five rounds would show any change
// of even one pixel per round.
TEST_F(MainWindowTest, WindowRectangleComesBackUnchangedAfterRestarts) {
    settingsStore().writeValue("窗口尺寸", "矩形", "0,50,640,420");
    QRect first;
    for (int restart = 0; restart < 5; ++restart) {
        MainWindow& w = start();
        if (restart == 0)
            first = w.geometry();
        EXPECT_EQ(w.geometry(), first) << "restart " << restart;
        EXPECT_TRUE(w.queryClose());
        stop();
    }
    EXPECT_EQ(first.top(), 50);
    // After the last close the stored value is the four numbers of the geometry, in that order and
    // joined with commas.
    EXPECT_EQ(iniValue("窗口尺寸", "矩形"), QStringLiteral("%1,%2,%3,%4")
                                                  .arg(first.left())
                                                  .arg(first.top())
                                                  .arg(first.width())
                                                  .arg(first.height()));
}

// placedOnScreen takes the stored rectangle, the screen area and a minimum top of 30.
TEST(WindowPlacement, TheTitleBarIsAlwaysOnTheScreen) {
    const QRect area(0, 0, 1000, 700);
    struct Case {
        const char* what;
        QRect stored, placed;
    };
    // Worked from the cases: a right edge at 700 + 600 = 1300 moves the left to 1000 − 600 = 400;
    // a top of 900 becomes 700 − 400 = 300; a rectangle of 1200 x 900 shrinks to 1000 x (700 − 30)
    // = 670 with its top at 30.
    const Case cases[] = {
        {"inside", {100, 100, 600, 400}, {100, 100, 600, 400}},
        {"title bar above the top", {100, 10, 600, 400}, {100, 30, 600, 400}},
        {"off to the left", {-50, 100, 600, 400}, {0, 100, 600, 400}},
        {"off to the right", {700, 100, 600, 400}, {400, 100, 600, 400}},
        {"below the bottom", {100, 900, 600, 400}, {100, 300, 600, 400}},
        {"larger than the screen", {-10, -10, 1200, 900}, {0, 30, 1000, 670}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placedOnScreen(c.stored, area, 30), c.placed) << c.what;
}

TEST_F(MainWindowTest, CommandLineFileLoadsItsFolder) {
    const QString folder = makeFolder("cmd", {"a.txt", "b.txt"});
    // A file given on the command line selects its folder in the tree and loads the whole folder,
    // so both files become rows.
    MainWindow& w = start({folder + QStringLiteral("/a.txt")});
    settle();
    EXPECT_EQ(w.treeFolder(), diskToGb(folder.toStdString()) + "/");
    EXPECT_EQ(w.listModel()->rowCount(), 2);
}

TEST_F(MainWindowTest, SeveralCommandLinePathsAreAllLoadedAndFoldersHideDotEntries) {
    const QString one = makeFolder("one", {"a.txt", ".hidden"});
    const QString two = makeFolder("two", {"b.txt", "c.txt"});
    // A folder and a single file are both loaded: the folder gives a.txt without .hidden, and the
    // file adds only b.txt, not c.txt.
    MainWindow& w = start({one, two + QStringLiteral("/b.txt")});
    settle();
    std::vector<std::string> names;
    for (int r = 0; r < w.fileList().rowCount(); ++r)
        names.push_back(w.fileList().cellText(r, nameColumn));
    EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "b.txt"}));
    stop();

    // The stored view option brings the dot entries back.
    settingsStore().storeToggle("视图", "显示隐藏文件", true);
    MainWindow& shown = start({one});
    settle();
    EXPECT_TRUE(shown.action(QStringLiteral("&2、视图/显示隐藏文件"))->isChecked());
    EXPECT_EQ(shown.fileList().rowCount(), 2);
}

TEST_F(MainWindowTest, CommandLineFolderWhoseNameIsNotUtf8IsLoaded) {
    // As a file manager passes it: the raw bytes, alone or with another path.
    const std::string odd = m_dir->path().string() + "/gb\xd6\xd0\xce\xc4";
    std::filesystem::create_directory(odd);
    // One file name inside it also holds a byte that is not valid UTF-8.
    for (const char* name : {"a.txt", "b\xff.txt"})
        std::ofstream(odd + "/" + name) << "x";
    const QString plain = makeFolder("plain", {"c.txt"});
    const struct {
        std::vector<std::string> paths;
        std::vector<std::string> names;
    } cases[] = {
        {{odd}, {"a.txt", diskToGb("b\xff.txt")}},
        {{odd + "/a.txt", QFile::encodeName(plain).toStdString()}, {"a.txt", "c.txt"}},
    };
    for (const auto& c : cases) {
        // startWithDiskPaths passes the byte strings unchanged, as a file manager does.
        MainWindow& w = startWithDiskPaths(c.paths);
        settle();
        std::vector<std::string> names;
        for (int r = 0; r < w.fileList().rowCount(); ++r)
            names.push_back(w.fileList().cellText(r, nameColumn));
        EXPECT_EQ(names, c.names) << c.paths.front();
        if (!names.empty()) {
            // In both cases row 0 comes from the odd folder, whose folder column shows the
            // converted name with a trailing slash.
            EXPECT_EQ(w.fileList().cellText(0, folderColumn), diskToGb(odd) + "/");
        }
        stop();
    }
}

// The panel's UTF-16 box and the menu item are one setting: changing either one updates the other
// and the stored value.
TEST_F(MainWindowTest, TheMp3PanelShowsTheUtf16OptionAndKeepsItWithTheMenu) {
    MainWindow& w = start();
    auto* box = w.panelWindow()->findChild<QCheckBox*>(QStringLiteral("选择框标签UTF16文本"));
    ASSERT_NE(box, nullptr);
    // The tooltip explains why the option exists.
    EXPECT_TRUE(box->toolTip().contains(QStringLiteral("乱码"))) << "the tip says why";
    QAction* item = w.action(QStringLiteral("&3、功能/&0、ID3v2文本用UTF-16"));
    EXPECT_FALSE(box->isChecked());
    box->click();
    EXPECT_TRUE(item->isChecked());
    EXPECT_EQ(iniValue("MP3标签", "UTF16文本"), QStringLiteral("真"));
    // Triggering the menu item unticks the box and stores "假".
    item->trigger();
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(iniValue("MP3标签", "UTF16文本"), QStringLiteral("假"));
}

// Starts the built program in a child process that has no display, and expects a message and exit
// code 1.
TEST(DesktopProgram, WithoutADisplayItSaysSoAndExitsOne) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removing these variables leaves Qt with no display to connect to.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    env.insert("LANG", "C.UTF-8"); // a C locale speaks English
    // LANGUAGE, LC_ALL and LC_MESSAGES would override LANG, so they are removed to keep the
    // message in English.
    env.remove("LANGUAGE");
    env.remove("LC_ALL");
    env.remove("LC_MESSAGES");
    p.setProcessEnvironment(env);
    p.start(QString(QV_BIN_DIR) + "/quorvane", {});
    // Waits up to 30 seconds for the process to end.
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 1);
    // A normal exit with code 1 and the message on stderr rules out both a crash and a silent
    // exit.
    EXPECT_TRUE(p.readAllStandardError().contains("no display")) << "a crash or a silent exit";
}

TEST_F(MainWindowTest, CloseQuestionNoKeepsRunningAndSavesNothing) {
    MainWindow& w = start();
    // Turns on the question asked before exiting.
    w.action(QStringLiteral("&3、功能/&3、退出询问"))->trigger();
    whenModal([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("您确定要退出程序吗？"));
        box->button(QMessageBox::No)->click();
    });
    // Answering No makes queryClose return false: the exit code stays at −1 and no window
    // rectangle is stored.
    EXPECT_FALSE(w.queryClose());
    EXPECT_EQ(m_exitCode, -1);
    EXPECT_TRUE(iniValue("窗口尺寸", "矩形").isEmpty());
    EXPECT_EQ(w.notices()->lastBalloonTitle(), QStringLiteral("关闭询问"));
}

TEST_F(MainWindowTest, RestoreDefaultsDeletesTheFileAndRestarts) {
    MainWindow& w = start();
    // Writes every panel, so the settings file exists before the restore.
    w.savePanels(true, true);
    ASSERT_TRUE(fs::exists(settingsStore().file()));
    // Confirms the restore question with OK.
    whenModal([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click(); });
    w.action(QStringLiteral("&3、功能/&2、还原配置"))->trigger();
    // The restore deletes the settings file and ends with exit code 0, which leads to the restart.
    EXPECT_FALSE(fs::exists(settingsStore().file()));
    EXPECT_EQ(m_exitCode, 0);
}

} // namespace
} // namespace qv::test

namespace qv::test {
namespace {

TEST_F(MainWindowTest, DeleteKeyAsksThenRemovesForGoodOrToTheTrash) {
    // The trash is placed under $XDG_DATA_HOME/Trash/files, so pointing the variable into the test
    // folder keeps deleted files out of the user's own trash.
    const fs::path dataHome = m_dir->path() / "share"; // not there yet: the trash makes it
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dataHome.string()));
    // Round one deletes for good and then turns the option on; round two starts with it stored,
    // and so sends the file to the trash.
    for (const bool toTrash : {false, true}) {
        SCOPED_TRACE(toTrash ? "to the trash" : "for good");
        const QString folder = makeFolder(toTrash ? "trash" : "del", {"keep.txt", "gone.txt"});
        MainWindow& w = start();
        QAction* option = w.action(QStringLiteral("&3、功能/删除到回收站(&T)"));
        ASSERT_NE(option, nullptr);
        // Round one starts with the option off; round two starts with it on, as stored by round
        // one.
        EXPECT_EQ(option->isChecked(), toTrash); // stored by the first round
        loadThroughTree(folder);
        ListView* view = w.listView();
        view->setFocus();
        // gone.txt sorts before keep.txt, so it is row 0, the row the Delete key acts on.
        view->setCurrentIndex(w.listModel()->index(0, 0)); // gone.txt sorts first
        ASSERT_EQ(cell(w, 0, nameColumn), QStringLiteral("gone.txt"));
        QString question;
        whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            question = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        QTest::keyClick(view, Qt::Key_Delete);
        settle();
        // The question names the target: 回收站 when moving to the trash, 永久 when deleting for good.
        EXPECT_TRUE(question.contains(toTrash ? QStringLiteral("回收站") : QStringLiteral("永久"))) << question.toStdString();
        EXPECT_FALSE(fs::exists(folder.toStdString() + "/gone.txt"));
        // The file is found in the trash folder only in the trash round.
        EXPECT_EQ(fs::exists(dataHome / "Trash" / "files" / "gone.txt"), toTrash);
        ASSERT_EQ(w.listModel()->rowCount(), 1);
        EXPECT_EQ(cell(w, 0, nameColumn), QStringLiteral("keep.txt"));
        EXPECT_TRUE(w.statusText().contains(QStringLiteral("1 个文件参与执行")));
        if (!toTrash) {
            // Triggering the option stores "真" at once, ready for the next round.
            option->trigger();
            EXPECT_EQ(iniValue("程序操作", "删除到回收站"), QStringLiteral("真"));
        }
        stop();
    }
    // isNull tells an unset variable from one set to an empty value, so the environment is put
    // back exactly as it was.
    if (oldDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldDataHome);
}

// 开始更名 and 删除文件 share the key 1 in 操作: keys typed ahead must never finish a delete, nor
// drop the undo record of a rename.
TEST_F(MainWindowTest, EnterAndEscAnswerCancelToDestructiveQuestions) {
    const QString folder = makeFolder("keys", {"a_1.txt", "a_2.txt"});
    // Without the run history a new load would drop the undo record, and asks first.
    ASSERT_TRUE(settingsStore().storeToggle("撤销", "保留历史", false));
    MainWindow& w = start();
    loadThroughTree(folder);
    // Return, Enter and Escape are each pressed on the delete question; none of them may confirm
    // the delete.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(static_cast<int>(key));
        w.listView()->setCurrentIndex(w.listModel()->index(0, 0));
        bool defaultIsCancel = false;
        whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            // The default button, which Return and Enter press, must be Cancel.
            defaultIsCancel = box->defaultButton() == box->button(QMessageBox::Cancel);
            QTest::keyClick(box, key);
        });
        w.action(QStringLiteral("&1、操作/&1、删除文件"))->trigger();
        settle();
        EXPECT_TRUE(defaultIsCancel);
        // The file is still on disk and the list still has both rows after each key.
        EXPECT_TRUE(fs::exists(folder.toStdString() + "/a_1.txt"));
        EXPECT_EQ(w.listModel()->rowCount(), 2);
    }

    QTest::mouseClick(w.panelButton(panelReplace), Qt::LeftButton);
    typeText(edit("编辑框替换源"), QStringLiteral("a_"));
    typeText(edit("编辑框替换标"), QStringLiteral("b_"));
    // Renames a_ to b_, leaving an undo record behind.
    w.startRun(RunMode::renameMode);
    settle();
    QString title;
    whenModal([&](QWidget* modal) {
        title = modal->windowTitle();
        // Return on the load question must keep the record, just as Cancel does.
        QTest::keyClick(modal, Qt::Key_Return);
    });
    w.action(QStringLiteral("&1、操作/&4、读入文件"))->trigger();
    settle();
    EXPECT_EQ(title, QStringLiteral("更名记录已存在！"));
    // An undo that restores a_1.txt shows the record was kept.
    w.action(QStringLiteral("&1、操作/&2、撤销更名"))->trigger(); // the record was kept
    settle();
    EXPECT_TRUE(fs::exists(folder.toStdString() + "/a_1.txt"));
}

TEST_F(MainWindowTest, ExtractRunHonoursTheStoredTextTypes) {
    m_dir->write("ext/page.html", "<html><title>Page Title</title></html>");
    // Stored before start(), the text types let .html files be read for their title.
    settingsStore().writeValue("提取配置", "文本类型", "txt,html");
    MainWindow& w = start();
    loadThroughTree(QString::fromStdString((m_dir->path() / "ext").string()));
    QTest::mouseClick(w.panelButton(panelExtract), Qt::LeftButton);
    w.panelWindow()->findChild<QRadioButton*>(QStringLiteral("单选框提取网页标题"))->click();
    settle();
    // The automatic preview already shows the extracted title.
    EXPECT_EQ(cell(w, 0, previewColumn), QStringLiteral("Page Title")); // the automatic preview
    w.startRun(RunMode::renameMode);
    settle();
    // The run names the file after the title itself, with no extension added.
    EXPECT_TRUE(fs::exists(m_dir->path() / "ext" / "Page Title"));
}

// Sorting by column headers and changing check marks during a long run must neither skip a file
// nor rename one twice.
TEST_F(MainWindowTest, HeaderAndCheckClicksDuringARunRenameEachFileOnce) {
    constexpr int count = 4000;
    std::vector<std::string> files;
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "f%04d.txt", i);
        files.push_back(name);
    }
    const QString folder = makeFolder("many", files);
    MainWindow& w = start();
    loadThroughTree(folder);
    ASSERT_EQ(w.listModel()->rowCount(), count);
    QTest::mouseClick(w.panelButton(panelReplace), Qt::LeftButton);
    typeText(edit("编辑框替换源"), QStringLiteral("f"));
    typeText(edit("编辑框替换标"), QStringLiteral("g_f"));

    QHeaderView* header = w.listView()->horizontalHeader();
    std::vector<int> columns;
    // Only visible columns are clicked, since hidden sections take no clicks.
    for (int column = 0; column < kColumnCount; ++column)
        if (!header->isSectionHidden(column))
            columns.push_back(column);
    const QString checks[] = {QStringLiteral("&1、操作/&5、全部选中"), QStringLiteral("&1、操作/&6、全部不选"),
                              QStringLiteral("&1、操作/&7、全部反选")};
    // A user's clicks, a few milliseconds apart, for as long as the task works; returns how many
    // landed while it was current. A task `held` (paused) goes on after the first few.
    auto clickWhileBusy = [&](bool withChecks, Task* held) {
        int landed = 0;
        // Clicks go on as long as a worker is active. At k == 4 the held task is resumed, so some
        // clicks are already queued before any entry is worked on.
        for (size_t k = 0; w.activeWorkers() > 0; ++k) {
            if (held && k == 4)
                held->resume();
            // Steps through the visible columns, one per click.
            const int column = columns[k % columns.size()];
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
            if (withChecks)
                w.action(checks[k % 3])->trigger();
            // Counts the clicks made while the task list was busy.
            landed += w.fileList().tasks().busy();
            // qWait processes events for 3 ms between clicks, roughly a user's pace.
            QTest::qWait(3);
        }
        return landed;
    };

    w.action(QStringLiteral("&1、操作/&1、开始更名"))->trigger();
    // The run takes its rows and their check marks when its worker starts; the check buttons
    // come after that, as they would from a user. The run is held before its first entry until
    // the first clicks are in, so some land mid-run however fast it is or busy the machine.
    const std::shared_ptr<Task> run = w.fileList().tasks().current();
    ASSERT_TRUE(run);
    run->pause();
    // Waits until the task reports a total of zero or more before the clicks begin.
    ASSERT_TRUE(waitFor([&] { return run->total() >= 0; }));
    EXPECT_GT(clickWhileBusy(true, run.get()), 0);
    settle();
    // All 4000 files took part, even though the clicks unchecked rows during the run.
    EXPECT_TRUE(w.statusText().startsWith(QStringLiteral("更名完毕\r\n4000 个文件参与执行\r\n"))) << w.statusText().toStdString();
    int renamed = 0;
    for (const auto& e : fs::directory_iterator(m_dir->path() / "many")) {
        const std::string name = e.path().filename().string();
        // Every name starts with g_f. A name containing g_g would mean a second rename, as
        // f0001.txt → g_f0001.txt → g_g_f0001.txt.
        EXPECT_EQ(name.rfind("g_f", 0), 0u) << name;
        EXPECT_EQ(name.find("g_g"), std::string::npos) << name;
        ++renamed;
    }
    EXPECT_EQ(renamed, count);
    // After all the sorting, each row still names a file that exists on disk.
    for (int row = 0; row < count; ++row)
        ASSERT_TRUE(fs::exists(gbToDisk(w.fileList().fullPath(row)))) << "row " << row << " names its file";

    w.action(QStringLiteral("&1、操作/&2、撤销更名"))->trigger();
    // Only header clicks during the undo; no task is held this time.
    clickWhileBusy(false, nullptr);
    settle();
    // Every original name is back on disk.
    for (const std::string& f : files)
        ASSERT_TRUE(fs::exists(m_dir->path() / "many" / f)) << f;
    for (int row = 0; row < count; ++row)
        ASSERT_TRUE(fs::exists(gbToDisk(w.fileList().fullPath(row)))) << "row " << row << " names its file";
}

// With case ignored, x.md and X.md both map to y.md; xq.md maps to yq.md, which already exists and
// has no x, so it stays; xc.md maps freely to yc.md.
TEST_F(MainWindowTest, CollisionsAreMarkedInThePreviewAndRefusedInTheRun) {
    // Case-blind x→y: x.md and X.md onto one name; xq.md onto yq.md, which stays.
    const QString folder = makeFolder("clash", {"x.md", "X.md", "xq.md", "yq.md", "xc.md"});
    MainWindow& w = start();
    loadThroughTree(folder);
    QTest::mouseClick(w.panelButton(panelReplace), Qt::LeftButton);
    QCheckBox* caseSensitive = w.panelWindow()->findChild<QCheckBox*>(QStringLiteral("选择框替换区分大小写"));
    caseSensitive->setChecked(false);
    typeText(edit("编辑框替换源"), QStringLiteral("x"));
    typeText(edit("编辑框替换标"), QStringLiteral("y"));
    settle();

    const QString same = QStringLiteral("另有项目要更名为同一名称"), taken = QStringLiteral("目标名称已被占用");
    // yc.md is included because after the run row xc.md reads yc.md, and it carries no reason.
    const std::map<QString, QString> reasons = {
        {QStringLiteral("x.md"), same}, {QStringLiteral("X.md"), same}, {QStringLiteral("xq.md"), taken},
        {QStringLiteral("yq.md"), QString()}, {QStringLiteral("xc.md"), QString()}, {QStringLiteral("yc.md"), QString()}};
    // The automatic preview marks them by a row colour and says why in the tooltip of every cell.
    auto expectMarks = [&] {
        FileListModel* model = w.listModel();
        ASSERT_EQ(model->rowCount(), 5);
        for (int row = 0; row < 5; ++row) {
            const QString name = cell(w, row, nameColumn), reason = reasons.at(name);
            for (int column : {int(nameColumn), int(previewColumn), int(folderColumn)}) {
                const QModelIndex at = model->index(row, column);
                // Only colliding rows have a background colour, and the same reason appears as the
                // tooltip of each checked column.
                EXPECT_EQ(model->data(at, Qt::BackgroundRole).isValid(), !reason.isEmpty()) << name.toStdString();
                if (!reason.isEmpty()) {
                    EXPECT_EQ(model->data(at, Qt::ToolTipRole).toString(), reason) << name.toStdString();
                }
            }
        }
    };
    expectMarks();
    EXPECT_EQ(cell(w, 2, nameColumn), QStringLiteral("xc.md"));
    // Row 2 is the one row free to be renamed.
    EXPECT_EQ(cell(w, 2, previewColumn), QStringLiteral("yc.md"));

    w.action(QStringLiteral("&1、操作/&1、开始更名"))->trigger();
    settle();
    // The marks are still the same after the run.
    expectMarks();
    const fs::path dir = m_dir->path() / "clash";
    // The three colliding files are left as they were, xc.md is renamed to yc.md, and y.md is
    // never created.
    for (const char* kept : {"x.md", "X.md", "xq.md", "yq.md", "yc.md"})
        EXPECT_TRUE(fs::exists(dir / kept)) << kept;
    EXPECT_FALSE(fs::exists(dir / "y.md"));
    TipWindow* tip = w.notices()->tipWindow();
    EXPECT_EQ(tip->titleText(), QStringLiteral("操作失败！"));
    // The failure tip counts the three refused items.
    EXPECT_TRUE(tip->bodyText().startsWith(QStringLiteral("有 3 个项目无法更名！"))) << tip->bodyText().toStdString();
    // A refused item is listed with its source, its target and its reason.
    EXPECT_TRUE(tip->bodyText().contains(QStringLiteral("【xq.md】更改到【yq.md】（目标名称已被占用）")))
        << tip->bodyText().toStdString();
}

TEST_F(MainWindowTest, ImportedListFileBecomesRows) {
    const QString folder = makeFolder("imp", {"a.txt", "b.txt"});
    // The list file uses CRLF line ends and names one file that does not exist.
    const std::string list = folder.toStdString() + "/b.txt\r\n" + folder.toStdString() + "/missing.txt\r\n";
    m_dir->write("list.txt", list);
    MainWindow& w = start();
    w.importList(QString::fromStdString((m_dir->path() / "list.txt").string()));
    settle();
    // The missing path gives no row; only b.txt is listed.
    ASSERT_EQ(w.listModel()->rowCount(), 1);
    EXPECT_EQ(cell(w, 0, nameColumn), QStringLiteral("b.txt"));
}

} // namespace
} // namespace qv::test

namespace qv::test {
namespace {

// By default only a double click on a tree folder loads it; with single-click input, selecting the
// folder is enough.
TEST_F(MainWindowTest, TreeLoadsOnDoubleClickOrOnSelectionWithSingleClickInput) {
    const QString first = makeFolder("一", {"a.txt"});
    const QString second = makeFolder("二", {"b.txt", "c.txt"});
    MainWindow& w = start();
    QTreeView* tree = w.tree();
    w.selectTreeFolder(first, false);
    settle();
    EXPECT_EQ(w.listModel()->rowCount(), 0); // selecting alone does not load
    // Waits for the tree to receive its folders, so the current item has a position on screen.
    pump(300); // the tree's folders arrive from a worker
    tree->scrollTo(tree->currentIndex());
    QSignalSpy doubleClicks(tree, &QTreeView::doubleClicked);
    const QRect rect = tree->visualRect(tree->currentIndex());
    // 8 px from the row's left edge falls on the folder name; the centre of a wide row might fall
    // on empty space.
    const QPoint item(rect.left() + 8, rect.center().y()); // the name starts there; the row may be wider
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, item);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, item);
    // One click followed by a double click gives exactly one doubleClicked signal.
    EXPECT_EQ(doubleClicks.count(), 1);
    settle();
    EXPECT_EQ(w.listModel()->rowCount(), 1);

    w.action(QStringLiteral("&2、视图/&9、鼠标输入/&1、单击输入"))->trigger();
    // The input choice is stored as soon as it is triggered.
    EXPECT_EQ(iniValue("鼠标输入", "单击输入"), QStringLiteral("真"));
    w.selectTreeFolder(second, true);
    settle();
    // Two rows rather than three, because the list is cleared before each read.
    EXPECT_EQ(w.listModel()->rowCount(), 2); // 读入列表前清空 is on by design
}

} // namespace
} // namespace qv::test
