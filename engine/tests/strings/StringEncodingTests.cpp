/*
 * Compares exact bytes of the text conversions String offers: UTF-8 walking and case mapping,
 * HTML, URL, hex and Base64 coding, MD5, and the login, profile and email patterns. Each test
 * builds its own strings, so no state passes from one to the next. Some conversions, such as
 * hexEncode and replaceHTMLCodes, rewrite the string they are called on, while others, such as
 * URLEncode and Base64Encode, return the result; the checks read the object or the return value
 * accordingly.
 */
#include "BraskString.h"

#include <gtest/gtest.h>

#include <string>

using Brask::String;

namespace {

// Six bytes hold five code points: h at byte 0, é at bytes 1 and 2, the two l at 3 and 4, o at 5.
const char* kHello = "h\xc3\xa9llo"; // héllo

TEST(StringEncoding, Utf8Walks) {
    String s(kHello);
    EXPECT_EQ(s.getLengthUTF8(), 5);
    // Start and count are code points here, not bytes: three of them from number 1 on are é, l, l,
    // which take four bytes.
    EXPECT_EQ(s.getSubStringUTF8(1, 3), "\xc3\xa9ll");
    EXPECT_EQ(s.getSubStringUTF8(4), "o");
    // Byte 2 is the second half of é, so aligning steps back to its lead byte. A far index is
    // clamped to the byte length 6, not to the five code points.
    EXPECT_EQ(s.alignToCodepointIndex(2), 1u);
    EXPECT_EQ(s.alignToCodepointIndex(100), 6u);
    EXPECT_EQ(s.codepointAt(1), 0xE9);
    EXPECT_EQ(s.codepointLength(1), 2);
    EXPECT_EQ(s.codepointAt(2), -1);
    // From inside a sequence the index does not advance, so a loop stepping with this call has to
    // start on a lead byte or it would stand still.
    EXPECT_EQ(s.nextCodepointIndex(2), 2u);
    // A sequence cut short by the end stops the walk there.
    EXPECT_EQ(String("a\xe2\x82").getSubStringUTF8(1, 5), "\xe2\x82");
}

TEST(StringEncoding, Utf8CaseMapping) {
    // The literal is split because a hex escape swallows every hex digit that follows, and C is
    // one.
    String upper("\xc3\x89""COLE");
    // The flag sets the direction: true raises, false lowers, whatever the method's name suggests.
    EXPECT_EQ(upper.toUpperUTF8(false), "\xc3\xa9""cole");
    String lower("\xc3\xa9""cole");
    EXPECT_EQ(lower.toUpperUTF8(true), "\xc3\x89""COLE");
    // 0xFF cannot begin a UTF-8 sequence; it is copied unchanged and the mapping goes on with the
    // b.
    String invalid("a\xff""b");
    EXPECT_EQ(invalid.toUpperUTF8(true), "A\xff""B");
    EXPECT_EQ(String("\xc3\xa9t\xc3\xa9").GetWithFirstUpperUTF8(), "\xc3\x89t\xc3\xa9");
}

TEST(StringEncoding, Html) {
    String s("a<b & c");
    s.escapeHTML();
    EXPECT_EQ(s, "a&lt;b &amp; c");
    EXPECT_EQ(String::escapeHTML("\"'"), "&quot;&apos;");
    String back("a&lt;b &amp; c &quot;&apos;&gt;");
    back.replaceHTMLCodes();
    EXPECT_EQ(back, "a<b & c \"'>");
    // Codes are matched exactly, in lower case and with the semicolon; numeric references are left
    // as they are.
    for (const char* kept : {"AT&amp", "&AMP;", "&#39;"}) {
        String t(kept);
        t.replaceHTMLCodes();
        EXPECT_EQ(t, kept);
    }
}

TEST(StringEncoding, UrlAndHex) {
    String url("Ab 1-_.\xc3\xa9");
    // Besides letters and digits, the characters in the argument stay. The dot is not among them
    // and becomes %2e, and é is encoded byte by byte.
    EXPECT_EQ(url.URLEncode("-_"), "Ab%201-_%2e%c3%a9");
    // The length is given because the first byte is zero and would otherwise end the text at once.
    String bytes("\x00\xff", 2);
    bytes.hexEncode();
    EXPECT_EQ(bytes, "00ff");
    // Digits of either case are read in pairs: 00, fF, and the single 7 left over is dropped.
    String hex("00fF7");
    hex.hexDecode();
    EXPECT_EQ(hex, String("\x00\xff", 2));
    // A character that is no hex digit counts as zero and does not stop the decoding, so "zz"
    // gives one zero byte.
    String bad("zz");
    bad.hexDecode();
    EXPECT_EQ(bad, String("\x00", 1));
}

TEST(StringEncoding, Base64BothAlphabets) {
    // Three, two and one input bytes give zero, one and two padding signs. The bytes fb ff split
    // into the six-bit values 62, 63 and 60, and the first two are where the alphabets differ.
    struct Case {
        std::string plain;
        const char* standard;
        const char* url;
    } cases[] = {{"Man", "TWFu", "TWFu"}, {"Ma", "TWE=", "TWE="}, {"M", "TQ==", "TQ=="}, {"\xfb\xff", "+/8=", "-_8="}, {"", "", ""}};
    for (const Case& c : cases) {
        String plain(c.plain.data(), (int)c.plain.size());
        EXPECT_EQ(plain.Base64Encode(String::BASE64_STANDARD), c.standard);
        EXPECT_EQ(plain.Base64Encode(String::BASE64_URL), c.url);
        EXPECT_EQ(String(c.standard).Base64Decode(String::BASE64_STANDARD), plain);
        EXPECT_EQ(String(c.url).Base64Decode(String::BASE64_URL), plain);
    }
    // Decoding ends at the first character outside the chosen alphabet: here that is the leading
    // minus, in the next check the space after the first group.
    EXPECT_EQ(String("-_8=").Base64Decode(String::BASE64_STANDARD), "");
    EXPECT_EQ(String("TWFu TWFu").Base64Decode(String::BASE64_STANDARD), "Man");
}

TEST(StringEncoding, Md5Hex) {
    EXPECT_EQ(String("abc").GetMD5(), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(String("").GetMD5(), "d41d8cd98f00b204e9800998ecf8427e");
}

struct PatternCase {
    std::string text;
    bool login;
    bool profile;
};

TEST(StringEncoding, LoginAndProfilePatterns) {
    // Only "ab" separates the two patterns: a login needs three characters, a profile accepts two.
    // Both accept 20 and refuse 21. The last row is eleven é, 22 bytes in all.
    const PatternCase cases[] = {
        {"ab", false, true},           {"abc", true, true},       {"a.b-c_d", true, true},
        {"abc def", false, false},     {std::string(21, 'a'), false, false},
        {std::string(20, 'a'), true, true},
        {"Red Fox", false, false},     {"a<b", false, false},    {"a\\b", false, false},
        {std::string(22, 'x').replace(0, 22, std::string("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9")), false, false},
    };
    for (const PatternCase& c : cases) {
        String s(c.text.c_str());
        EXPECT_EQ(s.LoginMatch(), c.login) << c.text;
        EXPECT_EQ(s.ProfileMatch(), c.profile) << c.text;
    }
}

TEST(StringEncoding, EmailPattern) {
    // The rows fix the rules: the domain needs a dot, the part before the @ has at most 64
    // characters and no leading, trailing or doubled dot, quotes admit a space, and a backslash
    // admits a further @.
    struct Case {
        std::string address;
        bool valid;
    } cases[] = {{"a@b.cz", true},
                 {"a@b", false},
                 {".a@b.cz", false},
                 {"a.@b.cz", false},
                 {"a..b@b.cz", false},
                 {"a@b@b.cz", false},
                 {"\"a b\"@b.cz", true},
                 {std::string(65, 'a') + "@b.cz", false},
                 {std::string(64, 'a') + "@b.cz", true},
                 {"a\\@b@b.cz", true},
                 {"nobody", false}};
    for (const Case& c : cases)
        EXPECT_EQ(String(c.address.c_str()).EmailMatch(), c.valid) << c.address;
}

} // namespace
