// The net client when the service fails it: tries again with a growing,
// jittered wait while telling why and when, gives up only on answers that
// another try cannot change, names a server that is down apart from one
// whose certificate fails, and never sends its token over a plain
// connection. The waits pass on the test clock; the servers are real.
#include "NetConnectionFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>

using Brask::NetClient;
using Brask::NetClientStatus;
using namespace netconnection;

namespace {

// A listening loopback socket that no one should reach.
class Listener {
public:
    Listener() {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        port = ntohs(address.sin_port);
    }
    ~Listener() {
        if (fd >= 0)
            ::close(fd);
    }
    // Whether a connection is waiting to be taken.
    bool Knocked() const {
        int taken = ::accept(fd, nullptr, nullptr);
        if (taken >= 0)
            ::close(taken);
        return taken >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }
    int fd = -1;
    int port = 0;
};

class Reconnecting : public NetConnection {
protected:
    // Updates the client until it waits for its next try; answers that wait
    // in ms (its status's time less now), -1 when it failed or never waited.
    int64_t untilWaiting() {
        bool settled = pump(*client, [&] {
            return client->GetState() == NetClient::FAILED ||
                   (client->GetState() == NetClient::LOGGING_IN && client->AnalyzeState().time > 0);
        });
        if (!settled || client->GetState() == NetClient::FAILED)
            return -1;
        return client->AnalyzeState().time - Brask::Utils::GetTimeSinceEpochMS();
    }

    // Lets `count` tries fail in a row, moving the test clock over each wait
    // the client announces, whose status must read `state` and `cause`;
    // `each` (the try's number) runs before the clock moves. Answers the
    // waits, fewer when a try did not come to wait.
    std::vector<int64_t> failTries(int count, NetClientStatus::State state, NetClientStatus::Cause cause,
                                   const std::function<void(int)>& each = nullptr) {
        std::vector<int64_t> waits;
        for (int i = 0; i < count; ++i) {
            const int64_t wait = untilWaiting();
            if (wait <= 0) {
                ADD_FAILURE() << "try " << i << ": " << NetClient::ToString(client->GetState()) << " "
                              << client->GetFailureText().c_str();
                break;
            }
            const NetClientStatus status = client->AnalyzeState();
            EXPECT_EQ(status.state, state) << NetClientStatus::ToString(status.state);
            EXPECT_EQ(status.cause, cause) << NetClientStatus::ToString(status.cause);
            waits.push_back(wait);
            if (each)
                each(i);
            clockNow += wait;
        }
        return waits;
    }

    // An account of `own`, the login server of the profile made for it.
    Brask::Ptr<TestProfile> ownProfile(const TestServerClient::Endpoint& own, const std::string& login) {
        addUser(own, login);
        Brask::Ptr<TestProfile> profile = profileOf(login);
        profile->account->loginServerIndex =
            Brask::LoginServer::AddCustomLoginServerURL((own.baseUrl + "/vazoriviz.eva").c_str(), false);
        return profile;
    }
    static void addUser(const TestServerClient::Endpoint& at, const std::string& login) {
        TestServerClient::Reply made = TestServerClient::Control(
            at, "{\"command\":\"add_user\",\"login\":" + TestServerClient::Quoted(login) + ",\"password\":\"pw\"}");
        EXPECT_EQ(made.status, 200) << made.body;
    }

    // The fixture's account server answers the login's next `times` logins
    // with this token and endpoint list (JSON).
    static int scriptLogin(const std::string& login, const std::string& token, const std::string& endpoints,
                           int times) {
        const std::string body =
            token + "{\"endpoints\":" + endpoints + ",\"server_version\":350,\"login\":" + TestServerClient::Quoted(login) +
            ",\"token_client\":\"tc\",\"last_ack_msg\":65535}";
        return control("{\"command\":\"script_account_reply\",\"login\":" + TestServerClient::Quoted(login) +
                       ",\"status\":200,\"times\":" + std::to_string(times) +
                       ",\"body\":" + TestServerClient::Quoted(body) + "}")
            .status;
    }

