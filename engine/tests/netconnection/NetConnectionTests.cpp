// The net client against the test server: from login to connected and
// back, what the client does with the server's connection messages and
// faults, and the numbered stream across a broken connection.
#include "NetConnectionFixture.h"

using Brask::NetClient;
using Brask::NetClientStatus;
using namespace netconnection;

TEST_F(NetConnection, OpeningWithoutProfileOrAccountFailsAsAClientError) {
    Brask::Ptr<TestProfile> noAccount(new TestProfile());
    struct Case {
        Brask::Ptr<Brask::NetClientProfile> profile;
        const char* text;
    } cases[] = {{nullptr, "OpenConnection with null profile"},
                 {Brask::Ptr<Brask::NetClientProfile>(noAccount.get()), "OpenConnection with null account"}};
    for (const Case& c : cases) {
        EXPECT_FALSE(client->OpenConnectionAutomatic(c.profile)) << c.text;
        EXPECT_EQ(client->GetState(), NetClient::FAILED) << c.text;
        EXPECT_EQ(client->AnalyzeState(), NetClientStatus(NetClientStatus::FAILED_CLIENT_ERROR, c.text));
    }
    EXPECT_TRUE(hasLine("[NetClient] OpenConnectionAutomatic(Tester [<null>])"));
}

TEST_F(NetConnection, ConnectsToTheFirstEndpointWithTheTokenInUrlSafeBase64) {
    const std::string user = TestServerClient::UniqueUser("Endpoints");
    // 0xFB 0xFF read "-_" in the URL-safe alphabet; 256 bytes end in "==" padding.
    std::string token = "\xFB\xFF";
    while (token.size() < 256)
        token += char(token.size());
    ASSERT_TRUE(openWithToken(user, token, 65535, 65535, {server().gameUrl.c_str(), "wss://127.0.0.1:1/game"}));
    ASSERT_TRUE(pumpTo(*client, NetClient::CONNECTED));
    EXPECT_TRUE(hasLine("[WS] Created " + server().gameUrl)) << "the first endpoint, logged without its query";
    EXPECT_FALSE(hasLine("token=")) << "no token-bearing URL in the log";
    EXPECT_EQ(userState(user)->GetValueAsInt("connections", 0), 1);
    EXPECT_EQ(events.names, (std::vector<std::string>{"ConnectionOpenedEvent", "RawConnectionEstablishedEvent",
                                                      "ConnectionEstablishedEvent"}));
}

TEST_F(NetConnection, ARefusedTokenWhileConnectingLogsInAgainAtOnce) {
    const std::string login = TestServerClient::UniqueUser("Refused");
    Brask::Ptr<TestProfile> profile = accountProfile(login);
    ASSERT_TRUE(connect(*client, profile));
    ASSERT_EQ(control("{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(login) +
                      ",\"fault\":\"handshake\",\"status\":403}")
                  .status,
              200);
    ASSERT_EQ(control("{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(login) +
                      ",\"fault\":\"drop_after\",\"frames\":0}")
                  .status,
              200);
    ASSERT_TRUE(pump(*client, [] { return hasLine("CONNECTING -> LOGGING_IN (connection token rejected)"); }));
    EXPECT_TRUE(pumpTo(*client, NetClient::CONNECTED)) << "the next login's token opens the endpoint";
    EXPECT_EQ(profile->tokens.size(), 3u);
}

TEST_F(NetConnection, AWithheldClientConnectedIsReportedStuckThenLogsInAgain) {
    const std::string login = TestServerClient::UniqueUser("Stuck");
    Brask::Ptr<TestProfile> profile = accountProfile(login);
    TestServerClient::IssueToken(login); // the server's record, for the fault
    ASSERT_EQ(control("{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(login) +
                      ",\"fault\":\"withhold_connected\"}")
                  .status,
              200);
    ASSERT_TRUE(client->OpenConnectionAutomatic(Brask::Ptr<Brask::NetClientProfile>(profile.get())));
    ASSERT_TRUE(pumpTo(*client, NetClient::CONNECTING_WAITING));
    for (int second = 1; second <= 21; ++second) {
        clockNow += 1000;
        client->Update(0);
        if (second < 21) {
            EXPECT_EQ(client->GetState(), NetClient::CONNECTING_WAITING) << second;
        }
    }
    EXPECT_EQ(linesWith("Stuck in CONNECTING_WAITING"),
              (std::vector<std::string>{"[NetClient] Stuck in CONNECTING_WAITING for 5 sec (retry permits: 2)",
                                        "[NetClient] Stuck in CONNECTING_WAITING for 10 sec (retry permits: 2)",
                                        "[NetClient] Stuck in CONNECTING_WAITING for 15 sec (retry permits: 2)",
                                        "[NetClient] Stuck in CONNECTING_WAITING for 20 sec (retry permits: 2)"}));
    EXPECT_EQ(client->GetState(), NetClient::LOGGING_IN);
    EXPECT_TRUE(hasLine("CONNECTING_WAITING -> LOGGING_IN (server may have not been ready)"));
}

