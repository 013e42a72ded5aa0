/*
 * Checks the buffer that text input edits: replacing ranges under a length limit, growing its
 * storage, and moving a cursor by letter, word and line. Positions and limits are byte offsets
 * into UTF-8 text, while a letter is a grapheme cluster that may span several code points. Most
 * tests load a text through the fixture and compare offsets worked out by hand. The last one
 * checks the line-ending conversion, which works on plain memory without a buffer object.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "s3eTextInputUtils.h"

using s3eTextInput::s3eTextEditBuffer;

namespace {

class EditBuffer : public ::testing::Test {
protected:
    // Relies on initialize() dropping the length limit of the previous case. Otherwise "abcdef"
    // could not be loaded after a case whose limit was 5.
    void load(const std::string& text) {
        buffer.initialize();
        buffer.replace(0, buffer.getLength(), text.data(), text.size());
    }
    std::string text() const { return std::string(buffer.getData(), buffer.getLength()); }
    s3eTextEditBuffer buffer;
};

// "e" followed by a combining acute accent (three bytes, one letter).
const std::string kCombined = "e\xCC\x81";
// A thumbs-up with a skin-tone modifier: two code points, eight bytes.
const std::string kEmoji = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";

TEST_F(EditBuffer, ReplaceUnderLengthLimit) {
    // The limit applies to the length after the range is removed. In "abcde" with 1 to 3 replaced,
    // three bytes remain, so a limit of 5 leaves room for two and "XYZ" is cut to "XY". Text
    // already over the limit is not trimmed; it just takes no more.
    struct Case {
        const char* initial;
        uint64 start, end;
        const char* insert;
        uint64 limit;
        const char* expected;
        uint64 inserted;
    } cases[] = {
        {"abc", 3, 3, "defg", 5, "abcde", 2},
        {"abc", 3, 3, "defg", 4, "abcd", 1},
        {"abc", 3, 3, "defg", s3eTextInput::kNoLengthLimit, "abcdefg", 4},
        // A full field keeps what follows the cursor; nothing is inserted.
        {"abcde", 2, 2, "X", 5, "abcde", 0},
        {"abcdef", 0, 0, "XY", 5, "abcdef", 0},
        {"abcdef", 3, 3, "XY", 4, "abcdef", 0},
        // Replacing a range frees its room first.
        {"abcde", 1, 3, "XYZ", 5, "aXYde", 2},
        // Shrinking never looks at the limit.
        {"abcdef", 1, 5, "Z", 2, "aZf", 1},
        // Clamped positions.
        {"abc", 9, 1, "Z", s3eTextInput::kNoLengthLimit, "abcZ", 1},
    };
    for (const Case& c : cases) {
        load(c.initial);
        buffer.setLengthLimit(c.limit);
        // A value no case expects, so a count that was not written is noticed.
        uint64 inserted = 99;
        ASSERT_TRUE(buffer.replace(c.start, c.end, c.insert, strlen(c.insert), &inserted));
        EXPECT_EQ(c.expected, text()) << c.initial << " + " << c.insert;
        EXPECT_EQ(c.inserted, inserted) << c.initial << " + " << c.insert;
        // The byte after the text must be zero, because callers use getData() as a C string.
        EXPECT_EQ(0, buffer.getData()[buffer.getLength()]);
    }
}

TEST_F(EditBuffer, LimitNeverSplitsACodePoint) {
    load("ab");
    buffer.setLengthLimit(4);
    uint64 inserted = 0;
    // "é" is two bytes, "€" three: only the "é" fits.
    ASSERT_TRUE(buffer.replace(2, 2, "\xC3\xA9\xE2\x82\xAC", 5, &inserted));
    EXPECT_EQ("ab\xC3\xA9", text());
    EXPECT_EQ(2u, inserted);
    // One byte of room is left and the sign needs three, so nothing goes in although the limit is
    // not reached.
    load("abc");
    buffer.setLengthLimit(4);
    ASSERT_TRUE(buffer.replace(3, 3, "\xE2\x82\xAC", 3, &inserted));
    EXPECT_EQ("abc", text()) << "half a euro sign is never stored";
}

TEST_F(EditBuffer, GrowsInSteps) {
    buffer.initialize();
    // The capacity leaves out the terminator: 255 usable bytes in 256.
    EXPECT_EQ(255u, buffer.getCapacity());
    std::string big(300, 'x');
    ASSERT_TRUE(buffer.replace(0, 0, big.data(), big.size()));
    EXPECT_EQ(1023u, buffer.getCapacity());
    EXPECT_EQ(big, text());
    // Asks for one byte more than the 1023 available, so the storage must grow again.
    ASSERT_TRUE(buffer.ensureBufferCapacity(1024));
    EXPECT_EQ(2047u, buffer.getCapacity());
    buffer.deinitialize(false);
    EXPECT_EQ(0u, buffer.getLength());
    EXPECT_EQ(2047u, buffer.getCapacity()) << "storage stays between sessions";
}

TEST_F(EditBuffer, LettersAreGraphemeClusters) {
    load("a" + kCombined + kEmoji + "b");
    // The accented e takes 3 bytes (1 to 4) and the emoji with its modifier 8 (4 to 12); "b" ends
    // at 13.
    const int32 afterA = 1, afterE = 4, afterEmoji = 12, end = 13;
    EXPECT_EQ(afterE, buffer.cursorToNextLetter(afterA));
    EXPECT_EQ(afterEmoji, buffer.cursorToNextLetter(afterE));
    EXPECT_EQ(afterE, buffer.cursorToPreviousLetter(afterEmoji));
    EXPECT_EQ(afterA, buffer.cursorToPreviousLetter(afterE));
    EXPECT_EQ(end, buffer.cursorToNextLetter(end));
    EXPECT_EQ(0, buffer.cursorToPreviousLetter(0));
    EXPECT_TRUE(buffer.cursorAtLetterBoundary(afterE));
    EXPECT_FALSE(buffer.cursorAtLetterBoundary(2)) << "between e and its accent";
    EXPECT_FALSE(buffer.cursorAtLetterBoundary(8)) << "between the emoji and its modifier";
    // Despite its name the call counts letters: the text has six code points but four letters. The
    // end of 100 is clamped to the length.
    EXPECT_EQ(4, buffer.cursorCountCodepointsBetween(0, 100));
    EXPECT_EQ(2, buffer.cursorCountCodepointsBetween(afterA, afterEmoji));
    // Aligning, unlike the moves above, works on single code points: offset 3 lies inside the
    // accent, which covers 2 to 4.
    EXPECT_EQ(2, buffer.cursorAlignCodepointStart(3)) << "the accent starts at 2";
    EXPECT_EQ(4, buffer.cursorAlignCodepointEnd(3));
}

TEST_F(EditBuffer, AdvanceByLetters) {
    load("abc");
    // Steps are letters too. Running off either end gives a position outside the text, length + 1
    // or -1, instead of stopping at the edge.
    EXPECT_EQ(3, buffer.cursorAdvanceCodepoints(0, 3));
    EXPECT_EQ(4, buffer.cursorAdvanceCodepoints(3, 1)) << "length + 1 past the end";
    EXPECT_EQ(-1, buffer.cursorAdvanceCodepoints(0, -1));
    EXPECT_EQ(1, buffer.cursorAdvanceCodepoints(3, -2));
    EXPECT_EQ(2, buffer.cursorAdvanceCodepoints(2, 0));
}

TEST_F(EditBuffer, PreviousLetterLooksBackAtMostAHundredBytes) {
    load(std::string(400, 'q'));
    EXPECT_EQ(249, buffer.cursorToPreviousLetter(250));
    load(std::string(150, 'q') + kCombined);
    EXPECT_EQ(150, buffer.cursorToPreviousLetter(153));
    // One letter of 121 bytes: the walk starts 100 bytes back, inside the
    // letter (byte 20 is the second byte of an accent), and that byte
    // counts as a letter of its own.
    std::string accents = "e";
    // One byte for the "e" and 60 accents of two bytes make 121. Accents start at odd offsets, so
    // byte 20 ends the one that began at 19.
    for (int i = 0; i < 60; ++i)
        accents += "\xCC\x81";
    load(accents);
    EXPECT_EQ(21, buffer.cursorToPreviousLetter(120));
}

TEST_F(EditBuffer, CodePointsAroundAPosition) {
    load("a\xC3\xA9\xE2\x82\xAC");
    int32 size = 0;
    // The letters start at 0, 1 and 3, and the text ends at 6.
    EXPECT_EQ(0xE9, buffer.getCodepointAfter(1, size));
    EXPECT_EQ(2, size);
    EXPECT_EQ(0x20AC, buffer.getCodepointBefore(6, size));
    EXPECT_EQ(3, size);
    // Position 2 splits the two-byte letter, so the byte before it is no whole code point: the
    // answer is 0 with size 1, which still lets a caller step on.
    EXPECT_EQ(0, buffer.getCodepointBefore(2, size)) << "inside a sequence";
    EXPECT_EQ(1, size);
}

TEST_F(EditBuffer, InvalidBytesAreOneByteLetters) {
    load("a\xFF\x80z");
    // Both bad bytes count singly, so the four bytes make four letters and a cursor always moves
    // forward.
    EXPECT_EQ(2, buffer.cursorToNextLetter(1));
    EXPECT_EQ(3, buffer.cursorToNextLetter(2));
    EXPECT_EQ(4, buffer.cursorAdvanceCodepoints(0, 4));
    EXPECT_EQ(3, buffer.cursorToWordStart(4)) << "invalid bytes separate words";
}

TEST_F(EditBuffer, WordsAndLines) {
    load("hello, world");
    // "world" covers 7 to 12. From 7 the search backwards first skips the space and the comma and
    // then takes the whole of "hello"; the search forwards from 5 skips them likewise.
    EXPECT_EQ(7, buffer.cursorToWordStart(12));
    EXPECT_EQ(0, buffer.cursorToWordStart(7));
    EXPECT_EQ(5, buffer.cursorToWordEnd(0));
    EXPECT_EQ(12, buffer.cursorToWordEnd(5));
    load("ab\ncd");
    EXPECT_EQ(3, buffer.cursorToLineStart(5));
    // A line ends before its break, so position 2 still belongs to the first line and the second
    // starts at 3.
    EXPECT_EQ(2, buffer.cursorToLineEnd(0));
    EXPECT_EQ(0, buffer.cursorToLineStart(2));
    EXPECT_EQ(5, buffer.cursorToLineEnd(3));
}

TEST(LineEndings, AreConverted) {
    // A carriage return with a line feed is one break, while a lone one is a break of its own, so
    // the last case yields two. The literal with \x85 is split because the "b" after it would be
    // read as another hex digit.
    struct Case {
        std::string in;
        std::string out;
        bool changed;
    } cases[] = {
        {"ab\r\ncd", "ab\ncd", true},
        {"ab\rcd", "ab\ncd", true},
        {"a\vb\fc", "a\nb\nc", true},
        {"a\xC2\x85" "b", "a\nb", true},
        {"plain\ntext", "plain\ntext", false},
        {"\r\r\n", "\n\n", true},
    };
    for (const Case& c : cases) {
        // The conversion works in place and lowers the length, as from 6 to 5 in the first case,
        // so it needs a copy, and the result must be read by that length.
        std::string text = c.in;
        uint64 length = text.size();
        EXPECT_EQ(c.changed, s3eTextInput::sanitizeLineEndings(text.data(), length)) << c.in;
        EXPECT_EQ(c.out, std::string(text.data(), length));
    }
}

}  // namespace
