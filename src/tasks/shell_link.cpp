// Shortcuts: symbolic links written like .lnk files, and a reader of Windows .lnk files.

#include "tasks/shell_link.h"

#include "core/codec.h"
#include "core/paths.h"
#include "platform/filesystem.h"

#include <cstdint>
#include <optional>

namespace qv {

namespace {

// A bounds-checked view of the bytes: every read outside them gives nothing.
class Bytes {
public:
    explicit Bytes(std::string_view data) : m_data(data) {}
    size_t size() const { return m_data.size(); }
    // The offset is tested first, so that size - offset cannot wrap below zero, and offset + count
    // is never computed, so a huge count cannot overflow. With 10 bytes, has(8,2) is true while
    // has(8,3) and has(11,0) are false.
    bool has(size_t offset, size_t count) const { return offset <= m_data.size() && count <= m_data.size() - offset; }
    std::optional<uint32_t> u8(size_t offset) const {
        if (!has(offset, 1))
            return std::nullopt;
        return byte(offset);
    }
    // Little-endian: the byte at `offset` is the low one.
    std::optional<uint32_t> u16(size_t offset) const {
        if (!has(offset, 2))
            return std::nullopt;
        return static_cast<uint32_t>(byte(offset)) | static_cast<uint32_t>(byte(offset + 1)) << 8;
    }
    std::optional<uint32_t> u32(size_t offset) const {
        if (!has(offset, 4))
            return std::nullopt;
        // Both dereferences hold values because has() already covered all four bytes. The bytes 4C
        // 00 00 00 give 0x4C.
        return *u16(offset) | *u16(offset + 2) << 16;
    }
    Bytes sub(size_t offset, size_t count) const {
        // A slice out of range becomes empty, so every later read on it gives nothing instead of
        // failing at the call.
        return has(offset, count) ? Bytes(m_data.substr(offset, count)) : Bytes({});
    }
    std::string_view view(size_t offset, size_t count) const {
        return has(offset, count) ? m_data.substr(offset, count) : std::string_view();
    }
    // A NUL-terminated ANSI string (GBK, which engine text holds as it is).
    std::optional<std::string> ansiString(size_t offset) const {
        if (offset >= m_data.size())
            return std::nullopt;
        // The terminator has to lie inside the bytes. A string running to the end gives nothing,
        // as does an offset equal to the size.
        const size_t end = m_data.find('\0', offset);
        if (end == std::string_view::npos)
            return std::nullopt;
        return std::string(m_data.substr(offset, end - offset));
    }
    // A NUL-terminated UTF-16LE string.
    std::optional<std::string> wideString(size_t offset) const {
        std::u16string text;
        // The text is read one two-byte unit at a time up to a zero unit. A missing terminator, or
        // a single trailing byte, gives nothing.
        for (size_t i = offset; has(i, 2); i += 2) {
            const char16_t c = static_cast<char16_t>(*u16(i));
            if (c == 0)
                return utf16ToGb(text);
            text.push_back(c);
        }
        return std::nullopt;
    }
    // `count` characters without a terminator, UTF-16LE or ANSI.
    std::optional<std::string> countedString(size_t offset, size_t count, bool wide) const {
        const size_t bytes = wide ? count * 2 : count;
        if (!has(offset, bytes))
            return std::nullopt;
        if (!wide)
            return std::string(m_data.substr(offset, count));
        std::u16string text;
        for (size_t i = 0; i < count; ++i)
            text.push_back(static_cast<char16_t>(*u16(offset + 2 * i)));
        return utf16ToGb(text);
    }

private:
    uint8_t byte(size_t i) const { return static_cast<uint8_t>(m_data[i]); }
    std::string_view m_data;
};

constexpr uint32_t kHeaderSize = 0x4C;
constexpr char kLinkClsid[] = "\x01\x14\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46";

enum LinkFlag : uint32_t {
    hasTargetIdList = 0x1,
    hasLinkInfo = 0x2,
    hasName = 0x4,
    hasRelativePath = 0x8,
    hasWorkingDir = 0x10,
    hasArguments = 0x20,
    hasIconLocation = 0x40,
    isUnicode = 0x80,
    forceNoLinkInfo = 0x100,
    hasExpString = 0x200,
};

// A backslash is added only when the base does not already end in one. "C:\" + "a" gives "C:\a"
// and "C:\dir" + "a" gives "C:\dir\a". An empty suffix returns the base unchanged.
std::string joinWindowsPath(std::string base, const std::string& suffix) {
    if (suffix.empty())
        return base;
    if (!base.empty() && base.back() != '\\')
        base += '\\';
    return base + suffix;
}

// LinkInfo: the local base path plus the common suffix, or the network share plus the suffix.
std::string linkInfoPath(const Bytes& info) {
    const auto headerSize = info.u32(4);
    const auto flags = info.u32(8);
    if (!headerSize || !flags || *headerSize < 0x1C)
        return {};
    // Offsets are relative to the start of the LinkInfo bytes, because `info` is a slice. When the
    // wide offset is nonzero, its result is returned even if the string cannot be read, so it does
    // not fall back to the ANSI field.
    const bool unicodeOffsets = *headerSize >= 0x24;
    auto pick = [&](size_t ansiField, size_t wideField) -> std::optional<std::string> {
        if (unicodeOffsets) {
            if (const auto off = info.u32(wideField); off && *off != 0)
                return info.wideString(*off);
        }
        if (const auto off = info.u32(ansiField); off && *off != 0)
            return info.ansiString(*off);
        return std::nullopt;
    };
    // A missing suffix becomes empty, so joinWindowsPath returns the base alone.
    const std::string suffix = pick(24, 32).value_or(std::string());
    // The local path wins when both flags are set. An empty local base falls through to the
    // network path.
    if (*flags & 0x1) { // VolumeIDAndLocalBasePath
        if (const auto base = pick(16, 28); base && !base->empty())
            return joinWindowsPath(*base, suffix);
    }
    if (*flags & 0x2) { // CommonNetworkRelativeLinkAndPathSuffix
        const auto netOffset = info.u32(20);
        if (!netOffset)
            return {};
        const auto netSize = info.u32(*netOffset);
        if (!netSize || *netSize < 0x14)
            return {};
        // The network block's offset is relative to LinkInfo, and all its reads are bounded by its
        // own size. A block running past LinkInfo becomes empty, and its reads give nothing.
        const Bytes net = info.sub(*netOffset, *netSize);
        std::optional<std::string> name;
        // The wide name offset at 20 is consulted only when the name offset is above 0x14.
        // Otherwise, or when that wide name is missing, the ANSI name at the offset in field 8 is
        // used.
        if (const auto nameOff = net.u32(8); nameOff && *nameOff > 0x14) {
            if (const auto wideOff = net.u32(20); wideOff && *wideOff != 0)
                name = net.wideString(*wideOff);
        }
        if (!name)
            if (const auto nameOff = net.u32(8))
                name = net.ansiString(*nameOff);
        if (name && !name->empty())
            return joinWindowsPath(*name, suffix);
    }
    return {};
}

// The long name of a file entry item from its 0xBEEF0004 extension block, when there is one.
std::optional<std::string> longNameOf(const Bytes& item) {
    // The signature is searched at every two-byte step from offset 4. The block starts 4 bytes
    // before it, with its u16 size and version, and only the first match is used.
    for (size_t at = 4; item.has(at, 4); at += 2) {
        if (item.u32(at) != 0xBEEF0004u)
            continue;
        const size_t start = at - 4;
        const auto size = item.u16(start);
        const auto version = item.u16(start + 2);
        // Versions before 3 hold no long name.
        if (!size || !version || *size < 0x14 || *version < 3)
            return std::nullopt;
        const Bytes block = item.sub(start, *size);
        // The string position depends on the version: version 3 gives 0x12 + 2 = 20, version 8
        // gives 0x24 + 2 + 4 = 42, and version 9 gives 0x24 + 2 + 4 + 4 = 46. The read is bounded
        // by the block.
        size_t pos = (*version >= 7 ? 0x24 : 0x12) + 2;
        if (*version >= 9)
            pos += 4;
        if (*version >= 8)
            pos += 4;
        return block.wideString(pos);
    }
    return std::nullopt;
}

// The path spelled out by the items of the ID list: a drive item followed by file entries. Any
// other kind of item (a control panel, a network place, ...) gives nothing.
std::string idListPath(const Bytes& list) {
    std::string path;
    bool haveRoot = false;
    size_t pos = 0;
    while (true) {
        // Each item starts with a u16 size that counts those two bytes, and a size of 0 ends the
        // list. Running off the end before that terminator gives an empty path.
        const auto size = list.u16(pos);
        if (!size)
            return {};
        if (*size == 0)
            break;
        if (*size < 3 || !list.has(pos, *size))
            return {};
        const Bytes item = list.sub(pos + 2, *size - 2);
        // A size of at least 3 leaves at least one byte in `item`, so the type byte is always
        // there.
        const uint32_t type = *item.u8(0);
        if (type == 0x1F) {
            // The desktop's "computer" item: nothing of the path.
        } else if ((type & 0x70) == 0x20) {
            const auto drive = item.ansiString(1);
            if (!drive || drive->empty())
                return {};
            // A drive item replaces whatever path came before it and allows file entries to
            // follow. A file entry before any drive gives nothing.
            path = *drive;
            haveRoot = true;
        } else if ((type & 0x70) == 0x30 && haveRoot) {
            std::optional<std::string> name = longNameOf(item);
            if (!name || name->empty())
                name = (type & 0x04) ? item.wideString(12) : item.ansiString(12);
            if (!name || name->empty())
                return {};
            path = joinWindowsPath(path, *name);
        } else {
            return {};
        }
        pos += *size;
    }
    return haveRoot ? path : std::string();
}

} // namespace

// "a.LNK" is kept as it is, while ".lnk" alone has only four bytes and becomes ".lnk.lnk".
std::string shellLinkPath(const std::string& linkPath) {
    if (linkPath.size() < 5 || asciiLower(linkPath.substr(linkPath.size() - 4)) != ".lnk")
        return linkPath + ".lnk";
    return linkPath;
}

bool createShellLink(const std::string& linkPath, const std::string& targetPath, std::string* error) {
    return fileSystem().createSymlink(targetPath, shellLinkPath(linkPath), error);
}

std::string shortcutTarget(const std::string& path) {
    FileSystem& fs = fileSystem();
    std::string target = fs.symlinkTarget(path);
    // A relative target is joined onto the link's folder: link "/d/x.lnk" with target "y" gives
    // "/d/y".
    if (!target.empty())
        return isAbsolutePath(target) ? target : withTrailingSlash(folderOf(path)) + target;
    // Shell links are small; a larger file is not one.
    constexpr int64_t kMaxLinkSize = 1 << 20;
    std::string bytes;
    // Only the first 1 << 20 bytes (1 MiB) are asked for and parsed.
    if (!fs.readRange(path, 0, kMaxLinkSize, bytes))
        return {};
    return parseShellLinkTarget(bytes);
}

std::string parseShellLinkTarget(std::string_view data) {
    const Bytes bytes(data);
    // The flags read below cannot be empty, because the whole header was checked here.
    if (!bytes.has(0, kHeaderSize) || bytes.u32(0) != kHeaderSize || bytes.view(4, 16) != std::string_view(kLinkClsid, 16))
        return {};
    const uint32_t flags = *bytes.u32(0x14);
    size_t pos = kHeaderSize;

    std::string fromIdList;
    // Sections come in file order and are found only by adding up sizes, so each present section
    // must be stepped over even when its content is not wanted. The ID list size leaves out its
    // own two bytes, hence 2 + size.
    if (flags & hasTargetIdList) {
        const auto listSize = bytes.u16(pos);
        if (!listSize || !bytes.has(pos + 2, *listSize))
            return {};
        fromIdList = idListPath(bytes.sub(pos + 2, *listSize));
        pos += 2 + *listSize;
    }

    std::string fromLinkInfo;
    if (flags & hasLinkInfo) {
        const auto infoSize = bytes.u32(pos);
        // The LinkInfo size counts itself. With forceNoLinkInfo the section is still skipped by
        // its size, but its path is not taken.
        if (!infoSize || *infoSize < 0x1C || !bytes.has(pos, *infoSize))
            return fromIdList; // what follows cannot be located
        if (!(flags & forceNoLinkInfo))
            fromLinkInfo = linkInfoPath(bytes.sub(pos, *infoSize));
        pos += *infoSize;
    }
    if (!fromLinkInfo.empty())
        return fromLinkInfo;
    if (!fromIdList.empty())
        return fromIdList;

    // String data, in this order; only the relative path is wanted.
    const bool wide = flags & isUnicode;
    std::string relativePath;
    for (const uint32_t flag : {hasName, hasRelativePath, hasWorkingDir, hasArguments, hasIconLocation}) {
        if (!(flags & flag))
            continue;
        // Each string is a u16 character count followed by its characters, doubled in bytes when
        // wide: a wide count of 5 moves pos by 2 + 10 = 12. Any unreadable string empties the
        // result, even one after the relative path.
        const auto count = bytes.u16(pos);
        if (!count)
            return {};
        const auto text = bytes.countedString(pos + 2, *count, wide);
        if (!text)
            return {};
        if (flag == hasRelativePath)
            relativePath = *text;
        pos += 2 + *count * (wide ? 2 : 1);
    }

    // Extra data blocks: the environment-variable target (e.g. "%windir%\notepad.exe").
    if (flags & hasExpString) {
        while (true) {
            // Each block's u32 size counts its header. A size below 8, or one running past the
            // end, ends the scan. A matching block with no readable text also ends it, leaving the
            // relative path.
            const auto size = bytes.u32(pos);
            if (!size || *size < 8 || !bytes.has(pos, *size))
                break;
            if (bytes.u32(pos + 4) == 0xA0000001u && *size >= 0x314) {
                const Bytes block = bytes.sub(pos, *size);
                // The wide target is at 8 + 260 = 268. The ANSI one at 8 is used when the wide
                // target is missing or empty.
                std::optional<std::string> target = block.wideString(8 + 260);
                if (!target || target->empty())
                    target = block.ansiString(8);
                if (target && !target->empty())
                    return *target;
                break;
            }
            pos += *size;
        }
    }
    return relativePath;
}

} // namespace qv
