// The content preview driven through the real main window: rows chosen in the list show their
// text, picture, tags, shortcut target or font name, and the last row asked for wins.

#include "app_fixture.h"

#include "app/previews/content_preview.h"
#include "app/lists/file_list_model.h"
#include "app/lists/list_view.h"
#include "app/notices/notices.h"
#include "app/previews/preview_window.h"
#include "app/notices/tip_window.h"
#include "core/codec.h"
#include "engine/id3.h"
#include "engine/tag_panel.h"
#include "settings/settings_store.h"
#include "support/mp3_fixture.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace qv::test {
namespace {

namespace fs = std::filesystem;

class PreviewTest : public AppTest {
protected:
    MainWindow& load(const std::string& folder) {
        MainWindow& w = start();
        w.selectTreeFolder(QString::fromStdString((m_dir->path() / folder).string()), false);
        w.action(QStringLiteral("&1、操作/&4、读入文件"))->trigger();
        settle();
        return w;
    }
    int rowOf(const QString& name) {
        FileListModel* model = m_window->listModel();
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->data(model->index(r, 0), Qt::DisplayRole).toString() == name)
                return r;
        ADD_FAILURE() << name.toStdString() << " is not in the list";
        return -1;
    }
    // Makes the row current as a click would, and waits until its preview is on screen.
    void choose(const QString& name) {
        ListView* view = m_window->listView();
        view->setCurrentIndex(view->model()->index(rowOf(name), 0));
        ASSERT_TRUE(waitFor([this] { return !m_window->contentPreview()->pending(); }));
    }
    PreviewWindow* window() { return m_window->previewWindow(); }
    QString shownText() { return window()->textBox()->toPlainText(); }
    QString panel(int i) { return m_window->statusPart(i)->text(); }
    QAction* item(const char* caption) {
        return m_window->action(QStringLiteral("&2、视图/&8、预览内容/") + QString::fromUtf8(caption));
    }
};

TEST_F(PreviewTest, TextExcerptsAndTheSizePanel) {
    const std::string chinese = "第一行中文\r\n第二行";
    std::string utf8Long; // 3-byte characters: byte 10000 falls inside one
    while (utf8Long.size() <= 10000)
        utf8Long += "汉";
    m_dir->write("t/exact.txt", std::string(10000, 'a'));
    m_dir->write("t/over.log", std::string(10001, 'b'));
    m_dir->write("t/spaces.ini", "   \r\n  \t ");
    m_dir->write("t/gbk.txt", gb(chinese));
    m_dir->write("t/utf8.htm", utf8Long);
    m_dir->write("t/big.dat", "");
    fs::resize_file(m_dir->path() / "t/big.dat", 1234567);
    m_dir->write("t/empty.txt", "");
    MainWindow& w = load("t");

    // The first preview, of an empty file: it says so and keeps clear of the menus.
    choose(QStringLiteral("empty.txt"));
    ASSERT_TRUE(window()->isVisible());
    EXPECT_EQ(shownText(), QStringLiteral("没有内容"));
    for (QWidget* bar : {static_cast<QWidget*>(w.menuBar()), static_cast<QWidget*>(w.findChild<QToolBar*>())}) {
        ASSERT_NE(bar, nullptr);
        const QRect onScreen(bar->mapToGlobal(QPoint()), bar->size());
        EXPECT_FALSE(window()->frameGeometry().intersects(onScreen)) << bar->metaObject()->className();
    }

    struct Case {
        const char* name;
        QString text; // as the box holds it: line breaks become LF
        const char* size;
    } cases[] = {
        {"exact.txt", QString(10000, QLatin1Char('a')), "10,000"},
        {"over.log", QString(10000, QLatin1Char('b')), "10,001"},
        {"gbk.txt", QStringLiteral("第一行中文\n第二行"), "18"},
        // Whole characters only: no stray byte where the cut falls inside one.
        {"utf8.htm", QString(3333, QChar(0x6C49)), "10,002"},
    };
    for (const Case& c : cases) {
        choose(QString::fromUtf8(c.name));
        EXPECT_TRUE(window()->isVisible()) << c.name;
        EXPECT_EQ(window()->tabs()->currentIndex(), 1) << c.name;
        EXPECT_EQ(shownText(), c.text) << c.name;
        EXPECT_EQ(panel(2), QString::fromUtf8(c.size)) << c.name;
        EXPECT_EQ(window()->textBox()->font().pointSize(), 9) << c.name;
        EXPECT_EQ(window()->windowTitle(), QString::fromUtf8(c.name) + QStringLiteral(" - 预览文本。摘要信息（前10000）"));
    }

    choose(QStringLiteral("spaces.ini"));
    EXPECT_EQ(shownText(), QStringLiteral("没有内容"));
    EXPECT_EQ(window()->textBox()->font().pointSize(), 50);

    choose(QStringLiteral("big.dat")); // not a preview kind: the window goes, the size stays
    EXPECT_FALSE(window()->isVisible());
    EXPECT_TRUE(shownText().isEmpty());
    EXPECT_EQ(panel(2), QStringLiteral("1,234,567"));
    EXPECT_EQ(panel(0), QString::number(rowOf(QStringLiteral("big.dat")) + 1));
    EXPECT_EQ(panel(1), QStringLiteral("7"));
    // Each panel is as wide as its text asks: 6.25 pixels a byte and 35 more.
    EXPECT_EQ(w.statusPart(2)->maximumWidth(), static_cast<int>(9 * 6.25) + 35);
}

