// The edit buffer of text-input sessions: storage, replacement under a
// length limit, and cursor movement by code points, letters, words, lines.
#include "s3eTextInputUtils.h"

#include <stdlib.h>
#include <string.h>

#include <utf8proc.h>

#include "s3eDebug.h"

namespace s3eTextInput {

namespace {

// Text is UTF-8 bytes with a terminating zero, and positions are byte offsets. replace clamps the
// range, cuts the new text to the length limit, grows the block through ensureBufferCapacity and
// shifts the tail. Cursor movement decodes forward with decodeAt and backward with
// getCodepointBefore; both count invalid data as one byte, so loops progress. An allocated block
// holds m_Capacity + 1 bytes, the extra one for the terminator.
constexpr uint64 kInitialAllocation = 256;
// Letter boundaries before a position are found by walking forward from at
// most this many bytes back.
constexpr int32 kLookBehind = 100;

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool isWordCodepoint(int32 codepoint) {
    // Symbols count as part of a word, punctuation does not: '_' splits a word, '+' does not. Code
    // point 0, the decoders' answer for an invalid byte, is a control character and so separates.
    switch (utf8proc_category(codepoint)) {
    case UTF8PROC_CATEGORY_PC:
    case UTF8PROC_CATEGORY_PD:
    case UTF8PROC_CATEGORY_PS:
    case UTF8PROC_CATEGORY_PE:
    case UTF8PROC_CATEGORY_PI:
    case UTF8PROC_CATEGORY_PF:
    case UTF8PROC_CATEGORY_PO:
    case UTF8PROC_CATEGORY_ZS:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
    case UTF8PROC_CATEGORY_CC:
        return false;
    default:
        return true;
    }
}

// The longest prefix of `text` of at most `limit` bytes that does not end
// inside a UTF-8 sequence.
uint64 fitAtCodepointBoundary(const char* text, uint64 length, uint64 limit) {
    if (limit >= length) {
        return length;
    }
    uint64 n = limit;
    // text[n] is the first byte left out; a continuation byte there means the cut is inside a
    // sequence. For 'a' plus a two-byte letter and limit 2, n drops to 1.
    while (n > 0 && isContinuationByte(text[n])) {
        --n;
    }
    return n;
}

}  // namespace

s3eTextEditBuffer::~s3eTextEditBuffer() {
    deinitialize(true);
}

void s3eTextEditBuffer::initialize() {
    // An existing block keeps its text. If malloc fails, m_Data stays null and the next
    // ensureBufferCapacity call allocates.
    if (!m_Data) {
        m_Data = static_cast<char*>(malloc(kInitialAllocation));
        if (m_Data) {
            m_Data[0] = 0;
            m_Capacity = kInitialAllocation - 1;
            m_OwnsData = true;
            m_Length = 0;
        }
    }
    m_LengthLimit = kNoLengthLimit;
}

void s3eTextEditBuffer::deinitialize(bool release) {
    m_Length = 0;
    m_LengthLimit = kNoLengthLimit;
    // A block that is not owned is emptied but never freed.
    if (release && m_OwnsData) {
        free(m_Data);
        m_Data = nullptr;
        m_Capacity = 0;
        m_OwnsData = false;
    } else if (m_Data) {
        m_Data[0] = 0;
    }
}

namespace {
// volatile so that the stores are not dropped as dead.
void wipeBlock(char* data, uint64 size) {
    volatile char* p = data;
    for (uint64 i = 0; i < size; ++i) {
        p[i] = 0;
    }
}
} // namespace

void s3eTextEditBuffer::wipe() {
    if (m_Data) {
        // Covers the whole block, since deleted text can remain beyond the terminator.
        wipeBlock(m_Data, m_Capacity + 1);
    }
    m_Length = 0;
    m_LengthLimit = kNoLengthLimit;
}

bool s3eTextEditBuffer::ensureBufferCapacity(uint64 bytes) {
    if (m_Data && m_Capacity >= bytes) {
        return true;
    }
    // The next multiple of 1024 strictly above bytes, leaving room for the terminator: 1023 gives
    // 1024, 1024 gives 2048.
    uint64 allocation = (bytes & ~uint64(1023)) + 1024;
    // Never realloc: the text may be a password, and realloc would free the
    // old block with the text still in it. Copy, then clear and free it.
    char* grown = static_cast<char*>(malloc(allocation));
    if (!grown) {
        IwTrace(TEXT_INPUT_UTILS, ("Failed to grow text input buffer"));
        return false;
    }
    if (m_Data) {
        memcpy(grown, m_Data, m_Length + 1);
    } else {
        grown[0] = 0;
    }
    if (m_OwnsData && m_Data) {
        wipeBlock(m_Data, m_Capacity + 1);
        free(m_Data);
    }
    m_Data = grown;
    m_Capacity = allocation - 1;
    m_OwnsData = true;
    return true;
}

bool s3eTextEditBuffer::replace(uint64 start, uint64 end, const char* text, uint64 length, uint64* inserted) {
    if (inserted) {
        *inserted = 0;
    }
    if (!text) {
        length = 0;
    }
    // Clamping start first gives start <= end <= m_Length afterwards, so the unsigned subtractions
    // below cannot wrap.
    if (start > m_Length) {
        start = m_Length;
    }
    if (end < start) {
        end = start;
    }
    if (end > m_Length) {
        end = m_Length;
    }
    uint64 removed = end - start;
    uint64 kept = m_Length - removed;
    // A replacement no longer than the removed range skips the limit. With limit 10, length 9 and
    // 2 bytes replaced by 5, kept is 7 and room is 3, so at most 3 bytes go in.
    if (length > removed) {
        // Only as much of the new text as the limit leaves room for. A full
        // field keeps the text after the cursor and the text before it:
        // making room by dropping either would silently lose what the
        // player had typed, so the insertion is what gets cut.
        uint64 room = m_LengthLimit > kept ? m_LengthLimit - kept : 0;
        length = fitAtCodepointBoundary(text, length, room);
    }
    uint64 newLength = kept + length;
    if (!ensureBufferCapacity(newLength)) {
        return false;
    }
    // The tail must move before the new text is written over its place, and while m_Length is
    // still the old length.
    memmove(m_Data + start + length, m_Data + end, m_Length - end);
    if (length > 0) {
        memmove(m_Data + start, text, length);
    }
    m_Length = newLength;
    m_Data[m_Length] = 0;
    if (inserted) {
        *inserted = length;
    }
    return true;
}

bool s3eTextEditBuffer::sanitizeLineEndingsInPlace() {
    if (!m_Data) {
        return false;
    }
    return sanitizeLineEndings(m_Data, m_Length);
}

int32 s3eTextEditBuffer::clamp(int32 position) const {
    if (position < 0) {
        return 0;
    }
    if (uint64(position) > m_Length) {
        return int32(m_Length);
    }
    return position;
}

int32 s3eTextEditBuffer::decodeAt(int32 position, int32& size) const {
    utf8proc_int32_t codepoint = 0;
    utf8proc_ssize_t n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(m_Data + position),
                                          utf8proc_ssize_t(m_Length - uint64(position)), &codepoint);
    // Size 1 lets callers step over an invalid byte and find the next valid sequence.
    if (n <= 0) {
        size = 1;
        return 0;
    }
    size = int32(n);
    return codepoint;
}

