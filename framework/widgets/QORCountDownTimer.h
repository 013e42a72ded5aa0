#pragma once
// A player's turn timer in an online game: the reserve and the count-down
// the session sets, and the flags the session sets directly. The labels
// that show it subscribe to it with the widgets.
#include "BraskRefCount.h"

namespace QOR {

class CountDownTimer : public Brask::RefCount {
public:
    explicit CountDownTimer(bool enabled) : enabled(enabled) {}

    void SetVisible(bool value) { visible = value; }
    bool IsVisible() const { return visible; }
    void SetSecondsForReserve(int seconds) { reserveSeconds = seconds; }
    void SetSecondsForReserveCountDown(int seconds) { countDownSeconds = seconds; inReserve = true; }
    void SetSecondsForNonReserveCountDown(int seconds) { countDownSeconds = seconds; inReserve = false; }
    bool IsEnabled() const { return enabled; }
    int GetReserveSeconds() const { return reserveSeconds; }
    int GetCountDownSeconds() const { return countDownSeconds; }
    bool IsInReserve() const { return inReserve; }

    bool running = false;
    bool noTime = false;

private:
    bool enabled;
    bool visible = false;
    bool inReserve = false;
    int reserveSeconds = 0;
    int countDownSeconds = 0;
};

} // namespace QOR
