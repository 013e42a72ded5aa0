// The net client's session requests and info message stamps with the
// framework's own load, start and turn messages: what goes into the
// outgoing stream, the waiting flag and what the game is told.
#include "BraskBaseGame.h"
#include "BraskNetClient.h"
#include "BraskNetMessageConfig.h"
#include "QORLoadSessionMsg.h"
#include "QORNetMessages.h"
#include "QORStartSessionMsg.h"
#include "QORStartTurnMessage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Brask::ConfigMapping;
using Brask::Ptr;

class RequestGame : public Brask::BaseGame {
public:
    void InitVirtualScreen(Brask::VirtualScreen&) override {}
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_2; }
    void OnNetClientFailed() override {}
    void OnLoadSessionRequestSend(const Brask::SessionId& session) override { loadsTold.push_back(session.id); }
    bool OnSessionResponse(ConfigMapping*) override { return acceptSessions; }
    std::vector<int> loadsTold;
    bool acceptSessions = true;
};

// A client whose stream can be looked at and whose connection can be faked.
class ProbeClient : public Brask::NetClient {
public:
    using NetClient::NetClient;
    // Connected as far as sending goes; nothing is ever flushed.
    void FakeConnection() {
        webSocket = Brask::WebSocket("wss://127.0.0.1:9/");
        state = CONNECTED;
    }
    void Load(const char* dataJson) {
        Ptr<ConfigMapping> tree(new ConfigMapping());
        tree->Set("query", "session_loaded");
        tree->Add("data", Brask::Config::LoadFromJsonString(Brask::String(dataJson)).get());
        OnSessionLoaded(tree.get());
    }
    // The data of the last message queued or held for sending.
    ConfigMapping* LastData() {
        const MessageList& list = IsConnected() ? GetOutgoingQueue() : GetSentMessages();
        if (list.empty())
            return nullptr;
        auto* config = static_cast<Brask::NetMessageConfig*>(list.back().get());
        return config->GetData() ? &config->GetData()->AsMapping() : nullptr;
    }
    size_t Queued() { return (IsConnected() ? GetOutgoingQueue() : GetSentMessages()).size(); }
};

class ClientSessions : public ::testing::Test {
protected:
    void SetUp() override { QOR::RegisterNetMessages(); }
    Ptr<RequestGame> game{new RequestGame()};
    Ptr<ProbeClient> client{new ProbeClient(game.get())};
};

TEST_F(ClientSessions, LoadRequestsResumeOnlyTheEnteredCurrentSession) {
    client->Load(R"({"sessionID": 5})");
    client->SetLastSessionEventID(41);
    struct Case {
        int session;
        bool enter;
        int lastEvent;
    };
    const Case cases[] = {{5, true, 41}, {6, true, -1}, {5, false, -1}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.session * 10 + row.enter);
        game->loadsTold.clear();
        client->Load(R"({"sessionID": 5})");
        ASSERT_TRUE(client->SendLoadSessionRequest(row.session, row.enter, false));
        ConfigMapping* data = client->LastData();
        ASSERT_TRUE(data);
        EXPECT_EQ(data->GetValueAsInt("sessionToLoad", 0), row.session);
        EXPECT_EQ(data->GetValueAsInt("lastSessionEvent", 0), row.lastEvent);
        EXPECT_EQ(data->HasKey("_doNotEnter"), !row.enter);
        EXPECT_EQ(client->IsWaitingForSession(), row.enter);
        EXPECT_EQ(game->loadsTold, row.enter ? std::vector<int>{row.session} : std::vector<int>{});
    }

    // A prepared request follows the same rule; its second form does not wait.
    client->Load(R"({"sessionID": 5})");
    QOR::LoadSessionMsg prepared;
    prepared.SetSessionId(5);
    prepared.lastSessionEvent = 3;
    ASSERT_TRUE(client->SendLoadSessionRequestMessage(prepared));
    EXPECT_EQ(client->LastData()->GetValueAsInt("lastSessionEvent", 0), 41);
    EXPECT_FALSE(client->IsWaitingForSession());
    prepared.doNotEnter = true;
    ASSERT_TRUE(client->SendLoadSessionRequest(prepared));
    EXPECT_EQ(client->LastData()->GetValueAsInt("lastSessionEvent", 0), -1);
    EXPECT_FALSE(client->IsWaitingForSession());
}

