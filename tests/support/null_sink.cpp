/*
 * Starts a private pulseaudio daemon in a temporary folder with one null sink and a unix socket,
 * and points PULSE_SERVER at it for the rest of the process. The constructor sets m_ok only after
 * pactl can reach the daemon and make the sink the default; otherwise m_why holds the reason.
 * startRecording launches a silence stream and a parec recorder that writes the sink's monitor to
 * a raw file. recorded and waitForSound read that growing file, and stopRecording ends both
 * processes and returns the final samples. The destructor stops everything and restores
 * PULSE_SERVER as it was.
 */
#include "support/null_sink.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qv::test {

NullSinkServer::NullSinkServer() {
    // A missing tool only sets m_why and leaves m_ok false, so the caller can skip instead of
    // failing.
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty()) {
        m_why = "pulseaudio, pactl or parec is not installed";
        return;
    }
    if (!m_dir.isValid()) {
        m_why = "no temporary folder";
        return;
    }
    m_socket = m_dir.filePath(QStringLiteral("native"));
    // The daemon keeps its state in the temporary folder; it refuses nothing as root this way.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The daemon gets a home and XDG folders inside the temporary directory, and starts without
    // the test's PULSE_SERVER or D-Bus session address.
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path());
    env.remove(QStringLiteral("PULSE_SERVER"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    m_daemon.setProcessEnvironment(env);
    m_daemon.setProcessChannelMode(QProcess::MergedChannels);
    m_daemon.setStandardOutputFile(m_dir.filePath(QStringLiteral("daemon.log")));
    // With -n no default script is loaded, so the daemon has only the two modules given here: the
    // null sink "qvnull" at 44100 Hz and a native-protocol socket at m_socket that accepts
    // anonymous clients. exit-idle-time -1 keeps it alive with no clients.
    m_daemon.start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("--daemonize=no"), QStringLiteral("-n"), QStringLiteral("--use-pid-file=no"),
                    QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disable-shm=yes"),
                    QStringLiteral("--system=false"), QStringLiteral("--log-target=stderr"),
                    QStringLiteral("--load=module-null-sink sink_name=qvnull rate=44100"),
                    QStringLiteral("--load=module-native-protocol-unix socket=%1 auth-anonymous=1").arg(m_socket)});
    if (!m_daemon.waitForStarted(5000)) {
        m_why = "pulseaudio does not start";
        return;
    }
    // The old value is saved before it is overwritten, so the destructor can either restore it or
    // unset a variable that was never set.
    m_hadServer = qEnvironmentVariableIsSet("PULSE_SERVER");
    m_oldServer = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(m_socket));
    // Ready once it answers; a daemon that exits or stays silent for 10 s is a reason to skip.
    for (int i = 0; i < 100 && m_daemon.state() == QProcess::Running; ++i) {
        if (run({QStringLiteral("info")})) {
            m_ok = run({QStringLiteral("set-default-sink"), QStringLiteral("qvnull")});
            if (m_ok)
                return;
        }
        QThread::msleep(100);
    }
    // On failure, the last 600 bytes of the daemon's merged output become the reason.
    QFile log(m_dir.filePath(QStringLiteral("daemon.log")));
    log.open(QIODevice::ReadOnly);
    m_why = "the private pulseaudio daemon did not come up: " + log.readAll().right(600).toStdString();
}

// The recorder and silence streams are stopped while the daemon still runs. terminate is tried
// first, with kill after 5 s.
NullSinkServer::~NullSinkServer() {
    if (m_recorder)
        stopRecording();
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000))
            m_daemon.kill();
        m_daemon.waitForFinished(2000);
    }
    if (m_hadServer)
        qputenv("PULSE_SERVER", m_oldServer);
    else
        qunsetenv("PULSE_SERVER");
}

// Succeeds only on a normal exit with code 0 within 5 s; the explicit --server reaches the private
// daemon whatever PULSE_SERVER holds.
bool NullSinkServer::run(const QStringList& pactlArguments) {
    QProcess pactl;
    pactl.setProcessChannelMode(QProcess::MergedChannels);
    pactl.start(QStringLiteral("pactl"), QStringList{QStringLiteral("--server=unix:") + m_socket} + pactlArguments);
    return pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
}

