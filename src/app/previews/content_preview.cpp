/*
 * readPreview classifies a file by its extension and, on a worker thread, reads what its kind and
 * the switches allow: a size text, an image, a text excerpt, MP3 tags, MIDI bytes, or a shortcut
 * or font description. ContentPreview keeps one pending request under m_mutex. previewRow replaces
 * that request and bumps the m_latest serial. workLoop takes the request, reads it, drops any
 * result whose serial is no longer the latest, and queues apply on the object's own thread. apply
 * updates the window, status bar, lyrics and music. For non-MIDI music it uses MusicPreviewPlayer,
 * which is created on first use.
 */
#include "app/previews/content_preview.h"
#include "core/translate.h"

#include "app/notices/notices.h"
#include "app/previews/preview_window.h"
#include "app/notices/sounds.h"
#include "core/codec.h"
#include "core/paths.h"
#include "engine/tag_panel.h"
#include "filelist/file_list.h"
#include "platform/filesystem.h"
#include "tasks/shell_link.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QLocale>
#include <QMediaPlayer>
#include <QUrl>

#include <algorithm>

namespace qv {
namespace {

// Pictures larger than this are not read at all, and are decoded no larger than kMaxImageSide
// pixels a side: the window shows them shrunk anyway.
constexpr int64_t kMaxImageBytes = 64LL << 20;
constexpr int kMaxImageSide = 2048;
// MIDI files over 4 MiB (4 << 20 bytes) are not read, so they do not play.
constexpr int64_t kMaxMidiBytes = 4LL << 20;

QString groupedNumber(int64_t n) {
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::DefaultNumberOptions); // "1,234,567"
    return c.toString(static_cast<qlonglong>(n));
}

// Returns a null image when the file is over 64 MiB or cannot be read. reader.size() comes from
// the header alone. A 4096×3072 picture is therefore decoded directly at 2048×1536, and one whose
// size cannot be known is decoded as it is.
QImage readImage(const std::string& path) {
    FileSystem& fs = fileSystem();
    std::string bytes;
    if (fs.fileSize(path) > kMaxImageBytes || !fs.readFile(path, bytes))
        return {};
    QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true); // photos stand as they were taken
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxImageSide || size.height() > kMaxImageSide))
        reader.setScaledSize(size.scaled(kMaxImageSide, kMaxImageSide, Qt::KeepAspectRatio));
    return reader.read();
}

// The whole file when it is at most kPreviewTextBytes long, else its first kPreviewTextBytes.
QString readTextExcerpt(const std::string& path) {
    // One byte more than the limit is asked for, which tells a longer file from one exactly at the
    // limit. A cut excerpt goes through decodeFileTextPrefix and a whole file through
    // decodeFileText. A failed read gives an empty string.
    std::string bytes;
    if (!fileSystem().readRange(path, 0, kPreviewTextBytes + 1, bytes))
        return {};
    if (bytes.size() > static_cast<size_t>(kPreviewTextBytes)) {
        bytes.resize(kPreviewTextBytes);
        return gbToQString(decodeFileTextPrefix(bytes).text);
    }
    return gbToQString(decodeFileText(bytes).text);
}

} // namespace

// The extension is compared case-insensitively: "JPG" gives image and "LNK" gives shortcut. Any
// extension not listed gives other.
PreviewKind previewKindOf(const std::string& extension) {
    static const char* const images[] = {"gif", "jpg", "jpeg", "bmp", "ico", "cur", "png", "webp", "svg"};
    static const char* const texts[] = {"txt", "ini", "inf", "bat", "key", "reg", "log", "h",   "htm",
                                        "html", "shtm", "shtml", "asp", "php", "jsp", "js", "css"};
    static const char* const music[] = {"mp3", "wav", "mid"};
    static const char* const fonts[] = {"fon", "ttf", "otf", "ttc"};
    const std::string e = asciiLower(extension);
    auto in = [&e](const auto& list) {
        return std::any_of(std::begin(list), std::end(list), [&e](const char* x) { return e == x; });
    };
    if (in(images))
        return PreviewKind::image;
    if (in(texts))
        return PreviewKind::text;
    if (in(music))
        return PreviewKind::music;
    if (e == "lnk")
        return PreviewKind::shortcut;
    if (in(fonts))
        return PreviewKind::font;
    return PreviewKind::other;
}

