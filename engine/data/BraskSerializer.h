/*
 * Lets one routine both save and load an object: it hands each value by reference to a formatter,
 * and a writing flag decides whether that value is source or target. A Serializer record carries
 * the formatter and the flag through the calls. The raw formatters share their encoding in one
 * base and differ in storage, either a bit-packed buffer or a byte stream. Raw output holds no
 * names or type marks, so the reader must transfer the same types in the same order as the writer
 * did.
 */
#pragma once
// One Serialize operation per class both writes and reads; the formatter
// turns each value into bytes. The bit-stream and byte formatters store
// values as their little-endian bytes with nothing between them.
#include "BraskRefCount.h"
#include "BraskString.h"

#include <cstring>
#include <ios>
#include <sstream>
#include <string>

namespace Brask {

class Config;

using SerializationResult = int;
// Success is zero, so callers chain steps as if ((r = step())) and stop at the first failure.
// FORMATTER_ERROR reports a failed transfer or seek, INVALID_DATA a size outside its limits.
enum : int {
    SERIALIZATION_OK = 0,
    SERIALIZATION_FORMATTER_ERROR = 1,
    SERIALIZATION_INVALID_DATA = 2,
};

// Largest count or length any helper accepts (16 MiB).
constexpr int kSerializationMaxSize = 16777216;

inline SerializationResult IsValidSize(int size, int min, int max) {
    return (size >= min && size <= max) ? SERIALIZATION_OK : SERIALIZATION_INVALID_DATA;
}

// Implementations decide what a value and a structural mark look like in storage. The String
// helper shows the nesting when writing: OpenMapping, OpenSection, Transfer, CloseSection,
// DelimMapping, the next section, and CloseMapping at the end.
class SerializationFormatter {
public:
    virtual ~SerializationFormatter() = default;
    // The non-const references bind only to exactly the named type, so the variable's declared
    // type picks the overload and with it the stored width. A constant or an expression must first
    // go into a variable.
    virtual SerializationResult Transfer(bool& value, bool writing) = 0;
    virtual SerializationResult Transfer(char& value, bool writing) = 0;
    virtual SerializationResult Transfer(unsigned char& value, bool writing) = 0;
    virtual SerializationResult Transfer(short& value, bool writing) = 0;
    virtual SerializationResult Transfer(unsigned short& value, bool writing) = 0;
    virtual SerializationResult Transfer(int& value, bool writing) = 0;
    virtual SerializationResult Transfer(unsigned int& value, bool writing) = 0;
    virtual SerializationResult Transfer(long& value, bool writing) = 0;
    virtual SerializationResult Transfer(unsigned long& value, bool writing) = 0;
    virtual SerializationResult Transfer(long long& value, bool writing) = 0;
    virtual SerializationResult Transfer(unsigned long long& value, bool writing) = 0;
    virtual SerializationResult Transfer(float& value, bool writing) = 0;
    virtual SerializationResult Transfer(double& value, bool writing) = 0;
    virtual SerializationResult Transfer(long double& value, bool writing) = 0;
    // Goes together with the String transfer below: a formatter that returns true must override
    // both, since the default transfer reports an error. Returning true also switches off the byte
    // bound in SerializationReadBound.
    virtual bool IsStringSupport() { return false; }
    virtual SerializationResult Transfer(String&, bool) { return SERIALIZATION_FORMATTER_ERROR; }
    virtual SerializationResult Transfer(Ptr<Config>& tree, bool writing) = 0;
    virtual SerializationResult OpenSection(const char* name) = 0;
    virtual SerializationResult CloseSection(const char* name) = 0;
    virtual SerializationResult OpenSequence(const char* name) = 0;
    virtual SerializationResult CloseSequence() = 0;
    virtual SerializationResult DelimSequence() = 0;
    virtual SerializationResult OpenMapping(const char* name) = 0;
    virtual SerializationResult CloseMapping() = 0;
    virtual SerializationResult DelimMapping() = 0;
    virtual SerializationResult ExtraText(const char*) { return SERIALIZATION_OK; }
    virtual SerializationResult SeekToBegRead() = 0;
    virtual SerializationResult SeekToBegWrite() = 0;
    virtual int GetRemainingRawSize() = 0;
    virtual SerializationResult GetRemainingRawData(char* destination) = 0;
};

// A plain record built by the owner of the stream; owns nothing.
struct Serializer {
    // Must be set before the first Serialize call, as the helpers dereference it directly.
    SerializationFormatter* formatter = nullptr;
    int version = 0;
    bool writing = true;
    int appId = 0;
};

// Upper bound for a count or length about to be read: formatters without
// whole-string support read raw bytes, so nothing can claim more elements
// than bytes remain. -1 when the formatter has no such bound.
int SerializationReadBound(Serializer& serializer);

// Turns a tree into its binary string in compression mode 1 and back; the
// shared step of the raw formatters' tree transfer.
SerializationResult TransferTreeAsBytes(SerializationFormatter& formatter, Ptr<Config>& tree, bool writing);

// Bit buffer with one write end and one read offset, both counted in bits. Its storage is the
// inline block, an owned heap block or a caller's buffer; a write that outgrows the current one
// moves the content to a larger block.
class BitStream {
public:
    BitStream();
    explicit BitStream(unsigned int bytes);
    BitStream(unsigned char* buffer, unsigned int length, bool copy);
    ~BitStream();
    // data may point into this very object or at a block the destructor frees, so a memberwise
    // copy would dangle or free twice.
    BitStream(const BitStream&) = delete;
    BitStream& operator=(const BitStream&) = delete;

