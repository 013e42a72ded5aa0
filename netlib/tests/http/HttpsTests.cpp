// HTTPS against a loopback server whose certificate comes from an authority
// that the test creates and hands to the library as a setting.
#include "../support/ClientHelpers.h"
#include "../support/HttpTestServer.h"

#include "netlib.h"

#include <gtest/gtest.h>

using namespace netlibtest;

namespace {

std::optional<Response> hello(const Request&, TestConnection&) { return makeResponse(200, "secure hello"); }

class Https : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(qorhttp_set_extra_root_certificates(m_ca.certPem().c_str()), 0); }
    void TearDown() override { qorhttp_set_extra_root_certificates(nullptr); }

    RequestOutcome get(const std::string& url)
    {
        HttpRequestBuilder* b = qorhttp_new_request_builder(url.c_str(), "GET");
        RequestOutcome o = runRequest(b);
        qorhttp_request_builder_delete(b);
        return o;
    }

    TestAuthority m_ca;
};

} // namespace

TEST_F(Https, VerifiedServerAnswers)
{
    KeyAndCert cert = m_ca.issue("DNS:localhost,IP:127.0.0.1");
    HttpTestServer server(hello, &cert);
    for (const char* host : {"127.0.0.1", "localhost"}) {
        RequestOutcome o = get(server.url("/", host));
        EXPECT_EQ(o.state, COMPLETE_SUCCESS) << host << ": " << o.error;
        EXPECT_EQ(o.body, "secure hello");
    }
}

TEST_F(Https, WrongHostNameFailsTheHandshake)
{
    KeyAndCert cert = m_ca.issue("DNS:someone-else.invalid");
    HttpTestServer server(hello, &cert);
    for (const char* host : {"127.0.0.1", "localhost"}) {
        RequestOutcome o = get(server.url("/", host));
        EXPECT_EQ(o.state, COMPLETE_ERROR) << host;
        EXPECT_EQ(o.error.rfind("[[[UnknownError]]] ", 0), 0u) << o.error;
        EXPECT_NE(o.error.find("certificate"), std::string::npos) << o.error;
    }
    EXPECT_TRUE(server.seen().empty());
}

TEST_F(Https, UnknownAuthorityIsRefused)
{
    TestAuthority stranger;
    KeyAndCert cert = stranger.issue("DNS:localhost,IP:127.0.0.1");
    HttpTestServer server(hello, &cert);
    RequestOutcome o = get(server.url("/"));
    EXPECT_EQ(o.state, COMPLETE_ERROR);
    EXPECT_TRUE(server.seen().empty());
}

TEST_F(Https, SettingTakesEffectForLaterConnections)
{
    KeyAndCert cert = m_ca.issue("IP:127.0.0.1");
    HttpTestServer server(hello, &cert);
    qorhttp_set_extra_root_certificates(nullptr);
    EXPECT_EQ(get(server.url("/")).state, COMPLETE_ERROR);
    ASSERT_EQ(qorhttp_set_extra_root_certificates(m_ca.certPem().c_str()), 0);
    EXPECT_EQ(get(server.url("/")).state, COMPLETE_SUCCESS);
    EXPECT_EQ(qorhttp_set_extra_root_certificates("not a certificate"), -1);
}

TEST_F(Https, NoRequestIsRedirectedToPlainHttp)
{
    HttpTestServer plain(hello);
    KeyAndCert cert = m_ca.issue("DNS:localhost,IP:127.0.0.1");
    HttpTestServer server(
        [&](const Request&, TestConnection&) -> std::optional<Response> {
            auto res = makeResponse(308, "moved");
            res.set(http::field::location, plain.url("/form?session=secret"));
            return res;
        },
        &cert);
    const struct {
        const char* method;
        const char* why;
    } cases[] = {{"POST", "a POST does not go from https to http"}, {"GET", "https is not followed to http"}};
    for (const auto& c : cases) {
        HttpRequestBuilder* b = qorhttp_new_request_builder(server.url("/form").c_str(), c.method);
        drainLog();
        RequestOutcome o = runRequest(b);
        qorhttp_request_builder_delete(b);
        EXPECT_EQ(o.status, 308) << c.method << ": " << o.error;
        EXPECT_TRUE(plain.seen().empty()) << c.method;
        int refusals = 0;
        for (const auto& line : drainLog()) {
            EXPECT_EQ(line.find("secret"), std::string::npos) << line;
            refusals += line.find(std::string("not followed: ") + c.why) != std::string::npos;
        }
        EXPECT_EQ(refusals, 1) << c.method;
    }
}

TEST_F(Https, PostFollowsAnUpgradeToHttpsOnItsHostOnly)
{
    KeyAndCert cert = m_ca.issue("DNS:localhost,IP:127.0.0.1");
    HttpTestServer secure([](const Request& req, TestConnection&) { return std::optional(makeResponse(200, req.body())); },
                          &cert);
    struct Case {
        std::string location;
        int status;
        size_t arrived;
    } cases[] = {
        {secure.url("/form"), 200, 1},              // same host, now https: followed with the form
        {secure.url("/form", "localhost"), 308, 0}, // another host: not followed
    };
    for (const auto& c : cases) {
        HttpTestServer plain([&](const Request&, TestConnection&) -> std::optional<Response> {
            auto res = makeResponse(308, "moved");
            res.set(http::field::location, c.location);
            return res;
        });
        size_t before = secure.seen().size();
        HttpRequestBuilder* b = qorhttp_new_request_builder(plain.url("/form").c_str(), "POST");
        qorhttp_request_builder_set_param(b, "k", "v");
        RequestOutcome o = runRequest(b);
        qorhttp_request_builder_delete(b);
        EXPECT_EQ(o.status, c.status) << c.location << ": " << o.error;
        EXPECT_EQ(secure.seen().size() - before, c.arrived) << c.location;
        if (c.status == 200) {
            EXPECT_EQ(o.body, "k=v");
        }
    }
}
