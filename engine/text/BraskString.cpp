/*
 * Implements a text class that keeps up to 23 characters inside the object and longer ones in a
 * malloc buffer, or after Wrap merely points at characters owned elsewhere. Code that changes a
 * text in place calls ensureLengthCapacity for writable room, writes, then records the length with
 * setLengthRaw, which also sets the terminating zero. Copying duplicates the characters, while
 * moving takes over the storage itself. Comparisons, hashing and number conversions only read the
 * text.
 */
#include "BraskString.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace Brask {

int64_t String::debugStatAllocations = 0;
int64_t String::debugStatDeallocations = 0;
int64_t String::debugStatSavedSmallAllocations = 0;
int64_t String::debugStatSavedConstantAllocations = 0;
// Constructed at run time, so a static object in another source file may see it before its
// constructor has run.
String String::empty("");

// Allocations less deallocations gives the live buffers only if setBigBuffer receives none made
// elsewhere: those are counted when freed, not when made.
static char* allocateBuffer(unsigned long size) {
    ++String::debugStatAllocations;
    return static_cast<char*>(std::malloc(size));
}

String::String() {
    storage.bytes[0] = 0;
    // For a short text byte 23 holds 23 less the length: "abc" stores 20, and at 23 characters the
    // byte is 0 and doubles as the terminator.
    storage.bytes[23] = 23;
}

String::String(const char* s) : String() {
    if (s)
        initFrom(s, (int)std::strlen(s));
}

// Expects storage already set up as empty: for a null or empty source it does not write the length
// byte at 23.
void String::initLong(const char* s, int length) {
    storage.bytes[0] = 0;
    if (s && length > 0)
        initFrom(s, length);
    else
        ++debugStatSavedSmallAllocations;
}

// Nothing is clamped here, unlike in getSubString: start and length must lie within s.
String::String(const char* s, int start, int length) : String(s ? s + start : nullptr, length) {}

String::String(const String& other) : String(other.c_str(), other.getLength()) {}

String::String(String&& other) noexcept {
    std::memcpy(&storage, &other.storage, sizeof(storage));
    findIndex = other.findIndex;
    // Empties the source; otherwise both destructors would free the same buffer.
    other.storage.bytes[0] = 0;
    other.storage.bytes[23] = 23;
}

String::~String() {
    if (ownsHeap()) {
        std::free(storage.heap.pointer);
        ++debugStatDeallocations;
    }
}

void String::initFrom(const char* s, int length) {
    if (length <= 23) {
        std::memcpy(storage.bytes, s, (size_t)length);
        storage.bytes[length] = 0;
        storage.bytes[23] = (char)(23 - length);
        ++debugStatSavedSmallAllocations;
        return;
    }
    char* buffer = allocateBuffer((unsigned long)length + 1);
    std::memcpy(buffer, s, (size_t)length);
    buffer[length] = 0;
    storage.heap.pointer = buffer;
    storage.heap.length = (uint64_t)length;
    storage.heap.capacityWord = ((uint64_t)length + 1) | kHeapFlag;
}

String String::Wrap(const char* s) {
    if (!s)
        return String();
    return Wrap(s, std::strlen(s));
}

// The characters must outlive the result, and also any string it is moved into, since a move hands
// on the borrowed pointer. Copying the result duplicates them instead.
String String::Wrap(const char* s, unsigned long length) {
    String result;
    if (!s)
        return result;
    result.storage.heap.pointer = const_cast<char*>(s);
    result.storage.heap.length = length;
    result.storage.heap.capacityWord = kHeapFlag;
    return result;
}

char* String::str() { return ensureLengthCapacity((unsigned long)getLength()); }

void String::setLengthRaw(unsigned long length) {
    if (isHeap())
        storage.heap.length = length;
    else
        storage.bytes[23] = (char)(23 - length);
    data()[length] = 0;
}

// Characters beyond the old length are not filled in; the caller writes them through the returned
// pointer.
char* String::setLength(unsigned long length) {
    char* buffer = ensureLengthCapacity(length);
    setLengthRaw(length);
    return buffer;
}

