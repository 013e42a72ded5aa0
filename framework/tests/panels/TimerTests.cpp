// Turn count-down timers and their labels: the time text by magnitude,
// the per-frame count with its carried remainder, the switch to the time
// reserve, and the labels' subscription, colours and format.
#include "QORCountDownTimer.h"
#include "WidgetFixture.h"

#include <string>
#include <tuple>

using Brask::Ptr;
using QOR::CountDownTimer;
using QOR::CountDownTimerLabel;

namespace {

class Timers : public WidgetTest::Fixture {
protected:
    // As a std::string the text is compared by its characters and not by a pointer's address.
    static std::string Text(const CountDownTimerLabel& label) { return label.GetText(); }
    // Asks a fresh label that is subscribed to no timer, so the formatting is tested without any
    // counting.
    static std::string TimeText(long long seconds) {
        Ptr<CountDownTimerLabel> label(new CountDownTimerLabel(false));
        return std::string(label->GetTextFromTime(QOR::CountDownTimeCrate(seconds)).c_str());
    }
    // Each entry starts with its own letter, which shows in the result which entry was chosen and
    // which number went into [n] and which into [n1].
    void GiveTable() {
        Ptr<QOR::StringManager> table(new QOR::StringManager());
        table->SetText("days_hours", "D[n]/[n1]");
        table->SetText("hours_minutes", "H[n]/[n1]");
        table->SetText("minutes_seconds", "M[n]/[n1]");
        table->SetText("second_abbreviation", "sec");
        game->stringTables["lobbyStrings"] = table;
    }
    // A ticking, defined timer with a label subscribed.
    Ptr<CountDownTimer> Running(long long seconds, long long reserve, Ptr<CountDownTimerLabel>& label) {
        // Built with false, the timer is not driven by the game's frames; the tests call Update
        // themselves and control each millisecond.
        Ptr<CountDownTimer> timer(new CountDownTimer(false));
        // While a timer is undefined its labels show dashes instead of seconds.
        timer->undefined = false;
        timer->SetSecondsForReserve(reserve);
        timer->SetSecondsForNonReserveCountDown(seconds);
        // The label is handed back through the reference because the caller has to keep it: a
        // destroyed label drops out of its timer's list.
        label = new CountDownTimerLabel(false);
        timer->SubscribeLabel(label.get());
        return timer;
    }
};

TEST_F(Timers, TheTimeTextFollowsTheMagnitudeOfTheSeconds) {
    const int64_t day = 86400;
    // (seconds, without a table, with "lobbyStrings")
    const std::tuple<long long, const char*, const char*> cases[] = {
        {119, "119s ", "119 sec"},
        {120, "2m 0s", "M2/0"},
        {7199, "119m 59s", "M119/59"},
        {7200, "2h 0m", "H2/0"},
        {2 * day - 1, "47h 59m", "H47/59"},
        {2 * day, "2d 0h", "D2/0"},
        {364 * day + 5 * 3600, "364d 5h", "D364/5"},
        {1234567890, "-----", "-----"},
        {-5, "0s ", "0 sec"},
    };
    // The unit changes at 120 seconds, 7200 seconds and two days, and the smaller rest is dropped:
    // 172799 seconds are 47 hours, 59 minutes and 59 seconds, shown as 47h 59m. A negative time
    // shows as 0, and a far too large one as five dashes.
    for (const auto& [seconds, plain, table] : cases)
        EXPECT_EQ(plain, TimeText(seconds)) << seconds << " s";
    // The same cases run again with the table in place. The dashes do not come from the table and
    // stay the same.
    GiveTable();
    for (const auto& [seconds, plain, table] : cases)
        EXPECT_EQ(table, TimeText(seconds)) << seconds << " s";
}

TEST_F(Timers, FramesOf16MillisecondsDropASecondOnThe63rdAndCarryTheRest) {
    Ptr<CountDownTimerLabel> label;
    Ptr<CountDownTimer> timer = Running(100, 0, label);
    int frame = 0;
    // Takes the total number of frames since the start, not a number to add: runTo(63) after
    // runTo(62) runs a single frame.
    auto runTo = [&](int last) {
        while (frame < last) {
            timer->Update(16);
            ++frame;
        }
    };
    runTo(62);
    EXPECT_EQ(100, timer->GetSeconds()) << "992 ms";
    runTo(63);
    EXPECT_EQ(99, timer->GetSeconds()) << "1008 ms must exceed 1000";
    runTo(125);
    EXPECT_EQ(99, timer->GetSeconds()) << "8 carried + 992 is not above 1000";
    // Frame 126 brings the sum to 1016, so another second goes and 16 ms are carried. If exactly
    // 1000 were enough, this second would have gone a frame earlier.
    runTo(126);
    EXPECT_EQ(98, timer->GetSeconds());
    EXPECT_EQ("98s ", Text(*label));

    timer->ticking = false;
    timer->Update(5000);
    EXPECT_EQ(98, timer->GetSeconds()) << "not on turn: no count";
}

TEST_F(Timers, TheReserveTakesOverWhenTheSecondsRunOut) {
    Ptr<CountDownTimerLabel> label;
    Ptr<CountDownTimer> timer = Running(1, 30, label);
    // Read before the time runs out, because the switch to the reserve changes the label's colour.
    const CIwColour countDown = label->GetTextColor();
    EXPECT_EQ(204, countDown.g);
    // 2100 ms hold two whole seconds, one more than are left. The reserve must still begin at its
    // full 30, with nothing taken off for the overrun.
    timer->Update(2100);
    EXPECT_EQ(30, timer->GetSeconds());
    EXPECT_TRUE(timer->IsInReserve());
    EXPECT_EQ(30, timer->GetReserveSeconds()) << "the reserve field keeps its value";
    EXPECT_EQ(255, label->GetTextColor().r);
    EXPECT_EQ(50, label->GetTextColor().g);
    EXPECT_EQ("30s ", Text(*label));

    Ptr<CountDownTimerLabel> bare;
    Ptr<CountDownTimer> noReserve = Running(1, 0, bare);
    // Three whole seconds pass in one call, so the count goes from 1 to -2, while the label still
    // shows 0.
    noReserve->Update(3100);
    EXPECT_EQ(-2, noReserve->GetSeconds()) << "without a reserve the count goes on below zero";
    EXPECT_FALSE(noReserve->IsInReserve());
    EXPECT_EQ("0s ", Text(*bare));
}

TEST_F(Timers, LabelsSubscribeOnceAndShowWhatTheirKindAsksFor) {
    Ptr<CountDownTimer> timer(new CountDownTimer(false));
    Ptr<CountDownTimerLabel> label(new CountDownTimerLabel(false));
    timer->SubscribeLabel(label.get());
    // The second subscription of the same label must leave a single entry in the list.
    timer->SubscribeLabel(label.get());
    EXPECT_EQ(1u, timer->GetLabels().size());
    EXPECT_EQ("------", Text(*label)) << "undefined until the owner says otherwise";
    EXPECT_EQ(timer.get(), label->GetTimer());

    // Built with true, the label shows the reserve, whichever time is being counted.
    Ptr<CountDownTimerLabel> reserveOnly(new CountDownTimerLabel(true));
    timer->SubscribeLabel(reserveOnly.get());
    timer->undefined = false;
    timer->SetSecondsForReserve(45);
    timer->SetSecondsForNonReserveCountDown(20);
    EXPECT_EQ("20s ", Text(*label));
    EXPECT_EQ("45s ", Text(*reserveOnly)) << "the reserve while the normal time runs";
    // This puts the timer into its reserve. The reserve label now shows the running 44 and no
    // longer the stored 45.
    timer->SetSecondsForReserveCountDown(44);
    EXPECT_EQ("44s ", Text(*reserveOnly)) << "the counting seconds once in reserve";

    // Both sides have to forget each other: the list shrinks from two labels to one, and the
    // label's own timer pointer becomes null.
    label->RemoveFromTimer();
    EXPECT_EQ(1u, timer->GetLabels().size());
    EXPECT_EQ(nullptr, label->GetTimer());
    {
        // The only owner of this label ends with the block. Subscribing does not keep a label
        // alive, so it has to remove itself when destroyed.
        Ptr<CountDownTimerLabel> brief(new CountDownTimerLabel(false));
        timer->SubscribeLabel(brief.get());
        EXPECT_EQ(2u, timer->GetLabels().size());
    }
    EXPECT_EQ(1u, timer->GetLabels().size()) << "a destroyed label leaves its timer";
}

TEST_F(Timers, TheFormatFramesTheTime) {
    const std::tuple<const char*, const char*> cases[] = {
        {"Turn: %time", "Turn: 119s "},
        {"", "119s "},
        {"%TIME", "%TIME"},
        {"no time here", "no time here"},
        {"%time %time", "119s  %time"},
    };
    // Only the first %time is replaced, and only in lower case. An empty format gives the bare
    // time, and one without the placeholder is shown as it is. The two spaces in the last case are
    // the one that ends the time text and the one in the format.
    for (const auto& [format, text] : cases) {
        Ptr<CountDownTimerLabel> label(new CountDownTimerLabel(false));
        label->format = format;
        EXPECT_EQ(text, std::string(label->GetTextFromTime(QOR::CountDownTimeCrate(119)).c_str()));
    }
}

TEST_F(Timers, VisibilityAndColoursReachEveryLabelAndCompanion) {
    Ptr<CountDownTimerLabel> label;
    Ptr<CountDownTimer> timer = Running(10, 0, label);
    Ptr<QOR::Component> companion(new QOR::Component());
    // The companion is never shown or hidden directly; it follows the visibility of its label.
    label->companion = companion;
    timer->SetVisible(false);
    EXPECT_FALSE(label->IsVisible());
    EXPECT_FALSE(companion->IsVisible());
    // Fractions are cut off and values outside 0 to 255 are limited: 1.9 becomes 1, 300 becomes
    // 255 and -4 becomes 0.
    label->SetReserveColor(1.9f, 300.0f, -4.0f, 255.0f);
    // Applies the reserve colour at once, without the time having to run out.
    timer->NotifyReserve();
    EXPECT_EQ(1, label->GetTextColor().r);
    EXPECT_EQ(255, label->GetTextColor().g);
    EXPECT_EQ(0, label->GetTextColor().b);
}

TEST_F(Timers, AnEnabledTimerCountsWithTheGamesFrames) {
    // Built with true, the timer is counted by the game's own update; the test never calls Update
    // on it.
    Ptr<CountDownTimer> timer(new CountDownTimer(true));
    EXPECT_TRUE(timer->IsEnabled());
    timer->SetSecondsForNonReserveCountDown(10);
    game->update(1016);
    EXPECT_EQ(9, timer->GetSeconds());
    timer->SetEnabled(false);
    // With the 16 ms left from the first step this would be enough for another second, so an
    // unchanged 9 shows that the timer no longer receives frames.
    game->update(1016);
    EXPECT_EQ(9, timer->GetSeconds());
}

} // namespace
