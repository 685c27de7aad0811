// libFuzzer target for the ID3 readers and writers: random bytes as a whole MP3 file. Besides not
// crashing: a tag that was read survives a rewrite of the same fields (they read back the same,
// for the versions written without conversion of their dates and value lists), the audio after
// the tag is kept byte for byte, and putting back the replaced bytes gives the input again.

#include "engine/id3.h"
#include "platform/filesystem.h"
#include "support/fake_filesystem.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace qv;

void check(bool ok) {
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static test::FakeFileSystem fs;
    setFileSystem(&fs);
    const std::string path = "/fuzz.mp3";
    const std::string input(reinterpret_cast<const char*>(data), size);
    fs.files.clear();
    fs.files[path].content = input;

    (void)id3v2TagLength(input);
    const std::optional<Id3v1Tag> v1 = readId3v1(path);
    const std::optional<Id3v2Tag> v2 = readId3v2(path);
    (void)tagSummary(v1, v2, " ");

    if (v1) {
        std::string record;
        check(buildId3v1(*v1, record, true) && record.size() == 128);
        check(parseId3v1(record) == v1);
    }
    for (const bool utf16 : {false, true}) {
        fs.files[path].content = input;
        std::string region;
        if (!v2 || !readId3v2Region(path, region) || !writeId3v2(path, *v2, Id3v2WriteOptions{utf16}, &region))
            continue;
        const std::string now = fs.files[path].content;
        const std::optional<Id3v2Tag> again = readId3v2(path);
        check(again.has_value() && now[3] == 3);
        // Name the field that changed before stopping, so a finding reads at once.
        if (input[3] != 4 && !(*again == *v2)) {
            for (int i = 0; i < 14; ++i)
                if (again->texts()[i] != v2->texts()[i])
                    fprintf(stderr, "field %d: [%s] -> [%s]\n", i, v2->texts()[i].c_str(), again->texts()[i].c_str());
            fprintf(stderr, "utf16 %d\n", int(utf16));
            std::abort();
        }
        // The audio after the old tag is what follows the new one.
        const int64_t oldEnd = *id3v2TagLength(input);
        const int64_t newEnd = *id3v2TagLength(now);
        check(now.substr(size_t(newEnd)) == input.substr(size_t(oldEnd)));
        check(restoreId3v2Region(path, region));
        check(fs.files[path].content == input);
    }
    return 0;
}
