// HTTP requests against loopback servers started by each test.
#include "../support/ClientHelpers.h"
#include "../support/HttpTestServer.h"

#include "Runtime.h"
#include "netlib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

using namespace netlibtest;

namespace {

// True when the polled states came in the expected order and ended with
// its last one. Polling can miss a short state on a busy machine (a head
// that arrives at once leaves EXECUTING within a poll), so states may be
// missing, but never out of order.
bool SeenInOrder(const std::vector<int>& seen, const std::vector<int>& expected)
{
    size_t at = 0;
    for (int state : seen) {
        if (state == INITIALIZING)
            continue;
        while (at < expected.size() && expected[at] != state)
            ++at;
        if (at == expected.size())
            return false;
    }
    return !seen.empty() && !expected.empty() && seen.back() == expected.back();
}

std::string StatesText(const std::vector<int>& states)
{
    std::string text;
    for (int state : states)
        text += std::to_string(state) + " ";
    return text;
}

// Echoes what arrived so that tests can check what was sent.
std::optional<Response> echo(const Request& req, TestConnection&)
{
    std::string ct(req[http::field::content_type]);
    auto res = makeResponse(200, std::string(req.method_string()) + " " + std::string(req.target()) + "\n" + ct + "\n" + req.body());
    res.insert("Set-Cookie", "a=1");
    res.insert("X-Other", "x");
    res.insert("Set-Cookie", "b=2");
    return res;
}

struct BuilderPtr {
    HttpRequestBuilder* b;
    explicit BuilderPtr(HttpRequestBuilder* p) : b(p) {}
    ~BuilderPtr() { qorhttp_request_builder_delete(b); }
    operator HttpRequestBuilder*() const { return b; }
};

class TimeoutScope {
public:
    explicit TimeoutScope(std::chrono::milliseconds request) : m_saved(httpclient::netTimeouts())
    {
        auto t = m_saved;
        t.request = request;
        httpclient::setNetTimeouts(t);
    }
    ~TimeoutScope() { httpclient::setNetTimeouts(m_saved); }

private:
    httpclient::NetTimeouts m_saved;
};

} // namespace

TEST(HttpBuilder, CreationRefusesBadMethodsAndUrls)
{
    struct Case {
        const char* url;
        const char* method;
        bool ok;
    } cases[] = {
        {"http://127.0.0.1/", "GET", true},
        {"http://127.0.0.1/", "get", false},
        {"http://127.0.0.1/", "FETCH", false},
        {"http://127.0.0.1/a b", "GET", false},
        {"http://[::1/", "GET", false},
        {"http://host:99999/", "GET", false},
        {"http://\xff/", "GET", false},
        {"127.0.0.1:8080", "PUT", true},
        {"/only/a/path", "POST", true},
    };
    for (const auto& c : cases) {
        HttpRequestBuilder* b = qorhttp_new_request_builder(c.url, c.method);
        EXPECT_EQ(b != nullptr, c.ok) << c.url << " " << c.method;
        qorhttp_request_builder_delete(b);
    }
}

TEST(HttpBuilder, SetterResultCodes)
{
    using Step = std::function<int(HttpRequestBuilder*)>;
    auto header = [](const char* n, const char* v) { return Step([=](HttpRequestBuilder* b) { return qorhttp_request_builder_set_header(b, n, v); }); };
    auto param = [](const char* n, const char* v) { return Step([=](HttpRequestBuilder* b) { return qorhttp_request_builder_set_param(b, n, v); }); };
    auto body = [](const char* type) { return Step([=](HttpRequestBuilder* b) { return qorhttp_request_builder_set_body(b, type, "xy", 2); }); };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int last;
    } cases[] = {
        {"custom header", {header("X-Thing", "1")}, 0},
        {"content-type is reserved", {header("content-type", "text/plain")}, BUILDER_INVALID_HEADER},
        {"Content-Length is reserved", {header("CONTENT-LENGTH", "3")}, BUILDER_INVALID_HEADER},
        {"name with a space", {header("bad name", "1")}, BUILDER_INVALID_HEADER},
        {"value with a line feed", {header("X-A", "a\nb")}, BUILDER_INVALID_HEADER},
        {"name not UTF-8", {header("X-\xff", "1")}, BUILDER_INVALID_UTF8},
        {"value not UTF-8 is replaced", {header("X-A", "a\xff")}, 0},
        {"param name not UTF-8", {param("\xc3", "1")}, BUILDER_INVALID_UTF8},
        {"param after body", {body("text/plain"), param("a", "1")}, BUILDER_INVALID_BODY_CHANGE},
        {"body after param", {param("a", "1"), body("text/plain")}, BUILDER_INVALID_BODY_CHANGE},
        {"second body", {body("text/plain"), body("text/plain")}, BUILDER_INVALID_BODY_CHANGE},
        {"bad content type is tested first", {param("a", "1"), body("text/\x01")}, BUILDER_INVALID_HEADER},
    };
    for (const auto& c : cases) {
        BuilderPtr b(qorhttp_new_request_builder("http://127.0.0.1/", "POST"));
        int result = -1;
        for (const auto& step : c.steps)
            result = step(b);
        EXPECT_EQ(result, c.last) << c.name;
    }
    EXPECT_EQ(qorhttp_request_builder_set_header(nullptr, "a", "b"), BUILDER_NULL);
    EXPECT_EQ(qorhttp_request_builder_set_param(nullptr, "a", "b"), BUILDER_NULL);
    EXPECT_EQ(qorhttp_request_builder_set_body(nullptr, "a", "b", 1), BUILDER_NULL);
}