    static int scriptStatus(const std::string& login, int status) {
        return control("{\"command\":\"script_account_reply\",\"login\":" + TestServerClient::Quoted(login) +
                       ",\"status\":" + std::to_string(status) + ",\"times\":20}")
            .status;
    }
};

void expectAroundBase(int64_t wait, int64_t base, size_t index) {
    EXPECT_GE(wait, base * 3 / 4) << "wait " << index << " of base " << base;
    EXPECT_LE(wait, base * 5 / 4) << "wait " << index << " of base " << base;
}

} // namespace

TEST(NetClientRetryDelay, TheFirstTwoTriesAreAtOnceThenTheWaitDoublesUpToAMinute) {
    struct Case {
        uint32_t failures;
        int64_t base;
    } cases[] = {{0, 0},      {1, 0},      {2, 0},      {3, 2000},   {4, 4000},          {5, 8000},
                 {6, 16000},  {7, 32000},  {8, 60000},  {9, 60000},  {40, 60000},        {UINT32_MAX, 60000}};
    for (const Case& c : cases) {
        EXPECT_EQ(NetClient::RetryDelayMs(c.failures, 0), c.base * 3 / 4) << c.failures;
        EXPECT_EQ(NetClient::RetryDelayMs(c.failures, UINT32_MAX), c.base * 5 / 4) << c.failures;
        EXPECT_NEAR((double)NetClient::RetryDelayMs(c.failures, 1u << 31), (double)c.base, 1.0) << c.failures;
    }
}

TEST_F(Reconnecting, AServerThatGoesDownIsTriedWithAGrowingWaitUntilItIsBack) {
    auto own = std::make_unique<TestServerClient::OwnServer>();
    ASSERT_TRUE(own->endpoint().ok) << own->endpoint().error;
    const int port = own->endpoint().port;
    const std::string login = TestServerClient::UniqueUser("Down");
    Brask::Ptr<TestProfile> profile = ownProfile(own->endpoint(), login);
    ASSERT_TRUE(connect(*client, profile));

    own.reset(); // the server stops: its connection ends, nothing answers on its port
    ASSERT_TRUE(pump(*client, [&] { return client->GetState() != NetClient::CONNECTED; }));
    const std::vector<int64_t> waits =
        failTries(9, NetClientStatus::CONNECTING_HAS_ERRORS, NetClientStatus::CAUSE_SERVER_UNREACHABLE, [&](int i) {
            if (i == 2) {
                EXPECT_TRUE(send(*client, "while-down", true));
            }
        });
    ASSERT_EQ(waits.size(), 9u);
    // After two tries at once: 2 s doubling to a minute, each within a quarter.
    for (size_t i = 0; i < waits.size(); ++i)
        expectAroundBase(waits[i], std::min<int64_t>(60000, 2000 << std::min<size_t>(i, 5)), i);

    // Back on the same port. It kept nothing (a real server keeps its
    // accounts): the account signs in there with its password again.
    TestServerClient::OwnServer back({"--port", std::to_string(port)});
    ASSERT_TRUE(back.endpoint().ok) << back.endpoint().error;
    addUser(back.endpoint(), login);
    profile->account->clientToken = Brask::String();
    profile->account->hashedPassword = Brask::String("pw").GetMD5();
    ASSERT_EQ(client->GetState(), NetClient::LOGGING_IN);
    EXPECT_TRUE(client->Reconnect()) << "the player need not wait for the next try";
    EXPECT_EQ(client->AnalyzeState(), NetClientStatus(NetClientStatus::CONNECTING, "Login server"));
    ASSERT_TRUE(pumpTo(*client, NetClient::CONNECTED));
    EXPECT_FALSE(client->Reconnect()) << "connected: nothing to retry";
    client->Update(0);
    auto whileDownTaken = [&] {
        TestServerClient::Reply reply = TestServerClient::Control(
            back.endpoint(), "{\"command\":\"state\",\"user\":" + TestServerClient::Quoted(login) + "}");
        size_t count = 0;
        for (size_t at = reply.body.find("\"while-down\""); at != std::string::npos;
             at = reply.body.find("\"while-down\"", at + 1))
            ++count;
        return count;
    };
    for (int i = 0; i < 500 && whileDownTaken() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(whileDownTaken(), 1u) << "what was sent while the server was down arrives, once";
}

TEST_F(Reconnecting, AGameServerWhoseCertificateFailsIsNotFloodedWithLogins) {
    TestServerClient::OwnServer untrusted({"--identity", "untrusted"});
    ASSERT_TRUE(untrusted.endpoint().ok) << untrusted.endpoint().error;
    const std::string login = TestServerClient::UniqueUser("Untrusted");
    Brask::Ptr<TestProfile> profile = accountProfile(login);
    ASSERT_EQ(scriptLogin(login, std::string(256, 'U'),
                          "[\"wss://127.0.0.1:" + std::to_string(untrusted.endpoint().port) + "/game\"]", 40),
              200);
    ASSERT_TRUE(client->OpenConnectionAutomatic(Brask::Ptr<Brask::NetClientProfile>(profile.get())));
    const std::vector<int64_t> waits =
        failTries(8, NetClientStatus::CONNECTING_SERVER_OFFLINE, NetClientStatus::CAUSE_CERTIFICATE_UNTRUSTED);
    ASSERT_EQ(waits.size(), 8u);
    // The first waits follow the short window of unmarked errors (under 8 s);
    // from then on the growing wait decides: 8 s, 16 s, 32 s, then a minute.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_LE(waits[i], 8000) << i;
    }
    for (size_t i = 3; i < waits.size(); ++i)
        expectAroundBase(waits[i], std::min<int64_t>(60000, 8000 << (i - 3)), i);
    EXPECT_EQ(profile->tokens.size(), waits.size() + 1) << "one login a try, none in between";
    EXPECT_TRUE(hasLine("certificate verify failed"));
}

