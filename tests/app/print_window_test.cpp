// The print setup window driven as a user would: its pages and controls, the formula windows,
// the checks before a preview with their pages and focus, and the preview itself.

#include "app_fixture.h"

#include "app/lists/file_list_model.h"
#include "app/printing/print_setup_window.h"
#include "core/codec.h"
#include "print/print_settings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>

namespace qv::test {
namespace {

// The title and text of the last message box that `answerMessage` answered.
struct Seen {
    QString title;
    QString text;
};

// Answers the next message box with `button` and records it.
void answerMessage(Seen& seen, QMessageBox::StandardButton button = QMessageBox::Ok) {
    // The handler runs when the next modal window opens, so it must be set up before the click
    // that opens it. `seen` is captured by reference and must outlive that click.
    whenModal([&seen, button](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr) << w->objectName().toStdString();
        seen = {box->windowTitle(), box->text()};
        box->button(button)->click();
    });
}

// Opens the main window and its print setup window the way a user would.
class PrintWindowTest : public AppTest {
protected:
    // Adds `rows` rows named 文件1.txt, 文件2.txt… with sizes 1, 2…; the first `checked` of them are
    // checked. It then opens the print setup window from the menu and finds it by object name.
    PrintSetupWindow& open(int rows = 0, int checked = 0) {
        MainWindow& w = start();
        for (int i = 1; i <= rows; ++i) {
            FileEntry e;
            e.cells[nameColumn] = gb("文件" + std::to_string(i) + ".txt");
            e.cells[sizeColumn] = std::to_string(i);
            e.checked = i <= checked;
            w.fileList().addRow(e);
        }
        w.listModel()->poll();
        w.action(QStringLiteral("&3、功能/&1、列表操作/&4、打印列表"))->trigger();
        pump(50);
        auto* window = w.findChild<PrintSetupWindow*>(QStringLiteral("PrintSetupWindow"));
        EXPECT_NE(window, nullptr);
        return *window;
    }
    template <class T>
    T* child(QWidget& window, const char* name) {
        T* found = window.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Presses the named push button of `window`.
    void click(QWidget& window, const char* button) { child<QPushButton>(window, button)->click(); }
};

// Checks the setup window's pages, the defaults it opens with, and which controls switch others
// on.
TEST_F(PrintWindowTest, OpensWithItsPagesDefaultsAndControlRules) {
    PrintSetupWindow& win = open();
    EXPECT_EQ(win.windowTitle(), QStringLiteral("打印预览设置"));
    QTabWidget* tabs = child<QTabWidget>(win, "选择夹1");
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("基本设置"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("行列设置"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("统计/颜色"));
    EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>(win, "标题"));
    EXPECT_EQ(child<QComboBox>(win, "纸张")->currentText(), QStringLiteral("A4纸(210x297毫米)"));
    EXPECT_EQ(child<QComboBox>(win, "页号位置")->currentText(), QStringLiteral("无页号"));
    EXPECT_EQ(child<QLineEdit>(win, "字体大小")->text(), QStringLiteral("30"));
    EXPECT_TRUE(child<QCheckBox>(win, "保存配置")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(win, "默认色")->isChecked());
    EXPECT_EQ(child<QRadioButton>(win, "自配色")->text(), QStringLiteral("自带配色"));
    // The call is made only for its check that each named radio box exists.
    for (const char* name : {"线型1", "类别2", "线型3", "线型4", "纸张方向0", "纸张方向1", "打合计", "不打合计"})
        child<QRadioButton>(win, name);

    QListWidget* print = child<QListWidget>(win, "显示列表框");
    QListWidget* stats = child<QListWidget>(win, "统计列表框");
    ASSERT_EQ(print->count(), 9);
    EXPECT_EQ(print->item(0)->text(), QStringLiteral("文件名称"));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(print->item(i)->checkState(), Qt::Checked);
    EXPECT_EQ(stats->count(), 9);
    // The statistic list stays disabled until 打统计 is chosen.
    EXPECT_FALSE(stats->isEnabled()); // only with 打统计
    EXPECT_FALSE(child<QPushButton>(win, "奇行色")->isEnabled());

    child<QRadioButton>(win, "自定义行")->setChecked(true);
    // 自定义行 enables the odd-row colour but not the odd-column one.
    EXPECT_TRUE(child<QPushButton>(win, "奇行色")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(win, "奇列色")->isEnabled());
    child<QRadioButton>(win, "打统计")->setChecked(true);
    EXPECT_TRUE(stats->isEnabled());

    // The statistic list follows the checked print columns each time its page is shown.
    print->item(1)->setCheckState(Qt::Unchecked);
    // Showing page 2 rebuilds the statistic list from the checked print columns: 9 less the one
    // unchecked gives 8.
    tabs->setCurrentIndex(2);
    EXPECT_EQ(stats->count(), 8);
    child<QCheckBox>(win, "统计列全选")->click();
    EXPECT_EQ(stats->item(7)->checkState(), Qt::Checked);
    // 打印列全选 unchecks every print column.
    child<QCheckBox>(win, "打印列全选")->click();
    EXPECT_EQ(print->item(0)->checkState(), Qt::Unchecked);
    win.close();
}

// Each check before a preview shows its message, then moves to the page holding the faulty field
// and, where tested, focuses it. The checks run in this order: statistic places, new-column
// places, header bars.
TEST_F(PrintWindowTest, ChecksInOrderWithPagesAndFocusThenStores) {
    PrintSetupWindow& win = open(2, 2);
    QTabWidget* tabs = child<QTabWidget>(win, "选择夹1");
    child<QRadioButton>(win, "打统计")->setChecked(true);
    child<QLineEdit>(win, "统计行保留位数")->setText("4");
    child<QLineEdit>(win, "新增列保留位数")->setText("9");
    child<QLineEdit>(win, "页眉")->setText("a|b|c|d|e");
    child<QLineEdit>(win, "标题")->setText(QStringLiteral("清单"));
    Seen seen;
    answerMessage(seen);
    click(win, "打印预览");
    EXPECT_EQ(seen.title, QStringLiteral("提示"));
    // 4 lies outside the allowed range of -3 to 3.
    EXPECT_EQ(seen.text, QStringLiteral("统计行保留位数的设置范围为-3到3之间！"));
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(win.focusWidget(), child<QLineEdit>(win, "统计行保留位数"));

    child<QLineEdit>(win, "统计行保留位数")->setText("-3");
    answerMessage(seen);
    click(win, "打印预览");
    EXPECT_EQ(seen.text, QStringLiteral("新增列保留位数的设置范围为-3到3之间！"));
    EXPECT_EQ(tabs->currentIndex(), 1);

    child<QLineEdit>(win, "新增列保留位数")->setText("0");
    answerMessage(seen);
    click(win, "打印预览");
    EXPECT_EQ(seen.text, QStringLiteral("页眉中设置的“|”不能多于3个！"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(win.focusWidget(), child<QLineEdit>(win, "页眉"));
    // Nothing is stored while these early checks fail.
    EXPECT_FALSE(std::filesystem::exists(m_dir->path() / ".config/Quorvane/打印配置.txt"));

    // Three bars pass; the settings are stored before the column checks fail.
    child<QLineEdit>(win, "页眉")->setText("a|b|c|d");
    child<QCheckBox>(win, "打印列全选")->click();
    answerMessage(seen);
    click(win, "打印预览");
    EXPECT_EQ(seen.text, QStringLiteral("没有选择要进行打印的列！"));
    EXPECT_EQ(tabs->currentIndex(), 1);
    PrintSettings stored;
    ASSERT_TRUE(loadPrintConfig(printConfigFile(), stored));
    EXPECT_EQ(stored.title, gb("清单"));
    EXPECT_EQ(stored.header, "a|b|c|d");

    // With one print column checked again, the next failing check is the empty statistic column
    // choice, shown on page 2.
    child<QListWidget>(win, "显示列表框")->item(0)->setCheckState(Qt::Checked);
    tabs->setCurrentIndex(0);
    answerMessage(seen);
    click(win, "打印预览");
    EXPECT_EQ(seen.text, QStringLiteral("没有选择要进行统计的列！"));
    EXPECT_EQ(tabs->currentIndex(), 2);
    win.close();
}

TEST_F(PrintWindowTest, FormulaWindowsAddEditAndRemove) {
    PrintSetupWindow& win = open();
    // Answers the formula window: fills it, presses 确定, and answers any message it shows.
    auto fillFormula = [&](const QString& name, const QString& formula, Seen* message) {
        whenModal([=, this](QWidget* w) {
            child<QLineEdit>(*w, "新列名编辑框")->setText(name);
            QLineEdit* f = child<QLineEdit>(*w, "公式编辑框");
            f->setText(formula);
            if (message)
                answerMessage(*message);
            child<QPushButton>(*w, "确定")->click();
            if (message) {
                waitFor([w] { return QApplication::activeModalWidget() == w; });
                child<QPushButton>(*w, "取消")->click();
            }
        });
    };
    Seen seen;
    // A new column may not reuse a print column's name.
    fillFormula(QStringLiteral("文件名称"), QStringLiteral("[文件大小]*2"), &seen);
    click(win, "添加");
    EXPECT_EQ(seen.title, QStringLiteral("错误"));
    EXPECT_EQ(seen.text, QStringLiteral("存在同名列！"));

    // A formula ending in an operator is refused.
    fillFormula(QStringLiteral("两倍"), QStringLiteral("[文件大小]*"), &seen);
    click(win, "添加");
    EXPECT_EQ(seen.title, QStringLiteral("提示"));
    EXPECT_EQ(seen.text, QStringLiteral("公式设置有误！"));

    // The column combo appends a reference at the caret.
    whenModal([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("公式设置"));
        child<QLineEdit>(*w, "新列名编辑框")->setText(QStringLiteral("两倍"));
        QComboBox* columns = child<QComboBox>(*w, "列内容");
        columns->setCurrentIndex(2);
        // Only user interaction makes a QComboBox emit `activated`, so the signal is emitted by
        // hand after choosing index 2.
        emit columns->activated(2);
        QLineEdit* f = child<QLineEdit>(*w, "公式编辑框");
        EXPECT_EQ(f->text(), QStringLiteral("[文件大小]"));
        // The reference is inserted at the caret, and the caret ends up after it.
        EXPECT_EQ(f->cursorPosition(), f->text().size());
        f->setText(f->text() + "*2");
        child<QPushButton>(*w, "确定")->click();
    });
    click(win, "添加");
    QTreeWidget* list = child<QTreeWidget>(win, "自定义列表框");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("[文件大小]*2"));
    child<QTabWidget>(win, "选择夹1")->setCurrentIndex(2);
    QListWidget* stats = child<QListWidget>(win, "统计列表框");
    // A new formula column appears last in the statistic list.
    EXPECT_EQ(stats->item(stats->count() - 1)->text(), QStringLiteral("两倍"));

    // Removing with nothing selected says so; with a selection the column goes everywhere.
    list->clearSelection();
    answerMessage(seen);
    win.removeFormula();
    EXPECT_EQ(seen.text, QStringLiteral("没有选择任何要删除的列名！"));
    list->setCurrentItem(list->topLevelItem(0));
    // Editing keeps its own name; a print column's name is refused with the title 警告.
    fillFormula(QStringLiteral("文件大小"), QStringLiteral("1"), &seen);
    win.editFormula();
    EXPECT_EQ(seen.title, QStringLiteral("警告"));
    whenModal([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("修改公式设置"));
        child<QLineEdit>(*w, "公式编辑框")->setText(QStringLiteral("([文件大小]+1)/2"));
        child<QPushButton>(*w, "确定")->click();
    });
    win.editFormula();
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("([文件大小]+1)/2"));
    win.removeFormula();
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_TRUE(stats->findItems(QStringLiteral("两倍"), Qt::MatchExactly).isEmpty());
    EXPECT_TRUE(win.settings().formulas.empty());
    win.close();
}

