// Pictures for the documentation: run under a real X server (scripts/screenshots.sh) with
// QV_SCREENSHOT_DIR set; skipped otherwise.

#include "app_fixture.h"

#include "app/file_list_model.h"
#include "app/notices.h"
#include "app/panel_window.h"
#include "app/print_setup_window.h"
#include "app/tip_window.h"
#include "core/codec.h"

#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace qv::test {
namespace {

class Screenshots : public AppTest {
protected:
    void SetUp() override {
        m_out = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        if (m_out.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "set QV_SCREENSHOT_DIR and run under an X server";
        AppTest::SetUp();
        // Variants: QV_SCREENSHOT_SUFFIX names them ("_dark", "_2x"); QV_SCREENSHOT_DARK paints a
        // dark palette, as a dark desktop theme gives it.
        m_suffix = qEnvironmentVariable("QV_SCREENSHOT_SUFFIX");
        if (qEnvironmentVariableIsSet("QV_SCREENSHOT_DARK")) {
            QApplication::setStyle(QStringLiteral("Fusion"));
            QApplication::setPalette(darkPalette());
        }
    }
    // The whole screen, cut to `area`.
    void capture(const QString& name, const QRect& area0) {
        pump(300);
        QString file = m_out + QLatin1Char('/') + name;
        file.insert(file.size() - 4, m_suffix);
        // Screen pixels: at a scale factor the logical rectangle covers more of them.
        const qreal scale = qApp->devicePixelRatio();
        const QRect area((QPointF(area0.topLeft()) * scale).toPoint(), (QSizeF(area0.size()) * scale).toSize());
        const QString crop = QStringLiteral("%1x%2+%3+%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y());
        ASSERT_EQ(QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                               QStringLiteral("-crop"), crop, file}),
                  0);
    }
    QString m_out;
    QString m_suffix;
};

TEST_F(Screenshots, MainWindowWithReplacePanelAndTipWindow) {
    std::vector<std::string> files;
    const char* places[] = {"西湖", "黄山", "鼓浪屿", "丽江", "桂林"};
    for (int i = 1; i <= 32; ++i) {
        char name[80];
        std::snprintf(name, sizeof name, "IMG_202404%02d_%s_%03d.jpg", 1 + i % 28, places[i % 5], i);
        files.push_back(name);
    }
    files.push_back("行程安排.txt");
    files.push_back("预算.xlsx");
    const QString folder = makeFolder("春游相册", files);
    MainWindow& w = start();
    w.setGeometry(40, 40, 1000, 660);
    w.selectTreeFolder(folder, false);
    w.action(QStringLiteral("&1、操作/&4、读入文件"))->trigger();
    settle();
    w.notices()->inWindowNotice()->hide();

    QTest::mouseClick(w.panelButton(panelReplace), Qt::LeftButton);
    auto* from = w.panelWindow()->findChild<QLineEdit*>(QStringLiteral("编辑框替换源"));
    auto* to = w.panelWindow()->findChild<QLineEdit*>(QStringLiteral("编辑框替换标"));
    typeText(from, QStringLiteral("IMG_"));
    typeText(to, QStringLiteral("春游_"));
    w.listModel()->poll();
    pump(200);
    capture(QStringLiteral("main_window.png"), w.frameGeometry());

    w.panelWindow()->findChild<QLabel*>(QStringLiteral("超级链接框1"))->linkActivated(QString());
    QTest::mouseClick(w.panelButton(panelFilter), Qt::LeftButton);
    TipWindow* tip = w.notices()->tipWindow();
    ASSERT_TRUE(waitFor([tip] { return tip->holding(); }, 8000));
    capture(QStringLiteral("tip_window.png"), tip->frameGeometry().adjusted(-12, -12, 12, 12));
}

TEST_F(Screenshots, PrintSetupWindow) {
    MainWindow& w = start();
    w.setGeometry(40, 40, 1000, 660);
    w.action(QStringLiteral("&3、功能/&1、列表操作/&4、打印列表"))->trigger();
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
    window->applySettings(s);
    window->move(80, 80);
    window->tabs()->setCurrentIndex(0);
    capture(QStringLiteral("print_setup_window.png"), window->frameGeometry());
}

} // namespace
} // namespace qv::test
