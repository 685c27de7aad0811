// Pictures for the documentation: run under a real X server (scripts/screenshots.sh) with
// QV_SCREENSHOT_DIR set; skipped otherwise.

#include "app_fixture.h"

#include "app/lists/file_list_model.h"
#include "app/main/qt_translations.h"
#include "core/translate.h"
#include "app/lists/list_windows.h"
#include "app/notices/notices.h"
#include "app/previews/content_preview.h"
#include "app/lists/list_view.h"
#include "app/panels/panel_window.h"
#include "app/previews/preview_window.h"
#include "app/printing/print_setup_window.h"
#include "app/dialogs/run_history_window.h"
#include "app/notices/tip_window.h"
#include "core/codec.h"
#include "core/run_control.h"
#include "engine/pipeline.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QScreen>
#include <QPalette>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <filesystem>

namespace qv::test {
namespace {

// Fixture for the picture tests. It skips unless an output folder is given and the platform is
// xcb, and it adds a file suffix, an optional home folder and an optional dark palette on top of
// AppTest.
class Screenshots : public AppTest {
protected:
    void SetUp() override {
        m_out = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        // The skip comes before AppTest::SetUp(), so a skipped test sets up nothing.
        if (m_out.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "set QV_SCREENSHOT_DIR and run under an X server";
        AppTest::SetUp();
        // Variants: QV_SCREENSHOT_SUFFIX names them ("_dark", "_2x"); QV_SCREENSHOT_DARK paints a
        // dark palette, as a dark desktop theme gives it.
        m_suffix = qEnvironmentVariable("QV_SCREENSHOT_SUFFIX");
        const QString home = qEnvironmentVariable("QV_SCREENSHOT_HOME");
        // Without QV_SCREENSHOT_HOME, the pictured folders go under the test's own temporary
        // directory.
        m_home = home.isEmpty() ? m_dir->path() : std::filesystem::path(home.toStdString());
        if (qEnvironmentVariableIsSet("QV_SCREENSHOT_DARK")) {
            // The Fusion style draws with the application palette, so the dark palette set next
            // shows in every widget.
            QApplication::setStyle(QStringLiteral("Fusion"));
            QApplication::setPalette(darkPalette());
        }
    }
    // A pictured folder holding `files` (one byte each), made afresh. It stands in the user-like
    // folder the script gives (QV_SCREENSHOT_HOME), so the folder tree shows a user's folders
    // rather than the test's temporary ones.
    QString picturedFolder(const std::string& name, const std::vector<std::string>& files) {
        const std::filesystem::path folder = m_home / name;
        // Cleared first so files left from an earlier run never show up in the list.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (const std::string& f : files)
            writeFile(folder / f, "x");
        return QString::fromStdString(folder.string());
    }
    // Writes the bytes as given, with no encoding step. An ASSERT inside this void helper only
    // returns from the helper; the calling test goes on.
    static void writeFile(const std::filesystem::path& path, const std::string& bytes) {
        QFile file(QString::fromStdString(path.string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
    }
    // The window at its pictured place with `folder` read into the list.
    MainWindow& startOnFolder(const QString& folder) {
        MainWindow& w = start();
        w.setGeometry(40, 40, 1000, 660);
        w.selectTreeFolder(folder, false);
        w.action(QStringLiteral("&1、操作/&4、读入文件"))->trigger();
        settle();
        w.notices()->inWindowNotice()->hide();
        return w;
    }
    // The whole screen, cut to `area`.
    void capture(const QString& name, const QRect& area0) {
        // Lets pending paints reach the screen before the grab.
        pump(300);
        QString file = m_out + QLatin1Char('/') + name;
        // Inserts the suffix before the four-character extension: main_window.png with "_dark"
        // becomes main_window_dark.png.
        file.insert(file.size() - 4, m_suffix);
        // Screen pixels: at a scale factor the logical rectangle covers more of them.
        const qreal scale = qApp->devicePixelRatio();
        // At scale 2, an area of 1000 x 660 at (40, 40) becomes 2000 x 1320 at (80, 80).
        const QRect area((QPointF(area0.topLeft()) * scale).toPoint(), (QSizeF(area0.size()) * scale).toSize());
        const QString crop = QStringLiteral("%1x%2+%3+%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y());
        // ImageMagick's import grabs the root window and crops it to WxH+X+Y. Any nonzero exit
        // fails the test.
        ASSERT_EQ(QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                               QStringLiteral("-crop"), crop, file}),
                  0);
    }
    // Folder the pictures are written to, from QV_SCREENSHOT_DIR.
    QString m_out;
    // Inserted into each picture name; empty when no variant is set.
    QString m_suffix;
    // Parent of every pictured folder.
    std::filesystem::path m_home;
};

TEST_F(Screenshots, MainWindowWithReplacePanelAndTipWindow) {
    std::vector<std::string> files;
    const char* places[] = {"西湖", "黄山", "鼓浪屿", "丽江", "桂林"};
    for (int i = 1; i <= 32; ++i) {
        char name[80];
        // The day is 1 + i % 28, so it stays within 01..28. The place cycles through the five
        // names, and the three-digit counter keeps names distinct. For example, i = 1 gives
        // IMG_20240402_ with places[1] and _001.jpg.
        std::snprintf(name, sizeof name, "IMG_202404%02d_%s_%03d.jpg", 1 + i % 28, places[i % 5], i);
        files.push_back(name);
    }
    files.push_back("行程安排.txt");
    files.push_back("预算.xlsx");
    const QString folder = picturedFolder("春游相册", files);
    MainWindow& w = startOnFolder(folder);

    QTest::mouseClick(w.panelButton(panelReplace), Qt::LeftButton);
    auto* from = w.panelWindow()->findChild<QLineEdit*>(QStringLiteral("编辑框替换源"));
    auto* to = w.panelWindow()->findChild<QLineEdit*>(QStringLiteral("编辑框替换标"));
    typeText(from, QStringLiteral("IMG_"));
    typeText(to, QStringLiteral("春游_"));
    w.listModel()->poll();
    pump(200);
    // The whole window frame, with the replace panel filled in.
    capture(QStringLiteral("main_window.png"), w.frameGeometry());

    // Emits the label's linkActivated signal directly, with an empty link, instead of clicking the
    // label. The panel switch follows, and the test then waits up to 8 s for the tip window to
    // hold.
    w.panelWindow()->findChild<QLabel*>(QStringLiteral("超级链接框1"))->linkActivated(QString());
    QTest::mouseClick(w.panelButton(panelFilter), Qt::LeftButton);
    TipWindow* tip = w.notices()->tipWindow();
    ASSERT_TRUE(waitFor([tip] { return tip->holding(); }, 8000));
    // 12 px of margin on each side keeps the tip window's edge and shadow in the picture.
    capture(QStringLiteral("tip_window.png"), tip->frameGeometry().adjusted(-12, -12, 12, 12));
}

TEST_F(Screenshots, RecoveryNoticeAndRunHistory) {
    const QString folder = picturedFolder("旅行照片", {"DSC_0001.jpg", "DSC_0002.jpg", "DSC_0003.jpg", "DSC_0004.jpg"});
    // Converts the folder to the GB encoding and adds a trailing slash; the record paths below are
    // built by appending names to it.
    const std::string gbFolder = diskToGb(folder.toStdString()) + "/";
    // A run cut off by a power cut an hour ago: its journal was never closed.
    {
        RunHistory history;
        JournalWriter writer;
        std::string id, error;
        // Start time one hour back: the current epoch milliseconds minus 3,600,000.
        ASSERT_TRUE(history.createJournal(writer, {epochMs() - 3600 * 1000, utf8ToGb("递增"), gbFolder, "quorvane"}, id, error));
        std::vector<JournalRecord> records;
        for (int i = 1; i <= 3; ++i)
            records.emplace_back(NameRecord{0, gbFolder + "照片_" + std::to_string(i) + ".jpg", "DSC_000" + std::to_string(i) + ".jpg", {}});
        ASSERT_TRUE(writer.writeAhead(1, records, {}, &error));
        // Marks sequence numbers 1 to 3 completed, then writes ahead at 4 with no records.
        for (uint64_t seq = 1; seq <= 3; ++seq)
            writer.completed(seq, {});
        ASSERT_TRUE(writer.writeAhead(4, {}, {}, &error));
    }
    // The journal is already on disk here, so this start shows the recovery box.
    MainWindow& w = startOnFolder(folder);
    auto* box = w.findChild<QMessageBox*>(QStringLiteral("恢复提示"));
    ASSERT_NE(box, nullptr);
    pump(200);
    capture(QStringLiteral("recovery_notice.png"), box->frameGeometry().adjusted(-8, -8, 8, 8));
    // Dismisses the box through its other named button, leaving the journal's run un-undone,
    // before the new run below.
    box->findChild<QPushButton*>(QStringLiteral("按钮恢复保留"))->click();

    QTest::mouseClick(w.panelButton(panelReplace), Qt::LeftButton);
    typeText(w.panelWindow()->findChild<QLineEdit*>(QStringLiteral("编辑框替换源")), QStringLiteral("DSC_"));
    typeText(w.panelWindow()->findChild<QLineEdit*>(QStringLiteral("编辑框替换标")), QStringLiteral("旅行_"));
    w.action(QStringLiteral("&1、操作/&1、开始更名"))->trigger();
    settle();
    w.showRunHistory();
    RunHistoryWindow* history = w.runHistoryWindow();
    // Placed 60 px right of and 80 px below the main window's top-left corner, so the picture's
    // framing does not depend on where the window manager put it.
    history->move(w.frameGeometry().topLeft() + QPoint(60, 80));
    pump(200);
    capture(QStringLiteral("run_history.png"), history->frameGeometry().adjusted(-8, -8, 8, 8));
}

TEST_F(Screenshots, StepsPanelAndPresetMenu) {
    const QString folder = picturedFolder("毕业旅行", {"IMG_0412.JPG", "IMG_0413.JPG", "IMG_0415.JPG", "IMG_0420.JPG",
                                                        "IMG_0421.JPG", "IMG_0433.JPG"});
    MainWindow& w = startOnFolder(folder);
    PanelWindow* panels = w.panelWindow();
    const auto edit = [panels](const char* name) { return panels->findChild<QLineEdit*>(QString::fromUtf8(name)); };
    QTest::mouseClick(w.panelButton(panelReplace), Qt::LeftButton);
    typeText(edit("编辑框替换源"), QStringLiteral("IMG_"));
    typeText(edit("编辑框替换标"), QStringLiteral("毕业旅行_"));
    // Each panel's settings are added as a step after being filled in, so the steps run replace
    // first, then convert.
    panels->addStep(panelReplace);
    QTest::mouseClick(w.panelButton(panelConvert), Qt::LeftButton);
    panels->findChild<QRadioButton*>(QStringLiteral("单选框转换扩展名"))->click();
    // Index 2 of the case combo box; the picture shows whichever choice sits there.
    panels->findChild<QComboBox*>(QStringLiteral("组合框字母大小写"))->setCurrentIndex(2);
    panels->addStep(panelConvert);
    QTest::mouseClick(w.panelButton(panelSteps), Qt::LeftButton);
    w.autoPreview();
    w.listModel()->poll();
    pump(200);
    capture(QStringLiteral("steps_panel.png"), w.frameGeometry());

    // Three presets saved so the load submenu has entries to show; false is passed as the second
    // argument.
    for (const char* name : {"毕业旅行照片", "歌曲按专辑编号", "下载文件名修复"})
        ASSERT_TRUE(w.savePresetNamed(QString::fromUtf8(name), false));
    QMenu* menu = w.menu(QStringLiteral("方案(&P)"));
    ASSERT_NE(menu, nullptr);
    // The menu's title rectangle on the bar. The menu pops up under its bottom-left corner.
    const QRect bar = w.menuBar()->actionGeometry(menu->menuAction());
    menu->popup(w.menuBar()->mapToGlobal(bar.bottomLeft()));
    pump(200);
    QMenu* load = w.menu(QStringLiteral("方案(&P)/载入方案(&L)"));
    // Making the load item active highlights it, and the submenu pops up at that item's top-right
    // corner beside it.
    menu->setActiveAction(load->menuAction());
    load->popup(menu->mapToGlobal(menu->actionGeometry(load->menuAction()).topRight()));
    pump(300);
    // The menu's own title on the bar belongs in the picture too.
    const QRect title(w.menuBar()->mapToGlobal(bar.topLeft()), bar.size());
    capture(QStringLiteral("preset_menu.png"),
            menu->frameGeometry().united(load->frameGeometry()).united(title).adjusted(-8, -8, 8, 8));
    // Closes both popups so they do not stay open after the test.
    load->hide();
    menu->hide();
}

TEST_F(Screenshots, PrintSetupWindow) {
    MainWindow& w = start();
    w.setGeometry(40, 40, 1000, 660);
    w.action(QStringLiteral("&3、功能/&1、列表操作/&4、打印列表"))->trigger();
    // A short pump lets the print setup window appear before it is looked up by object name.
    pump(50);
    auto* window = w.findChild<PrintSetupWindow*>(QStringLiteral("PrintSetupWindow"));
    ASSERT_NE(window, nullptr);
    // The options of the report pictured beside it (docs/print_report.png).
    PrintSettings s;
    s.title = utf8ToGb("文件清单");
    s.header = utf8ToGb("左边|中间|右边");
    s.pageNumbers = PageNumberPosition::bottomCentre;
    s.printColumns = {nameColumn};
    s.sequenceColumn = true;
    s.formulas.push_back({utf8ToGb("两倍"), utf8ToGb("[序号]*2")});
    // Fills the window from the settings; the strings are converted to GB first.
    window->applySettings(s);
    window->move(80, 80);
    // The picture always shows the first tab, whatever tab was last open.
    window->tabs()->setCurrentIndex(0);
    capture(QStringLiteral("print_setup_window.png"), window->frameGeometry());
}

TEST_F(Screenshots, MetaInputFindAndExport) {
    const QString folder = picturedFolder("歌曲", {"晴天.mp3", "七里香.mp3", "稻香.mp3", "夜曲.mp3", "简介.txt"});
    MainWindow& w = startOnFolder(folder);

    QTest::mouseClick(w.panelButton(panelReplace), Qt::LeftButton);
    auto* to = w.panelWindow()->findChild<QLineEdit*>(QStringLiteral("编辑框替换标"));
    to->setFocus();
    // Focus first, so the typed text goes into the target edit while the picture is taken. Escape
    // afterwards closes whatever the typing opened.
    typeText(to, QStringLiteral("[f"));
    pump(200);
    capture(QStringLiteral("meta_input.png"), w.frameGeometry());
    QTest::keyClick(to, Qt::Key_Escape);

    w.action(QStringLiteral("&2、视图/&6、查找表项/&1、查找..."))->trigger();
    FindWindow* find = w.findWindow();
    find->move(120, 160);
    find->findChild<QLineEdit*>(QStringLiteral("编辑框查找字符串"))->setText(QStringLiteral("香"));
    // Set through the property system, so the check box's concrete widget type need not be known.
    find->findChild<QWidget*>(QStringLiteral("选择框模糊匹配"))->setProperty("checked", true);
    pump(200);
    capture(QStringLiteral("find_window.png"), find->frameGeometry().adjusted(-2, -2, 2, 2));
    find->hide();

    w.action(QStringLiteral("&3、功能/&1、列表操作/&2、导出配置..."))->trigger();
    QWidget* config = w.exportConfigWindow();
    config->move(120, 160);
    pump(200);
    capture(QStringLiteral("export_window.png"), config->frameGeometry().adjusted(-2, -2, 2, 2));
}

TEST_F(Screenshots, PreviewWindowWithPictureAndText) {
    const QString folder = picturedFolder("西湖", {});
    // A picture of our own: a lake under hills at dusk.
    QImage picture(960, 640, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, 400);
    sky.setColorAt(0, QColor(255, 170, 110));
    sky.setColorAt(1, QColor(255, 225, 180));
    painter.fillRect(picture.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 240, 200));
    painter.drawEllipse(QPoint(640, 250), 70, 70);
    painter.setBrush(QColor(90, 110, 140));
    painter.drawPolygon(QPolygon({QPoint(0, 420), QPoint(180, 250), QPoint(330, 380), QPoint(520, 220),
                                 QPoint(760, 400), QPoint(960, 300), QPoint(960, 460), QPoint(0, 460)}));
    QLinearGradient water(0, 440, 0, 640);
    water.setColorAt(0, QColor(70, 120, 170));
    water.setColorAt(1, QColor(30, 60, 100));
    painter.fillRect(QRect(0, 440, 960, 200), water);
    painter.end();
    // Saved as JPEG at quality 90 into the pictured folder.
    ASSERT_TRUE(picture.save(folder + QStringLiteral("/西湖_日落.jpg"), "JPG", 90));
    // gb() converts the text to GB bytes, and the lines end in CRLF, so the preview shows such a
    // file as stored.
    writeFile(folder.toStdString() + "/行程安排.txt",
              gb("春游行程安排\r\n\r\n第一天：杭州西湖，苏堤春晓、断桥残雪，傍晚看雷峰夕照。\r\n"
                 "第二天：灵隐寺与飞来峰，午后龙井村品茶。\r\n第三天：乘高铁前往黄山，夜宿山下。\r\n\r\n"
                 "注意事项：\r\n1. 带好雨具和充电宝；\r\n2. 照片按日期和地点统一更名。\r\n"));
    MainWindow& w = startOnFolder(folder);

    PreviewWindow* preview = w.previewWindow();
    preview->setGeometry(560, 200, 480, 340);
    // Selects a row, then waits until the content preview is no longer pending. An ASSERT here
    // returns only from the lambda.
    const auto choose = [&w](int row) {
        w.listView()->setCurrentIndex(w.listModel()->index(row, 0));
        ASSERT_TRUE(waitFor([&w] { return !w.contentPreview()->pending(); }));
    };
    // The list's order is not fixed here, so row 0 is checked for the .jpg name and the two rows
    // are chosen to match.
    const bool pictureFirst = w.listModel()->data(w.listModel()->index(0, 0), Qt::DisplayRole).toString().endsWith(QStringLiteral(".jpg"));
    choose(pictureFirst ? 0 : 1);
    capture(QStringLiteral("preview_image.png"), preview->frameGeometry().adjusted(-2, -2, 2, 2));
    choose(pictureFirst ? 1 : 0);
    capture(QStringLiteral("preview_text.png"), preview->frameGeometry().adjusted(-2, -2, 2, 2));
}

// The main window as the desktop's own, larger font shows it (half as large again as the
// design's font): the panel buttons hold their captions.
TEST_F(Screenshots, MainWindowUnderALargeFont) {
    // The design font is kept so it can be restored at the end.
    const QFont design = QApplication::font();
    QFont large = design;
    // Half as large again: a 9 pt design font becomes 13.5 pt.
    large.setPointSizeF(design.pointSizeF() * 1.5);
    QApplication::setFont(large);
    std::vector<std::string> files;
    for (int i = 1; i <= 12; ++i)
        files.push_back("会议记录_第" + std::to_string(i) + "次.docx");
    MainWindow& w = startOnFolder(picturedFolder("会议", files));
    QTest::mouseClick(w.panelButton(panelPinyin), Qt::LeftButton);
    pump(200);
    capture(QStringLiteral("main_window_large_font.png"), w.frameGeometry());
    stop();
    // Restored after stop(), so later tests in the run use the design font.
    QApplication::setFont(design);
}

// The first start on a small screen (scripts/screenshots.sh runs it at 2x on 1280 x 800): the
// window opens inside the screen, status bar included.
TEST_F(Screenshots, MainWindowFirstStartOnASmallScreen) {
    // This test runs only when the script asks for it with QV_SCREENSHOT_FIRST_START.
    if (!qEnvironmentVariableIsSet("QV_SCREENSHOT_FIRST_START"))
        GTEST_SKIP() << "set QV_SCREENSHOT_FIRST_START (a small screen)";
    const QString folder = picturedFolder("春游相册", {"IMG_0001.jpg", "IMG_0002.jpg", "行程安排.txt"});
    MainWindow& w = start();
    w.selectTreeFolder(folder, false);
    w.action(QStringLiteral("&1、操作/&4、读入文件"))->trigger();
    settle();
    w.notices()->inWindowNotice()->hide();
    // The window manager frames the window after the first placement; the window then fits the
    // frame it was given.
    EXPECT_TRUE(waitFor([&w] { return w.screen()->availableGeometry().contains(w.frameGeometry()); }, 5000))
        << w.frameGeometry().x() << "," << w.frameGeometry().y() << " " << w.frameGeometry().width() << "x"
        << w.frameGeometry().height();
    // The whole screen rather than the window frame, so the picture shows the window lying inside
    // it.
    capture(QStringLiteral("main_window_small_screen.png"), w.screen()->geometry());
}

// The main window in English and in Traditional Chinese (docs/main_window_en.png,
// main_window_zh_TW.png), with the same list and panel as main_window.png. Last of the run: texts
// the libraries keep once made stay in the language they were first made in.
TEST_F(Screenshots, MainWindowInEachLanguage) {
    std::vector<std::string> files;
    const char* places[] = {"西湖", "黄山", "鼓浪屿", "丽江", "桂林"};
    for (int i = 1; i <= 32; ++i)
        files.push_back("IMG_202404" + std::to_string(10 + i % 18) + "_" + places[i % 5] + ".jpg");
    const QString folder = picturedFolder("春游相册", files);
    for (UiLanguage language : {UiLanguage::english, UiLanguage::traditional}) {
        ASSERT_TRUE(installProgramTranslation(language));
        // May return null. A translator it returns is removed and deleted after stop().
        QTranslator* qt = installQtTranslations(*QCoreApplication::instance(), language);
        MainWindow& w = startOnFolder(folder);
        QTest::mouseClick(w.panelButton(panelReplace), Qt::LeftButton);
        typeText(w.panelWindow()->findChild<QLineEdit*>(QStringLiteral("编辑框替换源")), QStringLiteral("IMG_"));
        typeText(w.panelWindow()->findChild<QLineEdit*>(QStringLiteral("编辑框替换标")), QStringLiteral("春游_"));
        w.listModel()->poll();
        pump(200);
        capture(QStringLiteral("main_window_%1.png").arg(QString::fromStdString(languageSetting(language))),
                w.frameGeometry());
        // The window is stopped before its translator is removed, so it never shows a half-changed
        // language.
        stop();
        if (qt) {
            QCoreApplication::removeTranslator(qt);
            delete qt;
        }
    }
    // Switches back to the simplified translation; the return value is not checked.
    installProgramTranslation(UiLanguage::simplified);
}

} // namespace
} // namespace qv::test
