// The smaller pieces of the shell: tip timing and size, the text input dialog, the music file,
// the sound clips and the menu schemes.

#include "app_fixture.h"

#include "app/notices/background_music.h"
#include "app/main/menu_style.h"
#include "app/main/qt_translations.h"
#include "app/notices/notices.h"
#include "app/notices/sounds.h"
#include "app/widgets/text_input_dialog.h"
#include "app/notices/tip_window.h"
#include "core/codec.h"
#include "settings/settings_store.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTranslator>
#include <QClipboard>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace qv::test {
namespace {

TEST(TipWindow, StaysFor125MillisecondsPerByte) {
    // 10 bytes of title and 40 of text: 6.25 s.
    EXPECT_EQ(TipWindow::holdMs(QStringLiteral("标题标题a"), QString(40, QLatin1Char('x'))), 50 * 125 - 125);
    EXPECT_EQ(TipWindow::holdMs(QStringLiteral("0123456789"), QString(40, QLatin1Char('x'))), 6250);
    EXPECT_EQ(TipWindow::holdMs(QStringLiteral("中文"), QString()), 4 * 125); // two bytes a character
}

TEST(TipWindow, TextIsCappedAtHalfTheScreenAndWraps) {
    QFont font;
    const QFontMetrics fm(font);
    const QString line(300, QLatin1Char('m'));
    const QSize size = TipWindow::measureText(line, font, 1024);
    EXPECT_EQ(size.width(), 512);
    EXPECT_GE(size.height(), fm.height() * (fm.horizontalAdvance(line) / 512)); // wrapped lines
    const QSize small = TipWindow::measureText(QStringLiteral("ab\r\nc"), font, 1024);
    EXPECT_NEAR(small.width(), fm.horizontalAdvance(QStringLiteral("ab")), 2);
    EXPECT_GE(small.height(), 2 * fm.height());
}

// A text of megabytes (a broken release page) makes a tip that is cut, fits the screen and
// stops 30 pixels above the screen's bottom edge.
TEST(TipWindow, AHugeTextStaysOnTheScreen) {
    TipWindow tip(nullptr);
    const QString huge(900 * 1024, QLatin1Char('9'));
    tip.showTip(QStringLiteral("已有新版本"), huge);
    const QRect area = tip.screenArea();
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_LE(area.bottom(), screen->geometry().bottom() - 30);
    EXPECT_TRUE(area.contains(tip.targetRect())) << tip.targetRect().y() << " " << tip.targetRect().height();
    EXPECT_EQ(tip.targetRect().bottom(), area.bottom());
    EXPECT_LE(tip.bodyText().size(), 2001);
    tip.hideTip();
}

class TipFollowUpTest : public AppTest {
protected:
    void TearDown() override {
        TipWindow::setDrawForTests({});
        AppTest::TearDown();
    }
};

// The draw of 20 (one in fifty) brings "更新提示" with the release page once the tip has gone;
// any other draw brings nothing.
TEST_F(TipFollowUpTest, TheDrawOfTwentyBringsTheUpdateReminder) {
    ASSERT_TRUE(settingsStore().writeValue("检查更新", "发布页", "https://example.org/release.html"));
    for (const int draw : {7, 20}) {
        SCOPED_TRACE(draw);
        TipWindow tip(nullptr);
        TipWindow::setDrawForTests([draw] { return draw; });
        tip.showTip(QStringLiteral("找到项目"), QStringLiteral("第一条"));
        ASSERT_TRUE(waitFor([&] { return tip.holding(); }));
        tip.hideTip();
        ASSERT_TRUE(waitFor([&] { return !tip.isVisible() || tip.titleText() != QStringLiteral("找到项目"); }));
        if (draw == 20) {
            EXPECT_EQ(tip.titleText(), QStringLiteral("更新提示"));
            EXPECT_TRUE(tip.bodyText().contains(QStringLiteral("点击进入查看更新")));
            EXPECT_TRUE(tip.hasAction());
            // The reminder brings no reminder of its own.
            ASSERT_TRUE(waitFor([&] { return tip.holding(); }));
            tip.hideTip();
            ASSERT_TRUE(waitFor([&] { return !tip.isVisible(); }));
            EXPECT_EQ(tip.titleText(), QStringLiteral("更新提示"));
        } else {
            pump(50);
            EXPECT_FALSE(tip.isVisible());
            EXPECT_EQ(tip.titleText(), QStringLiteral("找到项目"));
        }
    }
}

TEST(NoticeCenter, CutsTitlesAndTextsAtWholeCharacters) {
    EXPECT_EQ(NoticeCenter::cutToBytes(QStringLiteral("abc"), 63), QStringLiteral("abc"));
    // 3 two-byte characters do not fit in 5 bytes: two remain, never half of one.
    EXPECT_EQ(NoticeCenter::cutToBytes(QStringLiteral("中文字"), 5), QStringLiteral("中文"));
}

TEST(BackgroundMusic, IsAFormatOneMidiFileWithThreeTracks) {
    const std::string midi = backgroundMusicMidi();
    ASSERT_GE(midi.size(), 14u);
    EXPECT_EQ(midi.substr(0, 4), "MThd");
    auto u16 = [&](size_t at) { return (static_cast<unsigned char>(midi[at]) << 8) | static_cast<unsigned char>(midi[at + 1]); };
    EXPECT_EQ(u16(8), 1);    // format 1
    EXPECT_EQ(u16(10), 3);   // three tracks
    EXPECT_EQ(u16(12), 480); // ticks per quarter note
    size_t at = 14;
    int tracks = 0;
    while (at + 8 <= midi.size()) {
        ASSERT_EQ(midi.substr(at, 4), "MTrk");
        const size_t length = (static_cast<unsigned char>(midi[at + 4]) << 24) |
                              (static_cast<unsigned char>(midi[at + 5]) << 16) |
                              (static_cast<unsigned char>(midi[at + 6]) << 8) | static_cast<unsigned char>(midi[at + 7]);
        ASSERT_LE(at + 8 + length, midi.size());
        EXPECT_EQ(midi.substr(at + 8 + length - 3, 3), std::string("\xFF\x2F\x00", 3)); // end of track
        at += 8 + length;
        ++tracks;
    }
    EXPECT_EQ(tracks, 3);
    EXPECT_EQ(at, midi.size());
}

TEST(Sounds, ClipsAreStereo16BitWaves) {
    const std::string tip = clipWav(SoundClip::tip);
    EXPECT_EQ(tip.substr(0, 4), "RIFF");
    EXPECT_EQ(tip.substr(8, 8), "WAVEfmt ");
    const int channels = static_cast<unsigned char>(tip[22]);
    const int rate = static_cast<unsigned char>(tip[24]) | (static_cast<unsigned char>(tip[25]) << 8);
    EXPECT_EQ(channels, 2);
    EXPECT_EQ(rate, 22050);
    // About 0.9 s of 4-byte frames.
    EXPECT_NEAR((tip.size() - 44) / 4.0 / 22050, 0.9, 0.01);
}

TEST(QtTexts, DialogButtonsAndEditMenusSpeakChinese) {
    QTranslator* translator = installQtTranslations(*QCoreApplication::instance(), UiLanguage::simplified);
    ASSERT_NE(translator, nullptr) << "Qt's zh_CN translations are not installed";
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
    EXPECT_NE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
    EXPECT_NE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Copy"));
    // The type column of the file dialogs, which Qt's own catalogue leaves in English.
    EXPECT_EQ(QFileIconProvider().type(QFileInfo(QDir::tempPath())), QStringLiteral("文件夹"));
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

TEST(MenuStyle, SchemeCaptionsAndSheets) {
    EXPECT_EQ(colourSchemeCaption(6), QStringLiteral("&6、古朴纯然"));
    EXPECT_NE(colourSchemeStyleSheet(2), colourSchemeStyleSheet(4));
}

TEST(TextInputDialog, CtrlEnterConfirmsAndTheCloseBoxReturnsNothing) {
    TextInputDialog dialog;
    whenModal([](QWidget* modal) {
        auto* area = modal->findChild<QPlainTextEdit*>(QStringLiteral("编辑框输入区"));
        typeText(area, QStringLiteral(" 加"));
        QTest::keyClick(area, Qt::Key_Return, Qt::ControlModifier);
    });
    EXPECT_TRUE(dialog.showModal(QStringLiteral("初始"), QString(), QStringLiteral("编辑")));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("编辑"));
    EXPECT_EQ(dialog.resultText(), QStringLiteral("初始 加"));

    whenModal([](QWidget* modal) {
        typeText(modal->findChild<QPlainTextEdit*>(QStringLiteral("编辑框输入区")), QStringLiteral("x"));
        modal->close();
    });
    EXPECT_FALSE(dialog.showModal(QStringLiteral("y")));
    EXPECT_TRUE(dialog.resultText().isEmpty());
    EXPECT_EQ(dialog.windowTitle(), TextInputDialog::defaultTitle());
}

TEST(TextInputDialog, EmptyPromptHidesThePromptBox) {
    TextInputDialog dialog;
    int top = -1;
    bool promptShown = true;
    whenModal([&](QWidget* modal) {
        top = modal->findChild<QPlainTextEdit*>(QStringLiteral("编辑框输入区"))->y();
        promptShown = modal->findChild<QPlainTextEdit*>(QStringLiteral("编辑框提示"))->isVisible();
        modal->findChild<QPushButton*>(QStringLiteral("按钮取消"))->click();
    });
    dialog.showModal(QString(), QStringLiteral(""));
    EXPECT_EQ(top, 7);
    EXPECT_FALSE(promptShown);
    // A long prompt takes one more line for each box width it needs.
    const QString line = QString(20, QChar(0x4E2D));
    EXPECT_GT(dialog.promptHeight(line + line + line, 100), dialog.promptHeight(line, 1000));
}

TEST(TextInputDialog, FileTextGoesWhereTheAnswerSays) {
    TextInputDialog dialog;
    dialog.textArea()->setPlainText(QStringLiteral("abc"));
    dialog.applyFileText(QStringLiteral("Z"), 2);
    EXPECT_EQ(dialog.textArea()->toPlainText(), QStringLiteral("abcZ"));
    dialog.applyFileText(QStringLiteral("new"), 1);
    EXPECT_EQ(dialog.textArea()->toPlainText(), QStringLiteral("new"));
    QApplication::clipboard()->clear();
    dialog.applyFileText(QStringLiteral("clip"), 9);
    EXPECT_EQ(dialog.textArea()->toPlainText(), QStringLiteral("new"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("clip"));
}

// A panel that starts after the program gets the icon once it is there; while it is gone,
// balloons show inside the window instead of nowhere; when it comes back, so does the icon.
TEST(NoticeCenter, TrayThatComesLateOrGoesIsFollowed) {
    QWidget window;
    window.resize(600, 400);
    window.show();
    auto* notices = new NoticeCenter(&window);
    bool trayUp = false;
    notices->setTrayProbe([&] { return trayUp; }, 20);
    QMenu menu;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    notices->addTrayIcon(QIcon(pixmap), &menu);
    QSystemTrayIcon* tray = nullptr;
    auto iconShown = [&] { return (tray = notices->trayIcon()) && tray->isVisible() && notices->trayShown(); };
    auto balloonInWindow = [&](const QString& title) {
        notices->inWindowNotice()->hide();
        notices->balloon(title, QStringLiteral("正文"), 1);
        return notices->inWindowNotice()->isVisible() && notices->inWindowNotice()->title() == title;
    };

    EXPECT_FALSE(iconShown());
    EXPECT_TRUE(balloonInWindow(QStringLiteral("无托盘")));

    trayUp = true; // the panel starts
    ASSERT_TRUE(waitFor(iconShown, 5000)) << "the icon never reached the tray that came later";
    EXPECT_EQ(tray->contextMenu(), &menu);
    EXPECT_FALSE(balloonInWindow(QStringLiteral("托盘在"))); // at the tray
    EXPECT_EQ(notices->lastBalloonTitle(), QStringLiteral("托盘在"));

    trayUp = false; // the panel quits
    ASSERT_TRUE(waitFor([&] { return !notices->trayShown(); }, 5000));
    EXPECT_FALSE(tray->isVisible());
    EXPECT_TRUE(balloonInWindow(QStringLiteral("托盘走了")));

    trayUp = true; // and starts again
    EXPECT_TRUE(waitFor(iconShown, 5000));

    notices->removeTrayIcon(); // on close: no icon, whatever the tray does later
    trayUp = true;
    pump(100);
    EXPECT_FALSE(tray->isVisible());
}

} // namespace
} // namespace qv::test
