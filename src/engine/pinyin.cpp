#include "engine/pinyin.h"

#include "core/codec.h"
#include "engine/meta_variables.h"
#include "engine/pinyin_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace qv {
namespace {

#include "pinyin_table.inc"

constexpr uint16_t kNoReading = 0xFFFF;

} // namespace

// A character's index in the table, its own (most frequent) reading, its cost as a word of its
// own and the words it begins.
struct PinyinCharReading {
    uint16_t entry = 0;
    uint16_t syllable = kNoReading;
    uint16_t cost = 0;
    uint32_t wordsFrom = 0;
    uint32_t wordsTo = 0;
};

namespace {

// The table's words, sorted by their characters' indices: word w is wordChars[wordStart[w]]
// onwards, wordStart[w + 1] - wordStart[w] characters long.
size_t wordLength(const PinyinTable& t, uint32_t w) {
    return t.wordStart[w + 1] - t.wordStart[w];
}

// The first word of [from, to) whose k-th character is not below `entry` (or, with `orEqual`,
// above it). The words share their first k characters and are longer than k, so they are sorted
// by the k-th.
uint32_t wordBound(const PinyinTable& t, uint32_t from, uint32_t to, size_t k, uint16_t entry, bool orEqual) {
    while (from < to) {
        const uint32_t mid = from + (to - from) / 2;
        const uint16_t c = t.wordChars[t.wordStart[mid] + k];
        if (c < entry || (orEqual && c == entry))
            from = mid + 1;
        else
            to = mid;
    }
    return from;
}

std::pair<uint32_t, uint32_t> narrowWords(const PinyinTable& t, uint32_t from, uint32_t to, size_t k,
                                          uint16_t entry) {
    const uint32_t lo = wordBound(t, from, to, k, entry, false);
    if (lo == to || t.wordChars[t.wordStart[lo] + k] != entry)
        return {lo, lo}; // the common case: no word goes on with this character
    return {lo, wordBound(t, lo + 1, to, k, entry, true)};
}

PinyinCharReading readingOfCodePoint(const PinyinTable& t, char32_t cp) {
    const char32_t* end = t.codePoints + t.entryCount;
    const char32_t* hit = std::lower_bound(t.codePoints, end, cp);
    if (hit == end || *hit != cp)
        return {};
    const auto entry = static_cast<uint16_t>(hit - t.codePoints);
    return {entry, t.syllableOf[entry], t.charCost[entry], t.wordsFrom[entry], t.wordsFrom[entry + 1]};
}

} // namespace

// The reading of every two-byte GB code, worked out once so that the common case is a lookup,
// and where each syllable starts in the table's syllable text.
class PinyinCharIndex {
public:
    explicit PinyinCharIndex(const PinyinTable& t) : m_reading(kLeads * kTrails) {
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
            m_reading[static_cast<size_t>(cells[k])] = readingOfCodePoint(t, cp);
        }
        m_syllables.reserve(t.syllableCount);
        for (size_t i = 0, at = 0; i < t.syllableCount; ++i) {
            m_syllables.emplace_back(t.syllables + at);
            at += m_syllables.back().size() + 1;
        }
        // Every word has two characters or more; their second characters side by side make the
        // search for the words that go on from a character a walk through one short array.
        m_secondChars.reserve(t.wordCount);
        for (uint32_t w = 0; w < t.wordCount; ++w)
            m_secondChars.push_back(t.wordChars[t.wordStart[w] + 1]);
    }
    PinyinCharReading reading(unsigned char lead, unsigned char trail) const {
        if (lead < 0x81 || lead > 0xFE || trail < 0x40 || trail > 0xFE)
            return {};
        return m_reading[static_cast<size_t>(slot(lead, trail))];
    }
    std::string_view syllable(uint16_t index) const { return m_syllables[index]; }
    // The words of [from, to) (all beginning with one character) whose second character is `entry`.
    std::pair<uint32_t, uint32_t> wordsGoingOn(uint32_t from, uint32_t to, uint16_t entry) const {
        const uint16_t* base = m_secondChars.data();
        const auto [lo, hi] = std::equal_range(base + from, base + to, entry);
        return {static_cast<uint32_t>(lo - base), static_cast<uint32_t>(hi - base)};
    }

private:
    static constexpr int kLeads = 0xFE - 0x81 + 1;
    static constexpr int kTrails = 0xFE - 0x40 + 1;
    static int slot(unsigned char lead, unsigned char trail) {
        return (lead - 0x81) * kTrails + (trail - 0x40);
    }
    std::vector<PinyinCharReading> m_reading;
    std::vector<std::string_view> m_syllables;
    std::vector<uint16_t> m_secondChars;
};