TEST_F(Reconnecting, TheStatusTellsADownServerFromAnUntrustedOne) {
    struct Case {
        const char* identity; // of the login server; null: a server that stopped
        NetClientStatus::State state;
        NetClientStatus::Cause cause;
    } cases[] = {
        // A failed login waits in the state of its retry's kind (an error);
        // the cause tells the two apart.
        {nullptr, NetClientStatus::CONNECTING_HAS_ERRORS, NetClientStatus::CAUSE_SERVER_UNREACHABLE},
        {"untrusted", NetClientStatus::CONNECTING_HAS_ERRORS, NetClientStatus::CAUSE_CERTIFICATE_UNTRUSTED},
        {"otherhost", NetClientStatus::CONNECTING_HAS_ERRORS, NetClientStatus::CAUSE_CERTIFICATE_UNTRUSTED},
    };
    for (const Case& c : cases) {
        auto own = std::make_unique<TestServerClient::OwnServer>(
            c.identity ? std::vector<std::string>{"--identity", c.identity} : std::vector<std::string>{});
        ASSERT_TRUE(own->endpoint().ok) << own->endpoint().error;
        const TestServerClient::Endpoint at = own->endpoint();
        if (!c.identity)
            own.reset();
        const std::string login = TestServerClient::UniqueUser("Cause");
        Brask::Ptr<TestProfile> profile = profileOf(login);
        profile->account->loginServerIndex =
            Brask::LoginServer::AddCustomLoginServerURL((at.baseUrl + "/vazoriviz.eva").c_str(), false);
        ASSERT_TRUE(client->OpenConnectionAutomatic(Brask::Ptr<Brask::NetClientProfile>(profile.get())));
        EXPECT_EQ(failTries(1, c.state, c.cause).size(), 1u) << (c.identity ? c.identity : "down");
        client->CloseConnection();
    }
}

