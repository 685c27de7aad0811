// The family name of a font file, as a Chinese desktop shows it.

#include "platform/filesystem.h"

#include "core/codec.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <array>

namespace qv {

namespace {

// Windows language ids in the order a Chinese user wants them: simplified, then traditional, then
// English.
constexpr std::array<FT_UShort, 6> kLanguages = {0x0804, 0x1004, 0x0404, 0x0C04, 0x1404, 0x0409};

std::string utf16BeToGb(const FT_Byte* bytes, FT_UInt length) {
    std::u16string units;
    for (FT_UInt i = 0; i + 1 < length; i += 2)
        units += static_cast<char16_t>((bytes[i] << 8) | bytes[i + 1]);
    return utf16ToGb(units);
}

// The localized family from the font's name table (Microsoft platform, Unicode); empty when it
// has none.
std::string sfntFamily(FT_Face face) {
    int bestRank = static_cast<int>(kLanguages.size()) + 1;
    std::string best;
    const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
    for (FT_UInt i = 0; i < count; ++i) {
        FT_SfntName name;
        if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.platform_id != TT_PLATFORM_MICROSOFT ||
            name.name_id != TT_NAME_ID_FONT_FAMILY ||
            (name.encoding_id != TT_MS_ID_UNICODE_CS && name.encoding_id != TT_MS_ID_UCS_4))
            continue;
        int rank = static_cast<int>(kLanguages.size()); // any other language beats no name
        for (size_t k = 0; k < kLanguages.size(); ++k)
            if (kLanguages[k] == name.language_id)
                rank = static_cast<int>(k);
        if (rank < bestRank) {
            std::string text = utf16BeToGb(name.string, name.string_len);
            if (!text.empty()) {
                best = std::move(text);
                bestRank = rank;
            }
        }
    }
    return best;
}

} // namespace

std::string fontFaceName(const std::string& path) {
    // A library per call: FreeType libraries must not be shared between threads unguarded.
    FT_Library library = nullptr;
    if (path.empty() || FT_Init_FreeType(&library) != 0)
        return {};
    std::string result;
    FT_Face face = nullptr;
    if (FT_New_Face(library, gbToDisk(path).c_str(), 0, &face) == 0) {
        result = sfntFamily(face);
        if (result.empty() && face->family_name) {
            // Non-SFNT fonts (Type 1, PCF) carry an ASCII or Latin-1 family name.
            std::u32string cps;
            for (const char* p = face->family_name; *p; ++p)
                cps += static_cast<unsigned char>(*p);
            result = codePointsToGb(cps);
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return result;
}

} // namespace qv