TEST(HttpBuilder, NullHandlesGiveNeutralResults)
{
    EXPECT_EQ(qorhttp_clone_request_builder(nullptr), nullptr);
    EXPECT_EQ(qorhttp_request_builder_build(nullptr), nullptr);
    EXPECT_EQ(qorhttp_request_state(nullptr), COMPLETE_ERROR);
    EXPECT_EQ(qorhttp_request_http_status(nullptr), -1);
    EXPECT_EQ(qorhttp_request_get_error(nullptr), nullptr);
    EXPECT_EQ(qorhttp_request_get_response_header_name(nullptr, 0), nullptr);
    EXPECT_EQ(qorhttp_request_get_response_header_value(nullptr, 0), nullptr);
    EXPECT_EQ(qorhttp_request_get_response_header_value_by_name(nullptr, "a"), nullptr);
    EXPECT_EQ(qorhttp_request_get_response_body(nullptr), nullptr);
    EXPECT_EQ(qorhttp_request_get_response_body_size(nullptr), 0u);
    qorhttp_request_cancel(nullptr);
    qorhttp_request_delete(nullptr);
    qorhttp_request_builder_delete(nullptr);
    auto lines = drainLog();
    EXPECT_GE(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("HttpRequest is null") != std::string::npos; }), 10);
}

TEST(HttpRequest, FormParametersTravelAsQueryOrBody)
{
    HttpTestServer server(echo);
    struct Case {
        const char* method;
        const char* expectTarget;
        const char* expectType;
        const char* expectBody;
    } cases[] = {
        {"GET", "/path?a=x+y&b=%C3%A4&c=*-._%7E%26", "", ""},
        {"POST", "/path?old=1", "application/x-www-form-urlencoded", "a=x+y&b=%C3%A4&c=*-._%7E%26"},
        {"PUT", "/path?old=1", "application/x-www-form-urlencoded", "a=x+y&b=%C3%A4&c=*-._%7E%26"},
        {"DELETE", "/path?old=1", "application/x-www-form-urlencoded", "a=x+y&b=%C3%A4&c=*-._%7E%26"},
    };
    for (const auto& c : cases) {
        BuilderPtr b(qorhttp_new_request_builder(server.url("/path?old=1").c_str(), c.method));
        ASSERT_EQ(qorhttp_request_builder_set_param(b, "a", "x y"), 0);
        ASSERT_EQ(qorhttp_request_builder_set_param(b, "b", "\xc3\xa4"), 0);
        ASSERT_EQ(qorhttp_request_builder_set_param(b, "c", "*-._~&"), 0);
        RequestOutcome o = runRequest(b);
        ASSERT_EQ(o.state, COMPLETE_SUCCESS) << o.error;
        auto seen = server.seen().back();
        EXPECT_EQ(seen.target, c.expectTarget) << c.method;
        EXPECT_EQ(seen.header("content-type"), c.expectType) << c.method;
        EXPECT_EQ(seen.body, c.expectBody) << c.method;
    }
}

