/*
 * Keeps values as packed bits in a buffer that is inline, heap-allocated or borrowed, and encodes
 * strings through whichever formatter is in use. Writing appends at bitsUsed and reading advances
 * readOffset, so the two move independently over the same data. A string goes out as its length
 * and then its characters one by one. On reading, the length is checked before any memory is sized
 * from it.
 */
#include "BraskSerializer.h"

#include <algorithm>
#include <cstdlib>

namespace Brask {

BitStream::BitStream() : bitsAllocated(2048), data(inlineBuffer) {}

BitStream::BitStream(unsigned int bytes) : BitStream() {
    if (bytes > sizeof inlineBuffer) {
        data = static_cast<unsigned char*>(std::malloc(bytes));
        bitsAllocated = (uint64_t)bytes * 8;
    }
}

// All of the given bytes count as already written: they can be read at once, and a write appends
// after them. Without copy the stream borrows buffer, which must stay alive while the stream uses
// it. With copy, 1 to 255 bytes go inline and 256 or more to the heap.
BitStream::BitStream(unsigned char* buffer, unsigned int length, bool copy) : ownsData(copy) {
    bitsUsed = bitsAllocated = (uint64_t)length * 8;
    if (!copy) {
        data = buffer;
    } else if (length == 0) {
        data = nullptr;
    } else if (length < sizeof inlineBuffer) {
        std::memcpy(inlineBuffer, buffer, length);
        data = inlineBuffer;
        bitsAllocated = 2048;
    } else {
        data = static_cast<unsigned char*>(std::malloc(length));
        std::memcpy(data, buffer, length);
    }
}

BitStream::~BitStream() {
    // Inline storage is part of the object and a borrowed buffer belongs to the caller, so only an
    // owned heap block may be freed.
    if (ownsData && data && data != inlineBuffer)
        std::free(data);
}

void BitStream::AddBitsAndReallocate(unsigned long bits) {
    uint64_t needed = bitsUsed + bits;
    if (needed == 0)
        return;
    // Compares byte indexes, so the spare bits of a last partial byte count as room: 4098
    // allocated bits fill 513 bytes, and a need of 4104 bits still fits. The zero check above
    // keeps needed - 1 from wrapping.
    if (data && bitsAllocated > 0 && (bitsAllocated - 1) / 8 >= (needed - 1) / 8)
        return;
    // Doubles up to 1048576 bits (128 KiB), then adds a fixed step. From a full 2048 bits, one
    // more byte needs 2056, so capacity becomes 4112 bits in 514 bytes.
    uint64_t capacity = needed <= 1048576 ? needed * 2 : needed + 1048576;
    uint64_t bytes = (capacity + 7) / 8;
    if (!ownsData) {
        // A borrowed buffer is never resized in place: move to our own block.
        unsigned char* block = static_cast<unsigned char*>(std::malloc(bytes));
        if (data)
            std::memcpy(block, data, (bitsUsed + 7) / 8);
        data = block;
        ownsData = true;
    } else if (data == inlineBuffer || data == nullptr) {
        if (bytes > sizeof inlineBuffer) {
            unsigned char* block = static_cast<unsigned char*>(std::malloc(bytes));
            if (data)
                std::memcpy(block, data, std::min<uint64_t>((bitsAllocated + 7) / 8, sizeof inlineBuffer));
            data = block;
        } else {
            data = inlineBuffer;
            capacity = std::max<uint64_t>(capacity, 2048);
        }
    } else {
        data = static_cast<unsigned char*>(std::realloc(data, bytes));
    }
    if (capacity > bitsAllocated)
        bitsAllocated = capacity;
}

// Bits fill each byte from the high end. Writing the 3 bits 101 right-aligned gives 0xA0, and 5
// more bits 00011 complete the byte as 0xA3.
void BitStream::WriteBits(const unsigned char* source, unsigned long bits, bool rightAligned) {
    if (bits == 0)
        return;
    AddBitsAndReallocate(bits);
    if (bitsUsed % 8 == 0 && bits % 8 == 0) {
        std::memcpy(data + bitsUsed / 8, source, bits / 8);
        bitsUsed += bits;
        return;
    }
    while (bits > 0) {
        unsigned char byte = *source++;
        unsigned long take = bits < 8 ? bits : 8;
        if (bits < 8 && rightAligned)
            byte = (unsigned char)(byte << (8 - bits));
        unsigned offset = (unsigned)(bitsUsed % 8);
        unsigned char* target = data + bitsUsed / 8;
        // The buffer is not cleared beforehand, so a fresh byte is assigned and not ORed; the same
        // goes for the spill into the next byte.
        if (offset == 0) {
            *target = byte;
        } else {
            *target = (unsigned char)(*target | (byte >> offset));
            if (take > 8 - offset)
                target[1] = (unsigned char)(byte << (8 - offset));
        }
        bitsUsed += take;
        bits -= take;
    }
}

bool BitStream::ReadBits(unsigned char* destination, unsigned long bits, bool alignRight) {
    // A request for zero bits also counts as a failure. On failure neither destination nor
    // readOffset changes.
    if (bits == 0 || readOffset + bits > bitsUsed)
        return false;
    if (readOffset % 8 == 0 && bits % 8 == 0) {
        std::memcpy(destination, data + readOffset / 8, bits / 8);
        readOffset += bits;
        return true;
    }
    std::memset(destination, 0, (bits + 7) / 8);
    unsigned long remaining = bits;
    while (remaining > 0) {
        unsigned offset = (unsigned)(readOffset % 8);
        const unsigned char* source = data + readOffset / 8;
        unsigned char byte = (unsigned char)(source[0] << offset);
        unsigned long take = remaining < 8 ? remaining : 8;
        // At bit offset 3, an 8-bit read takes 5 bits from this byte and 3 from the next. The next
        // byte is touched only when the bits really cross over, so a read ending in the last byte
        // stays within the buffer.
        if (offset > 0 && take > 8 - offset)
            byte = (unsigned char)(byte | (source[1] >> (8 - offset)));
        if (take < 8) {
            byte = (unsigned char)(byte & (0xFF << (8 - take)));
            if (alignRight)
                byte = (unsigned char)(byte >> (8 - take));
        }
        *destination++ = byte;
        readOffset += take;
        remaining -= take;
    }
    return true;
}

void BitStream::ReverseBytes(const unsigned char* source, unsigned char* destination, unsigned int length) {
    for (unsigned int i = 0; i < length; ++i)
        destination[i] = source[length - 1 - i];
}

void BitStream::ReverseBytesInPlace(unsigned char* buffer, unsigned int length) {
    std::reverse(buffer, buffer + length);
}

int BitStreamFormatter::GetRemainingRawSize() {
    uint64_t used = stream->GetNumberOfBytesUsed();
    uint64_t read = (stream->readOffset + 7) / 8;
    // SeekToBegWrite resets bitsUsed alone, so used can be below read; the unsigned difference
    // would then wrap.
    return used > read ? (int)(used - read) : 0;
}

SerializationResult BitStreamFormatter::GetRemainingRawData(char* destination) {
    int size = GetRemainingRawSize();
    if (size > 0)
        std::memcpy(destination, stream->GetData() + (stream->readOffset + 7) / 8, (size_t)size);
    return SERIALIZATION_OK;
}

int SerializationReadBound(Serializer& serializer) {
    if (serializer.formatter->IsStringSupport())
        return -1;
    return serializer.formatter->GetRemainingRawSize();
}

// With a raw formatter and a 4-byte int, "abc" takes 7 bytes: the length 3, then the three
// letters. The quotes and marks add nothing there.
SerializationResult Serializable<String>::Serialize(String& value, Serializer& serializer) {
    SerializationFormatter& f = *serializer.formatter;
    SerializationResult r;
    f.OpenMapping(nullptr);
    if (serializer.writing) {
        int length = value.getLength();
        if ((r = IsValidSize(length, 0, kSerializationMaxSize)))
            return r;
        if ((r = f.OpenSection("length")) || (r = f.Transfer(length, true)) || (r = f.CloseSection("length")))
            return r;
        f.DelimMapping();
        f.OpenSection("value");
        f.ExtraText("\"");
        for (int i = 0; i < length; ++i) {
            char c = value.c_str()[i];
            if ((r = f.Transfer(c, true)))
                return r;
        }
        f.ExtraText("\"");
        f.CloseSection("value");
        f.CloseMapping();
        return SERIALIZATION_OK;
    }
    int length = 0;
    if ((r = f.OpenSection("length")) || (r = f.Transfer(length, false)) || (r = f.CloseSection("length")))
        return r;
    if ((r = IsValidSize(length, 0, kSerializationMaxSize)))
        return r;
    if (f.IsStringSupport()) {
        if ((r = f.OpenSection("value")) || (r = f.Transfer(value, false)) || (r = f.CloseSection("value")))
            return r;
    } else {
        // A length beyond the remaining bytes is a truncated or hostile stream.
        int bound = f.GetRemainingRawSize();
        if (length > bound)
            return SERIALIZATION_INVALID_DATA;
        f.DelimMapping();
        f.OpenSection("value");
        f.ExtraText("\"");
        if (length < 1) {
            value.reset();
        } else {
            // Filled aside and moved in at the end, so a failure part-way leaves value as it was,
            // though the stream has already advanced.
            String read;
            char* out = read.setLength((unsigned long)length);
            for (int i = 0; i < length; ++i)
                if ((r = f.Transfer(out[i], false)))
                    return r;
            value = std::move(read);
        }
        f.ExtraText("\"");
        f.CloseSection("value");
    }
    f.CloseMapping();
    return SERIALIZATION_OK;
}

} // namespace Brask
