// One WebSocket connection on the worker thread: connect, perform the opening
// handshake, then relay frames to the event queue and commands to the server
// until either side closes or something fails.
#include "ConnectionError.h"
#include "NetLog.h"
#include "Runtime.h"
#include "StreamOpener.h"
#include "Utf8.h"
#include "WsShared.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <deque>

namespace wsclient {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::awaitable;
using asio::use_awaitable;
using namespace httpclient;

namespace {

// Error events are single lines.
WsReceiverMessage errorEvent(const std::string& text)
{
    logWarn(kTargetWebSocket, "error: ", text);
    std::string line = text;
    for (char& c : line)
        if (c == '\n')
            c = '|';
    return WsReceiverMessage{WsReceiverMessage::Kind::Error, line};
}

void emitError(WsShared& shared, const std::string& text) { shared.events.push(errorEvent(text)); }

// A failed handshake ends the event queue with its one error event.
void emitFinalError(WsShared& shared, const std::string& text) { shared.events.pushLastAndClose(errorEvent(text)); }

std::string causeChain(const std::string& context, const std::string& cause)
{
    return context + "\nCaused by:\n    " + cause;
}

template <class Next> class WsSession : public std::enable_shared_from_this<WsSession<Next>> {
public:
    WsSession(uint32_t id, std::shared_ptr<WsShared> shared, Next&& next)
        : m_id(id), m_name("WS" + std::to_string(id)), m_shared(std::move(shared)), m_ws(std::move(next)),
          m_stalePollMs(netTimeouts().stalePoll.count())
    {
    }

    websocket::stream<Next>& ws() { return m_ws; }
    const std::string& name() const { return m_name; }

    void closeSocket()
    {
        boost::system::error_code ec;
        beast::get_lowest_layer(m_ws).close(ec);
    }

    // Runs after the opening handshake succeeded.
    awaitable<void> run()
    {
        if (!m_shared->events.push(WsReceiverMessage{WsReceiverMessage::Kind::Opened, {}})) {
            finish(std::string("Relaying Open to caller"));
            co_return;
        }
        asio::co_spawn(m_shared->io, readLoop(this->shared_from_this()), asio::detached);
        co_await commandLoop();
    }

private:
    // 'self' keeps the session alive while the read is pending.
    awaitable<void> readLoop(std::shared_ptr<WsSession> self)
    {
        (void)self;
        for (;;) {
            beast::flat_buffer buffer;
            boost::system::error_code ec;
            co_await m_ws.async_read(buffer, asio::redirect_error(use_awaitable, ec));
            if (m_ended || (m_closing && ec))
                co_return; // the caller's Close ends the connection
            if (ec == websocket::error::closed) {
                // The server's close frame was answered; the connection is over.
                logInfo(kTargetWebSocket, m_name, " closing connection: network closed");
                finish(std::nullopt);
                co_return;
            }
            if (ec == asio::error::eof || ec == beast::http::error::end_of_stream) {
                logInfo(kTargetWebSocket, m_name, " closing connection: network closed");
                closeWriter();
                co_return;
            }
            if (ec) {
                finish(causeChain("Connection read error", ec.message()));
                co_return;
            }
            std::string bytes = beast::buffers_to_string(buffer.data());
            bool text = m_ws.got_text();
            WsReceiverMessage msg{text ? WsReceiverMessage::Kind::Text : WsReceiverMessage::Kind::Binary,
                                  text ? utf8Lossy(bytes) : std::move(bytes)};
            if (!m_shared->events.push(std::move(msg))) {
                finish(std::string(text ? "Relaying Text message to caller" : "Relaying Binary message to caller"));
                co_return;
            }
            checkPollAge();
        }
    }

    awaitable<void> commandLoop()
    {
        while (!m_ended) {
            auto cmd = m_shared->commands.tryPop();
            if (!cmd) {
                if (m_shared->commands.senderGone()) {
                    logWarn(kTargetWebSocket, m_name, " closing connection: from_caller closed");
                    closeWriter();
                    co_return;
                }
                boost::system::error_code ec;
                m_shared->commandSignal.expires_at(asio::steady_timer::time_point::max());
                co_await m_shared->commandSignal.async_wait(asio::redirect_error(use_awaitable, ec));
                continue;
            }
            co_await handle(*cmd);
            if (!m_ended)
                checkPollAge();
        }
    }

    awaitable<void> handle(const WsSenderMessage& cmd)
    {
        using K = WsSenderMessage::Kind;
        switch (cmd.kind) {
        case K::Text:
        case K::Binary:
            // Frames wait for a flush, so a burst of messages leaves together.
            m_pending.push_back(cmd);
            co_return;
        case K::Flush: {
            auto err = co_await writePending();
            if (err)
                finish(causeChain("Flush from caller", *err));
            co_return;
        }
        case K::Close: {
            auto err = co_await writePending();
            if (err) {
                finish(causeChain("Close from caller", *err));
                co_return;
            }
            // A server that never answers the close frame must not hold the
            // connection (and the caller's Closed event) for ever.
            websocket::stream_base::timeout bound{};
            bound.handshake_timeout = netTimeouts().closeHandshake;
            bound.idle_timeout = websocket::stream_base::none();
            bound.keep_alive_pings = false;
            m_ws.set_option(bound);
            m_closing = true;
            boost::system::error_code ec;
            co_await m_ws.async_close(websocket::close_reason{}, asio::redirect_error(use_awaitable, ec));
            if (m_ended)
                co_return;
            // A time-out closes the socket under the pending operation, which
            // then reports that it was cancelled.
            bool unanswered = ec == beast::error::timeout || ec == asio::error::operation_aborted;
            if (ec && ec != websocket::error::closed && !unanswered)
                finish(causeChain("Close from caller", ec.message()));
            else
                finish(std::nullopt);
            co_return;
        }
        }
    }

    awaitable<std::optional<std::string>> writePending()
    {
        while (!m_pending.empty() && !m_ended) {
            WsSenderMessage frame = std::move(m_pending.front());
            m_pending.pop_front();
            m_ws.text(frame.kind == WsSenderMessage::Kind::Text);
            boost::system::error_code ec;
            co_await m_ws.async_write(asio::buffer(frame.payload), asio::redirect_error(use_awaitable, ec));
            if (ec)
                co_return ec.message();
        }
        co_return std::nullopt;
    }

    // Shuts the write side down without a close frame and ends the connection.
    void closeWriter()
    {
        boost::system::error_code ec;
        beast::get_lowest_layer(m_ws).shutdown(asio::socket_base::shutdown_send, ec);
        if (ec && ec != asio::error::not_connected)
            return finish(causeChain("Closing connection", ec.message()));
        finish(std::nullopt);
    }

    void finish(std::optional<std::string> error)
    {
        if (m_ended)
            return;
        m_ended = true;
        if (error)
            emitError(*m_shared, m_name + " closing connection on error: " + *error);
        m_shared->events.pushLastAndClose(WsReceiverMessage{WsReceiverMessage::Kind::Closed, {}});
        m_shared->commands.closeReceiver();
        m_shared->commandSignal.cancel();
        closeSocket();
    }

    void checkPollAge()
    {
        int64_t v = m_shared->lastPoll.load();
        if (v == m_lastSeen)
            return;
        int64_t now = now_ms();
        if (v < now && now - v >= m_stalePollMs)
            logWarn(kTargetWebSocket, m_name, " No poll for at least ", (now - v) / 1000, " seconds!");
        m_lastSeen = v;
    }

    uint32_t m_id;
    std::string m_name;
    std::shared_ptr<WsShared> m_shared;
    websocket::stream<Next> m_ws;
    std::deque<WsSenderMessage> m_pending;
    int64_t m_lastSeen = 0;
    int64_t m_stalePollMs;
    bool m_ended = false;
    bool m_closing = false; // the caller's close frame is out
};

template <class Next>
awaitable<void> handshakeAndRun(std::shared_ptr<WsSession<Next>> session, Uri uri, std::shared_ptr<TaskControl> ctl,
                                std::shared_ptr<WsShared> shared)
{
    auto& ws = session->ws();
    ws.read_message_max(kMaxWsMessage);
    ws.auto_fragment(false);
    websocket::response_type res;
    boost::system::error_code ec;
    {
        CancelScope scope(*ctl, [session] { session->closeSocket(); });
        co_await ws.async_handshake(res, uri.hostHeader(), uri.target(), asio::redirect_error(use_awaitable, ec));
    }
    ctl->deadline.cancel();
    if (ec || ctl->stopped()) {
        std::string prefix = session->name() + " ";
        std::string where = " '" + uri.redacted() + "': ";
        std::string text;
        if (ctl->timedOut) {
            text = prefix + "[[[UnknownError]]]" + where + "operation timed out";
        } else if (ec == websocket::error::upgrade_declined && res.result_int() != 101) {
            text = prefix + "[[[HTTP:" + std::to_string(res.result_int()) + "]]]" + where + ec.message();
        } else {
            auto kind = ConnectionErrorKind::UnknownError;
            if (ec.category() == boost::system::system_category())
                kind = ioErrorKind(IoError::fromErrorCode(ec));
            text = prefix + "[[[" + connectionErrorKindName(kind) + "]]]" + where + ec.message();
        }
        session->closeSocket();
        emitFinalError(*shared, text);
        co_return;
    }
    co_await session->run();
}

awaitable<void> connectionTask(uint32_t id, Uri uri, std::shared_ptr<WsShared> shared)
{
    auto ctl = std::make_shared<TaskControl>(shared->io);
    ctl->startDeadline(netTimeouts().request);
    std::string name = "WS" + std::to_string(id);
    if (!uri.hasSchemeAndHost() || (uri.scheme != "ws" && uri.scheme != "wss" && uri.scheme != "http" && uri.scheme != "https")) {
        ctl->deadline.cancel();
        emitFinalError(*shared, name + " [[[UnknownError]]] '" + uri.redacted() + "': " +
                                    (uri.hasSchemeAndHost() ? "URL scheme is not supported" : "URL has no scheme or host"));
        co_return;
    }
    OpenOutcome opened = co_await openStream(uri, true, ctl);
    if (!opened.ok) {
        ctl->deadline.cancel();
        std::string kind = "UnknownError";
        std::string what = "operation timed out";
        if (!opened.stopped) {
            kind = connectionErrorKindName(sendRequestErrorKind(opened.error));
            what = opened.error.description();
        }
        emitFinalError(*shared, name + " [[[" + kind + "]]] '" + uri.redacted() + "': " + what);
        co_return;
    }
    if (opened.stream.tls) {
        auto session = std::make_shared<WsSession<TlsStream>>(id, shared, std::move(*opened.stream.tls));
        co_await handshakeAndRun(session, uri, ctl, shared);
    } else {
        auto session = std::make_shared<WsSession<asio::ip::tcp::socket>>(id, shared, std::move(*opened.stream.plain));
        co_await handshakeAndRun(session, uri, ctl, shared);
    }
}

} // namespace

bool spawnConnectionTask(uint32_t id, const Uri& uri, std::shared_ptr<WsShared> shared)
{
    RuntimeWorker& worker = getRuntimeWorker();
    return worker.spawn([id, uri, shared] {
        asio::co_spawn(shared->io, connectionTask(id, uri, shared), asio::detached);
    });
}

} // namespace wsclient
