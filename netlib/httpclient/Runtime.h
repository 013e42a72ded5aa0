// The library's runtime: once-per-process initialisation, the single worker
// thread (one io_context) on which every request and WebSocket runs, and the
// settings that connections read when they start.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/ssl/context.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace httpclient {

// Logger, report of internal failures, TLS defaults; runs once per process.
void ensureInitialized();

class RuntimeWorker {
public:
    boost::asio::io_context& io() { return m_io; }
    // False when the worker no longer takes jobs (the process is ending).
    bool spawn(std::function<void()> job);
    bool onWorkerThread() const;

private:
    friend RuntimeWorker& getRuntimeWorker();
    RuntimeWorker() = default;
    boost::asio::io_context m_io{1};
};

// Starts the worker thread on the first call and waits until it runs.
RuntimeWorker& getRuntimeWorker();

struct NetTimeouts {
    std::chrono::milliseconds request{30000};      // whole HTTP exchange, or the WebSocket handshake
    std::chrono::milliseconds connect{15000};      // name resolution and the connection race
    std::chrono::milliseconds tlsHandshake{15000};
    std::chrono::milliseconds closeLinger{3000};    // a WebSocket read on after its close frame for an oversized message
    std::chrono::milliseconds stalePoll{5000};      // a WebSocket caller that long without a poll is reported
};
// Read by each task when it starts. Only tests change them.
NetTimeouts netTimeouts();
void setNetTimeouts(const NetTimeouts& t);

inline constexpr size_t kMaxResponseBody = 0x8040000;
// Status line and header fields of one response: servers that set many
// cookies go well past 8 KiB.
inline constexpr size_t kMaxResponseHead = 64 * 1024;
inline constexpr int kMaxRedirects = 10;
// A whole WebSocket message, over all its frames: a session's load for a
// player who joins late carries every event of the game. The serializer's
// bound; a larger message ends the connection with close code 1009.
inline constexpr size_t kMaxWsMessage = 16u * 1024u * 1024u;

// The TLS client context for new connections: system roots plus the extra
// authorities of the settings, peer verification always on. Worker thread only.
std::shared_ptr<boost::asio::ssl::context> tlsContext();

// Name servers of the direct DNS client; empty when it is off.
std::vector<boost::asio::ip::udp::endpoint> dnsServers();

} // namespace httpclient
