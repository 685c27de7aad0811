#include "app/notices/background_music.h"

#include "app/notices/sounds.h"

#include <fluidsynth.h>
#include <pulse/pulseaudio.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace qv {
namespace {

constexpr int kTicksPerQuarter = 480;
constexpr int kBeatsPerMinute = 84;
constexpr int kBars = 16; // of four beats
constexpr int kRate = 44100;
constexpr int kTailFrames = 3 * kRate; // release and reverb after the last bar

struct Event {
    long tick;
    int order; // note-offs before note-ons at the same tick
    std::string bytes;
};

void putVarLen(std::string& out, unsigned long v) {
    unsigned char buf[4];
    int n = 0;
    buf[n++] = v & 0x7F;
    while ((v >>= 7) != 0)
        buf[n++] = static_cast<unsigned char>((v & 0x7F) | 0x80);
    while (n > 0)
        out += static_cast<char>(buf[--n]);
}

void put32(std::string& out, unsigned long v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((v >> shift) & 0xFF);
}

std::string trackChunk(std::vector<Event> events, long endTick) {
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::string body;
    long last = 0;
    for (const Event& e : events) {
        putVarLen(body, static_cast<unsigned long>(e.tick - last));
        body += e.bytes;
        last = e.tick;
    }
    putVarLen(body, static_cast<unsigned long>(std::max(0L, endTick - last)));
    body += std::string("\xFF\x2F\x00", 3); // end of track
    std::string chunk = "MTrk";
    put32(chunk, body.size());
    return chunk + body;
}

std::string metaText(unsigned char type, const std::string& text) {
    std::string e;
    e += '\xFF';
    e += static_cast<char>(type);
    putVarLen(e, text.size());
    return e + text;
}

std::string channelMessage(int status, int channel, int a, int b) {
    return {static_cast<char>(status | channel), static_cast<char>(a), static_cast<char>(b)};
}

void addNote(std::vector<Event>& events, int channel, long start, long length, int key, int velocity) {
    events.push_back({start, 1, channelMessage(0x90, channel, key, velocity)});
    events.push_back({start + length - 10, 0, channelMessage(0x80, channel, key, 0)});
}

// Note names of the melody: D pentatonic around the fourth octave; 0 is a rest.
enum : int { R = 0, D4 = 62, E4 = 64, Fs4 = 66, A4 = 69, B4 = 71, D5 = 74, E5 = 76, Fs5 = 78 };

struct Note {
    int key;
    double beats;
};

} // namespace

