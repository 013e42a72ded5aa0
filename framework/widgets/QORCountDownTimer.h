#pragma once
// A player's turn timer: whole seconds counted down once a frame and, when
// they run out, the player's time reserve counted instead. Every label
// subscribed to it shows the time, sized by its magnitude (days and hours,
// hours and minutes, minutes and seconds, or seconds), in one colour for
// the normal count-down and another for the reserve. The session sets the
// seconds and the two public flags.
#include "BraskRefCount.h"
#include "BraskString.h"
#include "IwColour.h"
#include "QORBMLabel.h"

#include <cstdint>
#include <vector>

namespace QOR {

class CountDownTimer;

// A number of seconds broken down; negative values count as 0.
struct CountDownTimeCrate {
    CountDownTimeCrate() = default;
    explicit CountDownTimeCrate(long long seconds);

    int64_t years = 0;
    int64_t daysOfYear = 0;
    int64_t totalDays = 0;
    int64_t hoursOfDay = 0;
    int64_t totalHours = 0;
    int64_t minutesOfHour = 0;
    int64_t totalMinutes = 0;
    int64_t secondsOfMinute = 0;
    int64_t totalSeconds = 0;
};

// What a timer asks of the labels that show it.
class ICountDownTimerLabel {
public:
    virtual ~ICountDownTimerLabel() = default;
    virtual void TimerAdded(CountDownTimer* timer) = 0;
    virtual void SetUndefinedText() = 0;
    virtual void SetReserveText(const CountDownTimeCrate& time) = 0;
    virtual void SetNonReserveText(const CountDownTimeCrate& time) = 0;
    virtual void SetReserveVisual() = 0;
    virtual void SetNonReserveVisual() = 0;
    virtual bool IsShowingOnlyReserve() const = 0;
    virtual void SetTimerVisibility(bool visible) = 0;
};

class CountDownTimer : public Brask::RefCount {
public:
    // Enabled: counted down by the running framework game every frame.
    explicit CountDownTimer(bool enabled);
    ~CountDownTimer() override;

    // Nothing without a running game (the timer then never counts).
    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }

    void SubscribeLabel(ICountDownTimerLabel* label);
    void ReleaseLabel(ICountDownTimerLabel* label);
    const std::vector<ICountDownTimerLabel*>& GetLabels() const { return labels; }

    void SetSecondsForReserve(long long seconds) { reserveSeconds = seconds; }
    void SetSecondsForCountDown(long long seconds);
    void SetSecondsForNonReserveCountDown(long long seconds);
    void SetSecondsForReserveCountDown(long long seconds);
    void SetVisible(bool value);
    bool IsVisible() const { return visible; }
    void NotifyReserve();
    void NotifyNonReserve();

    long long GetSeconds() const { return seconds; }
    long long GetReserveSeconds() const { return reserveSeconds; }
    bool IsInReserve() const { return reserveMode; }
    static CountDownTimeCrate GetTimeForVisual(long long value) { return CountDownTimeCrate(value); }

    // Shows the current seconds on every label.
    void UpdateTimeLabelByCurrentSeconds();
    // One frame of `elapsedMs` milliseconds.
    void Update(float elapsedMs);

    // The seconds count down only while set.
    bool ticking = true;
    // While set every label shows its undefined text.
    bool undefined = true;

private:
    std::vector<ICountDownTimerLabel*> labels; // not owned
    int64_t seconds = 0;
    int64_t reserveSeconds = 0;
    float accumulatedMs = 0;
    bool visible = true;
    bool reserveMode = false;
    bool enabled = false;
};

// A bitmap-font label that shows a timer.
class CountDownTimerLabel : public ICountDownTimerLabel, public BMLabel {
public:
    explicit CountDownTimerLabel(bool showingOnlyReserve);
    CountDownTimerLabel(const CIwColour& countDownColour, const CIwColour& reserveColour,
                        const Brask::String& fontName, bool showingOnlyReserve);
    ~CountDownTimerLabel() override;

    void TimerAdded(CountDownTimer* timer) override;
    void SetUndefinedText() override;
    void SetReserveText(const CountDownTimeCrate& time) override;
    void SetNonReserveText(const CountDownTimeCrate& time) override;
    void SetReserveVisual() override;
    void SetNonReserveVisual() override;
    bool IsShowingOnlyReserve() const override { return showingOnlyReserve; }
    void SetTimerVisibility(bool visible) override;

    // Leaves the timer it shows.
    void RemoveFromTimer();
    CountDownTimer* GetTimer() const { return timer.get(); }
    // Bytes 0 to 255 given as floats; used at the next visual switch.
    void SetCountDownColor(float r, float g, float b, float a);
    void SetReserveColor(float r, float g, float b, float a);
    // The time in the label's format, from the "lobbyStrings" table when
    // the running game has it.
    Brask::String GetTextFromTime(const CountDownTimeCrate& time) const;

    // Shown and hidden together with the label.
    Brask::Ptr<Component> companion;
    // The first "%time" is replaced by the time.
    Brask::String format = "%time";

private:
    Brask::Ptr<CountDownTimer> timer;
    bool showingOnlyReserve;
    CIwColour countDownColour{0, 204, 255, 255};
    CIwColour reserveColour{255, 50, 50, 255};
};

} // namespace QOR
