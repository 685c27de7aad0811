#include "engine/chinese_numeral.h"

#include "core/codec.h"

#include <array>

namespace qv {
namespace {

struct NumeralTable {
    std::array<std::string, 10> digits;
    std::array<std::string, 4> units; // ones (empty), tens, hundreds, thousands
    std::string wan, yi, minus;
};

NumeralTable makeTable(const char* digits, const char* units, const char* wan, const char* yi, const char* minus) {
    NumeralTable t;
    // The character lists are UTF-8 source text: three bytes per character.
    for (size_t i = 0; i < 10; ++i)
        t.digits[i] = utf8ToGb(std::string_view(digits + 3 * i, 3));
    for (size_t i = 0; i < 3; ++i)
        t.units[i + 1] = utf8ToGb(std::string_view(units + 3 * i, 3));
    t.wan = utf8ToGb(wan);
    t.yi = utf8ToGb(yi);
    t.minus = utf8ToGb(minus);
    return t;
}

const NumeralTable& table(bool moneyStyle, bool simplified) {
    static const std::array<NumeralTable, 4> tables = {
        makeTable("零一二三四五六七八九", "十百千", "万", "亿", "负"),
        makeTable("零一二三四五六七八九", "十百千", "萬", "億", "負"),
        makeTable("零壹贰叁肆伍陆柒捌玖", "拾佰仟", "万", "亿", "负"),
        makeTable("零壹貳參肆伍陸柒捌玖", "拾佰仟", "萬", "億", "負"),
    };
    return tables[(moneyStyle ? 2 : 0) + (simplified ? 0 : 1)];
}

std::string_view stripZeros(std::string_view digits) {
    const size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

// Up to four digits, the first not zero: 1005 -> 一千零五, 1200 -> 一千二百.
void appendSection(std::string& out, std::string_view digits, const NumeralTable& t) {
    bool zeroPending = false;
    for (size_t i = 0; i < digits.size(); ++i) {
        const int d = digits[i] - '0';
        if (d == 0) {
            zeroPending = true;
            continue;
        }
        if (zeroPending)
            out += t.digits[0];
        zeroPending = false;
        out += t.digits[d];
        out += t.units[digits.size() - 1 - i];
    }
}

// `digits` has no leading zero and is not empty.
void appendNumber(std::string& out, std::string_view digits, const NumeralTable& t) {
    // Split off the lowest eight digits under 亿, else the lowest four under 万.
    const size_t lowWidth = digits.size() > 8 ? 8 : digits.size() > 4 ? 4 : 0;
    if (lowWidth == 0) {
        appendSection(out, digits, t);
        return;
    }
    const std::string_view high = digits.substr(0, digits.size() - lowWidth);
    const std::string_view low = digits.substr(digits.size() - lowWidth);
    if (lowWidth == 8)
        appendNumber(out, high, t);
    else
        appendSection(out, high, t);
    out += lowWidth == 8 ? t.yi : t.wan;
    const std::string_view rest = stripZeros(low);
    if (rest.empty())
        return;
    if (low[0] == '0')
        out += t.digits[0]; // 10005 -> 一万零五
    appendNumber(out, rest, t);
}

} // namespace

std::string chineseNumeralOfDigits(std::string_view digits, bool moneyStyle, bool simplified) {
    const NumeralTable& t = table(moneyStyle, simplified);
    const std::string_view number = stripZeros(digits);
    if (number.empty())
        return t.digits[0];
    std::string out;
    appendNumber(out, number, t);
    // Regular style says 十二 rather than 一十二 at the start.
    if (!moneyStyle && out.compare(0, t.digits[1].size() + t.units[1].size(), t.digits[1] + t.units[1]) == 0)
        out.erase(0, t.digits[1].size());
    return out;
}

std::string chineseNumeral(long long value, bool moneyStyle, bool simplified) {
    // Through unsigned arithmetic so the most negative value has a magnitude too.
    const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
    const std::string text = chineseNumeralOfDigits(std::to_string(magnitude), moneyStyle, simplified);
    return value < 0 ? table(moneyStyle, simplified).minus + text : text;
}

} // namespace qv
