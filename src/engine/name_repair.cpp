#include "engine/name_repair.h"

#include "core/translate.h"

#include "core/codec.h"
#include "core/text.h"
#include "engine/code_conversion.h"

#include <algorithm>
#include <array>
#include <iconv.h>
#include <utility>

namespace qv {
namespace {

#include "name_frequency_table.inc"

// A reading must beat the name as it is by this much (in mean score per character) to be proposed,
// and readings within kTieMargin of the best one are a tie.
constexpr double kBetterMargin = 1.0;
constexpr double kTieMargin = 0.3;
// A name whose bytes are not UTF-8 is proposed a reading only when it scores at least this.
constexpr double kLeastScore = -1.0;
constexpr double kRejected = -1e9;

// --- Decoding ----------------------------------------------------------------------------------

// Bytes to code points through iconv; false when the bytes are not well-formed in that encoding.
// A descriptor keeps state, so each thread uses its own.
class Decoder {
public:
    explicit Decoder(const char* from) : m_cd(iconv_open("UTF-32LE", from)) {}
    ~Decoder() {
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    bool decode(std::string_view bytes, std::u32string& out) {
        out.clear();
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            return false;
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        m_buffer.resize(bytes.size() * 4 + 16);
        char* src = const_cast<char*>(bytes.data());
        size_t left = bytes.size();
        char* dst = m_buffer.data();
        size_t room = m_buffer.size();
        if (iconv(m_cd, &src, &left, &dst, &room) == static_cast<size_t>(-1) || left != 0)
            return false;
        if (iconv(m_cd, nullptr, nullptr, &dst, &room) == static_cast<size_t>(-1))
            return false;
        const size_t n = static_cast<size_t>(dst - m_buffer.data()) / 4;
        out.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const auto* p = reinterpret_cast<const unsigned char*>(m_buffer.data() + 4 * i);
            out[i] = char32_t(p[0]) | char32_t(p[1]) << 8 | char32_t(p[2]) << 16 | char32_t(p[3]) << 24;
        }
        return true;
    }

private:
    iconv_t m_cd;
    std::string m_buffer;
};

struct MultiByte {
    const char* label;
    const char* iconvName;
};
// In the order a tie is broken in: the system's own "ANSI" first.
constexpr std::array<MultiByte, 3> kMultiByte = {{{"GB18030", "GB18030"}, {"Big5", "CP950"}, {"Shift_JIS", "CP932"}}};
constexpr size_t kGb18030 = 0, kShiftJis = 2;

// The two-byte characters of one encoding, looked up instead of asked of iconv for every reading:
// a name is read in up to a dozen ways, and most of its characters take two bytes. Made once.
class DoubleByteTable {
public:
    static constexpr unsigned kFirstLead = 0x81, kFirstTrail = 0x40, kTrails = 0xFF - kFirstTrail;

