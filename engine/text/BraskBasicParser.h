/*
 * Declares a view over characters held elsewhere and a parser that reads a text file piece by
 * piece into a buffer inside the object. A view pairs a pointer with a length and needs no
 * terminating zero. It does not keep its characters alive, so one that points into the parser's
 * buffer is good only until that buffer is filled again.
 */
#pragma once
// A text file read through a fixed 1024-byte window: lines, tokens,
// integers and literals without loading the whole file.
#include "BraskString.h"
#include "s3eFile.h"

#include <cstdint>

namespace Brask {

class StringView {
public:
    StringView() = default;
    StringView(const char* data, unsigned long length) : data(data), length(length) {}

    bool parseInt(int& value, unsigned long* consumed) const;
    bool indexOf(char c, unsigned long& index, unsigned long start) const;
    bool lastIndexOf(char c, unsigned long& index) const;
    StringView subview(unsigned long start, unsigned long end) const;
    bool startsWith(StringView prefix) const;
    bool operator==(StringView other) const;
    bool endsWith(StringView suffix) const;
    StringView trimStart() const;
    StringView trimEnd() const;
    static StringView chopLastWord(StringView& view);
    // Copies the characters, so the result outlives the buffer the view points into.
    String toString() const { return String(data, (int)length); }

    const char* data = nullptr;
    unsigned long length = 0;
};

class BasicParser {
public:
    static constexpr unsigned kWindow = 1024;

    explicit BasicParser(const char* path);
    ~BasicParser();
    // A copy would share the file handle while keeping its own position and buffer, so copying is
    // ruled out.
    BasicParser(const BasicParser&) = delete;
    BasicParser& operator=(const BasicParser&) = delete;

    bool requireBytes(unsigned count);
    bool hasMore();
    void skipWhiteSpace();
    bool skipNewLine();
    void skipWholeLine();
    String takeUntilWhitespaceFitBuffer(bool& complete);
    String takeUntilWhitespace();
    StringView readWholeLineInBuffer(unsigned& scanned);
    StringView readWholeLine();
    bool parseInt(int& value);
    bool takeLiteral(const char* literal);

    s3eFile* file = nullptr;
    char buffer[kWindow];
    uint32_t position = 0;
    uint32_t length = 0;
    bool endOfFile = false;
    bool autoSkipWhitespace = false;

private:
    void refill();
    void skipSpacesAcrossRefills();
};

} // namespace Brask