int32 s3eTextEditBuffer::cursorAlignCodepointStart(int32 position) const {
    int32 p = clamp(position);
    while (p > 0 && uint64(p) < m_Length && isContinuationByte(m_Data[p])) {
        --p;
    }
    return p;
}

int32 s3eTextEditBuffer::cursorAlignCodepointEnd(int32 position) const {
    int32 p = clamp(position);
    while (uint64(p) < m_Length && isContinuationByte(m_Data[p])) {
        ++p;
    }
    return p;
}

// Letters are grapheme clusters: 'e' plus a two-byte combining accent moves from 0 to 3. At the
// end the position comes back unchanged, which callers take as no letter left.
int32 s3eTextEditBuffer::cursorToNextLetter(int32 position) const {
    int32 p = clamp(position);
    if (uint64(p) >= m_Length) {
        return p;
    }
    int32 size = 0;
    int32 previous = decodeAt(p, size);
    p += size;
    // Carried from pair to pair, as flags made of two regional indicators need more context than
    // their neighbours.
    utf8proc_int32_t state = 0;
    while (uint64(p) < m_Length) {
        int32 next = decodeAt(p, size);
        if (utf8proc_grapheme_break_stateful(previous, next, &state)) {
            return p;
        }
        previous = next;
        p += size;
    }
    return int32(m_Length);
}

int32 s3eTextEditBuffer::cursorToPreviousLetter(int32 position) const {
    int32 p = clamp(position);
    if (p < 1) {
        return 0;
    }
    // Clusters are found going forward, so for p = 250 the walk starts at 150 and keeps the last
    // boundary before p.
    int32 boundary = p > kLookBehind ? p - kLookBehind : 0;
    for (;;) {
        int32 next = cursorToNextLetter(boundary);
        if (next >= p || next == boundary) {
            return boundary;
        }
        boundary = next;
    }
}

bool s3eTextEditBuffer::cursorAtLetterBoundary(int32 position) const {
    int32 p = clamp(position);
    if (p == 0 || uint64(p) == m_Length) {
        return true;
    }
    // Landing exactly on p shows a boundary; stepping past it shows p inside a letter.
    int32 boundary = cursorToPreviousLetter(p);
    while (boundary < p) {
        int32 next = cursorToNextLetter(boundary);
        if (next == boundary) {
            break;
        }
        boundary = next;
    }
    return boundary == p;
}

