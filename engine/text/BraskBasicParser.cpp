/*
 * Reads text from a file through a fixed window and hands it out as lines, tokens, integers and
 * literals, next to a non-owning view for slicing text in memory. The reading methods consume
 * bytes by advancing position; when they run short, refill moves the unread bytes to the front and
 * reads more behind them. A refill therefore invalidates indices into the buffer and views
 * returned by readWholeLine, so a line must be used or copied before the next parser call. Where
 * autoSkipWhitespace is honoured, blanks are skipped before a read, and line ends do not count as
 * blanks.
 */
#include "BraskBasicParser.h"

#include <cstring>

namespace Brask {

static inline bool isParserSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
static inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// ------------------------------------------------------------ StringView

bool StringView::parseInt(int& value, unsigned long* consumed) const {
    value = 0;
    if (consumed)
        *consumed = 0;
    if (length == 0)
        return false;
    char first = data[0];
    if (first != '+' && first != '-' && !isDigit(first))
        return false;
    bool negative = first == '-';
    unsigned long i = (first == '+' || first == '-') ? 1 : 0;
    unsigned long digitsStart = i;
    long long magnitude = 0;
    // The negative range reaches one further, so "-2147483648" is accepted and "2147483648" is
    // not. Testing after each digit keeps magnitude far below the range of long long, however many
    // digits follow.
    long long limit = negative ? 2147483648LL : 2147483647LL;
    for (; i < length && isDigit(data[i]); ++i) {
        magnitude = magnitude * 10 + (data[i] - '0');
        if (magnitude > limit)
            return false;
    }
    if (i == digitsStart)
        return false;
    // Text after the number is an error unless the caller asks where the number ended: "12ab"
    // fails without `consumed`, and gives 12 with 2 consumed.
    if (i < length && !consumed)
        return false;
    value = (int)(negative ? -magnitude : magnitude);
    if (consumed)
        *consumed = i;
    return true;
}

bool StringView::indexOf(char c, unsigned long& index, unsigned long start) const {
    for (unsigned long i = start; i < length; ++i)
        if (data[i] == c) {
            index = i;
            return true;
        }
    return false;
}

bool StringView::lastIndexOf(char c, unsigned long& index) const {
    for (unsigned long i = length; i > 0; --i)
        if (data[i - 1] == c) {
            index = i - 1;
            return true;
        }
    return false;
}

// Out-of-range bounds are clamped, not refused: on five characters, (3, 9) gives the last two and
// (4, 2) gives an empty view.
StringView StringView::subview(unsigned long start, unsigned long end) const {
    unsigned long s = start < length ? start : length;
    unsigned long e = end > s ? end : s;
    if (e > length)
        e = length;
    return StringView(data ? data + s : nullptr, e - s);
}

bool StringView::startsWith(StringView prefix) const {
    return length >= prefix.length && (prefix.length == 0 || std::memcmp(data, prefix.data, prefix.length) == 0);
}

bool StringView::operator==(StringView other) const {
    return length == other.length && (length == 0 || std::memcmp(data, other.data, length) == 0);
}

bool StringView::endsWith(StringView suffix) const {
    return length >= suffix.length &&
           (suffix.length == 0 || std::memcmp(data + length - suffix.length, suffix.data, suffix.length) == 0);
}

StringView StringView::trimStart() const {
    unsigned long i = 0;
    while (i < length && isParserSpace(data[i]))
        ++i;
    return StringView(data + i, length - i);
}

StringView StringView::trimEnd() const {
    unsigned long n = length;
    while (n > 0 && isParserSpace(data[n - 1]))
        --n;
    return StringView(data, n);
}

// Splits at the last ' ' and shortens `view` to the text before it, without trailing blanks: "a b
// c" returns "c" and leaves "a b". A trailing space gives an empty word; without a space the whole
// view is the word.
StringView StringView::chopLastWord(StringView& view) {
    unsigned long k;
    if (!view.lastIndexOf(' ', k)) {
        StringView word = view;
        view = StringView(view.data, 0);
        return word;
    }
    StringView word(view.data + k + 1, view.length - k - 1);
    view = StringView(view.data, k).trimEnd();
    return word;
}

// ----------------------------------------------------------- BasicParser

BasicParser::BasicParser(const char* path) {
    std::memset(buffer, 0, sizeof buffer);
    // With a null handle the first refill sets endOfFile and the input reads as empty.
    file = path ? s3eFileOpen(path, "rb") : nullptr;
}

BasicParser::~BasicParser() {
    if (file)
        s3eFileClose(file);
}

void BasicParser::refill() {
    if (endOfFile)
        return;
    uint32_t unconsumed = length - position;
    std::memmove(buffer, buffer + position, unconsumed);
    position = 0;
    length = unconsumed;
    uint32_t wanted = kWindow - length;
    uint32_t got = file && wanted ? s3eFileRead(buffer + length, 1, wanted, file) : 0;
    // A short read marks the end. A window already full wants 0 bytes and gets 0, which does not
    // count as the end.
    if (got < wanted || !file)
        endOfFile = true;
    length += got;
}

bool BasicParser::requireBytes(unsigned count) {
    if (count > kWindow)
        return false;
    if (length - position >= count)
        return true;
    if (!endOfFile)
        refill();
    return length - position >= count;
}

void BasicParser::skipSpacesAcrossRefills() {
    for (;;) {
        while (position < length && isParserSpace(buffer[position]))
            ++position;
        if (position < length || endOfFile)
            return;
        refill();
    }
}

void BasicParser::skipWhiteSpace() { skipSpacesAcrossRefills(); }

bool BasicParser::hasMore() {
    if (autoSkipWhitespace)
        skipSpacesAcrossRefills();
    if (position >= length && !endOfFile)
        refill();
    return position < length;
}

bool BasicParser::skipNewLine() {
    if (autoSkipWhitespace)
        skipSpacesAcrossRefills();
    if (length - position < 2 && !endOfFile)
        refill();
    // The end of input counts as a line end, so a last line needs no newline.
    if (position >= length)
        return true;
    if (buffer[position] == '\n') {
        ++position;
        return true;
    }
    if (buffer[position] == '\r') {
        ++position;
        if (position >= length && !endOfFile)
            refill();
        if (position < length && buffer[position] == '\n')
            ++position;
        return true;
    }
    return false;
}

void BasicParser::skipWholeLine() {
    for (;;) {
        while (position < length) {
            char c = buffer[position++];
            if (c == '\n')
                return;
            if (c == '\r') {
                // The '\n' of a "\r\n" pair may lie beyond the window; missed here, it would be
                // taken for an empty line next.
                if (position >= length && !endOfFile)
                    refill();
                if (position < length && buffer[position] == '\n')
                    ++position;
                return;
            }
        }
        if (endOfFile)
            return;
        refill();
    }
}

// Takes the bytes up to a blank or line end, which stays unread. If the window ends first, it
// hands over what it has and clears `complete`, and takeUntilWhitespace appends the next piece
// after a refill.
String BasicParser::takeUntilWhitespaceFitBuffer(bool& complete) {
    complete = true;
    uint32_t scan = position;
    for (;;) {
        for (; scan < length; ++scan) {
            char c = buffer[scan];
            if (isParserSpace(c) || c == '\n' || c == '\r') {
                String token(buffer + position, (int)(scan - position));
                position = scan;
                return token;
            }
        }
        if (length < kWindow && !endOfFile) {
            uint32_t before = length - position;
            refill();
            scan = position + before;
            if (length - position > before)
                continue;
        }
        break;
    }
    String token(buffer + position, (int)(length - position));
    position = length;
    if (!endOfFile)
        complete = false;
    return token;
}

String BasicParser::takeUntilWhitespace() {
    if (autoSkipWhitespace)
        skipSpacesAcrossRefills();
    String token;
    bool complete = false;
    while (!complete) {
        token.Append(takeUntilWhitespaceFitBuffer(complete));
        if (!complete && !endOfFile)
            refill();
    }
    return token;
}

// `scanned` counts bytes already known to hold no line end, so a second call after a refill goes
// on from there. A null view means no end was found; an empty line has non-null data.
StringView BasicParser::readWholeLineInBuffer(unsigned& scanned) {
    for (uint32_t i = position + scanned; i < length; ++i, ++scanned) {
        char c = buffer[i];
        if (c == '\n') {
            StringView line(buffer + position, i - position);
            position = i + 1;
            return line;
        }
        if (c == '\r') {
            if (i + 1 >= length && !endOfFile) {
                uint32_t offset = i - position;
                refill();
                i = position + offset;
            }
            StringView line(buffer + position, i - position);
            position = i + 1;
            if (position < length && buffer[position] == '\n')
                ++position;
            return line;
        }
    }
    return StringView(nullptr, 0);
}

StringView BasicParser::readWholeLine() {
    unsigned scanned = 0;
    StringView line = readWholeLineInBuffer(scanned);
    if (line.data)
        return line;
    // A line that fills the whole window cannot grow further, so it is returned in pieces;
    // following calls give the remainder.
    if (scanned + 1 > kWindow) {
        StringView piece(buffer + position, scanned);
        position += scanned;
        return piece;
    }
    if (length - position < scanned + 1) {
        if (!endOfFile)
            refill();
        if (length - position < scanned + 1 || endOfFile) {
            if (length - position < scanned + 1) {
                // No further bytes came: this is the last line without a line end, or an empty
                // view at the end of input.
                StringView rest(buffer + position, length - position);
                position = length;
                return rest;
            }
        }
    }
    line = readWholeLineInBuffer(scanned);
    if (line.data)
        return line;
    StringView piece(buffer + position, scanned);
    position += scanned;
    return piece;
}

bool BasicParser::parseInt(int& value) {
    if (autoSkipWhitespace)
        skipSpacesAcrossRefills();
    value = 0;
    if (position >= length && !endOfFile)
        refill();
    if (position >= length)
        return false;
    char first = buffer[position];
    if (first != '+' && first != '-' && !isDigit(first))
        return false;
    bool negative = first == '-';
    uint32_t i = position + ((first == '+' || first == '-') ? 1 : 0);
    // Kept relative to position, as refill moves both: for "-42" it is 1 and the loop ends at
    // distance 3. An equal distance at the end means no digits followed the sign.
    uint32_t digitsStart = i - position;
    long long magnitude = 0;
    long long limit = negative ? 2147483648LL : 2147483647LL;
    for (;;) {
        if (i >= length) {
            if (endOfFile || length - position >= kWindow)
                break;
            uint32_t offset = i - position;
            refill();
            i = position + offset;
            if (i >= length)
                break;
        }
        if (!isDigit(buffer[i]))
            break;
        magnitude = magnitude * 10 + (buffer[i] - '0');
        if (magnitude > limit)
            return false;
        ++i;
    }
    if (i - position == digitsStart)
        return false;
    value = (int)(negative ? -magnitude : magnitude);
    // Moved only on success, so a refused number stays unread from its sign on. Text right after
    // the digits is accepted: "12ab" gives 12 and leaves "ab".
    position = i;
    return true;
}

// Consumes the literal whole or not at all, apart from blanks skipped before it. What follows is
// not checked, so "true" also matches the start of "trueish".
bool BasicParser::takeLiteral(const char* literal) {
    if (autoSkipWhitespace)
        skipSpacesAcrossRefills();
    size_t n = std::strlen(literal);
    if (n > kWindow)
        return false;
    if (!requireBytes((unsigned)n))
        return false;
    if (std::memcmp(buffer + position, literal, n) != 0)
        return false;
    position += (uint32_t)n;
    return true;
}

} // namespace Brask
