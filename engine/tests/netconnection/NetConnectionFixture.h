#pragma once
// A net client of a test game against vurn-testserver: accounts made on the
// server, the client pumped until a condition holds, the test clock, the
// console lines and the client's data events recorded.
#include "BraskNetClient.h"
#include "BraskNetClientEvents.h"
#include "BraskOnlineAccount.h"
#include "EngineDriveFixture.h"
#include "NetTestSupport.h"
#include "TestGame.h"
#include "TestServerClient.h"
#include "netlib.h"
#include "s3eDevice_internal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace netconnection {

inline std::atomic<int64> clockNow{5000000};

inline bool hasLine(const std::string& part) {
    for (const std::string& line : NetTest::CapturedLines())
        if (line.find(part) != std::string::npos)
            return true;
    return false;
}

inline std::vector<std::string> linesWith(const std::string& part) {
    std::vector<std::string> out;
    for (const std::string& line : NetTest::CapturedLines())
        if (line.find(part) != std::string::npos)
            out.push_back(line);
    return out;
}

inline std::string hexOf(const std::string& bytes) {
    static const char* const kHex = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        hex += kHex[c >> 4];
        hex += kHex[c & 15];
    }
    return hex;
}

class NetGame : public BraskTest::TestGame {
public:
    void OnNetMessageAck(unsigned id) override { acks.push_back(id); }
    void UpdateLeaderboard(Brask::OnlineAccount*) override {}
    std::vector<unsigned> acks;
};

class TestProfile : public Brask::NetClientProfile {
public:
    Brask::String GetNetProfileName() const override { return "Tester"; }
    Brask::Ptr<Brask::OnlineAccount> GetNetOnlineAccount() const override { return account; }
    void UpdateWithLoginResponse(const Brask::LoginServer::LoginResult& result) override {
        tokens.push_back(std::string(result.connectionParams.token.c_str(), result.connectionParams.token.getLength()));
        if (account)
            account->UpdateWithLoginResponse(result);
    }
    Brask::Ptr<Brask::OnlineAccount> account;
    std::vector<std::string> tokens; // of every login reply
};

class EventNames : public Brask::DataListener {
public:
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider*) override {
        names.push_back(event->GetQORClassName());
    }
    std::vector<std::string> names;
};

