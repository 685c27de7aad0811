/*
 * Keeps the seven cell texts of PackedCells in one block: all seven lengths first, as 7-bit
 * groups, then the texts back to back. all() decodes the lengths and builds views into the block.
 * get and set both go through all(), and set rebuilds the whole block through assign. assign drops
 * the block when every text is empty.
 */
#include "filelist/packed_cells.h"

#include <cstdint>
#include <cstring>

namespace qv {
namespace {

// Counts the bytes putLength will write, one per 7 bits; for example, 300 needs 2 (0xAC, 0x02).
size_t lengthBytes(size_t length) {
    size_t bytes = 1;
    for (; length >= 0x80; length >>= 7)
        ++bytes;
    return bytes;
}

char* putLength(char* out, size_t length) {
    for (; length >= 0x80; length >>= 7)
        *out++ = static_cast<char>((length & 0x7F) | 0x80);
    *out++ = static_cast<char>(length);
    return out;
}

// Reads a length written by putLength, lowest group first; a byte below 0x80 ends it.
const char* takeLength(const char* in, size_t& length) {
    length = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*in++);
        length |= static_cast<size_t>(byte & 0x7F) << shift;
        if (byte < 0x80)
            return in;
    }
}

} // namespace

PackedCells::Texts PackedCells::all() const {
    Texts texts{};
    if (!m_block)
        return texts;
    std::array<size_t, kCount> lengths{};
    const char* p = m_block.get();
    for (size_t& length : lengths)
        p = takeLength(p, length);
    for (int i = 0; i < kCount; ++i) {
        texts[i] = std::string_view(p, lengths[i]);
        p += lengths[i];
    }
    return texts;
}

std::string_view PackedCells::get(int index) const {
    if (!m_block || index < 0 || index >= kCount)
        return {};
    return all()[index];
}

void PackedCells::set(int index, std::string_view text) {
    if (index < 0 || index >= kCount)
        return;
    Texts texts = all();
    // An unchanged text keeps the current block and spares a rebuild.
    if (texts[index] == text)
        return;
    texts[index] = text;
    assign(texts);
}

void PackedCells::assign(const Texts& texts) {
    size_t size = 0, filled = 0;
    for (const std::string_view text : texts) {
        size += lengthBytes(text.size()) + text.size();
        filled += text.size();
    }
    // With no block, all() returns seven empty views.
    if (filled == 0) {
        m_block.reset();
        return;
    }
    // Built whole before the old block goes, since the texts may be views into it.
    auto block = std::make_unique_for_overwrite<char[]>(size);
    char* p = block.get();
    for (const std::string_view text : texts)
        p = putLength(p, text.size());
    for (const std::string_view text : texts) {
        if (!text.empty())
            std::memcpy(p, text.data(), text.size());
        p += text.size();
    }
    m_block = std::move(block);
}

} // namespace qv
