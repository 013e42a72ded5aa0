// The timer window over a session of three seats with turn timers.
#include "SeatsWorld.h"

#include "BraskEvents.h"

#include "VURNTimerInfo.h"

#include <string>
#include <vector>

using Brask::Ptr;

namespace {

class TimerInfoTests : public AvatarTest::SeatsWorld {
protected:
    void TearDown() override {
        window = nullptr;
        AvatarTest::SeatsWorld::TearDown();
    }
    void Open() {
        if (!window) {
            window = new VURN::TimerInfo();
            window->SetSize(900, 800);
            scene->GetRootArea()->Add(window);
        }
        window->OpenWindow(false);
        Frame();
    }

    Ptr<VURN::TimerInfo> window;
};

// The server hands seat 1's user to a computer opponent, which takes the
// seat over.
TEST_F(TimerInfoTests, APlayerReplacedByTheComputerShowsTheMarkAndNoTimer) {
    seats[1]->userId = 42;
    Ptr<Brask::EventPlayerReplacedByAI> replaced(new Brask::EventPlayerReplacedByAI());
    replaced->sessionId = session->GetSessionId().id;
    replaced->SetUserID(42);
    replaced->aiSetting = 1;
    session->ProcessUserReplacedWithAI(replaced);
    session->ReplaceSeatWithAI(42, 1);
    ASSERT_TRUE(seats[1]->HasAI());
    Open();
    ASSERT_EQ(window->GetNameLabels().size(), 3u);
    const std::string marked = window->GetNameLabels()[1]->GetText().c_str();
    EXPECT_EQ(marked.rfind("<img src='avatars/replaced_by_ai_white.png' h='55' valign='b'/>", 0), 0u) << marked;
    EXPECT_NE(marked.find("Bo"), std::string::npos);
    EXPECT_FALSE(window->GetTimerLabels()[1]->IsVisible());
    for (int i : {0, 2}) {
        EXPECT_TRUE(window->GetTimerLabels()[i]->IsVisible()) << i;
        EXPECT_EQ(std::string(window->GetNameLabels()[i]->GetText().c_str()).find("<img"), std::string::npos);
        EXPECT_EQ(window->GetTimerLabels()[i]->GetTimer(), seats[i]->GetOnlineTimer());
    }
    Picture("avatars/replaced_by_ai_white.png");
    EXPECT_EQ(std::string(window->GetSpeedTitle()->GetText().c_str()),
              game->GetCommonTexts()->GetText("speed_live_blitz").c_str());
    EXPECT_EQ(std::string(window->GetSpeedDescription()->GetText().c_str()),
              game->GetCommonTexts()->GetText("speed_live_blitz_desc").c_str());
}

// The board shows a seat's countdown only while the seat is on turn; the
// window's rows keep showing every reserve whatever the board hides.
TEST_F(TimerInfoTests, RowsStayWhileTheBoardHidesTheCountdownsOfSeatsOffTurn) {
    Open();
    for (int i = 0; i < 3; ++i)
        if (QOR::CountDownTimer* timer = seats[i]->GetOnlineTimer())
            timer->SetVisible(i == 1);
    Frame();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(window->GetTimerLabels()[size_t(i)]->IsVisible()) << i;
        EXPECT_EQ(window->GetTimerLabels()[size_t(i)]->GetTimer(), seats[i]->GetOnlineTimer()) << i;
    }
}

// A resigned seat leaves the list and the last row hides; a user who left
// the session but still holds the seat keeps a row.
TEST_F(TimerInfoTests, RowsFollowTheDescriptionAndOnlyResignedSeatsLoseTheirRow) {
    Open();
    const float bottom = window->GetSpeedDescription()->GetBottom();
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(window->GetNameLabels()[size_t(i)]->GetY(), bottom + 120 + 80 * i) << i;
    EXPECT_FLOAT_EQ(window->GetPanel()->GetHeight(), window->GetNameLabels()[2]->GetY() + 160);

    seats[2]->leftSession = true; // still seated: keeps its row
    session->QOR::EventSession::ResignPlayer(seats[0].get());
    Open();
    EXPECT_NE(std::string(window->GetNameLabels()[0]->GetText().c_str()).find("Bo"), std::string::npos);
    EXPECT_NE(std::string(window->GetNameLabels()[1]->GetText().c_str()).find("Cy"), std::string::npos);
    EXPECT_TRUE(window->GetTimerLabels()[1]->IsVisible());
    EXPECT_FALSE(window->GetNameLabels()[2]->IsVisible());
    EXPECT_FALSE(window->GetTimerLabels()[2]->IsVisible());
}

} // namespace