    unsigned long GetNumberOfBytesUsed() const { return (unsigned long)((bitsUsed + 7) / 8); }
    void WriteBits(const unsigned char* source, unsigned long bits, bool rightAligned);
    bool ReadBits(unsigned char* destination, unsigned long bits, bool alignRight);
    void AddBitsAndReallocate(unsigned long bits);
    // The ranges must not overlap: the bytes 12 34 become 34 12, and sharing one buffer would
    // overwrite a byte before it is read. ReverseBytesInPlace covers that case.
    static void ReverseBytes(const unsigned char* source, unsigned char* destination, unsigned int length);
    static void ReverseBytesInPlace(unsigned char* buffer, unsigned int length);

    // The pointer can go stale when a write has to grow the buffer, and it is null for a copy of
    // zero bytes until the first write.
    const unsigned char* GetData() const { return data; }
    bool IsInline() const { return data == inlineBuffer; }

    // Both the size of the content and the position of the next write.
    uint64_t bitsUsed = 0;
    uint64_t bitsAllocated = 0;
    uint64_t readOffset = 0;

private:
    unsigned char inlineBuffer[256];
    unsigned char* data = nullptr;
    bool ownsData = true;
};

// The shared part of the two raw formatters: every primitive is its
// little-endian bytes, marks write nothing, trees travel as their mode-1
// binary string. `Derived` supplies raw(value, bytes, writing) and
// boolFromByte(byte).
template <typename Derived>
class RawFormatter : public SerializationFormatter {
public:
    SerializationResult Transfer(bool& value, bool writing) override {
        // Goes through a byte so that the stored form is exactly 0 or 1. The two raw formatters
        // differ on other values when reading: a stored 2 is false for the bit stream and true for
        // the byte stream.
        unsigned char byte = value ? 1 : 0;
        SerializationResult result = raw(&byte, 1, writing);
        if (!writing && result == SERIALIZATION_OK)
            value = Derived::boolFromByte(byte);
        return result;
    }
    SerializationResult Transfer(char& v, bool w) override { return raw(&v, sizeof v, w); }
    SerializationResult Transfer(unsigned char& v, bool w) override { return raw(&v, sizeof v, w); }
    SerializationResult Transfer(short& v, bool w) override { return raw(&v, sizeof v, w); }
    SerializationResult Transfer(unsigned short& v, bool w) override { return raw(&v, sizeof v, w); }
    SerializationResult Transfer(int& v, bool w) override { return raw(&v, sizeof v, w); }
    SerializationResult Transfer(unsigned int& v, bool w) override { return raw(&v, sizeof v, w); }
    SerializationResult Transfer(long& v, bool w) override { return raw(&v, sizeof v, w); }
    SerializationResult Transfer(unsigned long& v, bool w) override { return raw(&v, sizeof v, w); }
    SerializationResult Transfer(long long& v, bool w) override { return raw(&v, sizeof v, w); }
    SerializationResult Transfer(unsigned long long& v, bool w) override { return raw(&v, sizeof v, w); }
    SerializationResult Transfer(float& v, bool w) override { return raw(&v, sizeof v, w); }
    SerializationResult Transfer(double& v, bool w) override { return raw(&v, sizeof v, w); }
    SerializationResult Transfer(long double& value, bool writing) override {
        // Stored with the width of double.
        double narrow = (double)value;
        SerializationResult result = raw(&narrow, sizeof narrow, writing);
        // The target changes only after a full read; on a failed one it keeps its old value.
        if (!writing && result == SERIALIZATION_OK)
            value = narrow;
        return result;
    }
    SerializationResult Transfer(Ptr<Config>& tree, bool writing) override {
        return TransferTreeAsBytes(*this, tree, writing);
    }
    SerializationResult OpenSection(const char*) override { return SERIALIZATION_OK; }
    SerializationResult CloseSection(const char*) override { return SERIALIZATION_OK; }
    SerializationResult OpenSequence(const char*) override { return SERIALIZATION_OK; }
    SerializationResult CloseSequence() override { return SERIALIZATION_OK; }
    SerializationResult DelimSequence() override { return SERIALIZATION_OK; }
    SerializationResult OpenMapping(const char*) override { return SERIALIZATION_OK; }
    SerializationResult CloseMapping() override { return SERIALIZATION_OK; }
    SerializationResult DelimMapping() override { return SERIALIZATION_OK; }

private:
    // Derived's own raw hides this one. A derived class without it would find this method again
    // and recurse without end. The derived versions are private, so they are reached through the
    // friend declarations.
    SerializationResult raw(void* value, unsigned long bytes, bool writing) {
        return static_cast<Derived*>(this)->raw(value, bytes, writing);
    }
};

class BitStreamFormatter : public RawFormatter<BitStreamFormatter> {
public:
    explicit BitStreamFormatter(BitStream* stream) : stream(stream) {}

