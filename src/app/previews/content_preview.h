#pragma once
// The content preview: whenever the current row changes, what the file holds is shown — an image
// or the beginning of a text in PreviewWindow, the tag summary and lyrics of an MP3, the target of
// a shortcut or the name of a font in the status bar — and music files play in a loop.
//
// The files are read on one worker thread that always takes the newest request: rows passed over
// while an arrow key is held are never read, and a result is shown only while its row is still
// the last one asked for, so a slow file can never overwrite a later row.

#include "app/notices/background_music.h"
#include "app/notices/media_backend.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class QMediaPlayer;

namespace qv {

class FileList;
class NoticeCenter;
class PreviewWindow;

enum class PreviewKind { other, image, text, music, shortcut, font };

// The kind of a file by its extension (any case).
PreviewKind previewKindOf(const std::string& extension);

// The three switches under "&8、预览内容" (stored under 即时预览).
struct PreviewSwitches {
    bool images = true;
    bool music = true;
    bool text = true;
};

// Longest text excerpt, in bytes of the file.
inline constexpr int kPreviewTextBytes = 10000;

struct PreviewRequest {
    uint64_t serial = 0;
    std::string path; // engine text
    std::string name; // the name cell, engine text
    PreviewSwitches switches;
    QSize imageRoom; // the picture box, in device pixels
};

// What the worker found out about one row.
struct PreviewResult {
    uint64_t serial = 0;
    PreviewKind kind = PreviewKind::other;
    std::string extension; // lower case
    QString name;
    QString diskPath;
    QString sizeText; // "1,234,567"; empty for a folder or an unreadable entry
    QImage image;
    QImage shownImage; // image fitted to the request's imageRoom
    QString text;
    bool tagsRead = false;
    QString tagSummary;
    std::string lyrics; // engine text
    std::string midi;   // the bytes of a MIDI file to play
    std::optional<QString> statusText;
};

// Reads what the preview of one row shows. `superseded` tells when a newer request came in, so
// the remaining work can be skipped.
PreviewResult readPreview(const PreviewRequest& request, const std::function<bool()>& superseded);

// Plays one WAV or MP3 file in a loop. No Qt player is ever made when the backend is not usable:
// then `say` tells the user once why the music stays silent.
//
// Each pass of the loop plays on a player of its own. The backend's own looping seeks the
// pipeline back after the end of the stream, and its audio sink, kept in step with the system
// clock, comes out of that seek with its timing lost: later passes run silent or stall. A fresh
// pipeline starts every pass the way the first one starts.
class MusicPreviewPlayer : public QObject {
    Q_OBJECT
public:
    MusicPreviewPlayer(MediaBackendStatus backend, std::function<void(const QString&)> say, QObject* parent);
    // False when nothing can play.
    bool play(const QString& diskPath);
    void stop();
    // The player of the current pass; null before the first play and after a stop.
    QMediaPlayer* player() const { return m_player; }

signals:
    // A pass of the loop began (the first one too).
    void passStarted();
    void errorOccurred(const QString& text);

private:
    void startPass();
    void dropPlayer();

    MediaBackendStatus m_backend;
    std::function<void(const QString&)> m_say;
    bool m_told = false;
    QUrl m_source;
    QMediaPlayer* m_player = nullptr;
};

class ContentPreview : public QObject {
    Q_OBJECT
public:
    struct Host {
        std::function<void(const QString&)> sizeText;   // status panel 2
        std::function<void(const QString&)> statusText; // status panel 3
        NoticeCenter* notices = nullptr;
    };
    ContentPreview(FileList& list, PreviewWindow* window, Host host, QObject* parent);
    ~ContentPreview() override;

    void setSwitches(const PreviewSwitches& switches) { m_switches = switches; }
    PreviewSwitches switches() const { return m_switches; }

    // GUI thread: previews the row (nothing for -1), superseding any earlier request.
    void previewRow(int row);
    // True while the last request has not been shown yet.
    bool pending() const { return m_applied != m_latest.load(); }
    // The file the preview plays in a loop (also when the system is silent); empty when none.
    QString playingPath() const { return m_playing; }
    // The lyrics of the MP3 row shown last (engine text; empty at start), which 提取歌词 saves.
    const std::string& lyrics() const { return m_lyrics; }
    void setLyrics(std::string lyrics) { m_lyrics = std::move(lyrics); }
    void stopMusic();
    // Called on the worker before a row's file is read; tests hold a read there as a slow disk would.
    void setBeforeRead(std::function<void(const std::string& path)> hook);

signals:
    // After the preview of `name` was put on screen.
    void previewShown(const QString& name);

private:
    void workLoop();
    void apply(const PreviewResult& result);
    void playMusic(const PreviewResult& result);

    FileList& m_list;
    PreviewWindow* m_window;
    Host m_host;
    PreviewSwitches m_switches;
    std::string m_lyrics;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<PreviewRequest> m_next;
    std::function<void(const std::string&)> m_beforeRead;
    bool m_quit = false;
    std::atomic<uint64_t> m_latest{0};
    uint64_t m_applied = 0;
    bool m_statusDescribes = false; // the status text is the last row's tags or link target
    std::thread m_thread;

    QString m_playing;
    MusicPreviewPlayer* m_music = nullptr;
    BackgroundMusic m_midi;
};

} // namespace qv
