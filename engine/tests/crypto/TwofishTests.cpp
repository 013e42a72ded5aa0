/*
 * Checks the Twofish cipher on single blocks with known answers, then in its 128-bit cipher
 * feedback (CFB) mode. The fixture initialises the cipher once, before the first test, and each
 * test then expands a key and passes the expanded form to the cipher calls. The CFB tests carry a
 * feedback block and a position from call to call, and compare split, whole, bytewise and in-place
 * runs, which must agree in output and, where checked, in the state they leave.
 */
#include "twofish.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Reads two digits per byte, so "9F58" gives 0x9F and 0x58, and an odd last digit is dropped.
// Writing the bound as i + 1 keeps empty text from wrapping the unsigned size below zero.
std::vector<uint8_t> hex(const std::string& text) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        out.push_back((uint8_t)std::stoi(text.substr(i, 2), nullptr, 16));
    return out;
}

class Twofish : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(Twofish_initialise(), 1); }
};

struct KnownAnswer {
    const char* key;
    const char* plain;
    const char* cipher;
};

TEST_F(Twofish, KnownAnswersForEachKeyLength) {
    const KnownAnswer cases[] = {
        {"00000000000000000000000000000000", "00000000000000000000000000000000", "9F589F5CF6122C32B6BFEC2F2AE8C35A"},
        {"00000000000000000000000000000000", "9F589F5CF6122C32B6BFEC2F2AE8C35A", "D491DB16E7B1C39E86CB086B789F5419"},
        {"9F589F5CF6122C32B6BFEC2F2AE8C35A", "D491DB16E7B1C39E86CB086B789F5419", "019F9809DE1711858FAAC3A3BA20FBC3"},
        {"0123456789ABCDEFFEDCBA98765432100011223344556677", "00000000000000000000000000000000",
         "CFD1D2E5A9BE9CDF501F13B892BD2248"},
        {"0123456789ABCDEFFEDCBA987654321000112233445566778899AABBCCDDEEFF", "00000000000000000000000000000000",
         "37527BE0052334B89F0CFCCAE87CFA20"},
    };
    // The keys are 16, 24 and 32 bytes long. The first three cases form a chain: the second
    // enciphers the first result, and the third uses the first result as its key and the second as
    // its text. One expanded key serves both directions.
    for (const KnownAnswer& c : cases) {
        auto key = hex(c.key), plain = hex(c.plain), cipher = hex(c.cipher);
        TwofishExpandedKey expanded;
        ASSERT_EQ(Twofish_prepare_key(key.data(), (int)key.size(), &expanded), 1);
        uint8_t out[16];
        Twofish_encrypt(&expanded, plain.data(), out);
        EXPECT_EQ(0, std::memcmp(out, cipher.data(), 16)) << c.key << " / " << c.plain;
        Twofish_decrypt(&expanded, cipher.data(), out);
        EXPECT_EQ(0, std::memcmp(out, plain.data(), 16)) << c.key;
    }
}

TEST_F(Twofish, KeyLengthLimitAndZeroPadding) {
    uint8_t key[33] = {1, 2, 3, 4, 5};
    TwofishExpandedKey a, b;
    // 33 bytes is one more than the longest key and must be refused with -15. A shorter odd length
    // such as 5 is accepted.
    EXPECT_EQ(Twofish_prepare_key(key, 33, &a), -15);
    ASSERT_EQ(Twofish_prepare_key(key, 5, &a), 1);
    ASSERT_EQ(Twofish_prepare_key(key, 16, &b), 1); // the same 5 bytes and 11 zeros
    EXPECT_EQ(0, std::memcmp(&a, &b, sizeof a));
    uint8_t zero[16] = {0};
    ASSERT_EQ(Twofish_prepare_key(key, 0, &a), 1);
    ASSERT_EQ(Twofish_prepare_key(zero, 16, &b), 1);
    EXPECT_EQ(0, std::memcmp(&a, &b, sizeof a));
}

// The key and initialisation vector of the stream mode tests.
void prepareCfb(TwofishExpandedKey& key, uint8_t iv[16]) {
    // The key bytes run 1, 8, 15 up to 218 and the vector runs from 0xA0 to 0xAF, so each byte
    // differs from the others and a mix-up in their order shows in the output.
    uint8_t keyBytes[32];
    for (int i = 0; i < 32; ++i)
        keyBytes[i] = (uint8_t)(i * 7 + 1);
    ASSERT_EQ(Twofish_prepare_key(keyBytes, 32, &key), 1);
    for (int i = 0; i < 16; ++i)
        iv[i] = (uint8_t)(0xA0 + i);
}

