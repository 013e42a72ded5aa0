// The direct DNS client: wire format against hostile packets, and look-ups
// through a loopback name server that the test runs itself.
#include "../support/ClientHelpers.h"
#include "../support/FakeNameServer.h"
#include "../support/HttpTestServer.h"

#include "DnsClient.h"
#include "netlib.h"

#include <gtest/gtest.h>

#include <boost/asio/ip/udp.hpp>

#include <optional>

using namespace httpclient;
using namespace netlibtest;

TEST(DnsWire, QueriesAndAnswersRoundTrip)
{
    std::vector<uint8_t> q;
    ASSERT_TRUE(buildDnsQuery("game.example", 0x1234, 1, q));
    std::vector<boost::asio::ip::address> out;
    EXPECT_EQ(parseDnsResponse(answer(q, {{10, 0, 0, 1}, {10, 0, 0, 2}}, 1).data(), answer(q, {{10, 0, 0, 1}, {10, 0, 0, 2}}, 1).size(), 0x1234, 1, out), DnsParse::Ok);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].to_string(), "10.0.0.2");
    EXPECT_FALSE(buildDnsQuery(std::string(64, 'a') + ".x", 1, 1, q));
    EXPECT_FALSE(buildDnsQuery("a..b", 1, 1, q));
}

TEST(DnsWire, HostilePacketsAreRefusedCleanly)
{
    std::vector<uint8_t> q;
    ASSERT_TRUE(buildDnsQuery("h.example", 7, 1, q));
    auto good = answer(q, {{1, 2, 3, 4}}, 1);
    std::vector<boost::asio::ip::address> out;
    // Every truncation of a good answer either parses or fails, never reads past the end.
    for (size_t n = 0; n < good.size(); ++n) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + long(n));
        out.clear();
        EXPECT_NE(parseDnsResponse(cut.data(), cut.size(), 7, 1, out), DnsParse::Ok) << n;
    }
    auto wrongId = good;
    wrongId[1] = 8;
    EXPECT_EQ(parseDnsResponse(wrongId.data(), wrongId.size(), 7, 1, out), DnsParse::Malformed);
    auto huge = good;
    huge[good.size() - 5] = 0xFF; // record length far past the end
    EXPECT_EQ(parseDnsResponse(huge.data(), huge.size(), 7, 1, out), DnsParse::Malformed);
    auto loop = q;
    loop.insert(loop.end(), {0xC0, 12});
    loop[7] = 1;
    EXPECT_EQ(parseDnsResponse(loop.data(), loop.size(), 7, 1, out), DnsParse::Malformed);
    auto nx = answer(q, {}, 1, 3);
    EXPECT_EQ(parseDnsResponse(nx.data(), nx.size(), 7, 1, out), DnsParse::NoRecords);
    auto servfail = answer(q, {}, 1, 2);
    EXPECT_EQ(parseDnsResponse(servfail.data(), servfail.size(), 7, 1, out), DnsParse::ServerFailure);
}

TEST(DirectResolver, OffByDefaultAndUsedWhenServersAreSet)
{
    FakeNameServer dns;
    HttpTestServer web([](const Request&, TestConnection&) -> std::optional<Response> { return makeResponse(200, "found"); });
    std::string url = "http://game-server.invalid:" + std::to_string(web.port()) + "/";

    HttpRequestBuilder* b = qorhttp_new_request_builder(url.c_str(), "GET");
    RequestOutcome off = runRequest(b);
    EXPECT_EQ(off.state, COMPLETE_ERROR);
    EXPECT_EQ(dns.queries(), 0);

    ASSERT_EQ(qorhttp_set_dns_servers(("127.0.0.1:" + std::to_string(dns.port())).c_str()), 0);
    RequestOutcome on = runRequest(b);
    EXPECT_EQ(on.state, COMPLETE_SUCCESS) << on.error;
    EXPECT_EQ(on.body, "found");
    EXPECT_GE(dns.queries(), 2);
    qorhttp_request_builder_delete(b);

    EXPECT_EQ(qorhttp_set_dns_servers("not-an-address"), -1);
    EXPECT_EQ(qorhttp_set_dns_servers(nullptr), 0);
}

TEST(DirectResolver, AnswersAreKeptForTheirTimeToLiveThirtyTwoAtATime)
{
    FakeNameServer dns({{10, 0, 0, 9}});
    udp::endpoint server(boost::asio::ip::make_address("127.0.0.1"), dns.port());
    forgetDnsAnswers();
    auto look = [&](const std::string& host) {
        boost::asio::io_context io;
        std::optional<DnsLookupResult> result;
        auto lookup = startDnsLookup(io, host, {server}, [&](DnsLookupResult r) { result = std::move(r); });
        io.run_for(std::chrono::seconds(10));
        EXPECT_TRUE(result && result->status == DnsLookupResult::Status::Ok) << host;
        EXPECT_TRUE(result && result->addresses.size() == 1 && result->addresses[0].to_string() == "10.0.0.9") << host;
    };
    // A and AAAA are asked the first time; then only AAAA, which had no
    // records to keep, whatever the name's case.
    look("kept.example");
    EXPECT_EQ(dns.queries(), 2);
    look("KEPT.example.");
    EXPECT_EQ(dns.queries(), 3);
    // Thirty-two other answers push it out.
    for (int i = 0; i < 32; ++i)
        look("other" + std::to_string(i) + ".example");
    int before = dns.queries();
    look("kept.example");
    EXPECT_EQ(dns.queries(), before + 2);
    // An answer without a time to live is not kept.
    dns.setTtl(0);
    look("fleeting.example");
    before = dns.queries();
    look("fleeting.example");
    EXPECT_EQ(dns.queries(), before + 2);
    forgetDnsAnswers();
}

TEST(DirectResolver, TruncatedAnswersAreAskedAgainOverTcp)
{
    using Mode = FakeNameServer::Mode;
    using Status = DnsLookupResult::Status;
    struct Case {
        Mode mode;
        Status status;
        size_t addresses;
        int tcpQueries;
    } cases[] = {
        {Mode::Truncating, Status::Ok, 2, 2},           // A and AAAA both come over TCP
        {Mode::TruncatingWithoutTcp, Status::Io, 0, 0}, // refused over TCP: an I/O error, no addresses
    };
    for (const auto& c : cases) {
        forgetDnsAnswers(); // a new server may take the last one's port
        FakeNameServer dns({{10, 0, 0, 7}, {10, 0, 0, 8}}, c.mode);
        boost::asio::io_context io;
        std::optional<DnsLookupResult> result;
        udp::endpoint server(boost::asio::ip::make_address("127.0.0.1"), dns.port());
        auto lookup = startDnsLookup(io, "big.example", {server}, [&](DnsLookupResult r) { result = std::move(r); });
        io.run_for(std::chrono::seconds(10));
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->status, c.status) << result->description;
        ASSERT_EQ(result->addresses.size(), c.addresses);
        if (c.addresses) {
            EXPECT_EQ(result->addresses[0].to_string(), "10.0.0.7");
        }
        if (c.status == Status::Io) {
            EXPECT_EQ(result->io.kind, IoKind::ConnectionRefused);
        }
        EXPECT_EQ(dns.tcpQueries(), c.tcpQueries);
    }
}
