// The edit buffer of text-input sessions: the input is a program of edits,
// length limits, line-ending conversions and cursor questions on one
// buffer. Positions are often out of range and texts need not be UTF-8.
#include "FuzzSupport.h"

#include "s3eTextInputUtils.h"

#include <fuzzer/FuzzedDataProvider.h>

using s3eTextInput::s3eTextEditBuffer;

namespace {

// Runs after each step of the program, so a broken buffer is caught at the edit that broke it. A
// buffer with no storage is exempt from both checks, since it has no byte that could hold the
// terminator.
void CheckShape(const s3eTextEditBuffer& buffer) {
    fuzz::Check(buffer.getLength() <= buffer.getCapacity() || buffer.getCapacity() == 0,
                "the text is longer than its storage");
    if (buffer.getCapacity() > 0)
        fuzz::Check(buffer.getData()[buffer.getLength()] == 0, "the text is not terminated");
}

// A cursor may stand behind the last byte, so the length itself is a valid answer: for a text of 5
// bytes, 0 to 5 pass while -1 and 6 fail.
void CheckCursor(const s3eTextEditBuffer& buffer, int32 position, const char* what) {
    if (position < 0 || (uint64)position > buffer.getLength()) {
        // Printed before the check, because Check aborts with a fixed message and the two numbers
        // would be lost.
        std::fprintf(stderr, "%s answered %d for a text of %llu bytes\n", what, position,
                     (unsigned long long)buffer.getLength());
        fuzz::Check(false, "a cursor moved outside the text");
    }
}

// The position asked about may lie up to two bytes outside the text at either end; the answers
// checked here must still fall inside it.
void AskCursors(const s3eTextEditBuffer& buffer, int32 position) {
    CheckCursor(buffer, buffer.cursorAlignCodepointStart(position), "align start");
    CheckCursor(buffer, buffer.cursorAlignCodepointEnd(position), "align end");
    CheckCursor(buffer, buffer.cursorToNextLetter(position), "next letter");
    CheckCursor(buffer, buffer.cursorToPreviousLetter(position), "previous letter");
    CheckCursor(buffer, buffer.cursorToWordStart(position), "word start");
    CheckCursor(buffer, buffer.cursorToWordEnd(position), "word end");
    CheckCursor(buffer, buffer.cursorToLineStart(position), "line start");
    CheckCursor(buffer, buffer.cursorToLineEnd(position), "line end");
    // From here on the answers are dropped: these calls only have to survive the position.
    buffer.cursorAtLetterBoundary(position);
    int32 size = 0;
    buffer.getCodepointAfter(position, size);
    buffer.getCodepointBefore(position, size);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    s3eTextEditBuffer buffer;
    buffer.initialize();
    // An exhausted provider answers with the lowest value of a range, which would repeat case 0
    // with empty edits, so the loop ends with the input.
    for (int step = 0; step < 64 && input.remaining_bytes() > 0; ++step) {
        uint64 length = buffer.getLength();
        switch (input.ConsumeIntegralInRange<int>(0, 7)) {
        case 0:
        case 1: {
            // Start and end are drawn independently, so reversed ranges and ranges past the end
            // both occur: for a text of 3 bytes each is 0 to 7.
            uint64 start = input.ConsumeIntegralInRange<uint64>(0, length + 4);
            uint64 end = input.ConsumeIntegralInRange<uint64>(0, length + 4);
            std::string text = input.ConsumeRandomLengthString(256);
            uint64 inserted = 0;
            uint64 before = buffer.getLength();
            if (buffer.replace(start, end, text.data(), text.size(), &inserted)) {
                fuzz::Check(inserted <= text.size(), "more bytes inserted than given");
                // The replaced range can only take bytes away, so this is an upper bound: 10 bytes
                // with 4 inserted over 3 give 11, below the 14 allowed.
                fuzz::Check(buffer.getLength() <= before + inserted, "the text grew by more than was inserted");
            }
            break;
        }
        // A limit may fall below the length already held, and an edit can bring up to 256 bytes
        // against at most 64 allowed.
        case 2: buffer.setLengthLimit(input.ConsumeBool() ? s3eTextInput::kNoLengthLimit
                                                          : input.ConsumeIntegralInRange<uint64>(0, 64)); break;
        case 3: buffer.sanitizeLineEndingsInPlace(); break;
        case 4: AskCursors(buffer, input.ConsumeIntegralInRange<int32>(-2, (int32)length + 2)); break;
        case 5: {
            int32 position = input.ConsumeIntegralInRange<int32>(-2, (int32)length + 2);
            int32 count = input.ConsumeIntegralInRange<int32>(-8, 8);
            int32 moved = buffer.cursorAdvanceCodepoints(position, count);
            // Unlike the other cursor calls, this one may answer one place outside either end: for
            // a text of 5 bytes, -1 to 6 pass.
            fuzz::Check(moved >= -1 && (uint64)(moved + 1) <= length + 2, "advancing left the text");
            buffer.cursorCountCodepointsBetween(position, input.ConsumeIntegralInRange<int32>(-2, (int32)length + 2));
            break;
        }
        case 6: buffer.ensureBufferCapacity(input.ConsumeIntegralInRange<uint64>(0, 8192)); break;
        case 7:
            if (input.ConsumeBool())
                buffer.wipe();
            else {
                // The buffer is set up again at once, because CheckShape and the following steps
                // go on using it.
                buffer.deinitialize(input.ConsumeBool());
                buffer.initialize();
            }
            break;
        }
        CheckShape(buffer);
    }
    // The free conversion of a copy of what is left.
    std::string rest = input.ConsumeRemainingBytesAsString();
    uint64 restLength = rest.size();
    // The string itself is never resized, so its size remains the original length to compare with.
    s3eTextInput::sanitizeLineEndings(rest.data(), restLength);
    fuzz::Check(restLength <= rest.size(), "converting line endings made the text longer");
    return 0;
}
