// The OpenAL output device, opened quietly: without a sound card, OpenAL
// Soft and ALSA each print their own error lines; the program says once
// that sound is off instead.
#include "s3eAudio.h"

#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>

#include <AL/alc.h>

#include <atomic>
#include <mutex>

namespace {

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void quietSoundLibraries() {
    static std::once_flag once;
    std::call_once(once, [] {
        // An explicit setting still wins.
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        // ALSA's handler is process-wide, so setting it on our own handle of
        // the library also quiets OpenAL's. The library stays loaded: the
        // handler must outlive every later ALSA call.
        if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
            using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
            using SetHandler = int (*)(Handler);
            if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
                set(ignoreAlsaError);
            }
        }
    });
}

}  // namespace

void* s3eAudioOpenOutputDevice() {
    quietSoundLibraries();
    ALCdevice* device = alcOpenDevice(nullptr);
    static std::atomic<bool> said{false};
    if (!device && !said.exchange(true)) {
        fputs("no audio output device: sound is off\n", stderr);
    }
    return device;
}