class NetConnection : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        ASSERT_TRUE(server().ok) << server().error;
        ASSERT_EQ(qorhttp_set_extra_root_certificates(server().caPem.c_str()), 0);
        game.SetConfig(Brask::Config::LoadFromYamlString("version: 4002\nclient_api_version: 350\n"));
        Brask::LoginServer::ResetLoginServerList_internal();
        serverIndex = Brask::LoginServer::AddCustomLoginServerURL((server().baseUrl + "/vazoriviz.eva").c_str(), true);
        s3eTimerSetClockOverride_internal([] { return clockNow.load(); });
        client = new Brask::NetClient(&game);
        client->RegisterListener(Brask::WeakPtr<Brask::DataListener>(&events));
    }
    void TearDown() override {
        for (auto& each : std::vector<Brask::Ptr<Brask::NetClient>>{client, second})
            if (each)
                each->CloseConnectionInternal();
        client = nullptr;
        second = nullptr;
        s3eTimerSetClockOverride_internal(nullptr);
        qorhttp_set_extra_root_certificates(nullptr);
        Brask::LoginServer::ResetLoginServerList_internal();
        EngineDriveTest::TearDown();
    }

    static const TestServerClient::Endpoint& server() { return TestServerClient::Server(); }

    static TestServerClient::Reply control(const std::string& json) { return TestServerClient::Control(json); }

    // A profile whose account exists on the server with the password "pw".
    Brask::Ptr<TestProfile> accountProfile(const std::string& login, bool twoEndpoints = false) {
        TestServerClient::Reply made = control("{\"command\":\"add_user\",\"login\":" + TestServerClient::Quoted(login) +
                                               ",\"password\":\"pw\",\"two_endpoints\":" +
                                               (twoEndpoints ? "true" : "false") + "}");
        EXPECT_EQ(made.status, 200) << made.body;
        return profileOf(login);
    }
    Brask::Ptr<TestProfile> profileOf(const std::string& login) {
        Brask::Ptr<TestProfile> profile(new TestProfile());
        profile->account = Brask::OnlineAccount::CreateEmpty();
        profile->account->login = login.c_str();
        profile->account->hashedPassword = Brask::String("pw").GetMD5();
        profile->account->loginServerIndex = serverIndex;
        profile->account->termsAgreement = 0;
        return profile;
    }

    // Opens the client with a token of these bytes that the server takes
    // for `user`, whose last message taken is `serverLast` (65535: none),
    // while the login reply tells the client `clientLast`.
    bool openWithToken(const std::string& user, const std::string& token, int serverLast, uint16_t clientLast,
                       std::vector<Brask::String> endpoints = {}) {
        TestServerClient::Reply accepted =
            control("{\"command\":\"accept_token\",\"user\":" + TestServerClient::Quoted(user) + ",\"hex\":\"" + hexOf(token) +
                    "\",\"last_received\":" + std::to_string(serverLast) + "}");
        EXPECT_EQ(accepted.status, 200) << accepted.body;
        Brask::NetClient::ConnectionParams params;
        params.token = Brask::String(token.data(), (int)token.size());
        params.endpoints = endpoints.empty() ? std::vector<Brask::String>{server().gameUrl.c_str()} : endpoints;
        params.serverVersion = 350;
        params.lastAckMsg = clientLast;
        return accepted.status == 200 &&
               client->OpenConnection(Brask::Ptr<Brask::NetClientProfile>(profileOf(user).get()), params);
    }

    // Updates the client until `done` holds (false after `ms` of real time).
    static bool pump(Brask::NetClient& net, const std::function<bool()>& done, int ms = 10000) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            net.Update(0);
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    static bool pumpTo(Brask::NetClient& net, Brask::NetClient::State state, int ms = 10000) {
        return pump(net, [&] { return net.GetState() == state; }, ms);
    }
    bool connect(Brask::NetClient& net, const Brask::Ptr<TestProfile>& profile) {
        return net.OpenConnectionAutomatic(profile) && pumpTo(net, Brask::NetClient::CONNECTED);
    }

    // The server's record of a user.
    static Brask::Ptr<Brask::ConfigMapping> userState(const std::string& user) {
        TestServerClient::Reply reply = control("{\"command\":\"state\",\"user\":" + TestServerClient::Quoted(user) + "}");
        Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromJsonString(reply.body.c_str());
        return tree && tree->IsMap() ? Brask::Ptr<Brask::ConfigMapping>(&tree->AsMapping())
                                     : Brask::Ptr<Brask::ConfigMapping>(new Brask::ConfigMapping());
    }
    static std::vector<std::string> received(const std::string& user) {
        std::vector<std::string> names;
        Brask::Ptr<Brask::ConfigMapping> state = userState(user);
        if (Brask::Ptr<Brask::Config> list = state->GetValue("received"); list && list->IsSeq())
            for (int i = 0; i < list->GetSize(); ++i)
                names.push_back((*list)[i].AsString().c_str());
        return names;
    }
    // Polls the server until its record of the user satisfies `done`.
    static bool serverSees(const std::string& user, const std::function<bool(Brask::ConfigMapping&)>& done) {
        for (int i = 0; i < 500; ++i) {
            if (done(*userState(user)))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    bool send(Brask::NetClient& net, const char* query, bool keep) {
        Brask::Ptr<Brask::NetMessage> message = NetTest::ConfigMessage(query, 0, keep);
        return net.SendMessageConfigToServer(static_cast<Brask::NetMessageConfig*>(message.get()), nullptr, false);
    }

    NetGame game;
    int serverIndex = -1;
    EventNames events;
    NetTest::LogCapture log;
    Brask::Ptr<Brask::NetClient> client;
    Brask::Ptr<Brask::NetClient> second;
};

} // namespace netconnection
