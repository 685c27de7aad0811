/*
 * Checks chineseNumeral, which writes a long long in Chinese numerals, and chineseNumeralOfDigits,
 * which does the same for a digit string of any length; both return GB text, compared through
 * gb().
 */
#include "engine/chinese_numeral.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <climits>

using namespace qv;
using qv::test::gb;

namespace {

TEST(ChineseNumeral, RegularAndMoneyStyleInBothScripts) {
    struct Case {
        long long value;
        const char* regularSimplified;
        const char* regularTraditional;
        const char* moneySimplified;
        const char* moneyTraditional;
    };
    // A run of zeros inside a number becomes a single zero character (105, 1001, 100010000). The
    // regular style drops a leading one before ten (10, 12, 100000), but the money style keeps it.
    // The ten-thousand and hundred-million units differ between the two scripts.
    const Case cases[] = {
        {0, "零", "零", "零", "零"},
        {7, "七", "七", "柒", "柒"},
        {10, "十", "十", "壹拾", "壹拾"},
        {12, "十二", "十二", "壹拾贰", "壹拾貳"},
        {20, "二十", "二十", "贰拾", "貳拾"},
        {105, "一百零五", "一百零五", "壹佰零伍", "壹佰零伍"},
        {110, "一百一十", "一百一十", "壹佰壹拾", "壹佰壹拾"},
        {1001, "一千零一", "一千零一", "壹仟零壹", "壹仟零壹"},
        {10005, "一万零五", "一萬零五", "壹万零伍", "壹萬零伍"},
        {100000, "十万", "十萬", "壹拾万", "壹拾萬"},
        {1000100, "一百万零一百", "一百萬零一百", "壹佰万零壹佰", "壹佰萬零壹佰"},
        {100010000, "一亿零一万", "一億零一萬", "壹亿零壹万", "壹億零壹萬"},
        {2147483647, "二十一亿四千七百四十八万三千六百四十七", "二十一億四千七百四十八萬三千六百四十七",
         "贰拾壹亿肆仟柒佰肆拾捌万叁仟陆佰肆拾柒", "貳拾壹億肆仟柒佰肆拾捌萬參仟陸佰肆拾柒"},
        {-3, "负三", "負三", "负叁", "負參"},
    };
    for (const auto& c : cases) {
        // The second argument selects the money style and the third the simplified script,
        // matching the four columns of the table.
        EXPECT_EQ(chineseNumeral(c.value, false, true), gb(c.regularSimplified)) << c.value;
        EXPECT_EQ(chineseNumeral(c.value, false, false), gb(c.regularTraditional)) << c.value;
        EXPECT_EQ(chineseNumeral(c.value, true, true), gb(c.moneySimplified)) << c.value;
        EXPECT_EQ(chineseNumeral(c.value, true, false), gb(c.moneyTraditional)) << c.value;
    }
    // LLONG_MIN has no positive counterpart in long long, so only the leading minus character is
    // checked; it takes two bytes in GB, hence substr(0, 2).
    EXPECT_EQ(chineseNumeral(LLONG_MIN, false, true).substr(0, 2), gb("负"));
}

TEST(ChineseNumeral, DigitRunsOfAnyLength) {
    // Leading zeros are dropped, and an empty or all-zero run reads as zero. Runs beyond the long
    // long range still convert, stacking units as in 10^12 and 10^16.
    EXPECT_EQ(chineseNumeralOfDigits("007", false, true), gb("七"));
    EXPECT_EQ(chineseNumeralOfDigits("000", false, true), gb("零"));
    EXPECT_EQ(chineseNumeralOfDigits("", true, true), gb("零"));
    EXPECT_EQ(chineseNumeralOfDigits("1000000000000", false, true), gb("一万亿"));
    EXPECT_EQ(chineseNumeralOfDigits("10000000000000000", false, true), gb("一亿亿"));
    EXPECT_EQ(chineseNumeralOfDigits("123456789012345678901234", false, true).empty(), false);
}

} // namespace
