/*
 * Covers how String holds its bytes: inline, in a heap buffer, or wrapped around the caller's
 * memory, and when it passes from one to another. Appending beyond 23 bytes or writing to a
 * wrapped string moves the text into a buffer of its own, and reset gives that buffer up. The
 * remaining tests cover what rests on that storage: element access, ordering, hashing, formatting,
 * number parsing, and sources that lie inside the string being changed.
 */
#include "BraskString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <unordered_map>

using Brask::String;

namespace {

TEST(StringStorage, InlineUpTo23BytesThenHeapByTheGrowthRule) {
    String s(std::string(23, 'x').c_str());
    EXPECT_FALSE(s.isHeap());
    // This reads the last of the object's first 24 bytes directly. With 23 characters stored
    // inline it must be zero, as it ends the text.
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(&s)[23], 0);
    s.Append("y");
    ASSERT_TRUE(s.isHeap());
    // 48 doubles the 24 inline bytes and 25 is what 24 characters and their terminator need; the
    // floor of 64 wins.
    EXPECT_EQ(s.capacity(), 64u); // max(64, 48, 25)

    String thirty(std::string(30, 'a').c_str());
    // Building from a C string allocates exactly 30 characters plus the terminator. The first
    // append then doubles 31 to 62, below the floor of 64; the second needs 72 bytes and gets 64
    // doubled, 128.
    EXPECT_EQ(thirty.capacity(), 31u);
    thirty.Append("b");
    EXPECT_EQ(thirty.capacity(), 64u);
    thirty.Append(std::string(40, 'c').c_str());
    EXPECT_EQ(thirty.capacity(), 128u);
    EXPECT_EQ(thirty.getLength(), 71);

    thirty = "x";
    EXPECT_TRUE(thirty.isHeap()); // shorter text stays in the heap buffer
    EXPECT_EQ(thirty, "x");
    thirty.reset();
    EXPECT_FALSE(thirty.isHeap());
    EXPECT_EQ(thirty.getLength(), 0);
}

TEST(StringStorage, MovedFromIsEmptyAndReusable) {
    String a(std::string(40, 'q').c_str());
    String b(std::move(a));
    // String promises more than the language asks of a moved-from object: it is empty and can be
    // assigned again.
    EXPECT_EQ(a.getLength(), 0);
    EXPECT_EQ(b.getLength(), 40);
    a = "again";
    EXPECT_EQ(a, "again");
}

TEST(StringStorage, WrapCopiesOnFirstWriteAndCopiesAreOwned) {
    EXPECT_EQ(String::Wrap(nullptr).getLength(), 0);
    char text[] = "abc";
    {
        // Wrapping stores the caller's pointer without copying, so the text has to outlive the
        // wrapped string. The inner block ends that string first.
        String wrapped = String::Wrap(text);
        EXPECT_TRUE(wrapped.isWrapped());
        EXPECT_EQ(wrapped.getLength(), 3);
        EXPECT_EQ(wrapped.c_str(), text);

        String constructed(wrapped);
        EXPECT_FALSE(constructed.isWrapped());
        EXPECT_NE(constructed.c_str(), text);

        // Copy assignment copies too: a wrapped copy could outlive the text.
        String assigned;
        assigned = wrapped;
        EXPECT_FALSE(assigned.isWrapped());
        EXPECT_NE(assigned.c_str(), text);
        EXPECT_EQ(assigned, "abc");

        wrapped.Append("d");
        EXPECT_EQ(wrapped, "abcd");
        // The first write copies the text to the heap even though "abcd" would fit inline, and the
        // caller's array keeps its old content.
        EXPECT_EQ(wrapped.capacity(), 64u);
        EXPECT_STREQ(text, "abc");
    }
}

TEST(StringStorage, SubstringsAndElementAccess) {
    String s("abcdef");
    // The second argument is a count, cut to what is left; a start equal to the length gives an
    // empty string.
    EXPECT_EQ(s.getSubString(2, 10), "cdef");
    EXPECT_EQ(s.getSubString(6, 1), "");
    EXPECT_EQ(s.getSubString(0, 0), "");
    EXPECT_EQ(s.getSubString(3), "def");
    // Indexes just outside the text read as zero on both sides.
    EXPECT_EQ(s[-1], 0);
    EXPECT_EQ(s[s.getLength()], 0);
    EXPECT_EQ(s[1], 'b');
}