std::string backgroundMusicMidi() {
    // "晨曦小调", sixteen bars in 4/4 at 84 beats a minute.
    static const std::vector<std::vector<Note>> melody = {
        {{A4, 1}, {B4, .5}, {A4, .5}, {Fs4, 1}, {E4, 1}},
        {{D4, 1.5}, {E4, .5}, {Fs4, 2}},
        {{A4, 1}, {D5, 1}, {B4, .5}, {A4, .5}, {Fs4, 1}},
        {{E4, 3}, {R, 1}},
        {{Fs4, 1}, {A4, .5}, {B4, .5}, {D5, 1}, {B4, 1}},
        {{A4, 1.5}, {Fs4, .5}, {E4, 2}},
        {{D4, 1}, {E4, .5}, {Fs4, .5}, {A4, 1}, {Fs4, .5}, {E4, .5}},
        {{D4, 3}, {R, 1}},
        {{D5, 1}, {E5, .5}, {D5, .5}, {B4, 1}, {A4, 1}},
        {{B4, 1.5}, {A4, .5}, {Fs4, 2}},
        {{A4, .5}, {B4, .5}, {D5, 1}, {E5, 1}, {Fs5, 1}},
        {{E5, 3}, {R, 1}},
        {{D5, 1}, {B4, .5}, {A4, .5}, {Fs4, 1}, {A4, 1}},
        {{B4, 1.5}, {D5, .5}, {E5, 2}},
        {{Fs4, 1}, {E4, .5}, {D4, .5}, {E4, 1}, {Fs4, .5}, {A4, .5}},
        {{D4, 4}},
    };
    // One chord a bar: root (bass, second octave) and the three chord tones of the harp.
    struct Chord {
        int bass;
        int tones[3];
    };
    const Chord Dmaj{38, {62, 66, 69}}, Bmin{35, {59, 62, 66}}, Gmaj{43, {59, 62, 67}}, Amaj{33, {57, 61, 64}};
    const Chord chords[16] = {Dmaj, Bmin, Gmaj, Amaj, Dmaj, Bmin, Gmaj, Dmaj,
                              Bmin, Gmaj, Dmaj, Amaj, Dmaj, Gmaj, Amaj, Dmaj};
    const long bar = 4L * kTicksPerQuarter;
    const long end = kBars * bar;

    std::vector<Event> conductor;
    conductor.push_back({0, 0, metaText(0x03, "Quorvane")});
    conductor.push_back({0, 0, std::string("\xFF\x58\x04\x04\x02\x18\x08", 7)}); // 4/4
    const long microsPerQuarter = 60000000L / kBeatsPerMinute;
    conductor.push_back({0, 0, std::string("\xFF\x51\x03", 3) + static_cast<char>((microsPerQuarter >> 16) & 0xFF) +
                                   static_cast<char>((microsPerQuarter >> 8) & 0xFF) +
                                   static_cast<char>(microsPerQuarter & 0xFF)});

    std::vector<Event> lead;
    lead.push_back({0, 0, metaText(0x03, "Flute")});
    lead.push_back({0, 0, std::string{static_cast<char>(0xC0), 73}}); // flute on channel 0
    long tick = 0;
    for (const auto& barNotes : melody)
        for (const Note& n : barNotes) {
            const long length = static_cast<long>(n.beats * kTicksPerQuarter);
            if (n.key != R)
                addNote(lead, 0, tick, length, n.key, 78);
            tick += length;
        }

    std::vector<Event> accompaniment;
    accompaniment.push_back({0, 0, metaText(0x03, "Harp and bass")});
    accompaniment.push_back({0, 0, std::string{static_cast<char>(0xC1), 46}}); // harp on channel 1
    accompaniment.push_back({0, 0, std::string{static_cast<char>(0xC2), 32}}); // bass on channel 2
    for (int b = 0; b < 16; ++b) {
        const long start = b * bar;
        addNote(accompaniment, 2, start, 2 * kTicksPerQuarter, chords[b].bass, 70);
        addNote(accompaniment, 2, start + 2 * kTicksPerQuarter, 2 * kTicksPerQuarter, chords[b].bass + 7, 62);
        // Rising and falling eighths over the chord.
        const int pattern[8] = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int i = 0; i < 8; ++i) {
            const int key = chords[b].tones[pattern[i]] + (i == 2 || i == 6 ? 12 : 0);
            addNote(accompaniment, 1, start + i * kTicksPerQuarter / 2, kTicksPerQuarter / 2, key, 52);
        }
    }

    std::string file = "MThd";
    put32(file, 6);
    file += std::string("\x00\x01\x00\x03", 4); // format 1, three tracks
    file += static_cast<char>(kTicksPerQuarter >> 8);
    file += static_cast<char>(kTicksPerQuarter & 0xFF);
    file += trackChunk(conductor, end);
    file += trackChunk(lead, end);
    file += trackChunk(accompaniment, end);
    return file;
}

std::string soundFontPath() {
    for (const char* candidate : {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                                  "/usr/share/soundfonts/default.sf2"}) {
        std::error_code ec;
        if (std::filesystem::exists(candidate, ec))
            return candidate;
    }
    return {};
}

int64_t backgroundMusicFrames(int rate) { return int64_t{kBars} * 4 * 60 * rate / kBeatsPerMinute; }

std::string renderedMusicPath() {
    // Anything that changes the sound makes a new file: the piece, the sound font, the synthesiser.
    std::string key = backgroundMusicMidi() + '\0' + soundFontPath() + '\0' + FLUIDSYNTH_VERSION;
    std::error_code ec;
    const std::string font = soundFontPath();
    if (!font.empty()) {
        key += std::to_string(std::filesystem::file_size(font, ec));
        key += std::to_string(std::filesystem::last_write_time(font, ec).time_since_epoch().count());
    }
    uint64_t hash = 1469598103934665603ULL; // FNV-1a: the same name on every run
    for (unsigned char c : key)
        hash = (hash ^ c) * 1099511628211ULL;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return QFile::encodeName(folder).toStdString() + "/Quorvane/background-music-" + hex + ".s16";
}

BackgroundMusic::~BackgroundMusic() { stopThread(); }

bool BackgroundMusic::mayPlay() const { return !(m_followMute && soundMuted()) && !soundFontPath().empty(); }

