// What the client tells the game server about itself: the query, the keys
// with the client's identity, and whether the message is kept for a
// reconnect; and that without a connection they wait in the client.
#include "BraskNetClient.h"
#include "BraskNetMessageConfig.h"
#include "QORTestGame.h"
#include "drives/EngineDriveFixture.h"

#include <string>

using Brask::Ptr;

namespace {

// Stops messages at the point where the game would hand them to the net client and records them,
// so the notices can be read without a connection.
class ListeningGame : public QORTest::TestGame {
public:
    // The query is copied into a string and the mapping is held by a Ptr, so both can be read
    // after the message itself is gone.
    struct Sent {
        std::string query;
        Ptr<Brask::ConfigMapping> data;
        bool keep = false;
    };
    // Two different flags meet here: the keep parameter, which must be false, and the message's
    // own IsKept, which is what gets recorded for the tests.
    bool SendConfigEvent(Brask::NetMessageConfig* message, const char* query, unsigned short*, bool keep) override {
        Brask::Config* data = message->GetData();
        EXPECT_FALSE(keep) << "the net client takes the message itself, not a copy";
        // Missing data or data that is not a mapping is stored as null, which the ASSERT_NE in the
        // test reports instead of crashing here.
        sent.push_back({query, data && data->IsMap() ? Ptr<Brask::ConfigMapping>(&data->AsMapping()) : nullptr,
                        message->IsKept()});
        return true;
    }
    std::vector<Sent> sent;
};

class ClientNotices : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        game = new ListeningGame();
        // An arbitrary value that the notices must repeat under "version".
        game->version = 4100;
    }
    void TearDown() override {
        game = nullptr;
        EngineDriveTest::TearDown();
    }
    Ptr<ListeningGame> game;
};

TEST_F(ClientNotices, EachNoticeCarriesItsKeysAndTheClientsIdentity) {
    // The notices whose call takes no game number must fall back to this one; those called with 9
    // must carry 9.
    const int ownGame = int(Brask::QOR_APP_1);
    game->SendClientOnlineState(Brask::BraskOnlineState::IN_GAME, nullptr);
    game->SendDroppSession(Brask::SessionId(812), 77);
    game->SendLobbyChat(9, 77, "hello");
    game->SendUserIsInLobbySession(9, Brask::SessionId(812), 77);
    game->SendReportInapropriateChatLobbyMsg(9, 77, 78, "rude");
    game->SendReportInapropriateChatSessionMsg(Brask::SessionId(812), 77, 78, "rude");
    game->SendMoveToSlot(Brask::SessionId(812), 77, 3);
    Ptr<Brask::ConfigMapping> own(new Brask::ConfigMapping());
    own->Set("service", "x");
    // The caller's mapping holds just "service"; gameID, version and appID must have been added on
    // the way, as for the built-in notices.
    game->PreloadAndSendConfigEvent(own.get(), "own_query");
    struct Case {
        const char* query;
        std::vector<std::pair<const char*, int>> ints;
        std::vector<std::pair<const char*, const char*>> texts;
        int gameId;
        bool keep;
    };
    // Must stay in the order of the calls above, since entry i is compared with message i.
    // user_dropped_game is the one that has to be kept for a reconnect.
    const Case cases[] = {
        {"set_client_online_state", {{"client_online_state", 2}}, {}, ownGame, false},
        {"user_dropped_game", {{"sessionID", 812}, {"userID", 77}}, {}, ownGame, true},
        {"chat_lobby_msg", {{"userID", 77}}, {{"msg", "hello"}}, 9, false},
        {"user_is_in_session", {{"userID", 77}, {"sessionID", 812}}, {}, 9, false},
        {"report_lobby_chat", {{"userID", 77}, {"reporterID", 78}}, {{"msg", "rude"}}, 9, false},
        {"report_session_chat", {{"userID", 77}, {"sessionID", 812}, {"reporterID", 78}}, {{"msg", "rude"}}, ownGame,
         false},
        {"move_to_slot", {{"sessionID", 812}, {"userID", 77}, {"slotID", 3}}, {}, ownGame, false},
        {"own_query", {}, {{"service", "x"}}, ownGame, false},
    };
    // ASSERT, not EXPECT: the loop indexes game->sent by the size of the table and would run past
    // its end if a notice were missing.
    ASSERT_EQ(std::size(cases), game->sent.size());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const ListeningGame::Sent& sent = game->sent[i];
        SCOPED_TRACE(c.query);
        EXPECT_EQ(c.query, sent.query);
        EXPECT_EQ(c.keep, sent.keep);
        ASSERT_NE(nullptr, sent.data);
        // The defaults -1 and "" differ from the expected values, so a missing key fails just as a
        // wrong value does.
        for (const auto& [key, value] : c.ints)
            EXPECT_EQ(value, sent.data->GetValueAsInt(key, -1)) << key;
        for (const auto& [key, value] : c.texts)
            EXPECT_STREQ(value, sent.data->GetValueAsString(key, "").c_str()) << key;
        EXPECT_EQ(c.gameId, sent.data->GetValueAsInt("gameID", -1));
        EXPECT_EQ(4100, sent.data->GetValueAsInt("version", -1));
        EXPECT_STREQ("QOR", sent.data->GetValueAsString("appID", "").c_str());
    }
}

TEST_F(ClientNotices, AnEmptyLobbyChatLineIsNotSent) {
    game->SendLobbyChat(9, 77, "");
    EXPECT_TRUE(game->sent.empty());
}

TEST_F(ClientNotices, WithoutAConnectionTheNoticesWaitInTheClient) {
    // The client keeps what is sent before a connection with the messages
    // already written, to go out once it connects; nothing is written now.
    Ptr<QORTest::TestGame> offline(new QORTest::TestGame());
    // A plain TestGame is used here because ListeningGame would catch the message before it
    // reached the net client.
    offline->SendClientOnlineState(Brask::BraskOnlineState::IN_GAME, nullptr);
    offline->SendDroppSession(Brask::SessionId(812), 77);
    Brask::NetClient* client = offline->GetNetClient();
    ASSERT_NE(nullptr, client);
    EXPECT_TRUE(client->GetOutgoingQueue().empty());
    std::vector<std::string> kept;
    // The cast is unchecked and holds because both notices sent above are config messages.
    for (const Ptr<Brask::NetMessage>& message : client->GetSentMessages())
        kept.push_back(static_cast<Brask::NetMessageConfig&>(*message).GetQuery().c_str());
    // set_client_online_state waits too, although it is not marked to be kept for a reconnect.
    EXPECT_EQ(kept, (std::vector<std::string>{"set_client_online_state", "user_dropped_game"}));
}

} // namespace
