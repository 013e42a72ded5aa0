// The friend list panel of a signed-in framework game against the test
// server: the game signs in through its own net client, another client
// asks for friendship, and the panel's YES answers it by tap; the account
// host's tournaments count reaches the panel's total.
#include "BraskHttpManager.h"
#include "BraskLoginServer.h"
#include "BraskNetClient.h"
#include "FriendPanelFixture.h"
#include "LoopbackGame.h"
#include "QORChatMessages.h"
#include "QORLobbyMessages.h"
#include "TestServerClient.h"
#include "TestServerSignIn.h"
#include "netlib.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <unistd.h>

using namespace FriendPanelTest;
using QOR::FriendList;

namespace {

// Another signed-in user: a client of its own with the relations provider.
class OtherUser : public LoopbackTest::LoopbackGame {
public:
    using LoopbackGame::LoopbackGame;
    bool SignIn() {
        if (!Open())
            return false;
        relations = new QOR::UserRelations();
        AddDataProvider(relations.get());
        if (!WaitConnected())
            return false;
        Brask::Ptr<Brask::OnlineAccount> account = Brask::OnlineAccount::CreateEmpty();
        account->userId = userId;
        account->login = name.c_str();
        OnLoginNotifyProviders(account.get());
        return PollUntil([&] { return Received(QOR::RelationsListMsg::CLASS_NAME) == 1; });
    }
    Brask::Ptr<QOR::UserRelations> relations;
};

int OtherUserId() {
    static int next = 0;
    return 3000000 + (int)(::getpid() % 100000) * 10 + ++next;
}

class FriendLoopback : public Fixture {
protected:
    void SetUp() override {
        signInAtStart = false;
        Fixture::SetUp();
        TestServerSignIn::Use(*game);
        QOR::RegisterChatMessages();
        QOR::RegisterLobbyMessages();
        Game().online = true;
    }
    void TearDown() override {
        TestServerSignIn::Release(game.get());
        others.clear();
        Fixture::TearDown();
    }
    static const TestServerClient::Endpoint& server() { return TestServerClient::Server(); }

    // The game's active profile becomes a new account of the server's, and
    // the game signs in with it through its net client.
    bool SignInOnServer(const std::string& login) {
        Brask::NetClient* client = game->GetNetClient();
        return TestServerSignIn::OpenAccount(*game, *store, login) &&
               Pump([&] { return client->GetState() == Brask::NetClient::CONNECTED && panel->IsOnline(); });
    }
    OtherUser& Other(const char* prefix) {
        others.push_back(std::make_unique<OtherUser>(TestServerClient::UniqueUser(prefix), OtherUserId()));
        OtherUser& other = *others.back();
        EXPECT_TRUE(other.SignIn()) << other.name;
        Brask::currentGame = game.get();
        return other;
    }
    // Frames of the game (net client, HTTP queue, scene) until `done` holds.
    bool Pump(const std::function<bool()>& done, int ms = 10000) {
        return TestServerSignIn::Pump(*game, [&] { Update(16); }, done, ms);
    }

    std::vector<std::unique_ptr<OtherUser>> others;
};

} // namespace

TEST_F(FriendLoopback, ARequestFromAnotherUserIsAnsweredYesByTap) {
    Open(false, false, 1.0f, false);
    ASSERT_TRUE(SignInOnServer(TestServerClient::UniqueUser("panel-a")));
    const int me = panel->GetAccount()->userId;
    OtherUser& b = Other("panel-b");
    b.Act();
    b.relations->SendFriendRequest(me);
    Brask::currentGame = game.get();
    ASSERT_TRUE(Pump([&] { return panel->GetFriendsAdapter()->GetRequests().size() == 1; }));
    QOR::FriendItemUI* row = Row(0);
    ASSERT_TRUE(row && row->GetAcceptButton() && row->GetDeclineButton());
    EXPECT_EQ(std::string(row->GetName().c_str()), b.name);
    ASSERT_FALSE(counts->totals.empty());
    EXPECT_EQ(counts->totals.back(), 1);

    Tap(row->GetAcceptButton());
    ASSERT_TRUE(Pump([&] { return panel->IsFriend(b.userId); }));
    EXPECT_TRUE(panel->GetFriendsAdapter()->GetRequests().empty());
    ASSERT_TRUE(Row(0));
    EXPECT_EQ(Row(0)->GetAcceptButton(), nullptr) << "a friend row now";
    EXPECT_EQ(counts->totals.back(), 0);
    ASSERT_TRUE(b.PollUntil([&] { return b.relations->IsFriend(me); }));
}

TEST_F(FriendLoopback, TheTournamentsAnswerIsCheckedBeforeItIsTaken) {
    ASSERT_EQ(TestServerClient::Control(R"({"command":"tournaments","count":2,"url":"file:///x","interval":5})").status,
              200);
    Open(true, false, 1.0f, false);
    ASSERT_TRUE(SignInOnServer(TestServerClient::UniqueUser("tournaments")));
    ASSERT_TRUE(Pump([&] { return panel->GetTournamentsCount() == 2; }));
    EXPECT_EQ(panel->GetTournamentsCircle()->GetNumber(), 2);
    EXPECT_TRUE(panel->GetTournamentsCircle()->IsVisible());
    EXPECT_EQ(counts->totals.back(), 2) << "the tournaments are part of the total";
    EXPECT_EQ(panel->GetTournamentsPageAddress(), FriendList::DEFAULT_TOURNAMENTS_PAGE) << "a file address is refused";
    EXPECT_EQ(panel->GetTournamentsPeriod(), FriendList::TOURNAMENTS_PERIOD_FLOOR_MS) << "5 ms is raised";

    TestServerClient::Control(R"({"command":"tournaments","count":0,"url":null,"interval":null})");
}
