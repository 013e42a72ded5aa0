// vurn-testserver as a process: its options, its certificates as a client
// that verifies sees them, and its ways to stop.
#include "TestServerClient.h"
#include "TestServerWire.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using namespace TestServerWire;

// The extra root certificate is a setting of this process and not of one client, so it holds for
// the later tests too. A test that replaces it must put the shared server's authority back before
// it ends.
class ServerProcess : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // A failed start leaves no certificate text worth installing, so the fatal check comes
        // first and carries the server's own error.
        ASSERT_TRUE(TestServerClient::Server().ok) << TestServerClient::Server().error;
        ASSERT_EQ(qorhttp_set_extra_root_certificates(TestServerClient::Server().caPem.c_str()), 0);
    }
};

// The number given on the command line must show up in three places: the endpoint the server
// reports, the version of its first frame, and serverApiVersion inside that frame's message. Two
// values are tried, so a server with one fixed version fails for at least one of them.
TEST_F(ServerProcess, ProtocolOptionSetsTheVersionOfItsFrames)
{
    for (int protocol : {218, 219}) {
        TestServerClient::OwnServer own({"--protocol", std::to_string(protocol)});
        ASSERT_TRUE(own.endpoint().ok) << own.endpoint().error;
        EXPECT_EQ(own.endpoint().protocol, protocol);
        std::string token = TestServerClient::IssueToken(own.endpoint(), "protocol");
        GameClient client(own.endpoint().GameUrl(token));
        DecodedFrame first;
        ASSERT_TRUE(client.open(first)) << protocol;
        EXPECT_EQ(first.version, protocol);
        // The next line indexes the first message, so an empty frame has to stop the test here.
        ASSERT_EQ(first.configs.size(), 1u);
        EXPECT_EQ((*first.configs[0])["data"]["serverApiVersion"].AsInt(), protocol);
    }
}

// The client trusts the test authority only: a certificate for another name,
// or from the other authority, ends the opening before any HTTP status.
TEST_F(ServerProcess, ClientsVerifyItsCertificate)
{
    struct Case {
        const char* identity;
        bool opens;
    } cases[] = {{"server", true}, {"otherhost", false}, {"untrusted", false}};
    for (const auto& c : cases) {
        TestServerClient::OwnServer own({"--identity", c.identity});
        ASSERT_TRUE(own.endpoint().ok) << own.endpoint().error;
        // Where the opening must fail, the token plays no part, because the connection is expected
        // to end before the server could judge it. A fixed word stands in for it.
        std::string token = c.opens ? TestServerClient::IssueToken(own.endpoint(), "tls") : "none";
        GameClient client(own.endpoint().GameUrl(token));
        WireEvent e = client.next();
        EXPECT_EQ(e.type, c.opens ? WS_EVENT_OPENED : WS_EVENT_ERROR) << c.identity << ": " << e.data;
        if (!c.opens) {
            // An error that carries an HTTP status would mean the handshake succeeded and the
            // server then refused the request, for example for the token "none". Without this
            // check such a refusal would pass for a certificate failure.
            EXPECT_EQ(e.data.find("[[[HTTP:"), std::string::npos) << e.data;
        }
    }
    // Trusting the other authority alone, the server's own certificate fails.
    const auto& shared = TestServerClient::Server();
    std::string otherPem;
    {
        std::ifstream file(shared.certFolder + "/other-ca.pem");
        std::stringstream text;
        text << file.rdbuf();
        otherPem = text.str();
    }
    // This call replaces the authority set by the fixture, so until it is set back the shared
    // server itself is not trusted. The fatal check keeps the test from going on with the old one.
    ASSERT_EQ(qorhttp_set_extra_root_certificates(otherPem.c_str()), 0);
    GameClient client(shared.GameUrl(TestServerClient::IssueToken(TestServerClient::UniqueUser("other-ca"))));
    // The outcome is awaited before the authority is restored, so that the handshake is judged
    // under the other one. Restoring it ahead of the two expectations leaves the later tests with
    // the right setting whatever they find.
    WireEvent e = client.next();
    ASSERT_EQ(qorhttp_set_extra_root_certificates(shared.caPem.c_str()), 0);
    EXPECT_EQ(e.type, WS_EVENT_ERROR) << e.data;
    EXPECT_EQ(e.data.find("[[[HTTP:"), std::string::npos) << e.data;
}

// Both ways to stop are tried with a client still connected, so an open connection must neither
// block the exit nor change its status.
TEST_F(ServerProcess, StopsCleanlyAndTakesItsReadyFileAlong)
{
    for (bool byCommand : {true, false}) {
        TestServerClient::OwnServer own;
        ASSERT_TRUE(own.endpoint().ok) << own.endpoint().error;
        // The file has to be there while the server runs, or its absence after the exit would
        // prove nothing.
        ASSERT_EQ(::access(own.ReadyFile().c_str(), R_OK), 0);
        std::string token = TestServerClient::IssueToken(own.endpoint(), "stopping");
        GameClient client(own.endpoint().GameUrl(token));
        DecodedFrame first;
        ASSERT_TRUE(client.open(first));
        int code = -1;
        if (byCommand) {
            EXPECT_EQ(TestServerClient::Control(own.endpoint(), "{\"command\":\"shutdown\"}").status, 200);
            code = own.WaitForExit(5000);
        } else {
            code = own.Stop();
        }
        EXPECT_EQ(code, 0) << (byCommand ? "shutdown" : "SIGTERM");
        EXPECT_NE(::access(own.ReadyFile().c_str(), F_OK), 0);
        WireEvent end = client.next();
        // Either kind of ending is accepted: what counts is that the client learns of the end, not
        // whether a closing handshake was completed.
        EXPECT_TRUE(end.type == WS_EVENT_CLOSED || end.type == WS_EVENT_ERROR) << end.type;
    }
}

// A plain test without the fixture, since no client connects and no certificate is needed. A
// refused option must give both an endpoint that is not ok and exit status 2.
TEST(ServerOptions, BadOptionsAreRefusedWithStatus2)
{
    // Each entry has one bad option, so a failure points at it: a port above 65535, a protocol of
    // 0, an identity that is a path, and an option with an unknown name.
    for (std::vector<std::string> options : std::vector<std::vector<std::string>>{
             {"--port", "70000"}, {"--protocol", "0"}, {"--identity", "../server"}, {"--bogus", "1"}}) {
        TestServerClient::OwnServer own(options);
        EXPECT_FALSE(own.endpoint().ok) << options[0];
        EXPECT_EQ(own.WaitForExit(5000), 2) << options[0];
    }
}

} // namespace
