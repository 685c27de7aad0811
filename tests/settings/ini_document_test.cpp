// Section and key names of the settings file are GB18030 text: Latin letters match in any case,
// but the bytes of a two- or four-byte character match exactly, even where one looks like an
// ASCII letter or a bracket.

#include "settings/ini_document.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(IniDocument, MultiByteNamesMatchByteForByte) {
    struct Case {
        const char* what;
        std::string written, asked; // a name as written, and as asked for
        bool same;
    };
    const Case cases[] = {
        {"Latin letters fold", "Esc", "eSC", true},
        {"trail bytes 'A' and 'a' are two characters", "\x81\x41", "\x81\x61", false},
        {"a trail byte is no letter to fold", "\xB0\x41x", "\xB0\x61X", false},
        {"Latin around a character folds", "A\xD6\xD0z", "a\xD6\xD0Z", true},
        {"four-byte characters differ in the last byte", "\x81\x30\x81\x30", "\x81\x30\x81\x31", false},
        {"a four-byte character is not two two-byte ones", "\x81\x30\x81\x30", "\x81\x30\x81\x30", true},
    };
    for (const Case& c : cases) {
        for (const bool asSection : {true, false}) {
            IniDocument doc;
            if (asSection)
                ASSERT_TRUE(doc.setValue(c.written, "k", "1"));
            else
                ASSERT_TRUE(doc.setValue("s", c.written, "1"));
            const auto found = asSection ? doc.value(c.asked, "k") : doc.value("s", c.asked);
            EXPECT_EQ(found.has_value(), c.same) << c.what << (asSection ? " (section)" : " (key)");
            // Setting the other spelling replaces the value only when it is the same name.
            if (asSection)
                doc.setValue(c.asked, "k", "2");
            else
                doc.setValue("s", c.asked, "2");
            IniDocument back;
            back.parse(doc.serialize());
            const auto first = asSection ? back.value(c.written, "k") : back.value("s", c.written);
            EXPECT_EQ(first, c.same ? "2" : "1") << c.what << (asSection ? " (section)" : " (key)");
        }
    }
}

// "[名]" where the last character of the name ends in the byte of "]" (0x5D).
TEST(IniDocument, ASectionNameEndingInABracketTrailByteParses) {
    const std::string name = "\xD6\xD0\x81\x5D"; // two characters, the second one's trail byte is ']'
    IniDocument doc;
    doc.parse("[" + name + "]\r\nkey=value\r\n[\x81\x5D]\r\nkey=other\r\n");
    EXPECT_EQ(doc.value(name, "key"), "value");
    EXPECT_EQ(doc.value("\x81\x5D", "key"), "other");
    EXPECT_EQ(doc.value("\xD6\xD0", "key"), std::nullopt);

    IniDocument made;
    ASSERT_TRUE(made.setValue(name, "key", "v"));
    IniDocument back;
    back.parse(made.serialize());
    EXPECT_EQ(back.value(name, "key"), "v");
}

// A four-byte key (outside GBK) is written and read back byte for byte, its value too.
TEST(IniDocument, AFourByteKeyRoundTripsByteExactly) {
    const std::string key = "\x95\x32\x82\x36\xD6\xD0";    // U+20000 followed by a two-byte character
    const std::string value = "\x94\x39\xDA\x33 \xB1\xED"; // U+1F600, a space, a two-byte character
    IniDocument doc;
    ASSERT_TRUE(doc.setValue("\xC9\xE8\xD6\xC3", key, value));
    const std::string text = doc.serialize();
    EXPECT_EQ(text, "[\xC9\xE8\xD6\xC3]\r\n" + key + "=" + value + "\r\n");
    IniDocument back;
    back.parse(text);
    EXPECT_EQ(back.value("\xC9\xE8\xD6\xC3", key), value);
    EXPECT_EQ(back.serialize(), text);
    EXPECT_FALSE(back.setValue("\xC9\xE8\xD6\xC3", key, value)) << "the same key, already this value";
}

} // namespace
} // namespace qv
