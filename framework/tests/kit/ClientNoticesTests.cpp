// What the client tells the game server about itself: the query, the keys
// with the client's identity, and whether the message is kept for a
// reconnect; and that without a connection they wait in the client.
#include "BraskNetClient.h"
#include "BraskNetMessageConfig.h"
#include "QORClientNotices.h"
#include "QORTestGame.h"
#include "drives/EngineDriveFixture.h"

#include <string>

using Brask::Ptr;

namespace {

class ListeningGame : public QORTest::TestGame {
public:
    struct Sent {
        std::string query;
        Ptr<Brask::ConfigMapping> data;
        bool keep = false;
    };
    bool SendConfigEvent(Brask::NetMessageConfig* message, const char* query, unsigned short*, bool keep) override {
        Brask::Config* data = message->GetData();
        sent.push_back({query, data && data->IsMap() ? Ptr<Brask::ConfigMapping>(&data->AsMapping()) : nullptr, keep});
        return true;
    }
    std::vector<Sent> sent;
};

class ClientNotices : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        game = new ListeningGame();
        game->version = 4100;
    }
    void TearDown() override {
        game = nullptr;
        EngineDriveTest::TearDown();
    }
    Ptr<ListeningGame> game;
};

TEST_F(ClientNotices, EachNoticeCarriesItsKeysAndTheClientsIdentity) {
    ASSERT_TRUE(QOR::SendClientOnlineState(*game, QOR::ClientOnlineState::InGame));
    ASSERT_TRUE(QOR::SendDroppSession(*game, Brask::SessionId(812), 77));
    ASSERT_EQ(2u, game->sent.size());
    struct Case {
        const char* query;
        std::vector<std::pair<const char*, int>> keys;
        bool keep;
    };
    const Case cases[] = {{"set_client_online_state", {{"client_online_state", 2}}, false},
                          {"user_dropped_game", {{"sessionID", 812}, {"userID", 77}}, true}};
    for (size_t i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        const ListeningGame::Sent& sent = game->sent[i];
        SCOPED_TRACE(c.query);
        EXPECT_EQ(c.query, sent.query);
        EXPECT_EQ(c.keep, sent.keep);
        ASSERT_NE(nullptr, sent.data);
        for (const auto& [key, value] : c.keys)
            EXPECT_EQ(value, sent.data->GetValueAsInt(key, -1)) << key;
        EXPECT_EQ(int(Brask::QOR_APP_1), sent.data->GetValueAsInt("gameID", -1));
        EXPECT_EQ(4100, sent.data->GetValueAsInt("version", -1));
        EXPECT_EQ(std::string(game->GetApplicationIdentifier().c_str()),
                  std::string(sent.data->GetValueAsString("appID", "").c_str()));
    }
}

TEST_F(ClientNotices, WithoutAConnectionTheNoticesWaitInTheClient) {
    // The client keeps what is sent before a connection with the messages
    // already written, to go out once it connects; nothing is written now.
    Ptr<QORTest::TestGame> offline(new QORTest::TestGame());
    EXPECT_TRUE(QOR::SendClientOnlineState(*offline, QOR::ClientOnlineState::InGame));
    EXPECT_TRUE(QOR::SendDroppSession(*offline, Brask::SessionId(812), 77));
    Brask::NetClient* client = offline->GetNetClient();
    ASSERT_NE(nullptr, client);
    EXPECT_TRUE(client->GetOutgoingQueue().empty());
    std::vector<std::string> kept;
    for (const Ptr<Brask::NetMessage>& message : client->GetSentMessages())
        kept.push_back(static_cast<Brask::NetMessageConfig&>(*message).GetQuery().c_str());
    EXPECT_EQ(kept, (std::vector<std::string>{"set_client_online_state", "user_dropped_game"}));
}

} // namespace
