/*
 * Checks formatCounter, which renders a counter value as text under NumberingSettings, against a
 * table of cases. Results are compared after conversion to UTF-8, and a final check shows that a
 * huge zero count stays bounded.
 */
#include "core/codec.h"
#include "engine/numbering.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

TEST(Numbering, CounterText) {
    using S = NumberingSettings;
    struct Case {
        const char* what;
        long long value;
        NumberingSettings settings;
        const char* want;
    };
    // As the cases show, zeroCount zeros are prefixed, so 1 gives 01 and 10 gives 010. equalDigits
    // fixes the width at zeroCount + 1 and keeps the low digits, so 1000 with two zeros gives 000.
    // Letters count a to z and then aa, so 28 = 1×26 + 2 gives AB. upperCase without letters gives
    // Chinese numerals.
    const Case cases[] = {
        {"zeros 1", 1, S{}, "01"},
        {"zeros 1, two digits", 10, S{}, "010"},
        {"equal digits", 10, S{.equalDigits = true}, "10"},
        {"equal digits cut", 100, S{.equalDigits = true}, "00"},
        {"two zeros equal", 7, S{.equalDigits = true, .zeroCount = 2}, "007"},
        {"two zeros equal 42", 42, S{.equalDigits = true, .zeroCount = 2}, "042"},
        {"two zeros equal 1000", 1000, S{.equalDigits = true, .zeroCount = 2}, "000"},
        {"no zeros", 5, S{.zeroCount = 0}, "5"},
        {"negative zero count", 5, S{.zeroCount = -3}, "5"},
        {"negative zero count equal", 5, S{.equalDigits = true, .zeroCount = -1}, ""},
        {"negative value", -5, S{}, "-05"},
        {"negative value loses its sign", -5, S{.equalDigits = true}, "05"},
        {"letter a", 1, S{.letters = true}, "a"},
        {"letter z", 26, S{.letters = true}, "z"},
        {"letters aa", 27, S{.letters = true}, "aa"},
        {"letters az", 52, S{.letters = true}, "az"},
        {"letters ba", 53, S{.letters = true}, "ba"},
        {"letters zz", 702, S{.letters = true}, "zz"},
        {"letters ignore equal digits", 703, S{.letters = true, .equalDigits = true}, "aaa"},
        {"capital letters", 28, S{.letters = true, .upperCase = true}, "AB"},
        {"letters of 0", 0, S{.letters = true}, ""},
        {"letters of -4", -4, S{.letters = true}, ""},
        {"chinese alone", 12, S{.upperCase = true, .zeroCount = 0}, "十二"},
        {"chinese with zeros", 3, S{.upperCase = true, .zeroCount = 2}, "零零三"},
        {"chinese ignores equal digits", 12, S{.upperCase = true, .equalDigits = true}, "零十二"},
        {"chinese money traditional", 12, S{.upperCase = true, .moneyStyle = true, .traditional = true, .zeroCount = 0},
         "壹拾貳"},
    };
    // The what text labels each failing case.
    for (const auto& c : cases)
        EXPECT_EQ(gbToUtf8(formatCounter(c.value, c.settings)), c.want) << c.what;

    // An absurd zero count is capped instead of exhausting memory.
    EXPECT_LE(formatCounter(1, S{.zeroCount = 2000000000}).size(), 300u);
}

} // namespace
