/*
 * Builds Windows shell-link files byte by byte and checks what parseShellLinkTarget reads from
 * them. Small helpers encode little-endian integers and NUL-terminated UTF-16 strings. header,
 * linkInfo, fileEntry and idList assemble the blocks, and each test joins a header carrying flag
 * bits to an ID list, a LinkInfo block or string data. The tests cover which source wins when
 * several are present, the fallback to the string data, and that truncated or randomly damaged
 * input never crashes the parser.
 */
#include "core/codec.h"
#include "tasks/shell_link.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace qv;
using qv::test::gb;

namespace {

// Little-endian pieces of a Windows .lnk file.
std::string u16(uint32_t v) { return std::string{char(v & 0xFF), char(v >> 8 & 0xFF)}; }
// Low 16 bits first, then high, so u32(0x4C) gives the bytes 4C 00 00 00.
std::string u32(uint32_t v) { return u16(v & 0xFFFF) + u16(v >> 16); }
// Widens each byte to a 16-bit unit with a zero high byte, which is right only for ASCII input,
// and then adds a 16-bit zero terminator: wide("ab") is 6 bytes.
std::string wide(const std::string& ascii) {
    std::string out;
    for (char c : ascii)
        out += u16(static_cast<unsigned char>(c));
    return out + u16(0);
}

// The first four bytes hold the length 0x4C, then comes a fixed 16-byte block, then the flags at
// offset 20. resize pads with zeros to exactly 0x4C bytes, so the next block starts right after
// the header.
std::string header(uint32_t flags) {
    std::string h = u32(0x4C) + std::string("\x01\x14\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46", 16) +
                    u32(flags);
    h.resize(0x4C, '\0');
    return h;
}

// LinkInfo with a local base path and a suffix, ANSI or (with the larger header) Unicode too.
std::string linkInfo(const std::string& base, const std::string& suffix, bool unicode) {
    // The Unicode header is 8 bytes larger because it holds two more offsets.
    const uint32_t headerSize = unicode ? 0x24 : 0x1C;
    std::string strings = base + '\0';
    const uint32_t baseOff = headerSize;
    // Offsets count from the start of the LinkInfo block. With the 0x1C header and base
    // "C:\Windows" (10 characters plus NUL = 11 bytes), the suffix starts at 0x1C + 11 = 0x27.
    const uint32_t suffixOff = headerSize + static_cast<uint32_t>(strings.size());
    strings += suffix + '\0';
    uint32_t baseWide = 0, suffixWide = 0;
    if (unicode) {
        baseWide = headerSize + static_cast<uint32_t>(strings.size());
        // The wide base path is a fixed text that differs from any ANSI base, so a test can tell
        // which of the two the parser returned.
        strings += wide("Z:\\unicode");
        suffixWide = headerSize + static_cast<uint32_t>(strings.size());
        strings += wide("");
    }
    // The first u32 is a zero placeholder for the block size, which is filled in on return.
    std::string info = u32(0) + u32(headerSize) + u32(1) + u32(0) + u32(baseOff) + u32(0) + u32(suffixOff);
    if (unicode)
        info += u32(baseWide) + u32(suffixWide);
    info += strings;
    // Swaps the placeholder for the whole block's length, which counts the four size bytes
    // themselves.
    return u32(static_cast<uint32_t>(info.size())) + info.substr(4);
}

// The size counts its own 2-byte field, so a 22-byte payload is prefixed with 24.
std::string item(const std::string& data) { return u16(static_cast<uint32_t>(data.size()) + 2) + data; }

// A file entry with a short name and a version 9 extension block holding the long name.
std::string fileEntry(const std::string& shortName, const std::string& longName) {
    // Pads the entry to an even length so the extension block that follows starts on a 2-byte
    // boundary.
    std::string entry = std::string("\x32\x00", 2) + u32(0) + u32(0) + u16(0x20) + shortName + '\0';
    if (entry.size() % 2)
        entry += '\0';
    std::string block = u16(0) + u16(9) + u32(0xBEEF0004) + u32(0) + u32(0) + u16(0x2E) + u16(0) +
                        std::string(8, '\0') + std::string(8, '\0') + u16(0) + u32(0) + u32(0) + wide(longName) +
                        u16(0);
    // The block's first u16 was a placeholder and now gets the block's final size.
    block.replace(0, 2, u16(static_cast<uint32_t>(block.size())));
    return item(entry + block);
}

// The ID list holds four items. The resolved path is expected to use the long names from the
// extension blocks, not the short names "DOCUME~1" and "LONGFI~1.TXT".
std::string idList() {
    std::string items = item(std::string("\x1F\x50", 2) + std::string(16, '\x11')) + // the computer
                        item(std::string("\x2F") + "C:\\" + std::string(19, '\0')) +  // the drive
                        fileEntry("DOCUME~1", "Documents") + fileEntry("LONGFI~1.TXT", "long file name.txt");
    // A zero u16 ends the item list. The leading size covers the items and this terminator, but
    // not the size field itself.
    items += u16(0);
    return u16(static_cast<uint32_t>(items.size())) + items;
}

TEST(ShellLinkTarget, ReadsTheLinkInfoPathFirstThenTheItemIdList) {
    EXPECT_EQ(parseShellLinkTarget(header(0x2) + linkInfo("C:\\Windows", "notepad.exe", false)),
              "C:\\Windows\\notepad.exe");
    EXPECT_EQ(parseShellLinkTarget(header(0x2) + linkInfo("C:\\tools\\", "", false)), "C:\\tools\\");
    // With the larger header, the wide base path is returned and the ANSI base is ignored. The
    // wide suffix is empty, so nothing is appended.
    EXPECT_EQ(parseShellLinkTarget(header(0x2) + linkInfo("C:\\ignored", "", true)), "Z:\\unicode");
    // When both an ID list and a LinkInfo block are present, the LinkInfo path is the result.
    EXPECT_EQ(parseShellLinkTarget(header(0x1 | 0x2) + idList() + linkInfo("D:\\data\\a.txt", "", false)),
              "D:\\data\\a.txt");
    EXPECT_EQ(parseShellLinkTarget(header(0x1) + idList()), "C:\\Documents\\long file name.txt");
    // GBK names stay what they are: engine text.
    EXPECT_EQ(parseShellLinkTarget(header(0x2) + linkInfo(gb("C:\\音乐"), gb("歌.mp3"), false)), gb("C:\\音乐\\歌.mp3"));
}

TEST(ShellLinkTarget, FallsBackToTheRelativePathOfTheStringData) {
    // Each string is a 16-bit character count followed by that many UTF-16 units, with no
    // terminator. substr drops wide()'s trailing NUL: "desc" is 4 characters, so 8 bytes.
    const std::string strings = u16(4) + wide("desc").substr(0, 8) + u16(8) + wide("..\\a.txt").substr(0, 16);
    EXPECT_EQ(parseShellLinkTarget(header(0x4 | 0x8 | 0x80) + strings), "..\\a.txt");
}

TEST(ShellLinkTarget, GarbageAndEveryTruncationGiveNothingOrAPathButNeverCrash) {
    // Every proper prefix of a valid link is parsed. The results are not checked; each call only
    // has to return.
    const std::string whole = header(0x1 | 0x2) + idList() + linkInfo("C:\\a", "b", true);
    for (size_t n = 0; n < whole.size(); ++n)
        parseShellLinkTarget(whole.substr(0, n));
    EXPECT_EQ(parseShellLinkTarget(""), "");
    EXPECT_EQ(parseShellLinkTarget("not a shortcut at all"), "");

    // The fixed seed makes every test run use the same random inputs.
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes = whole;
        for (int flips = 0; flips < 8; ++flips)
            bytes[random() % bytes.size()] = static_cast<char>(random());
        // After eight random byte overwrites, the first 20 bytes (the length and the fixed block)
        // are put back, so the input still looks like a link.
        bytes.replace(0, 20, whole.substr(0, 20)); // keep it recognisable so the parser goes deep
        parseShellLinkTarget(bytes);
        // The noise is always at least 0x4C bytes long, so a full header is present before the
        // random content.
        std::string noise(random() % 400 + 0x4C, '\0');
        for (char& c : noise)
            c = static_cast<char>(random());
        noise.replace(0, 20, whole.substr(0, 20));
        parseShellLinkTarget(noise);
    }
}

} // namespace
