// The online button's badge: the running sessions the signed-in user is on
// turn in, as the lobby's data reports them.
#include "MenuWorld.h"

#include "BraskNetMessageConfig.h"
#include "QORLobbyData.h"
#include "QORLobbyMessages.h"
#include "QORNotifCircle.h"
#include "QORUsersData.h"

namespace {

// Plays the server's part by hand: YAML text becomes a net message, the message goes to the
// listeners LobbyData registered on lobbyMessages, and the test reads the number on the open
// menu's badge. The fixture hands LobbyData an account with id 1001, and RunningSession seats the
// same id, so on_turn speaks of the signed-in user. A session list comes first, because the turn
// updates after it name their sessions by id alone.
constexpr int kBadgeUser = 1001;

class OnTurnBadge : public MenuTest::MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        QOR::RegisterLobbyMessages();
        game->AddDataProvider(new QOR::UsersData());
        lobby = new QOR::LobbyData();
        lobby->RegisterMessages(lobbyMessages);
        game->AddDataProvider(lobby.get());
        Brask::Ptr<Brask::OnlineAccount> me = Brask::OnlineAccount::CreateEmpty();
        me->userId = kBadgeUser;
        me->login = "me";
        lobby->ChangeOnlineAccount(me);
    }
    void TearDown() override {
        // The fixture's own reference to the provider goes before the base class takes its world
        // down.
        lobby = nullptr;
        MenuWorld::TearDown();
    }
    void LobbyReceives(const char* type, const std::string& yaml) {
        Brask::Ptr<Brask::NetMessageConfig> message(new Brask::NetMessageConfig("", Brask::SessionId(), false));
        message->SetMessageID(type);
        message->SetData(Brask::Config::LoadFromYamlString(Brask::String(yaml.c_str())).get());
        lobbyMessages.InvokeListeners(*message);
    }
    // Off turn, the on_turn key is left out rather than set to false.
    static std::string RunningSession(int id, bool meOnTurn) {
        return "{sessionID: " + std::to_string(id) + ", ownerID: 7, maxPlayers: 2, state: 1, users: [{userID: " +
               std::to_string(kBadgeUser) + ", login: me" + (meOnTurn ? ", on_turn: true" : "") +
               "}, {userID: 7, login: u7}]}";
    }
    Brask::NetMessages lobbyMessages;
    Brask::Ptr<QOR::LobbyData> lobby;
};

} // namespace

TEST_F(OnTurnBadge, CountsTheRunningSessionsOnTurnAfterEachListAndTurn) {
    OpenMenu();
    QOR::NotifCircle* badge = menu->GetOnTurnCircle();
    ASSERT_NE(badge, nullptr);
    LobbyReceives(QOR::LobbyGetListResponse::CLASS_NAME,
                  "{_userID: -1, timestamp: 77, session_list: {open_sessions: [], running_sessions: [" +
                      RunningSession(6, false) + "," + RunningSession(7, true) + "," + RunningSession(8, false) +
                      "], finished_sessions: []}}");
    EXPECT_EQ(badge->GetNumber(), 1) << "a new session list";
    // Session 7 counts from the list already; 6 joins it, so 1 becomes 2.
    LobbyReceives(QOR::LobbyStartTurnUpdate::CLASS_NAME, "{sessionID: 6, users: [1001], timeouts: ['60']}");
    EXPECT_EQ(badge->GetNumber(), 2) << "on turn in two running sessions";
    EXPECT_TRUE(badge->IsVisible());

    LobbyReceives(QOR::LobbyEndTurnUpdate::CLASS_NAME, "{sessionID: 6, users: [1001]}");
    EXPECT_EQ(badge->GetNumber(), 1);
    // With 6 ended, 7 and 8 make the two.
    LobbyReceives(QOR::LobbyStartTurnUpdate::CLASS_NAME, "{sessionID: 8, users: [1001], timeouts: ['60']}");
    EXPECT_EQ(badge->GetNumber(), 2);
}
