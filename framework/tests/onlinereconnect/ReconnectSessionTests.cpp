// A counter game played online over the test server with a virtual
// opponent: the server cuts this client's connection, the opponent moves
// meanwhile, and the client signs in again, re-enters the session, takes
// the opponent's newer move and resends its own that waited.
#include "../onlineload/OnlineLoadFixture.h"

#include "BraskLoginServer.h"
#include "BraskOnlineAccount.h"
#include "QORProfile.h"
#include "QORProfiles.h"
#include "TestServerClient.h"
#include "TestServerControlTree.h"
#include "netlib.h"
#include "s3eDevice_internal.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using namespace OnlineLoadTest;

namespace {

std::atomic<int64> gReconnectClock{9000000};

std::string hexOf(const unsigned char* bytes, size_t length) {
    static const char* const kHex = "0123456789abcdef";
    std::string hex;
    for (size_t i = 0; i < length; ++i) {
        hex += kHex[bytes[i] >> 4];
        hex += kHex[bytes[i] & 15];
    }
    return hex;
}

// The counter's state, counting the seats it is asked to drive; each is
// done at once.
class ReconnectDrivingState : public QORTest::CounterState {
public:
    explicit ReconnectDrivingState(QOR::EventSession* session) : QORTest::CounterState(session) {}
    int ProcessPlayer(Ptr<QOR::Player>) override {
        ++driven;
        return 0;
    }
    int driven = 0;
};

class ReconnectGame : public QORTest::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        ASSERT_TRUE(server().ok) << server().error;
        session = nullptr;
        game->changeGameSession(nullptr, true);
        game = nullptr;
        // The server reads the game's application: the counter events are
        // known there under it.
        Brask::BaseEventFactory::GetInstance()->RegisterEvent(
            Brask::QOR_APP_2, QORTest::EVENT_ADD, Brask::CreateNewEvent<Brask::QOR_APP_2, AddEvent>);
        online = new OnlineGame();
        online->appId = Brask::QOR_APP_2;
        game = online;
        game->version = 351;
        game->SetConfig(Brask::Config::LoadFromYamlString("{version: 4002, client_api_version: 350, "
                                                          "savePath: 'ram://saves/'}"));
        ASSERT_EQ(qorhttp_set_extra_root_certificates(server().caPem.c_str()), 0);
        Brask::LoginServer::ResetLoginServerList_internal();
        serverIndex = Brask::LoginServer::AddCustomLoginServerURL((server().baseUrl + "/vazoriviz.eva").c_str(), true);
        s3eTimerSetClockOverride_internal([] { return gReconnectClock.load(); });
        client = game->GetNetClient();
        client->RegisterListener(Brask::WeakPtr<Brask::DataListener>(game.get()));
    }
    void TearDown() override {
        if (client)
            client->CloseConnectionInternal();
        client = nullptr;
        online = nullptr;
        s3eTimerSetClockOverride_internal(nullptr);
        qorhttp_set_extra_root_certificates(nullptr);
        Brask::LoginServer::ResetLoginServerList_internal();
        SessionTest::TearDown();
    }

    static const TestServerClient::Endpoint& server() { return TestServerClient::Server(); }
    static Brask::Ptr<Brask::ConfigMapping> control(const std::string& json) {
        return TestServerClient::ControlTree(json);
    }

    // The active profile, signed up on the server with the password "pw".
    void SignUp(const std::string& login) {
        control("{\"command\":\"add_user\",\"login\":" + TestServerClient::Quoted(login) + ",\"password\":\"pw\"}");
        Ptr<QOR::Profile> profile(new QOR::Profile());
        profile->name = "Ann";
        profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
        profile->onlineAccount->login = login.c_str();
        profile->onlineAccount->hashedPassword = Brask::String("pw").GetMD5();
        profile->onlineAccount->loginServerIndex = serverIndex;
        profile->onlineAccount->termsAgreement = 0;
        Ptr<QOR::Profiles> profiles(new QOR::Profiles());
        profiles->AddProfile(profile.get(), true);
        game->SetProfiles(profiles);
    }

    // Frames of 16 ms (the test clock runs 50 ms a frame, so that the
    // client's waits before a new login pass) until `done` holds.
    bool FramesUntil(const std::function<bool()>& done, int ms = 20000) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            gReconnectClock += 50;
            Frame();
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // The opponent's move, sent by the server as that virtual member.
    void OpponentAdds(int amount) {
        Ptr<AddEvent> event = AddBy(amount, 1);
        Brask::BitStream stream;
        Brask::BitStreamFormatter formatter(&stream);
        Brask::Serializer serializer{&formatter, server().protocol, true, Brask::QOR_APP_2};
        ASSERT_EQ(event->Serialize(serializer), Brask::SERIALIZATION_OK);
        control("{\"command\":\"act_as\",\"user\":" + TestServerClient::Quoted(opponent) +
                ",\"session\":" + std::to_string(sessionId) + ",\"event\":{\"type\":" +
                std::to_string(QORTest::EVENT_ADD) + ",\"hex\":\"" +
                hexOf(stream.GetData(), stream.GetNumberOfBytesUsed()) + "\"}}");
    }

    // `me` signs up, a session "Duel" of `me` and a fresh opponent is made on
    // the server, and this device loads it and enters it as the game's scene
    // would.
    void EnterDuelAs(const std::string& me) {
        opponent = TestServerClient::UniqueUser("rival");
        SignUp(me);
        sessionId = control("{\"command\":\"create_session\",\"name\":\"Duel\",\"seed\":5,\"members\":[" +
                            TestServerClient::Quoted(me) + "," + TestServerClient::Quoted(opponent) + "]}")
                        ->GetValueAsInt("sessionID", -1);
        ASSERT_GE(sessionId, 1);
        ASSERT_TRUE(
            client->OpenConnectionAutomatic(Brask::Ptr<Brask::NetClientProfile>(game->GetActiveProfile().get())));
        ASSERT_TRUE(FramesUntil([&] { return client->IsConnected(); }));
        ASSERT_TRUE(client->SendLoadSessionRequest(Brask::SessionId(sessionId), true, false));
        ASSERT_TRUE(FramesUntil([&] { return game->IsNewSessionPrepared(); }));
        game->ActiveNewSession();
        game->SetNetUpdatesEnabled(true);
        ASSERT_NE(Running(), nullptr);
    }

    OnlineCounterSession* Running() const {
        return static_cast<OnlineCounterSession*>(QOR::GetEventSession().get());
    }

    OnlineGame* online = nullptr;
    Brask::NetClient* client = nullptr;
    int serverIndex = -1;
    std::string opponent;
    int sessionId = -1;
};

