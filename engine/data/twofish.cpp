/*
 * Implements the Twofish block cipher by table look-up. Fixed tables shared by the whole process
 * are computed once; key setup folds the key into them and leaves an expanded key, which is all
 * the key material the block functions read. Twofish_initialise has to run before any key setup,
 * because keys expanded over tables that are still zero come out wrong without an error. Its
 * self-test then drives key setup and both single-block directions, and returns the first failure
 * as a negative code.
 */
#include "twofish.h"

#include <string.h>

extern "C" {
// Set once the tables are built and before the self-test runs, so 1 does not say that the test
// passed; the return value of Twofish_initialise does.
int Twofish_initialised = 0;
}

namespace {

uint8_t q_table[2][256];
uint32_t mds_table[4][256];

// n must lie in 1 to 31: a count of 0 would shift by 32, which is undefined for a 32-bit value.
inline uint32_t rol32(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }
inline uint32_t ror32(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }
inline uint8_t ror4(uint8_t x) { return (uint8_t)(((x >> 1) | (x << 3)) & 15); }

inline uint32_t load32(const uint8_t* p) {
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

inline void store32(uint8_t* p, uint32_t v) {
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
    p[2] = (uint8_t)(v >> 16);
    p[3] = (uint8_t)(v >> 24);
}

inline uint8_t byteOf(uint32_t x, int n) { return (uint8_t)(x >> (8 * n)); }

// The 4-bit permutations from which q0 and q1 are built.
const uint8_t kQt[2][4][16] = {
    {{0x8, 0x1, 0x7, 0xD, 0x6, 0xF, 0x3, 0x2, 0x0, 0xB, 0x5, 0x9, 0xE, 0xC, 0xA, 0x4},
     {0xE, 0xC, 0xB, 0x8, 0x1, 0x2, 0x3, 0x5, 0xF, 0x4, 0xA, 0x6, 0x7, 0x0, 0x9, 0xD},
     {0xB, 0xA, 0x5, 0xE, 0x6, 0xD, 0x9, 0x0, 0xC, 0x8, 0xF, 0x3, 0x2, 0x4, 0x7, 0x1},
     {0xD, 0x7, 0xF, 0x4, 0x1, 0x2, 0x6, 0xE, 0x9, 0xB, 0x3, 0x0, 0x8, 0x5, 0xC, 0xA}},
    {{0x2, 0x8, 0xB, 0xD, 0xF, 0x7, 0x6, 0xE, 0x3, 0x1, 0x9, 0x4, 0x0, 0xA, 0xC, 0x5},
     {0x1, 0xE, 0x2, 0xB, 0x4, 0xC, 0x3, 0x7, 0x6, 0xD, 0xA, 0x5, 0xF, 0x9, 0x0, 0x8},
     {0x4, 0xC, 0x7, 0x5, 0x1, 0x6, 0x9, 0xA, 0x0, 0xE, 0xD, 0x8, 0x2, 0xB, 0x3, 0xF},
     {0xB, 0x9, 0x5, 0x1, 0xC, 0x3, 0xD, 0xE, 0x6, 0x4, 0x7, 0xF, 0x2, 0x0, 0x8, 0xA}}};

const uint8_t kMds[4][4] = {
    {0x01, 0xEF, 0x5B, 0x5B}, {0x5B, 0xEF, 0xEF, 0x01}, {0xEF, 0x5B, 0x01, 0xEF}, {0xEF, 0x01, 0xEF, 0x5B}};

const uint8_t kRs[4][8] = {{0x01, 0xA4, 0x55, 0x87, 0x5A, 0x58, 0xDB, 0x9E},
                           {0xA4, 0x56, 0x82, 0xF3, 0x1E, 0xC6, 0x68, 0xE5},
                           {0x02, 0xA1, 0xFC, 0xC1, 0x47, 0xAE, 0x3D, 0x19},
                           {0xA4, 0x55, 0x87, 0x5A, 0x58, 0xDB, 0x9E, 0x03}};

// Shift-and-xor multiplication in GF(2^8). The polynomial carries bit 8 itself, so the xor that
// reduces x also clears its overflow: 0x80 times 2 under 0x169 doubles to 0x100 and reduces to
// 0x69.
uint8_t gfMultiply(uint8_t a, uint8_t b, unsigned polynomial) {
    unsigned result = 0, x = a;
    for (; b; b >>= 1) {
        if (b & 1)
            result ^= x;
        x <<= 1;
        if (x & 0x100)
            x ^= polynomial;
    }
    return (uint8_t)result;
}

// Splits x into nibbles and puts them through two rounds of mixing and 4-bit look-up. For which =
// 0 and x = 0: a2 = 8 and b2 = 14, then a3 = 6 and b3 = 15, then a4 = 9 and b4 = 10, which gives
// 0xA9.
uint8_t computeQ(int which, uint8_t x) {
    const uint8_t(*t)[16] = kQt[which];
    uint8_t a0 = x >> 4, b0 = x & 15;
    uint8_t a1 = a0 ^ b0, b1 = (uint8_t)((a0 ^ ror4(b0) ^ (8 * a0)) & 15);
    uint8_t a2 = t[0][a1], b2 = t[1][b1];
    uint8_t a3 = a2 ^ b2, b3 = (uint8_t)((a2 ^ ror4(b2) ^ (8 * a2)) & 15);
    uint8_t a4 = t[2][a3], b4 = t[3][b3];
    return (uint8_t)((b4 << 4) | a4);
}

void buildFixedTables() {
    for (int i = 0; i < 256; ++i) {
        q_table[0][i] = computeQ(0, (uint8_t)i);
        q_table[1][i] = computeQ(1, (uint8_t)i);
    }
    for (int column = 0; column < 4; ++column)
        for (int i = 0; i < 256; ++i) {
            // Packs one column's four products, row 0 lowest, so that a matrix product becomes
            // four look-ups joined by xor. Column 0 with i = 1 gives 0xEFEF5B01.
            uint32_t word = 0;
            for (int row = 0; row < 4; ++row)
                word |= (uint32_t)gfMultiply(kMds[row][column], (uint8_t)i, 0x169) << (8 * row);
            mds_table[column][i] = word;
        }
}

#define Q0(x) q_table[0][x]
#define Q1(x) q_table[1][x]

// The q-chain of h for one byte position; `l` holds the key words L0..L3.
uint8_t hChain(int position, uint8_t y, const uint32_t* l, int k) {
    // The order of q0 and q1 differs by position. A longer key enters further up the chain: k = 4
    // runs both conditional steps, k = 3 the second, k = 2 neither, so l[2] and l[3] may stay
    // unset for a 16-byte key.
    switch (position) {
    case 0:
        if (k == 4) y = Q1(y) ^ byteOf(l[3], 0);
        if (k >= 3) y = Q1(y) ^ byteOf(l[2], 0);
        return Q1(Q0(Q0(y) ^ byteOf(l[1], 0)) ^ byteOf(l[0], 0));
    case 1:
        if (k == 4) y = Q0(y) ^ byteOf(l[3], 1);
        if (k >= 3) y = Q1(y) ^ byteOf(l[2], 1);
        return Q0(Q0(Q1(y) ^ byteOf(l[1], 1)) ^ byteOf(l[0], 1));
    case 2:
        if (k == 4) y = Q0(y) ^ byteOf(l[3], 2);
        if (k >= 3) y = Q0(y) ^ byteOf(l[2], 2);
        return Q1(Q1(Q0(y) ^ byteOf(l[1], 2)) ^ byteOf(l[0], 2));
    default:
        if (k == 4) y = Q1(y) ^ byteOf(l[3], 3);
        if (k >= 3) y = Q0(y) ^ byteOf(l[2], 3);
        return Q0(Q1(Q1(y) ^ byteOf(l[1], 3)) ^ byteOf(l[0], 3));
    }
}

uint32_t h(uint32_t x, const uint32_t* l, int k) {
    uint32_t result = 0;
    for (int j = 0; j < 4; ++j)
        result ^= mds_table[j][hChain(j, byteOf(x, j), l, k)];
    return result;
}

// The same function as h taken over the key's S words, but with the q-chains already folded into
// key->s, so its cost does not depend on the key length.
inline uint32_t g(const TwofishExpandedKey* key, uint32_t x) {
    return key->s[0][byteOf(x, 0)] ^ key->s[1][byteOf(x, 1)] ^ key->s[2][byteOf(x, 2)] ^ key->s[3][byteOf(x, 3)];
}

// Returns the number of bytes written, from which test_vector takes the key length. Digits may be
// of either case and are not validated; an odd last digit is ignored, and out must have room for
// half the string's length.
int fromHex(const char* hex, uint8_t* out) {
    int n = 0;
    for (; hex[0] && hex[1]; hex += 2) {
        auto v = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
        out[n++] = (uint8_t)((v(hex[0]) << 4) | v(hex[1]));
    }
    return n;
}

struct KnownAnswer {
    const char* key;
    const char* plain;
    const char* cipher;
};

// Published known answers: one block per key length.
const KnownAnswer kKnownAnswers[3] = {
    {"00000000000000000000000000000000", "00000000000000000000000000000000", "9F589F5CF6122C32B6BFEC2F2AE8C35A"},
    {"0123456789ABCDEFFEDCBA98765432100011223344556677", "00000000000000000000000000000000",
     "CFD1D2E5A9BE9CDF501F13B892BD2248"},
    {"0123456789ABCDEFFEDCBA987654321000112233445566778899AABBCCDDEEFF", "00000000000000000000000000000000",
     "37527BE0052334B89F0CFCCAE87CFA20"},
};

// Final ciphertexts of the 49-step iterated tests for 16-, 24- and 32-byte keys.
const char* const kIterated[3] = {"5D9D4EEFFA9151575524F115815A12E0", "E75449212BEEF9F4A390BD860A640941",
                                  "37FE26FF1CF66175F5DDF4C33B97A205"};

int test_vector(const KnownAnswer& answer) {
    uint8_t key[32], plain[16], cipher[16], out[16];
    int keyLength = fromHex(answer.key, key);
    fromHex(answer.plain, plain);
    fromHex(answer.cipher, cipher);
    TwofishExpandedKey expanded;
    int r = Twofish_prepare_key(key, keyLength, &expanded);
    if (r < 0)
        return r;
    for (int pass = 0; pass < 2; ++pass) {
        Twofish_encrypt(&expanded, plain, out);
        if (memcmp(out, cipher, 16) != 0)
            return -9;
        Twofish_decrypt(&expanded, cipher, out);
        if (memcmp(out, plain, 16) != 0)
            return -10;
    }
    return 1;
}

// Each step: the new key is the previous plaintext followed by the start of
// the previous key; the new plaintext is the previous ciphertext.
int test_sequence(int keyLength, const char* finalCipher) {
    uint8_t buffer[48] = {0}; // plaintext, then key
    uint8_t cipher[16], check[16], expected[16];
    fromHex(finalCipher, expected);
    TwofishExpandedKey expanded;
    for (int i = 0; i < 49; ++i) {
        int r = Twofish_prepare_key(buffer + 16, keyLength, &expanded);
        if (r < 0)
            return r;
        Twofish_encrypt(&expanded, buffer, cipher);
        Twofish_decrypt(&expanded, cipher, check);
        if (memcmp(check, buffer, 16) != 0)
            return -12;
        // Has to come before the memcpy that overwrites the plaintext. With a 24-byte key, bytes 0
        // to 23 move to 16 to 39, so the ranges overlap and memcpy would not do.
        memmove(buffer + 16, buffer, (size_t)keyLength);
        memcpy(buffer, cipher, 16);
    }
    return memcmp(cipher, expected, 16) == 0 ? 1 : -11;
}

int test_key_padding() {
    uint8_t key[32] = {0};
    TwofishExpandedKey zero, a, b;
    int r = Twofish_prepare_key(key, 16, &zero);
    if (r < 0)
        return r;
    // Makes 32 varied key bytes out of zeros. Encrypting in place is fine here, since the block is
    // loaded whole before anything is stored and the zero key is already expanded.
    Twofish_encrypt(&zero, key, key);
    Twofish_encrypt(&zero, key, key + 16);
    for (int length = 31; length >= 0; --length) {
        uint8_t padded[32] = {0};
        memcpy(padded, key, (size_t)length);
        int full = length <= 16 ? 16 : (length <= 24 ? 24 : 32);
        if ((r = Twofish_prepare_key(key, length, &a)) < 0 || (r = Twofish_prepare_key(padded, full, &b)) < 0)
            return r;
        // Comparing raw memory works because the structure holds nothing but 32-bit words, and key
        // setup writes every one of them.
        if (memcmp(&a, &b, sizeof a) != 0)
            return -13;
    }
    return 1;
}

} // namespace

extern "C" {

// Returns 1 or the first failing check's code: -6 for the rotations, -9 and -10 for the known
// answers, -11 and -12 for the iterated tests, -13 for key padding, or an error from key setup.
int Twofish_initialise(void) {
    buildFixedTables();
    Twofish_initialised = 1;
    // Being volatile, the value is read at run time, so the rotations are really executed and not
    // folded into constants.
    volatile uint32_t probe = 0x12345678;
    if (rol32(probe, 8) != 0x34567812u || ror32(probe, 8) != 0x78123456u)
        return -6;
    int r;
    for (const KnownAnswer& answer : kKnownAnswers)
        if ((r = test_vector(answer)) != 1)
            return r;
    for (int i = 0; i < 3; ++i)
        if ((r = test_sequence(16 + 8 * i, kIterated[i])) != 1)
            return r;
    return test_key_padding();
}

// Keys shorter than 16, 24 or 32 bytes are filled with zeros to the next of these sizes: 17 bytes
// become 24, so k = 3. A negative length counts as 0, for which key is not read.
int Twofish_prepare_key(const uint8_t* key, int keyLength, TwofishExpandedKey* expandedKey) {
    if (keyLength > 32)
        return -15;
    if (keyLength < 0)
        keyLength = 0;
    uint8_t padded[32] = {0};
    if (keyLength)
        memcpy(padded, key, (size_t)keyLength);
    int bytes = keyLength <= 16 ? 16 : (keyLength <= 24 ? 24 : 32);
    int k = bytes / 8;
    uint32_t even[4], odd[4], sWords[4];
    for (int i = 0; i < k; ++i) {
        even[i] = load32(padded + 8 * i);
        odd[i] = load32(padded + 8 * i + 4);
        uint32_t word = 0;
        for (int row = 0; row < 4; ++row) {
            uint8_t sum = 0;
            for (int c = 0; c < 8; ++c)
                sum ^= gfMultiply(kRs[row][c], padded[8 * i + c], 0x14D);
            word |= (uint32_t)sum << (8 * row);
        }
        sWords[k - 1 - i] = word; // S is taken in reverse order
    }
    // Multiplying by rho repeats a small number in all four bytes: 6 * rho is 0x06060606. The
    // largest factor, 39, still fits in a byte.
    const uint32_t rho = 0x01010101u;
    for (int i = 0; i < 20; ++i) {
        uint32_t a = h(2u * i * rho, even, k);
        uint32_t b = rol32(h((2u * i + 1) * rho, odd, k), 8);
        expandedKey->K[2 * i] = a + b;
        expandedKey->K[2 * i + 1] = rol32(a + 2 * b, 9);
    }
    // Runs the S-word chain for all 256 values of each byte position. This makes key setup the
    // costly step and lets the block functions do without k and the S words.
    for (int j = 0; j < 4; ++j)
        for (int x = 0; x < 256; ++x)
            expandedKey->s[j][x] = mds_table[j][hChain(j, (uint8_t)x, sWords, k)];
    return 1;
}

// K[0..3] whiten the input, K[4..7] the output, and round r uses K[2r + 8] and K[2r + 9], ending
// at K[39]. The input is loaded before any output is written, so both may be the same buffer.
void Twofish_encrypt(const TwofishExpandedKey* key, const uint8_t plainBlock[16], uint8_t cipherBlock[16]) {
    const uint32_t* K = key->K;
    uint32_t r0 = load32(plainBlock) ^ K[0], r1 = load32(plainBlock + 4) ^ K[1];
    uint32_t r2 = load32(plainBlock + 8) ^ K[2], r3 = load32(plainBlock + 12) ^ K[3];
    for (int round = 0; round < 16; ++round) {
        uint32_t t0 = g(key, r0), t1 = g(key, rol32(r1, 8));
        uint32_t f0 = t0 + t1 + K[2 * round + 8];
        uint32_t f1 = t0 + 2 * t1 + K[2 * round + 9];
        uint32_t n0 = ror32(r2 ^ f0, 1);
        uint32_t n1 = rol32(r3, 1) ^ f1;
        r2 = r0;
        r3 = r1;
        r0 = n0;
        r1 = n1;
    }
    // The halves go out crossed, r2 and r3 first, which takes back the swap made by the last
    // round.
    store32(cipherBlock, r2 ^ K[4]);
    store32(cipherBlock + 4, r3 ^ K[5]);
    store32(cipherBlock + 8, r0 ^ K[6]);
    store32(cipherBlock + 12, r1 ^ K[7]);
}

void Twofish_encrypt4(const TwofishExpandedKey* key, const uint8_t plainBlocks[64], uint8_t cipherBlocks[64]) {
    // The rounds of the four blocks are independent: interleaved, the
    // processor overlaps their table look-ups.
    const uint32_t* K = key->K;
    // One entry per block. The steps match Twofish_encrypt, so a change to the round there has to
    // be repeated here, or the two give different results.
    uint32_t r0[4], r1[4], r2[4], r3[4];
    for (int b = 0; b < 4; ++b) {
        const uint8_t* p = plainBlocks + 16 * b;
        r0[b] = load32(p) ^ K[0];
        r1[b] = load32(p + 4) ^ K[1];
        r2[b] = load32(p + 8) ^ K[2];
        r3[b] = load32(p + 12) ^ K[3];
    }
    for (int round = 0; round < 16; ++round) {
        for (int b = 0; b < 4; ++b) {
            uint32_t t0 = g(key, r0[b]), t1 = g(key, rol32(r1[b], 8));
            uint32_t n0 = ror32(r2[b] ^ (t0 + t1 + K[2 * round + 8]), 1);
            uint32_t n1 = rol32(r3[b], 1) ^ (t0 + 2 * t1 + K[2 * round + 9]);
            r2[b] = r0[b];
            r3[b] = r1[b];
            r0[b] = n0;
            r1[b] = n1;
        }
    }
    for (int b = 0; b < 4; ++b) {
        uint8_t* p = cipherBlocks + 16 * b;
        store32(p, r2[b] ^ K[4]);
        store32(p + 4, r3[b] ^ K[5]);
        store32(p + 8, r0[b] ^ K[6]);
        store32(p + 12, r1[b] ^ K[7]);
    }
}

void Twofish_decrypt(const TwofishExpandedKey* key, const uint8_t cipherBlock[16], uint8_t plainBlock[16]) {
    const uint32_t* K = key->K;
    // The first two words belong to r2 and r3, matching the crossed order in which encryption
    // stores them.
    uint32_t r2 = load32(cipherBlock) ^ K[4], r3 = load32(cipherBlock + 4) ^ K[5];
    uint32_t r0 = load32(cipherBlock + 8) ^ K[6], r1 = load32(cipherBlock + 12) ^ K[7];
    for (int round = 15; round >= 0; --round) {
        // Undo one round: (r0, r1) were produced from the previous (r2, r3).
        uint32_t p0 = r2, p1 = r3;
        // The round function is not inverted: its inputs p0 and p1 passed through the round
        // unchanged, so the same f0 and f1 can be computed again.
        uint32_t t0 = g(key, p0), t1 = g(key, rol32(p1, 8));
        uint32_t f0 = t0 + t1 + K[2 * round + 8];
        uint32_t f1 = t0 + 2 * t1 + K[2 * round + 9];
        // Encryption xors r2 and then rotates right, but rotates r3 left and then xors; each is
        // undone here by the opposite steps in reverse order.
        uint32_t p2 = rol32(r0, 1) ^ f0;
        uint32_t p3 = ror32(r1 ^ f1, 1);
        r0 = p0;
        r1 = p1;
        r2 = p2;
        r3 = p3;
    }
    store32(plainBlock, r0 ^ K[0]);
    store32(plainBlock + 4, r1 ^ K[1]);
    store32(plainBlock + 8, r2 ^ K[2]);
    store32(plainBlock + 12, r3 ^ K[3]);
}

} // extern "C"
