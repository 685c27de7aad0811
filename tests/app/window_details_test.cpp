// Details of the main window users notice: controls that show only when they apply, keyboard
// focus on the panel buttons in light and dark palettes, and the status bar's separators.

#include "app_fixture.h"

#include "app/lists/list_view.h"
#include "app/main/menu_style.h"
#include "app/panels/panel_window.h"
#include "engine/pipeline.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

namespace qv::test {
namespace {

class WindowDetailsTest : public AppTest {};

TEST_F(WindowDetailsTest, CodeJoinersShowOnlyForCodeConversionItemSeven) {
    MainWindow& w = start();
    PanelWindow* panels = w.panelWindow();
    struct Case {
        const char* combo;
        const char* frame;
    };
    // The convert panel and the tag panel's convert page behave alike.
    for (const Case c : {Case{"组合框内码转换", "外形框连接符"}, Case{"组合框内码转换1", "外形框连接符1"}}) {
        auto* combo = panels->findChild<QComboBox*>(QString::fromUtf8(c.combo));
        auto* frame = panels->findChild<QWidget*>(QString::fromUtf8(c.frame));
        ASSERT_NE(combo, nullptr) << c.combo;
        ASSERT_NE(frame, nullptr) << c.frame;
        EXPECT_TRUE(frame->isHidden()) << c.frame << " at start";
        for (int item : {7, 6, 7, 8, 0}) {
            combo->setCurrentIndex(item);
            EXPECT_EQ(frame->isHidden(), item != 7) << c.frame << " item " << item;
        }
        // The 头/尾 boxes are inside the frame.
        const std::string suffix = std::string(c.combo).substr(std::string("组合框内码转换").size());
        for (const char* box : {"编辑框头连接符", "编辑框尾连接符"})
            EXPECT_TRUE(frame->isAncestorOf(panels->findChild<QWidget*>(QString::fromStdString(box + suffix))))
                << box << suffix;
    }
}

// The strongest contrast between a pixel of the button's outer ring and its inside colour.
double frameContrast(QToolButton* b) {
    const QImage image = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor inside(image.pixel(2, image.height() / 2));
    double best = 1;
    for (int x = 4; x < image.width() - 4; ++x)
        for (int y : {0, image.height() - 1})
            best = std::max(best, contrastRatio(QColor(image.pixel(x, y)), inside));
    return best;
}

TEST_F(WindowDetailsTest, PanelButtonsShowKeyboardFocusInLightAndDarkPalettes) {
    const QPalette light = QApplication::palette();
    for (const bool dark : {false, true}) {
        QApplication::setPalette(dark ? darkPalette() : light);
        MainWindow& w = start();
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::mouseClick(w.panelButton(panelReplace), Qt::LeftButton);
        pump(50);
        for (const int panel : {panelReplace, panelDelete}) {
            QToolButton* b = w.panelButton(panel);
            const char* what = panel == panelReplace ? "the pressed button" : "an idle button";
            EXPECT_TRUE(b->focusPolicy() & Qt::TabFocus) << what;
            w.previewButton()->setFocus();
            pump(20);
            EXPECT_LT(frameContrast(b), 1.5) << what << (dark ? " (dark)" : "") << ": a frame without focus";
            b->setFocus(Qt::TabFocusReason);
            pump(20);
            ASSERT_TRUE(b->hasFocus()) << what;
            // A visible frame: non-text contrast of at least 3:1 against the button.
            EXPECT_GE(frameContrast(b), 3.0) << what << (dark ? " (dark)" : "");
        }
        stop();
    }
    QApplication::setPalette(light);
}

TEST_F(WindowDetailsTest, StatusBarSeparatorsSpanTheBar) {
    MainWindow& w = start();
    w.resize(900, 600);
    w.show();
    pump(50);
    QStatusBar* bar = w.statusBar();
    const QList<QFrame*> lines = bar->findChildren<QFrame*>(QRegularExpression(QStringLiteral("^状态条分隔线")));
    ASSERT_EQ(lines.size(), 3);
    for (QFrame* line : lines) {
        EXPECT_TRUE(line->isVisible());
        EXPECT_EQ(line->frameShape(), QFrame::VLine);
        // The bar keeps 3 px above its items and 2 px below.
        EXPECT_GE(line->height(), bar->height() - 5) << line->objectName().toStdString();
        EXPECT_LE(line->width(), 4);
    }
    // In order between the four parts.
    for (int i = 0; i < 3; ++i) {
        const QWidget* part = bar->findChild<QWidget*>(QStringLiteral("状态条面板%1").arg(i));
        const QWidget* next = bar->findChild<QWidget*>(QStringLiteral("状态条面板%1").arg(i + 1));
        const QWidget* line = bar->findChild<QWidget*>(QStringLiteral("状态条分隔线%1").arg(i));
        EXPECT_LE(part->geometry().right(), line->geometry().left()) << i;
        EXPECT_LE(line->geometry().right(), next->mapTo(bar, QPoint(0, 0)).x()) << i;
    }
}

// Tab from the tree runs through the panel buttons into the open panel's fields and on to the
// list, and comes round again; nothing keeps it.
TEST_F(WindowDetailsTest, TabReachesTheOpenPanelAndTheList) {
    MainWindow& w = start();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::mouseClick(w.panelButton(panelReplace), Qt::LeftButton);
    auto* tree = w.findChild<QTreeView*>(QStringLiteral("目录树"));
    ASSERT_NE(tree, nullptr);
    tree->setFocus();
    std::vector<QWidget*> visited;
    bool cameBack = false;
    for (int i = 0; i < 300 && !cameBack; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        ASSERT_NE(now, nullptr);
        cameBack = now == tree;
        if (!cameBack)
            visited.push_back(now);
    }
    QStringList path;
    for (size_t i = 0; i < std::min<size_t>(visited.size(), 40); ++i)
        path << visited[i]->objectName() + QLatin1Char(':') + QString::fromLatin1(visited[i]->metaObject()->className());
    EXPECT_TRUE(cameBack) << "Tab never came back to the tree: " << path.join(QStringLiteral(" > ")).toStdString();
    auto at = [&](const std::function<bool(QWidget*)>& is) {
        return int(std::find_if(visited.begin(), visited.end(), is) - visited.begin());
    };
    const int button = at([&](QWidget* x) { return x == w.panelButton(panelReplace); });
    const int field = at([&](QWidget* x) { return x->objectName() == QStringLiteral("编辑框替换源"); });
    const int list = at([&](QWidget* x) { return x == w.listView(); });
    const int n = int(visited.size());
    ASSERT_LT(button, n);
    ASSERT_LT(field, n) << "the open panel's field is never reached";
    ASSERT_LT(list, n) << "the list is never reached";
    EXPECT_LT(button, field);
    EXPECT_LT(field, list);
    for (QWidget* x : visited)
        EXPECT_TRUE(x->isVisible()) << x->objectName().toStdString();
}

TEST_F(WindowDetailsTest, EnterOnATreeFolderLoadsItAndControlsHaveNames) {
    const QString folder = makeFolder("enter", {"a.txt", "b.txt"});
    MainWindow& w = start();
    w.selectTreeFolder(folder, false);
    auto* tree = w.findChild<QTreeView*>(QStringLiteral("目录树"));
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Return);
    settle();
    EXPECT_EQ(w.fileList().rowCount(), 2);

