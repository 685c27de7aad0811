/*
 * Forces Qt Multimedia onto its GStreamer backend and reports which GStreamer elements that
 * backend's player would need are absent. checkMediaBackend takes the lookup as a function, so the
 * list can be checked against any registry. mediaBackendStatus first starts GStreamer, then runs
 * the check against the element factory registry, and keeps the result for the rest of the run.
 */
#include "app/notices/media_backend.h"
#include "core/translate.h"

#include <gst/gst.h>

namespace qv {

void pinMediaBackend() { qputenv("QT_MEDIA_BACKEND", "gstreamer"); }

QString MediaBackendStatus::message() const {
    if (usable)
        return {};
    return Tr::tr("无法预览音乐：缺少 GStreamer 组件 %1（请安装 gstreamer1.0-plugins-base、"
                          "gstreamer1.0-plugins-good 与 gstreamer1.0-pulseaudio）")
        .arg(missing.join(Tr::tr("、")));
}

MediaBackendStatus checkMediaBackend(const std::function<bool(const char* element)>& hasElement) {
    // What Qt's player pipeline is made of (track selectors, decoding, the audio branch and the
    // video branch it always builds), then the parsers and decoder of the two formats.
    static const char* const elements[] = {
        "input-selector", "queue",       "uridecodebin", "decodebin",  "audioconvert",   "audioresample",
        "volume",         "autoaudiosink", "videoconvert", "videoscale", "fakesink",     "identity",
        "wavparse",       "mpegaudioparse", "mpg123audiodec",
    };
    MediaBackendStatus status;
    for (const char* e : elements)
        if (!hasElement(e))
            status.missing << QLatin1String(e);
    // Usable only when every listed element was found; missing keeps the list's order for the
    // message.
    status.usable = status.missing.isEmpty();
    return status;
}

const MediaBackendStatus& mediaBackendStatus() {
    static const MediaBackendStatus status = [] {
        GError* error = nullptr;
        // If GStreamer itself cannot start, the status carries one entry with the error text (or a
        // fallback word) and usable stays at its default of false.
        if (!gst_init_check(nullptr, nullptr, &error)) {
            MediaBackendStatus s;
            s.missing << QStringLiteral("gstreamer (%1)").arg(QString::fromUtf8(error ? error->message : "init"));
            if (error)
                g_error_free(error);
            return s;
        }
        return checkMediaBackend([](const char* name) {
            GstElementFactory* factory = gst_element_factory_find(name);
            if (!factory)
                return false;
            // The factory found is a reference that must be released; only its presence matters
            // here.
            gst_object_unref(factory);
            return true;
        });
    }();
    return status;
}

} // namespace qv
