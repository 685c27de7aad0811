#include "engine/pinyin.h"

#include "core/codec.h"
#include "engine/meta_variables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace qv {
namespace {

#include "pinyin_table.inc"

constexpr uint16_t kNoReading = 0xFFFF;

// Start offsets of the syllables in kPinyinSyllables.
const std::array<uint16_t, kPinyinSyllableCount>& syllableOffsets() {
    static const std::array<uint16_t, kPinyinSyllableCount> offsets = [] {
        std::array<uint16_t, kPinyinSyllableCount> o{};
        size_t at = 0;
        for (unsigned i = 0; i < kPinyinSyllableCount; ++i) {
            o[i] = static_cast<uint16_t>(at);
            at += std::char_traits<char>::length(kPinyinSyllables + at) + 1;
        }
        return o;
    }();
    return offsets;
}

uint16_t syllableOfCodePoint(char32_t cp) {
    const char32_t* end = kPinyinCodePoints + kPinyinEntryCount;
    const char32_t* hit = std::lower_bound(kPinyinCodePoints, end, cp);
    return hit != end && *hit == cp ? kPinyinSyllableOf[hit - kPinyinCodePoints] : kNoReading;
}

// The dictionary's words, sorted by code points: word w is kPinyinWordChars[kPinyinWordStart[w]]
// onwards, kPinyinWordStart[w + 1] - kPinyinWordStart[w] characters long.
size_t wordLength(uint32_t w) {
    return kPinyinWordStart[w + 1] - kPinyinWordStart[w];
}

char32_t wordChar(uint32_t w, size_t k) {
    return kPinyinWordChars[kPinyinWordStart[w] + k];
}

// The first word of [from, to) whose k-th character is not below cp (or, with `orEqual`, above
// it). The words share their first k characters and are longer than k, so they are sorted by the
// k-th.
uint32_t wordBound(uint32_t from, uint32_t to, size_t k, char32_t cp, bool orEqual) {
    while (from < to) {
        const uint32_t mid = from + (to - from) / 2;
        const char32_t c = wordChar(mid, k);
        if (c < cp || (orEqual && c == cp))
            from = mid + 1;
        else
            to = mid;
    }
    return from;
}

std::pair<uint32_t, uint32_t> narrowWords(uint32_t from, uint32_t to, size_t k, char32_t cp) {
    const uint32_t lo = wordBound(from, to, k, cp, false);
    return {lo, wordBound(lo, to, k, cp, true)};
}

// A character's code point, its own (most frequent) reading and the words it begins.
struct CharReading {
    char32_t codePoint = 0;
    uint16_t syllable = kNoReading;
    uint32_t wordsFrom = 0;
    uint32_t wordsTo = 0;
};

CharReading readingOfCodePoint(char32_t cp) {
    const auto [from, to] = narrowWords(0, kPinyinWordCount, 0, cp);
    return {cp, syllableOfCodePoint(cp), from, to};
}

// The reading of every two-byte GB code, worked out once so that the common case is a lookup.
class TwoByteTable {
public:
    TwoByteTable() : m_reading(kLeads * kTrails) {
        std::string codes;
        codes.reserve(kLeads * kTrails * 2);
        std::vector<int> cells;
        for (int lead = 0x81; lead <= 0xFE; ++lead)
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                if (trail == 0x7F)
                    continue;
                codes += static_cast<char>(lead);
                codes += static_cast<char>(trail);
                cells.push_back(slot(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)));
            }
        const std::u32string cps = gbToCodePoints(codes);
        // Every two-byte code decodes to one code point; should the decoder disagree, decode
        // one code at a time.
        const bool aligned = cps.size() == cells.size();
        for (size_t k = 0; k < cells.size(); ++k) {
            const char32_t cp =
                aligned ? cps[k] : gbToCodePoints(std::string_view(codes).substr(2 * k, 2)).front();
            m_reading[static_cast<size_t>(cells[k])] = readingOfCodePoint(cp);
        }
    }
    CharReading reading(unsigned char lead, unsigned char trail) const {
        if (lead < 0x81 || lead > 0xFE || trail < 0x40 || trail > 0xFE)
            return {};
        return m_reading[static_cast<size_t>(slot(lead, trail))];
    }