TEST_F(ReconnectGame, DroppedConnectionReentersTheSessionAndResendsWhatWaited) {
    const std::string me = TestServerClient::UniqueUser("rejoin");
    EnterDuelAs(me);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Running()->GetSessionName(), Brask::String("Duel"));

    // The overlay stays while a sent event is not acknowledged, even once it came back.
    control("{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(me) + ",\"fault\":\"hold_acks\"}");
    Running()->SendEvent(Ptr<Brask::BaseEvent>(new AddEvent(1)), Brask::PlayerID(0));
    ASSERT_TRUE(FramesUntil([&] { return Running()->counter == 1; }));
    FramesUntil([] { return false; }, 200);
    EXPECT_NE(game->GetConnectionScene(), nullptr);
    control("{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(me) +
            ",\"fault\":\"hold_acks\",\"on\":false}");
    OpponentAdds(10);
    ASSERT_TRUE(FramesUntil([&] { return Running()->counter == 11; }));
    ASSERT_TRUE(FramesUntil([&] { return game->GetConnectionScene() == nullptr; }));

    // The frame with this device's next move is not taken: the connection is cut.
    control("{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(me) +
            ",\"fault\":\"drop_after\",\"frames\":1}");
    Running()->SendEvent(Ptr<Brask::BaseEvent>(new AddEvent(2)), Brask::PlayerID(0));
    ASSERT_TRUE(FramesUntil([&] { return !client->IsConnected(); }));
    OpponentAdds(100);

    // Signed in again, the session re-entered: the opponent's move first,
    // then this device's own, back from the server.
    ASSERT_TRUE(FramesUntil([&] { return client->IsConnected() && Running() && Running()->counter == 113; }))
        << "counter " << (Running() ? Running()->counter : -1);
    EXPECT_EQ(Amounts(Running()->GetEventSaver().GetEvents()), (std::vector<int>{1, 10, 100, 2}));
    EXPECT_EQ(client->GetLastSessionEventID(), 3);
    EXPECT_TRUE(FramesUntil([&] { return game->GetConnectionScene() == nullptr && !game->IsWaitingForSessionLoad(); }));

    // The server holds every event once, in that order.
    EXPECT_EQ(control("{\"command\":\"session_state\",\"session\":" + std::to_string(sessionId) + "}")
                  ->GetValueAsInt("events", -1),
              4);
    AnswerTaker taker;
    std::vector<Ptr<Brask::ConfigMapping>>& taken = taker.taken;
    game->SetSessionDataHandler(taker.Handler());
    ASSERT_TRUE(client->SendLoadSessionRequest(Brask::SessionId(sessionId), false, false));
    ASSERT_TRUE(FramesUntil([&] { return !taken.empty(); }));
    std::vector<Ptr<Brask::BaseEvent>> stored;
    QOR::EventSession::LoadBinarySessionEvents(taken[0], 0, stored);
    EXPECT_EQ(Amounts(stored), (std::vector<int>{1, 10, 100, 2}));
}

