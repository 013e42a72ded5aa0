// The friend scene over a screen: the corner button with the number of
// online friends and the unseen counter, the panel sliding in and out by
// the button, the dark area and the back button, the no-account dialog,
// the scene disabled while a session loads, the shorter panel beside
// screen cut-outs.
#include "FriendPanelFixture.h"

#include "BraskUtils.h"
#include "FriendChatListeners.h"
#include "QORFriendScene.h"
#include "QORUINotifNumberEvent.h"

using Brask::Ptr;
using QOR::FriendScene;

namespace {

// Drives a friend scene laid over the main scene. Each test first sets the panel's connection
// state, then calls Open, taps and lets the slide run before it checks. The scene is reached
// through its button and dark area, and through data events handed to it directly.
class FriendSceneTest : public FriendChatTest::PanelFixture {
protected:
    void TearDown() override {
        // The override is not part of the fixture's objects and would carry over into later tests.
        // Reset here, it is undone even when an assertion ends the test early.
        Brask::Utils::SetScreenCutoutsOverride_internal(-1);
        friendScene = nullptr;
        PanelFixture::TearDown();
    }
    // May be called again within a test: the assignment drops this fixture's hold on the scene
    // before, but the game keeps its own until RemoveScene.
    void Open(QOR::ScreenCorner corner = QOR::CORNER_TOP_LEFT) {
        friendScene = new FriendScene("", panel.get(), corner, false);
        game->AddScene(friendScene.get());
        friendScene->GetOpenButton()->SetSize(110, 110);
        friendScene->SetIconPos(kScreenWidth - 150, 40);
        Ticks(2);
    }
    // Lets the slide finish.
    void Settle() { Ticks(90); }
    // Needs Open first, as it uses friendScene. Ids run from 100 and the online friends come
    // first: 3 and 2 give 100 to 102 online, 103 and 104 offline.
    void AddFriends(int online, int offline) {
        QOR::UserRelations::List& friends = relations->GetRelationList(QOR::Relation::FRIEND);
        for (int i = 0; i < online + offline; ++i) {
            const int id = 100 + i;
            friends[id] = Friend(id, "friend", int(game->GetGameID()), i < online);
        }
        // The list was filled directly, so the scene is told of the change by hand; the button's
        // number is checked after this event.
        friendScene->ProcessDataEvent(Ptr<Brask::DataEvent>(new QOR::RelationsMapDE(nullptr)), relations.get());
    }
    std::string ButtonText() const { return friendScene->GetOpenButton()->GetText().c_str(); }