    explicit DoubleByteTable(const char* iconvName) : m_codes((0xFF - kFirstLead) * kTrails, 0) {
        Decoder decoder(iconvName);
        std::u32string cps;
        for (unsigned lead = kFirstLead; lead < 0xFF; ++lead)
            for (unsigned trail = kFirstTrail; trail < 0xFF; ++trail) {
                const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                if (decoder.decode(std::string_view(pair, 2), cps) && cps.size() == 1)
                    m_codes[(lead - kFirstLead) * kTrails + (trail - kFirstTrail)] = cps[0];
            }
    }
    // 0 when the pair is no character.
    char32_t at(unsigned char lead, unsigned char trail) const {
        if (lead < kFirstLead || lead == 0xFF || trail < kFirstTrail || trail == 0xFF)
            return 0;
        return m_codes[(lead - kFirstLead) * kTrails + (trail - kFirstTrail)];
    }

private:
    std::vector<char32_t> m_codes;
};

const DoubleByteTable& tableOf(size_t index) {
    static const DoubleByteTable gb(kMultiByte[0].iconvName), big5(kMultiByte[1].iconvName),
        sjis(kMultiByte[2].iconvName);
    return index == 0 ? gb : index == 1 ? big5 : sjis;
}

// The bytes read in multi-byte encoding `index`; false when they are not well-formed in it.
bool decodeMultiByte(size_t index, std::string_view bytes, std::u32string& out) {
    const DoubleByteTable& table = tableOf(index);
    thread_local Decoder fourBytes(kMultiByte[kGb18030].iconvName); // GB18030's rarer characters
    thread_local std::u32string four;
    out.clear();
    for (size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            out += b;
            ++i;
        } else if (index == kShiftJis && b >= 0xA1 && b <= 0xDF) { // half-width katakana
            out += 0xFF61 + (b - 0xA1);
            ++i;
        } else if (index == kGb18030 && i + 3 < bytes.size() && bytes[i + 1] >= '0' && bytes[i + 1] <= '9') {
            if (!fourBytes.decode(bytes.substr(i, 4), four) || four.size() != 1)
                return false;
            out += four[0];
            i += 4;
        } else {
            const char32_t cp = i + 1 < bytes.size() ? table.at(b, static_cast<unsigned char>(bytes[i + 1])) : 0;
            if (cp == 0)
                return false;
            out += cp;
            i += 2;
        }
    }
    return true;
}

// A single-byte code page a tool may have decoded the bytes with: its byte for each code point.
struct CodePage {
    const char* label;
    const char* iconvName;
    bool boxDrawing; // decodes most bytes above 0xB0 as box drawing and Greek
};
constexpr std::array<CodePage, 4> kCodePages = {{{"CP437", "CP437", true},
                                                 {"CP850", "CP850", false},
                                                 {"CP1252", "CP1252", false},
                                                 {"Latin-1", "ISO-8859-1", false}}};

class ReverseCodePage {
public:
    explicit ReverseCodePage(const char* iconvName) {
        Decoder d(iconvName);
        std::u32string cps;
        for (int b = 0x80; b <= 0xFF; ++b) {
            const char byte = static_cast<char>(b);
            if (d.decode(std::string_view(&byte, 1), cps) && cps.size() == 1)
                m_pairs.emplace_back(cps[0], static_cast<unsigned char>(b));
        }
        std::sort(m_pairs.begin(), m_pairs.end());
    }
    // The bytes that decode to `text` in this code page; false when a character has none.
    bool encode(std::u32string_view text, std::string& out) const {
        out.clear();
        out.reserve(text.size());
        for (char32_t cp : text) {
            if (cp < 0x80) {
                out += static_cast<char>(cp);
                continue;
            }
            const auto it = std::lower_bound(m_pairs.begin(), m_pairs.end(), std::make_pair(cp, static_cast<unsigned char>(0)));
            if (it == m_pairs.end() || it->first != cp)
                return false;
            out += static_cast<char>(it->second);
        }
        return true;
    }

private:
    std::vector<std::pair<char32_t, unsigned char>> m_pairs;
};

const ReverseCodePage& reverseOf(size_t index) {
    static const std::array<ReverseCodePage, 4> pages = {ReverseCodePage(kCodePages[0].iconvName),
                                                         ReverseCodePage(kCodePages[1].iconvName),
                                                         ReverseCodePage(kCodePages[2].iconvName),
                                                         ReverseCodePage(kCodePages[3].iconvName)};
    return pages[index];
}


// The code points of well-formed UTF-8; false for anything else.
bool strictUtf8CodePoints(std::string_view bytes, std::u32string& out) {
    out.clear();
    if (!isValidUtf8(bytes))
        return false;
    for (size_t i = 0; i < bytes.size();) {
        char32_t cp;
        i += decodeUtf8At(bytes, i, cp);
        out += cp;
    }
    return true;
}

// --- Scoring -----------------------------------------------------------------------------------

bool isCjkIdeograph(char32_t cp) {
    return (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}
bool isLatin1Letter(char32_t cp) { return cp >= 0xC0 && cp <= 0xFF && cp != 0xD7 && cp != 0xF7; }

// Characters no file name of a person holds: controls, the replacement character, private use,
// surrogates, non-characters, and this program's own escapes of bytes.
bool isRejected(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0xFFFD || (cp >= 0xD800 && cp <= 0xF8FF) ||
           cp >= 0xF0000 || (cp & 0xFFFE) == 0xFFFE || (cp >= 0xFDD0 && cp <= 0xFDEF);
}

// How plausible one character is in a name; kRejected for one that never is.
double charScore(char32_t cp) {
    if (isRejected(cp))
        return kRejected;
    if (cp < 0x80)
        return 0;
    if (isCjkIdeograph(cp)) {
        if (cp >= kNameFrequencyFirst && cp <= kNameFrequencyLast)
            return kNameFrequency[cp - kNameFrequencyFirst] / 10.0 - 4.0;
        return -4.0;
    }
    if (cp >= 0x3040 && cp <= 0x30FF) // hiragana, katakana
        return 1.5;
    if (cp >= 0xFF61 && cp <= 0xFF9F) // half-width katakana: what GBK read as Shift-JIS looks like
        return -3.0;
    if ((cp >= 0x3000 && cp <= 0x303F) || (cp >= 0xFF01 && cp <= 0xFF5E)) // CJK and full-width punctuation
        return 1.0;
    if (cp == 0xC2 || cp == 0xC3) // rare in real words, the lead bytes of UTF-8 read as Latin-1
        return -1.0;
    if (isLatin1Letter(cp))
        return 0.5;
    if ((cp >= 0x100 && cp <= 0x17F) || (cp >= 0x391 && cp <= 0x3C9) || (cp >= 0x410 && cp <= 0x44F) ||
        (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0x2010 && cp <= 0x2026) || cp == 0xB7)
        return 0; // Latin Extended-A, Greek, Cyrillic, Hangul letters; dashes, quotes, dots
    return -3.0; // symbols, box drawing, the rest of the Latin-1 signs: what mojibake is made of
}

struct Scored {
    double score = kRejected;
    bool plausible = false; // every character common, no run of accented Latin letters
};

// The mean score of the characters outside ASCII (0 when there are none).
Scored scoreOf(std::u32string_view text) {
    Scored s;
    double total = 0;
    int counted = 0;
    bool plausible = true;
    bool lastLatin = false;
    for (char32_t cp : text) {
        double v = charScore(cp);
        if (v <= kRejected)
            return {};
        const bool latin = isLatin1Letter(cp);
        if (latin && lastLatin) { // "ÖÐÎÄ": two accented letters in a row are rare in real words
            v = 0;
            plausible = false;
        }
        lastLatin = latin;
        if (cp >= 0x80) {
            total += v;
            ++counted;
            if (v < -0.5)
                plausible = false;
        }
    }
    s.score = counted == 0 ? 0 : total / counted;
    s.plausible = plausible;
    return s;
}

// --- Readings ----------------------------------------------------------------------------------

struct Candidate {
    std::u32string text;
    const char* encoding;
    std::vector<const char*> misreadAs;
    double score;
    std::string gbBytes; // the bytes of a GB18030 reading: engine text already
};

void addCandidate(std::vector<Candidate>& out, std::u32string text, const char* encoding,
                  std::vector<const char*> misreadAs, std::string_view gbBytes = {}) {
    const Scored s = scoreOf(text);
    if (s.score <= kRejected)
        return;
    out.push_back({std::move(text), encoding, std::move(misreadAs), s.score, std::string(gbBytes)});
}

// Raw multi-byte readings of bytes that are not UTF-8.
void addMultiByteReadings(std::string_view bytes, const std::vector<const char*>& misreadAs, std::vector<Candidate>& out) {
    std::u32string text;
    for (size_t k = 0; k < kMultiByte.size(); ++k)
        if (decodeMultiByte(k, bytes, text))
            addCandidate(out, text, kMultiByte[k].label, misreadAs, k == kGb18030 ? bytes : std::string_view());
}

// True when the text holds a character no code page of kCodePages has: no tool's misreading can
// have made it (a Chinese character, most often), so there is nothing to undo.
bool beyondCodePages(std::u32string_view text) {
    for (char32_t cp : text)
        if (cp >= 0x2600 || (cp >= 0x300 && cp < 0x390) || (cp >= 0x3CA && cp < 0x2000))
            return true;
    return false;
}

// Readings that undo a tool's decoding of the text with a code page; `misreadAs` holds the code
// pages undone so far, outermost first.
void addUndoneReadings(std::u32string_view text, std::vector<const char*>& misreadAs, std::vector<Candidate>& out) {
    if (misreadAs.size() >= 2 || beyondCodePages(text))
        return;
    bool latin1Only = true;
    for (char32_t cp : text)
        if (cp > 0xFF)
            latin1Only = false;
    std::string bytes;
    std::u32string decoded;
    for (size_t k = 0; k < kCodePages.size(); ++k) {
        // Code page 437 turns most bytes above 0xB0 into box drawing and Greek: a text of Latin-1
        // characters only did not come from it.
        if (latin1Only && kCodePages[k].boxDrawing)
            continue;
        // Twice garbled text went through the same code page twice.
        if (!misreadAs.empty() && std::string_view(misreadAs.back()) != kCodePages[k].label)
            continue;
        if (!reverseOf(k).encode(text, bytes) || isAscii(bytes))
            continue;
        misreadAs.push_back(kCodePages[k].label);
        if (strictUtf8CodePoints(bytes, decoded)) {
            addCandidate(out, decoded, "UTF-8", {misreadAs.rbegin(), misreadAs.rend()});
            addUndoneReadings(decoded, misreadAs, out);
        } else if (misreadAs.size() == 1) {
            addMultiByteReadings(bytes, {misreadAs.rbegin(), misreadAs.rend()}, out);
        }
        misreadAs.pop_back();
    }
}

NameReading readingOf(const Candidate& c) {
    NameReading r;
    r.encoding = c.encoding;
    r.misreadAs.assign(c.misreadAs.begin(), c.misreadAs.end());
    r.name = c.gbBytes.empty() ? codePointsToGb(c.text) : c.gbBytes;
    r.score = c.score;
    return r;
}

} // namespace

namespace {

// A quick look at the engine text, for lists of many names: a name with a Chinese character and
// no four-byte one (an escaped byte is one) is valid UTF-8 on disk and holds a character no
// misreading code page has, so the repair leaves it alone.
bool mayNeedRepair(std::string_view name) {
    bool ideograph = false, other = false;
    for (size_t i = 0; i < name.size();) {
        const auto lead = static_cast<unsigned char>(name[i]);
        const size_t n = charBytesAt(name, i);
        if (n == 4)
            return true;
        if (n == 2 && (lead < 0xA1 || lead > 0xA9)) // rows A1-A9 hold the symbols, kana and letters
            ideograph = true;
        else if (lead >= 0x80)
            other = true;
        i += n;
    }
    return other && !ideograph;
}

// `asIs`: the name as engine text when the caller has it, so a name left alone is not converted.
NameRepair repairOf(std::string_view diskBytes, const std::string* asIs) {
    NameRepair repair;
    repair.best.encoding = "UTF-8";
    const auto keep = [&] {
        repair.best.name = asIs ? *asIs : diskToGb(diskBytes);
        return repair;
    };
    std::u32string text;
    const bool utf8 = strictUtf8CodePoints(diskBytes, text);
    if (utf8 && (isAscii(diskBytes) || beyondCodePages(text)))
        return keep();
    std::vector<Candidate> candidates;
    double floor = kLeastScore;
    if (utf8) {
        const Scored scored = scoreOf(text);
        repair.best.score = scored.score;
        if (scored.plausible)
            return keep();
        std::vector<const char*> misreadAs;
        addUndoneReadings(text, misreadAs, candidates);
        floor = std::max(floor, scored.score + kBetterMargin);
    } else {
        repair.best.encoding.clear();
        repair.best.score = kRejected;
        addMultiByteReadings(diskBytes, {}, candidates);
    }
    // The best reading; among equal scores the first (the more usual misreading) wins.
    const auto best = std::max_element(candidates.begin(), candidates.end(),
                                       [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
    if (best == candidates.end() || best->score < floor)
        return keep();
    repair.changed = true;
    repair.best = readingOf(*best);
    std::vector<std::u32string_view> seen{best->text};
    for (const Candidate& c : candidates) {
        if (c.score < best->score - kTieMargin || std::find(seen.begin(), seen.end(), c.text) != seen.end())
            continue;
        seen.push_back(c.text);
        repair.ties.push_back(readingOf(c));
    }
    return repair;
}

} // namespace

NameRepair repairNameBytes(std::string_view diskBytes) { return repairOf(diskBytes, nullptr); }

NameRepair repairName(std::string_view name) {
    const std::string asIs(name);
    if (!mayNeedRepair(name)) {
        NameRepair repair;
        repair.best.encoding = "UTF-8";
        repair.best.name = asIs;
        return repair;
    }
    return repairOf(gbToDisk(name), &asIs);
}

std::string readingLabel(const NameReading& reading) {
    std::string label = reading.encoding.empty() ? std::string("?") : reading.encoding;
    if (!reading.misreadAs.empty()) {
        label += " (";
        for (size_t i = 0; i < reading.misreadAs.size(); ++i)
            label += (i ? ", " : "") + reading.misreadAs[i];
        label += ")";
    }
    return label;
}

std::string tieNote(const NameRepair& repair) {
    if (!repair.tied())
        return {};
    std::string note = trGb("乱码修复有多种可能：");
    const auto add = [&note](const NameReading& r, bool first) {
        if (!first)
            note += trGb("；");
        note += readingLabel(r) + trGb("「") + r.name + trGb("」");
    };
    add(repair.best, true);
    for (const NameReading& r : repair.ties)
        add(r, false);
    return note;
}

bool isGarbledOnDisk(std::string_view name) { return !isAscii(name) && !isValidUtf8(gbToDisk(name)); }


bool needsRepair(std::string_view name) {
    return mayNeedRepair(name) && (isGarbledOnDisk(name) || repairName(name).changed);
}

std::string convertNameCode(std::string_view part, int item, std::string_view refHead, std::string_view refTail) {
    switch (item) {
    case ansiToUtf8: {
        const std::string bytes = gbToDisk(part);
        if (isValidUtf8(bytes))
            return std::string(part);
        // GB18030 bytes are engine text as they are.
        return isWellFormedGb(bytes) ? bytes : std::string();
    }
    case utf8ToAnsi: {
        if (isGarbledOnDisk(part) || !isWellFormedGb(part))
            return std::string(part);
        // The engine text of a name without escapes is its GB18030 bytes already.
        return diskToGb(part);
    }
    default:
        return convertCode(part, item, refHead, refTail);
    }
}

} // namespace qv
