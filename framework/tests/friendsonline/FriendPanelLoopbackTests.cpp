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
#include "QORUserFindAutocomplete.h"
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
    OtherUser& Other(const std::string& name) {
        others.push_back(std::make_unique<OtherUser>(name, OtherUserId()));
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
    OtherUser& b = Other(TestServerClient::UniqueUser("panel-b"));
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
    ASSERT_EQ(TestServerClient::Control(R"({"command":"tournaments","count":2,"url":"file:///x","interval":30000})").status,
              200);
    Open(true, false, 1.0f, false);
    ASSERT_TRUE(SignInOnServer(TestServerClient::UniqueUser("tournaments")));
    ASSERT_TRUE(Pump([&] { return panel->GetTournamentsCount() == 2; }));
    EXPECT_EQ(panel->GetTournamentsCircle()->GetNumber(), 2);
    EXPECT_TRUE(panel->GetTournamentsCircle()->IsVisible());
    EXPECT_EQ(counts->totals.back(), 2) << "the tournaments are part of the total";
    EXPECT_EQ(panel->GetTournamentsPageAddress(), FriendList::DEFAULT_TOURNAMENTS_PAGE) << "a file address is refused";
    EXPECT_EQ(panel->GetTournamentsPeriod(), 30000) << "the server's interval, in milliseconds";

    TestServerClient::Control(R"({"command":"tournaments","count":0,"url":null,"interval":null})");
}

TEST_F(FriendLoopback, TheAddButtonAsksThePickedUserNotTheTypedText) {
    Open(false, false, 1.0f, false);
    ASSERT_TRUE(SignInOnServer(TestServerClient::UniqueUser("finder-a")));
    const int me = panel->GetAccount()->userId;
    OtherUser& b = Other(TestServerClient::UniqueUser("findme"));
    OtherUser& c = Other(b.name + "c"); // B's login is the start of C's
    QOR::UserFindAutocomplete* input = panel->GetFindFriendInput();
    QOR::UITextButton* add = panel->GetAddFriendButton();
    EXPECT_FALSE(add->IsEnabled());

    Tap(input);
    ASSERT_TRUE(input->IsFocused());
    Type({b.name.c_str()});
    ASSERT_TRUE(Pump([&] { return input->GetUserIds().size() == 2; })) << "B and C are offered";
    EXPECT_TRUE(add->IsEnabled()) << "the typed login is B's own";

    // A person picks C's suggestion below the typed login and adds.
    auto suggestion = [&](int userId) -> QOR::Component* {
        const std::vector<int32_t>& ids = input->GetUserIds();
        const int index = int(std::find(ids.begin(), ids.end(), userId) - ids.begin());
        const auto& views = input->GetList()->GetViews();
        auto found = views.find(index);
        return found == views.end() ? nullptr : found->second.get();
    };
    Update(400);
    Tap(suggestion(c.userId));
    EXPECT_EQ(input->GetSelectedUserId(), c.userId);
    EXPECT_EQ(input->GetText(), c.name.c_str());
    EXPECT_TRUE(add->IsEnabled());

    Tap(add);
    EXPECT_EQ(Game().requestPopups, (std::vector<std::string>{c.name}));
    EXPECT_TRUE(input->GetText().isEmpty());
    EXPECT_FALSE(add->IsEnabled());
    // The game sends as its net client runs; C reads meanwhile.
    ASSERT_TRUE(Pump([&] {
        c.Drain(20);
        return c.relations->IsRequestForMe(me);
    })) << "the picked user is asked";
    b.Drain();
    Brask::currentGame = game.get();
    EXPECT_FALSE(b.relations->IsRequestForMe(me)) << "not the one whose login was typed";
}

// "Add" with a typed login no suggestion was chosen for: the search's answer
// decides, whether it was in before the press or comes after it. Nobody with
// that login: the player is told and the text stays for mending; a user
// with it: that user is asked, as if picked.
TEST_F(FriendLoopback, AddWithATypedLoginAsksItsUserOrSaysThatNobodyHasIt) {
    Open(false, false, 1.0f, false);
    ASSERT_TRUE(SignInOnServer(TestServerClient::UniqueUser("adder-a")));
    const int me = panel->GetAccount()->userId;
    OtherUser& b = Other(TestServerClient::UniqueUser("known"));
    QOR::UserFindAutocomplete* input = panel->GetFindFriendInput();
    QOR::UITextButton* add = panel->GetAddFriendButton();
    struct Case {
        const char* name;
        std::string login;
        bool waitForAnswer; // the search answered before the press
        bool known;
    } const cases[] = {
        {"unknown, answered", TestServerClient::UniqueUser("nobody"), true, false},
        {"unknown, pressed at once", TestServerClient::UniqueUser("noone"), false, false},
        {"known, pressed at once", b.name, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game().requestPopups.clear();
        Game().notFoundPopups.clear();
        Tap(input);
        ASSERT_TRUE(input->IsFocused());
        Type({c.login.c_str()});
        if (c.waitForAnswer) {
            ASSERT_TRUE(Pump([&] { return input->IsAnswered(); }));
            EXPECT_FALSE(add->IsEnabled()) << "nothing was found to choose";
        }
        Tap(add);
        ASSERT_TRUE(Pump([&] { return !Game().notFoundPopups.empty() || !Game().requestPopups.empty(); }));
        Update(16);
        if (c.known) {
            EXPECT_EQ(Game().requestPopups, (std::vector<std::string>{b.name}));
            EXPECT_TRUE(Game().notFoundPopups.empty());
            EXPECT_TRUE(input->GetText().isEmpty());
            ASSERT_TRUE(Pump([&] {
                b.Drain(20);
                return b.relations->IsRequestForMe(me);
            })) << "the typed login's user is asked";
            Brask::currentGame = game.get();
        } else {
            EXPECT_EQ(Game().notFoundPopups, (std::vector<std::string>{c.login}));
            EXPECT_TRUE(Game().requestPopups.empty());
            EXPECT_EQ(std::string(input->GetText().c_str()), c.login) << "the text stays";
            EXPECT_FALSE(add->IsEnabled());
            // Empty the input for the next case, as the clear button does.
            input->SetText("");
            Update(16);
        }
    }
}
