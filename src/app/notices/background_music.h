#pragma once
// The main window's background music: a short piece of our own, kept as a standard MIDI file
// (format 1, 3 tracks, 480 ticks per quarter note) and played in a loop through FluidSynth with
// the General MIDI sound font. Synthesising it live costs a fifth of a core, so it is rendered
// once into a PCM file under $XDG_CACHE_HOME and that loops, on a PulseAudio stream with a large
// buffer: the render runs far ahead of the playing, so the first start is as quick as a start
// from the cache. The content preview plays
// the user's MIDI files live through the same synthesiser. Playing runs on a thread of its own
// and is silent where the system has no audio output.

#include <atomic>
#include <cstdint>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv {

// The piece as the bytes of a .mid file.
std::string backgroundMusicMidi();

// The General MIDI sound font the player uses; empty when none is installed.
std::string soundFontPath();

// Frames of one pass of the piece at `rate` frames a second.
int64_t backgroundMusicFrames(int rate);

// The rendered piece in the cache: 16-bit stereo frames at 44100 Hz, one pass and then the notes'
// release, which the next pass plays over its beginning.
std::string renderedMusicPath();

class BackgroundMusic {
public:
    // `followMute` false plays even where soundMuted() holds (tests with a sound server of their own).
    explicit BackgroundMusic(bool followMute = true) : m_followMute(followMute) {}
    ~BackgroundMusic();
    BackgroundMusic(const BackgroundMusic&) = delete;
    BackgroundMusic& operator=(const BackgroundMusic&) = delete;

    // Play mode 0 (in a loop) or 2 (not playing).
    void setPlaying(bool on);
    bool isPlaying() const { return m_wanted; }
    // Plays the bytes of a MIDI file in a loop instead, until setPlaying(false).
    void playMidi(std::string midi);

private:
    void playLive();
    void playRendered();
    void stopThread();
    bool mayPlay() const;
    // The loop's next frame, from the audio thread; false (and the position kept) where the
    // render has not got yet.
    bool nextFrame(int16_t& left, int16_t& right);
    static int fillFromPcm(void* self, int len, int nfx, float* fx[], int nout, float* out[]);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    std::atomic<bool> m_wanted{false};
    std::string m_midi; // what the thread plays live; set before it starts
    bool m_followMute = true;
    // The rendered piece while it plays: frames up to m_renderedFrames are final.
    std::vector<int16_t> m_pcm;
    std::atomic<int64_t> m_renderedFrames{0};
    int64_t m_loopFrames = 0;
    int64_t m_position = 0; // audio thread only
    bool m_firstPass = true;
};

} // namespace qv
