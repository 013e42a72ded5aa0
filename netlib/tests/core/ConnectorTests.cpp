// The connection race over several addresses, fed by a loopback name server
// (every 127.x address is the machine itself; only 127.0.0.1 listens).
#include "../support/ClientHelpers.h"
#include "../support/FakeNameServer.h"
#include "../support/HttpTestServer.h"

#include "netlib.h"

#include <gtest/gtest.h>

using namespace netlibtest;

namespace {

std::optional<Response> ok(const Request&, TestConnection&) { return makeResponse(200, "ok"); }

std::vector<std::string> connectorLines(const std::vector<std::string>& lines, const std::string& what)
{
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.find("httpclient::tcp_connector") != std::string::npos && l.find(what) != std::string::npos)
            out.push_back(l);
    return out;
}

class Race : public ::testing::Test {
protected:
    void TearDown() override { qorhttp_set_dns_servers(nullptr); }

    RequestOutcome getVia(FakeNameServer& dns, uint16_t port)
    {
        qorhttp_set_dns_servers(("127.0.0.1:" + std::to_string(dns.port())).c_str());
        std::string url = "http://race.invalid:" + std::to_string(port) + "/";
        HttpRequestBuilder* b = qorhttp_new_request_builder(url.c_str(), "GET");
        RequestOutcome o = runRequest(b);
        qorhttp_request_builder_delete(b);
        return o;
    }
};

} // namespace

TEST_F(Race, RefusedAddressesHandOnAtOnce)
{
    HttpTestServer web(ok);
    FakeNameServer dns({{127, 0, 0, 2}, {127, 0, 0, 3}, {127, 0, 0, 1}});
    drainLog();
    auto start = std::chrono::steady_clock::now();
    RequestOutcome o = getVia(dns, web.port());
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(o.state, COMPLETE_SUCCESS) << o.error;
    auto lines = drainLog();
    auto connecting = connectorLines(lines, "> connecting");
    ASSERT_EQ(connecting.size(), 3u);
    std::string port = std::to_string(web.port());
    EXPECT_NE(connecting[0].find("<race.invalid|127.0.0.2:" + port + "> connecting"), std::string::npos);
    EXPECT_NE(connecting[1].find("|127.0.0.3:"), std::string::npos);
    EXPECT_NE(connecting[2].find("|127.0.0.1:"), std::string::npos);
    EXPECT_EQ(connectorLines(lines, "connect <<connection refused>>").size(), 2u);
    EXPECT_EQ(connectorLines(lines, "<race.invalid> connected to Ok(127.0.0.1:" + port + ")").size(), 1u);
    // Each refusal hands the turn on at once instead of waiting 100 ms steps.
    EXPECT_LT(took, std::chrono::milliseconds(250));
}

TEST_F(Race, AllRefusedCombineIntoOneServerError)
{
    uint16_t port = closedPort();
    FakeNameServer dns({{127, 0, 0, 1}, {127, 0, 0, 2}});
    RequestOutcome o = getVia(dns, port);
    EXPECT_EQ(o.state, COMPLETE_ERROR);
    // The system's look-up failed too, so the kinds are mixed.
    EXPECT_EQ(o.error.rfind("[[[UnknownError]]] ", 0), 0u) << o.error;
    EXPECT_NE(o.error.find("Multiple mixed errors: "), std::string::npos) << o.error;
    EXPECT_NE(o.error.find("kind: connection refused"), std::string::npos);
}

TEST_F(Race, RepeatedAddressesAreTriedOnce)
{
    HttpTestServer web(ok);
    FakeNameServer dns({{127, 0, 0, 2}, {127, 0, 0, 2}, {127, 0, 0, 1}});
    drainLog();
    EXPECT_EQ(getVia(dns, web.port()).state, COMPLETE_SUCCESS);
    EXPECT_EQ(connectorLines(drainLog(), "> connecting").size(), 2u);
}