TEST_F(NetConnection, ClosingSendsTheQueueFirstAndLeavesNoSecretInTheLog) {
    const std::string login = TestServerClient::UniqueUser("Closing");
    Brask::Ptr<TestProfile> profile = accountProfile(login);
    ASSERT_TRUE(connect(*client, profile));
    ASSERT_TRUE(send(*client, "first", false));
    ASSERT_TRUE(send(*client, "second", false));
    events.names.clear();
    client->CloseConnection();
    EXPECT_EQ(events.names, (std::vector<std::string>{"ConnectionLostEvent", "ConnectionClosedEvent"}));
    EXPECT_TRUE(serverSees(login, [](Brask::ConfigMapping& state) { return state.GetValueAsInt("messagesReceived", 0) == 2; }));
    EXPECT_EQ(received(login), (std::vector<std::string>{"first", "second"}));

    ASSERT_EQ(profile->tokens.size(), 1u);
    Brask::String token(profile->tokens[0].data(), (int)profile->tokens[0].size());
    const std::vector<std::string> secrets = {profile->tokens[0], token.Base64Encode(Brask::String::BASE64_URL).c_str(),
                                              token.Base64Encode(Brask::String::BASE64_STANDARD).c_str(), "token=",
                                              Brask::String("pw").GetMD5().c_str()};
    for (const std::string& line : NetTest::CapturedLines())
        for (const std::string& secret : secrets)
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(NetConnection, IdsWrapAroundAndAcknowledgementsReachTheGameInOrder) {
    const std::string user = TestServerClient::UniqueUser("Wrap");
    ASSERT_TRUE(openWithToken(user, "wrap-token-" + user, 65534, 65534));
    ASSERT_TRUE(pumpTo(*client, NetClient::CONNECTED));
    for (const char* query : {"a", "b", "c"})
        ASSERT_TRUE(send(*client, query, false));
    client->Update(0);
    ASSERT_TRUE(serverSees(user, [](Brask::ConfigMapping& state) { return state.GetValueAsInt("messagesReceived", 0) == 3; }));
    Brask::Ptr<Brask::ConfigMapping> state = userState(user);
    EXPECT_EQ(state->GetValueAsInt("framesReceived", 0), 1);
    EXPECT_EQ(state->GetValueAsInt("lastReceivedId", 0), 1) << "numbered 65535, 0 and 1";
    EXPECT_EQ(received(user), (std::vector<std::string>{"a", "b", "c"}));

    ASSERT_EQ(client->GetSentMessages().size(), 3u);
    EXPECT_EQ(client->SetLastAckedMsgId(0), 2);
    EXPECT_EQ(game.acks, (std::vector<unsigned>{65535, 0}));
    EXPECT_EQ(client->SetLastAckedMsgId(1), 1);
    EXPECT_TRUE(client->GetSentMessages().empty());
}

TEST_F(NetConnection, AFrameBehindTheLastAcknowledgementIsDropped) {
    const std::string user = TestServerClient::UniqueUser("Old");
    // The server acknowledges 65535: one behind the client's 0.
    ASSERT_TRUE(openWithToken(user, "old-token-" + user, 65535, 0));
    ASSERT_TRUE(pump(*client, [] {
        return hasLine("[error] [NetClient] Received old msg from the server, ignoring (got: 65535, expected: 0)");
    }));
    EXPECT_EQ(client->GetState(), NetClient::CONNECTING_WAITING) << "its \"client connected\" went unread";
    EXPECT_EQ(client->GetLastAckedMsgId(), 0);
}

TEST_F(NetConnection, TheServersDisconnectionMessagesEndOrRestartTheConnection) {
    struct Case {
        const char* message;
        const char* failure;
        NetClientStatus::State failed; // for a failure
        const char* text;
    } cases[] = {
        {"\"client\",\"reason\":1", nullptr, NetClientStatus::INACTIVE, "Server shutdown"},
        {"\"all\"", nullptr, NetClientStatus::INACTIVE, "Server shutdown"},
        {"\"client\",\"reason\":3", "Merge failed", NetClientStatus::FAILED_MERGE_FAILURE, ""},
        {"\"client\",\"reason\":7", "Disconnected (Unsupported reason)", NetClientStatus::FAILED_CONNECTION_REFUSED,
         "Disconnected (Unsupported reason)"},
        {"\"failed\",\"reasonDesc\":\"Full house\"", "Full house", NetClientStatus::FAILED_CONNECTION_REFUSED,
         "Full house"},
    };
    for (const Case& c : cases) {
        const std::string login = TestServerClient::UniqueUser("Disconnect");
        ASSERT_TRUE(connect(*client, accountProfile(login))) << c.message;
        ASSERT_EQ(control("{\"command\":\"disconnect\",\"user\":" + TestServerClient::Quoted(login) +
                          ",\"message\":" + c.message + "}")
                      .status,
                  200);
        ASSERT_TRUE(pump(*client, [&] { return client->GetState() != NetClient::CONNECTED; })) << c.message;
        if (!c.failure) {
            EXPECT_EQ(client->GetState(), NetClient::LOGGING_IN) << c.message;
            EXPECT_TRUE(hasLine(std::string("CONNECTED -> LOGGING_IN (") + c.text + ")"));
            // The login waits 30 s (less a spread of up to 3 s) before it starts.
            NetClientStatus status = client->AnalyzeState();
            EXPECT_TRUE(status.FuzzyEquals(
                NetClientStatus(NetClientStatus::CONNECTING_SERVER_OFFLINE, "", Brask::Utils::GetTimeSinceEpochMS() + 30000),
                3000))
                << NetClientStatus::ToString(status.state) << " at +" << status.time - Brask::Utils::GetTimeSinceEpochMS();
        } else {
            EXPECT_EQ(client->GetState(), NetClient::FAILED) << c.message;
            EXPECT_EQ(client->GetFailureText(), Brask::String(c.failure));
            EXPECT_EQ(client->AnalyzeState(), NetClientStatus(c.failed, c.text)) << c.message;
        }
        client->CloseConnection();
    }
}

TEST_F(NetConnection, ASecondClientOfTheSameAccountTakesOver) {
    const std::string login = TestServerClient::UniqueUser("Twice");
    ASSERT_TRUE(connect(*client, accountProfile(login)));
    second = new NetClient(&game);
    ASSERT_TRUE(connect(*second, profileOf(login)));
    ASSERT_TRUE(pumpTo(*client, NetClient::FAILED));
    EXPECT_EQ(client->AnalyzeState(), NetClientStatus(NetClientStatus::FAILED_DISCONNECTED_BY_ANOTHER_CLIENT, ""));
    second->Update(0);
    EXPECT_EQ(second->GetState(), NetClient::CONNECTED);
    EXPECT_EQ(userState(login)->GetValueAsInt("connections", 0), 1);
}

TEST_F(NetConnection, KeptMessagesReachTheServerExactlyOnceAcrossABrokenConnection) {
    const std::string login = TestServerClient::UniqueUser("Resend");
    ASSERT_TRUE(connect(*client, accountProfile(login)));
    ASSERT_EQ(control("{\"command\":\"fault\",\"user\":" + TestServerClient::Quoted(login) +
                      ",\"fault\":\"drop_after\",\"frames\":3}")
                  .status,
              200);
    const std::vector<std::string> names = {"m1", "m2", "m3", "m4", "m5"};
    for (const std::string& name : names) {
        ASSERT_TRUE(send(*client, name.c_str(), true));
        client->Update(0); // one frame each
    }
    ASSERT_TRUE(pump(*client, [&] { return client->GetState() != NetClient::CONNECTED; }));
    ASSERT_TRUE(pumpTo(*client, NetClient::CONNECTED));
    client->Update(0); // sends what waited for the new connection
    EXPECT_TRUE(serverSees(login, [](Brask::ConfigMapping& state) { return state.GetValueAsInt("messagesReceived", 0) >= 5; }));
    EXPECT_EQ(received(login), names);
    EXPECT_TRUE(client->GetSentMessages().size() <= 3u);
}

TEST_F(NetConnection, MessagesSentWhileLoggingInAreNumberedFromTheServersCount) {
    const std::string login = TestServerClient::UniqueUser("Early");
    Brask::Ptr<TestProfile> profile = accountProfile(login);
    // The server took ten messages of this account from an earlier client.
    ASSERT_EQ(control("{\"command\":\"accept_token\",\"user\":" + TestServerClient::Quoted(login) +
                      ",\"hex\":\"00\",\"last_received\":10}")
                  .status,
              200);
    ASSERT_TRUE(client->OpenConnectionAutomatic(Brask::Ptr<Brask::NetClientProfile>(profile.get())));
    ASSERT_TRUE(send(*client, "early1", true));
    ASSERT_TRUE(send(*client, "early2", true));
    ASSERT_TRUE(pumpTo(*client, NetClient::CONNECTED));
    client->Update(0);
    EXPECT_TRUE(serverSees(login, [](Brask::ConfigMapping& state) { return state.GetValueAsInt("messagesReceived", 0) == 2; }));
    EXPECT_EQ(received(login), (std::vector<std::string>{"early1", "early2"}));
    EXPECT_TRUE(game.acks.empty()) << "the server's old count acknowledges nothing of this client";
}

TEST_F(NetConnection, AConnectionAttemptIsTardyAfterTenSeconds) {
    NetClient::ConnectionParams params;
    params.token = "any";
    params.endpoints = {"wss://127.0.0.1:1/game"};
    ASSERT_TRUE(client->OpenConnection(Brask::Ptr<Brask::NetClientProfile>(profileOf("Tardy").get()), params));
    ASSERT_EQ(client->GetState(), NetClient::CONNECTING);
    clockNow += 10000;
    EXPECT_EQ(client->AnalyzeState(), NetClientStatus(NetClientStatus::CONNECTING, "Game server"));
    clockNow += 1;
    EXPECT_EQ(client->AnalyzeState(), NetClientStatus(NetClientStatus::CONNECTING_TARDY, "Game server"));
}
