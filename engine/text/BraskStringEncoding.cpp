// Encodings of engine strings: UTF-8, HTML, URL, hexadecimal, Base64, MD5,
// and the fixed input patterns of account and profile forms.
#include "BraskString.h"
#include "s3eMD5.h"

#include <algorithm>
#include <cstring>
#include <regex>
#include <utf8proc.h>

namespace Brask {

// 64 symbols plus the terminator. A symbol's index is its 6-bit value, so the order must not
// change.
const char String_b64_table[65] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
const char String_b64url_table[65] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// Three to twenty ASCII letters, digits, dots, underscores or hyphens.
const char* const LoginReg = "^[a-zA-Z0-9._-]{3,20}$";
// One to twenty bytes without a space, angle bracket, slash or backslash. The pattern runs over
// char, so a letter such as "ü" uses up two of the twenty.
const char* const ProfileReg = "^[^ <>/\\\\]{1,20}$";

// The array bound is repeated in the header, so a new entry means changing both. escapeHTML() uses
// this table, while replaceHTMLCodes() spells out the same five codes itself and has to be kept in
// step.
const HtmlEscape htmlEscapes[5] = {
    {'&', "&amp;", 5}, {'\'', "&apos;", 6}, {'"', "&quot;", 6}, {'>', "&gt;", 4}, {'<', "&lt;", 4},
};

static const char kHexDigits[] = "0123456789abcdef";

// Sequence length by lead byte alone; a stray continuation byte counts as a
// two-byte lead.
static int utf8Step(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    if (lead < 0xF8) return 4;
    return 1;
}

// Byte position after walking `count` code points from `position`.
static int walkCodepoints(const char* s, int length, int position, int count) {
    while (count > 0 && position < length) {
        // The step is capped at the length, so a sequence cut off at the end of the text cannot
        // carry the position past it.
        position = std::min(length, position + utf8Step((unsigned char)s[position]));
        --count;
    }
    return position;
}

int String::getLengthUTF8() const {
    int count = 0;
    // Counts the bytes that are not continuation bytes, up to the first NUL: "für" has four bytes
    // and gives 3.
    for (const unsigned char* p = (const unsigned char*)c_str(); *p; ++p)
        if ((*p & 0xC0) != 0x80)
            ++count;
    return count;
}

String String::getSubStringUTF8(int start, int count) const {
    const char* s = c_str();
    int length = getLength();
    // A start of zero or less means the beginning. For "für" with start 1 and count 1, begin is 1
    // and end is 3, which yields the two bytes of "ü".
    int begin = start > 0 ? walkCodepoints(s, length, 0, start) : 0;
    if (count <= 0)
        return String();
    int end = walkCodepoints(s, length, begin, count);
    return String(s + begin, end - begin);
}

String String::getSubStringUTF8(int start) const {
    // A start at or past the last code point makes the count zero or negative, which the other
    // overload answers with an empty string.
    return getSubStringUTF8(start, getLengthUTF8() - std::max(start, 0));
}

int String::codepointAt(unsigned long index) const {
    unsigned long length = (unsigned long)getLength();
    if (index >= length)
        return -1;
    utf8proc_int32_t cp = -1;
    utf8proc_ssize_t n = utf8proc_iterate((const utf8proc_uint8_t*)c_str() + index, (utf8proc_ssize_t)(length - index), &cp);
    // Both an index past the end and bytes that are not valid UTF-8 give -1, which is no code
    // point.
    return n > 0 ? (int)cp : -1;
}

int String::codepointLength(unsigned long index) const {
    unsigned long length = (unsigned long)getLength();
    if (index >= length)
        return 0;
    utf8proc_int32_t cp = -1;
    utf8proc_ssize_t n = utf8proc_iterate((const utf8proc_uint8_t*)c_str() + index, (utf8proc_ssize_t)(length - index), &cp);
    return n > 0 ? (int)n : 0;
}

unsigned long String::nextCodepointIndex(unsigned long index) const {
    // At the end of the text and on malformed bytes the length is 0 and the index comes back
    // unchanged, so a loop has to stop or step by itself when that happens.
    return index + (unsigned long)codepointLength(index);
}

unsigned long String::alignToCodepointIndex(unsigned long index) const {
    unsigned long length = (unsigned long)getLength();
    if (index >= length)
        return length;
    const unsigned char* s = (const unsigned char*)c_str();
    // Continuation bytes have the top bits 10. In "für" index 2 is the second byte of "ü", so the
    // result is 1. An index past the end has already been turned into the length.
    while (index > 0 && (s[index] & 0xC0) == 0x80)
        --index;
    return index;
}

String& String::toUpperUTF8(bool upper) {
    int length = getLength();
    if (length == 0)
        return *this;
    String result;
    // Room for a quarter more than the source is a first estimate, since a mapped character can
    // need a different number of bytes. Dotless "ı" takes two bytes, its capital "I" one.
    result.ensureLengthCapacity((unsigned long)(length + length / 4));
    const utf8proc_uint8_t* s = (const utf8proc_uint8_t*)c_str();
    int position = 0;
    while (position < length) {
        utf8proc_int32_t cp = -1;
        utf8proc_ssize_t n = utf8proc_iterate(s + position, length - position, &cp);
        if (n <= 0) {
            // A byte that does not decode is copied as it is and the scan resumes one byte later,
            // so damaged text keeps its bytes and the loop still advances.
            result.Append((const char*)s + position, 1);
            ++position;
            continue;
        }
        // Maps one code point to one code point, so a case change that would need two letters is
        // not made.
        utf8proc_int32_t mapped = upper ? utf8proc_toupper(cp) : utf8proc_tolower(cp);
        utf8proc_uint8_t encoded[4];
        utf8proc_ssize_t written = utf8proc_encode_char(mapped, encoded);
        result.Append((const char*)encoded, (int)written);
        position += (int)n;
    }
    // The source pointer s leads into this string's own storage, so the result may replace it only
    // after the loop has finished.
    adopt(result);
    findIndex = 0;
    return *this;
}

static String firstCodepointMapped(const String& s, bool upper) {
    if (s.getLength() == 0)
        return String();
    // The minimum guards against a lead byte that promises more bytes than the text has. For
    // "ärger" it is 2: the head "ä" is mapped and the four bytes "rger" follow untouched.
    int first = std::min(s.getLength(), utf8Step((unsigned char)s.c_str()[0]));
    String head(s.c_str(), first);
    head.toUpperUTF8(upper);
    head.Append(s.c_str() + first, s.getLength() - first);
    return head;
}

String String::GetWithFirstUpperUTF8() const { return firstCodepointMapped(*this, true); }
String String::GetWithFirstLowerUTF8() const { return firstCodepointMapped(*this, false); }

// Returns null for characters that pass through unchanged; escapeHTML() relies on this in both of
// its passes.
static const HtmlEscape* findEscape(char c) {
    for (const HtmlEscape& e : htmlEscapes)
        if (e.character == c)
            return &e;
    return nullptr;
}

String& String::escapeHTML() {
    int length = getLength();
    int escaped = length;
    const char* s = c_str();
    for (int i = 0; i < length; ++i)
        if (const HtmlEscape* e = findEscape(s[i]))
            escaped += e->length - 1;
    if (escaped == length)
        return *this;
    String result;
    char* out = result.ensureLengthCapacity((unsigned long)escaped);
    for (int i = 0; i < length; ++i) {
        if (const HtmlEscape* e = findEscape(s[i])) {
            std::memcpy(out, e->replacement, (size_t)e->length);
            out += e->length;
        } else {
            *out++ = s[i];
        }
    }
    // The loop wrote straight into the buffer, so the length is set afterwards. It equals the
    // number of bytes written because both passes ask the same table.
    result.setLength((unsigned long)escaped);
    adopt(result);
    findIndex = 0;
    return *this;
}

String String::escapeHTML(const char* text) {
    String result(text);
    result.escapeHTML();
    return result;
}

void String::replaceHTMLCodes() {
    if (!contains('&'))
        return;
    // The text is decoded in place. Each code is longer than the character it stands for, so the
    // write position cannot overtake the read position.
    char* s = str();
    int n = getLength();
    int out = 0;
    for (int i = 0; i < n;) {
        if (s[i] == '&') {
            // The bound i < n - 3 leaves at least four bytes to compare; the five- and six-byte
            // codes below have their own bounds.
            if (i < n - 3 && (std::memcmp(s + i, "&gt;", 4) == 0 || std::memcmp(s + i, "&lt;", 4) == 0)) {
                s[out++] = s[i + 1] == 'g' ? '>' : '<';
                i += 4;
                continue;
            }
            if (i < n - 4) {
                if (std::memcmp(s + i, "&amp;", 5) == 0) {
                    // The scan moves past what it has written, so "&amp;lt;" becomes "&lt;" and is
                    // not decoded a second time.
                    s[out++] = '&';
                    i += 5;
                    continue;
                }
                if (i + 6 <= n && std::memcmp(s + i, "&quot;", 6) == 0) {
                    s[out++] = '"';
                    i += 6;
                    continue;
                }
                if (i + 6 <= n && std::memcmp(s + i, "&apos;", 6) == 0) {
                    s[out++] = '\'';
                    i += 6;
                    continue;
                }
            }
        }
        s[out++] = s[i++];
    }
    setLength((unsigned long)out);
    findIndex = 0;
}

String& String::URLEncode(const char* keep) {
    int length = getLength();
    if (length == 0)
        return *this;
    String result;
    // In the worst case each byte turns into a percent sign and two digits.
    result.ensureLengthCapacity((unsigned long)length * 3);
    const unsigned char* s = (const unsigned char*)c_str();
    for (int i = 0; i < length; ++i) {
        unsigned char c = s[i];
        bool plain = (c < 0x80 && (isAlpha((char)c) || isNumber((char)c))) ||
                     (c != 0 && keep && std::strchr(keep, c) != nullptr);
        if (plain) {
            result.Append((char)c);
        } else {
            char escaped[3] = {'%', kHexDigits[c >> 4], kHexDigits[c & 15]};
            result.Append(escaped, 3);
        }
    }
    adopt(result);
    findIndex = 0;
    return *this;
}

String String::URLEncodeStatic(const char* text, const char* keep) {
    String result(text);
    result.URLEncode(keep);
    return result;
}

void String::hexEncode() {
    if (getLength() == 0)
        return;
    String copy(*this);
    hexEncode(copy.c_str(), copy.getLength());
}

void String::hexEncode(const char* data, int length) {
    // An empty input leaves the present text as it was; otherwise the digits replace it and are
    // not appended.
    if (length <= 0)
        return;
    String result;
    char* out = result.ensureLengthCapacity((unsigned long)length * 2);
    for (int i = 0; i < length; ++i) {
        unsigned char c = (unsigned char)data[i];
        out[2 * i] = kHexDigits[c >> 4];
        out[2 * i + 1] = kHexDigits[c & 15];
    }
    result.setLength((unsigned long)length * 2);
    adopt(result);
    findIndex = 0;
}

int String::getValueFromHexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Other characters count as 0, so callers cannot tell them from the digit 0.
    return 0;
}