TEST_F(PreviewTest, PicturesAndTheSwitchesStored) {
    QImage red(64, 32, QImage::Format_RGB32);
    red.fill(Qt::red);
    fs::create_directories(m_dir->path() / "p");
    ASSERT_TRUE(red.save(QString::fromStdString((m_dir->path() / "p/红.png").string())));
    ASSERT_TRUE(red.save(QString::fromStdString((m_dir->path() / "p/b.JPG").string()), "JPG"));
    m_dir->write("p/broken.gif", "GIF89a not really");
    m_dir->write("p/note.txt", "hello");
    MainWindow& w = load("p");

    for (const char* name : {"红.png", "b.JPG"}) {
        choose(QString::fromUtf8(name));
        EXPECT_TRUE(window()->isVisible()) << name;
        EXPECT_EQ(window()->tabs()->currentIndex(), 0) << name;
        EXPECT_EQ(window()->picture()->image().size(), QSize(64, 32)) << name;
        EXPECT_EQ(window()->windowTitle(), QString::fromUtf8(name) + QStringLiteral(" - 预览图像"));
    }
    choose(QStringLiteral("broken.gif")); // unreadable: an empty picture, no message
    EXPECT_TRUE(window()->isVisible());
    EXPECT_TRUE(window()->picture()->image().isNull());

    // Images off: a picture row is just another file; text still shows and the choice is stored.
    item("&1、预览图像文件")->trigger();
    EXPECT_EQ(gbToQString(settingsStore().readValue("即时预览", "图像预览")), QStringLiteral("假"));
    ASSERT_TRUE(waitFor([this] { return !m_window->contentPreview()->pending(); }));
    EXPECT_FALSE(window()->isVisible()); // broken.gif, still current, was previewed again
    choose(QStringLiteral("红.png"));
    EXPECT_FALSE(window()->isVisible());
    choose(QStringLiteral("note.txt"));
    EXPECT_EQ(shownText(), QStringLiteral("hello"));
    item("&3、预览文本文件")->trigger();
    ASSERT_TRUE(waitFor([this] { return !m_window->contentPreview()->pending(); }));
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(gbToQString(settingsStore().readValue("即时预览", "文本预览")), QStringLiteral("假"));

    // The stored switches come back with the next start.
    stop();
    start();
    EXPECT_FALSE(item("&1、预览图像文件")->isChecked());
    EXPECT_TRUE(item("&2、预览音乐文件")->isChecked());
    EXPECT_FALSE(item("&3、预览文本文件")->isChecked());
    EXPECT_FALSE(m_window->contentPreview()->switches().text);
    (void)w;
}

