// Details of the main window users notice: controls that show only when they apply, keyboard
// focus on the panel buttons in light and dark palettes, and the status bar's separators.

#include "app_fixture.h"

#include "app/menu_style.h"
#include "app/panel_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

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

} // namespace
} // namespace qv::test
