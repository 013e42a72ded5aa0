/*
 * Enciphers and deciphers strings in place with Twofish in 128-bit cipher feedback mode. One key,
 * initialisation vector and expanded schedule serve the whole process; the schedule is expanded on
 * first use or whenever a key is set. Only the table setup is guarded against concurrent calls, so
 * a key change must not overlap other work here.
 */
#include "BraskConfigCipher.h"

#include "BraskConfig.h"
#include "s3eDebug.h"
#include "twofish.h"

#include <cstring>
#include <mutex>

namespace Brask::ConfigCipher {

namespace {

// Built-in default of the setting.
const unsigned char kDefaultKey[32] = {0x56, 0x55, 0x52, 0x4e, 0x2d, 0x63, 0x66, 0x67, 0x2d, 0x6b, 0x65,
                                       0x79, 0x2d, 0x76, 0x32, 0x00, 0x9a, 0x31, 0xc4, 0x5e, 0x07, 0xb8,
                                       0x6d, 0xf2, 0x13, 0xa9, 0x44, 0xe0, 0x7c, 0x28, 0xd5, 0x61};
const unsigned char kDefaultIv[16] = {0x3c, 0x91, 0x0e, 0x5a, 0xd7, 0x62, 0xb4, 0x18,
                                      0xf9, 0x25, 0x8b, 0x40, 0xce, 0x73, 0x06, 0xaf};

struct State {
    unsigned char key[32];
    unsigned char iv[16];
    TwofishExpandedKey schedule;
    bool prepared = false;
};

// Built on first call, so the default key is in place even when another static initialiser gets
// here first.
State& state() {
    static State s = [] {
        State initial;
        std::memcpy(initial.key, kDefaultKey, 32);
        std::memcpy(initial.iv, kDefaultIv, 16);
        return initial;
    }();
    return s;
}

std::once_flag tablesOnce;

void ensurePrepared() {
    if (!state().prepared)
        Prepare();
}

} // namespace

void Prepare() {
    // The tables do not depend on the key, so they are set up once, while the schedule below is
    // expanded again on each call.
    std::call_once(tablesOnce, [] {
        int result = Twofish_initialise();
        if (result != 1)
            IwTraceChannel("CONFIG", "cipher self-test failed (%d)", result);
    });
    State& s = state();
    Twofish_prepare_key(s.key, 32, &s.schedule);
    s.prepared = true;
}

void SetKey(const unsigned char key[32], const unsigned char iv[16]) {
    State& s = state();
    std::memcpy(s.key, key, 32);
    std::memcpy(s.iv, iv, 16);
    // Expanded at once, because ensurePrepared() would see `prepared` already true and go on using
    // the old key's schedule.
    Prepare();
}

using CfbFunction = void (*)(const TwofishExpandedKey*, const uint8_t*, uint8_t*, unsigned long, uint8_t[16], int*);

// Cipher feedback keeps the length, so nothing is padded: 20 bytes take one whole block and 4
// bytes of the next, and stay 20 bytes. The cipher call overwrites `feedback` as it goes, which is
// why it gets a copy and not the stored vector.
static void applyInPlace(String& data, CfbFunction cfb) {
    ensurePrepared();
    unsigned char feedback[16];
    std::memcpy(feedback, state().iv, 16);
    int position = 0;
    unsigned long length = (unsigned long)data.getLength();
    unsigned char* bytes = reinterpret_cast<unsigned char*>(data.str());
    cfb(&state().schedule, bytes, bytes, length, feedback, &position);
}

void Encrypt(String& data) { applyInPlace(data, Twofish_cfb128_encrypt); }

void Decrypt(String& data) { applyInPlace(data, Twofish_cfb128_decrypt); }

} // namespace Brask::ConfigCipher

namespace Brask {

void Config::Init2F() { ConfigCipher::Prepare(); }

void Config::SetCipherKey(const unsigned char key[32], const unsigned char iv[16]) {
    ConfigCipher::SetKey(key, iv);
}

} // namespace Brask
