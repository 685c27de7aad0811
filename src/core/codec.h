#pragma once
// Every conversion between engine text (GB18030 bytes) and the outside world.

#include <QString>

#include <string>
#include <string_view>

namespace qv {

bool isValidUtf8(std::string_view bytes);
// The length of the well-formed UTF-8 sequence at s[i] (its code point in cp); 0 when there is none
// (no overlong forms, no surrogates, nothing above U+10FFFF).
size_t decodeUtf8At(std::string_view s, size_t i, char32_t& cp);

// Unicode code points <-> GB18030. Characters GB18030 cannot hold never occur (it covers all of
// Unicode); malformed input bytes become U+FFFD on decoding.
std::u32string gbToCodePoints(std::string_view gb);
std::string codePointsToGb(std::u32string_view cps);
std::string codePointToGb(char32_t cp);
// Appends the UTF-8 form of one code point.
void appendUtf8(std::string& out, char32_t cp);

std::string utf8ToGb(std::string_view utf8);

// UTF-8 bytes from the world outside (a terminal, the command line) on their way in. Its own type,
// so they cannot reach the engine-text helpers (replaceAll, charCount, ...) unconverted: those
// count GB18030 characters, and on UTF-8 a lead byte swallows the byte after it ("行" + LF loses
// its LF). Convert with toEngineText; bytes() is for parsing ASCII syntax (numbers, dates).
class Utf8View {
public:
    constexpr explicit Utf8View(std::string_view bytes) : m_bytes(bytes) {}
    constexpr std::string_view bytes() const { return m_bytes; }

private:
    std::string_view m_bytes;
};
inline std::string toEngineText(Utf8View text) { return utf8ToGb(text.bytes()); }
std::string gbToUtf8(std::string_view gb);
// Plain ASCII reads the same in the engine text, UTF-8 and on disk.
bool isAscii(std::string_view s);
// Appends UTF-8 text as a JSON string literal, quotes included.
void appendJsonString(std::string& out, std::string_view utf8);
std::u16string gbToUtf16(std::string_view gb);
std::string utf16ToGb(std::u16string_view utf16);
QString gbToQString(std::string_view gb);
std::string qstringToGb(const QString& text);

// File names: on-disk bytes (UTF-8 by convention) <-> engine text. Bytes that are not valid
// UTF-8 are escaped as U+10FF80..U+10FFFF, so every name round-trips byte for byte.
std::string diskToGb(std::string_view diskBytes);
std::string gbToDisk(std::string_view gb);
// Engine text written as GB18030 bytes, except that escaped name bytes become those bytes again
// (a name that was not UTF-8 on disk is written as it is there, often GBK already).
std::string gbWithRawNameBytes(std::string_view gb);

// Text file contents: valid UTF-8 (BOM or not; an ASCII or empty file too) is read as UTF-8,
// anything else as GB18030.
enum class TextEncoding { gb18030, utf8, utf8Bom };
struct DecodedText {
    std::string text; // engine text
    TextEncoding encoding = TextEncoding::gb18030;
};
DecodedText decodeFileText(std::string_view bytes);
// The same for the first bytes of a longer file: a character the cut runs through is left out, so
// a cut UTF-8 file still reads as UTF-8 and a cut GB18030 file does not end in half a character.
DecodedText decodeFileTextPrefix(std::string_view bytes);
// False when `text` cannot be written back in `encoding` (for example a cut inside a character).
bool encodeFileText(std::string_view text, TextEncoding encoding, std::string& out);

// True when the engine text is made of whole, well-formed GB18030 characters.
bool isWellFormedGb(std::string_view gb);

} // namespace qv
