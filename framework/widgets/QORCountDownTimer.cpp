/*
 * Turns frame times into whole seconds, takes them off the current count and pushes the result to
 * the subscribed labels. When the count falls below zero, the reserve takes its place and the
 * labels change colour. A label holds a counted link to its timer while the timer keeps plain
 * pointers back, so a label has to leave before it dies. Until the owner clears the undefined
 * flag, the labels show a placeholder instead of the time.
 */
#include "QORCountDownTimer.h"

#include "QORGame.h"
#include "QORUIManager.h"

#include <algorithm>
#include <cinttypes>
#include <string>

namespace QOR {

namespace {

constexpr int64_t kYear = 31536000;
constexpr int64_t kDay = 86400;

// The running framework game while it is not being destroyed.
Game* LiveGame() {
    // A game being destroyed counts as none, so the timer neither adds nor removes frame delegates
    // on it then.
    Game* game = GetQORGame();
    return game && !game->IsDestroying() ? game : nullptr;
}

Brask::String Number(int64_t value) { return Brask::String::Format("%" PRId64, value); }

// A message with two numbers; the numbers are cut to the table's int
// slots, which hold any time below a year.
Brask::String TwoNumbers(const Brask::StringManager* table, const char* key, int64_t a, int64_t b,
                         const char* unitA, const char* unitB) {
    if (table)
        return table->Msg(key, int(a), int(b));
    // With 3, 4 and the units for days and hours this gives 3d 4h.
    return Number(a) + unitA + Number(b) + unitB;
}

CIwColour ColourFromFloats(float r, float g, float b, float a) {
    // Fractions are cut and the range is clamped: 127.9 gives 127, 300 gives 255 and -5 gives 0.
    auto byte = [](float v) { return uint8_t(std::clamp(int(v), 0, 255)); };
    return CIwColour(byte(r), byte(g), byte(b), byte(a));
}

} // namespace

CountDownTimeCrate::CountDownTimeCrate(long long value) {
    // The totals hold the whole time in one unit, the other fields what is left below the next
    // larger one. 100000 seconds give 1 day in total with 3 hours, 46 minutes and 40 seconds left
    // over, but also 27 total hours and 1666 total minutes.
    const int64_t s = value < 0 ? 0 : int64_t(value);
    years = s / kYear;
    daysOfYear = (s % kYear) / kDay;
    totalDays = s / kDay;
    const int64_t r = (s % kYear) % kDay;
    hoursOfDay = r / 3600;
    totalHours = s / 3600;
    minutesOfHour = (r - 3600 * hoursOfDay) / 60;
    totalMinutes = s / 60;
    secondsOfMinute = (r - 3600 * hoursOfDay) % 60;
    totalSeconds = s;
}

// ---- Timer ----

CountDownTimer::CountDownTimer(bool enable) {
    UpdateTimeLabelByCurrentSeconds();
    SetEnabled(enable);
}

CountDownTimer::~CountDownTimer() {
    // The delegate is bound to this object, so it has to be gone before the object is.
    if (Game* game = LiveGame(); game && enabled)
        game->RemoveFrameDelegate(Game::FrameDelegate(this, &CountDownTimer::Update));
}

void CountDownTimer::SetEnabled(bool value) {
    Game* game = LiveGame();
    // The flag changes only together with the delegate: equal values never add it twice, and
    // without a live game the flag stays as it was, so a later call can still enable the timer.
    if (value == enabled || !game)
        return;
    enabled = value;
    const Game::FrameDelegate step(this, &CountDownTimer::Update);
    if (value)
        game->AddFrameDelegate(step);
    else
        game->RemoveFrameDelegate(step);
}

void CountDownTimer::SubscribeLabel(ICountDownTimerLabel* label) {
    if (!label || std::find(labels.begin(), labels.end(), label) != labels.end())
        return;
    label->TimerAdded(this);
    labels.push_back(label);
    // The new label needs the colour of the current mode; the call repeats it on the labels
    // already there.
    if (reserveMode)
        NotifyReserve();
    else
        NotifyNonReserve();
    UpdateTimeLabelByCurrentSeconds();
}

void CountDownTimer::ReleaseLabel(ICountDownTimerLabel* label) {
    // The label's own link to the timer is left alone; RemoveFromTimer clears it.
    labels.erase(std::remove(labels.begin(), labels.end(), label), labels.end());
}

void CountDownTimer::SetSecondsForCountDown(long long value) {
    // Mode and gathered milliseconds are kept: with 900 ms gathered, the new value loses its first
    // second after little more than 100 ms.
    seconds = value;
    UpdateTimeLabelByCurrentSeconds();
}

void CountDownTimer::SetSecondsForNonReserveCountDown(long long value) {
    NotifyNonReserve();
    reserveMode = false;
    seconds = value;
    UpdateTimeLabelByCurrentSeconds();
}

void CountDownTimer::SetSecondsForReserveCountDown(long long value) {
    NotifyReserve();
    reserveMode = true;
    // The value becomes the running count; the stored reserveSeconds is not touched.
    seconds = value;
    UpdateTimeLabelByCurrentSeconds();
}

void CountDownTimer::SetVisible(bool value) {
    for (ICountDownTimerLabel* label : labels)
        label->SetTimerVisibility(value);
    visible = value;
}

void CountDownTimer::NotifyReserve() {
    for (ICountDownTimerLabel* label : labels)
        label->SetReserveVisual();
}

void CountDownTimer::NotifyNonReserve() {
    for (ICountDownTimerLabel* label : labels)
        label->SetNonReserveVisual();
}

void CountDownTimer::UpdateTimeLabelByCurrentSeconds() {
    for (ICountDownTimerLabel* label : labels) {
        // A label for the reserve shows the stored reserve while normal time runs. In reserve mode
        // the running count is the reserve, so it takes the last branch like the others.
        if (undefined)
            label->SetUndefinedText();
        else if (label->IsShowingOnlyReserve() && !reserveMode)
            label->SetReserveText(CountDownTimeCrate(reserveSeconds));
        else
            label->SetNonReserveText(CountDownTimeCrate(seconds));
    }
}

void CountDownTimer::Update(float elapsedMs) {
    if (!ticking)
        return;
    accumulatedMs += elapsedMs;
    if (!(accumulatedMs > 1000))
        return;
    // A long frame may hold several seconds: 2500 ms take off 2 and leave 500 for the next frames.
    const int64_t whole = int64_t(accumulatedMs) / 1000;
    seconds -= whole;
    accumulatedMs = std::max(0.0f, accumulatedMs - 1000.0f * float(whole));
    // Below zero, not at zero, so 0 is still shown for its own second. Without a reserve the count
    // goes on below zero, which the labels show as 0.
    if (seconds < 0 && reserveSeconds >= 1) {
        seconds = reserveSeconds;
        reserveMode = true;
        NotifyReserve();
    }
    UpdateTimeLabelByCurrentSeconds();
}

// ---- Label ----

CountDownTimerLabel::CountDownTimerLabel(bool onlyReserve) : showingOnlyReserve(onlyReserve) {
    SetSize(100, 100);
    if (UIManager* manager = UIManager::GetInstance())
        SetFont(manager->GetDefaultFont());
    BMLabel::SetText("");
    SetMultiline(Brask::TextStyle::Multiline(0));
    SetFontSize2Scale(45);
    SetVAlign(Brask::TextStyle::VerticalAlign(3));
    SetHAlign(Brask::TextStyle::HorizontalAlign(2));
    SetColor(countDownColour);
}

CountDownTimerLabel::CountDownTimerLabel(const CIwColour& countDown, const CIwColour& reserve,
                                         const Brask::String& fontName, bool onlyReserve)
    : CountDownTimerLabel(onlyReserve) {
    // The delegated constructor has already applied the default colours and font, so both are set
    // again here.
    countDownColour = countDown;
    reserveColour = reserve;
    SetFont(fontName.c_str());
    SetColor(countDownColour);
}

CountDownTimerLabel::~CountDownTimerLabel() { RemoveFromTimer(); }

// Only replaces the link. A label that shows another timer has to leave it first, as that timer
// would keep its pointer.
void CountDownTimerLabel::TimerAdded(CountDownTimer* value) { timer = value; }

void CountDownTimerLabel::RemoveFromTimer() {
    if (!timer)
        return;
    // Released before the link is cleared, because the link may be the last thing keeping the
    // timer alive.
    timer->ReleaseLabel(this);
    timer = nullptr;
}

void CountDownTimerLabel::SetUndefinedText() { BMLabel::SetText("------"); }

void CountDownTimerLabel::SetReserveText(const CountDownTimeCrate& time) {
    BMLabel::SetText(GetTextFromTime(time).c_str());
}

void CountDownTimerLabel::SetNonReserveText(const CountDownTimeCrate& time) {
    BMLabel::SetText(GetTextFromTime(time).c_str());
}

void CountDownTimerLabel::SetReserveVisual() { SetColor(reserveColour); }

void CountDownTimerLabel::SetNonReserveVisual() { SetColor(countDownColour); }

void CountDownTimerLabel::SetTimerVisibility(bool value) {
    SetVisible(value);
    if (companion)
        companion->SetVisible(value);
}

void CountDownTimerLabel::SetCountDownColor(float r, float g, float b, float a) {
    countDownColour = ColourFromFloats(r, g, b, a);
}

void CountDownTimerLabel::SetReserveColor(float r, float g, float b, float a) {
    reserveColour = ColourFromFloats(r, g, b, a);
}

Brask::String CountDownTimerLabel::GetTextFromTime(const CountDownTimeCrate& t) const {
    Brask::Ptr<Brask::StringManager> table;
    // Without a live game the table stays null and the built-in unit letters are used.
    if (Game* game = LiveGame())
        table = game->GetStringManager("lobbyStrings");
    const Brask::StringManager* strings = table.get();
    Brask::String time;
    // Tried from the largest unit down, and below a year a unit leads only from 2 upwards: 119
    // stays in seconds, 120 becomes 2 minutes 0 seconds, and 5400 shows as 90 minutes 0 seconds.
    if (t.years >= 1)
        time = "-----";
    else if (t.totalDays >= 2)
        time = TwoNumbers(strings, "days_hours", t.totalDays, t.hoursOfDay, "d ", "h");
    else if (t.totalHours >= 2)
        time = TwoNumbers(strings, "hours_minutes", t.totalHours, t.minutesOfHour, "h ", "m");
    else if (t.totalMinutes >= 2)
        time = TwoNumbers(strings, "minutes_seconds", t.totalMinutes, t.secondsOfMinute, "m ", "s");
    else if (strings)
        time = Number(t.totalSeconds) + " " + strings->Msg("second_abbreviation");
    else
        time = Number(t.totalSeconds) + "s ";

    if (format.isEmpty())
        return time;
    const std::string pattern(format.c_str());
    const size_t at = pattern.find("%time");
    // A format without the placeholder is shown as it is, without the time.
    if (at == std::string::npos)
        return format;
    // 5 is the length of the placeholder: "Left: %time!" with "2m 0s" gives "Left: 2m 0s!".
    return Brask::String((pattern.substr(0, at) + time.c_str() + pattern.substr(at + 5)).c_str());
}

} // namespace QOR
