// Each name panel over 100,000 mixed Chinese/Latin names, through the transform the pipeline
// prepares (extract reads from the in-memory file system of the tests).

#include "core/codec.h"
#include "engine/extract.h"
#include "engine/panel_registry.h"
#include "platform/filesystem.h"
#include "support/fake_filesystem.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace qv;

namespace {

constexpr int kNames = 100000;
const std::string kFolder = "/bench/";

// Builds the 100,000 names once by cycling the six shapes by index and filling in each index, so i
// = 7 gives shapes[1] as "Track 7 - Artist Name.flac". Every name is then converted with utf8ToGb,
// and the list is cached for all benchmarks.
const std::vector<std::string>& names() {
    static const std::vector<std::string> list = [] {
        const char* const shapes[] = {"第%d集 你好世界.mp4",           "Track %d - Artist Name.flac",
                                      "2026年度报告_v%d（修订）.docx", "IMG_%d.JPG",
                                      "北京上海广州深圳%d.txt",        "简体中文文件名 Mixed Case %d.pdf"};
        std::vector<std::string> v;
        v.reserve(kNames);
        char buf[256];
        for (int i = 0; i < kNames; ++i) {
            std::snprintf(buf, sizeof buf, shapes[i % 6], i);
            v.push_back(utf8ToGb(buf));
        }
        return v;
    }();
    return list;
}

// Prepares the transform once from the panel state, outside the timing. Each timed pass calls it
// on every name with the name and its full path under kFolder, so building that path string is
// counted too.
void runTransform(benchmark::State& bench, int panel, const PanelState& state) {
    std::string error;
    const NameTransform t = nameTransformFactory(panel)(state, error);
    // The error is read only after the factory returns, and its message is converted with gbToUtf8
    // for the benchmark's report.
    if (!error.empty())
        bench.SkipWithError(gbToUtf8(error).c_str());
    for (auto _ : bench)
        for (const std::string& n : names())
            benchmark::DoNotOptimize(t(n, kFolder + n));
    bench.SetItemsProcessed(bench.iterations() * kNames);
}

// Sets the first of the two radio flags and clears the second; callers add their own options on
// top.
PanelState wholeName(const char* wholeBox, const char* baseBox) {
    PanelState s;
    s.setFlag(wholeBox, true);
    s.setFlag(baseBox, false);
    return s;
}

void BM_convertNumeralsCaseWidth(benchmark::State& bench) {
    PanelState s = wholeName("单选框转换文件名", "单选框转换主名");
    s.setIndex("组合框数字到汉字", 1);
    s.setIndex("组合框字母大小写", 1);
    s.setIndex("组合框全半角转换", 1);
    runTransform(bench, panelConvert, s);
}
BENCHMARK(BM_convertNumeralsCaseWidth)->Unit(benchmark::kMillisecond);

void BM_convertScript(benchmark::State& bench) {
    PanelState s = wholeName("单选框转换文件名", "单选框转换主名");
    s.setIndex("组合框汉字大小写", 1);
    runTransform(bench, panelConvert, s);
}
BENCHMARK(BM_convertScript)->Unit(benchmark::kMillisecond);

void BM_convertCodeWeb(benchmark::State& bench) {
    PanelState s = wholeName("单选框转换文件名", "单选框转换主名");
    s.setIndex("组合框内码转换", 2);
    runTransform(bench, panelConvert, s);
}
BENCHMARK(BM_convertCodeWeb)->Unit(benchmark::kMillisecond);

void BM_clear(benchmark::State& bench) {
    PanelState s = wholeName("单选框清除文件名", "单选框清除主名");
    s.setFlag("选择框清除半角数字", true);
    s.setFlag("选择框清除全角符号", true);
    s.setFlag("选择框清除大写字母", true);
    runTransform(bench, panelClear, s);
}
BENCHMARK(BM_clear)->Unit(benchmark::kMillisecond);

void BM_insert(benchmark::State& bench) {
    PanelState s = wholeName("单选框插入文件名", "单选框插入主名");
    // Reverses what wholeName set, so the first box ends false and the second true.
    s.setFlag("单选框插入文件名", false);
    s.setFlag("单选框插入主名", true);
    s.set("编辑框插入位置", "3");
    s.set("编辑框插入字符", utf8ToGb("【新】"));
    runTransform(bench, panelInsert, s);
}
BENCHMARK(BM_insert)->Unit(benchmark::kMillisecond);

void BM_pinyin(benchmark::State& bench) {
    PanelState s = wholeName("单选框拼音文件名", "单选框拼音主名");
    s.setFlag("单选框拼音字首大写", true);
    s.set("编辑框拼音间隔符", " ");
    s.set("编辑框拼音表达式", "?");
    s.setFlag("选择框启用元变量", false);
    runTransform(bench, panelPinyin, s);
}
BENCHMARK(BM_pinyin)->Unit(benchmark::kMillisecond);

void BM_regex(benchmark::State& bench) {
    PanelState s = wholeName("单选框正则文件名", "单选框正则主名");
    s.set("编辑框正则_匹配", "(\\d+)");
    s.set("编辑框正则_替换", "[$1]");
    s.setFlag("选择框正则_全局匹配", true);
    runTransform(bench, panelRegex, s);
}
BENCHMARK(BM_regex)->Unit(benchmark::kMillisecond);

void BM_extract(benchmark::State& bench) {
    test::FakeFileSystem fs;
    // Every file gets the same three-line text with CRLF line endings, so the extraction
    // configured below does the same work for every name.
    const std::string text = "\xEF\xBB\xBF第一行标题\r\n第二行：正文内容 some Latin text\r\n第三行\r\n";
    // Files are keyed by the same kFolder + name path that runTransform passes to the transform,
    // so each lookup finds its file.
    for (const std::string& n : names())
        fs.files[kFolder + n].content = text;
    // The fake file system is a local, so it is installed only for this run and unset before the
    // function returns and destroys it.
    setFileSystem(&fs);
    PanelState s;
    s.setFlag("单选框提取行文本", true);
    s.set("编辑框提取行号", "2");
    s.set(kExtractTextTypesKey, "");
    runTransform(bench, panelExtract, s);
    setFileSystem(nullptr);
}
BENCHMARK(BM_extract)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
