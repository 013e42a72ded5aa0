// Polling helpers for the tests: run a request to its end, drain the log.
#pragma once

#include "netlib.h"

#include <boost/asio/ip/tcp.hpp>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace netlibtest {

// Drives one client request from start to end by polling, and empties the library's log queue.
// runRequest builds the request, pollUntilDone samples its state until it completes or time runs
// out, and readFinal then copies the status, error, body and headers into an outcome. The copies
// are taken before the request is deleted, so a test can check the outcome afterwards.
struct RequestOutcome {
    std::vector<int> states; // every distinct state seen, in order
    int state = -1;
    int status = -1;
    std::string error;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

inline void readFinal(HttpRequest* req, RequestOutcome& out)
{
    out.state = qorhttp_request_state(req);
    out.status = qorhttp_request_http_status(req);
    if (const char* e = qorhttp_request_get_error(req))
        out.error = e;
    // The body is taken by its size and not up to a NUL, so binary bodies arrive whole.
    if (const char* b = qorhttp_request_get_response_body(req))
        out.body.assign(b, qorhttp_request_get_response_body_size(req));
    // The header count is not asked for: the first index without a name or a value ends the list.
    for (uint32_t i = 0;; ++i) {
        const char* n = qorhttp_request_get_response_header_name(req, i);
        const char* v = qorhttp_request_get_response_header_value(req, i);
        if (!n || !v)
            break;
        out.headers.emplace_back(n, v);
    }
}

// Polls until the request completes (or the limit passes) and records states.
inline void pollUntilDone(HttpRequest* req, RequestOutcome& out, std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int s = qorhttp_request_state(req);
        // A state is stored when it differs from the last one stored. One that lasts less than the
        // 200 microsecond pause can go unseen.
        if (out.states.empty() || out.states.back() != s)
            out.states.push_back(s);
        if (s == COMPLETE_ERROR || s == COMPLETE_SUCCESS || std::chrono::steady_clock::now() > end)
            break;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    readFinal(req, out);
}

inline RequestOutcome runRequest(const HttpRequestBuilder* builder, std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    RequestOutcome out;
    HttpRequest* req = qorhttp_request_builder_build(builder);
    // A refused build gives the defaults: no states, and -1 for state and status.
    if (!req)
        return out;
    pollUntilDone(req, out, limit);
    qorhttp_request_delete(req);
    return out;
}

inline std::vector<std::string> drainLog()
{
    std::vector<std::string> lines;
    char buf[600];
    for (;;) {
        size_t n = qorhttp_pop_log(buf, sizeof buf, nullptr);
        if (n == 0)
            break;
        // Length and text come from the same call, as the queue writes no NUL after a line.
        lines.emplace_back(buf, n);
    }
    return lines;
}

// A port on 127.0.0.1 that nothing listens on (bound, then released).
inline uint16_t closedPort()
{
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor a(io, boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0));
    uint16_t port = a.local_endpoint().port();
    a.close();
    return port;
}

} // namespace netlibtest
