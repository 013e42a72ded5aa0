#pragma once
// Twofish block cipher (128-bit blocks, keys up to 256 bits) and its
// CFB-128 stream mode, with C linkage.
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct TwofishExpandedKey {
    uint32_t s[4][256]; // key-dependent S-boxes combined with the MDS columns
    uint32_t K[40];     // whitening and round subkeys
} TwofishExpandedKey;

// Builds the fixed tables and runs the self-test: 1 on success, else a
// negative code. Must run before any other function.
int Twofish_initialise(void);
// 1, or -15 when keyLength exceeds 32.
int Twofish_prepare_key(const uint8_t* key, int keyLength, TwofishExpandedKey* expandedKey);
void Twofish_encrypt(const TwofishExpandedKey* expandedKey, const uint8_t plainBlock[16], uint8_t cipherBlock[16]);
// Four independent blocks at once, faster than four calls of Twofish_encrypt.
void Twofish_encrypt4(const TwofishExpandedKey* expandedKey, const uint8_t plainBlocks[64], uint8_t cipherBlocks[64]);
void Twofish_decrypt(const TwofishExpandedKey* expandedKey, const uint8_t cipherBlock[16], uint8_t plainBlock[16]);
void Twofish_cfb128_encrypt(const TwofishExpandedKey* expandedKey, const uint8_t* input, uint8_t* output,
                            unsigned long length, uint8_t feedback[16], int* position);
void Twofish_cfb128_decrypt(const TwofishExpandedKey* expandedKey, const uint8_t* input, uint8_t* output,
                            unsigned long length, uint8_t feedback[16], int* position);

extern int Twofish_initialised;

#ifdef __cplusplus
}
#endif
