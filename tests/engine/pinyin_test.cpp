#include "engine/pinyin.h"
#include "engine/pinyin_common_words.h"
#include "core/codec.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

using namespace qv;
using qv::test::gb;

namespace {

PinyinSettings pinyin(PinyinCase mode, const char* separator = " ", bool initials = false,
                      NameScope scope = NameScope::wholeName, const char* expression = "?") {
    PinyinSettings s;
    s.caseMode = mode;
    s.separator = gb(separator);
    s.initialsOnly = initials;
    s.scope = scope;
    s.expression = gb(expression);
    s.expandMeta = true;
    return s;
}

TEST(PinyinTest, ReadingsFromTheTable) {
    const struct {
        const char* ch;
        const char* reading;
        bool hanzi;
    } cases[] = {
        // the most frequent reading, not the first one listed
        {"长", "chang", true}, {"地", "di", true},  {"行", "xing", true}, {"乐", "le", true},
        {"你", "ni", true},    {"绿", "lv", true},  {"女", "nv", true},
        // simplified shapes that are also rare traditional characters read as the simplified
        {"开", "kai", true},   {"广", "guang", true}, {"儿", "er", true}, {"价", "jia", true}, {"宁", "ning", true},
        {"隙", "xi", true}, {"崖", "ya", true}, // a reading listed without a weight beats one listed at 0%
        {"丂", "kao", true},   {"㐀", "qiu", true}, // four-byte, CJK extension A
        {"𠀀", "he", true},                          // four-byte, extension B
        {"嗧", "", true},                            // in a hanzi area, without a reading
        {"Ａ", "", false},  {"a", "", false},    {"😀", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pinyinOf(gb(c.ch)), c.reading) << c.ch;
        EXPECT_EQ(isHanzi(gb(c.ch)), c.hanzi) << c.ch;
    }
}

TEST(PinyinTest, CaseSeparatorAndInitials) {
    const struct {
        const char* part;
        PinyinSettings settings;
        const char* expected;
    } cases[] = {
        {"你好.txt", pinyin(PinyinCase::capitalizeEach), "Ni Hao.txt"},
        {"中文abc", pinyin(PinyinCase::capitalizeFirst), "Zhong wenabc"},
        {"a中文", pinyin(PinyinCase::capitalizeFirst), "azhong wen"}, // only a first character is capitalised
        {"北京", pinyin(PinyinCase::capitalizeEach, "", true), "BJ"},
        {"北京", pinyin(PinyinCase::allLower, "", true), "bj"},
        {"北京", pinyin(PinyinCase::allUpper, "_"), "BEI_JING"},
        {"北京", pinyin(PinyinCase::capitalizeFirst, "-", true), "B-j"},
        {"你a好", pinyin(PinyinCase::capitalizeEach), "NiaHao"},
        {"你嗧好", pinyin(PinyinCase::capitalizeEach), "Ni嗧Hao"}, // a character without reading stays
        {"𠀀中", pinyin(PinyinCase::capitalizeEach), "He Zhong"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pinyinText(gb(c.part), c.settings), gb(c.expected)) << c.part;
}

TEST(PinyinTest, WordsReadInContext) {
    const struct {
        const char* part;
        const char* expected;
    } cases[] = {
        {"银行", "yin hang"},     {"行走", "xing zou"},       {"长城", "chang cheng"},
        {"长大", "zhang da"},     {"重庆", "chong qing"},     {"重要", "zhong yao"},
        {"音乐", "yin yue"},      {"快乐", "kuai le"},        {"地方", "di fang"},
        {"銀行", "yin hang"},     {"長大", "zhang da"}, // traditional names find the same words
        // words inside a longer run, one syllable per character
        {"银行流水", "yin hang liu shui"}, {"重庆火锅", "chong qing huo guo"},
        {"自行车行长", "zi xing che hang zhang"},
        // a word never spans a character that is not Chinese
        {"银_行", "yin_xing"},    {"长a城", "changacheng"},   {"音乐2", "yin yue2"},
        {"长嗧城", "chang嗧cheng"}, // nor one without a reading
    };
    for (const auto& c : cases)
        EXPECT_EQ(pinyinText(gb(c.part), pinyin(PinyinCase::allLower)), gb(c.expected)) << c.part;

    EXPECT_EQ(pinyinText(gb("重庆abc银行"), pinyin(PinyinCase::capitalizeEach, "", true)), gb("CQabcYH"));
    EXPECT_EQ(pinyinText(gb("长城"), pinyin(PinyinCase::capitalizeFirst, "-")), gb("Chang-cheng"));
}

TEST(PinyinTest, SplitsARunIntoItsLikeliestWords) {
    // Longest word first from the left would take 处长, 冲着 and 了省 and misread the rest.
    const struct {
        const char* part;
        const char* expected;
    } cases[] = {
        {"到处长安", "dao chu chang an"},
        {"办事处长远", "ban shi chu chang yuan"},
        {"令狐冲着急", "ling hu chong zhao ji"},
        {"为了省亲", "wei le xing qin"},
        {"中国银行行长", "zhong guo yin hang hang zhang"},
        // a listed word reads whole rather than as a shorter word in it and a character
        {"一行人出发", "yi xing ren chu fa"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pinyinText(gb(c.part), pinyin(PinyinCase::allLower)), gb(c.expected)) << c.part;
}

TEST(PinyinTest, WordReadingsMergedFromTheSources) {
    const struct {
        const char* part;
        const char* expected;
    } cases[] = {
        {"会稽山", "kuai ji shan"}, // the sources that know the reading outvote those that fill in 会 hui
        {"尉迟恭", "yu chi gong"},  // a rarely scored word with a reading of its own
        {"妖女", "yao nv"},         // a source that types u for u-umlaut
        {"收率", "shou lv"},
        {"进谏", "jin jian"}, // a source's slip (zhi jian) that is no reading of 进
    };
    for (const auto& c : cases)
        EXPECT_EQ(pinyinText(gb(c.part), pinyin(PinyinCase::allLower)), gb(c.expected)) << c.part;
}

TEST(PinyinTest, ReadsCommonWordsAsACarefulReaderDoes) {
    // The list holds rare place names and readings the word sources get wrong too, so not all
    // of it comes out right; 98% of it must (bench/pinyin_words_bench prints the share).
    int right = 0;
    std::string wrong;
    for (const auto& w : test::kCommonWordReadings) {
        const std::string got = gbToUtf8(pinyinText(utf8ToGb(w.word), pinyin(PinyinCase::allLower)));
        if (got == w.reading)
            ++right;
        else
            wrong += std::string(w.word) + ": " + got + "; ";
    }
    const int total = static_cast<int>(std::size(test::kCommonWordReadings));
    EXPECT_GE(right * 100, total * 98) << right << " of " << total << " right; wrong: " << wrong;
}

TEST(PinyinTest, InitialsFromTheMostFrequentReading) {
    const struct {
        const char* ch;
        char initial;
    } cases[] = {{"长", 'c'}, {"地", 'd'}, {"父", 'f'}, {"目", 'm'}, {"绿", 'l'}, {"嗧", '\0'}, {"a", '\0'}, {"", '\0'}};
    for (const auto& c : cases)
        EXPECT_EQ(pinyinInitial(gb(c.ch)), c.initial) << c.ch;
}

TEST(PinyinTest, ExpressionAndScope) {
    const std::string path = gb("/music/你好.txt");
    PinyinSettings s = pinyin(PinyinCase::capitalizeEach, " ", false, NameScope::wholeName, "? - [主名]");
    EXPECT_EQ(applyPinyin(gb("你好.txt"), path, s), gb("Ni Hao.txt - 你好"));
    s.scope = NameScope::baseOnly;
    s.caseMode = PinyinCase::capitalizeFirst;
    EXPECT_EQ(applyPinyin(gb("中文abc.doc"), gb("/d/中文abc.doc"), s), gb("Zhong wenabc - 中文abc.doc"));
    s.expression = gb("fixed");
    EXPECT_EQ(applyPinyin(gb("你好.txt"), path, s), gb("fixed.txt"));
    s.expression = gb("?[主名]?");
    s.expandMeta = false;
    EXPECT_EQ(applyPinyin(gb("你好.txt"), path, s), gb("Ni hao[主名]Ni hao.txt"));
}

TEST(PinyinTest, ARandomVariableHasOneValueInTheWholeExpression) {
    PinyinSettings s = pinyin(PinyinCase::capitalizeEach, " ", false, NameScope::wholeName, "");
    s.expression = gb("[随机数字字母]?[随机数字字母]");
    for (int i = 0; i < 20; ++i) { // two independent draws would differ in most of them
        const std::string out = applyPinyin(gb("好.txt"), gb("/d/好.txt"), s);
        ASSERT_EQ(out.size(), 9u) << out;
        EXPECT_EQ(out.substr(1, 7), "Hao.txt");
        EXPECT_EQ(out.front(), out.back()) << out;
    }
}

TEST(PinyinTest, AQuestionMarkBroughtInByAMetaVariableStays) {
    PinyinSettings s = pinyin(PinyinCase::capitalizeEach, " ", false, NameScope::baseOnly, "?_[主名]");
    EXPECT_EQ(applyPinyin(gb("a?你.txt"), gb("/d/a?你.txt"), s), gb("a?Ni_a?你.txt"));
}

TEST(PinyinTest, ReadsItsControls) {
    PanelState state;
    state.setFlag("单选框拼音文件名", true);
    state.setFlag("单选框拼音全部大写", true);
    state.set("编辑框拼音间隔符", "+");
    state.setFlag("选择框首拼模式", false);
    state.set("编辑框拼音表达式", gb("<?>"));
    state.setFlag("选择框启用元变量", true);
    const PinyinSettings s = readPinyinSettings(state);
    EXPECT_EQ(s.caseMode, PinyinCase::allUpper);
    EXPECT_EQ(applyPinyin(gb("北京"), gb("/北京"), s), gb("<BEI+JING>"));
}

} // namespace
