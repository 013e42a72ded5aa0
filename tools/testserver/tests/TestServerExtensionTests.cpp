// The extension points later features build on, with a server run inside
// the test: HTTP routes, control commands, message handlers, per-user state.
#include "TestServer.h"
#include "TestServerClient.h"
#include "TestServerWire.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace TestServerWire;

// Runs a second server on a thread of the test and adds an HTTP route, a message handler and a
// control command to it. The handler counts pings in the user's state and the command reads that
// count back, which shows that both see the same user. Everything is registered before the thread
// starts, and the ready file tells the test when and where the server listens. Stop has to come
// before the join, as Run holds the thread until then.
TEST(TestServerExtensions, RoutesCommandsAndHandlersServeTheirFeature)
{
    const auto& shared = TestServerClient::Server();
    ASSERT_TRUE(shared.ok) << shared.error;
    ASSERT_EQ(qorhttp_set_extra_root_certificates(shared.caPem.c_str()), 0);
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // literal.
    char folder[] = "/tmp/vurn-extension-XXXXXX";
    ASSERT_TRUE(::mkdtemp(folder));
    TestServer::Options options;
    // Reusing the shared server's certificates means that the authority registered above is valid
    // for this server too.
    options.certFolder = shared.certFolder;
    options.readyFile = std::string(folder) + "/ready.txt";

    TestServer::Server server(options);
    TestServer::InstallGameFeatures(server);
    server.OnRoute("/account", [](const TestServer::HttpRequest& request) {
        return TestServer::HttpAnswer{201, "text/plain", request.method + " " + request.query + " " + request.body};
    });
    // Answers under another type and sends the received data back, so the sequence number can be
    // compared.
    server.OnMessage("VURN_PingMsg", [&server](TestServer::User& user, Brask::ConfigMapping& message) {
        user.state->Set("pings", user.state->GetValueAsInt("pings", 0) + 1);
        server.SendTyped(user, "VURN_PongMsg", message.GetValue("data"));
    });
    server.OnControl("pings", [&server](Brask::ConfigMapping& command) {
        TestServer::User* user = server.FindUser(command.GetValueAsString("user", "").c_str());
        Brask::Ptr<Brask::ConfigMapping> answer = new Brask::ConfigMapping();
        // -1 tells an unknown user apart from a known one without pings, who gets 0.
        answer->Set("pings", user ? user->state->GetValueAsInt("pings", 0) : -1);
        return TestServer::JsonAnswer(*answer);
    });
    std::thread running([&server] { server.Run(); });

    TestServerClient::Endpoint endpoint;
    // Waits at most about four seconds, 200 tries of 20 ms, for the ready file to become readable.
    for (int i = 0; i < 200 && !TestServerClient::detail::readReadyFile(options.readyFile, endpoint); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    endpoint.ok = endpoint.port > 0;
    ASSERT_TRUE(endpoint.ok);

    TestServerClient::Reply routed = TestServerClient::detail::post(endpoint, "/account?action=login", "name=a");
    EXPECT_EQ(routed.status, 201);
    // The route sees the query without its question mark.
    EXPECT_EQ(routed.body, "POST action=login name=a");

    std::string user = TestServerClient::UniqueUser("extension");
    {
        // The token must come from this server, so the endpoint is passed along; the short form of
        // IssueToken serves the shared one.
        GameClient client(endpoint.GameUrl(TestServerClient::IssueToken(endpoint, user)));
        DecodedFrame frame;
        ASSERT_TRUE(client.open(frame));
        auto ping = queryMessage("VURN_PingMsg", R"({"seq":7})");
        ping->Set("messageID", "VURN_PingMsg");
        client.sendConfigs(0, {ping.get()});
        ASSERT_TRUE(client.nextFrame(frame));
        ASSERT_EQ(frame.configs.size(), 1u);
        EXPECT_EQ(textAt(*frame.configs[0], "messageID"), "VURN_PongMsg");
        EXPECT_EQ((*frame.configs[0])["data"]["seq"].AsInt(), 7);
    }
    // The connection is closed by now, so the count is read from state that outlives it.
    TestServerClient::Reply pings =
        TestServerClient::Control(endpoint, "{\"command\":\"pings\",\"user\":" + TestServerClient::Quoted(user) + "}");
    EXPECT_EQ(pings.body, "{\"pings\":1}");

    server.Stop();
    running.join();
    // The ready file must be gone after the run, which also leaves the folder empty for rmdir.
    EXPECT_NE(::access(options.readyFile.c_str(), F_OK), 0);
    ::rmdir(folder);
}

} // namespace