// 30 rows with the first 20 checked: the table holds only the checked rows. The preview opener is
// replaced so the built table and layout can be inspected.
TEST_F(PrintWindowTest, PreviewBuildsTheCheckedRowsOnAWorker) {
    PrintSetupWindow& win = open(30, 20);
    // With 保存配置 off, no config file is written even though all checks pass.
    child<QCheckBox>(win, "保存配置")->setChecked(false);
    child<QCheckBox>(win, "打印列全选")->click();
    QListWidget* print = child<QListWidget>(win, "显示列表框");
    print->item(0)->setCheckState(Qt::Checked);
    print->item(2)->setCheckState(Qt::Checked);
    child<QCheckBox>(win, "序号")->setChecked(true);
    child<QRadioButton>(win, "打合计")->setChecked(true);
    int rows = -1;
    size_t pages = 0;
    std::string total;
    win.setPreviewOpener([&](const ReportTable& t, const PageLayout& layout) {
        rows = t.dataRowCount;
        pages = layout.pages.size();
        // With 打合计 chosen, the last row's first cell holds the total line.
        total = t.rows.back().cells[0];
    });
    // The window deletes itself once the preview is built; `win` must not be used after that, so
    // the QPointer tracks when it is gone.
    QPointer<PrintSetupWindow> alive(&win);
    click(win, "打印预览");
    EXPECT_FALSE(win.isVisible());
    ASSERT_TRUE(waitFor([&] { return rows >= 0; }));
    EXPECT_EQ(rows, 20);
    EXPECT_EQ(pages, 1u);
    EXPECT_EQ(total, gb(" 合计共 20 条记录"));
    EXPECT_FALSE(std::filesystem::exists(m_dir->path() / ".config/Quorvane/打印配置.txt"));
    EXPECT_TRUE(waitFor([&] { return alive.isNull(); })); // the setup window closes
}

