#pragma once
// MD5 message digest (RFC 1321) and its keyed form; C linkage so plain C
// callers can use it too.
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct md5_context {
    unsigned long total[2];
    unsigned long state[4];
    unsigned char buffer[64];
} md5_context;

void md5_starts(md5_context* ctx);
void md5_update(md5_context* ctx, const unsigned char* input, int length);
void md5_finish(md5_context* ctx, unsigned char output[16]);
void md5_csum(const unsigned char* input, int length, unsigned char output[16]);
// 0 on success, 1 when the file cannot be opened.
int md5_file(const char* path, unsigned char output[16]);
// Keys longer than 64 bytes are cut to their first 64 bytes (not hashed).
void md5_hmac(const unsigned char* key, int keyLength, const unsigned char* input, int inputLength,
              unsigned char output[16]);
void md5_process(md5_context* ctx, const unsigned char block[64]);

#ifdef __cplusplus
}
#endif
