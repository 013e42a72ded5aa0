// The UTF-8 edit buffer of a text-input session and the line-ending
// conversion of text that enters a session. Positions are byte offsets;
// a "letter" is a user-perceived character (an extended grapheme cluster).
#ifndef S3E_TEXT_INPUT_UTILS_H
#define S3E_TEXT_INPUT_UTILS_H

#include "s3eTypes.h"

namespace s3eTextInput {

// No length limit.
constexpr uint64 kNoLengthLimit = ~uint64(0);

class s3eTextEditBuffer {
public:
    s3eTextEditBuffer() = default;
    ~s3eTextEditBuffer();
    s3eTextEditBuffer(const s3eTextEditBuffer&) = delete;
    s3eTextEditBuffer& operator=(const s3eTextEditBuffer&) = delete;

    // Allocates the first 256 bytes when there is no storage yet and drops
    // the length limit.
    void initialize();
    // Empties the text; with `release` frees owned storage.
    void deinitialize(bool release);
    // Empties the text and overwrites the whole storage with zeros, for
    // text that must not linger in memory (passwords).
    void wipe();
    // Grows the storage (in steps of 1024 bytes) to hold `bytes` bytes of
    // text. False when the allocation fails; the buffer is then unchanged.
    bool ensureBufferCapacity(uint64 bytes);
    // Replaces bytes [start, end) by `length` bytes of `text` (null inserts
    // nothing). When the length limit leaves too little room, only the part
    // of the new text that fits is inserted, cut at a code-point boundary:
    // the text around the range is never dropped. `inserted` (when given)
    // receives the number of bytes inserted. False when the storage cannot
    // grow (nothing changes).
    bool replace(uint64 start, uint64 end, const char* text, uint64 length, uint64* inserted = nullptr);

    const char* getData() const { return m_Data ? m_Data : ""; }
    uint64 getLength() const { return m_Length; }
    uint64 getCapacity() const { return m_Capacity; }
    uint64 getLengthLimit() const { return m_LengthLimit; }
    void setLengthLimit(uint64 limit) { m_LengthLimit = limit; }
    // sanitizeLineEndings on the buffer's own text.
    bool sanitizeLineEndingsInPlace();

    // Cursor questions; positions are clamped to 0 ... length.
    int32 cursorAlignCodepointStart(int32 position) const;
    int32 cursorAlignCodepointEnd(int32 position) const;
    int32 cursorToNextLetter(int32 position) const;
    int32 cursorToPreviousLetter(int32 position) const;
    bool cursorAtLetterBoundary(int32 position) const;
    // Moves by `count` letters; length + 1 (forwards) or -1 (backwards) when
    // a step cannot be made.
    int32 cursorAdvanceCodepoints(int32 position, int32 count) const;
    int32 cursorCountCodepointsBetween(int32 from, int32 to) const;
    // The code point starting / ending at `position` and its size in bytes;
    // 0 when there is none to decode.
    int32 getCodepointAfter(int32 position, int32& size) const;
    int32 getCodepointBefore(int32 position, int32& size) const;
    int32 cursorToWordStart(int32 position) const;
    int32 cursorToWordEnd(int32 position) const;
    int32 cursorToLineStart(int32 position) const;
    int32 cursorToLineEnd(int32 position) const;

private:
    int32 clamp(int32 position) const;
    // Decodes the code point at `position`: an invalid byte is a one-byte
    // code point 0, so every step makes progress.
    int32 decodeAt(int32 position, int32& size) const;

    char* m_Data = nullptr;
    uint64 m_Length = 0;
    uint64 m_LengthLimit = kNoLengthLimit;
    uint64 m_Capacity = 0;
    bool m_OwnsData = false;
};

// Turns CR LF, lone CR, vertical tab, form feed and U+0085 into LF, in
// place. True when anything was converted.
bool sanitizeLineEndings(char* text, uint64& length);

}  // namespace s3eTextInput

#endif
