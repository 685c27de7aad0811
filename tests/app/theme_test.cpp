// The window under a dark palette: every coloured part keeps readable text and visible icons.

#include "app_fixture.h"

#include "app/notices/busy_pane.h"
#include "app/main/menu_style.h"
#include "app/notices/notices.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QToolBar>
#include <QToolButton>


namespace qv::test {
namespace {

// Works on raw pixel values, so the hash keys of the grabbed image can be compared directly.
double contrast(QRgb a, QRgb b) { return contrastRatio(QColor(a), QColor(b)); }

// The widget as painted: its most common colour inside the border is the background; the
// strongest pixel against it is what the text or icon is drawn in.
double paintedContrast(QWidget* w, int inset = 3) {
    // RGB32 drops alpha, so pixels that differ only in transparency count as one colour.
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Trims three pixels on each side so the frame does not count as background or text.
    const QRect inner = image.rect().adjusted(inset, inset, -inset, -inset);
    QHash<QRgb, int> counts;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            ++counts[image.pixel(x, y)];
    // The most frequent colour wins; when two colours have the same count, the first one met in
    // the hash's order wins.
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    // Starting at 1 means a single-colour widget returns 1, which fails the 4.5 threshold.
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrast(background, it.key()));
    return best;
}

// The dark palette is set after the base SetUp and the old palette restored after the base
// TearDown, so the window is built and torn down under the dark one.
class ThemeTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        m_oldPalette = QApplication::palette();
        QApplication::setPalette(darkPalette());
    }
    void TearDown() override {
        AppTest::TearDown();
        QApplication::setPalette(m_oldPalette);
    }
    QPalette m_oldPalette;
};

TEST_F(ThemeTest, EveryColouredPartIsReadableUnderADarkPalette) {
    MainWindow& w = start();
    w.resize(1000, 640);
    QTest::mouseClick(w.panelButton(panelReplace), Qt::LeftButton);
    w.setAutoPreview(true);
    pump(50);

    struct Part {
        const char* what;
        QWidget* widget;
    };
    std::vector<Part> parts = {
        {"the pressed panel button", w.panelButton(panelReplace)},
        {"an idle panel button", w.panelButton(panelDelete)},
        {"自动预览 switched on", w.previewButton()},
        {"保存配置", w.saveButton()},
    };
    auto* toolbar = w.findChild<QToolBar*>(QStringLiteral("工具条"));
    for (QAction* a : toolbar->actions())
        if (!a->isSeparator())
            if (auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(a))) {
                // Icon-only buttons leave no label, so the contrast measured is that of the icon
                // itself.
                button->setToolButtonStyle(Qt::ToolButtonIconOnly); // the icon alone must show
                parts.push_back({"a toolbar icon", button});
            }
    // A balloon is raised first so the in-window notice has content when it is shown and grabbed.
    w.notices()->balloon(QStringLiteral("已经就绪"), QStringLiteral("程序已处于就绪状态。"), 1);
    w.notices()->inWindowNotice()->show();
    parts.push_back({"the in-window notice", w.notices()->inWindowNotice()});
    w.renamePane()->show();
    parts.push_back({"the busy pane", w.renamePane()});
    pump(50);

    for (const Part& part : parts) {
        ASSERT_NE(part.widget, nullptr) << part.what;
        // 4.5 is the minimum ratio each part's strongest pixel must reach against its background.
        EXPECT_GT(paintedContrast(part.widget), 4.5) << part.what << " " << part.widget->objectName().toStdString();
    }
    w.renamePane()->hide();
}

} // namespace
} // namespace qv::test
