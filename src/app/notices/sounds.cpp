/*
 * Builds the tip, hover and click clips as in-memory WAV files from decaying sine partials, writes
 * them once into a temporary directory, and plays them by file name through libcanberra.
 * Sounds::instance makes one player for the run, enabled unless soundMuted finds a reason for
 * silence. Construction stops at the first failure (directory, file write, context creation or
 * opening) and leaves m_context null, after which play does nothing. SoundClip's order doubles as
 * the index into m_files and the file names.
 */
#include "app/notices/sounds.h"

#include <QAudioDevice>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QTemporaryDir>

#include <canberra.h>

#include <cmath>
#include <cstdint>
#include <fstream>

namespace qv {
namespace {

constexpr int kRate = 22050;

// Little-endian, as RIFF requires; put32 writes its low half first.
void put16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}
void put32(std::string& out, uint32_t v) {
    put16(out, static_cast<uint16_t>(v & 0xFFFF));
    put16(out, static_cast<uint16_t>(v >> 16));
}

// A sum of decaying sine partials: (frequency, start second, amplitude, decay per second).
struct Partial {
    double hz, start, amplitude, decay;
};

std::string synthesise(double seconds, std::initializer_list<Partial> partials) {
    // The frame count is truncated: 0.03 s at 22050 Hz gives 661 frames, or 2644 data bytes at 4
    // bytes per stereo frame.
    const int frames = static_cast<int>(seconds * kRate);
    std::string data;
    data.reserve(frames * 4);
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0;
        for (const Partial& p : partials) {
            // A partial is silent before its start, so a second note can enter partway through the
            // clip.
            if (t < p.start)
                continue;
            const double u = t - p.start;
            const double attack = std::min(1.0, u * 400.0); // 2.5 ms, no click at the onset
            v += p.amplitude * attack * std::exp(-p.decay * u) * std::sin(2 * M_PI * p.hz * u);
        }
        const double fade = std::min(1.0, (seconds - t) * 50.0); // 20 ms fade-out at the end
        // Clamped to ±1, then scaled to 32000, just under the 16-bit limit of 32767.
        const auto s = static_cast<int16_t>(std::clamp(v * fade, -1.0, 1.0) * 32000);
        put16(data, static_cast<uint16_t>(s)); // left
        put16(data, static_cast<uint16_t>(s)); // right
    }
    // A 44-byte header. The RIFF size counts everything after its own 8 bytes, so it is 36 plus
    // the data; the byte rate is 22050 × 4 = 88200 and the block align is 4.
    std::string out = "RIFF";
    put32(out, 36 + static_cast<uint32_t>(data.size()));
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 2);
    put32(out, kRate);
    put32(out, kRate * 4);
    put16(out, 4);
    put16(out, 16);
    out += "data";
    put32(out, static_cast<uint32_t>(data.size()));
    return out + data;
}

} // namespace

std::string clipWav(SoundClip clip) {
    switch (clip) {
    case SoundClip::tip: // a soft two-note chime, about 0.9 s
        return synthesise(0.9, {{880.0, 0.0, 0.30, 5.0},
                                {1760.0, 0.0, 0.08, 9.0},
                                {1318.5, 0.12, 0.30, 4.5},
                                {2637.0, 0.12, 0.06, 9.0}});
    case SoundClip::hover:
        return synthesise(0.03, {{2400.0, 0.0, 0.12, 150.0}});
    case SoundClip::click:
        return synthesise(0.06, {{1500.0, 0.0, 0.35, 90.0}, {750.0, 0.0, 0.2, 70.0}});
    }
    // Reached only for a value outside the enum, giving an empty file.
    return {};
}

bool soundMuted() {
    // Any non-empty value mutes.
    if (!qEnvironmentVariableIsEmpty("QUORVANE_MUTE"))
        return true;
    if (QGuiApplication::platformName() == QLatin1String("offscreen") ||
        QGuiApplication::platformName() == QLatin1String("minimal"))
        return true;
    return QMediaDevices::audioOutputs().isEmpty();
}

Sounds& Sounds::instance() {
    static Sounds* sounds = new Sounds(!soundMuted()); // lives as long as the application
    return *sounds;
}

Sounds::Sounds(bool enabled) {
    if (!enabled)
        return;
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid())
        return;
    static const char* const names[] = {"tip.wav", "hover.wav", "click.wav"};
    // Index i follows the enum order tip, hover, click, so play finds a clip's file by its enum
    // value.
    for (int i = 0; i < 3; ++i) {
        m_files[i] = m_dir->filePath(QLatin1String(names[i])).toStdString();
        std::ofstream out(m_files[i], std::ios::binary);
        out << clipWav(static_cast<SoundClip>(i));
        out.close();
        // Checked after close, so a failed final flush also counts as a failed write.
        if (!out)
            return; // a clip that could not be written: stay silent rather than play half of it
    }
    ca_context* context = nullptr;
    if (ca_context_create(&context) != CA_SUCCESS)
        return;
    // Properties go as name/value pairs ended by a null pointer, as in the play call below.
    ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Quorvane", CA_PROP_APPLICATION_ID,
                            "io.github.quorvane.Quorvane", static_cast<const char*>(nullptr));
    if (ca_context_open(context) != CA_SUCCESS) {
        ca_context_destroy(context);
        return;
    }
    m_context = context;
}

Sounds::~Sounds() {
    if (m_context)
        ca_context_destroy(m_context);
}

void Sounds::play(SoundClip clip) {
    if (!m_context)
        return;
    // Volume in decibels: the hover clip at 0.4 of full scale, the others at 0.7.
    const char* volume = clip == SoundClip::hover ? "-8.0" : "-3.1";
    ca_context_play(m_context, 0, CA_PROP_MEDIA_FILENAME, m_files[static_cast<int>(clip)].c_str(),
                    CA_PROP_CANBERRA_VOLUME, volume, CA_PROP_MEDIA_ROLE, "event", CA_PROP_CANBERRA_CACHE_CONTROL,
                    "never", static_cast<const char*>(nullptr));
}

} // namespace qv