namespace {

const PinyinCharIndex& charIndex(const PinyinTable& t) {
    if (const PinyinCharIndex* built = t.index.load(std::memory_order_acquire))
        return *built;
    // Built once per table and never freed: tables live as long as the program.
    std::call_once(t.indexOnce, [&t] { t.index.store(new PinyinCharIndex(t), std::memory_order_release); });
    return *t.index.load(std::memory_order_acquire);
}

PinyinCharReading readingOf(const PinyinTable& t, std::string_view ch) {
    if (ch.size() == 2)
        return charIndex(t).reading(static_cast<unsigned char>(ch[0]), static_cast<unsigned char>(ch[1]));
    if (ch.size() == 4) {
        const std::u32string cps = gbToCodePoints(ch);
        if (cps.size() == 1)
            return readingOfCodePoint(t, cps[0]);
    }
    return {};
}

uint16_t syllableOf(std::string_view ch) {
    return readingOf(kPinyinTable, ch).syllable;
}

// Calls found(word, length) for each word of two or more characters that `run` begins with,
// shortest first.
template <class Found>
void forEachWord(const PinyinTable& t, const PinyinCharReading* run, size_t n, Found&& found) {
    uint32_t from = run[0].wordsFrom;
    uint32_t to = run[0].wordsTo;
    if (n < 2 || from == to)
        return;
    std::tie(from, to) = charIndex(t).wordsGoingOn(from, to, run[1].entry);
    if (from < to && wordLength(t, from) == 2)
        found(from, 2);
    for (size_t k = 2; k < n && from < to; ++k) {
        // A word of exactly k characters sorts before the longer ones it begins.
        if (wordLength(t, from) == k)
            ++from;
        std::tie(from, to) = narrowWords(t, from, to, k, run[k].entry);
        if (from < to && wordLength(t, from) == k + 1)
            found(from, k + 1);
    }
}

void readAsWord(const PinyinTable& t, PinyinCharReading* at, uint32_t word, size_t length) {
    for (size_t k = 0; k < length; ++k) {
        const uint16_t s = t.wordSyllables[t.wordStart[word] + k];
        if (s != t.ownReading)
            at[k].syllable = s;
    }
}

// Longest word first from the left.
void readLongestWords(const PinyinTable& t, std::vector<PinyinCharReading>& run) {
    for (size_t at = 0; at + 1 < run.size();) {
        uint32_t word = 0;
        size_t length = 0;
        forEachWord(t, run.data() + at, run.size() - at, [&](uint32_t w, size_t n) { word = w, length = n; });
        if (length == 0) {
            ++at;
            continue;
        }
        readAsWord(t, run.data() + at, word, length);
        at += length;
    }
}

// The split of the run into words and single characters whose costs (-ln of their frequency)
// add up to the least: the likeliest reading of the whole run, not of its first word.
void readLikeliestWords(const PinyinTable& t, std::vector<PinyinCharReading>& run) {
    struct Best {
        uint32_t cost = UINT32_MAX;
        uint32_t word = 0;  // the last piece: a word ending here,
        uint32_t length = 0; // or a single character when 1
    };
    thread_local std::vector<Best> best;
    const size_t n = run.size();
    best.assign(n + 1, Best{});
    best[0].cost = 0;
    for (size_t i = 0; i < n; ++i) {
        const uint32_t here = best[i].cost;
        if (here + run[i].cost < best[i + 1].cost)
            best[i + 1] = {here + run[i].cost, 0, 1};
        forEachWord(t, run.data() + i, n - i, [&](uint32_t w, size_t length) {
            const uint32_t cost = here + t.wordCost[w];
            if (cost <= best[i + length].cost) // a word beats single characters that cost as much
                best[i + length] = {cost, w, static_cast<uint32_t>(length)};
        });
    }
    for (size_t end = n; end > 0; end -= best[end].length)
        if (best[end].length > 1)
            readAsWord(t, run.data() + end - best[end].length, best[end].word, best[end].length);
}

void readWords(const PinyinTable& t, std::vector<PinyinCharReading>& run) {
    if (run.size() < 2)
        return;
    if (t.byLikelihood)
        readLikeliestWords(t, run);
    else
        readLongestWords(t, run);
}

bool inGbkHanziArea(unsigned char b1, unsigned char b2) {
    return (b1 >= 0x81 && b1 <= 0xA0 && b2 >= 0x40 && b2 <= 0xFE) ||
           (b1 >= 0xAA && b1 <= 0xFE && b2 >= 0x40 && b2 <= 0xA0) ||
           (b1 >= 0xB0 && b1 <= 0xF7 && b2 >= 0xA1 && b2 <= 0xFE);
}

std::string_view syllableText(const PinyinTable& t, uint16_t index) {
    return charIndex(t).syllable(index);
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
    return s == kNoReading ? std::string() : std::string(syllableText(kPinyinTable, s));
}

bool isHanzi(std::string_view character) {
    if (character.size() == 2)
        return inGbkHanziArea(static_cast<unsigned char>(character[0]),
                              static_cast<unsigned char>(character[1]));
    return character.size() == 4 && syllableOf(character) != kNoReading;
}

char pinyinInitial(std::string_view character) {
    const uint16_t s = syllableOf(character);
    return s == kNoReading ? '\0' : syllableText(kPinyinTable, s)[0];
}

const PinyinTable& builtInPinyinTable() {
    return kPinyinTable;
}

std::string pinyinText(std::string_view part, const PinyinSettings& s) {
    return pinyinText(part, s, kPinyinTable);
}

std::string pinyinText(std::string_view part, const PinyinSettings& s, const PinyinTable& table) {
    // One run of Chinese characters at a time, so that the words in it can be found.
    thread_local std::vector<PinyinCharReading> run;
    thread_local std::vector<size_t> runStarts;

    std::string out;
    out.reserve(part.size() * 3);
    for (size_t i = 0; i < part.size();) {
        size_t n = charBytesAt(part, i);
        std::string_view ch = part.substr(i, n);
        PinyinCharReading r = isHanzi(ch) ? readingOf(table, ch) : PinyinCharReading{};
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
            r = isHanzi(ch) ? readingOf(table, ch) : PinyinCharReading{};
        }
        readWords(table, run);
        for (size_t k = 0; k < run.size(); ++k) {
            const std::string_view syllable = syllableText(table, run[k].syllable);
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