TEST(HttpRequest, RawBodiesAndHeadersAreSentAsGiven)
{
    HttpTestServer server(echo);
    const std::string bytes("a\0b\xff", 4);
    {
        BuilderPtr b(qorhttp_new_request_builder(server.url("/raw").c_str(), "POST"));
        ASSERT_EQ(qorhttp_request_builder_set_body(b, "application/octet-stream", bytes.data(), bytes.size()), 0);
        ASSERT_EQ(qorhttp_request_builder_set_header(b, "X-Twice", "first"), 0);
        ASSERT_EQ(qorhttp_request_builder_set_header(b, "x-twice", "second"), 0);
        ASSERT_EQ(qorhttp_request_builder_set_header(b, "X-Bad", "a\xff"), 0);
        RequestOutcome o = runRequest(b);
        ASSERT_EQ(o.state, COMPLETE_SUCCESS) << o.error;
        auto seen = server.seen().back();
        EXPECT_EQ(seen.body, bytes);
        EXPECT_EQ(seen.header("content-type"), "application/octet-stream");
        EXPECT_EQ(seen.header("x-twice"), "second");
        EXPECT_EQ(std::count_if(seen.headers.begin(), seen.headers.end(), [](auto& h) { return h.first == "x-twice"; }), 1);
        EXPECT_EQ(seen.header("x-bad"), "a\xef\xbf\xbd");
    }
    {
        BuilderPtr b(qorhttp_new_request_builder(server.url("/empty").c_str(), "POST"));
        ASSERT_EQ(qorhttp_request_builder_set_body(b, "text/plain", "", 0), 0);
        EXPECT_EQ(qorhttp_request_builder_set_param(b, "a", "1"), BUILDER_INVALID_BODY_CHANGE);
        RequestOutcome o = runRequest(b);
        ASSERT_EQ(o.state, COMPLETE_SUCCESS) << o.error;
        auto seen = server.seen().back();
        EXPECT_EQ(seen.body, "");
        EXPECT_EQ(seen.header("content-type"), "text/plain");
        EXPECT_EQ(seen.header("content-length"), "0");
    }
}

TEST(HttpRequest, StatesMoveForwardInOrder)
{
    HttpTestServer server([](const Request&, TestConnection& c) -> std::optional<Response> {
        c.sleepMs(150);
        c.writeRaw("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nab");
        c.sleepMs(150);
        c.writeRaw("cde");
        c.sleepMs(2000);
        return std::nullopt;
    });
    BuilderPtr b(qorhttp_new_request_builder(server.url("/slow").c_str(), "GET"));
    HttpRequest* req = qorhttp_request_builder_build(b);
    ASSERT_NE(req, nullptr);
    int first = qorhttp_request_state(req);
    EXPECT_TRUE(first == INITIALIZING || first == EXECUTING);
    // Before completion every result accessor is neutral.
    EXPECT_EQ(qorhttp_request_http_status(req), -1);
    EXPECT_EQ(qorhttp_request_get_error(req), nullptr);
    EXPECT_EQ(qorhttp_request_get_response_body(req), nullptr);
    EXPECT_EQ(qorhttp_request_get_response_body_size(req), 0u);
    EXPECT_EQ(qorhttp_request_get_response_header_name(req, 0), nullptr);
    RequestOutcome o;
    pollUntilDone(req, o);
    qorhttp_request_delete(req);
    EXPECT_TRUE(SeenInOrder(o.states, {EXECUTING, DOWNLOADING, COMPLETE_SUCCESS})) << StatesText(o.states);
    EXPECT_NE(std::find(o.states.begin(), o.states.end(), DOWNLOADING), o.states.end()) << StatesText(o.states);
    EXPECT_EQ(o.body, "abcde");
}

TEST(HttpRequest, ErrorStatusesAreCompletedRequests)
{
    HttpTestServer server([](const Request& req, TestConnection&) -> std::optional<Response> {
        unsigned status = unsigned(std::stoi(std::string(req.target().substr(1))));
        return makeResponse(status, status == 204 ? "" : "body of " + std::to_string(status));
    });
    for (unsigned status : {200u, 204u, 404u, 418u, 500u, 503u}) {
        BuilderPtr b(qorhttp_new_request_builder(server.url("/" + std::to_string(status)).c_str(), "GET"));
        RequestOutcome o = runRequest(b);
        EXPECT_EQ(o.state, COMPLETE_SUCCESS) << status << " " << o.error;
        EXPECT_EQ(o.status, int(status));
        EXPECT_EQ(o.body, status == 204 ? "" : "body of " + std::to_string(status));
    }
}

