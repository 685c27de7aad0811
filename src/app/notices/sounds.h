#pragma once
// The program's own sound clips: the tip chime, and the hover and click clips of the panel
// buttons. They are synthesised at start (PCM WAV), so no audio file ships with the program.

#include <memory>
#include <string>

class QTemporaryDir;
struct ca_context;

namespace qv {

enum class SoundClip { tip, hover, click };

// A complete WAV file (PCM, 22050 Hz, 2 channels, 16 bits) of the clip.
std::string clipWav(SoundClip clip);

// True when the program must stay silent: QUORVANE_MUTE is set, the platform is headless, or
// the system offers no audio output.
bool soundMuted();

// Plays the clips through the desktop's event-sound library, which hands each one to the sound
// server as a stream of its own: every clip is heard, however many play in a row.
class Sounds {
public:
    // The program's player: silent when soundMuted().
    static Sounds& instance();
    // A player of its own; `enabled` false makes a silent one.
    explicit Sounds(bool enabled);
    ~Sounds();
    Sounds(const Sounds&) = delete;
    Sounds& operator=(const Sounds&) = delete;

    // True when a sound server (or sound card) took the connection.
    bool ready() const { return m_context != nullptr; }
    void play(SoundClip clip);

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    ca_context* m_context = nullptr;
    std::string m_files[3];
};

} // namespace qv