void String::hexDecode() {
    int n = getLength();
    if (n == 0)
        return;
    char* s = str();
    // Both digits at 2 * i and 2 * i + 1 are read before position i is written, so decoding in
    // place does not destroy unread input. "4a6" gives the single byte 0x4a, and the odd last
    // digit is dropped.
    for (int i = 0; i < n / 2; ++i)
        s[i] = (char)((getValueFromHexDigit(s[2 * i]) << 4) | getValueFromHexDigit(s[2 * i + 1]));
    if (n / 2 == 0)
        setSmallBuffer(0);
    else
        setLength((unsigned long)(n / 2));
    findIndex = 0;
}

String String::Base64Encode(Base64Alphabet alphabet) const {
    const char* table = alphabet == BASE64_URL ? String_b64url_table : String_b64_table;
    const unsigned char* s = (const unsigned char*)c_str();
    int n = getLength();
    String result;
    if (n == 0)
        return result;
    // Each started group of three bytes makes four symbols, padding included, in both alphabets.
    // Two bytes such as "Ma" give 4 * (4 / 3) = 4 symbols: "TWE=".
    int outLength = 4 * ((n + 2) / 3);
    char* out = result.ensureLengthCapacity((unsigned long)outLength);
    int o = 0;
    for (int i = 0; i < n; i += 3) {
        unsigned b0 = s[i];
        unsigned b1 = i + 1 < n ? s[i + 1] : 0;
        unsigned b2 = i + 2 < n ? s[i + 2] : 0;
        out[o++] = table[b0 >> 2];
        out[o++] = table[((b0 & 3) << 4) | (b1 >> 4)];
        out[o++] = i + 1 < n ? table[((b1 & 15) << 2) | (b2 >> 6)] : '=';
        out[o++] = i + 2 < n ? table[b2 & 63] : '=';
    }
    result.setLength((unsigned long)outLength);
    return result;
}