    SerializationResult SeekToBegRead() override { stream->readOffset = 0; return SERIALIZATION_OK; }
    // Discards the content as well: with bitsUsed at 0 nothing can be read until new data is
    // written. The buffer itself is kept for reuse.
    SerializationResult SeekToBegWrite() override { stream->bitsUsed = 0; return SERIALIZATION_OK; }
    int GetRemainingRawSize() override;
    SerializationResult GetRemainingRawData(char* destination) override;

private:
    friend class RawFormatter<BitStreamFormatter>;
    static bool boolFromByte(unsigned char byte) { return byte == 1; }
    // Reading past the end fails rather than leaving the target unset.
    SerializationResult raw(void* value, unsigned long bytes, bool writing) {
        if (writing) {
            stream->WriteBits(static_cast<const unsigned char*>(value), bytes * 8, true);
            return SERIALIZATION_OK;
        }
        return stream->ReadBits(static_cast<unsigned char*>(value), bytes * 8, true) ? SERIALIZATION_OK
                                                                                      : SERIALIZATION_FORMATTER_ERROR;
    }
    BitStream* stream;
};

// The byte formatter over a read-write string stream.
template <typename Stream>
class BinFormatter : public RawFormatter<BinFormatter<Stream>> {
public:
    explicit BinFormatter(Stream* stream) : stream(stream) {}