TEST(HttpRequest, AnyThreeDigitStatusIsACompletedRequest)
{
    // Three digits, as the grammar asks, though HTTP gives some of them no meaning:
    // the caller judges the status, and gets the body with it.
    HttpTestServer server([](const Request& req, TestConnection& c) -> std::optional<Response> {
        c.writeRaw("HTTP/1.1 " + std::string(req.target().substr(1)) + " Odd\r\nContent-Length: 2\r\n\r\nok");
        return std::nullopt;
    });
    for (const char* status : {"000", "099", "599", "600", "999"}) {
        BuilderPtr b(qorhttp_new_request_builder(server.url(std::string("/") + status).c_str(), "GET"));
        RequestOutcome o = runRequest(b, std::chrono::seconds(5));
        EXPECT_EQ(o.state, COMPLETE_SUCCESS) << status << " " << o.error;
        EXPECT_EQ(o.status, std::atoi(status)) << status;
        EXPECT_EQ(o.body, "ok") << status;
    }
}

TEST(HttpRequest, ResponseHeadersAreLowerCasePairs)
{
    HttpTestServer server(echo);
    BuilderPtr b(qorhttp_new_request_builder(server.url("/h").c_str(), "GET"));
    HttpRequest* req = qorhttp_request_builder_build(b);
    RequestOutcome o;
    pollUntilDone(req, o);
    ASSERT_EQ(o.state, COMPLETE_SUCCESS);
    // The two values of one name stay together, though another header came between.
    std::vector<std::string> cookies;
    for (size_t i = 0; i < o.headers.size(); ++i)
        if (o.headers[i].first == "set-cookie")
            cookies.push_back(o.headers[i].second);
    EXPECT_EQ(cookies, (std::vector<std::string>{"a=1", "b=2"}));
    auto firstCookie = std::find_if(o.headers.begin(), o.headers.end(), [](auto& h) { return h.first == "set-cookie"; });
    EXPECT_EQ((firstCookie + 1)->first, "set-cookie");
    EXPECT_EQ(qorhttp_request_get_response_header_value_by_name(req, "Content-Type"), nullptr);
    ASSERT_NE(qorhttp_request_get_response_header_value_by_name(req, "content-type"), nullptr);
    EXPECT_STREQ(qorhttp_request_get_response_header_value_by_name(req, "content-type"), "text/plain");
    EXPECT_EQ(qorhttp_request_get_response_header_name(req, uint32_t(o.headers.size())), nullptr);
    qorhttp_request_delete(req);
}

TEST(HttpRequest, OneBuilderBuildsIndependentRequests)
{
    HttpTestServer server(echo);
    HttpRequestBuilder* b = qorhttp_new_request_builder(server.url("/twice").c_str(), "POST");
    qorhttp_request_builder_set_param(b, "n", "1");
    HttpRequest* first = qorhttp_request_builder_build(b);
    qorhttp_request_builder_set_param(b, "n", "2");
    HttpRequest* second = qorhttp_request_builder_build(b);
    qorhttp_request_builder_delete(b);
    RequestOutcome a, c;
    pollUntilDone(first, a);
    pollUntilDone(second, c);
    EXPECT_NE(a.body.find("n=1"), std::string::npos);
    EXPECT_EQ(a.body.find("n=2"), std::string::npos);
    EXPECT_NE(c.body.find("n=1&n=2"), std::string::npos);
    qorhttp_request_delete(first);
    qorhttp_request_delete(second);
}

TEST(HttpRequest, RedirectionsAreFollowedUpToTen)
{
    HttpTestServer server([](const Request& req, TestConnection&) -> std::optional<Response> {
        int n = std::stoi(std::string(req.target().substr(std::string("/hop/").size())));
        if (n == 0)
            return makeResponse(200, "arrived");
        auto res = makeResponse(302, "hop " + std::to_string(n));
        res.set(http::field::location, "/hop/" + std::to_string(n - 1));
        return res;
    });
    struct Case {
        int hops;
        int status;
        std::string body;
        size_t requests;
    } cases[] = {{3, 200, "arrived", 4}, {10, 200, "arrived", 11}, {11, 302, "hop 1", 11}};
    size_t before = 0;
    for (const auto& c : cases) {
        BuilderPtr b(qorhttp_new_request_builder(server.url("/hop/" + std::to_string(c.hops)).c_str(), "GET"));
        RequestOutcome o = runRequest(b);
        EXPECT_EQ(o.state, COMPLETE_SUCCESS) << o.error;
        EXPECT_EQ(o.status, c.status) << c.hops;
        EXPECT_EQ(o.body, c.body) << c.hops;
        size_t now = server.seen().size();
        EXPECT_EQ(now - before, c.requests) << c.hops;
        before = now;
    }
}

