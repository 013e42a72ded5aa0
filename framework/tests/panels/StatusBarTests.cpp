// The status bar: which player's timer it follows and in which size, the
// rich message with appended pictures, and players that go away.
#include "BraskBaseGame.h"
#include "BraskVirtualScreen.h"
#include "QORPlayer.h"
#include "QORStatusBar.h"
#include "WidgetFixture.h"

#include <memory>
#include <tuple>
#include <vector>

using Brask::Ptr;
using QOR::StatusBar;

namespace {

// A player whose place (this device or another) and time are fixed at construction. A negative
// second count makes a player without an online timer, while 0 still creates one.
class Seat : public QOR::Player {
public:
    Seat(bool thisDevice, long long seconds) : thisDevice(thisDevice) {
        if (seconds >= 0) {
            CreateOnlineTimer();
            // The timer is stopped first, so a test that later finds it ticking knows that the
            // status bar set it running.
            GetOnlineTimer()->ticking = false;
            GetOnlineTimer()->SetSecondsForNonReserveCountDown(seconds);
        }
    }
    bool IsThisPlayer() const override { return thisDevice; }
    bool thisDevice;
};

class StatusBars : public WidgetTest::Fixture {
protected:
    // Gives the explicit size 800 by 90, so that expected positions can be worked out without
    // knowing the screen size.
    static Ptr<StatusBar> Bar() {
        Ptr<StatusBar> bar(new StatusBar());
        bar->Init(800, 90, CIwColour(0, 0, 0, 160), 0, 0);
        return bar;
    }
};

TEST_F(StatusBars, TheDefaultBarSpansTheScreenInTranslucentBlack) {
    Ptr<StatusBar> bar(new StatusBar());
    bar->Init();
    EXPECT_FLOAT_EQ(float(ComponentTest::kWidth), bar->GetWidth());
    EXPECT_FLOAT_EQ(90, bar->GetHeight());
    EXPECT_EQ(160, bar->GetBackground()->GetColor().a);
    EXPECT_EQ(QOR::Area::BgColor, bar->GetBackground()->GetBgType());
    EXPECT_FLOAT_EQ(ComponentTest::kWidth / 2.0f + 10, bar->GetLabel()->GetX());
    EXPECT_FLOAT_EQ(ComponentTest::kWidth - 20.0f, bar->GetLabel()->GetWidth());
    EXPECT_EQ(Brask::TEXT_MODE_RICH, bar->GetLabel()->GetTextMode());

    // A window of another shape widens the canvas past the asked-for width:
    // the bar spans the canvas, its fraction dropped.
    Brask::VirtualScreen* screen = Brask::GetGame()->GetVirtualScreen();
    const float canvasWidth = screen->canvasWidth;
    screen->canvasWidth = 1423.75f;
    Ptr<StatusBar> wide(new StatusBar());
    wide->Init();
    // The old width is put back before the checks, which also shows that the bar took its size
    // during Init: it is still expected to be 1423 wide.
    screen->canvasWidth = canvasWidth;
    // 1423.75 is cut to 1423; rounding to the nearest would give 1424.
    EXPECT_FLOAT_EQ(1423, wide->GetWidth());
    EXPECT_FLOAT_EQ(1423, wide->GetBackground()->GetWidth());
}

TEST_F(StatusBars, TheTimerFollowsThePlayerWithTheLeastTime) {
    // (first seconds, second seconds, followed, font size step)
    const std::tuple<long long, long long, int, int> cases[] = {
        {30, 12, 1, 43},
        {12, 12, 0, 43},
        {-1, 40, 1, 43}, // the first has no timer
    };
    // With 30 and 12 the second player is followed, a tie at 12 goes to the player listed first,
    // and a player without a timer is passed over instead of counting as the one with the least
    // time.
    for (const auto& [a, b, followed, size] : cases) {
        // The seats are declared before the bar, so at the end of a pass the bar's pointer goes
        // first, while the players it was given still exist.
        Seat first(false, a), second(false, b);
        Ptr<StatusBar> bar = Bar();
        bar->SetLabel(Brask::String("Waiting"), std::vector<QOR::Player*>{&first, &second});
        // An ASSERT, because the lines after it use the label without another check.
        ASSERT_NE(nullptr, bar->GetTimerLabel());
        QOR::CountDownTimer* expected = (followed == 0 ? first : second).GetOnlineTimer();
        EXPECT_EQ(expected, bar->GetTimerLabel()->GetTimer()) << a << " and " << b;
        EXPECT_TRUE(expected->ticking) << "the shown timer runs";
        EXPECT_EQ(size, bar->GetTimerLabel()->GetFontSize2Scale());
        EXPECT_TRUE(bar->GetTimerLabel()->IsVisible());
        // The label lets go of its timer before the seat that owns that timer is destroyed at the
        // end of the pass.
        bar->GetTimerLabel()->RemoveFromTimer();
    }
}

TEST_F(StatusBars, ALocalPlayerWithATimerMakesTheTimerLarger) {
    // The two rules are set against each other: the other player has less time (10 against 50) and
    // is followed, yet the size is the larger 47 because a local player with a timer is in the
    // list.
    Seat local(true, 50), other(false, 10);
    Ptr<StatusBar> bar = Bar();
    bar->SetLabel(Brask::String("Your turn"), std::vector<QOR::Player*>{&local, &other});
    EXPECT_EQ(other.GetOnlineTimer(), bar->GetTimerLabel()->GetTimer());
    EXPECT_EQ(47, bar->GetTimerLabel()->GetFontSize2Scale());
    // The new message replaces the list of players. The local timer is now followed although the
    // other one still has less time, since only players of the current message are compared.
    bar->SetLabel("Alone", &local);
    EXPECT_EQ(local.GetOnlineTimer(), bar->GetTimerLabel()->GetTimer());
    EXPECT_EQ(47, bar->GetTimerLabel()->GetFontSize2Scale());
}

TEST_F(StatusBars, AMessageAboutNoOneOrNoTimerHidesTheTimer) {
    Seat timed(false, 20), untimed(false, -1);
    Ptr<StatusBar> bar = Bar();
    bar->SetLabel("Turn", &timed);
    ASSERT_TRUE(bar->GetTimerLabel()->IsVisible());
    // With a bar 800 wide this comes to 536.
    EXPECT_FLOAT_EQ(800 - 250 - 14, bar->GetTimerLabel()->GetX());
    // A null player is a valid message about no one: the label object stays, but it is hidden and
    // detached from its timer.
    bar->SetLabel("Nobody", nullptr);
    EXPECT_FALSE(bar->GetTimerLabel()->IsVisible());
    EXPECT_EQ(nullptr, bar->GetTimerLabel()->GetTimer());
    // The label is already hidden here, so this shows that a player without a timer does not bring
    // it back.
    bar->SetLabel("Still nobody", &untimed);
    EXPECT_FALSE(bar->GetTimerLabel()->IsVisible());
}

TEST_F(StatusBars, WithoutPermissionNoTimerLabelIsMadeButAnEarlierOneServes) {
    Seat timed(false, 20);
    Ptr<StatusBar> refused = Bar();
    // The permission is withdrawn before the first message, because that message is what would
    // create the label.
    refused->SetTimerAllowed(false);
    refused->SetLabel("Turn", &timed);
    EXPECT_EQ(nullptr, refused->GetTimerLabel());

    Ptr<StatusBar> bar = Bar();
    bar->SetLabel("Turn", &timed);
    // Here the label exists already. The permission governs only its creation, so the second
    // message goes on using it.
    bar->SetTimerAllowed(false);
    bar->SetLabel("Turn again", &timed);
    EXPECT_EQ(timed.GetOnlineTimer(), bar->GetTimerLabel()->GetTimer());
}

TEST_F(StatusBars, WithoutATimerLabelTheChosenTimerIsStillSetRunning) {
    struct Case {
        const char* name;
        bool several;
    };
    // The message for one player and the one for a list are separate overloads, so both are run
    // through the same checks.
    for (const Case& c : {Case{"one player", false}, Case{"several players", true}}) {
        Seat untimed(false, -1), slow(false, 30), fast(false, 12);
        Ptr<StatusBar> bar = Bar();
        bar->SetTimerAllowed(false);
        if (c.several)
            bar->SetLabel("Turn", std::vector<QOR::Player*>{&untimed, &slow, &fast});
        else
            bar->SetLabel("Turn", &fast);
        ASSERT_EQ(nullptr, bar->GetTimerLabel()) << c.name;
        EXPECT_TRUE(fast.GetOnlineTimer()->ticking) << c.name << ": the chosen timer runs";
        // In the list of three, the player without a timer is skipped and 12 beats 30, so the
        // timer with 30 seconds must stay stopped.
        EXPECT_FALSE(slow.GetOnlineTimer()->ticking) << c.name << ": no other timer is started";
    }
}

TEST_F(StatusBars, AppendedPicturesJoinTheRichMessageAndKeepThePlayers) {
    Seat timed(false, 20);
    Ptr<StatusBar> bar = Bar();
    bar->SetLabel("Build ", &timed);
    bar->AppendLabelImg("icons/mine.png");
    EXPECT_STREQ("Build <img src='icons/mine.png' valign='middle' height='128' />", bar->GetLabel()->GetText());
    EXPECT_EQ(Brask::TEXT_MODE_RICH, bar->GetLabel()->GetTextMode());
    ASSERT_EQ(1u, bar->GetPlayers().size());
    // Clear empties the text only; the players of the message stay with the bar.
    bar->Clear();
    EXPECT_STREQ("", bar->GetLabel()->GetText());
    EXPECT_EQ(1u, bar->GetPlayers().size());
}

TEST_F(StatusBars, APlayerThatGoesAwayDropsOutOfTheBar) {
    Ptr<StatusBar> bar = Bar();
    Seat stays(false, 40);
    // Held by a unique_ptr so that this player can be destroyed while the bar is still in use.
    auto leaves = std::make_unique<Seat>(false, 5);
    bar->SetLabel(Brask::String("Two"), std::vector<QOR::Player*>{&stays, leaves.get()});
    // The label follows the leaving player, whose 5 seconds are fewer than 40, so it is detached
    // before that timer disappears.
    bar->GetTimerLabel()->RemoveFromTimer();
    leaves.reset();
    ASSERT_EQ(1u, bar->GetPlayers().size());
    // Appending text chooses the timer again from the remaining players, which moves the label to
    // the one with 40 seconds.
    bar->AppendLabel(" more");
    EXPECT_EQ(stays.GetOnlineTimer(), bar->GetTimerLabel()->GetTimer());
}

} // namespace
