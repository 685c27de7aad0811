#pragma once
// A private PulseAudio sound server with one null sink, for tests and benchmarks that must hear
// what the program plays: clients of this process reach it through PULSE_SERVER, and the sink's
// monitor is recorded with parec. Where the daemon cannot start, ok() is false and why() says why.

#include <QProcess>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv::test {

inline constexpr int kSinkRate = 44100;
// A sample louder than this is sound; the null sink's silence is 0.
inline constexpr int kSoundLevel = 300;

class NullSinkServer {
public:
    NullSinkServer();
    ~NullSinkServer();
    NullSinkServer(const NullSinkServer&) = delete;
    NullSinkServer& operator=(const NullSinkServer&) = delete;

    bool ok() const { return m_ok; }
    const std::string& why() const { return m_why; }
    // The daemon's process id, so a benchmark can tell what the server spends on a stream.
    qint64 daemonPid() const { return m_daemon.processId(); }

    // Records the sink's monitor (mono, 16 bits, kSinkRate) until stopRecording(); returns once
    // the recording stream is connected. The server may hand over the first moments late or not
    // at all, so a test finds its own start in the recording (waitForSound).
    bool startRecording();
    std::vector<int16_t> recorded() const;
    std::vector<int16_t> stopRecording();
    // The index of the first loud sample at or after `from`, waiting for it up to `timeoutMs`.
    std::optional<size_t> waitForSound(size_t from, int timeoutMs) const;

    // Root mean square of `count` samples from `from` (0 past the end).
    static double rms(const std::vector<int16_t>& samples, size_t from, size_t count);
    // The loudest 20 ms window's RMS in [from, from + count).
    static double peakRms(const std::vector<int16_t>& samples, size_t from, size_t count);

private:
    bool run(const QStringList& pactlArguments);

    QTemporaryDir m_dir;
    QProcess m_daemon;
    std::unique_ptr<QProcess> m_recorder;
    std::unique_ptr<QProcess> m_silence;
    QString m_socket;
    QByteArray m_oldServer;
    bool m_hadServer = false;
    bool m_ok = false;
    std::string m_why;
};

} // namespace qv::test