    SerializationResult SeekToBegRead() override {
        // The failure state goes first, because a failed ByteStream refuses to seek.
        stream->clear();
        stream->seekg(0, std::ios::beg);
        return stream->fail() ? SERIALIZATION_FORMATTER_ERROR : SERIALIZATION_OK;
    }
    SerializationResult SeekToBegWrite() override {
        stream->clear();
        // Old content stays: in a ByteStream of 10 bytes, 4 new ones replace the first 4 and the
        // size remains 10.
        stream->seekp(0, std::ios::beg);
        return stream->fail() ? SERIALIZATION_FORMATTER_ERROR : SERIALIZATION_OK;
    }
    int GetRemainingRawSize() override {
        if (stream->fail())
            return 0;
        auto here = stream->tellg();
        stream->seekg(0, std::ios::end);
        auto end = stream->tellg();
        stream->seekg(here);
        if (here < 0 || end < here)
            return 0;
        return (int)(end - here);
    }
    SerializationResult GetRemainingRawData(char* destination) override {
        int size = GetRemainingRawSize();
        auto here = stream->tellg();
        stream->read(destination, size);
        // On a stream that had already failed, size is 0 and here is -1. After clear, seeking to
        // -1 makes a ByteStream fail again, so the error is not lost.
        stream->clear();
        stream->seekg(here);
        return SERIALIZATION_OK;
    }

private:
    friend class RawFormatter<BinFormatter<Stream>>;
    static bool boolFromByte(unsigned char byte) { return byte != 0; }
    SerializationResult raw(void* value, unsigned long bytes, bool writing) {
        if (writing)
            stream->write(static_cast<const char*>(value), (std::streamsize)bytes);
        else
            stream->read(static_cast<char*>(value), (std::streamsize)bytes);
        return (stream->fail() || stream->bad()) ? SERIALIZATION_FORMATTER_ERROR : SERIALIZATION_OK;
    }
    Stream* stream;
};

// The read-write byte stream of the byte formatter: a growable buffer with
// separate read and write positions and the subset of the standard stream
// interface the formatter uses, without the standard streams' per-call cost.
class ByteStream {
public:
    ByteStream() = default;
    // Both positions start at 0, so the bytes can be read at once, but a write overwrites them
    // from the front.
    explicit ByteStream(std::string bytes) : buffer(std::move(bytes)) {}

    void write(const char* data, std::streamsize count) {
        if (failed || count <= 0)
            return;
        // With 10 bytes stored and the write position at 8, writing 4 gives end 12: two bytes are
        // replaced and two added. The buffer never shrinks.
        size_t end = writePosition + (size_t)count;
        if (end > buffer.size())
            buffer.resize(end);
        std::memcpy(&buffer[writePosition], data, (size_t)count);
        writePosition = end;
    }
    void read(char* data, std::streamsize count) {
        if (failed || count < 0)
            return;
        // readPosition never exceeds the size, so the subtraction cannot wrap. A short read copies
        // nothing and leaves the position alone.
        if ((size_t)count > buffer.size() - readPosition) {
            // Like a standard stream: a short read sets the failure state.
            failed = true;
            return;
        }
        std::memcpy(data, buffer.data() + readPosition, (size_t)count);
        readPosition += (size_t)count;
    }
    bool fail() const { return failed; }
    bool bad() const { return false; }
    void clear() { failed = false; }
    std::streamoff tellg() const { return failed ? -1 : (std::streamoff)readPosition; }
    std::streamoff tellp() const { return failed ? -1 : (std::streamoff)writePosition; }
    void seekg(std::streamoff position) { seek(readPosition, position); }
    void seekg(std::streamoff offset, std::ios_base::seekdir direction) { seek(readPosition, base(direction, readPosition) + offset); }
    void seekp(std::streamoff position) { seek(writePosition, position); }
    void seekp(std::streamoff offset, std::ios_base::seekdir direction) { seek(writePosition, base(direction, writePosition) + offset); }
    const std::string& str() const { return buffer; }
    size_t remaining() const { return buffer.size() - readPosition; }

private:
    std::streamoff base(std::ios_base::seekdir direction, size_t current) const {
        return direction == std::ios::beg ? 0 : direction == std::ios::end ? (std::streamoff)buffer.size() : (std::streamoff)current;
    }
    void seek(size_t& position, std::streamoff target) {
        // The end itself is a valid position. A refused seek leaves position unchanged, and later
        // seeks keep failing until clear().
        if (failed || target < 0 || (size_t)target > buffer.size())
            failed = true;
        else
            position = (size_t)target;
    }

    std::string buffer;
    size_t readPosition = 0;
    size_t writePosition = 0;
    bool failed = false;
};

using StringStream = ByteStream;
using StringStreamBinFormatter = BinFormatter<StringStream>;

// Static helpers per transferred type; specialised below and in the
// container header.
template <typename T>
struct Serializable;

// The primary template has no definition, so using Serializable with a type that has no
// specialisation fails to compile.
template <>
struct Serializable<String> {
    static SerializationResult Serialize(String& value, Serializer& serializer);
};

} // namespace Brask