TEST_F(PreviewTest, LargePicturesArriveFittedToTheBoxAndFollowItsSize) {
    QImage wide(1200, 300, QImage::Format_ARGB32);
    wide.fill(QColor(0, 0, 255, 128));
    fs::create_directories(m_dir->path() / "big");
    ASSERT_TRUE(wide.save(QString::fromStdString((m_dir->path() / "big/wide.png").string())));
    load("big");
    PictureBox* box = window()->picture();

    choose(QStringLiteral("wide.png"));
    ASSERT_TRUE(window()->isVisible());
    EXPECT_EQ(box->image().size(), QSize(1200, 300)); // the picture itself is kept whole
    QImage shown = box->shownImage();
    EXPECT_EQ(shown.size(), fittedImageSize(QSize(1200, 300), box->roomPixels()));
    EXPECT_EQ(shown.width(), box->roomPixels().width());
    EXPECT_EQ(shown.format(), QImage::Format_ARGB32_Premultiplied);

    // A larger window shows it larger again, up to its own size.
    window()->resize(1500, 700);
    ASSERT_TRUE(waitFor([box] { return box->width() > 1300; }));
    EXPECT_EQ(box->shownImage().size(), QSize(1200, 300));
    window()->resize(300, 400);
    ASSERT_TRUE(waitFor([box] { return box->width() < 400; }));
    EXPECT_EQ(box->shownImage().size(), fittedImageSize(QSize(1200, 300), box->roomPixels()));
}

TEST(PictureFit, ShrinksToTheRoomKeepingProportionsAndNeverEnlarges) {
    const struct {
        QSize image, room, shown;
    } cases[] = {
        {{1200, 300}, {400, 300}, {400, 100}}, // too wide
        {{300, 1200}, {400, 300}, {75, 300}},  // too tall
        {{64, 32}, {400, 300}, {64, 32}},      // fits: as it is
        {{5000, 1}, {400, 300}, {400, 1}},     // a sliver keeps a row
        {{640, 480}, {0, 0}, {1, 1}},          // a box not laid out yet
    };
    for (const auto& c : cases)
        EXPECT_EQ(fittedImageSize(c.image, c.room), c.shown) << c.image.width() << "x" << c.image.height();
}

TEST_F(PreviewTest, MusicTagsLyricsAndPlayback) {
    m_dir->write("m/bare.mp3", mp3Audio());
    Id3v2Tag v2;
    v2.title = gb("晴天");
    v2.lyrics = gb("故事的小黄花");
    m_dir->write("m/sung.mp3", buildId3v2Tag(buildId3v2Frames(v2)) + mp3Audio());
    m_dir->write("m/tune.wav", "RIFF");
    m_dir->write("m/other.dat", "x");
    MainWindow& w = load("m");
    ContentPreview* preview = w.contentPreview();

    choose(QStringLiteral("bare.mp3"));
    EXPECT_EQ(w.statusText(), QStringLiteral("当前MP3文件没有任何标签信息"));
    EXPECT_TRUE(preview->playingPath().endsWith(QStringLiteral("/bare.mp3")));
    EXPECT_FALSE(window()->isVisible());

    choose(QStringLiteral("sung.mp3"));
    EXPECT_TRUE(w.statusText().contains(QStringLiteral("晴天")));
    EXPECT_EQ(preview->lyrics(), gb("故事的小黄花"));
    ASSERT_TRUE(w.notices()->tipWindowLoaded());
    EXPECT_EQ(w.notices()->tipWindow()->titleText(), QStringLiteral("sung.mp3"));
    EXPECT_EQ(w.notices()->tipWindow()->bodyText(), QStringLiteral("歌词摘要：\r\n\r\n故事的小黄花"));
    EXPECT_TRUE(preview->playingPath().endsWith(QStringLiteral("/sung.mp3")));

    choose(QStringLiteral("other.dat")); // the next preview stops the music; the lyrics stay
    EXPECT_TRUE(preview->playingPath().isEmpty());
    EXPECT_EQ(preview->lyrics(), gb("故事的小黄花"));

    // Music off: an MP3 still shows its tags and neither starts nor stops playing; WAV stops it.
    item("&2、预览音乐文件")->trigger();
    choose(QStringLiteral("bare.mp3"));
    EXPECT_EQ(w.statusText(), QStringLiteral("当前MP3文件没有任何标签信息"));
    EXPECT_TRUE(preview->playingPath().isEmpty());
    item("&2、预览音乐文件")->trigger();
    choose(QStringLiteral("tune.wav"));
    EXPECT_TRUE(preview->playingPath().endsWith(QStringLiteral("/tune.wav")));
    item("&2、预览音乐文件")->trigger();
    ASSERT_TRUE(waitFor([preview] { return !preview->pending(); }));
    EXPECT_TRUE(preview->playingPath().isEmpty());
}