private:
    static constexpr int kLeads = 0xFE - 0x81 + 1;
    static constexpr int kTrails = 0xFE - 0x40 + 1;
    static int slot(unsigned char lead, unsigned char trail) {
        return (lead - 0x81) * kTrails + (trail - 0x40);
    }
    std::vector<CharReading> m_reading;
};

const TwoByteTable& twoByteTable() {
    static const TwoByteTable t;
    return t;
}

CharReading readingOf(std::string_view ch) {
    if (ch.size() == 2)
        return twoByteTable().reading(static_cast<unsigned char>(ch[0]), static_cast<unsigned char>(ch[1]));
    if (ch.size() == 4) {
        const std::u32string cps = gbToCodePoints(ch);
        if (cps.size() == 1)
            return readingOfCodePoint(cps[0]);
    }
    return {};
}

uint16_t syllableOf(std::string_view ch) {
    return readingOf(ch).syllable;
}

// The longest word of two or more characters that `run` begins with: its index and length
// (length 0 when there is none).
std::pair<uint32_t, size_t> longestWord(const CharReading* run, size_t n) {
    uint32_t from = run[0].wordsFrom;
    uint32_t to = run[0].wordsTo;
    uint32_t best = 0;
    size_t bestLength = 0;
    for (size_t k = 1; k < n && from < to; ++k) {
        // A word of exactly k characters sorts before the longer ones it begins.
        if (wordLength(from) == k)
            ++from;
        std::tie(from, to) = narrowWords(from, to, k, run[k].codePoint);
        if (from < to && wordLength(from) == k + 1) {
            best = from;
            bestLength = k + 1;
        }
    }
    return {best, bestLength};
}

// Gives the characters of a run of Chinese characters the readings of the words they form,
// longest word first from the left.
void readWords(std::vector<CharReading>& run) {
    for (size_t at = 0; at + 1 < run.size();) {
        const auto [word, length] = longestWord(run.data() + at, run.size() - at);
        if (length == 0) {
            ++at;
            continue;
        }
        for (size_t k = 0; k < length; ++k) {
            const uint16_t s = kPinyinWordSyllables[kPinyinWordStart[word] + k];
            if (s != kPinyinOwnReading)
                run[at + k].syllable = s;
        }
        at += length;
    }
}

bool inGbkHanziArea(unsigned char b1, unsigned char b2) {
    return (b1 >= 0x81 && b1 <= 0xA0 && b2 >= 0x40 && b2 <= 0xFE) ||
           (b1 >= 0xAA && b1 <= 0xFE && b2 >= 0x40 && b2 <= 0xA0) ||
           (b1 >= 0xB0 && b1 <= 0xF7 && b2 >= 0xA1 && b2 <= 0xFE);
}

std::string_view syllableText(uint16_t index) {
    return std::string_view(kPinyinSyllables + syllableOffsets()[index]);
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Fills in the expression: "?" stands for the converted text. The "?" marks become NUL bytes,
// which no expanded value can hold (a name cannot), so the expression is expanded in one go (one
// value per variable, "[随机数字]?[随机数字]" repeats its digit) and a "?" that a value brings in
// stays as it is.
std::string fillExpression(const PinyinSettings& s, const std::string& converted,
                           const std::string& fullPath) {
    std::string marked = s.expression;
    std::replace(marked.begin(), marked.end(), '?', '\0');
    if (s.expandMeta)
        marked = expandMetaVariables(marked, fullPath);
    std::string out;
    out.reserve(marked.size() + converted.size());
    for (char c : marked) {
        if (c == '\0')
            out += converted;
        else
            out += c;
    }
    return out;
}

} // namespace

