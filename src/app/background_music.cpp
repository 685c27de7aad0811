/*
 * Builds a short piece as a standard MIDI file in memory and plays it on a loop through FluidSynth
 * on a thread of its own. backgroundMusicMidi writes three tracks (conductor, flute melody, harp
 * and bass) as timed events, and trackChunk sorts them and writes the delta times. setPlaying and
 * playMidi start the thread only when sound is not muted and a sound font is found. stopThread
 * clears m_wanted under m_mutex and wakes playLoop, which waits on m_wake while the player runs,
 * then joins it. playLoop reads m_midi, so a new piece is only assigned after the old thread has
 * been joined.
 */
#include "app/background_music.h"

#include "app/sounds.h"

#include <fluidsynth.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace qv {
namespace {

// Written into the header's division bytes below: 480 is 0x01E0, giving the bytes 0x01 and 0xE0.
constexpr int kTicksPerQuarter = 480;

// tick is absolute; trackChunk turns it into a delta. order puts a note-off before a note-on at
// the same tick, so a key struck again is released first.
struct Event {
    long tick;
    int order; // note-offs before note-ons at the same tick
    std::string bytes;
};

// MIDI variable-length number: seven bits a byte, most significant first, with the high bit set on
// every byte but the last. For example, 200 gives 0x81 0x48. The four-byte buffer holds values
// below 2^28.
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

// The stable sort keeps the insertion order of equal ticks, so the name and program change events
// added first stay first.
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
    // The end-of-track delta runs every track out to endTick, so all three tracks last sixteen
    // bars. It is zero if the last event is already past that tick.
    putVarLen(body, static_cast<unsigned long>(std::max(0L, endTick - last)));
    body += std::string("\xFF\x2F\x00", 3); // end of track
    std::string chunk = "MTrk";
    // The chunk length counts the body only, not the "MTrk" tag or the length itself.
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

// The channel goes in the low four bits of the status byte: 0x90 is note-on and 0x80 is note-off.
std::string channelMessage(int status, int channel, int a, int b) {
    return {static_cast<char>(status | channel), static_cast<char>(a), static_cast<char>(b)};
}

// The note-off comes 10 ticks before the length runs out, which leaves a small gap between
// repeated notes.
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
    // One bar is 1920 ticks, so the piece ends at 30720.
    const long bar = 4L * kTicksPerQuarter;
    const long end = 16 * bar;

    std::vector<Event> conductor;
    conductor.push_back({0, 0, metaText(0x03, "Quorvane")});
    conductor.push_back({0, 0, std::string("\xFF\x58\x04\x04\x02\x18\x08", 7)}); // 4/4
    // 60,000,000 / 84 is 714285 microseconds a quarter note, written as three big-endian bytes.
    const long microsPerQuarter = 60000000L / 84;
    conductor.push_back({0, 0, std::string("\xFF\x51\x03", 3) + static_cast<char>((microsPerQuarter >> 16) & 0xFF) +
                                   static_cast<char>((microsPerQuarter >> 8) & 0xFF) +
                                   static_cast<char>(microsPerQuarter & 0xFF)});

    std::vector<Event> lead;
    lead.push_back({0, 0, metaText(0x03, "Flute")});
    lead.push_back({0, 0, std::string{static_cast<char>(0xC0), 73}}); // flute on channel 0
    long tick = 0;
    // Rests still move tick forward. Each bar of the melody adds up to four beats, so it stays in
    // line with the chords.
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
        // The bass plays the root for two beats, then the fifth above it (+7 semitones), a little
        // softer.
        addNote(accompaniment, 2, start, 2 * kTicksPerQuarter, chords[b].bass, 70);
        addNote(accompaniment, 2, start + 2 * kTicksPerQuarter, 2 * kTicksPerQuarter, chords[b].bass + 7, 62);
        // Rising and falling eighths over the chord.
        const int pattern[8] = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int i = 0; i < 8; ++i) {
            // The pattern walks the chord tones up and down; eighths 2 and 6 are raised an octave.
            // Each one lasts 240 ticks.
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

// Returns the first candidate that exists; the empty result makes playMidi stay silent.
std::string soundFontPath() {
    for (const char* candidate : {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                                  "/usr/share/soundfonts/default.sf2"}) {
        std::error_code ec;
        if (std::filesystem::exists(candidate, ec))
            return candidate;
    }
    return {};
}

BackgroundMusic::~BackgroundMusic() { stopThread(); }

// Comparing against m_wanted makes repeated calls with the same state do nothing.
void BackgroundMusic::setPlaying(bool on) {
    if (on == m_wanted)
        return;
    if (on)
        playMidi(backgroundMusicMidi());
    else
        stopThread();
}

// Stopping first means at most one playing thread, and m_midi is replaced only after that thread
// is gone.
void BackgroundMusic::playMidi(std::string midi) {
    stopThread();
    if (soundMuted() || soundFontPath().empty())
        return;
    m_midi = std::move(midi);
    m_wanted = true;
    m_thread = std::thread([this] { playLoop(); });
}

// m_wanted is cleared under the mutex so the waiting thread cannot miss it. join blocks until
// playLoop has freed its FluidSynth objects.
void BackgroundMusic::stopThread() {
    {
        std::lock_guard lock(m_mutex);
        m_wanted = false;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void BackgroundMusic::playLoop() {
    // FluidSynth reports a missing audio server on stderr; the program simply stays silent.
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1); // only the samples played
    fluid_settings_setnum(settings, "synth.gain", 0.5);
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;
    // Without a synth, a loaded font and a driver, nothing plays and the thread ends at once.
    if (synth && fluid_synth_sfload(synth, soundFontPath().c_str(), 1) != FLUID_FAILED) {
        // The desktop's sound server first, the sound card itself last.
        for (const char* name : {"pulseaudio", "pipewire", "alsa"}) {
            fluid_settings_setstr(settings, "audio.driver", name);
            if ((driver = new_fluid_audio_driver(settings, synth)))
                break;
        }
    }
    if (driver) {
        player = new_fluid_player(synth);
        fluid_player_add_mem(player, m_midi.data(), m_midi.size());
        // A loop count of -1 repeats the piece until it is stopped.
        fluid_player_set_loop(player, -1);
        fluid_player_play(player);
        std::unique_lock lock(m_mutex);
        // The predicate also covers a stop that came before the wait began, and spurious wake-ups.
        m_wake.wait(lock, [this] { return !m_wanted; });
        // The player is stopped and joined before it and the driver are deleted. The synth and
        // settings go last, after everything that uses them.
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