String String::Base64Decode(Base64Alphabet alphabet) const {
    const char* table = alphabet == BASE64_URL ? String_b64url_table : String_b64_table;
    int value[256];
    // -1 marks bytes outside the chosen alphabet, the padding sign among them.
    std::fill(value, value + 256, -1);
    for (int i = 0; i < 64; ++i)
        value[(unsigned char)table[i]] = i;
    const unsigned char* s = (const unsigned char*)c_str();
    int n = getLength();
    String result;
    result.ensureLengthCapacity((unsigned long)(n / 4 * 3 + 3));
    unsigned group[4];
    int count = 0;
    for (int i = 0; i < n; ++i) {
        int v = value[s[i]];
        // Decoding ends at the first foreign byte, be it padding, a blank or a line break. What
        // was decoded up to there is still returned.
        if (v < 0)
            break;
        group[count++] = (unsigned)v;
        if (count == 4) {
            char bytes[3] = {(char)((group[0] << 2) | (group[1] >> 4)), (char)((group[1] << 4) | (group[2] >> 2)),
                             (char)((group[2] << 6) | group[3])};
            result.Append(bytes, 3);
            count = 0;
        }
    }
    // Two leftover symbols hold one byte and three hold two; a single one has just 6 bits and is
    // dropped. "TWE=" leaves 19, 22 and 4, which give 77 and 97, the bytes of "Ma".
    if (count >= 2) {
        char bytes[2] = {(char)((group[0] << 2) | (group[1] >> 4)), (char)((group[1] << 4) | (count > 2 ? group[2] >> 2 : 0))};
        result.Append(bytes, count - 1);
    }
    return result;
}