TEST(HttpRequest, PostRedirectsStayOnTheirHost)
{
    HttpTestServer other(echo);
    std::string otherUrl = other.url("/elsewhere", "localhost");
    HttpTestServer server([&](const Request& req, TestConnection& conn) -> std::optional<Response> {
        if (req.target() == "/same")
            return echo(req, conn);
        auto res = makeResponse(307, "moved");
        res.set(http::field::location, req.target() == "/to-same" ? "/same" : otherUrl);
        return res;
    });
    struct Case {
        const char* method;
        const char* path;
        int status;
        size_t otherRequests;
    } cases[] = {
        {"POST", "/to-other", 307, 0},  // not followed: another host
        {"GET", "/to-other", 200, 1},   // a GET may go there
        {"POST", "/to-same", 200, 1},   // same host: followed, body kept
    };
    for (const auto& c : cases) {
        BuilderPtr b(qorhttp_new_request_builder(server.url(c.path).c_str(), c.method));
        if (std::string(c.method) == "POST")
            qorhttp_request_builder_set_param(b, "k", "v");
        RequestOutcome o = runRequest(b);
        EXPECT_EQ(o.state, COMPLETE_SUCCESS) << o.error;
        EXPECT_EQ(o.status, c.status) << c.method << c.path;
        EXPECT_EQ(other.seen().size(), c.otherRequests) << c.method << c.path;
        if (std::string(c.path) == "/to-same") {
            EXPECT_NE(o.body.find("k=v"), std::string::npos);
        }
    }
}

TEST(HttpRequest, DeadlineCoversHeadAndBody)
{
    TimeoutScope short_(std::chrono::milliseconds(400));
    HttpTestServer server([](const Request& req, TestConnection& c) -> std::optional<Response> {
        if (req.target() == "/trickle") {
            c.writeRaw("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n");
            for (int i = 0; i < 100 && c.sleepMs(50); ++i)
                c.writeRaw("x");
        } else {
            c.sleepMs(3000);
        }
        return std::nullopt;
    });
    struct Case {
        const char* path;
        const char* prefix;
        std::vector<int> states;
    } cases[] = {
        {"/silent", "[[[UnknownError]]] ", {EXECUTING, COMPLETE_ERROR}},
        {"/trickle", "HTTP response (200 OK) download failed: ", {EXECUTING, DOWNLOADING, COMPLETE_ERROR}},
    };
    for (const auto& c : cases) {
        BuilderPtr b(qorhttp_new_request_builder(server.url(c.path).c_str(), "GET"));
        auto start = std::chrono::steady_clock::now();
        RequestOutcome o = runRequest(b);
        auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(o.state, COMPLETE_ERROR);
        EXPECT_EQ(o.error.rfind(c.prefix, 0), 0u) << o.error;
        EXPECT_NE(o.error.find("timed out"), std::string::npos) << o.error;
        EXPECT_GE(took, std::chrono::milliseconds(390));
        EXPECT_LT(took, std::chrono::milliseconds(2500));
        EXPECT_TRUE(SeenInOrder(o.states, c.states)) << c.path << ": " << StatesText(o.states);
    }
}

TEST(HttpRequest, BodyCapFailsAtTheHead)
{
    HttpTestServer server([](const Request& req, TestConnection& c) -> std::optional<Response> {
        if (req.target() == "/huge") {
            c.writeRaw("HTTP/1.1 200 OK\r\nContent-Length: 200000000\r\n\r\n");
            c.sleepMs(3000);
        } else if (req.target() == "/overflow") {
            c.writeRaw("HTTP/1.1 404 Not Found\r\nContent-Length: 99999999999999999999999\r\n\r\n");
            c.sleepMs(3000);
        } else if (req.target() == "/signed") {
            c.writeRaw("HTTP/1.1 200 OK\r\nContent-Length: +1\r\n\r\nx");
            c.sleepMs(3000);
        } else {
            c.writeRaw("HTTP/1.1 200 OK\r\nContent-Length: 1x\r\n\r\nx");
            c.sleepMs(3000);
        }
        return std::nullopt;
    });
    struct Case {
        const char* path;
        const char* prefix;
    } cases[] = {
        {"/huge", "HTTP response (200 OK) download failed: "},
        {"/overflow", "HTTP response (404 Not Found) download failed: "},
        {"/unreadable", "HTTP response (200 OK) download failed: "},
        // Digits only: a sign is no length, whatever a lenient reader makes of it.
        {"/signed", "HTTP response (200 OK) download failed: "},
    };
    for (const auto& c : cases) {
        auto start = std::chrono::steady_clock::now();
        BuilderPtr b(qorhttp_new_request_builder(server.url(c.path).c_str(), "GET"));
        RequestOutcome o = runRequest(b);
        EXPECT_EQ(o.state, COMPLETE_ERROR) << c.path;
        EXPECT_EQ(o.error.rfind(c.prefix, 0), 0u) << o.error;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2000)) << c.path;
    }
}

