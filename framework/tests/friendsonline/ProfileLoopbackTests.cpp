// Another player's online profile on a signed-in framework game against
// the test server: the detail comes from the account site's user
// information, and "Add friend" reaches the other signed-in user as a
// friend request while the window's ignore button turns off.
#include "BraskLoginServer.h"
#include "BraskNetClient.h"
#include "BraskOnlineProfileDetailsData.h"
#include "FriendPanelFixture.h"
#include "LoopbackGame.h"
#include "QOROnlineProfileDetail.h"
#include "QORUIOnlineProfileWindow.h"
#include "TestServerClient.h"
#include "TestServerSignIn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <unistd.h>

using namespace FriendPanelTest;

namespace {

class ProfileLoopback : public Fixture {
protected:
    void SetUp() override {
        signInAtStart = false;
        Fixture::SetUp();
        TestServerSignIn::Use(*game);
        // The account site is the test server's web side.
        const std::string host = TestServerClient::Server().baseUrl.substr(std::string("https://").size());
        game->GetConfig()->AsMapping().Set("accountWebHost", host.c_str());
        details = new Brask::OnlineProfileDetailsData();
        game->AddDataProvider(details.get());
        Game().online = true;
    }
    void TearDown() override {
        window = nullptr;
        details = nullptr;
        TestServerSignIn::Release(game.get());
        other.reset();
        Fixture::TearDown();
    }
    bool Pump(const std::function<bool()>& done, int ms = 10000) {
        return TestServerSignIn::Pump(*game, [&] { Update(16); }, done, ms);
    }

    Brask::Ptr<Brask::OnlineProfileDetailsData> details;
    Brask::Ptr<QOR::UIOnlineProfileWindow> window;
    std::unique_ptr<LoopbackTest::LoopbackGame> other;
};

} // namespace

TEST_F(ProfileLoopback, AddFriendFromTheProfileReachesTheOtherUser) {
    Open(false, false, 1.0f, false);
    Brask::NetClient* client = game->GetNetClient();
    ASSERT_TRUE(TestServerSignIn::OpenAccount(*game, *store, TestServerClient::UniqueUser("prof-a")));
    ASSERT_TRUE(Pump([&] { return client->GetState() == Brask::NetClient::CONNECTED && panel->IsOnline(); }));
    other = std::make_unique<LoopbackTest::LoopbackGame>(TestServerClient::UniqueUser("prof-b"),
                                                        3500000 + int(::getpid() % 100000) * 10 + 1);
    ASSERT_TRUE(other->Open());
    ASSERT_TRUE(other->WaitConnected());
    Brask::currentGame = game.get();

    QOR::UIOnlineProfileWindow::Settings settings;
    settings.addFriendText = "Add friend";
    settings.ignoreText = "Ignore";
    window = new QOR::UIOnlineProfileWindow(other->userId, settings);
    window->CreateComponents();
    // As a window scene shows it: enabled, added over the panel, opened.
    window->Enable();
    scene->GetRootArea()->Add(Brask::Ptr<QOR::Component>(window.get()));
    window->SetSize(1400, 950); // within the 1600 x 1000 screen
    window->Center();
    window->OpenWindow(false);
    window->InitProfile();
    ASSERT_TRUE(Pump([&] { return window->GetDetail() != nullptr; })) << "the account site answers";
    EXPECT_EQ(window->GetDetail()->gamesList, (std::set<int32_t>{2, 301, 305})) << "the shared fixture";
    EXPECT_EQ(std::string(window->GetDetail()->accountUrl.c_str()).rfind("https://127.0.0.1/", 0), 0u);

    QOR::Component* friendButton = window->GetPart("friendBtn");
    QOR::Component* ignoreButton = window->GetPart("ignoreBtn");
    ASSERT_TRUE(friendButton && ignoreButton);
    ASSERT_TRUE(friendButton->IsVisible());
    ASSERT_TRUE(Tap(friendButton));
    EXPECT_FALSE(static_cast<QOR::UIComponent*>(ignoreButton)->IsEnabled());
    EXPECT_EQ(std::count(Game().sent.begin(), Game().sent.end(), "QOR_FriendRequestMsg"), 1);
    // A's client sends on its frames; B reads between them.
    ASSERT_TRUE(Pump([&] {
        return other->PollUntil([&] { return other->Received("QOR_IncomingFriendRequestMsg") == 1; }, 20);
    })) << "the other user gets the request";
}