    Ptr<FriendScene> friendScene;
};

TEST_F(FriendSceneTest, TheButtonCountsOnlineFriends) {
    Connect();
    Open();
    EXPECT_EQ("", ButtonText()) << "no number without online friends";
    AddFriends(3, 2);
    EXPECT_EQ("3", ButtonText());
    EXPECT_EQ(3, friendScene->GetOnlineFriendsCount());
}

TEST_F(FriendSceneTest, TheButtonSlidesThePanelInAndTheDarkAreaBesideItClosesIt) {
    Connect();
    Open();
    EXPECT_FALSE(panel->IsVisible());
    Tap(*friendScene->GetOpenButton());
    Settle();
    ASSERT_TRUE(friendScene->IsShown());
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_FLOAT_EQ(settings->shownX, panel->GetX());
    EXPECT_EQ(60, friendScene->GetBackArea()->GetColor().a) << "the screen behind darkened";

    // The point is 40 inside the list's right edge and close to the bottom of the screen, to show
    // that the whole band beside the dark area ignores taps.
    Tap(settings->listWidth - 40, kScreenHeight - 30);
    Settle();
    EXPECT_TRUE(friendScene->IsShown()) << "a tap within the panel's band does nothing";

    // At x 1700 the tap is past the panel and still left of the open button, which would otherwise
    // close the panel itself.
    Tap(kScreenWidth - 300, kScreenHeight / 2);
    Settle();
    EXPECT_FALSE(friendScene->IsShown()) << "a tap beyond it closes";
    EXPECT_FALSE(panel->IsVisible());
    // The hidden panel rests wholly off the left edge: a list 500 wide would be at -541.
    EXPECT_FLOAT_EQ(-41 - settings->listWidth, panel->GetX());
    EXPECT_EQ(0, friendScene->GetBackArea()->GetColor().a);
    EXPECT_EQ(255, friendScene->GetOpenButton()->GetColor().a);
}

TEST_F(FriendSceneTest, TheBackButtonClosesOnlyAShownPanel) {
    Connect();
    Open();
    // The return value tells whether the press was used, so a closed panel has to answer false.
    EXPECT_FALSE(friendScene->OnBackButtonTapped()) << "closed: the screens below take it";
    Tap(*friendScene->GetOpenButton());
    Settle();
    EXPECT_TRUE(friendScene->OnBackButtonTapped());
    EXPECT_FALSE(friendScene->IsShown());
}

TEST_F(FriendSceneTest, ASecondPressWhileSlidingInClosesAgain) {
    Connect();
    Open();
    Tap(*friendScene->GetOpenButton());
    // The first Tap ran four frames, 64 ms, so this press arrives while the panel is still moving.
    // The long wait after it shows that the panel does not come back.
    Tap(*friendScene->GetOpenButton());
    Settle();
    EXPECT_FALSE(friendScene->IsShown());
    EXPECT_FALSE(panel->IsVisible());
}

TEST_F(FriendSceneTest, TheCounterShowsThePanelsTotal) {
    Connect();
    Open();
    // Before the first total the counter may be missing or be there without a positive number;
    // both pass.
    EXPECT_FALSE(friendScene->GetCounter() && friendScene->GetCounter()->GetNumber() > 0);
    QOR::UINotifNumberEvent total(QOR::UINotifNumberEvent::FRIENDS_TOTAL, 4);
    // Raised through the panel's own listeners, the way by which the scene hears of a new total.
    panel->InvokeListeners(QOR::UINotifNumberEvent::CLASS_NAME, &total);
    ASSERT_TRUE(friendScene->GetCounter());
    EXPECT_EQ(4, friendScene->GetCounter()->GetNumber());
    EXPECT_EQ(friendScene->GetOpenButton(), friendScene->GetCounter()->GetParent());

    friendScene->SetUnseenMsgsPosition(10, 10, 50, 50, "");
    EXPECT_EQ(4, friendScene->GetCounter()->GetNumber()) << "moving keeps the number";
}

TEST_F(FriendSceneTest, WithoutAnAccountTheButtonOpensTheDialog) {
    // Comes before Open, so the scene is built over a panel that cannot be shown.
    panel->ProcessDataEvent(Ptr<Brask::DataEvent>(new Brask::ConnectionClosedEvent(nullptr)), nullptr);
    ASSERT_FALSE(panel->IsAbleToShow());
    Open();
    FriendChatTest::AnswerRecorder heard;
    friendScene->GetDialog()->RegisterListener(QOR::FriendlistDialogEvent::CLASS_NAME, &heard);
    Tap(*friendScene->GetOpenButton());
    Ticks(30);
    EXPECT_FALSE(friendScene->IsShown());
    ASSERT_TRUE(friendScene->GetDialog()->IsShown());
    Tap(*friendScene->GetDialog()->GetHaveOneButton());
    Ticks(30);
    // Comparing the whole list checks that the button gave the answer 2 and gave it once.
    EXPECT_EQ(std::vector<int>{2}, heard.answers);
    EXPECT_FALSE(friendScene->GetDialog()->IsShown());
}

TEST_F(FriendSceneTest, ALoadingSessionDisablesTheButtonUntilEnabled) {
    Connect();
    // Set before Open, because the scene has to start out disabled.
    session->SetIsLoading(true);
    Open();
    EXPECT_FALSE(friendScene->IsEnabled());
    EXPECT_EQ(180, friendScene->GetOpenButton()->GetColor().r);
    Tap(*friendScene->GetOpenButton());
    Settle();
    EXPECT_FALSE(friendScene->IsShown());
    // A disabled scene leaves the back press to others too, as a closed one does.
    EXPECT_FALSE(friendScene->OnBackButtonTapped());
    EXPECT_FALSE(friendScene->IsInputPaused()) << "the grey button still takes its tap";

    session->SetIsLoading(false);
    // Called after the flag is cleared, so nothing is left to hold the scene back when the button
    // is tapped again.
    friendScene->Enable();
    Tap(*friendScene->GetOpenButton());
    Settle();
    EXPECT_TRUE(friendScene->IsShown());
}

// The panel loses 240 only when the cut-out value is 1 and the corner is the bottom left; the
// other two cases change one condition each and expect the full height.
TEST_F(FriendSceneTest, ScreenCutoutsShortenThePanelOnlyAtCornerOne) {
    struct Case {
        int cutouts;
        QOR::ScreenCorner corner;
        float shorter;
    };
    for (const Case& c : {Case{1, QOR::CORNER_BOTTOM_LEFT, 240}, Case{1, QOR::CORNER_TOP_LEFT, 0},
                          Case{0, QOR::CORNER_BOTTOM_LEFT, 0}}) {
        Brask::Utils::SetScreenCutoutsOverride_internal(c.cutouts);
        Open(c.corner);
        // The full height is what the two margins leave: a root of 1600 with margins of 100 and 60
        // gives 1440, and 1200 in the shortened case.
        const float full = friendScene->GetRootArea()->GetHeight() - settings->sceneTopMargin -
                           settings->sceneBottomMargin;
        EXPECT_FLOAT_EQ(full - c.shorter, panel->GetHeight()) << c.cutouts << " " << c.corner;
        // Each pass opens a new scene over the same panel, so the old one leaves the game first
        // and does not stay beneath it.
        game->RemoveScene(friendScene.get(), false);
    }
}

} // namespace