void BackgroundMusic::setPlaying(bool on) {
    if (on == m_wanted)
        return;
    stopThread();
    if (!on || !mayPlay())
        return;
    m_wanted = true;
    m_thread = std::thread([this] { playRendered(); });
}

void BackgroundMusic::playMidi(std::string midi) {
    stopThread();
    if (!mayPlay())
        return;
    m_midi = std::move(midi);
    m_wanted = true;
    m_thread = std::thread([this] { playLive(); });
}

void BackgroundMusic::stopThread() {
    {
        std::lock_guard lock(m_mutex);
        m_wanted = false;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

namespace {

// FluidSynth reports a missing audio server on stderr; the program simply stays silent.
void quietFluid() {
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
}

fluid_synth_t* loadedSynth(fluid_settings_t* settings) {
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1); // only the samples played
    fluid_settings_setnum(settings, "synth.gain", 0.5);
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    fluid_synth_t* synth = new_fluid_synth(settings);
    if (synth && fluid_synth_sfload(synth, soundFontPath().c_str(), 1) == FLUID_FAILED) {
        delete_fluid_synth(synth);
        return nullptr;
    }
    return synth;
}

// The first of `drivers` that opens: the desktop's sound server first, the sound card itself last.
template <typename Make>
fluid_audio_driver_t* openDriver(fluid_settings_t* settings, std::initializer_list<const char*> drivers, Make make) {
    for (const char* name : drivers) {
        fluid_settings_setstr(settings, "audio.driver", name);
        if (fluid_audio_driver_t* driver = make())
            return driver;
    }
    return nullptr;
}

bool readCache(const std::string& path, std::vector<int16_t>& pcm) {
    QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    const qint64 bytes = static_cast<qint64>(pcm.size() * sizeof(int16_t));
    if (!file.open(QIODevice::ReadOnly) || file.size() != bytes)
        return false; // absent, or cut short: rendered again
    return file.read(reinterpret_cast<char*>(pcm.data()), bytes) == bytes;
}

// Written whole or not at all; a cache that cannot be written only costs a render next time.
void writeCache(const std::string& path, const std::vector<int16_t>& pcm) {
    const QString name = QFile::decodeName(QByteArray::fromStdString(path));
    QDir().mkpath(QFileInfo(name).path());
    QSaveFile file(name);
    const qint64 bytes = static_cast<qint64>(pcm.size() * sizeof(int16_t));
    if (file.open(QIODevice::WriteOnly) && file.write(reinterpret_cast<const char*>(pcm.data()), bytes) == bytes)
        file.commit();
}

} // namespace

bool BackgroundMusic::nextFrame(int16_t& left, int16_t& right) {
    if (m_position >= m_loopFrames) {
        m_position = 0;
        m_firstPass = false;
    }
    const int64_t f = m_position;
    if (f >= m_renderedFrames.load(std::memory_order_acquire))
        return false; // the render has not got here yet: silence, and wait for it
    int l = m_pcm[2 * f], r = m_pcm[2 * f + 1];
    // From the second pass on, the last notes of the one before ring into it.
    if (!m_firstPass && f < kTailFrames) {
        l += m_pcm[2 * (m_loopFrames + f)];
        r += m_pcm[2 * (m_loopFrames + f) + 1];
    }
    left = static_cast<int16_t>(std::clamp(l, -32768, 32767));
    right = static_cast<int16_t>(std::clamp(r, -32768, 32767));
    ++m_position;
    return true;
}

int BackgroundMusic::fillFromPcm(void* self, int len, int, float*[], int nout, float* out[]) {
    auto* music = static_cast<BackgroundMusic*>(self);
    if (nout < 2)
        return FLUID_OK;
    int16_t left = 0, right = 0;
    for (int i = 0; i < len && music->nextFrame(left, right); ++i) {
        out[0][i] = left / 32768.0f;
        out[1][i] = right / 32768.0f;
    }
    return FLUID_OK;
}

namespace {

// The loop's own PulseAudio stream. The piece is only copied, so a large buffer costs nothing
// but latency nobody hears: the server asks for a quarter of a second at a time (four wake-ups
// a second instead of the twenty of a synthesiser's periods). Stopping disconnects the stream,
// which the server drops at once, however full its buffer is.
constexpr int kBufferMs = 500;

class PulseStream {
public:
    using Fill = std::function<void(int16_t* frames, size_t count)>;

    // Connects to the desktop's sound server; false when there is none (the caller tries others).
    bool open(int rate, Fill fill) {
        m_fill = std::move(fill);
        m_loop = pa_threaded_mainloop_new();
        if (!m_loop)
            return false;
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Quorvane");
        if (!m_context)
            return false;
        pa_context_set_state_callback(m_context, &PulseStream::onContextState, this);
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
            pa_threaded_mainloop_start(m_loop) < 0)
            return false;
        pa_threaded_mainloop_lock(m_loop);
        bool ready = waitUntil([this] {
            const pa_context_state_t state = pa_context_get_state(m_context);
            return state == PA_CONTEXT_READY ? 1 : PA_CONTEXT_IS_GOOD(state) ? 0 : -1;
        });
        if (ready) {
            const pa_sample_spec spec{PA_SAMPLE_S16LE, static_cast<uint32_t>(rate), 2};
            pa_proplist* props = pa_proplist_new();
            pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "music");
            m_stream = pa_stream_new_with_proplist(m_context, "背景音乐", &spec, nullptr, props);
            pa_proplist_free(props);
            if (m_stream) {
                pa_stream_set_state_callback(m_stream, &PulseStream::onStreamState, this);
                pa_stream_set_write_callback(m_stream, &PulseStream::onWrite, this);
                pa_buffer_attr attr{};
                attr.maxlength = static_cast<uint32_t>(-1);
                attr.tlength = static_cast<uint32_t>(pa_usec_to_bytes(kBufferMs * PA_USEC_PER_MSEC, &spec));
                attr.prebuf = static_cast<uint32_t>(-1);
                attr.minreq = static_cast<uint32_t>(-1);
                attr.fragsize = static_cast<uint32_t>(-1);
                ready = pa_stream_connect_playback(m_stream, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) == 0 &&
                        waitUntil([this] {
                            const pa_stream_state_t state = pa_stream_get_state(m_stream);
                            return state == PA_STREAM_READY ? 1 : PA_STREAM_IS_GOOD(state) ? 0 : -1;
                        });
            } else {
                ready = false;
            }
        }
        pa_threaded_mainloop_unlock(m_loop);
        return ready;
    }

    ~PulseStream() {
        if (m_loop) {
            pa_threaded_mainloop_lock(m_loop);
            if (m_stream) {
                pa_stream_set_write_callback(m_stream, nullptr, nullptr);
                pa_stream_set_state_callback(m_stream, nullptr, nullptr);
                pa_stream_disconnect(m_stream);
                pa_stream_unref(m_stream);
            }
            if (m_context) {
                pa_context_set_state_callback(m_context, nullptr, nullptr);
                pa_context_disconnect(m_context);
                pa_context_unref(m_context);
            }
            pa_threaded_mainloop_unlock(m_loop);
            pa_threaded_mainloop_stop(m_loop);
            pa_threaded_mainloop_free(m_loop);
        }
    }

private:
    // With the loop locked: waits until `progress` says ready (1) or failed (-1).
    bool waitUntil(const std::function<int()>& progress) {
        int now;
        while ((now = progress()) == 0)
            pa_threaded_mainloop_wait(m_loop);
        return now > 0;
    }
    static void onContextState(pa_context*, void* self) { pa_threaded_mainloop_signal(static_cast<PulseStream*>(self)->m_loop, 0); }
    static void onStreamState(pa_stream*, void* self) { pa_threaded_mainloop_signal(static_cast<PulseStream*>(self)->m_loop, 0); }
    static void onWrite(pa_stream* stream, size_t bytes, void* self) {
        void* data = nullptr;
        if (pa_stream_begin_write(stream, &data, &bytes) < 0 || !data)
            return;
        const size_t frames = bytes / 4;
        static_cast<PulseStream*>(self)->m_fill(static_cast<int16_t*>(data), frames);
        pa_stream_write(stream, data, frames * 4, nullptr, 0, PA_SEEK_RELATIVE);
    }

    Fill m_fill;
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
};

} // namespace