    // What a screen reader says of the controls that show no text of their own.
    EXPECT_EQ(w.panelButton(panelReplace)->accessibleName(), w.panelButton(panelReplace)->text());
    EXPECT_FALSE(tree->accessibleName().isEmpty());
    EXPECT_FALSE(w.listView()->accessibleName().isEmpty());
    for (QLineEdit* edit : w.panelWindow()->findChildren<QLineEdit*>()) {
        if (!edit->objectName().isEmpty() && !edit->objectName().startsWith(QStringLiteral("qt_"))) {
            EXPECT_FALSE(edit->accessibleName().isEmpty()) << edit->objectName().toStdString();
        }
    }

    // Keys the program adds itself are its own in their menu.
    auto* functions = qobject_cast<QMenu*>(w.action(QStringLiteral("&3、功能/&3、退出询问"))->parent());
    ASSERT_NE(functions, nullptr);
    for (const QString& key : {QStringLiteral("&0"), QStringLiteral("&T"), QStringLiteral("&9")}) {
        int holders = 0;
        for (QAction* a : functions->actions())
            holders += a->text().contains(key);
        EXPECT_EQ(holders, 1) << key.toStdString();
    }
}

// The desktop's own font half as large again as the design's: every caption still fits its button
// and the window still fits the screen.
TEST_F(WindowDetailsTest, PanelButtonsGrowToTheirCaptionsInALargeFont) {
    const QFont design = QApplication::font();
    QFont large = design;
    large.setPointSizeF(design.pointSizeF() * 1.5);
    QApplication::setFont(large);
    MainWindow& w = start();
    w.resize(1000, 660);
    QTest::mouseClick(w.panelButton(panelPinyin), Qt::LeftButton);
    pump(100);
    // The strip wraps onto more rows: every button lies whole inside it, and the open panel
    // starts below it.
    const QWidget* strip = w.findChild<QWidget*>(QStringLiteral("外形框_控制"));
    ASSERT_NE(strip, nullptr);
    const QRect stripArea(strip->mapTo(&w, QPoint()), strip->size());
    for (int p = 0; p < kPanelCount; ++p) {
        QToolButton* b = w.panelButton(p);
        const int needed = QFontMetrics(b->font()).horizontalAdvance(b->text());
        EXPECT_GE(b->contentsRect().width() - 8, needed) << b->text().toStdString(); // 4 px padding each side
        EXPECT_GE(b->height(), QFontMetrics(b->font()).height()) << b->text().toStdString();
        EXPECT_TRUE(b->isVisible());
        const QRect area(b->mapTo(&w, QPoint()), b->size());
        EXPECT_TRUE(stripArea.contains(area)) << b->text().toStdString() << " at " << area.x() << "," << area.y()
                                              << " outside the strip " << stripArea.width() << "x" << stripArea.height();
        EXPECT_TRUE(b->parentWidget()->rect().contains(b->geometry())) << b->text().toStdString() << " is clipped";
    }
    EXPECT_GE(w.panelWindow()->mapTo(&w, QPoint()).y(), stripArea.bottom()) << "the panel covers the strip";
    stop();
    QApplication::setFont(design);
}

// The first start at 2x on a 1280 x 800 screen (640 x 400 in the window's own units): the whole
// window, status bar included, is on the screen. Runs this program again with that screen.
TEST(FirstStart, FitsASmallScreenAtTwiceTheScale) {
    if (qEnvironmentVariableIsSet("QV_FIRST_START_CHILD")) {
        TempDir dir;
        MainWindow w;
        w.setExitHandler([](int) {});
        w.show();
        ASSERT_TRUE(waitFor([&] { return w.startupDone(); }));
        pump(100);
        const QRect area = w.screen()->availableGeometry();
        ASSERT_EQ(area.size(), QSize(640, 400)) << "the screen asked for is not there";
        EXPECT_TRUE(area.contains(w.geometry())) << w.geometry().x() << "," << w.geometry().y() << " "
                                                 << w.width() << "x" << w.height();
        const QRect status(w.statusBar()->mapTo(&w, QPoint()), w.statusBar()->size());
        EXPECT_TRUE(area.contains(status.translated(w.geometry().topLeft())));
        return;
    }
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96}]})");
    file.close();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QV_FIRST_START_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=FirstStart.FitsASmallScreenAtTwiceTheScale")});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString out = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
}

} // namespace
} // namespace qv::test
