#pragma once
// Frames of a test world with the engine's HTTP queue polled between them,
// the network thread given time, until `done` or the time runs out (as the
// program's main loop updates the queue once a frame).
#include "BraskHttpManager.h"

#include <chrono>
#include <functional>
#include <thread>

namespace WindowsTest {

inline bool PollHttpUntil(const std::function<bool()>& done, const std::function<void()>& frame, int seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        Brask::HttpManager::GetInstance()->update();
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace WindowsTest
