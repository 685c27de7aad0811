// Repair proposals for 100,000 names against a replace preview of the same list, as ratios
// measured in one run: whole preview runs of the pipeline over a list (their planning of the
// proposed renames included), and the two name transforms alone. The replace proposes a new name
// for every row ("." to "_"), the repair for three rows in four.
//
// The names are a folder a user would repair: a quarter GBK bytes as an unzip leaves them, a
// quarter GBK names an archive tool read as code page 437, a quarter UTF-8 names mail read as
// Latin-1, a quarter names that are fine (Chinese and plain ASCII).

#include "core/codec.h"
#include "engine/code_conversion.h"
#include "engine/panel_registry.h"
#include "filelist/file_list.h"
#include "tasks/runner.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <iconv.h>
#include <string>
#include <vector>

using namespace qv;

namespace {

constexpr int kNames = 100000;

std::string recoded(const std::string& text, const char* from, const char* to) {
    iconv_t cd = iconv_open(to, from);
    std::string out(text.size() * 4 + 16, '\0');
    char* src = const_cast<char*>(text.data());
    size_t left = text.size(), room = out.size();
    char* dst = out.data();
    iconv(cd, &src, &left, &dst, &room);
    iconv_close(cd);
    out.resize(out.size() - room);
    return out;
}

// Engine texts of the names (escaped where their bytes are not UTF-8). Garbling leaves ASCII as it
// is, so each shape is garbled once and numbered afterwards.
const std::vector<std::string>& names() {
    static const std::vector<std::string> list = [] {
        const std::string shapes[] = {recoded("第%d集 春节聚会.mp4", "UTF-8", "GBK"),
                                      recoded(recoded("中文歌曲%d.mp3", "UTF-8", "GBK"), "CP437", "UTF-8"),
                                      recoded("会议纪要_%d（修订）.docx", "ISO-8859-1", "UTF-8"), "IMG_%d.JPG"};
        std::vector<std::string> v;
        v.reserve(kNames);
        char buf[256];
        for (int i = 0; i < kNames; ++i) {
            std::snprintf(buf, sizeof buf, shapes[i % 4].c_str(), i);
            v.push_back(diskToGb(buf));
        }
        return v;
    }();
    return list;
}

double previewMs(int panel, const PanelState& state, FileList& list) {
    const auto start = std::chrono::steady_clock::now();
    const RunOutcome out = startRun(RunMode::previewMode, panel, state, list);
    benchmark::DoNotOptimize(out.started);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double transformMs(int panel, const PanelState& state) {
    std::string error;
    const NameTransform transform = nameTransformFactory(panel)(state, error);
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& name : names())
        benchmark::DoNotOptimize(transform(name, name));
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_repairAgainstReplacePreview(benchmark::State& bench) {
    FileList list;
    for (const std::string& name : names())
        list.addEntry(std::string_view("/bench/"), name, EntryKind::file);
    list.checkAll();
    PanelState replace;
    replace.setFlag("单选框替换文件名", true);
    replace.set("编辑框替换源", ".");
    replace.set("编辑框替换标", "_");
    PanelState repair;
    repair.setFlag("单选框转换文件名", true);
    repair.setIndex("组合框内码转换", repairGarbled);
    double replacePreview = 0, repairPreview = 0, replaceTransform = 0, repairTransform = 0;
    for (auto _ : bench) {
        replacePreview += previewMs(panelReplace, replace, list);
        repairPreview += previewMs(panelConvert, repair, list);
        replaceTransform += transformMs(panelReplace, replace);
        repairTransform += transformMs(panelConvert, repair);
    }
    const auto n = static_cast<double>(bench.iterations());
    bench.counters["replace_preview_ms"] = replacePreview / n;
    bench.counters["repair_preview_ms"] = repairPreview / n;
    bench.counters["preview_ratio"] = repairPreview / replacePreview;
    bench.counters["transform_ratio"] = repairTransform / replaceTransform;
}
BENCHMARK(BM_repairAgainstReplacePreview)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
