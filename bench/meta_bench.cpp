/*
 * Times meta-variable expansion of three templates against one real file, made on first use in a
 * private temporary folder and deleted at exit. Each benchmark converts its UTF-8 template with
 * utf8ToGb once, before timing, so only expandMetaVariables runs inside the loop. The first
 * template mixes name and file-time variables, the second has none, and the third uses only clock
 * and random variables.
 */
#include "core/codec.h"
#include "engine/meta_variables.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// One real file in a private temporary folder: expansion reads its times from the disk.
class SampleFile {
public:
    SampleFile() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "quorvane-bench-XXXXXX").string();
        if (mkdtemp(tmpl.data()))
            m_folder = tmpl;
        const auto file = m_folder / "2026年度报告_final版本.docx";
        std::ofstream(file) << "content";
        // The path is kept as diskToGb returns it, which is the form the expansion is given.
        m_path = qv::diskToGb(file.string());
    }
    ~SampleFile() {
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    const std::string& path() const { return m_path; }

private:
    std::filesystem::path m_folder;
    std::string m_path;
};

// A function-local static, so the file is made only when a benchmark first asks for it and its
// destructor removes it at exit.
const SampleFile& sample() {
    static const SampleFile file;
    return file;
}

void expandTemplate(benchmark::State& state, const char* utf8Template) {
    const std::string text = qv::utf8ToGb(utf8Template);
    const std::string& path = sample().path();
    for (auto _ : state)
        benchmark::DoNotOptimize(qv::expandMetaVariables(text, path));
}

void BM_expandTypicalTemplate(benchmark::State& state) {
    expandTemplate(state, "[父目录]/[主名]_[修改年][修改月][修改日].[扩展名]");
}
BENCHMARK(BM_expandTypicalTemplate);

// No "[": nothing to replace, but the file times are still read once per expansion.
void BM_expandTextWithoutBrackets(benchmark::State& state) {
    expandTemplate(state, "2026年度报告_final版本_修订稿.docx");
}
BENCHMARK(BM_expandTextWithoutBrackets);

void BM_expandClockAndRandom(benchmark::State& state) {
    expandTemplate(state, "[系统年]-[系统月]-[系统日]_[随机数字字母][随机汉字]");
}
BENCHMARK(BM_expandClockAndRandom);

} // namespace

BENCHMARK_MAIN();
