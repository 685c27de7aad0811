#pragma once
// The music preview plays WAV and MP3 files through Qt Multimedia's GStreamer backend: on this
// Qt it loops both formats, where the FFmpeg backend plays them once. That backend builds its
// pipeline from GStreamer elements and does not survive one missing, so the elements are looked
// up once per run before any player is made.

#include <QString>
#include <QStringList>

#include <functional>

namespace qv {

// Call before the QApplication is made: every later use of Qt Multimedia takes GStreamer.
void pinMediaBackend();

struct MediaBackendStatus {
    bool usable = false;
    QStringList missing; // GStreamer element names not installed
    // The status bar's words when the preview cannot play music; empty when usable.
    QString message() const;
};

// The elements a player needs, looked up with `hasElement`.
MediaBackendStatus checkMediaBackend(const std::function<bool(const char* element)>& hasElement);

// GStreamer's own registry, asked once per run.
const MediaBackendStatus& mediaBackendStatus();

} // namespace qv
