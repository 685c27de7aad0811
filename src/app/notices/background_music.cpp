#include "app/notices/background_music.h"

#include "app/notices/sounds.h"

#include <fluidsynth.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <filesystem>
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

// The desktop's sound server first, the sound card itself last.
template <typename Make>
fluid_audio_driver_t* openDriver(fluid_settings_t* settings, Make make) {
    for (const char* name : {"pulseaudio", "pipewire", "alsa"}) {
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

int BackgroundMusic::fillFromPcm(void* self, int len, int, float*[], int nout, float* out[]) {
    auto* music = static_cast<BackgroundMusic*>(self);
    if (nout < 2)
        return FLUID_OK;
    const int64_t rendered = music->m_renderedFrames.load(std::memory_order_acquire);
    const int64_t loop = music->m_loopFrames;
    const int16_t* pcm = music->m_pcm.data();
    for (int i = 0; i < len; ++i) {
        if (music->m_position >= loop) {
            music->m_position = 0;
            music->m_firstPass = false;
        }
        const int64_t f = music->m_position;
        if (f >= rendered)
            return FLUID_OK; // the render has not got here yet: silence, and wait for it
        float left = pcm[2 * f], right = pcm[2 * f + 1];
        // From the second pass on, the last notes of the one before ring into it.
        if (!music->m_firstPass && f < kTailFrames) {
            left += pcm[2 * (loop + f)];
            right += pcm[2 * (loop + f) + 1];
        }
        out[0][i] = std::clamp(left / 32768.0f, -1.0f, 1.0f);
        out[1][i] = std::clamp(right / 32768.0f, -1.0f, 1.0f);
        ++music->m_position;
    }
    return FLUID_OK;
}

void BackgroundMusic::playRendered() {
    quietFluid();
    m_loopFrames = backgroundMusicFrames(kRate);
    m_position = 0;
    m_firstPass = true;
    m_pcm.assign(static_cast<size_t>(2 * (m_loopFrames + kTailFrames)), 0);
    const std::string cache = renderedMusicPath();
    const bool cached = readCache(cache, m_pcm);
    m_renderedFrames = cached ? m_loopFrames + kTailFrames : 0;

    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    // Large periods: the loop only copies samples, so fewer wake-ups cost less than low latency saves.
    fluid_settings_setint(settings, "audio.period-size", 2048);
    fluid_audio_driver_t* driver =
        openDriver(settings, [&] { return new_fluid_audio_driver2(settings, &BackgroundMusic::fillFromPcm, this); });
    if (driver && !cached) {
        fluid_settings_t* renderSettings = new_fluid_settings();
        fluid_synth_t* synth = loadedSynth(renderSettings);
        fluid_player_t* player = synth ? new_fluid_player(synth) : nullptr;
        bool complete = false;
        const std::string midi = backgroundMusicMidi();
        if (player && fluid_player_add_mem(player, midi.data(), midi.size()) == FLUID_OK) {
            fluid_player_play(player); // once: the loop is made from the PCM
            const int64_t total = m_loopFrames + kTailFrames;
            constexpr int kChunk = 4096;
            int64_t done = 0;
            while (done < total && m_wanted) {
                const int n = static_cast<int>(std::min<int64_t>(kChunk, total - done));
                fluid_synth_write_s16(synth, n, m_pcm.data() + 2 * done, 0, 2, m_pcm.data() + 2 * done, 1, 2);
                done += n;
                m_renderedFrames.store(done, std::memory_order_release);
            }
            complete = done == total;
        }
        if (player) {
            fluid_player_stop(player);
            delete_fluid_player(player);
        }
        if (synth)
            delete_fluid_synth(synth);
        delete_fluid_settings(renderSettings);
        if (complete)
            writeCache(cache, m_pcm);
    }
    if (driver) {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return !m_wanted; });
        lock.unlock();
        delete_fluid_audio_driver(driver);
    }
    delete_fluid_settings(settings);
    m_pcm = {};
}

void BackgroundMusic::playLive() {
    quietFluid();
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = loadedSynth(settings);
    fluid_audio_driver_t* driver = synth ? openDriver(settings, [&] { return new_fluid_audio_driver(settings, synth); }) : nullptr;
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
