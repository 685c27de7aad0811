/*
 * Table-driven tests of applyReplace and applyDelete, where each case pairs an input name,
 * settings built by a small helper and the expected result. A shared loop compares the engine's
 * output with the expectation and tags any failure with the input name. Replace cases cover the
 * three name scopes, case sensitivity, a count limit, empty search text, non-overlapping matches
 * and multibyte characters. Delete cases cut around a found string or a numeric position in three
 * directions, combined with the keep, reverse, substitute and case options.
 */
#include "engine/replace_delete.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace qv;
using qv::test::gb;

namespace {

// Fields are filled in aggregate order. A maxCount of 0 and one of -1 both replace every match,
// while 2 stops after two: "banana" becomes "bbnbna".
ReplaceSettings replacing(NameScope scope, const char* find, const char* by, bool caseSensitive = false,
                          long long maxCount = 0) {
    return {scope, gb(find), gb(by), caseSensitive, maxCount};
}

TEST(Replace, Cases) {
    struct Case {
        const char* name;
        ReplaceSettings settings;
        const char* want;
    };
    const NameScope whole = NameScope::wholeName, base = NameScope::baseOnly, ext = NameScope::extensionOnly;
    // Position matters in these cases: the base of "a.b.c" is "a.b", so its "c" belongs to the
    // extension and is out of reach of a base-only replace.
    const Case cases[] = {
        {"banana.txt", replacing(whole, "a", "b"), "bbnbnb.txt"},
        {"banana.txt", replacing(whole, "a", "b", false, 2), "bbnbna.txt"},
        {"banana.txt", replacing(whole, "a", "b", false, -1), "bbnbnb.txt"},
        {"a.txt", replacing(ext, "TXT", "doc"), "a.doc"},
        {"a.txt", replacing(ext, "TXT", "doc", true), "a.txt"},
        {"a.b.c", replacing(base, ".", "_"), "a_b.c"},
        {"a.b.c", replacing(base, "c", "x"), "a.b.c"},
        {"a.txt", replacing(ext, "txt", ""), "a"},
        {"a.txt", replacing(whole, "", "x"), ""},
        {"aaa", replacing(whole, "a", "aa"), "aaaaaa"},        // the replacement is never searched again
        {"aaaa", replacing(whole, "aa", "b"), "bb"},            // occurrences do not overlap
        {"中文名字.txt", replacing(base, "文名", "-"), "中-字.txt"},
        {"𠀀A𠀀a.txt", replacing(whole, "𠀀a", "x"), "xx.txt"},
        // "中" is D6 D0: a search must not start on its second byte, nor fold a trail byte.
        {"中中", ReplaceSettings{whole, "\xD0\xD6", "x"}, "中中"},
        {"癑.txt", ReplaceSettings{whole, "\xB0j", "x"}, "癑.txt"}, // 癑 is B0 4A, a trail byte "J"
        {"ABC", replacing(whole, "b", "[$&]"), "A[$&]C"},     // replacement text is taken literally
    };
    // Streaming the case name into the expectation identifies which row of the table failed.
    for (const auto& c : cases)
        EXPECT_EQ(applyReplace(gb(c.name), c.settings), gb(c.want)) << c.name;
}

// Only scope, target and direction are set here; every other DeleteSettings field keeps its
// default until one of the tests' small lambdas overrides it.
DeleteSettings deleting(NameScope scope, const char* target, DeleteDirection direction) {
    DeleteSettings s;
    s.scope = scope;
    s.target = gb(target);
    s.direction = direction;
    return s;
}

TEST(Delete, AroundAString) {
    using D = DeleteDirection;
    const NameScope whole = NameScope::wholeName, base = NameScope::baseOnly, ext = NameScope::extensionOnly;
    // Each lambda takes the settings by value, sets one field through the comma operator and
    // returns the copy, so they nest, as in keep(deleting(...)).
    auto keep = [](DeleteSettings s) { return s.keepTarget = true, s; };
    auto reverse = [](DeleteSettings s) { return s.reverse = true, s; };
    auto substitute = [](DeleteSettings s, const char* t) { return s.substitute = gb(t), s; };
    auto caseSensitive = [](DeleteSettings s) { return s.targetCaseSensitive = true, s; };
    struct Case {
        const char* name;
        DeleteSettings settings;
        const char* want;
    };
    // Worked example: "a-b-c" with deleteLeft drops everything up to and including the first "-",
    // giving "b-c". With reverse the last "-" is used instead, leaving "c".
    const Case cases[] = {
        {"abc-def.txt", deleting(base, "-", D::deleteLeft), "def.txt"},
        {"abc-def.txt", keep(deleting(base, "-", D::deleteLeft)), "-def.txt"},
        {"abc-def.txt", deleting(base, "-", D::deleteRight), "abc.txt"},
        {"abc-def.txt", keep(deleting(base, "-", D::deleteRight)), "abc-.txt"},
        {"abc-def.txt", deleting(base, "-", D::swapSides), "defabc.txt"},
        {"abc-def.txt", keep(deleting(base, "-", D::swapSides)), "def-abc.txt"},
        {"abc-def.txt", substitute(deleting(whole, "q", D::deleteRight), "_"), "abc-def.txt"},
        {"abc-def.txt", substitute(deleting(base, "q", D::deleteLeft), "_"), "abc-def.txt"},
        {"abc-def.txt", substitute(deleting(ext, "q", D::swapSides), "_"), "abc-def.txt"},
        {"abc-def", substitute(deleting(whole, "-", D::deleteRight), "_"), "abc_"},
        {"abc-def", substitute(deleting(whole, "-", D::deleteLeft), "_"), "_def"},
        {"a-b-c", reverse(deleting(whole, "-", D::deleteLeft)), "c"},
        {"a-b-c", deleting(whole, "-", D::deleteLeft), "b-c"},
        {"aXbxc", deleting(whole, "x", D::deleteLeft), "bxc"},
        {"aXbxc", caseSensitive(deleting(whole, "x", D::deleteLeft)), "c"},
        {"aXbxc", keep(deleting(whole, "x", D::swapSides)), "bxcxa"}, // the target as typed
        {"abc.txt", deleting(whole, "", D::deleteLeft), ""},
        {"歌手 - 歌名.mp3", deleting(base, " - ", D::swapSides), "歌名歌手.mp3"},
        {"-abc", substitute(deleting(whole, "-", D::deleteLeft), "_"), "_abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(applyDelete(gb(c.name), c.settings), gb(c.want)) << c.name;
}

TEST(Delete, AroundAPosition) {
    using D = DeleteDirection;
    const NameScope whole = NameScope::wholeName, base = NameScope::baseOnly;
    // For a position cut the target holds the position as text. positionInBytes counts bytes
    // instead of characters, which is why the same position 3 on "中文名字" keeps two characters in
    // one case and one in the other.
    auto at = [](NameScope scope, const char* n, D d, bool bytes = false, bool reverse = false) {
        DeleteSettings s = deleting(scope, n, d);
        s.byPosition = true;
        s.positionInBytes = bytes;
        s.reverse = reverse;
        return s;
    };
    struct Case {
        const char* name;
        DeleteSettings settings;
        // Kept as std::string because one expectation holds a lone byte of a split character,
        // which no literal passed through the helper can produce.
        std::string want; // engine text
    };
    const std::string zhong = gb("中");
    const Case cases[] = {
        {"中文名字.txt", at(base, "3", D::deleteRight), gb("中文.txt")},
        {"中文名字.txt", at(base, "3", D::deleteRight, true), gb("中.txt")},
        {"中文名字.txt", at(base, "2", D::deleteRight, true), zhong.substr(0, 1) + gb(".txt")}, // a cut inside 中
        {"abcde", at(whole, "2", D::deleteLeft, false, true), "e"},
        {"abcde", at(whole, "2", D::deleteLeft), "cde"},
        {"abcde", at(whole, "3", D::swapSides), "cdeab"},
        {"abcde", at(whole, "0", D::swapSides), ""},                   // characters: the part empties
        {"abcde", at(whole, "0", D::swapSides, true), "abcde"},        // bytes: unchanged
        {"abcde", at(whole, "-1", D::deleteLeft), ""},                 // characters: nothing kept
        {"abcde", at(whole, "-1", D::deleteLeft, true), "abcde"},      // bytes: the whole part kept
        {"abcde", at(whole, "9", D::deleteRight), "abcde"},            // beyond the end: nothing removed
        {"a𠀀b", at(whole, "2", D::deleteLeft), "b"},                  // a four-byte character is one unit
        {"abc", at(whole, "x", D::deleteRight), ""},                   // non-numeric is position 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(applyDelete(gb(c.name), c.settings), c.want) << c.name;

    // Checked outside the table because the substitute is set directly. Position 9 lies past the
    // five characters of "abcde", so nothing is removed and nothing is attached.
    DeleteSettings s = at(whole, "9", D::deleteRight);
    s.substitute = "_";
    EXPECT_EQ(applyDelete("abcde", s), "abcde"); // nothing removed, nothing attached
    // Reusing the settings with position 3 keeps the first two characters, and the substitute
    // takes the place of the removed "cde".
    s.target = "3";
    EXPECT_EQ(applyDelete("abcde", s), "ab_");
}

} // namespace