TEST(HttpRequest, ConnectionFailuresCarryTheirKind)
{
    struct Case {
        std::string url;
        const char* marker;
    } cases[] = {
        {"http://127.0.0.1:" + std::to_string(closedPort()) + "/x?token=SECRET", "[[[ServerError]]]"},
        {"http://localhost:" + std::to_string(closedPort()) + "/x", "[[[ServerError]]]"},
        {"http://no-such-host.invalid/x?token=SECRET", "[[[UnknownError]]]"},
        {"ftp://127.0.0.1/x", "[[[UnknownError]]]"},
        {"/just/a/path", "[[[UnknownError]]]"},
    };
    drainLog();
    for (const auto& c : cases) {
        BuilderPtr b(qorhttp_new_request_builder(c.url.c_str(), "GET"));
        ASSERT_NE(b.b, nullptr) << c.url;
        RequestOutcome o = runRequest(b);
        EXPECT_EQ(o.state, COMPLETE_ERROR) << c.url;
        EXPECT_EQ(o.error.rfind(c.marker, 0), 0u) << c.url << ": " << o.error;
        EXPECT_EQ(o.error.find("SECRET"), std::string::npos);
    }
    for (const auto& line : drainLog())
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

TEST(HttpRequest, CancelStopsWhereTheRequestIs)
{
    HttpTestServer server([](const Request&, TestConnection& c) -> std::optional<Response> {
        c.sleepMs(3000);
        return std::nullopt;
    });
    BuilderPtr b(qorhttp_new_request_builder(server.url("/never").c_str(), "GET"));
    HttpRequest* req = qorhttp_request_builder_build(b);
    for (int i = 0; i < 500 && qorhttp_request_state(req) != EXECUTING; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    while (server.seen().empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    qorhttp_request_cancel(req);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(qorhttp_request_state(req), EXECUTING);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    qorhttp_request_delete(req);
}

TEST(HttpRequest, DeletingWhileDownloadingStopsTheTask)
{
    HttpTestServer server([](const Request&, TestConnection& c) -> std::optional<Response> {
        c.writeRaw("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n");
        while (c.sleepMs(20))
            c.writeRaw("y");
        return std::nullopt;
    });
    BuilderPtr b(qorhttp_new_request_builder(server.url("/slow").c_str(), "GET"));
    HttpRequest* req = qorhttp_request_builder_build(b);
    for (int i = 0; i < 1000 && qorhttp_request_state(req) != DOWNLOADING; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(qorhttp_request_state(req), DOWNLOADING);
    qorhttp_request_delete(req);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The worker is still serving others.
    HttpTestServer ok(echo);
    BuilderPtr b2(qorhttp_new_request_builder(ok.url("/after").c_str(), "GET"));
    EXPECT_EQ(runRequest(b2).state, COMPLETE_SUCCESS);
}

TEST(HttpRequest, KeptAliveConnectionsAreReused)
{
    HttpTestServer server(echo);
    for (int i = 0; i < 5; ++i) {
        BuilderPtr b(qorhttp_new_request_builder(server.url("/again").c_str(), "GET"));
        EXPECT_EQ(runRequest(b).state, COMPLETE_SUCCESS);
    }
    EXPECT_EQ(server.server().accepted(), 1);
}

TEST(HttpRequest, ARequestLostOnAKeptAliveConnectionIsRepeatedOnlyWhenSafe)
{
    // The server reads the second request of the connection and closes it
    // without answering: it may have applied a POST, so the POST fails; a
    // GET is asked again on a new connection.
    struct Case {
        const char* method;
        int state;
        size_t arrived;
    } cases[] = {{"POST", COMPLETE_ERROR, 2}, {"GET", COMPLETE_SUCCESS, 3}};
    for (const auto& c : cases) {
        std::atomic<int> count{0};
        HttpTestServer server([&](const Request& req, TestConnection& conn) -> std::optional<Response> {
            if (++count == 2)
                return std::nullopt;
            return echo(req, conn);
        });
        for (int i = 0; i < 2; ++i) {
            BuilderPtr b(qorhttp_new_request_builder(server.url("/form").c_str(), c.method));
            qorhttp_request_builder_set_param(b, "n", std::to_string(i).c_str());
            RequestOutcome o = runRequest(b);
            EXPECT_EQ(o.state, i == 0 ? COMPLETE_SUCCESS : c.state) << c.method << i << ": " << o.error;
        }
        EXPECT_EQ(server.seen().size(), c.arrived) << c.method;
    }
}

TEST(HttpRequest, ConnectionsClosedWhileIdleAreReplacedBeforeWriting)
{
    // Each answer promises to keep the connection, which the server then closes.
    HttpTestServer server([](const Request& req, TestConnection& conn) -> std::optional<Response> {
        std::string own = "answer to " + req.body();
        conn.writeRaw("HTTP/1.1 200 OK\r\nConnection: keep-alive\r\nContent-Length: " + std::to_string(own.size()) +
                      "\r\n\r\n" + own);
        return std::nullopt;
    });
    for (const char* n : {"1", "2", "3"}) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        BuilderPtr b(qorhttp_new_request_builder(server.url("/form").c_str(), "POST"));
        qorhttp_request_builder_set_param(b, "n", n);
        RequestOutcome o = runRequest(b);
        EXPECT_EQ(o.state, COMPLETE_SUCCESS) << n << ": " << o.error;
        EXPECT_EQ(o.body, std::string("answer to n=") + n);
    }
    EXPECT_EQ(server.seen().size(), 3u);
    EXPECT_EQ(server.server().accepted(), 3);
}

TEST(HttpRequest, InterimHeadsAreSkippedOnKeptAliveConnections)
{
    // Each answer names its request, so one answer read by the wrong request shows.
    const char* interims[] = {
        "HTTP/1.1 103 Early Hints\r\nLink: </style.css>; rel=preload\r\n\r\n",
        "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 102 Processing\r\n\r\nHTTP/1.1 103 Early Hints\r\nLink: </a.js>\r\n\r\n",
    };
    for (const char* interim : interims) {
        HttpTestServer server([interim](const Request& req, TestConnection& conn) -> std::optional<Response> {
            conn.writeRaw(interim);
            return makeResponse(200, "answer to " + std::string(req.target()));
        });
        for (int i = 0; i < 3; ++i) {
            std::string path = "/hinted/" + std::to_string(i);
            BuilderPtr b(qorhttp_new_request_builder(server.url(path).c_str(), i == 1 ? "POST" : "GET"));
            RequestOutcome o = runRequest(b);
            EXPECT_EQ(o.state, COMPLETE_SUCCESS) << o.error;
            EXPECT_EQ(o.status, 200) << interim;
            EXPECT_EQ(o.body, "answer to " + path) << interim;
        }
        EXPECT_EQ(server.server().accepted(), 1) << interim;
    }
}

TEST(HttpRequest, OnlyConnectionsReadToTheirEndAreReused)
{
    // A 101 ends the request (the connection then speaks another protocol);
    // bytes after an answer mean the connection is out of step.
    HttpTestServer server([](const Request& req, TestConnection& conn) -> std::optional<Response> {
        std::string target(req.target());
        std::string own = "answer to " + target;
        if (target == "/switch") {
            // What follows the 101 would read as an HTTP answer on that connection.
            conn.writeRaw("HTTP/1.1 101 Switching Protocols\r\nUpgrade: other\r\nConnection: upgrade\r\n\r\n");
            conn.sleepMs(50);
            conn.writeRaw("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nswitched");
            conn.sleepMs(200);
            return std::nullopt;
        }
        if (target == "/stray") {
            conn.writeRaw("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(own.size()) + "\r\n\r\n" + own +
                          "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nstray");
            conn.sleepMs(200);
            return std::nullopt;
        }
        return makeResponse(200, own);
    });
    struct Case {
        const char* path;
        int status;
        const char* body;
    } cases[] = {{"/switch", 101, ""}, {"/after-switch", 200, "answer to /after-switch"},
                 {"/stray", 200, "answer to /stray"}, {"/after-stray", 200, "answer to /after-stray"}};
    for (const auto& c : cases) {
        BuilderPtr b(qorhttp_new_request_builder(server.url(c.path).c_str(), "GET"));
        if (std::string(c.path) == "/switch")
            qorhttp_request_builder_set_header(b, "Upgrade", "other");
        RequestOutcome o = runRequest(b);
        EXPECT_EQ(o.state, COMPLETE_SUCCESS) << c.path << ": " << o.error;
        EXPECT_EQ(o.status, c.status) << c.path;
        EXPECT_EQ(o.body, c.body) << c.path;
    }
    EXPECT_EQ(server.server().accepted(), 3); // the answer after the 101 reuses nothing
}

TEST(HttpRequest, ResponseHeadsAreReadUpToTheirLimit)
{
    // About 1 KiB a cookie: "/head/20" answers with a 20 KiB head.
    HttpTestServer server([](const Request& req, TestConnection&) -> std::optional<Response> {
        int kib = std::stoi(std::string(req.target().substr(std::string("/head/").size())));
        auto res = makeResponse(200, "big head");
        for (int i = 0; i < kib; ++i)
            res.insert(http::field::set_cookie, "c" + std::to_string(i) + "=" + std::string(1000, 'v'));
        return res;
    });
    struct Case {
        int kib;
        int state;
    } cases[] = {{20, COMPLETE_SUCCESS}, {60, COMPLETE_SUCCESS}, {100, COMPLETE_ERROR}, {20, COMPLETE_SUCCESS}};
    for (const auto& c : cases) {
        BuilderPtr b(qorhttp_new_request_builder(server.url("/head/" + std::to_string(c.kib)).c_str(), "GET"));
        RequestOutcome o = runRequest(b);
        EXPECT_EQ(o.state, c.state) << c.kib << ": " << o.error;
        if (c.state == COMPLETE_SUCCESS) {
            EXPECT_EQ(o.body, "big head");
            EXPECT_EQ(std::count_if(o.headers.begin(), o.headers.end(), [](const auto& h) { return h.first == "set-cookie"; }),
                      c.kib);
        } else {
            EXPECT_EQ(o.headers.size(), 0u);
            EXPECT_EQ(o.error, "[[[UnknownError]]] error reading response: the response head exceeds the limit of 65536 bytes");
        }
    }
}

TEST(HttpRequest, RelativeLocationsResolveAgainstTheRequest)
{
    HttpTestServer server([](const Request& req, TestConnection& conn) -> std::optional<Response> {
        std::string target(req.target());
        const char* next = target == "/rel/page" ? "?x=1" : target == "/rel/page?x=1" ? "../up/./there?y=2" : nullptr;
        if (!next)
            return echo(req, conn);
        auto res = makeResponse(302, "moved");
        res.set(http::field::location, next);
        return res;
    });
    BuilderPtr b(qorhttp_new_request_builder(server.url("/rel/page").c_str(), "GET"));
    RequestOutcome o = runRequest(b);
    EXPECT_EQ(o.status, 200) << o.error;
    std::vector<std::string> targets;
    for (const auto& s : server.seen())
        targets.push_back(s.target);
    EXPECT_EQ(targets, (std::vector<std::string>{"/rel/page", "/rel/page?x=1", "/up/there?y=2"}));
}

TEST(HttpRequest, RefusedRedirectionsAreTheAnswerAndLogged)
{
    HttpTestServer other(echo);
    HttpTestServer server([&](const Request& req, TestConnection&) -> std::optional<Response> {
        std::string target(req.target());
        auto res = makeResponse(307, "moved");
        if (target == "/to-other")
            res.set(http::field::location, other.url("/elsewhere?token=secret", "localhost"));
        else if (target == "/unreadable")
            res.set(http::field::location, "http://[::1/x?token=secret");
        else
            res.set(http::field::location, "ftp://user:secret@files.example/x?token=secret");
        return res;
    });
    std::string otherShown = "http://localhost:" + std::to_string(other.port()) + "/elsewhere";
    struct Case {
        const char* method;
        const char* path;
        std::string shown;
        const char* why;
    } cases[] = {
        {"POST", "/to-other", otherShown, "a POST does not leave its origin"},
        {"GET", "/unreadable", "http://[::1/x", "the Location cannot be read"},
        {"GET", "/ftp", "ftp://files.example/x", "only http and https are followed"},
    };
    for (const auto& c : cases) {
        BuilderPtr b(qorhttp_new_request_builder(server.url(c.path).c_str(), c.method));
        drainLog();
        RequestOutcome o = runRequest(b);
        EXPECT_EQ(o.status, 307) << c.path << ": " << o.error;
        EXPECT_EQ(o.body, "moved") << c.path;
        std::vector<std::string> refusals;
        for (const auto& line : drainLog()) {
            EXPECT_EQ(line.find("secret"), std::string::npos) << line;
            if (line.find("not followed") != std::string::npos)
                refusals.push_back(line);
        }
        ASSERT_EQ(refusals.size(), 1u) << c.path;
        EXPECT_NE(refusals[0].find("Redirection from " + server.url(c.path) + " to " + c.shown + " not followed: " + c.why),
                  std::string::npos)
            << refusals[0];
    }
    EXPECT_TRUE(other.seen().empty());
}