TEST_F(ClientSessions, StartRequestWaitsOnlyInItsFirstForm) {
    ASSERT_TRUE(client->SendStartSessionRequestMessage(12));
    EXPECT_EQ(client->LastData()->GetValueAsInt("sessionToStart", 0), 12);
    EXPECT_FALSE(client->IsWaitingForSession());
    ASSERT_TRUE(client->SendStartSessionRequest(13));
    EXPECT_TRUE(client->IsWaitingForSession());
    client->Load(R"({"sessionID": 13})");
    EXPECT_FALSE(client->IsWaitingForSession());
    EXPECT_EQ((int)client->GetCurrentSessionId(), 13);

    // A vetoed session leaves the current one but ends the wait.
    game->acceptSessions = false;
    ASSERT_TRUE(client->SendStartSessionRequest(14));
    client->Load(R"({"sessionID": 14})");
    EXPECT_FALSE(client->IsWaitingForSession());
    EXPECT_EQ((int)client->GetCurrentSessionId(), 13);
}

TEST_F(ClientSessions, InfoMessagesGoOutOnlyAfterWhatTheServerHasSeen) {
    client->Load(R"({"sessionID": 7, "info_msg_id": 10, "info_msg_order": 2})");
    QOR::StartTurnMessage turn(7, 1, {3});
    std::vector<bool> sent;
    for (int i = 0; i < 4; ++i)
        sent.push_back(client->SendInfoMessageToServer(turn, 10, nullptr, true));
    EXPECT_EQ(sent, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(client->Queued(), 1u);
    ConfigMapping& stamp = client->LastData()->GetValue("info_msg_id")->AsMapping();
    EXPECT_EQ(stamp.GetValueAsInt("info_game_event_id", 0), 10);
    EXPECT_EQ(stamp.GetValueAsInt("info_order", 0), 3);
    EXPECT_FALSE(client->HasServerSeenLastInfoMsg());

    // Another session's message, and any while waiting, are refused unstamped.
    QOR::StartTurnMessage other(8, 1, {3});
    EXPECT_FALSE(client->SendInfoMessageToServer(other, 11, nullptr, true));
    ASSERT_TRUE(client->SendLoadSessionRequest(7, true, false));
    EXPECT_FALSE(client->SendInfoMessageToServer(turn, 11, nullptr, true));
    EXPECT_EQ(turn.GetInfoMsgID().order, 3);

    // An earlier event keeps the stamp; once reset, the server has seen it.
    client->Load(R"({"sessionID": 7, "info_msg_id": 10, "info_msg_order": 3})");
    EXPECT_TRUE(client->HasServerSeenLastInfoMsg());
    EXPECT_FALSE(client->SendInfoMessageToServer(turn, 9, nullptr, true));
    client->ResetInfoMsg();
    EXPECT_TRUE(client->HasServerSeenLastInfoMsg());

    // Another session whose answer has no stamp: the server has seen none of
    // its messages, whatever it had seen of the last one's.
    client->Load(R"({"sessionID": 8})");
    client->ResetInfoMsg();
    EXPECT_TRUE(client->SendInfoMessageToServer(other, 1, nullptr, true));
}

TEST_F(ClientSessions, WhileWaitingConnectedMessagesOfASessionAreRefused) {
    client->FakeConnection();
    ASSERT_TRUE(client->IsConnected());
    ASSERT_TRUE(client->SendStartSessionRequest(21));
    ASSERT_TRUE(client->IsWaitingForSession());
    size_t queued = client->Queued();
    QOR::StartTurnMessage ofSession(21, 1, {3});
    EXPECT_FALSE(client->SendMessageObjectToServer(ofSession, nullptr, true));
    QOR::StartSessionMsg withoutSession(21);
    EXPECT_TRUE(client->SendMessageObjectToServer(withoutSession, nullptr, true));
    EXPECT_EQ(client->Queued(), queued + 1);
}

} // namespace