// Runs on the worker thread. A folder is always of kind other and gets no size text, and a
// negative file size leaves the size text empty. The cheap facts are gathered before the first
// superseded check, the costly reads after it.
PreviewResult readPreview(const PreviewRequest& request, const std::function<bool()>& superseded) {
    FileSystem& fs = fileSystem();
    PreviewResult out;
    out.serial = request.serial;
    out.name = gbToQString(request.name);
    out.diskPath = QFile::decodeName(QByteArray::fromStdString(gbToDisk(request.path)));
    out.extension = asciiLower(extensionOf(request.name));
    const bool folder = fs.isFolder(request.path);
    out.kind = folder ? PreviewKind::other : previewKindOf(out.extension);
    if (!folder) {
        const int64_t size = fs.fileSize(request.path);
        if (size >= 0)
            out.sizeText = groupedNumber(size);
    }
    if (superseded())
        return out;
    switch (out.kind) {
    case PreviewKind::image:
        if (request.switches.images) {
            out.image = readImage(request.path);
            // out.image keeps the decode (at most 2048 a side), and shownImage is that image
            // fitted to the room measured when the row was asked for.
            out.shownImage = fittedImage(out.image, request.imageRoom);
        }
        break;
    case PreviewKind::text:
        if (request.switches.text)
            out.text = readTextExcerpt(request.path);
        break;
    case PreviewKind::music:
        // MP3 tags are read whether or not the music switch is on. MIDI bytes are read only with
        // the switch on and for files of at most kMaxMidiBytes.
        if (out.extension == "mp3") {
            PreviewTags tags = readPreviewTags(request.path);
            out.tagsRead = true;
            out.tagSummary = gbToQString(tags.summary);
            out.lyrics = std::move(tags.lyrics);
        } else if (out.extension == "mid" && request.switches.music && fs.fileSize(request.path) <= kMaxMidiBytes &&
                   !fs.readFile(request.path, out.midi)) {
            out.midi.clear(); // nothing to play
        }
        break;
    case PreviewKind::shortcut:
        out.statusText = Tr::tr("指向目标：") + gbToQString(shortcutTarget(request.path));
        break;
    case PreviewKind::font:
        out.statusText = Tr::tr("字体文件的内置名称：") + gbToQString(fontFaceName(request.path));
        break;
    case PreviewKind::other:
        break;
    }
    // A symbolic link is this system's shortcut: its target is worth showing whatever it points to,
    // unless the status bar already carries the tags.
    if (!out.statusText && !out.tagsRead && !fs.symlinkTarget(request.path).empty())
        out.statusText = Tr::tr("指向目标：") + gbToQString(shortcutTarget(request.path));
    return out;
}

ContentPreview::ContentPreview(FileList& list, PreviewWindow* window, Host host, QObject* parent)
    : QObject(parent), m_list(list), m_window(window), m_host(std::move(host)) {
    // Started in the body, after every member has been constructed, because the worker uses the
    // mutex, the condition variable and the request slot.
    m_thread = std::thread([this] { workLoop(); });
}

ContentPreview::~ContentPreview() {
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    m_thread.join();
    stopMusic();
}

// Rows out of range are ignored. The request copies the switches and the picture room on the
// calling thread, so the worker never touches the widgets.
void ContentPreview::previewRow(int row) {
    if (row < 0 || row >= m_list.rowCount())
        return;
    PreviewRequest request;
    request.serial = ++m_latest;
    request.path = m_list.fullPath(row);
    request.name = m_list.cellText(row, 0);
    request.switches = m_switches;
    request.imageRoom = m_window->picture()->roomPixels();
    {
        std::lock_guard lock(m_mutex);
        m_next = std::move(request); // a request not yet taken is passed over
    }
    m_wake.notify_one();
}

// The hook runs on the worker thread with the path, just before each read. It is copied under the
// lock, so it can be replaced at any time.
void ContentPreview::setBeforeRead(std::function<void(const std::string& path)> hook) {
    std::lock_guard lock(m_mutex);
    m_beforeRead = std::move(hook);
}