// A seat the game drives (a computer opponent) decides only on a game the
// server holds: not while an event this device sent waits for its
// acknowledgement.
TEST_F(ReconnectGame, NoSeatIsDrivenWhileASentEventWaitsForItsAcknowledgement) {
    const std::string me = TestServerClient::UniqueUser("drive");
    EnterDuelAs(me);
    if (HasFatalFailure())
        return;

    control("{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(me) + ",\"fault\":\"hold_acks\"}");
    Running()->SendEvent(Ptr<Brask::BaseEvent>(new AddEvent(1)), Brask::PlayerID(0));
    ASSERT_TRUE(FramesUntil([&] { return Running()->counter == 1 && client->GetUnackedEventsCount() > 0; }));
    Ptr<ReconnectDrivingState> state(new ReconnectDrivingState(Running()));
    ASSERT_FALSE(state->GetPlayersToProceed().empty());
    Running()->SetState(Ptr<QOR::State>(state.get()), false);
    state->Update(16);
    EXPECT_EQ(state->driven, 0) << "a seat was driven before the server acknowledged";
    // A game on this device alone does not wait for what the server has not acknowledged.
    Running()->SetOnline(false);
    state->Update(16);
    EXPECT_EQ(state->driven, 2);
    Running()->SetOnline(true);
    for (int seat = 0; seat < 2; ++seat)
        state->AddPlayerToProceed(Ptr<QOR::Player>(static_cast<QOR::Player*>(Running()->GetPlayer(seat).get())));

    control("{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(me) +
            ",\"fault\":\"hold_acks\",\"on\":false}");
    // The next move of this device is acknowledged, and with it the held one.
    Running()->SendEvent(Ptr<Brask::BaseEvent>(new AddEvent(2)), Brask::PlayerID(0));
    ASSERT_TRUE(FramesUntil([&] { return Running()->counter == 3 && client->GetUnackedEventsCount() == 0; }))
        << "unacknowledged " << client->GetUnackedEventsCount();
    state->Update(16);
    EXPECT_EQ(state->driven, 4);
}

} // namespace