TEST(StringStorage, OrderingPutsLongerStringsFirst) {
    // Length decides first, and equal lengths compare as unsigned bytes. With signed ones 0xFF
    // would be negative and sort before a.
    struct Case {
        const char* a;
        const char* b;
        bool less;
    } cases[] = {{"abc", "ab", true}, {"ab", "abc", false}, {"ab", "ac", true}, {"ab", "ab", false}, {"\xff", "a", false}};
    for (const Case& c : cases)
        EXPECT_EQ(String(c.a) < String(c.b), c.less) << c.a << " < " << c.b;

    std::map<String, int> sorted{{"b", 0}, {"aa", 0}, {"c", 0}, {"abc", 0}};
    std::string order;
    for (const auto& [key, value] : sorted)
        order += std::string(key.c_str()) + ",";
    EXPECT_EQ(order, "abc,aa,b,c,");
}

TEST(StringStorage, CaseInsensitiveHash) {
    // Letters are lowered, then each step multiplies by 33 and adds: 5381 * 33 + 97 = 177670, and
    // 177670 * 33 + 98 = 5863208. Null gives 0, while an empty text gives the seed back.
    EXPECT_EQ(String::calculateHash("AB", 5381), 5863208u);
    EXPECT_EQ(String("ab").ComputeHash(), 5863208u);
    EXPECT_EQ(String::calculateHash(nullptr, 5381), 0u);
    EXPECT_EQ(String("").ComputeHash(), 5381u);
    std::unordered_map<String, int> table{{"Button", 1}};
    EXPECT_EQ(table.count("Button"), 1u);
    // Hashing ignores case but equality does not. That is allowed, since equal keys still hash
    // alike; it merely adds collisions.
    EXPECT_EQ(table.count("button"), 0u); // same bucket, unequal keys
}

TEST(StringStorage, FormattingGrowsOnceAndFormatsAgain) {
    EXPECT_EQ(String::Format("%d-%s", 5, "x"), "5-x");
    String s("0123456789");
    // The counter is shared by all strings, so only the difference around the call tells anything.
    int64_t allocations = String::debugStatAllocations;
    s.AppendFormat("%s", std::string(100, 'z').c_str());
    EXPECT_EQ(String::debugStatAllocations - allocations, 1);
    EXPECT_EQ(s.getLength(), 110);
    EXPECT_EQ(s.getSubString(10, 3), "zzz");
    // Long results with several arguments exercise the second walk of the list.
    String many;
    // A va_list that has been read cannot be read again, so formatting a second time needs its own
    // copy. The 104 characters exceed the inline space and force that second run.
    many.AppendFormat("%s|%d|%s", std::string(50, 'a').c_str(), 42, std::string(50, 'b').c_str());
    EXPECT_EQ(many.getLength(), 50 + 1 + 2 + 1 + 50);
    EXPECT_EQ(many.getSubString(50, 4), "|42|");
}

TEST(StringStorage, NumberParsing) {
    // Numbers skip leading blanks and stop at the first other character, giving 0 if there is no
    // digit. As a bool the whole text must match, case aside, so "yes " with its blank is false.
    struct Case {
        const char* text;
        int asInt;
        bool asBool;
    } cases[] = {{" 42abc", 42, false}, {"abc", 0, false}, {"-7", -7, false}, {"YES", 0, true}, {"J", 0, true},
                 {"1", 1, true},        {"True", 0, true}, {"no", 0, false}, {"2", 2, false},  {"yes ", 0, false},
                 {"", 0, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(String(c.text).getAsInt(), c.asInt) << c.text;
        EXPECT_EQ(String(c.text).getAsBool(), c.asBool) << c.text;
    }
    // The minus sign is accepted and the value wraps to the largest 32-bit number.
    EXPECT_EQ(String("-1").getAsUInt(), 4294967295u);
    EXPECT_EQ(String("9000000000").getAsLLInt(), 9000000000LL);
    EXPECT_FLOAT_EQ(String("1.5").getAsFloat(), 1.5f);
    EXPECT_DOUBLE_EQ(String("2.25e1").getAsDouble(), 22.5);
}

TEST(StringStorage, ComparisonWithCStrings) {
    EXPECT_TRUE(String() == nullptr);
    EXPECT_TRUE(String("a") != "b");
    String s("hello");
    // Unlike strcmp, compare returns true on a match, and only the given number of characters
    // counts. The overload below takes an offset first.
    EXPECT_TRUE(s.compare("hel", 3));
    EXPECT_TRUE(s.compare(3, "lo", 2));
    EXPECT_FALSE(s.compare(4, "lo", 2)); // runs past the end
}

TEST(StringStorage, SelfAppendIsSafe) {
    String s(std::string(20, 'k').c_str());
    // Doubling 20 inline characters forces a move to the heap while the source is the very storage
    // being replaced, so the bytes must be taken before it changes.
    s.Append(s);
    EXPECT_EQ(s.getLength(), 40);
    s.Append(s.c_str() + 5, 10);
    EXPECT_EQ(s.getLength(), 50);
    // Source and target overlap in one buffer: the last 40 of 50 characters move to its front.
    s.setString(s.c_str() + 10);
    EXPECT_EQ(s.getLength(), 40);
}

} // namespace
