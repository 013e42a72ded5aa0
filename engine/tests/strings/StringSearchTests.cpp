/*
 * Pins down how String searches, replaces, trims, splits and joins, mostly at the edges: empty
 * text, needles longer than the text, separators at the end. Plain searches such as indexOf take
 * their start as an argument, whereas findNext works from a cursor stored in the string, so its
 * results depend on the calls made before. Overloads for a character and for a string differ in
 * places, and the tests record those differences.
 */
#include "BraskString.h"

#include <gtest/gtest.h>

#include <vector>

using Brask::String;

namespace {

TEST(StringSearch, PositionSearches) {
    String s("hello");
    // The arguments are the needle, its length, the start position and whether case counts.
    // Starting at 4 misses the match at 3.
    EXPECT_EQ(s.indexOf("lo", 2, 0, true), 3);
    EXPECT_EQ(s.indexOf("lo", 2, 4, true), -1);
    EXPECT_EQ(s.indexOf("LO", 2, 0, false), 3);
    EXPECT_EQ(s.indexOf("LO", 2, 0, true), -1);
    // A needle longer than the text must not wrap the search bound.
    EXPECT_EQ(s.indexOf("hello world", 11, 0, true), -1);
    EXPECT_EQ(String("").indexOf("a", 1, 0, true), -1);
    // The third argument is the last position where a match may begin. Minus one as unsigned is
    // the largest value, so the whole text is searched; a bound of 2 finds the earlier l.
    EXPECT_EQ(s.lastIndexOf("l", 1, (unsigned long)-1, true), 3);
    EXPECT_EQ(s.lastIndexOf("l", 1, 2, true), 2);
    EXPECT_EQ(s.lastIndexOf("hello!", 6, (unsigned long)-1, true), -1);
    EXPECT_TRUE(s.StartsWith("HE", false));
    EXPECT_FALSE(s.StartsWith("HE", true));
    EXPECT_FALSE(s.StartsWith(nullptr));
    EXPECT_TRUE(s.EndsWith("llo"));
    EXPECT_FALSE(s.EndsWith("hhello"));
}

TEST(StringSearch, CursorSearch) {
    String s("aBcB");
    EXPECT_EQ(s.find("b", false), 1);
    // find reports the position but leaves the cursor at 0; findNext is the call that moves it.
    EXPECT_EQ(s.getFindIndex(), 0);
    s.findReset();
    EXPECT_EQ(s.findNext("B", true), 1);
    EXPECT_EQ(s.findNext("B", true), 3);
    EXPECT_EQ(s.findNext("B", true), -1);

    String t("xaBab");
    EXPECT_EQ(t.findNext("AB", false), 1);
    EXPECT_EQ(t.findNext("AB", false), 3);
    EXPECT_EQ(t.findNext("AB", false), -1);

    String u("a[b]");
    // With a single character the cursor stops on the match, not behind it. A caller who loops
    // must move it on, or the same bracket is found again and again.
    EXPECT_EQ(u.findNext('[', true), 1);
    EXPECT_EQ(u.findNext('[', true), 1); // stays on the match
    u.setFindIndex(3);
    EXPECT_EQ(u.findNext(']', true), 3);

    String v("0123456789");
    v.setFindIndex(2);
    // Steps are clamped to the range from 0 to the length: 2 - 5 gives 0, and 0 + 100 gives 10,
    // one past the last digit.
    EXPECT_EQ(v.stepFindIndex(-5), 0);
    EXPECT_EQ(v.stepFindIndex(100), 10);
}

TEST(StringSearch, Replacing) {
    String a("abcb");
    EXPECT_EQ(a.replace("b", "XYZ"), 1);
    EXPECT_EQ(a, "aXYZcb");
    String b("abcb");
    b.replaceAll("b", "XYZ");
    EXPECT_EQ(b, "aXYZcXYZ");
    String c("aba");
    // The search resumes behind the inserted text. Scanning the replacement again would find a new
    // "a" each time and not end.
    c.replaceAll("a", "aa");
    EXPECT_EQ(c, "aabaa");
    String d("abcd");
    // The count comes before the position: two characters from index 1, b and c, give way to Q.
    d.replaceAtPos("Q", 2, 1);
    EXPECT_EQ(d, "aQd");
    String e("a\\\\b\\\\c");
    e.replaceAll("\\\\", "");
    EXPECT_EQ(e, "abc");
    // An empty needle would never advance; it changes nothing.
    String f("abc");
    f.replaceAll("", "x");
    EXPECT_EQ(f, "abc");
    String g("a-b-C");
    g.replace('c', '+', false);
    EXPECT_EQ(g, "a-b-+");
}

TEST(StringSearch, TrimmingAndCase) {
    // Trim removes spaces, tabs and line ends. A vertical tab is not among them, so it also
    // shields the space behind it.
    struct Case {
        const char* in;
        const char* out;
    } trims[] = {{" \t x y \r\n", "x y"}, {"\v x", "\v x"}, {"   ", ""}, {"", ""}};
    for (const Case& c : trims) {
        String s(c.in);
        s.Trim();
        EXPECT_EQ(s, c.out) << '"' << c.in << '"';
    }
    // On a constant string Trim returns a shortened copy; on the others above it changes the
    // string itself.
    const String constant("  k ");
    EXPECT_EQ(constant.Trim(), "k");
    EXPECT_EQ(constant, "  k ");
    String level("level12");
    EXPECT_EQ(level.TrimRightNumbers(), "level");
    String digits("123");
    EXPECT_EQ(digits.TrimRightNumbers(), "");
    String mixed("12a");
    EXPECT_EQ(mixed.TrimRightNumbers(), "12a");
    // These two case helpers touch ASCII letters only, so the bytes of é pass through; the UTF8
    // variants map it.
    EXPECT_EQ(String("\xc3\xa9lan").GetWithFirstUpper(), "\xc3\xa9lan");
    EXPECT_EQ(String("abc").GetWithFirstUpper(), "Abc");
    String up("mIx\xc3\xa9");
    EXPECT_EQ(up.toUpper(), "MIX\xc3\xa9");
    EXPECT_FALSE(String("").IsOnlyNumber());
    EXPECT_TRUE(String("007").IsOnlyNumber());
    EXPECT_TRUE(String("AB12").IsOnlyAlnumUpper());
    EXPECT_FALSE(String("Ab12").IsOnlyAlnumUpper());
}

TEST(StringSearch, FileNamesSplittingAndJoining) {
    struct Case {
        const char* path;
        const char* name;
        const char* ext;
    } cases[] = {{"dir.old/file", "dir", "old/file"}, {".hidden", "", "hidden"}, {"name.", "name", ""}};
    // The split is at the first dot, and slashes mean nothing to it: "dir.old/file" gives "dir"
    // and "old/file". The "keep" values show that both outputs are overwritten, even with an empty
    // text.
    for (const Case& c : cases) {
        String path(c.path), name("keep"), ext("keep");
        ASSERT_TRUE(path.splitFilename(name, ext));
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(ext, c.ext);
    }
    String none("README"), name("keep"), ext("keep");
    EXPECT_FALSE(none.splitFilename(name, ext));
    EXPECT_EQ(name, "keep");

    // The character overload drops the empty piece after a final separator, the String overload
    // keeps it, so the same text gives two parts or three.
    EXPECT_EQ(String("a,b,").Explode(',').size(), 2u);
    EXPECT_EQ(String("a,b,").Explode(String(",")).size(), 3u);
    EXPECT_EQ(String("").Explode(',').size(), 0u);
    EXPECT_EQ(String(",").Explode(',').size(), 1u);
    auto parts = String("a,,b").Explode(String(","));
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[1], "");
    // No separator is written while the result is still empty, so leading empty parts vanish; one
    // in the middle keeps its place.
    EXPECT_EQ(String::Implode(',', {"", "", "a"}), "a");
    EXPECT_EQ(String::Implode(',', {"a", "", "b"}), "a,,b");
}

} // namespace
