// The game's friends panel beside a running game: chat colours by the
// seats' colours, and the window of a user's running games answering what
// the users' sessions provider tells it.
#include "SceneWorld.h"

#include "QORUIWindowScene.h"
#include "QORUserFindAutocomplete.h"
#include "QORUsersSessionsData.h"
#include "VURNFriendList.h"
#include "VURNFriendSessionsWindow.h"
#include "VURNUIInfoDialog.h"

#include <functional>

using SceneTest::SceneWorld;

namespace {

struct Rgba {
    int r, g, b, a;
};
bool SameColour(const CIwColour& colour, const Rgba& want) {
    // Compares all four channels as ints, alpha included, so a colour that differs only in
    // transparency does not pass.
    return colour.r == want.r && colour.g == want.g && colour.b == want.b && colour.a == want.a;
}
// Red goes into the lowest byte and alpha into the highest: 0x90, 0x20, 0x10, 255 packs to
// 0xFF102090. The cast comes before the shift because 255 moved up by 24 bits does not fit a
// signed int.
uint32_t PackedRgba(const Rgba& c) { return uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16 | uint32_t(c.a) << 24; }

TEST(FriendPanelColours, ChatNamesAndTextsTakeTheSeatColoursAndOthersTheirOwn) {
    SceneWorld world;
    Brask::Ptr<VURN::FriendList> panel(new VURN::FriendList(false));
    struct Case {
        Brask::Color seat;
        // The expected chat text and name colours for the seat. They are equal in every row, but
        // they are read through separate getters, so each is checked on its own.
        Rgba text, name;
    };
    // The seats' dark inks, which read on the panel's parchment.
    const Case cases[] = {
        {Brask::COLOR_RED, {0x90, 0x20, 0x10, 255}, {0x90, 0x20, 0x10, 255}},
        {Brask::COLOR_BLUE, {0x0a, 0x50, 0x80, 255}, {0x0a, 0x50, 0x80, 255}},
        {Brask::COLOR_GREEN, {0x26, 0x58, 0x10, 255}, {0x26, 0x58, 0x10, 255}},
        {Brask::COLOR_YELLOW, {0x60, 0x4a, 0x00, 255}, {0x60, 0x4a, 0x00, 255}},
        {Brask::COLOR_ORANGE, {0, 0, 0, 255}, {0, 0, 0, 255}},
    };
    // The chat getters are asked by user id, so seat 0 needs a known one; 501 has a seat from here
    // on and 999 never gets one.
    world.players[0]->userId = 501;
    for (const Case& c : cases) {
        EXPECT_EQ(PackedRgba(c.text), panel->GetCIwColor(c.seat)) << c.seat;
        EXPECT_EQ(PackedRgba(c.name), panel->GetCIwColorHighlight(c.seat)) << c.seat;
        // The seat changes colour while the panel stays the same object. The getters must
        // therefore look the colour up when asked; a colour remembered from the row before would
        // fail.
        world.players[0]->SetPlayerColor(c.seat);
        EXPECT_TRUE(SameColour(panel->GetIngameChatTextColor(501), c.text)) << c.seat;
        EXPECT_TRUE(SameColour(panel->GetIngameChatNameColor(501), c.name)) << c.seat;
        EXPECT_TRUE(SameColour(panel->GetFriendChatNameColor(501), c.name)) << c.seat;
    }
    // A user without a seat gets one fixed colour from the name and text getters alike, and not
    // black, which is the answer for an orange seat and for no running game.
    const Rgba noSeat{24, 88, 72, 255};
    EXPECT_TRUE(SameColour(panel->GetIngameChatNameColor(999), noSeat)) << "a user without a seat";
    EXPECT_TRUE(SameColour(panel->GetIngameChatTextColor(999), noSeat));
    EXPECT_TRUE(SameColour(panel->GetFriendChatTextColor(999), noSeat));

    world.game->changeGameSession(nullptr, true);
    world.game->update(0);
    // User 501 held a seat until the session ended. Without a session the seat can no longer be
    // looked up, and the getter must cope with that and answer black.
    EXPECT_TRUE(SameColour(panel->GetIngameChatNameColor(501), {0, 0, 0, 255})) << "no game running";
}

// The game's tournaments button: 109 high at the panel's scale and 140
// wider than the find-friend input above it.
TEST(FriendPanelLayout, TheTournamentsButtonIsTallerAndWiderThanTheInput) {
    SceneWorld world;
    Brask::Ptr<VURN::FriendList> panel(new VURN::FriendList(false));
    // The panel is not put on the board here, so the test builds its components and gives it a
    // size itself before it reads the layout.
    panel->InitComponents();
    panel->SetSize(2048, 1536);
    QOR::UITextButton* button = panel->GetTournamentsButton();
    ASSERT_NE(nullptr, button);
    const float s = panel->GetUIScaling();
    EXPECT_FLOAT_EQ(109 * s, button->GetHeight());
    // Only the height follows the panel's scale. The extra 140 in width is added as it is, so it
    // must not be multiplied by s.
    EXPECT_FLOAT_EQ(panel->GetFindFriendInput()->GetWidth() + 140, button->GetWidth());
    EXPECT_FLOAT_EQ(panel->GetFindFriendInput()->GetX(), button->GetX()) << "under the input, from its left edge";
}

TEST(FriendSessions, AFailedForeignOrEmptyAnswerIsToldAndTheWindowStaysOpen) {
    SceneWorld world;
    Brask::Ptr<QOR::UsersSessionsData> provider(new QOR::UsersSessionsData());
    // The provider has to be known to the game before a window opens, because opening already asks
    // it. One provider serves all three cases.
    world.game->AddDataProvider(provider.get());
    struct Case {
        const char* what;
        // Makes the provider send its answer. The notice is the name of the panel's child that
        // must appear as a result.
        std::function<void(QOR::UsersSessionsData&)> answer;
        const char* notice;
    };
    // The window belongs to user 42. A success for user 43 is therefore treated like a failure,
    // while a success for 42 without sessions gets a notice of its own.
    const Case cases[] = {
        {"failed", [](QOR::UsersSessionsData& p) { p.InvokeErrorEvent(42); }, "spec_load_fail"},
        {"another user's", [](QOR::UsersSessionsData& p) { p.InvokeSuccessEvent(43); }, "spec_load_fail"},
        {"empty", [](QOR::UsersSessionsData& p) { p.InvokeSuccessEvent(42); }, "spec_no_sessions"},
    };
    for (const Case& c : cases) {
        Brask::Ptr<VURN::FriendSessionsWindow> window(new VURN::FriendSessionsWindow(42));
        world.scene->GetRootArea()->Add(window);
        window->SetSize(1200, 900);
        window->OpenWindow(false);
        // Without a connection the provider fails at once.
        Brask::Ptr<QOR::Component> first = window->GetPanel()->GetChildrenByName("spec_load_fail");
        ASSERT_TRUE(first) << c.what;
        // The notice of the first failure is taken away before the real answer is played. Left in
        // place, it would be found again below, and the two cases that expect spec_load_fail would
        // pass even if the answer did nothing.
        first->RemoveFromParent();
        ASSERT_FALSE(window->GetPanel()->GetChildrenByName("spec_load_fail"));
        c.answer(*provider);
        EXPECT_TRUE(window->GetPanel()->GetChildrenByName(c.notice)) << c.what;
        EXPECT_FALSE(window->GetLoadingLabel()->IsVisible()) << c.what;
        EXPECT_TRUE(window->IsShown()) << c.what;
        EXPECT_EQ(0, window->GetAdapter()->GetCount()) << c.what;
        // Closed and taken off the board before the next round, so that the next answer meets only
        // the window made for it.
        window->CloseWindow(false);
        window->RemoveFromParent();
    }
}

TEST(FriendSessions, TheListIsCutToTheWindowHeightAndALateAnswerReachesAClosedWindowNot) {
    SceneWorld world;
    Brask::Ptr<QOR::UsersSessionsData> provider(new QOR::UsersSessionsData());
    world.game->AddDataProvider(provider.get());
    Brask::Ptr<VURN::FriendSessionsWindow> window(new VURN::FriendSessionsWindow(42));
    world.scene->GetRootArea()->Add(window);
    window->SetSize(1200, 300);
    window->OpenWindow(false);
    // Offline, the provider's first answer fails at once; the list comes later.
    if (Brask::Ptr<QOR::Component> first = window->GetPanel()->GetChildrenByName("spec_load_fail"))
        first->RemoveFromParent();
    EXPECT_EQ(300, window->GetMaxListHeight());
    std::vector<Brask::Ptr<QOR::MultiplayerSession>> sessions;
    // Twelve sessions make a list longer than the 300 units the window allows, which the content
    // size check below confirms; with a shorter list the cut would not be tested.
    for (int id = 1; id <= 12; ++id) {
        Brask::Ptr<QOR::MultiplayerSession> session(new QOR::MultiplayerSession());
        session->SetSessionId(Brask::SessionId(id));
        sessions.push_back(session);
    }
    Brask::Ptr<Brask::DataEvent> answer(new QOR::UserSessionsEvent(42, false, sessions));
    // The event is handed straight to the window, not sent through the provider, so its arrival
    // does not depend on a connection.
    window->ProcessDataEvent(answer, provider.get());
    EXPECT_EQ(12, window->GetAdapter()->GetCount());
    EXPECT_GT(window->GetSessionList()->GetContentSize(), 300);
    EXPECT_EQ(300, window->GetSessionList()->GetHeight()) << "cut to the window's height; it scrolls";

    window->CloseWindow(false);
    Brask::Ptr<Brask::DataEvent> late(new QOR::UserSessionsEvent(42, true, sessions));
    // The same direct call after closing: the window itself has to drop the answer. This event is
    // marked as failed, which an open window would tell with spec_load_fail.
    window->ProcessDataEvent(late, provider.get());
    EXPECT_FALSE(window->GetPanel()->GetChildrenByName("spec_load_fail")) << "a closed window tells nothing";
}

} // namespace
