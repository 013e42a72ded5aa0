// CFB-128 over Twofish: any length, no padding; the caller keeps the
// feedback block and the position so a message may be split across calls.
#include "twofish.h"

#include <cstring>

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
    // Deciphering needs only cipher text as cipher input, which is all at
    // hand: four blocks go through the cipher together.
    if constexpr (!Encrypt) {
        while (length >= 64) {
            uint8_t blocks[64], stream[64];
            std::memcpy(blocks, feedback, 16);
            std::memcpy(blocks + 16, input, 48);
            std::memcpy(feedback, input + 48, 16);
            Twofish_encrypt4(key, blocks, stream);
            for (int i = 0; i < 64; ++i)
                output[i] = (uint8_t)(input[i] ^ stream[i]);
            input += 64;
            output += 64;
            length -= 64;
        }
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
