/*
 * Computes MD5 digests of memory and files, and a keyed digest made of two nested MD5 runs. A
 * digest takes md5_starts, then md5_update for each piece of input, then md5_finish, in that order
 * on one context. The context carries the running state, the byte count and the bytes that do not
 * yet fill a 64-byte block, while md5_process mixes one full block into the state.
 */
#include "s3eMD5.h"

#include <string.h>

namespace {

// Assembled byte by byte, so the word is little-endian on any host and p needs no alignment.
inline uint32_t load32(const unsigned char* p) {
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

inline void store32(unsigned char* p, uint32_t v) {
    p[0] = (unsigned char)v;
    p[1] = (unsigned char)(v >> 8);
    p[2] = (unsigned char)(v >> 16);
    p[3] = (unsigned char)(v >> 24);
}

// Valid for n from 1 to 31, as a shift by 32 is undefined; kShift stays within 4 to 23.
inline uint32_t rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// Per-round shift amounts and the sine-derived constants of RFC 1321.
const int kShift[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                        5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                        4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                        6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

const uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

} // namespace

extern "C" {

// The buffer is not cleared: the low six bits of total say how many of its bytes count, so old
// ones are never read.
void md5_starts(md5_context* ctx) {
    ctx->total[0] = 0;
    ctx->total[1] = 0;
    ctx->state[0] = 0x67452301;
    ctx->state[1] = 0xefcdab89;
    ctx->state[2] = 0x98badcfe;
    ctx->state[3] = 0x10325476;
}

void md5_process(md5_context* ctx, const unsigned char block[64]) {
    uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = load32(block + 4 * i);
    uint32_t a = (uint32_t)ctx->state[0], b = (uint32_t)ctx->state[1];
    uint32_t c = (uint32_t)ctx->state[2], d = (uint32_t)ctx->state[3];
    for (int i = 0; i < 64; ++i) {
        uint32_t f;
        int g;
        // Each 16 steps have their own mixing function and their own walk over the words: step 16
        // reads word (5*16+1)&15 = 1, step 32 word 5, step 48 word 0.
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            g = (5 * i + 1) & 15;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) & 15;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) & 15;
        }
        uint32_t next = b + rotl(a + f + kSine[i] + x[g], kShift[i]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    // The casts keep the sums at 32 bits even where the state field is wider.
    ctx->state[0] = (uint32_t)(ctx->state[0] + a);
    ctx->state[1] = (uint32_t)(ctx->state[1] + b);
    ctx->state[2] = (uint32_t)(ctx->state[2] + c);
    ctx->state[3] = (uint32_t)(ctx->state[3] + d);
}

void md5_update(md5_context* ctx, const unsigned char* input, int length) {
    if (length <= 0)
        return;
    // Example: with 60 bytes held and 70 arriving, 4 complete the buffered block, 64 are hashed
    // straight from the input and 2 stay in the buffer. The new total of 130 gives 130 & 63 = 2 on
    // the next call.
    unsigned long left = ctx->total[0] & 0x3F;
    unsigned long fill = 64 - left;
    ctx->total[0] = (ctx->total[0] + (unsigned long)length) & 0xFFFFFFFFul;
    // A sum below the added length means the low word wrapped, so carry.
    if (ctx->total[0] < (unsigned long)length)
        ctx->total[1]++;
    if (left && (unsigned long)length >= fill) {
        memcpy(ctx->buffer + left, input, fill);
        md5_process(ctx, ctx->buffer);
        input += fill;
        length -= (int)fill;
        left = 0;
    }
    while (length >= 64) {
        md5_process(ctx, input);
        input += 64;
        length -= 64;
    }
    if (length > 0)
        memcpy(ctx->buffer + left, input, (size_t)length);
}

void md5_finish(md5_context* ctx, unsigned char output[16]) {
    // Bytes become bits (times 8) across two words. This must come before the padding, because
    // md5_update counts the padding into total as well.
    uint32_t high = (uint32_t)((ctx->total[0] >> 29) | (ctx->total[1] << 3));
    uint32_t low = (uint32_t)(ctx->total[0] << 3);
    unsigned char lengthBytes[8];
    store32(lengthBytes, low);
    store32(lengthBytes + 4, high);
    unsigned long last = ctx->total[0] & 0x3F;
    // Pads to 56 bytes within a block, leaving 8 for the length. The 0x80 marker needs at least
    // one byte, so 55 held bytes take 1 and 56 take 64, running into a further block.
    unsigned long padCount = (last < 56) ? (56 - last) : (120 - last);
    static const unsigned char padding[64] = {0x80};
    md5_update(ctx, padding, (int)padCount);
    md5_update(ctx, lengthBytes, 8);
    for (int i = 0; i < 4; ++i)
        store32(output + 4 * i, (uint32_t)ctx->state[i]);
}

void md5_csum(const unsigned char* input, int length, unsigned char output[16]) {
    md5_context ctx;
    md5_starts(&ctx);
    md5_update(&ctx, input, length);
    md5_finish(&ctx, output);
}

void md5_hmac(const unsigned char* key, int keyLength, const unsigned char* input, int inputLength,
              unsigned char output[16]) {
    unsigned char inner[64], outer[64], innerDigest[16];
    memset(inner, 0x36, sizeof inner);
    memset(outer, 0x5C, sizeof outer);
    int used = keyLength > 64 ? 64 : keyLength;
    for (int i = 0; i < used; ++i) {
        inner[i] ^= key[i];
        outer[i] ^= key[i];
    }
    md5_context ctx;
    md5_starts(&ctx);
    md5_update(&ctx, inner, 64);
    md5_update(&ctx, input, inputLength);
    md5_finish(&ctx, innerDigest);
    md5_starts(&ctx);
    md5_update(&ctx, outer, 64);
    md5_update(&ctx, innerDigest, 16);
    md5_finish(&ctx, output);
}

} // extern "C"

#include "s3eFile.h"

// Returns 0 when done, or 1 with output untouched when the file does not open.
extern "C" int md5_file(const char* path, unsigned char output[16]) {
    s3eFile* file = s3eFileOpen(path, "rb");
    if (!file)
        return 1;
    md5_context ctx;
    md5_starts(&ctx);
    unsigned char block[1024];
    uint32 n;
    while ((n = s3eFileRead(block, 1, sizeof block, file)) > 0)
        md5_update(&ctx, block, (int)n);
    md5_finish(&ctx, output);
    s3eFileClose(file);
    return 0;
}
