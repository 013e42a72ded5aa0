/*
 * Checks the MD5 functions against published digests, comparing them as hex text so that a failure
 * is readable. Each message of the suite is hashed by the one-shot call and again through a
 * context that is started, fed and finished in that order, and both ways must give the same
 * digest. Further tests pin what a negative length does and how HMAC treats a key longer than 64
 * bytes.
 */
#include "s3eMD5.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Each pass writes two digits and a terminator that the next pass overwrites, so 33 bytes hold 32
// digits and the last terminator. The 02 in the format keeps leading zeros: 0x0b gives "0b".
std::string hexOf(const unsigned char digest[16]) {
    char text[33];
    for (int i = 0; i < 16; ++i)
        std::snprintf(text + 2 * i, 3, "%02x", digest[i]);
    return text;
}

std::string csum(const std::string& input) {
    unsigned char digest[16];
    md5_csum(reinterpret_cast<const unsigned char*>(input.data()), (int)input.size(), digest);
    return hexOf(digest);
}

// piece must be above zero or the loop never advances. The last update takes what is left: 80
// bytes in pieces of 63 go in as 63 and 17. Empty input makes no update, so finish directly
// follows starts.
std::string pieces(const std::string& input, int piece) {
    md5_context ctx;
    md5_starts(&ctx);
    for (size_t at = 0; at < input.size(); at += (size_t)piece) {
        int n = (int)std::min<size_t>((size_t)piece, input.size() - at);
        md5_update(&ctx, reinterpret_cast<const unsigned char*>(input.data()) + at, n);
    }
    unsigned char digest[16];
    md5_finish(&ctx, digest);
    return hexOf(digest);
}

struct Vector {
    std::string input;
    const char* digest;
};

// The test suite of RFC 1321, appendix A.5.
const Vector kRfc1321[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(MD5, Rfc1321SuiteOneShotAndInPieces) {
    for (const Vector& v : kRfc1321) {
        EXPECT_EQ(csum(v.input), v.digest) << '"' << v.input << '"';
        // MD5 works on 64-byte blocks. These sizes fall short of, meet and cross the block edge,
        // so bytes carried over between updates are covered.
        for (int piece : {1, 63, 64, 65})
            EXPECT_EQ(pieces(v.input, piece), v.digest) << '"' << v.input << "\" in pieces of " << piece;
    }
}

TEST(MD5, NegativeLengthIsTheEmptyMessage) {
    unsigned char digest[16];
    md5_csum(reinterpret_cast<const unsigned char*>("abc"), -3, digest);
    EXPECT_EQ(hexOf(digest), "d41d8cd98f00b204e9800998ecf8427e");
}

struct HmacCase {
    std::vector<unsigned char> key;
    std::string data;
    const char* digest;
};

TEST(MD5, HmacRfc2202AndLongKeysCutTo64Bytes) {
    const HmacCase cases[] = {
        {std::vector<unsigned char>(16, 0x0b), "Hi There", "9294727a3638bb1c13f48ef8158bfc9d"},
        {std::vector<unsigned char>{'J', 'e', 'f', 'e'}, "what do ya want for nothing?", "750c783e6ab0b503eaa86e310a5db738"},
        {std::vector<unsigned char>(16, 0xaa), std::string(50, '\xdd'), "56be34521d144c88dbb8c733f0e8b3f6"},
    };
    for (const HmacCase& c : cases) {
        unsigned char digest[16];
        md5_hmac(c.key.data(), (int)c.key.size(), reinterpret_cast<const unsigned char*>(c.data.data()),
                 (int)c.data.size(), digest);
        EXPECT_EQ(hexOf(digest), c.digest);
    }
    // Both calls see the same first 64 key bytes, so equal digests show that bytes 64 to 79 have
    // no effect.
    std::vector<unsigned char> longKey(80);
    for (int i = 0; i < 80; ++i)
        longKey[(size_t)i] = (unsigned char)i;
    unsigned char a[16], b[16];
    const unsigned char data[] = "payload";
    md5_hmac(longKey.data(), 80, data, 7, a);
    md5_hmac(longKey.data(), 64, data, 7, b);
    EXPECT_EQ(hexOf(a), hexOf(b));
}

} // namespace