TEST_F(Reconnecting, AnswersAboutTheAccountStayFinal) {
    struct Case {
        int http;
        NetClientStatus status;
    } cases[] = {
        {401, NetClientStatus(NetClientStatus::FAILED_WRONG_CREDENTIALS, "Wrong password")},
        {300, NetClientStatus(NetClientStatus::FAILED_UPDATE_REQUIRED, "")},
        {408, NetClientStatus(NetClientStatus::FAILED_BANNED, "")},
    };
    EXPECT_FALSE(client->Reconnect()) << "no connection wanted";
    for (const Case& c : cases) {
        const std::string login = TestServerClient::UniqueUser("Final");
        Brask::Ptr<TestProfile> profile = accountProfile(login);
        ASSERT_EQ(scriptStatus(login, c.http), 200);
        ASSERT_TRUE(client->OpenConnectionAutomatic(Brask::Ptr<Brask::NetClientProfile>(profile.get())));
        ASSERT_TRUE(pumpTo(*client, NetClient::FAILED)) << c.http;
        clockNow += 10 * 60 * 1000;
        for (int i = 0; i < 20; ++i)
            client->Update(0);
        EXPECT_EQ(client->GetState(), NetClient::FAILED) << c.http;
        EXPECT_EQ(client->AnalyzeState(), c.status) << c.http;
        // The player may still ask: one more login, with the same answer.
        EXPECT_TRUE(client->Reconnect()) << c.http;
        EXPECT_TRUE(pumpTo(*client, NetClient::FAILED)) << c.http;
        client->CloseConnection();
    }
}

TEST_F(Reconnecting, AGameEndpointWithoutTlsIsNeverOpened) {
    Listener plain; // where the plain endpoint points: nobody may knock
    ASSERT_GT(plain.port, 0);
    const std::string plainUrl = "ws://127.0.0.1:" + std::to_string(plain.port) + "/game";
    struct Case {
        bool secureToo; // a wss:// endpoint follows
        NetClient::State end;
    } cases[] = {{true, NetClient::CONNECTED}, {false, NetClient::FAILED}};
    std::vector<std::string> tokens;
    for (const Case& c : cases) {
        const std::string login = TestServerClient::UniqueUser("Plain");
        Brask::Ptr<TestProfile> profile = accountProfile(login);
        std::string token = "PLAINTOKEN" + login;
        token.resize(256, 'p');
        tokens.push_back(token);
        ASSERT_EQ(control("{\"command\":\"accept_token\",\"user\":" + TestServerClient::Quoted(login) +
                          ",\"hex\":\"" + hexOf(token) + "\"}")
                      .status,
                  200);
        const std::string endpoints =
            "[\"" + plainUrl + "\"" + (c.secureToo ? ",\"" + server().gameUrl + "\"" : std::string()) + "]";
        ASSERT_EQ(scriptLogin(login, token, endpoints, 1), 200);
        ASSERT_TRUE(client->OpenConnectionAutomatic(Brask::Ptr<Brask::NetClientProfile>(profile.get())));
        ASSERT_TRUE(pumpTo(*client, c.end)) << NetClient::ToString(client->GetState());
        if (c.end == NetClient::FAILED) {
            EXPECT_EQ(client->AnalyzeState(),
                      NetClientStatus(NetClientStatus::FAILED_SERVER_ERROR, "No game server endpoint with TLS"));
        } else {
            EXPECT_EQ(userState(login)->GetValueAsInt("connections", 0), 1) << "the next endpoint, with TLS";
        }
        EXPECT_TRUE(hasLine("[error] [NetClient] Refusing game server endpoint without TLS: " + plainUrl));
        EXPECT_FALSE(plain.Knocked()) << "no plain connection opened";
        client->CloseConnection();
    }
    for (const std::string& line : NetTest::CapturedLines()) {
        EXPECT_EQ(line.find("token="), std::string::npos) << line;
        EXPECT_EQ(line.find("PLAINTOKEN"), std::string::npos) << line;
    }
}

TEST_F(NetConnection, ADisconnectionWithoutReasonReadsAsUnknown) {
    const std::string login = TestServerClient::UniqueUser("Reason");
    ASSERT_TRUE(connect(*client, accountProfile(login)));
    ASSERT_EQ(control("{\"command\":\"send\",\"user\":" + TestServerClient::Quoted(login) +
                      ",\"type\":\"Brask_DisconnectClientMsg\",\"data\":{}}")
                  .status,
              200);
    ASSERT_TRUE(pumpTo(*client, NetClient::FAILED));
    EXPECT_EQ(client->AnalyzeState(),
              NetClientStatus(NetClientStatus::FAILED_CONNECTION_REFUSED, "Disconnected (Unknown)"));
}