TEST_F(Twofish, CfbSplitCallsMatchOneCallAndDecryptRestores) {
    TwofishExpandedKey key;
    uint8_t iv[16];
    prepareCfb(key, iv);
    uint8_t input[20];
    for (int i = 0; i < 20; ++i)
        input[i] = (uint8_t)(i * 13);

    uint8_t fbOne[16], one[20];
    // The call changes the feedback block as it goes, so each run gets its own copy of iv and
    // starts at position 0.
    std::memcpy(fbOne, iv, 16);
    int posOne = 0;
    Twofish_cfb128_encrypt(&key, input, one, 20, fbOne, &posOne);
    // 20 bytes are one full block of 16 and 4 bytes of the next, and the position counts within
    // the block.
    EXPECT_EQ(posOne, 4);

    uint8_t fbSplit[16], split[20];
    std::memcpy(fbSplit, iv, 16);
    int posSplit = 0;
    Twofish_cfb128_encrypt(&key, input, split, 3, fbSplit, &posSplit);
    // The second call resumes at position 3: it uses up the 13 bytes left in the first block and
    // then 4 of the next. Both the feedback and the position must come from the first call.
    Twofish_cfb128_encrypt(&key, input + 3, split + 3, 17, fbSplit, &posSplit);
    EXPECT_EQ(0, std::memcmp(one, split, 20));
    EXPECT_EQ(0, std::memcmp(fbOne, fbSplit, 16));
    EXPECT_EQ(posOne, posSplit);

    uint8_t fbDec[16], restored[20];
    // Deciphering has to start from the original vector, not from the state that enciphering left
    // in fbOne.
    std::memcpy(fbDec, iv, 16);
    int posDec = 0;
    Twofish_cfb128_decrypt(&key, one, restored, 20, fbDec, &posDec);
    EXPECT_EQ(0, std::memcmp(restored, input, 20));

    // A zero length touches nothing.
    uint8_t before[16];
    std::memcpy(before, fbOne, 16);
    int pos = posOne;
    Twofish_cfb128_encrypt(&key, input, one, 0, fbOne, &pos);
    EXPECT_EQ(pos, posOne);
    EXPECT_EQ(0, std::memcmp(before, fbOne, 16));
}

// Deciphering runs several blocks through the cipher at once: any length,
// split anywhere, in place or not, gives what one byte at a time gives.
TEST_F(Twofish, CfbDecipheringLongTextMatchesByteByByte) {
    TwofishExpandedKey key;
    uint8_t iv[16];
    prepareCfb(key, iv);
    std::vector<uint8_t> plain(1000), cipher(1000);
    // Without the shifted term the text would repeat every 256 bytes, and output taken from the
    // wrong block could still match.
    for (size_t i = 0; i < plain.size(); ++i)
        plain[i] = (uint8_t)(i * 31 + (i >> 3));
    uint8_t fb[16];
    std::memcpy(fb, iv, 16);
    int pos = 0;
    Twofish_cfb128_encrypt(&key, plain.data(), cipher.data(), (unsigned long)plain.size(), fb, &pos);

    // The lengths sit on and around one block (16) and four blocks (64), so runs with and without
    // a leftover tail are covered, as is the empty one.
    for (size_t length : {0u, 15u, 16u, 63u, 64u, 65u, 200u, 1000u}) {
        std::vector<uint8_t> expected(length), whole(length);
        uint8_t fbSlow[16], fbWhole[16];
        std::memcpy(fbSlow, iv, 16);
        std::memcpy(fbWhole, iv, 16);
        int posSlow = 0, posWhole = 0;
        for (size_t i = 0; i < length; ++i)
            Twofish_cfb128_decrypt(&key, &cipher[i], &expected[i], 1, fbSlow, &posSlow);
        Twofish_cfb128_decrypt(&key, cipher.data(), whole.data(), (unsigned long)length, fbWhole, &posWhole);
        EXPECT_EQ(whole, expected) << length;
        EXPECT_EQ(0, std::memcmp(fbWhole, fbSlow, 16)) << length;
        EXPECT_EQ(posWhole, posSlow) << length;
        // The slow result is checked against the plain text as well, since two runs that were
        // wrong in the same way would still agree. A prefix is enough because CFB deciphers from
        // the front without needing later bytes.
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), plain.begin())) << length;
    }
    // Split after 5 bytes and deciphered in place.
    std::vector<uint8_t> inPlace(cipher);
    std::memcpy(fb, iv, 16);
    pos = 0;
    Twofish_cfb128_decrypt(&key, inPlace.data(), inPlace.data(), 5, fb, &pos);
    // The second call starts 5 bytes into a block. The ciphertext is also the feedback for the
    // next block, so in place it must be kept before the plain text overwrites it.
    Twofish_cfb128_decrypt(&key, inPlace.data() + 5, inPlace.data() + 5, 995, fb, &pos);
    EXPECT_EQ(inPlace, plain);
}

} // namespace
