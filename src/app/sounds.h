#pragma once
// The program's own sound clips: the tip chime, and the hover and click clips of the panel
// buttons. They are synthesised at start (PCM WAV), so no audio file ships with the program.

#include <QObject>

#include <memory>
#include <string>

class QSoundEffect;
class QTemporaryDir;

namespace qv {

enum class SoundClip { tip, hover, click };

// A complete WAV file (PCM, 22050 Hz, 2 channels, 16 bits) of the clip.
std::string clipWav(SoundClip clip);

// True when the program must stay silent: QUORVANE_MUTE is set, the platform is headless, or
// the system offers no audio output.
bool soundMuted();

class Sounds : public QObject {
    Q_OBJECT
public:
    static Sounds& instance();
    void play(SoundClip clip);

private:
    Sounds();
    ~Sounds() override;
    QSoundEffect* effect(SoundClip clip);

    std::unique_ptr<QTemporaryDir> m_dir;
    QSoundEffect* m_effects[3] = {};
    bool m_ready = false;
};

} // namespace qv
