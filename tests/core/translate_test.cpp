/*
 * Tests how the interface language is chosen from locale names and from a stored setting, how
 * arguments are put into translated text, and how installing a catalogue changes what tr returns.
 * The last test needs a QCoreApplication and the built English and traditional catalogues, and it
 * checks that switching back to simplified restores the source strings.
 */
#include "core/codec.h"
#include "core/translate.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace qv {
namespace {

// Names are tried in order and the first one with a catalogue wins. zh with Hant, TW, HK or MO
// gives traditional, any other zh gives simplified, and en gives English. When none match,
// including an empty list, the result is English.
TEST(Language, FollowsTheLocaleNames) {
    const struct {
        QStringList names;
        UiLanguage language;
    } cases[] = {
        {{"zh_CN"}, UiLanguage::simplified},
        {{"zh-CN", "zh-Hans-CN"}, UiLanguage::simplified},
        {{"zh_SG.UTF-8"}, UiLanguage::simplified},
        {{"zh"}, UiLanguage::simplified},
        {{"zh_TW.UTF-8"}, UiLanguage::traditional},
        {{"zh-HK"}, UiLanguage::traditional},
        {{"zh_MO"}, UiLanguage::traditional},
        {{"zh-Hant"}, UiLanguage::traditional},
        {{"zh-Hant-SG"}, UiLanguage::traditional},
        {{"en_US.UTF-8"}, UiLanguage::english},
        {{"de_DE"}, UiLanguage::english},
        {{"C"}, UiLanguage::english},
        {{"POSIX"}, UiLanguage::english},
        {{}, UiLanguage::english},
        // A language without a catalogue gives way to the next one asked for.
        {{"fr_FR", "zh_TW"}, UiLanguage::traditional},
        {{"en_GB", "zh_CN"}, UiLanguage::english},
    };
    for (const auto& c : cases)
        EXPECT_EQ(languageForLocales(c.names), c.language) << c.names.join(QLatin1Char(':')).toStdString();
}

// Each language's setting string reads back as that language, and chosenLanguage follows it. Empty
// or unknown strings report false.
TEST(Language, TheStoredChoiceWinsOverTheSystem) {
    for (UiLanguage l : {UiLanguage::simplified, UiLanguage::traditional, UiLanguage::english}) {
        UiLanguage read = UiLanguage::simplified;
        ASSERT_TRUE(languageFromSetting(languageSetting(l), read));
        EXPECT_EQ(read, l);
        EXPECT_EQ(chosenLanguage(languageSetting(l)), l);
    }
    UiLanguage unused = UiLanguage::simplified;
    EXPECT_FALSE(languageFromSetting("", unused));
    EXPECT_FALSE(languageFromSetting("klingon", unused));
}

TEST(Language, ArgumentsArePutInOnce) {
    // An argument that holds "%2" itself is not filled in again; engine text passes as bytes.
    EXPECT_EQ(trUtf8("%1 与 %2", {"a%2", "b"}), "a%2 与 b");
    EXPECT_EQ(gbToUtf8(trGb("%1：%2", {utf8ToGb("中"), "%"})), "中：%");
    // Text without placeholders comes back unchanged even when an argument is given.
    EXPECT_EQ(trUtf8("100%", {"x"}), "100%");
}

TEST(Language, CataloguesTranslateAndStepBack) {
    int argc = 1;
    char name[] = "test_core";
    char* argv[] = {name, nullptr};
    // The application object has to exist before a translator can be installed.
    QCoreApplication app(argc, argv);
    ASSERT_TRUE(installProgramTranslation(UiLanguage::english)) << "build/translations/quorvane_en.qm is missing";
    EXPECT_EQ(Tr::tr("&1、开始更名"), QStringLiteral("&1. Rename"));
    EXPECT_EQ(trGb("恢复 %1 项，失败 %2 项", {"3", "0"}), "restored 3, failed 0");
    ASSERT_TRUE(installProgramTranslation(UiLanguage::traditional));
    EXPECT_EQ(Tr::tr("&1、开始更名"), QStringLiteral("&1、開始重新命名"));
    // Simplified Chinese is the source: the catalogue goes away.
    ASSERT_TRUE(installProgramTranslation(UiLanguage::simplified));
    EXPECT_EQ(Tr::tr("&1、开始更名"), QStringLiteral("&1、开始更名"));
    // currentLanguage reports the last language installed.
    EXPECT_EQ(currentLanguage(), UiLanguage::simplified);
}

} // namespace
} // namespace qv
