#pragma once
// A counter game online over the test server: the game object signs in as
// a fresh user, enters a session of that user and a virtual opponent, and
// the test steps its frames on a clock of its own.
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
#include <string>
#include <thread>

namespace OnlineReconnectTest {

using namespace OnlineLoadTest;

inline std::atomic<int64> gReconnectClock{9000000};

inline std::string hexOf(const unsigned char* bytes, size_t length) {
    static const char* const kHex = "0123456789abcdef";
    std::string hex;
    for (size_t i = 0; i < length; ++i) {
        hex += kHex[bytes[i] >> 4];
        hex += kHex[bytes[i] & 15];
    }
    return hex;
}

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

    // The active profile, signed up on the server with the password "pw";
    // answers the user's id.
    int SignUp(const std::string& login) {
        const int userId =
            control("{\"command\":\"add_user\",\"login\":" + TestServerClient::Quoted(login) + ",\"password\":\"pw\"}")
                ->GetValueAsInt("userid", 0);
        Ptr<QOR::Profile> profile(new QOR::Profile());
        profile->name = "Ann";
        profile->onlineAccount = Brask::OnlineAccount::CreateEmpty();
        profile->onlineAccount->userId = userId;
        profile->onlineAccount->login = login.c_str();
        profile->onlineAccount->hashedPassword = Brask::String("pw").GetMD5();
        profile->onlineAccount->loginServerIndex = serverIndex;
        profile->onlineAccount->termsAgreement = 0;
        Ptr<QOR::Profiles> profiles(new QOR::Profiles());
        profiles->AddProfile(profile.get(), true);
        game->SetProfiles(profiles);
        return userId;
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

} // namespace OnlineReconnectTest