char* String::ensureLengthCapacity(unsigned long length) {
    if (!isHeap() && length <= 23)
        return storage.bytes;
    unsigned long cap = capacity();
    // Capacity 0 marks borrowed characters, so a wrapped text gets a buffer of its own here
    // instead of being written to in place.
    if (isHeap() && cap != 0 && cap - 1 >= length)
        return storage.heap.pointer;
    unsigned long oldCap = isHeap() ? cap : 24;
    // A short text moves to 64 bytes, and a 64-byte buffer then doubles to 128 unless the request
    // needs more, so repeated appends seldom reallocate.
    unsigned long newCap = std::max<unsigned long>({64, 2 * oldCap, length + 1});
    char* buffer = allocateBuffer(newCap);
    int oldLength = getLength();
    std::memcpy(buffer, c_str(), (size_t)oldLength);
    buffer[oldLength] = 0;
    if (ownsHeap()) {
        std::free(storage.heap.pointer);
        ++debugStatDeallocations;
    }
    storage.heap.pointer = buffer;
    storage.heap.length = (uint64_t)oldLength;
    storage.heap.capacityWord = newCap | kHeapFlag;
    return buffer;
}

// Leaves a long text flagged as heap with a null pointer, so the caller must set new storage at
// once.
void String::releaseBigBuffer() {
    if (ownsHeap()) {
        std::free(storage.heap.pointer);
        ++debugStatDeallocations;
    }
    if (isHeap())
        storage.heap.pointer = nullptr;
}

void String::setSmallBuffer(unsigned long length) {
    releaseBigBuffer();
    storage.bytes[length] = 0;
    storage.bytes[23] = (char)(23 - length);
}

// The string takes over the buffer and later releases it with std::free, so it must come from
// malloc. The terminating zero must already be in place, as none is written here.
void String::setBigBuffer(char* buffer, unsigned long capacity, unsigned long length) {
    releaseBigBuffer();
    storage.heap.pointer = buffer;
    storage.heap.length = length;
    storage.heap.capacityWord = capacity | kHeapFlag;
}

void String::reset() {
    setSmallBuffer(0);
    findIndex = 0;
}

void String::setString(const char* s) {
    setString(s, s ? (int)std::strlen(s) : 0);
}

void String::setString(const char* s, int length) {
    if (!s || length <= 0) {
        reset();
        return;
    }
    // The source may lie inside our own buffer: copy it out before growing.
    const char* own = c_str();
    if (s >= own && s < own + getLength() + 1) {
        String copy(s, length);
        setString(copy.c_str(), length);
        return;
    }
    char* buffer = ensureLengthCapacity((unsigned long)length);
    std::memmove(buffer, s, (size_t)length);
    setLengthRaw((unsigned long)length);
}

String& String::operator=(const String& other) {
    if (this == &other)
        return *this;
    // A wrapped source is copied: sharing the pointer would let this string
    // outlive the characters it refers to.
    if (other.getLength() == 0) {
        setSmallBuffer(0);
        findIndex = 0;
        return *this;
    }
    setString(other.c_str(), other.getLength());
    return *this;
}

String& String::operator=(String&& other) noexcept {
    if (this == &other)
        return *this;
    adopt(other);
    return *this;
}

void String::adopt(String& other) {
    // Must come before the memcpy, which overwrites the pointer to free. Adopting itself would
    // free the very buffer being taken, hence the check in the move assignment.
    releaseBigBuffer();
    std::memcpy(&storage, &other.storage, sizeof(storage));
    findIndex = other.findIndex;
    other.storage.bytes[0] = 0;
    other.storage.bytes[23] = 23;
    other.findIndex = 0;
}

String& String::operator=(const char* s) {
    setString(s);
    return *this;
}

String& String::Append(const String& other) {
    return Append(other.c_str(), (unsigned long)other.getLength());
}

String& String::Append(const char* s, int length) {
    if (length < 0) {
        if (!s)
            return *this;
        length = (int)std::strlen(s);
    }
    return Append(s, (unsigned long)length);
}

String& String::Append(const char* s, unsigned long length) {
    if (length == 0 || !s)
        return *this;
    int oldLength = getLength();
    const char* own = c_str();
    if (s >= own && s <= own + oldLength) {
        // Appending part of ourselves: growing may move or free the source.
        String copy(s, (int)length);
        return Append(copy.c_str(), length);
    }
    char* buffer = ensureLengthCapacity((unsigned long)oldLength + length);
    std::memcpy(buffer + oldLength, s, length);
    setLengthRaw((unsigned long)oldLength + length);
    return *this;
}

// Taking left by value lets a + b + c go on growing the buffer of the first sum instead of copying
// it.
String operator+(String left, const String& right) {
    left.Append(right);
    return left;
}

String String::Format(const char* format, ...) {
    String result;
    va_list arguments;
    va_start(arguments, format);
    result.AppendFormatInternal(format, arguments);
    va_end(arguments);
    return result;
}

