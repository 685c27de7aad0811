// The MP3 playing time ([时长]) from our frame-header reader and from TagLib, side by side in one
// run: how far each is from the true length and how long each takes per file. The files are made
// with lame from tones of known length (sox): constant bit rate with and without its Info frame,
// variable bit rate (Xing), MPEG-2 mono, and a file behind a large ID3v2 tag (a cover picture)
// with an ID3v1 tag at its end. QV_BENCH_ROUNDS sets the reads per file (default 2000).

#include "core/codec.h"
#include "engine/media_duration.h"
#include "platform/media_metadata.h"

#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

bool runTool(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

struct Sample {
    const char* name;
    double seconds;     // the tone's length: the truth
    QStringList tone;   // sox options of the tone (rate, channels)
    QStringList lame;   // lame options
};

template <typename Read>
double microsPerRead(const std::string& path, int rounds, Read read) {
    const auto start = std::chrono::steady_clock::now();
    double sink = 0;
    for (int i = 0; i < rounds; ++i)
        sink += read(path).value_or(0);
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / rounds;
    return sink > 0 ? us : us; // the reads are used, so they are not optimised away
}

} // namespace

int main() {
    const int rounds = qEnvironmentVariableIntValue("QV_BENCH_ROUNDS") > 0 ? qEnvironmentVariableIntValue("QV_BENCH_ROUNDS") : 2000;
    QTemporaryDir dir;
    // A cover picture of 300 KB inside the ID3v2 tag, as music from shops carries.
    const QString cover = dir.filePath(QStringLiteral("cover.jpg"));
    {
        std::ofstream out(cover.toStdString(), std::ios::binary);
        out << std::string("\xFF\xD8\xFF\xE0", 4) << std::string(300 * 1024, 'c');
    }
    const std::vector<Sample> samples = {
        {"CBR 128 kbit/s, Info frame", 61.3, {"-r", "44100", "-c", "2"}, {"-b", "128"}},
        {"CBR 128 kbit/s, no Info frame", 61.3, {"-r", "44100", "-c", "2"}, {"-b", "128", "-t"}},
        {"VBR -V 2 (Xing)", 61.3, {"-r", "44100", "-c", "2"}, {"-V", "2"}},
        {"MPEG-2 22.05 kHz mono VBR", 33.7, {"-r", "22050", "-c", "1"}, {"-V", "5"}},
        {"CBR 192 kbit/s, no Info frame, ID3v2 with cover + ID3v1", 245.0, {"-r", "44100", "-c", "2"},
         {"-b", "192", "-t", "--tt", "歌名", "--ti", cover, "--add-id3v2", "--pad-id3v2-size", "4096"}},
    };
    std::printf("%-56s %8s %9s %9s %9s %9s %8s\n", "file", "true s", "ours s", "TagLib s", "ours us", "TagLib us", "ratio");
    double oursWorst = 0, taglibWorst = 0, oursTotal = 0, taglibTotal = 0;
    int index = 0;
    for (const Sample& s : samples) {
        const QString wav = dir.filePath(QStringLiteral("t%1.wav").arg(index));
        const QString mp3 = dir.filePath(QStringLiteral("t%1.mp3").arg(index));
        ++index;
        QStringList tone = {QStringLiteral("-n")};
        tone << s.tone << QStringLiteral("-b") << QStringLiteral("16") << wav << QStringLiteral("synth")
             << QString::number(s.seconds) << QStringLiteral("pinknoise") << QStringLiteral("vol") << QStringLiteral("0.3");
        if (!runTool(QStringLiteral("sox"), tone) || !runTool(QStringLiteral("lame"), QStringList{QStringLiteral("--quiet")} + s.lame + QStringList{wav, mp3})) {
            std::fprintf(stderr, "mp3_length_bench: sox and lame are needed (scripts/install-deps.sh installs them)\n");
            return 1;
        }
        const std::string path = qv::diskToGb(mp3.toStdString());
        const std::optional<double> ours = qv::mediaDurationSeconds(path);
        const std::optional<double> taglib = qv::audioDurationSeconds(path);
        const double oursUs = microsPerRead(path, rounds, qv::mediaDurationSeconds);
        const double taglibUs = microsPerRead(path, rounds, qv::audioDurationSeconds);
        oursTotal += oursUs;
        taglibTotal += taglibUs;
        if (ours)
            oursWorst = std::max(oursWorst, std::abs(*ours - s.seconds));
        if (taglib)
            taglibWorst = std::max(taglibWorst, std::abs(*taglib - s.seconds));
        std::printf("%-56s %8.3f %9.3f %9.3f %9.1f %9.1f %8.2f\n", s.name, s.seconds, ours.value_or(-1), taglib.value_or(-1),
                    oursUs, taglibUs, taglibUs / oursUs);
    }
    std::printf("worst error: ours %.3f s, TagLib %.3f s; TagLib / ours time: %.2f\n", oursWorst, taglibWorst,
                taglibTotal / oursTotal);
    return 0;
}
