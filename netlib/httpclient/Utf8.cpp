#include "Utf8.h"

namespace httpclient {
namespace {

// Length of the valid sequence at i, or 0 when it is invalid; 'bad' gets the
// number of bytes that make up the invalid prefix (at least 1).
size_t validSequence(std::string_view s, size_t i, size_t& bad)
{
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    bad = 1;
    if (c < 0x80)
        return 1;
    size_t need;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) need = 1;
    else if (c == 0xE0) { need = 2; lo = 0xA0; }
    else if (c >= 0xE1 && c <= 0xEC) need = 2;
    else if (c == 0xED) { need = 2; hi = 0x9F; }
    else if (c >= 0xEE && c <= 0xEF) need = 2;
    else if (c == 0xF0) { need = 3; lo = 0x90; }
    else if (c >= 0xF1 && c <= 0xF3) need = 3;
    else if (c == 0xF4) { need = 3; hi = 0x8F; }
    else return 0;
    for (size_t k = 1; k <= need; ++k) {
        if (i + k >= s.size())
            return 0;
        unsigned char b = byte(i + k);
        unsigned char l = k == 1 ? lo : 0x80, h = k == 1 ? hi : 0xBF;
        if (b < l || b > h)
            return 0;
        bad = k + 1;
    }
    return need + 1;
}

} // namespace

std::string utf8Error(std::string_view s)
{
    for (size_t i = 0; i < s.size();) {
        size_t bad;
        size_t n = validSequence(s, i, bad);
        if (n == 0)
            return "invalid utf-8 sequence of " + std::to_string(bad) + " bytes from index " + std::to_string(i);
        i += n;
    }
    return {};
}

std::string utf8Lossy(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t bad;
        size_t n = validSequence(s, i, bad);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            i += bad;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

} // namespace httpclient