void ContentPreview::workLoop() {
    for (;;) {
        PreviewRequest request;
        std::function<void(const std::string&)> beforeRead;
        {
            std::unique_lock lock(m_mutex);
            // Quit wins over a pending request: a request still waiting at shutdown is never read.
            m_wake.wait(lock, [this] { return m_quit || m_next; });
            if (m_quit)
                return;
            request = std::move(*m_next);
            m_next.reset();
            beforeRead = m_beforeRead;
        }
        // The hook runs outside the lock, so previewRow is not blocked while it runs.
        if (beforeRead)
            beforeRead(request.path);
        const uint64_t serial = request.serial;
        // superseded is true as soon as previewRow has issued a newer serial. It is checked inside
        // readPreview and again here, so stale results are dropped before they are queued.
        auto superseded = [this, serial] { return m_latest.load() != serial; };
        PreviewResult result = readPreview(request, superseded);
        if (superseded())
            continue;
        QMetaObject::invokeMethod(
            this, [this, result = std::move(result)] { apply(result); }, Qt::QueuedConnection);
    }
}

// Runs on the object's thread. The serial is checked again, because a newer row may be asked for
// after the result was queued.
void ContentPreview::apply(const PreviewResult& r) {
    if (r.serial != m_latest.load())
        return; // a later row was asked for meanwhile; its own result follows
    m_applied = r.serial;
    m_host.sizeText(r.sizeText);

    // A result that is neither an image nor a text, or whose switch is off, hides the window and
    // empties both pages.
    if (r.kind == PreviewKind::image && m_switches.images) {
        m_window->showImage(r.name, r.image, r.shownImage);
        m_window->show();
    } else {
        m_window->clearPicture();
        if (r.kind == PreviewKind::text && m_switches.text) {
            m_window->showText(r.name, r.text);
            m_window->show();
        } else {
            m_window->hide();
            m_window->clearText();
        }
    }

    const bool mp3 = r.extension == "mp3";
    // MP3 tags and lyrics are shown even with the music switch off; sound plays only with the
    // switch on. Any other kind stops what is playing.
    if (r.kind == PreviewKind::music && (m_switches.music || mp3)) {
        if (r.tagsRead) {
            setSelectedLyrics(r.lyrics);
            if (!r.lyrics.empty() && m_host.notices)
                m_host.notices->tip(r.name, Tr::tr("歌词摘要：\r\n\r\n") + gbToQString(r.lyrics));
            m_host.statusText(r.tagSummary.isEmpty() ? Tr::tr("当前MP3文件没有任何标签信息") : r.tagSummary);
        }
        if (m_switches.music)
            playMusic(r);
    } else {
        stopMusic();
    }
    if (r.statusText)
        m_host.statusText(*r.statusText);
    // What an MP3, a link or a font put into the status bar is not left there for the next row.
    const bool describes = r.statusText || (r.tagsRead && r.kind == PreviewKind::music);
    if (!describes && m_statusDescribes)
        m_host.statusText({});
    m_statusDescribes = describes;
    emit previewShown(r.name);
}

MusicPreviewPlayer::MusicPreviewPlayer(MediaBackendStatus backend, std::function<void(const QString&)> say,
                                       QObject* parent)
    : QObject(parent), m_backend(std::move(backend)), m_say(std::move(say)) {}

// When the media backend is unusable, its message is said at most once over the player's lifetime,
// and false is returned. The player and audio output are made on first use and loop the file
// without end.
bool MusicPreviewPlayer::play(const QString& diskPath) {
    if (!m_backend.usable) {
        if (!m_told && m_say)
            m_say(m_backend.message());
        m_told = true;
        return false;
    }
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_output = new QAudioOutput(this);
        m_player->setAudioOutput(m_output);
        m_player->setLoops(QMediaPlayer::Infinite);
    }
    m_player->setSource(QUrl::fromLocalFile(diskPath));
    m_player->play();
    return true;
}

void MusicPreviewPlayer::stop() {
    if (m_player) {
        m_player->stop();
        // The source is cleared as well as stopped, so the next play starts from a fresh source.
        m_player->setSource(QUrl());
    }
}

// Whatever was playing is stopped first. m_playing records the path even when sound is muted. MIDI
// plays from the bytes readPreview read, and every other file plays through MusicPreviewPlayer,
// which reports through the status bar.
void ContentPreview::playMusic(const PreviewResult& r) {
    stopMusic();
    m_playing = r.diskPath;
    if (soundMuted())
        return;
    if (r.extension == "mid") {
        m_midi.playMidi(r.midi);
        return;
    }
    if (!m_music)
        m_music = new MusicPreviewPlayer(mediaBackendStatus(), m_host.statusText, this);
    m_music->play(r.diskPath);
}

// Clears the playing path and stops both players; a player that was never created is skipped.
void ContentPreview::stopMusic() {
    m_playing.clear();
    if (m_music)
        m_music->stop();
    m_midi.setPlaying(false);
}

} // namespace qv