TEST_F(PrintWindowTest, RealPreviewDialogAndTheWidthQuestion) {
    PrintSetupWindow& win = open(3, 3);
    // The narrow paper makes the question about column width appear; 取消 returns to the setup
    // window on page 0.
    child<QComboBox>(win, "纸张")->setCurrentIndex(7); // 97 mm wide: nine columns do not fit
    QSignalSpy finished(&win, &PrintSetupWindow::reportFinished);
    Seen seen;
    answerMessage(seen, QMessageBox::Cancel);
    click(win, "打印预览");
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1; }));
    EXPECT_EQ(seen.title, QStringLiteral("询问"));
    EXPECT_EQ(seen.text, QStringLiteral("列宽超过了设定纸张的宽度，确定将进行缩放打印，取消重新设置合适的纸张！"));
    EXPECT_TRUE(win.isVisible()); // back for another paper
    EXPECT_EQ(child<QTabWidget>(win, "选择夹1")->currentIndex(), 0);

    // OK scales the table; the preview window is the print system's own, titled 打印预览.
    QString previewTitle;
    int previewPages = 0;
    answerMessage(seen, QMessageBox::Ok);
    // Every 50 ms the timer looks for a print preview dialog as the active modal widget. It
    // records the dialog's title and page count and then rejects it, so the test can go on.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        previewTitle = dialog->windowTitle();
        if (auto* pages = dialog->findChild<QPrintPreviewWidget*>())
            previewPages = pages->pageCount();
        dialog->reject();
    });
    poll.start(50);
    click(win, "打印预览");
    // A real preview can be slow, so the wait is allowed 15 seconds.
    ASSERT_TRUE(waitFor([&] { return finished.count() == 2; }, 15000));
    EXPECT_EQ(previewTitle, QStringLiteral("打印预览"));
    EXPECT_EQ(previewPages, 1);
}

} // namespace
} // namespace qv::test