bool NullSinkServer::startRecording() {
    // A sink with nothing to play hands its monitor nothing either: a stream of silence keeps it
    // running, so the recording's time runs with the clock from its first sample.
    m_silence = std::make_unique<QProcess>();
    // Zero bytes read as s16le are silence: one mono channel at kSinkRate with 20 ms latency.
    m_silence->setStandardInputFile(QStringLiteral("/dev/zero"));
    m_silence->start(QStringLiteral("pacat"),
                     {QStringLiteral("--server=unix:") + m_socket, QStringLiteral("--device=qvnull"),
                      QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                      QStringLiteral("--rate=%1").arg(kSinkRate), QStringLiteral("--latency-msec=20")});
    if (!m_silence->waitForStarted(5000))
        return false;
    const QString file = m_dir.filePath(QStringLiteral("monitor.raw"));
    // A previous recording is removed, so recorded() never returns samples from an earlier run.
    QFile::remove(file);
    m_recorder = std::make_unique<QProcess>();
    m_recorder->setStandardOutputFile(file);
    m_recorder->start(QStringLiteral("parec"),
                      {QStringLiteral("--server=unix:") + m_socket, QStringLiteral("--device=qvnull.monitor"),
                       QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                       QStringLiteral("--rate=%1").arg(kSinkRate), QStringLiteral("--channels=1"),
                       QStringLiteral("--latency-msec=20")});
    if (!m_recorder->waitForStarted(5000))
        return false;
    // Connected once the server lists the recording stream.
    for (int i = 0; i < 100; ++i) {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("--server=unix:") + m_socket, QStringLiteral("list"),
                                              QStringLiteral("short"), QStringLiteral("source-outputs")});
        if (pactl.waitForFinished(5000) && !pactl.readAllStandardOutput().trimmed().isEmpty()) {
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

// Reads whatever parec has written so far. An odd trailing byte is dropped by the division, so
// 1001 bytes give 500 samples.
std::vector<int16_t> NullSinkServer::recorded() const {
    std::vector<int16_t> samples;
    QFile file(m_dir.filePath(QStringLiteral("monitor.raw")));
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        samples.resize(static_cast<size_t>(bytes.size()) / 2);
        std::copy_n(bytes.constData(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
    }
    return samples;
}

// Rereads the whole file on each pass and returns the first index at or after `from` whose
// absolute value exceeds kSoundLevel. The do-while checks at least once, even with a timeout of 0.
std::optional<size_t> NullSinkServer::waitForSound(size_t from, int timeoutMs) const {
    QElapsedTimer timer;
    timer.start();
    do {
        const std::vector<int16_t> samples = recorded();
        for (size_t i = from; i < samples.size(); ++i)
            if (std::abs(samples[i]) > kSoundLevel)
                return i;
        // Players of this process may need its event loop meanwhile.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    } while (timer.elapsed() < timeoutMs);
    return std::nullopt;
}

// Returns an empty vector when not recording. startRecording creates m_silence before m_recorder,
// so m_silence exists whenever m_recorder does. Both processes are ended before the file is read
// for the last time.
std::vector<int16_t> NullSinkServer::stopRecording() {
    std::vector<int16_t> samples;
    if (!m_recorder)
        return samples;
    m_recorder->terminate();
    if (!m_recorder->waitForFinished(5000))
        m_recorder->kill();
    m_recorder->waitForFinished(2000);
    m_recorder.reset();
    m_silence->terminate();
    if (!m_silence->waitForFinished(5000))
        m_silence->kill();
    m_silence->waitForFinished(2000);
    m_silence.reset();
    samples = recorded();
    return samples;
}

// Clamps the end to the samples: with 100 samples, from 90 and count 20, it averages the 10
// samples from 90 to 99.
double NullSinkServer::rms(const std::vector<int16_t>& samples, size_t from, size_t count) {
    if (from >= samples.size() || count == 0)
        return 0;
    const size_t end = std::min(samples.size(), from + count);
    double sum = 0;
    for (size_t i = from; i < end; ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(end - from));
}

// The window is 44100 / 50 = 882 samples (20 ms), stepped by 441 so windows overlap by half, and
// the last window is cut to fit. For from 0 and count 1000, the windows are 0..881, 441..999 (559
// samples) and 882..999 (118). Windows past the end of the samples count as 0 through rms.
double NullSinkServer::peakRms(const std::vector<int16_t>& samples, size_t from, size_t count) {
    const size_t window = kSinkRate / 50;
    double peak = 0;
    for (size_t at = from; at < from + count; at += window / 2)
        peak = std::max(peak, rms(samples, at, std::min(window, from + count - at)));
    return peak;
}

} // namespace qv::test