namespace {

// The piece rendered once through the synthesiser, chunk by chunk, into 16-bit stereo frames.
class Render {
public:
    Render() : m_settings(new_fluid_settings()), m_synth(loadedSynth(m_settings)) {
        m_player = m_synth ? new_fluid_player(m_synth) : nullptr;
        const std::string midi = backgroundMusicMidi();
        m_ok = m_player && fluid_player_add_mem(m_player, midi.data(), midi.size()) == FLUID_OK &&
               fluid_player_play(m_player) == FLUID_OK; // once: the loop is made from the PCM
    }
    ~Render() {
        if (m_player) {
            fluid_player_stop(m_player);
            delete_fluid_player(m_player);
        }
        if (m_synth)
            delete_fluid_synth(m_synth);
        delete_fluid_settings(m_settings);
    }
    Render(const Render&) = delete;
    Render& operator=(const Render&) = delete;
    bool ok() const { return m_ok; }
    void write(int16_t* frames, int count) { fluid_synth_write_s16(m_synth, count, frames, 0, 2, frames, 1, 2); }

private:
    fluid_settings_t* m_settings;
    fluid_synth_t* m_synth;
    fluid_player_t* m_player = nullptr;
    bool m_ok = false;
};

} // namespace

void BackgroundMusic::playRendered() {
    quietFluid();
    m_loopFrames = backgroundMusicFrames(kRate);
    m_position = 0;
    m_firstPass = true;
    m_pcm.assign(static_cast<size_t>(2 * (m_loopFrames + kTailFrames)), 0);
    const std::string cache = renderedMusicPath();
    const bool cached = readCache(cache, m_pcm);
    const int64_t total = m_loopFrames + kTailFrames;
    m_renderedFrames = cached ? total : 0;

    // Without the cache the render runs far ahead of the playing; the first moments are rendered
    // before the stream starts, so its first buffer is music rather than silence.
    std::unique_ptr<Render> render;
    int64_t done = 0;
    auto renderUpTo = [&](int64_t frames) {
        constexpr int kChunk = 4096;
        while (done < frames && m_wanted) {
            const int n = static_cast<int>(std::min<int64_t>(kChunk, frames - done));
            render->write(m_pcm.data() + 2 * done, n);
            done += n;
            m_renderedFrames.store(done, std::memory_order_release);
        }
    };
    if (!cached) {
        render = std::make_unique<Render>();
        if (!render->ok())
            return;
        renderUpTo(int64_t{kRate} * 2 * kBufferMs / 1000);
    }

    // The desktop's sound server through a stream of our own; other servers and the sound card
    // through the synthesiser's drivers, which wake for every period.
    auto pulse = std::make_unique<PulseStream>();
    fluid_settings_t* settings = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    if (!pulse->open(kRate, [this](int16_t* frames, size_t count) {
            std::fill_n(frames, 2 * count, int16_t{0});
            for (size_t i = 0; i < count && nextFrame(frames[2 * i], frames[2 * i + 1]); ++i) {
            }
        })) {
        pulse.reset();
        settings = new_fluid_settings();
        fluid_settings_setnum(settings, "synth.sample-rate", kRate);
        fluid_settings_setint(settings, "audio.period-size", 2048);
        driver = openDriver(settings, {"pipewire", "alsa"},
                            [&] { return new_fluid_audio_driver2(settings, &BackgroundMusic::fillFromPcm, this); });
    }
    if (pulse || driver) {
        if (render) {
            renderUpTo(total);
            render.reset();
            if (done == total)
                writeCache(cache, m_pcm);
        }
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return !m_wanted; });
    }
    pulse.reset(); // the server drops what it still holds: silent at once
    if (driver)
        delete_fluid_audio_driver(driver);
    if (settings)
        delete_fluid_settings(settings);
    m_pcm = {};
}

void BackgroundMusic::playLive() {
    quietFluid();
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = loadedSynth(settings);
    // Periods of 1024 frames rather than 64: a file played back needs no low latency, and each
    // period wakes this process and the sound server.
    fluid_settings_setint(settings, "audio.period-size", 1024);
    fluid_audio_driver_t* driver =
        synth ? openDriver(settings, {"pulseaudio", "pipewire", "alsa"}, [&] { return new_fluid_audio_driver(settings, synth); })
              : nullptr;
    if (driver) {
        fluid_player_t* player = new_fluid_player(synth);
        fluid_player_add_mem(player, m_midi.data(), m_midi.size());
        fluid_player_set_loop(player, -1);
        fluid_player_play(player);
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return !m_wanted; });
        fluid_player_stop(player);
        fluid_player_join(player);
        delete_fluid_player(player);
        delete_fluid_audio_driver(driver);
    }
    if (synth)
        delete_fluid_synth(synth);
    delete_fluid_settings(settings);
}

} // namespace qv
