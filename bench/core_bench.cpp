/*
 * Times qv's character count, its first-12-characters cut and its disk-to-GB conversion, each on
 * one fixed sample name kept in GB encoding.
 */
#include "core/codec.h"
#include "core/text.h"

#include <benchmark/benchmark.h>

namespace {

const std::string& sampleName() {
    static const std::string s = qv::utf8ToGb("2026年度报告_final版本𠀀（修订）第三稿.docx");
    return s;
}

void BM_charCount(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(qv::charCount(sampleName()));
}
BENCHMARK(BM_charCount);

void BM_leftChars(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(qv::leftChars(sampleName(), 12));
}
BENCHMARK(BM_leftChars);

void BM_diskToGb(benchmark::State& state) {
    // The disk-form input is the sample's UTF-8 form, made once outside the loop so only diskToGb
    // is timed.
    const std::string disk = qv::gbToUtf8(sampleName());
    for (auto _ : state)
        benchmark::DoNotOptimize(qv::diskToGb(disk));
}
BENCHMARK(BM_diskToGb);

} // namespace

BENCHMARK_MAIN();
