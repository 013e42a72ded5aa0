// Searching, replacing, trimming, case and splitting of engine strings.
#include "BraskString.h"

#include <algorithm>
#include <cstring>

namespace Brask {

static inline char foldAscii(char c) { return (c >= 'A' && c <= 'Z') ? (char)(c + 32) : c; }

static inline bool sameByte(char a, char b, bool caseSensitive) {
    return caseSensitive ? a == b : foldAscii(a) == foldAscii(b);
}

static bool bytesMatch(const char* a, const char* b, unsigned long length, bool caseSensitive) {
    if (caseSensitive)
        return std::memcmp(a, b, length) == 0;
    for (unsigned long i = 0; i < length; ++i)
        if (foldAscii(a[i]) != foldAscii(b[i]))
            return false;
    return true;
}

static inline bool isTrimSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

int String::indexOf(const char* text, unsigned long length, unsigned long start, bool caseSensitive) const {
    unsigned long total = (unsigned long)getLength();
    // A needle longer than the text never fits (and must not wrap the bound).
    if (length > total || total - length < start)
        return -1;
    if (length == 0)
        return (int)start;
    const char* s = c_str();
    for (unsigned long p = start; p <= total - length; ++p)
        if (sameByte(s[p], text[0], caseSensitive) && bytesMatch(s + p, text, length, caseSensitive))
            return (int)p;
    return -1;
}

int String::indexOf(const String& text, unsigned long start, bool caseSensitive) const {
    return indexOf(text.c_str(), (unsigned long)text.getLength(), start, caseSensitive);
}

int String::lastIndexOf(const char* text, unsigned long length, unsigned long start, bool caseSensitive) const {
    unsigned long total = (unsigned long)getLength();
    if (length > total)
        return -1;
    unsigned long p = std::min(total - length, start);
    if ((int32_t)p < 0)
        return -1;
    if (length == 0)
        return (int)p;
    const char* s = c_str();
    for (long q = (long)p; q >= 0; --q)
        if (bytesMatch(s + q, text, length, caseSensitive))
            return (int)q;
    return -1;
}

int String::lastIndexOf(const String& text, unsigned long start, bool caseSensitive) const {
    return lastIndexOf(text.c_str(), (unsigned long)text.getLength(), start, caseSensitive);
}

bool String::charactersMatch(const char* text, unsigned long length, unsigned long position, bool caseSensitive) const {
    if (length == 0)
        return true;
    if (position + length > (unsigned long)getLength())
        return false;
    return bytesMatch(c_str() + position, text, length, caseSensitive);
}

int String::find(char c) const {
    const char* s = c_str();
    const void* hit = std::memchr(s, c, (size_t)getLength());
    return hit ? (int)((const char*)hit - s) : -1;
}

int String::rfind(char c) const {
    const char* s = c_str();
    for (int i = getLength() - 1; i >= 0; --i)
        if (s[i] == c)
            return i;
    return -1;
}

bool String::contains(char c) const { return find(c) >= 0; }

bool String::StartsWith(const char* prefix, bool caseSensitive) const {
    if (!prefix)
        return false;
    unsigned long n = std::strlen(prefix);
    if (n > (unsigned long)getLength())
        return false;
    return bytesMatch(c_str(), prefix, n, caseSensitive);
}

bool String::EndsWith(const char* suffix, bool caseSensitive) const {
    if (!suffix)
        return false;
    unsigned long n = std::strlen(suffix);
    unsigned long total = (unsigned long)getLength();
    if (n > total)
        return false;
    return bytesMatch(c_str() + total - n, suffix, n, caseSensitive);
}

int String::findNext(const char* text, int length, bool caseSensitive) const {
    if (!text || length <= 0)
        return -1;
    int total = getLength();
    if (findIndex < 0)
        findIndex = 0;
    if (total - findIndex < 1)
        return -1;
    const char* s = c_str();
    while (findIndex < total) {
        int p = findIndex;
        if (!sameByte(s[p], text[0], caseSensitive)) {
            ++findIndex;
            continue;
        }
        if (total - p < length)
            return -1;
        if (bytesMatch(s + p + 1, text + 1, (unsigned long)length - 1, caseSensitive)) {
            findIndex = p + 1;
            return p;
        }
        ++findIndex;
    }
    return -1;
}

int String::findNext(const char* text, bool caseSensitive) const {
    return findNext(text, text ? (int)std::strlen(text) : 0, caseSensitive);
}

int String::find(const char* text, bool caseSensitive) const {
    findIndex = 0;
    int result = findNext(text, caseSensitive);
    findIndex = 0;
    return result;
}

int String::findNext(char c, bool caseSensitive) const {
    int total = getLength();
    if (findIndex < 0)
        findIndex = 0;
    const char* s = c_str();
    while (findIndex < total) {
        if (sameByte(s[findIndex], c, caseSensitive))
            return findIndex;
        ++findIndex;
    }
    return -1;
}

int String::stepFindIndex(int delta) const {
    long next = (long)findIndex + delta;
    findIndex = (int32_t)std::clamp<long>(next, 0, getLength());
    return findIndex;
}

void String::replaceAtPos(const char* text, int length, int position) {
    int total = getLength();
    int textLength = text ? (int)std::strlen(text) : 0;
    position = std::clamp(position, 0, total);
    length = std::clamp(length, 0, total - position);
    int resultLength = total - length + textLength;
    String result;
    char* out = result.ensureLengthCapacity((unsigned long)resultLength);
    std::memcpy(out, c_str(), (size_t)position);
    if (textLength)
        std::memcpy(out + position, text, (size_t)textLength);
    std::memcpy(out + position + textLength, c_str() + position + length, (size_t)(total - position - length));
    result.setLength((unsigned long)resultLength);
    adopt(result);
    findIndex = 0;
}

int String::replace(const char* find, const char* replacement, bool caseSensitive) {
    findIndex = 0;
    int p = findNext(find, caseSensitive);
    if (p < 0)
        return -1;
    replaceAtPos(replacement, (int)std::strlen(find), p);
    return p;
}

void String::replaceAll(const char* find, const char* replacement, bool caseSensitive) {
    findIndex = 0;
    // An empty needle would match everywhere and never advance.
    if (!find || !*find)
        return;
    int n = (int)std::strlen(find);
    int inserted = replacement ? (int)std::strlen(replacement) : 0;
    int p = findNext(find, n, caseSensitive);
    while (p >= 0) {
        replaceAtPos(replacement, n, p);
        findIndex = std::min(p + inserted, getLength());
        p = findNext(find, n, caseSensitive);
    }
}

void String::replace(char from, char to, bool caseSensitive) {
    char* s = str();
    int total = getLength();
    for (int i = 0; i < total; ++i)
        if (sameByte(s[i], from, caseSensitive))
            s[i] = to;
}

char* String::TrimInternal(bool left, bool right) {
    char* s = str();
    int start = 0, end = getLength();
    if (left)
        while (start < end && isTrimSpace(s[start]))
            ++start;
    if (right)
        while (end > start && isTrimSpace(s[end - 1]))
            --end;
    if (start == 0 && end == getLength())
        return s;
    if (start > 0)
        std::memmove(s, s + start, (size_t)(end - start));
    setLength((unsigned long)(end - start));
    return data();
}

String& String::TrimLeft() { TrimInternal(true, false); return *this; }
String& String::TrimRight() { TrimInternal(false, true); return *this; }
String& String::Trim() { TrimInternal(true, true); return *this; }
String String::TrimLeft() const { String copy(*this); copy.TrimInternal(true, false); return copy; }
String String::TrimRight() const { String copy(*this); copy.TrimInternal(false, true); return copy; }
String String::Trim() const { String copy(*this); copy.TrimInternal(true, true); return copy; }

String& String::TrimRightNumbers() {
    int end = getLength();
    const char* s = c_str();
    while (end > 0 && isNumber(s[end - 1]))
        --end;
    if (end != getLength()) {
        if (end == 0)
            setSmallBuffer(0);
        else
            setLength((unsigned long)end);
    }
    return *this;
}

String String::TrimRightNumbers() const {
    String copy(*this);
    copy.TrimRightNumbers();
    return copy;
}

String& String::toUpper() {
    char* s = str();
    for (int i = 0, n = getLength(); i < n; ++i)
        if (isLower(s[i]))
            s[i] = (char)(s[i] - 32);
    return *this;
}

String& String::toLower() {
    char* s = str();
    for (int i = 0, n = getLength(); i < n; ++i)
        if (isUpper(s[i]))
            s[i] = (char)(s[i] + 32);
    return *this;
}

String String::GetWithFirstUpper() const {
    String copy(*this);
    if (copy.getLength() > 0 && isLower(copy.c_str()[0]))
        copy.str()[0] = (char)(copy.c_str()[0] - 32);
    return copy;
}

String String::GetWithFirstLower() const {
    String copy(*this);
    if (copy.getLength() > 0 && isUpper(copy.c_str()[0]))
        copy.str()[0] = (char)(copy.c_str()[0] + 32);
    return copy;
}

template <typename Test>
static bool allBytes(const String& s, Test test) {
    int n = s.getLength();
    if (n == 0)
        return false;
    const char* p = s.c_str();
    for (int i = 0; i < n; ++i)
        if (!test(p[i]))
            return false;
    return true;
}

bool String::IsOnlyNumber() const { return allBytes(*this, isNumber); }
bool String::IsOnlyAlpha() const { return allBytes(*this, isAlpha); }
bool String::IsOnlyUpper() const { return allBytes(*this, isUpper); }
bool String::IsOnlyAlnumUpper() const {
    return allBytes(*this, [](char c) { return isUpper(c) || isNumber(c); });
}

bool String::splitFilename(String& name, String& extension) {
    int dot = rfind('.');
    if (dot < 0)
        return false;
    name = getSubString(0, dot);
    extension = getSubString(dot + 1);
    return true;
}

bool String::getFilenameExt(String& extension) {
    int dot = rfind('.');
    if (dot < 0)
        return false;
    extension = getSubString(dot + 1);
    return true;
}

std::vector<String> String::Explode(const String& separator) const {
    std::vector<String> parts;
    int s = separator.getLength();
    if (s == 0) {
        parts.push_back(*this);
        return parts;
    }
    int position = 0;
    const char* text = c_str();
    for (;;) {
        int q = indexOf(separator.c_str(), (unsigned long)s, (unsigned long)position, true);
        if (q < 0)
            break;
        parts.emplace_back(text + position, q - position);
        position = q + s;
    }
    parts.emplace_back(text + position, getLength() - position);
    return parts;
}

std::vector<String> String::Explode(char separator) const {
    if (getLength() == 0)
        return {};
    std::vector<String> parts = Explode(String(&separator, 1));
    if (!parts.empty() && parts.back().getLength() == 0)
        parts.pop_back();
    return parts;
}

String String::Implode(char separator, const std::vector<String>& parts) {
    String result;
    for (const String& part : parts) {
        if (result.getLength() > 0)
            result.Append(separator);
        result.Append(part);
    }
    return result;
}

} // namespace Brask
