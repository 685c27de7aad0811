/*
 * Tests the file services that map names and contents to descriptions: md5Hex, typeDescription
 * over the system's MIME data, fontFaceName on installed fonts, and iconNameFor. Expected text is
 * written in UTF-8 and compared after gbToUtf8. Results that depend on the machine are checked
 * only loosely: missing fonts skip the test, and either a specific or a generic icon name is
 * accepted.
 */
#include "core/codec.h"
#include "platform/filesystem.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

using namespace qv;
using qv::test::gb;

namespace {

TEST(Md5Hex, LowerCaseDigestAndZeroForNothing) {
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5Hex(std::string("\0", 1)), "93b885adfe0da089cdf634904fd59f71");
    // Empty input is the one case without a 32-digit digest: it gives "0". A single NUL byte still
    // gets a full digest, so the length decides, not the content.
    EXPECT_EQ(md5Hex(""), "0");
}

TEST(TypeDescription, ChineseCommentThenFallbacks) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "无格式文件"},
        {"txt", "纯文本文档"},          // the Chinese comment of the MIME data
        {"TXT", "纯文本文档"},          // extensions match in any case
        {"pdf", "PDF 文档"},
        {"toml", "TOML document"},      // no Chinese comment: the MIME comment
        {"xyzq", "XYZQ 文件"},          // no MIME type at all
        {"报告", "报告 文件"},
    };
    // The lookup falls back in stages: first the Chinese comment of the MIME type, then its plain
    // comment. With no MIME type at all, the result is the extension upper-cased plus a fixed
    // word. A non-ASCII extension is kept as it is, and an empty one has its own text.
    for (const auto& [ext, want] : cases)
        EXPECT_EQ(gbToUtf8(typeDescription(gb(ext))), want) << ext;
    // Known only through a wildcard pattern ("*.anim[1-9j]"): still looked up, not taken for unknown.
    EXPECT_NE(gbToUtf8(typeDescription("anim5")), "ANIM5 文件");
    EXPECT_EQ(gbToUtf8(typeDescription("12345")), "12345 文件");
}

TEST(TypeDescription, SafeFromManyThreads) {
    std::vector<std::thread> threads;
    std::vector<std::string> results(8);
    // Eight threads look up two extensions in turn. Each result must equal a later single-threaded
    // lookup, and the two extensions must give different text.
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&results, i] { results[i] = typeDescription(i % 2 ? "png" : "mp3"); });
    for (auto& t : threads)
        t.join();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(results[i], typeDescription(i % 2 ? "png" : "mp3"));
    EXPECT_NE(results[0], results[1]);
}

TEST(FontFaceName, FamilyNameOrNothing) {
    const std::string microHei = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    const std::string dejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(microHei) || !std::filesystem::exists(dejaVu))
        GTEST_SKIP() << "the fonts of scripts/install-deps.sh are missing";
    EXPECT_EQ(gbToUtf8(fontFaceName(microHei)), "文泉驿微米黑"); // the simplified Chinese family
    EXPECT_EQ(fontFaceName(dejaVu), "DejaVu Sans");

    qv::test::TempDir dir;
    const auto notFont = dir.write("fake.ttf", "this is no font");
    // A file that is no font and a path that does not exist both give an empty name, not an error.
    EXPECT_EQ(fontFaceName(diskToGb(notFont.string())), "");
    EXPECT_EQ(fontFaceName(dir.gbFolder() + "missing.ttf"), "");
}

TEST(IconNameFor, FolderOrMimeIcon) {
    EXPECT_EQ(iconNameFor("/any/where", true), "folder");
    const std::string text = iconNameFor("/any/notes.txt", false);
    // Either name is accepted because the icon found depends on the MIME and icon data installed.
    EXPECT_TRUE(text == "text-plain" || text == "text-x-generic") << text;
    const std::string image = iconNameFor("/any/photo.png", false);
    EXPECT_TRUE(image == "image-png" || image == "image-x-generic") << image;
}

} // namespace