PinyinSettings readPinyinSettings(const PanelState& state) {
    PinyinSettings s;
    s.scope = scopeFromBoxes(state.flag("单选框拼音文件名"), state.flag("单选框拼音主名"));
    if (state.flag("单选框拼音全首大写"))
        s.caseMode = PinyinCase::capitalizeFirst;
    else if (state.flag("单选框拼音字首大写"))
        s.caseMode = PinyinCase::capitalizeEach;
    else if (state.flag("单选框拼音全部大写"))
        s.caseMode = PinyinCase::allUpper;
    else
        s.caseMode = PinyinCase::allLower;
    s.separator = state.text("编辑框拼音间隔符");
    s.initialsOnly = state.flag("选择框首拼模式");
    s.expression = state.text("编辑框拼音表达式");
    s.expandMeta = readMetaVariableSettings(state).expandEnabled;
    return s;
}

std::string pinyinOf(std::string_view character) {
    const uint16_t s = syllableOf(character);
    return s == kNoReading ? std::string() : std::string(syllableText(s));
}

bool isHanzi(std::string_view character) {
    if (character.size() == 2)
        return inGbkHanziArea(static_cast<unsigned char>(character[0]),
                              static_cast<unsigned char>(character[1]));
    return character.size() == 4 && syllableOf(character) != kNoReading;
}

char pinyinInitial(std::string_view character) {
    const uint16_t s = syllableOf(character);
    return s == kNoReading ? '\0' : syllableText(s)[0];
}

std::string pinyinText(std::string_view part, const PinyinSettings& s) {
    // One run of Chinese characters at a time, so that the words in it can be found.
    thread_local std::vector<CharReading> run;
    thread_local std::vector<size_t> runStarts;

    std::string out;
    out.reserve(part.size() * 3);
    for (size_t i = 0; i < part.size();) {
        size_t n = charBytesAt(part, i);
        std::string_view ch = part.substr(i, n);
        CharReading r = isHanzi(ch) ? readingOf(ch) : CharReading{};
        if (r.syllable == kNoReading) {
            out.append(ch);
            i += n;
            continue;
        }
        run.clear();
        runStarts.clear();
        while (r.syllable != kNoReading) {
            run.push_back(r);
            runStarts.push_back(i);
            i += n;
            if (i >= part.size())
                break;
            n = charBytesAt(part, i);
            ch = part.substr(i, n);
            r = isHanzi(ch) ? readingOf(ch) : CharReading{};
        }
        readWords(run);
        for (size_t k = 0; k < run.size(); ++k) {
            const std::string_view syllable = syllableText(run[k].syllable);
            const bool capitalize = s.caseMode == PinyinCase::capitalizeEach ||
                                    (s.caseMode == PinyinCase::capitalizeFirst && runStarts[k] == 0);
            if (k > 0)
                out += s.separator;
            if (capitalize) {
                out += upper(syllable[0]);
                if (!s.initialsOnly)
                    out.append(syllable.substr(1));
            } else {
                const std::string_view kept = s.initialsOnly ? syllable.substr(0, 1) : syllable;
                for (char c : kept)
                    out += s.caseMode == PinyinCase::allUpper ? upper(c) : c;
            }
        }
    }
    return out;
}

std::string applyPinyin(std::string_view name, const std::string& fullPath, const PinyinSettings& s) {
    const std::string converted = pinyinText(cutScope(name, s.scope), s);
    return joinScope(name, s.scope, fillExpression(s, converted, fullPath));
}

NameTransform preparePinyin(const PanelState& state, std::string&) {
    const PinyinSettings settings = readPinyinSettings(state);
    return [settings](const std::string& name, const std::string& fullPath) {
        return applyPinyin(name, fullPath, settings);
    };
}

} // namespace qv
