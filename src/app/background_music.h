#pragma once
// The main window's background music: a short piece of our own, kept as a standard MIDI file
// (format 1, 3 tracks, 480 ticks per quarter note) and played in a loop through FluidSynth with
// the General MIDI sound font. The content preview plays MIDI files through the same player.
// Playing starts on a thread of its own (loading the sound font takes a moment) and is silent
// where the system has no audio output.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace qv {

// The piece as the bytes of a .mid file.
std::string backgroundMusicMidi();

// The General MIDI sound font the player uses; empty when none is installed.
std::string soundFontPath();

class BackgroundMusic {
public:
    BackgroundMusic() = default;
    ~BackgroundMusic();
    BackgroundMusic(const BackgroundMusic&) = delete;
    BackgroundMusic& operator=(const BackgroundMusic&) = delete;

    // Play mode 0 (in a loop) or 2 (not playing).
    void setPlaying(bool on);
    bool isPlaying() const { return m_wanted; }
    // Plays the bytes of a MIDI file in a loop instead, until setPlaying(false).
    void playMidi(std::string midi);

private:
    void playLoop();
    void stopThread();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    std::atomic<bool> m_wanted{false};
    std::string m_midi; // what the thread plays; set before it starts
};

} // namespace qv