void String::AppendFormat(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    AppendFormatInternal(format, arguments);
    va_end(arguments);
}

void String::AppendFormatInternal(const char* format, va_list arguments) {
    char* buffer = ensureLengthCapacity((unsigned long)getLength());
    int position = getLength();
    unsigned long room = capacity() - (unsigned long)position;
    // The list may be walked twice; each walk needs its own copy.
    va_list first;
    va_copy(first, arguments);
    int written = std::vsnprintf(buffer + position, room, format, first);
    va_end(first);
    if (written < 0) {
        data()[position] = 0;
        return;
    }
    // vsnprintf returns the full length without the terminator, so 14 characters do not fit 14
    // bytes of room; the text is then printed again into a larger buffer.
    if ((unsigned long)written >= room) {
        buffer = ensureLengthCapacity((unsigned long)position + (unsigned long)written);
        va_list second;
        va_copy(second, arguments);
        std::vsnprintf(buffer + position, (size_t)written + 1, format, second);
        va_end(second);
    }
    setLengthRaw((unsigned long)position + (unsigned long)written);
}

String String::getSubString(int position, int length) const {
    int total = getLength();
    if (length <= 0 || position < 0 || position >= total)
        return String();
    // Cuts the length to what remains: position 3 and length 10 on "hello" give "lo".
    return String(c_str() + position, std::min(length, total - position));
}

String String::getSubString(int position) const {
    int total = getLength();
    if (position < 0 || position >= total)
        return String();
    return String(c_str() + position, total - position);
}

char String::operator[](int index) const {
    if (index < 0 || index >= getLength())
        return 0;
    return c_str()[index];
}

bool String::operator==(const String& other) const {
    int length = getLength();
    return length == other.getLength() && std::memcmp(c_str(), other.c_str(), (size_t)length) == 0;
}

// Stops at the first zero byte, while the overload above compares the full lengths. Null counts as
// an empty text.
bool String::operator==(const char* s) const {
    return std::strcmp(c_str(), s ? s : "") == 0;
}

// Longer texts sort first and bytes decide only between equal lengths, so "10" comes before "9". A
// map keyed by String iterates in this order, not alphabetically.
bool String::operator<(const String& other) const {
    int a = getLength(), b = other.getLength();
    if (a != b)
        return a > b;
    return std::memcmp(c_str(), other.c_str(), (size_t)a) < 0;
}

bool String::compare(const char* s, int length) const {
    return compare(0, s, length);
}

// Answers true for a match, not a sign as strcmp does. A length of 0 or less matches at any
// position, even outside the text.
bool String::compare(int position, const char* s, int length) const {
    if (length <= 0)
        return true;
    if (position < 0 || position + length > getLength())
        return false;
    return std::memcmp(c_str() + position, s, (size_t)length) == 0;
}

unsigned String::ComputeHash() const {
    if (isHeap() && storage.heap.pointer == nullptr)
        return 0;
    return calculateHash(c_str(), 5381);
}

unsigned String::calculateHash(const char* s, int seed) {
    if (!s)
        return 0;
    unsigned h = (unsigned)seed;
    for (; *s; ++s) {
        // The explicit sign makes bytes above 127 hash alike whether plain char is signed or not.
        // Folding A-Z gives "A" and "a" the same hash, 5381 * 33 + 97 = 177670, although
        // operator== tells them apart.
        signed char c = (signed char)*s;
        if (c >= 'A' && c <= 'Z')
            c = (signed char)(c + 32);
        h = h * 33u + (unsigned)(int)c;
    }
    return h;
}

// Conversion stops at the first character that does not fit: "12abc" gives 12, and a text without
// leading digits gives 0.
int String::getAsInt() const { return (int)std::strtol(c_str(), nullptr, 10); }
unsigned String::getAsUInt() const { return (unsigned)std::strtoul(c_str(), nullptr, 10); }
long long String::getAsLLInt() const { return std::strtoll(c_str(), nullptr, 10); }
unsigned long long String::getAsULLInt() const { return std::strtoull(c_str(), nullptr, 10); }
float String::getAsFloat() const { return std::strtof(c_str(), nullptr); }
double String::getAsDouble() const { return std::strtod(c_str(), nullptr); }

// The whole text must match a listed word, ignoring case: "YES" is true, "2" and "on" are false.
bool String::getAsBool() const {
    static const char* const truths[] = {"true", "1", "a", "y", "j", "yes"};
    for (const char* t : truths)
        if (strcasecmp(c_str(), t) == 0)
            return true;
    return false;
}

} // namespace Brask