TEST_F(PreviewTest, ShortcutTargetsAndFontNames) {
    m_dir->write("s/target.mp3", "x");
    fs::create_symlink(m_dir->path() / "s/target.mp3", m_dir->path() / "s/link.lnk");
    fs::create_symlink("target.mp3", m_dir->path() / "s/relative"); // a plain Linux link
    m_dir->write("s/empty.lnk", "");
    m_dir->write("s/plain.dat", "data");
    fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", m_dir->path() / "s/face.ttf");
    MainWindow& w = load("s");
    const QString target = QString::fromStdString((m_dir->path() / "s/target.mp3").string());

    choose(QStringLiteral("link.lnk"));
    EXPECT_EQ(w.statusText(), QStringLiteral("指向目标：") + target);
    choose(QStringLiteral("relative"));
    EXPECT_EQ(w.statusText(), QStringLiteral("指向目标：") + target);
    choose(QStringLiteral("empty.lnk"));
    EXPECT_EQ(w.statusText(), QStringLiteral("指向目标："));
    choose(QStringLiteral("face.ttf"));
    EXPECT_EQ(w.statusText(), QStringLiteral("字体文件的内置名称：DejaVu Sans"));
    choose(QStringLiteral("plain.dat")); // nothing to say: the font's name does not stay
    EXPECT_EQ(w.statusText(), QString());
}

TEST_F(PreviewTest, TheLastRowAskedForWinsOverASlowerOne) {
    m_dir->write("f/a_slow.txt", "slow");
    m_dir->write("f/b_fast.txt", "fast");
    m_dir->write("f/c_last.txt", "last");
    load("f");
    ContentPreview* preview = m_window->contentPreview();
    // The first file sits on a slow disk: its read waits until the test lets it go (at the latest
    // when the test ends, so the window can close).
    std::atomic<bool> reading{false}, release{false};
    struct Release {
        std::atomic<bool>& flag;
        ~Release() { flag = true; }
    } releaseAtEnd{release};
    preview->setBeforeRead([&](const std::string& path) {
        if (path.ends_with("a_slow.txt")) {
            reading = true;
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    QStringList shown;
    QObject::connect(preview, &ContentPreview::previewShown, [&shown](const QString& name) { shown << name; });

    choose(QStringLiteral("b_fast.txt"));
    shown.clear();
    ListView* view = m_window->listView();
    view->setCurrentIndex(view->model()->index(rowOf(QStringLiteral("a_slow.txt")), 0));
    ASSERT_TRUE(waitFor([&] { return reading.load(); }));
    // While it waits, the user moves on twice; the GUI is not held up.
    view->setCurrentIndex(view->model()->index(rowOf(QStringLiteral("b_fast.txt")), 0));
    view->setCurrentIndex(view->model()->index(rowOf(QStringLiteral("c_last.txt")), 0));
    pump(50);
    EXPECT_TRUE(shown.isEmpty());
    release = true; // the slow read ends after the later rows were asked for
    ASSERT_TRUE(waitFor([preview] { return !preview->pending(); }));
    pump(50);
    EXPECT_EQ(shown, QStringList{QStringLiteral("c_last.txt")});
    EXPECT_EQ(shownText(), QStringLiteral("last"));
}

} // namespace
} // namespace qv::test
