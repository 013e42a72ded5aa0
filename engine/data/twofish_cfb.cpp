// CFB-128 over Twofish: any length, no padding; the caller keeps the
// feedback block and the position so a message may be split across calls.
#include "twofish.h"

namespace {

template <bool Encrypt>
void cfb128(const TwofishExpandedKey* key, const uint8_t* input, uint8_t* output, unsigned long length,
            uint8_t feedback[16], int* position) {
    int n = *position & 15;
    auto step = [&](int i) {
        uint8_t in = *input++;
        uint8_t c = Encrypt ? (uint8_t)(in ^ feedback[i]) : in;
        *output++ = Encrypt ? c : (uint8_t)(in ^ feedback[i]);
        feedback[i] = c;
    };
    while (n != 0 && length > 0) {
        step(n);
        n = (n + 1) & 15;
        --length;
    }
    while (length >= 16) {
        Twofish_encrypt(key, feedback, feedback);
        for (int i = 0; i < 16; ++i)
            step(i);
        length -= 16;
    }
    if (length > 0) {
        Twofish_encrypt(key, feedback, feedback);
        for (unsigned long i = 0; i < length; ++i)
            step((int)i);
        n = (int)length;
    }
    *position = n;
}

} // namespace

extern "C" {

void Twofish_cfb128_encrypt(const TwofishExpandedKey* expandedKey, const uint8_t* input, uint8_t* output,
                            unsigned long length, uint8_t feedback[16], int* position) {
    cfb128<true>(expandedKey, input, output, length, feedback, position);
}

void Twofish_cfb128_decrypt(const TwofishExpandedKey* expandedKey, const uint8_t* input, uint8_t* output,
                            unsigned long length, uint8_t feedback[16], int* position) {
    cfb128<false>(expandedKey, input, output, length, feedback, position);
}

} // extern "C"
