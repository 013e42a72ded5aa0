/*
 * Stores text as bytes in a 24-byte union that is read in two ways: as inline characters, or as a
 * pointer, a length and a capacity word. The last byte decides which view holds: its top bit marks
 * the heap form, and without that bit it holds 23 minus the length. Code that touches the storage
 * therefore asks isHeap() first, as getLength(), c_str() and capacity() do. Cursor searches share
 * one position per string, and const methods can move it. The hash specialisation at the end lets
 * strings be keys in the standard unordered containers.
 */
#pragma once
// The engine's byte string: up to 23 bytes inline, longer text on the heap,
// or a non-owning wrap of someone else's characters (copied on first write).
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Brask {

class String {
public:
    // The two alphabets differ in the symbols for 62 and 63: plus and slash in the first, minus
    // and underscore in the second, which a URL can carry unescaped.
    enum Base64Alphabet { BASE64_STANDARD = 0, BASE64_URL = 1 };

    static String empty;
    static int64_t debugStatAllocations;
    static int64_t debugStatDeallocations;
    // initSmall() adds one for each text it stores inline, so this counts copies made, not strings
    // alive.
    static int64_t debugStatSavedSmallAllocations;
    static int64_t debugStatSavedConstantAllocations;

    // Construction, lifetime and storage
    String();
    String(const char* s);
    // Short text is copied here, without a call: strings of keys and values
    // are made by the million when data is read.
    String(const char* s, int length) {
        // The storage is marked as an empty inline string before either path runs, so the tag byte
        // has a defined value when initLong() is entered. initSmall() replaces it with the final
        // tag.
        storage.bytes[23] = 23;
        // Null text, a zero or negative length and anything above 23 bytes take the long path, so
        // initSmall() can count on 1 to 23 bytes to read.
        if (s && length > 0 && length <= 23)
            initSmall(s, (size_t)length);
        else
            initLong(s, length);
    }
    String(const char* s, int start, int length);
    String(const String& other);
    // Must stay noexcept: std::vector moves its elements when it grows only if that cannot throw,
    // and otherwise copies each string.
    String(String&& other) noexcept;
    ~String();

    // The wrap refers to the caller's characters, so they have to outlive it.
    static String Wrap(const char* s);
    static String Wrap(const char* s, unsigned long length);

    int getLength() const {
        // Inline, the last byte counts unused room: "abc" stores 20, and 23 - 20 gives 3. The
        // 64-bit heap length is narrowed to int.
        return isHeap() ? (int)storage.heap.length : 23 - (int)(unsigned char)storage.bytes[23];
    }
    bool isEmpty() const { return getLength() == 0; }
    // For inline text the pointer leads into the String object itself, so it dies with the object
    // and does not follow the text when that is moved elsewhere.
    const char* c_str() const { return isHeap() ? storage.heap.pointer : storage.bytes; }
    char* str();
    char* str(unsigned long length) { return setLength(length); }
    char* setLength(unsigned long length);
    char* ensureLengthCapacity(unsigned long length);
    void reset();
    void setString(const char* s);
    void setString(const char* s, int length);

    // True for a heap-form string that does not own its characters.
    bool isWrapped() const { return isHeap() && capacity() == 0; }
    // On a little-endian machine the last byte is the high end of capacityWord, so kHeapFlag shows
    // up as its top bit. Inline tags run from 0 to 23 and leave that bit clear.
    bool isHeap() const { return ((unsigned char)storage.bytes[23] & 0x80) != 0; }
    // Size of the owned buffer (24 for the inline form, 0 when wrapped).
    unsigned long capacity() const { return isHeap() ? (unsigned long)(storage.heap.capacityWord & ~kHeapFlag) : 24; }

    // Assignment
    String& operator=(const String& other);
    String& operator=(String&& other) noexcept;
    String& operator=(const char* s);

    // Appending and formatting
    String& Append(const String& other);
    String& Append(const char* s, int length);
    String& Append(const char* s, unsigned long length);
    String& Append(const char* s) { return Append(s, -1); }
    // The parameter is a copy, so its address does not point into this string's buffer even when
    // the caller passes one of its own characters.
    String& Append(char c) { return Append(&c, 1); }
    static String Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // The format is argument 2 here but 1 in Format(), because the hidden object pointer of a
    // member function counts as the first argument.
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormatInternal(const char* format, va_list arguments);

    // Substrings and element access
    String getSubString(int position, int length) const;
    String getSubString(int position) const;
    char operator[](int index) const;

    // Comparison and hashing
    bool operator==(const String& other) const;
    bool operator!=(const String& other) const { return !(*this == other); }
    bool operator==(const char* s) const;
    bool operator!=(const char* s) const { return !(*this == s); }
    bool operator<(const String& other) const;
    bool compare(const char* s, int length) const;
    bool compare(int position, const char* s, int length) const;
    unsigned ComputeHash() const;
    static unsigned calculateHash(const char* s, int seed);

    // Conversion to numbers
    int getAsInt() const;
    unsigned getAsUInt() const;
    long long getAsLLInt() const;
    unsigned long long getAsULLInt() const;
    float getAsFloat() const;
    double getAsDouble() const;
    bool getAsBool() const;

    // Searching by position
    int indexOf(const char* text, unsigned long length, unsigned long start, bool caseSensitive) const;
    int indexOf(const String& text, unsigned long start = 0, bool caseSensitive = true) const;
    int lastIndexOf(const char* text, unsigned long length, unsigned long start, bool caseSensitive) const;
    int lastIndexOf(const String& text, unsigned long start = (unsigned long)-1, bool caseSensitive = true) const;
    bool charactersMatch(const char* text, unsigned long length, unsigned long position, bool caseSensitive) const;
    int find(char c) const;
    int rfind(char c) const;
    bool contains(char c) const;
    bool StartsWith(const char* prefix, bool caseSensitive = true) const;
    bool EndsWith(const char* suffix, bool caseSensitive = true) const;

    // Cursor search over the find index
    int findNext(const char* text, int length, bool caseSensitive) const;
    int findNext(const char* text, bool caseSensitive = true) const;
    int find(const char* text, bool caseSensitive = true) const;
    int findNext(char c, bool caseSensitive) const;
    // Const although it writes, since the cursor is mutable. Two searches that run by turns over
    // the same string object disturb each other's position.
    void findReset() const { findIndex = 0; }
    int stepFindIndex(int delta) const;
    int getFindIndex() const { return findIndex; }
    void setFindIndex(int index) const { findIndex = index; }

    // Replacing
    void replaceAtPos(const char* text, int length, int position);
    int replace(const char* find, const char* replacement, bool caseSensitive = true);
    void replaceAll(const char* find, const char* replacement, bool caseSensitive = true);
    void replace(char from, char to, bool caseSensitive = true);

    // Trimming and case
    char* TrimInternal(bool left, bool right);
    // The constness of the object picks the overload: a non-const string gets this one, which
    // returns a reference, while a const string gets the one that returns a new String.
    String& TrimLeft();
    String& TrimRight();
    String& Trim();
    char* trimLeftWhiteSpaces() { return TrimInternal(true, false); }
    char* trimRightWhiteSpaces() { return TrimInternal(false, true); }
    char* trimLeftAndRightWhiteSpaces() { return TrimInternal(true, true); }
    String TrimLeft() const;
    String TrimRight() const;
    String Trim() const;
    String& TrimRightNumbers();
    String TrimRightNumbers() const;
    String& toUpper();
    String& toLower();
    String GetWithFirstUpper() const;
    String GetWithFirstLower() const;

    // Classification
    bool IsOnlyNumber() const;
    bool IsOnlyAlpha() const;
    bool IsOnlyUpper() const;
    bool IsOnlyAlnumUpper() const;
    // These four tests compare plain ASCII ranges, so the locale has no influence and bytes of
    // multi-byte UTF-8 characters fail them all.
    static bool isNumber(char c) { return c >= '0' && c <= '9'; }
    static bool isAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
    static bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
    static bool isLower(char c) { return c >= 'a' && c <= 'z'; }

    // File names, splitting and joining
    bool splitFilename(String& name, String& extension);
    bool getFilenameExt(String& extension);
    std::vector<String> Explode(const String& separator) const;
    std::vector<String> Explode(char separator) const;
    static String Implode(char separator, const std::vector<String>& parts);

    // UTF-8
    int getLengthUTF8() const;
    String getSubStringUTF8(int start, int count) const;
    String getSubStringUTF8(int start) const;
    int codepointAt(unsigned long index) const;
    int codepointLength(unsigned long index) const;
    unsigned long nextCodepointIndex(unsigned long index) const;
    unsigned long alignToCodepointIndex(unsigned long index) const;
    String& toUpperUTF8(bool upper);
    // The flag is inverted, not ignored: passing false turns the text to upper case.
    String& toLowerUTF8(bool lower) { return toUpperUTF8(!lower); }
    String GetWithFirstUpperUTF8() const;
    String GetWithFirstLowerUTF8() const;

    // HTML
    bool containsSpecialCharacters() const { return contains('&'); }
    String& escapeHTML();
    static String escapeHTML(const char* text);
    void replaceHTMLCodes();

    // URL, hexadecimal, Base64, digest
    String& URLEncode(const char* keep);
    static String URLEncodeStatic(const char* text, const char* keep);
    void hexEncode();
    void hexEncode(const char* data, int length);
    void hexDecode();
    static int getValueFromHexDigit(char c);
    String Base64Encode(Base64Alphabet alphabet) const;
    String Base64Decode(Base64Alphabet alphabet) const;
    String GetMD5() const;

    // Pattern checks
    bool REMatch(const char* pattern) const;
    bool RESearch(const char* pattern) const;
    bool LoginMatch() const;
    bool ProfileMatch() const;
    bool EmailMatch() const;

    // Internal storage steps
    void setSmallBuffer(unsigned long length);
    void setBigBuffer(char* buffer, unsigned long capacity, unsigned long length);
    void releaseBigBuffer();

private:
    static constexpr uint64_t kHeapFlag = 0x8000000000000000ull;
    struct Heap {
        char* pointer;
        uint64_t length;
        // The top bit is the heap flag and the other 63 bits are the buffer size. A size of zero
        // marks a wrap.
        uint64_t capacityWord;
    };
    // Both views cover the same 24 bytes, so writing a heap field overwrites inline text. Inline
    // characters that are still needed have to be copied out first.
    union Storage {
        char bytes[24];
        Heap heap;
    } storage;
    // A byte position, not a code point count. Methods that rewrite the text set it back to 0,
    // because the old position may lie elsewhere in the new text.
    mutable int32_t findIndex = 0;

    void initFrom(const char* s, int length);
    void initLong(const char* s, int length);
    // Copies 1 to 23 bytes with a few word moves that stay inside the text.
    void initSmall(const char* s, size_t length) {
        char* to = storage.bytes;
        // The word copies may overlap. For 19 bytes they cover 0 to 7, 8 to 15 and 11 to 18; for
        // 10 bytes the first and last cover 0 to 7 and 2 to 9.
        if (length >= 8) {
            uint64_t first, middle, last;
            __builtin_memcpy(&first, s, 8);
            // Below 16 bytes the middle word repeats the first, as a read at offset 8 would run
            // past the end of the text.
            __builtin_memcpy(&middle, s + (length >= 16 ? 8 : 0), 8);
            __builtin_memcpy(&last, s + length - 8, 8);
            __builtin_memcpy(to, &first, 8);
            __builtin_memcpy(to + (length >= 16 ? 8 : 0), &middle, 8);
            __builtin_memcpy(to + length - 8, &last, 8);
        } else if (length >= 4) {
            uint32_t first, last;
            __builtin_memcpy(&first, s, 4);
            __builtin_memcpy(&last, s + length - 4, 4);
            __builtin_memcpy(to, &first, 4);
            __builtin_memcpy(to + length - 4, &last, 4);
        } else {
            to[0] = s[0];
            // One to three bytes need no further branch: length 1 writes index 0 three times,
            // length 2 writes 0, 1, 1 and length 3 writes 0, 1, 2.
            to[length / 2] = s[length / 2];
            to[length - 1] = s[length - 1];
        }
        to[length] = 0;
        // At length 23 the terminator and the tag share this byte, and both are 0, so the text
        // stays terminated.
        storage.bytes[23] = (char)(23 - length);
        ++debugStatSavedSmallAllocations;
    }
    void setLengthRaw(unsigned long length);
    char* data() { return isHeap() ? storage.heap.pointer : storage.bytes; }
    bool ownsHeap() const { return isHeap() && capacity() != 0; }
    void adopt(String& other);
};

// The left side is taken by value, so a temporary can be moved in and a chain of additions can go
// on using its buffer.
String operator+(String left, const String& right);

extern const char String_b64_table[65];
extern const char String_b64url_table[65];
extern const char* const LoginReg;
extern const char* const ProfileReg;

struct HtmlEscape {
    char character;
    const char* replacement;
    // Length of the replacement without its terminator, so 5 for the ampersand's entry.
    int length;
};
extern const HtmlEscape htmlEscapes[5];

} // namespace Brask

template <>
struct std::hash<Brask::String> {
    size_t operator()(const Brask::String& s) const noexcept {
        // No length is passed, so the hash has to rely on the terminator. The fixed seed gives
        // equal texts equal hashes.
        return Brask::String::calculateHash(s.c_str(), 5381);
    }
};