String String::GetMD5() const {
    unsigned char digest[16];
    md5_csum((const unsigned char*)c_str(), getLength(), digest);
    String result;
    for (unsigned char b : digest)
        result.AppendFormat("%02x", b);
    return result;
}

bool String::REMatch(const char* pattern) const {
    // The pattern is compiled on each call, and a malformed one makes the constructor throw
    // std::regex_error.
    std::regex re(pattern, std::regex::ECMAScript);
    // The whole text must match, while RESearch() accepts a match anywhere. The subject is a C
    // string and so ends at the first NUL.
    return std::regex_match(c_str(), re);
}

bool String::RESearch(const char* pattern) const {
    std::regex re(pattern, std::regex::ECMAScript);
    return std::regex_search(c_str(), re);
}

bool String::LoginMatch() const { return REMatch(LoginReg); }
bool String::ProfileMatch() const { return REMatch(ProfileReg); }

bool String::EmailMatch() const {
    // The last at sign divides the address, since a quoted local part may contain others.
    int at = rfind('@');
    if (at < 0)
        return false;
    String local = getSubString(0, at);
    String domain = getSubString(at + 1);
    if (local.getLength() < 1 || local.getLength() > 64 || domain.getLength() < 1 || domain.getLength() > 255)
        return false;
    // These dot rules run before the quoted form is considered, so they hold for quoted local
    // parts too.
    if (local.StartsWith(".") || local.EndsWith(".") || local.indexOf(String(".."), 0, true) >= 0)
        return false;
    // The group must occur at least once, so a domain needs a dot: "example.com" passes and
    // "localhost" does not.
    if (!domain.REMatch("^[A-Za-z0-9\\-]+(\\.[A-Za-z0-9\\-]+)+$"))
        return false;
    local.replaceAll("\\\\", "");
    return local.REMatch("^(\\\\.|[A-Za-z0-9!#%&`_=\\/$'*+?^{}|~.-])+$") || local.REMatch("^\"(\\\\\"|[^\"])+\"$");
}

} // namespace Brask
