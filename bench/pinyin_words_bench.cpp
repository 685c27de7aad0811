// How many common words, names and phrases the pinyin panel reads as a careful reader does
// (tests/engine/pinyin_common_words.h): prints the words it gets wrong and the share it gets
// right with the built-in table, beside the same share with the table as it was before
// libpinyin's and the pinyin database's words came in (luna_pinyin.dict.yaml's words alone, read
// longest word first), the time of the first conversion (the table's load), and the time to
// convert 100,000 names with each table (processor time), measured in turns in one run, as a ratio.

#include "core/codec.h"
#include "engine/pinyin.h"
#include "engine/pinyin_table.h"
#include "engine/pinyin_common_words.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace before {
using qv::PinyinTable;
#include "pinyin_table_before.inc"
} // namespace before

using namespace qv;

namespace {

struct Share {
    int right = 0;
    int total = 0;
};

Share readAll(const PinyinTable& table, bool printWrong) {
    PinyinSettings s;
    s.caseMode = PinyinCase::allLower;
    s.separator = " ";
    s.expression = "?";
    Share share;
    for (const auto& w : test::kCommonWordReadings) {
        const std::string got = gbToUtf8(pinyinText(utf8ToGb(w.word), s, table));
        ++share.total;
        if (got == w.reading)
            ++share.right;
        else if (printWrong)
            std::printf("%s: %s, expected %s\n", w.word, got.c_str(), w.reading);
    }
    return share;
}

double percent(Share s) {
    return 100.0 * s.right / s.total;
}

// 100,000 file names made of the words with numbers, Latin text and an extension.
std::vector<std::string> benchNames() {
    std::vector<std::string> names;
    const size_t count = std::size(test::kCommonWordReadings);
    char suffix[64];
    for (int i = 0; i < 100000; ++i) {
        std::snprintf(suffix, sizeof suffix, i % 2 ? "_%d.txt" : " Report %d.docx", i);
        names.push_back(utf8ToGb(std::string(test::kCommonWordReadings[i % count].word) +
                                 test::kCommonWordReadings[(i * 7 + 3) % count].word + suffix));
    }
    return names;
}

// The processor time of this thread: on a shared machine the time on the clock swings with the
// load of the others far more than the difference between the tables.
double threadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double convertMs(const std::vector<std::string>& names, const PinyinTable& table) {
    PinyinSettings s;
    s.expression = "?";
    size_t bytes = 0;
    const double start = threadMs();
    for (const std::string& n : names)
        bytes += pinyinText(n, s, table).size();
    const double ms = threadMs() - start;
    return bytes > 0 ? ms : 0.0;
}

} // namespace

int main() {
    PinyinSettings s;
    s.expression = "?";
    const auto start = std::chrono::steady_clock::now();
    pinyinText(utf8ToGb("中"), s);
    const double loadMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    const Share now = readAll(builtInPinyinTable(), true);
    const Share was = readAll(before::kPinyinTable, false);
    std::printf("%d of %d words right (%.1f%%); the table before: %d (%.1f%%)\n", now.right, now.total,
                percent(now), was.right, percent(was));
    std::printf("first conversion (table load) %.2f ms\n", loadMs);

    // The best of 21 turns each, taken in turn, so that both see the same load of the machine.
    const std::vector<std::string> names = benchNames();
    double nowMs = 1e300;
    double wasMs = 1e300;
    for (int turn = 0; turn < 21; ++turn) {
        wasMs = std::min(wasMs, convertMs(names, before::kPinyinTable));
        nowMs = std::min(nowMs, convertMs(names, builtInPinyinTable()));
    }
    std::printf("100,000 names: %.1f ms, the table before %.1f ms (ratio %.2f)\n", nowMs, wasMs, nowMs / wasMs);
    return 0;
}