// Steps by whole letters. Running out of text gives a value outside the valid positions: in 'abc'
// from 1, count 2 returns 3, count 5 returns 4 and count -2 returns -1.
int32 s3eTextEditBuffer::cursorAdvanceCodepoints(int32 position, int32 count) const {
    int32 p = clamp(position);
    for (; count > 0; --count) {
        int32 next = cursorToNextLetter(p);
        if (next == p) {
            return int32(m_Length) + 1;
        }
        p = next;
    }
    for (; count < 0; ++count) {
        int32 previous = cursorToPreviousLetter(p);
        if (previous == p) {
            return -1;
        }
        p = previous;
    }
    return p;
}

int32 s3eTextEditBuffer::cursorCountCodepointsBetween(int32 from, int32 to) const {
    int32 p = from > 0 ? from : 0;
    // A letter that starts before end is counted even if it reaches beyond it.
    int32 end = uint64(to) < m_Length && to >= 0 ? to : (to < 0 ? 0 : int32(m_Length));
    int32 count = 0;
    while (p < end) {
        int32 next = cursorToNextLetter(p);
        if (next == p) {
            break;
        }
        p = next;
        ++count;
    }
    return count;
}

int32 s3eTextEditBuffer::getCodepointAfter(int32 position, int32& size) const {
    if (position < 0 || uint64(position) >= m_Length) {
        return 0;
    }
    utf8proc_int32_t codepoint = 0;
    utf8proc_ssize_t n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(m_Data + position),
                                          utf8proc_ssize_t(m_Length - uint64(position)), &codepoint);
    if (n <= 0) {
        return 0;
    }
    size = int32(n);
    return codepoint;
}

int32 s3eTextEditBuffer::getCodepointBefore(int32 position, int32& size) const {
    int32 p = clamp(position);
    if (p == 0) {
        size = 0;
        return 0;
    }
    int32 start = p - 1;
    // A UTF-8 sequence has at most four bytes, so the search goes back no further.
    while (start > 0 && p - start < 4 && isContinuationByte(m_Data[start])) {
        --start;
    }
    int32 decodedSize = 0;
    int32 codepoint = decodeAt(start, decodedSize);
    if (start + decodedSize != p) {
        // Not a whole sequence ending here: one invalid byte.
        size = 1;
        return 0;
    }
    size = decodedSize;
    return codepoint;
}

int32 s3eTextEditBuffer::cursorToWordStart(int32 position) const {
    int32 p = clamp(position);
    int32 size = 0;
    // Separators go first, then the word: in 'ab, cd' position 4 moves to 2, then to 0.
    while (p > 0 && !isWordCodepoint(getCodepointBefore(p, size))) {
        p -= size;
    }
    while (p > 0 && isWordCodepoint(getCodepointBefore(p, size))) {
        p -= size;
    }
    return p;
}

int32 s3eTextEditBuffer::cursorToWordEnd(int32 position) const {
    int32 p = clamp(position);
    int32 size = 0;
    // The same order forwards: in 'ab, cd' position 2 moves to 4, then to 6.
    while (uint64(p) < m_Length && !isWordCodepoint(decodeAt(p, size))) {
        p += size;
    }
    while (uint64(p) < m_Length && isWordCodepoint(decodeAt(p, size))) {
        p += size;
    }
    return p;
}

int32 s3eTextEditBuffer::cursorToLineStart(int32 position) const {
    int32 p = clamp(position);
    int32 size = 0;
    // Stops just after the line break: in 'ab\ncd' position 4 gives 3.
    while (p > 0 && getCodepointBefore(p, size) != '\n') {
        p -= size;
    }
    return p;
}

int32 s3eTextEditBuffer::cursorToLineEnd(int32 position) const {
    int32 p = clamp(position);
    int32 size = 0;
    // Stops on the line break itself, which is not passed.
    while (uint64(p) < m_Length && decodeAt(p, size) != '\n') {
        p += size;
    }
    return p;
}

bool sanitizeLineEndings(char* text, uint64& length) {
    if (!text) {
        return false;
    }
    bool converted = false;
    uint64 out = 0;
    // Converts in place: out never overtakes in, because no step writes more than it reads.
    // 'a\r\nb' shrinks from 4 bytes to 3.
    for (uint64 in = 0; in < length; ++in) {
        unsigned char c = static_cast<unsigned char>(text[in]);
        if (c == '\r') {
            if (in + 1 < length && text[in + 1] == '\n') {
                ++in;
            }
            text[out++] = '\n';
            converted = true;
        } else if (c == 11 || c == 12) {
            text[out++] = '\n';
            converted = true;
        } else if (c == 0xC2 && in + 1 < length && static_cast<unsigned char>(text[in + 1]) == 0x85) {
            ++in;
            text[out++] = '\n';
            converted = true;
        } else {
            text[out++] = text[in];
        }
    }
    // Only shorter text needs a new terminator; at equal length the old one still stands.
    if (out != length) {
        text[out] = 0;
        length = out;
        converted = true;
    }
    return converted;
}

}  // namespace s3eTextInput
