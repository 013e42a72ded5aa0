// Starts the kernel modules the input, window, text and audio modules stand
// on (device, timer, configuration, callbacks) and lets tests pump SDL
// events through the frame yield and catch assertion reports.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../kernel_support/KernelTestSupport.h"
#include "s3eDevice_internal.h"

namespace test {

inline std::vector<std::string>& assertions() {
    static std::vector<std::string> reports;
    return reports;
}

inline int32 recordAssertion(const char* channel, const char* expression, const char*, int32, const char* report,
                             s3eBool) {
    assertions().push_back(std::string(channel) + "|" + expression + "|" + (report ? report : ""));
    return IW_ASSERT_CONTINUE;
}

class PlatformKernelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS)) << SDL_GetError();
        ASSERT_TRUE(kerneltest::StartKernel());
        IwAssertRegisterCallback(recordAssertion);
        assertions().clear();
    }

    void TearDown() override {
        IwAssertRegisterCallback(nullptr);
        kerneltest::StopKernel();
        s3eFreeGlobals();
        SDL_Quit();
    }

    static void setting(const char* key, const char* value) {
        s3eConfigSetString("s3e", key, value, S3E_TRUE);
    }

    // One full frame: pumps SDL's events into the modules and delivers the
    // queued callbacks.
    static void pump() {
        // A yield within 10 ms of the last full one does not pump.
        if (s3eTimerGetMs_internal() < 20) {
            SDL_Delay(20);
        }
        s3eDeviceSetLastYieldTime(uint64(s3eTimerGetMs_internal()) - 20);
        s3eDeviceYield(0);
    }

    static void pushKey(SDL_Scancode scancode, bool down, uint16 mod = KMOD_NONE) {
        SDL_Event event = {};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = scancode;
        event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
        event.key.keysym.mod = mod;
        SDL_PushEvent(&event);
    }
};

}  // namespace test
