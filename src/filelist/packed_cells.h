#pragma once
// A few texts kept in one heap block (the list's cells besides a row's name and folder), and no
// block at all while every text is empty: a million rows of the command line, which shows none
// of these cells, then cost nothing for them. Each text is preceded by its length (LEB128).

#include <array>
#include <memory>
#include <string_view>

namespace qv {

class PackedCells {
public:
    static constexpr int kCount = 7;
    using Texts = std::array<std::string_view, kCount>;

    // Views into the block; valid until the next change.
    std::string_view get(int index) const;
    Texts all() const;
    void set(int index, std::string_view text);
    // The texts may view this object's own block.
    void assign(const Texts& texts);

private:
    std::unique_ptr<char[]> m_block;
};

} // namespace qv
