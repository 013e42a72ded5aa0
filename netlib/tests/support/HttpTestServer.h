// HTTP/1.1 on a loopback server: each request is recorded and answered by
// the test's responder, which may also write raw bytes or stall.
#pragma once

#include "LoopbackServer.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <optional>
#include <string>
#include <vector>

namespace netlibtest {

namespace http = boost::beast::http;
using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;

// Serves HTTP/1.1 over the loopback server, plain or TLS, and keeps a copy of what clients sent.
// The connection's thread runs loop, which reads a request, records it, asks the responder for an
// answer and writes it, until the client or the responder ends the connection. Recorded requests
// are shared between connection threads and the test, so a mutex guards them.
struct SeenRequest {
    std::string method;
    std::string target;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers; // names in lower case

    // Gives the first match. The name must be passed in lower case, since record stores names that
    // way: "Content-Type" finds nothing, "content-type" does. A missing header and an empty one
    // both give an empty string; hasHeader tells them apart.
    std::string header(const std::string& name) const
    {
        for (const auto& [n, v] : headers)
            if (n == name)
                return v;
        return {};
    }
    bool hasHeader(const std::string& name) const
    {
        for (const auto& h : headers)
            if (h.first == name)
                return true;
        return false;
    }
};

class HttpTestServer {
public:
    // Returns the response to write, or nothing after handling the
    // connection itself (raw bytes, stalling); then the connection closes.
    using Responder = std::function<std::optional<Response>(const Request&, TestConnection&)>;

    explicit HttpTestServer(Responder responder, const KeyAndCert* tls = nullptr)
        : m_responder(std::move(responder)), m_tls(tls != nullptr), m_server([this](TestConnection& c) { loop(c); }, tls)
    {
    }

    LoopbackServer& server() { return m_server; }
    uint16_t port() const { return m_server.port(); }
    std::string url(const std::string& path, const std::string& host = "127.0.0.1") const
    {
        return m_server.url(m_tls ? "https" : "http", path, host);
    }

    // Returns a copy made under the lock, so the test can walk it while connections go on
    // recording.
    std::vector<SeenRequest> seen()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }

private:
    void loop(TestConnection& conn)
    {
        // Lives as long as the connection: a read may take in bytes of the next request, which the
        // next round needs.
        boost::beast::flat_buffer buffer;
        for (;;) {
            Request req;
            boost::system::error_code ec;
            conn.with([&](auto& s) { return http::read(s, buffer, req, ec); });
            if (ec)
                return;
            // Recorded before the responder runs, so a client that has its answer can rely on the
            // request being in seen().
            record(req);
            auto res = m_responder(req, conn);
            if (!res)
                return;
            res->version(11);
            // Follows the request's wish, overriding what the responder set; prepare_payload then
            // sets the length from the final body.
            res->keep_alive(req.keep_alive());
            res->prepare_payload();
            conn.with([&](auto& s) { return http::write(s, *res, ec); });
            if (ec || !req.keep_alive())
                return;
        }
    }

    void record(const Request& req)
    {
        SeenRequest s;
        s.method = std::string(req.method_string());
        s.target = std::string(req.target());
        s.body = req.body();
        for (const auto& f : req) {
            std::string name(f.name_string());
            for (char& c : name)
                c = char(std::tolower(static_cast<unsigned char>(c)));
            s.headers.emplace_back(name, std::string(f.value()));
        }
        // Taken after the copying is done, so connections hold each other up just for the push.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back(std::move(s));
    }

    Responder m_responder;
    std::mutex m_mutex;
    std::vector<SeenRequest> m_seen;
    bool m_tls = false;
    LoopbackServer m_server; // last: its threads use the members above
};

inline Response makeResponse(unsigned status, std::string body, const std::string& contentType = "text/plain")
{
    Response res;
    res.version(11);
    res.result(status);
    res.set(http::field::content_type, contentType);
    res.body() = std::move(body);
    return res;
}

} // namespace netlibtest
