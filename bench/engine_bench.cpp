// The name transforms over a large list: 100,000 names per iteration, transform only (no list,
// no file system).
#include "core/codec.h"
#include "engine/numbering.h"
#include "engine/regex_object.h"
#include "engine/replace_delete.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Names per list, and also the item count each iteration reports, so items per second read as
// names per second.
constexpr int kNames = 100000;

const std::vector<std::string>& names() {
    // Built on first use by an immediately invoked lambda; the names differ only in the index
    // between the stem and the suffix, so index 0 gives stem + "0" + suffix.
    static const std::vector<std::string> list = [] {
        std::vector<std::string> v;
        v.reserve(kNames);
        const std::string stem = qv::utf8ToGb("2026年度报告_Final版本（修订）第");
        for (int i = 0; i < kNames; ++i)
            v.push_back(stem + std::to_string(i) + qv::utf8ToGb("稿.docx"));
        return v;
    }();
    return list;
}

void runReplace(benchmark::State& state, const qv::ReplaceSettings& settings) {
    for (auto _ : state) {
        for (const std::string& name : names())
            benchmark::DoNotOptimize(qv::applyReplace(name, settings));
    }
    // Each iteration runs the whole list, so SetItemsProcessed multiplies iterations by kNames: 3
    // iterations report 300,000 items.
    state.SetItemsProcessed(state.iterations() * kNames);
}

void BM_replaceCaseSensitive(benchmark::State& state) {
    // Only the base name is in scope here, and the search and replacement strings are converted to
    // GB like the names they have to match.
    runReplace(state, {qv::NameScope::baseOnly, qv::utf8ToGb("版本"), qv::utf8ToGb("v"), true, 0});
}
BENCHMARK(BM_replaceCaseSensitive)->Unit(benchmark::kMillisecond);

void BM_replaceIgnoringCase(benchmark::State& state) {
    runReplace(state, {qv::NameScope::wholeName, "final", "draft", false, 0});
}
BENCHMARK(BM_replaceIgnoringCase)->Unit(benchmark::kMillisecond);

void runNumbering(benchmark::State& state, qv::NumberingSettings settings) {
    for (auto _ : state) {
        // A fresh counter per iteration, started by startNumberingRun before any applyNumbering,
        // so every iteration numbers the list from the same starting state.
        qv::NumberingCounter counter;
        qv::startNumberingRun(settings, counter);
        for (const std::string& name : names())
            benchmark::DoNotOptimize(qv::applyNumbering(name, "/photos/", settings, counter));
    }
    state.SetItemsProcessed(state.iterations() * kNames);
}

void BM_numberingDigits(benchmark::State& state) {
    qv::NumberingSettings s;
    s.baseMode = qv::NumberingPartMode::onCurrentText;
    s.extraText = qv::utf8ToGb("、");
    s.zeroCount = 4;
    s.equalDigits = true;
    runNumbering(state, s);
}
BENCHMARK(BM_numberingDigits)->Unit(benchmark::kMillisecond);

void BM_numberingChineseTemplate(benchmark::State& state) {
    qv::NumberingSettings s;
    s.baseMode = qv::NumberingPartMode::fromTemplate;
    s.newBase = qv::utf8ToGb("第*集");
    s.upperCase = true;
    s.zeroCount = 0;
    runNumbering(state, s);
}
BENCHMARK(BM_numberingChineseTemplate)->Unit(benchmark::kMillisecond);

// For comparison with the plain replace: the same list through a compiled expression.
void BM_regexReplace(benchmark::State& state) {
    qv::RegexObject re;
    // Compiled once outside the timed loop; $1 in the replacement stands for the first captured
    // group, the digits of each name.
    re.create(qv::utf8ToGb("第(\\d+)稿"), true, false, true);
    const std::string replacement = qv::utf8ToGb("$1稿");
    for (auto _ : state) {
        for (const std::string& name : names())
            benchmark::DoNotOptimize(re.replace(name, replacement));
    }
    state.SetItemsProcessed(state.iterations() * kNames);
}
BENCHMARK(BM_regexReplace)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
