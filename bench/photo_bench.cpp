// Expanding a date-taken template over 10,000 JPEGs with EXIF, against the same template with the
// file's modification date (the file-time variables), so the cost of reading EXIF shows as a ratio.
#include "core/codec.h"
#include "engine/meta_variables.h"
#include "support/photo_fixture.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Builds 10,000 JPEGs once. One 4000 by 3000 photo is written with its EXIF tags, and the rest are
// byte copies of it, so every file holds the same EXIF date and both benchmarks read identical
// data.
class PhotoFolder {
public:
    static constexpr int count = 10000;
    PhotoFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "quorvane-photo-bench-XXXXXX").string();
        // Without a folder the benchmark cannot run, so it stops at once.
        if (!mkdtemp(tmpl.data()))
            std::abort();
        m_folder = tmpl;
        const auto first = m_folder / "IMG_00000.jpg";
        qv::test::writePhoto(first, 4000, 3000,
                             {{"Exif.Image.Make", "Canon"},
                              {"Exif.Image.Model", "Canon EOS R6"},
                              {"Exif.Image.Orientation", "1"},
                              {"Exif.Photo.DateTimeOriginal", "2024:05:08 14:30:07"}});
        // Paths are stored as diskToGb returns them, which is the form expandMetaVariables is
        // given.
        m_paths.push_back(qv::diskToGb(first.string()));
        for (int i = 1; i < count; ++i) {
            // Numbers 1 to 9999 are padded by adding 10000 and dropping the leading digit: i = 42
            // gives "10042", then "0042", so the file is IMG_0042.jpg.
            const auto path = m_folder / ("IMG_" + std::to_string(10000 + i).substr(1) + ".jpg");
            std::filesystem::copy_file(first, path);
            m_paths.push_back(qv::diskToGb(path.string()));
        }
    }
    ~PhotoFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    const std::vector<std::string>& paths() const { return m_paths; }

private:
    std::filesystem::path m_folder;
    std::vector<std::string> m_paths;
};

// One static folder shared by both benchmarks, made on first use and removed at exit.
const PhotoFolder& photos() {
    static const PhotoFolder folder;
    return folder;
}

// The template is converted once before timing, and each iteration expands it over every path in
// the folder.
void expandOverFolder(benchmark::State& state, const char* utf8Template) {
    const std::string text = qv::utf8ToGb(utf8Template);
    const auto& paths = photos().paths();
    for (auto _ : state)
        for (const auto& path : paths)
            benchmark::DoNotOptimize(qv::expandMetaVariables(text, path));
    state.SetItemsProcessed(state.iterations() * int64_t(paths.size())); // items = files
}

void BM_dateTakenOver10000Jpegs(benchmark::State& state) {
    expandOverFolder(state, "[拍摄年]-[拍摄月]-[拍摄日]_[主名].[扩展名]");
}
BENCHMARK(BM_dateTakenOver10000Jpegs)->Unit(benchmark::kMillisecond);

void BM_modifiedDateOver10000Jpegs(benchmark::State& state) {
    expandOverFolder(state, "[修改年]-[修改月]-[修改日]_[主名].[扩展名]");
}
BENCHMARK(BM_modifiedDateOver10000Jpegs)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
